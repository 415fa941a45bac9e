// Level music: one looping track for each world of the game. Every track is exactly a whole number
// of bars long, and its last bar leads back into its first.
#include "kit/score.h"
#include "sounds/catalogue.h"
#include "sounds/patches.h"

namespace audiogen {

// Grass: sunny and bouncy, G major, a chip lead over plucked offbeats. Form A A' B A.
Buffer GrassTheme() {
  Song s(132, 4, 4, 11);
  s.Length(32);
  s.Room({0.55, 0.5, 1.0});
  s.EchoTime({60.0 / 132 * 0.75, 0.3, 3000.0});
  const std::string a = "G | D/F# | Em | C | G | D | C D | G";
  const std::string b = "C | D | Bm | Em | C | D | Am7 D | D7";
  const std::string melodyA =
      "d5:2 g5 a5 b5:4 a5:2 g5:4 | f#5:2 a5 d6:4 c6:2 b5 a5:4 | g5:2 b5 e6:4 d6:2 b5 g5:4 | "
      "e5:2 g5 c6:4 b5:2 a5 g5 e5 | d5:2 g5 b5 d6:6 b5:2 g5 | a5:3 g5:1 f#5:2 a5 d5:4 r:4 | "
      "e5:2 g5 c6:4 d6:2 c6 a5:4 | b5:4 g5 g5:2 a5 b5 d6";
  const std::string melodyB =
      "e5:6 g5:2 e5:4 c5 | f#5:6 a5:2 f#5:4 d5 | d5:4 f#5 b5:6 a5:2 | g5:8 e5:4 r | "
      "c6:4 b5 a5 g5 | a5 g5 f#5 e5 | e5 g5 f#5 a5 | d6:8 c6:2 b5 a5 f#5";
  // The second time round the tune climbs higher and ends open, handing over to the B tune.
  const std::string melodyA2 =
      "g5:2 b5 d6 b5:4 a5:2 g5:4 | a5:2 f#5 a5 d6:6 c6:2 a5 | e6:4 d6:2 b5 g5:4 b5:2 e6 | "
      "c6:6 b5:2 a5 g5 e5:4 | b5:2 d6 g6:6 f#6:2 e6 d6 | a5:3 b5:1 a5:2 f#5 d5:4 e5:2 f#5 | "
      "g5:2 c6 e6:4 f#6:2 e6 d6:4 | g5:8 r:4 a5:2 b5";
  auto progA = [&](double bar) { return s.Progression(bar, a); };
  auto progB = [&](double bar) { return s.Progression(bar, b); };

  auto& lead = s.AddVoice(patches::ChipLead(0.25), 0.8f, 0.0f, 0.12f, 0.18f);
  lead.At(0).Play(melodyA).Play(melodyA2).Play(melodyB).Play(melodyA);
  auto& sparkle = s.AddVoice(patches::Xylophone(), 0.45f, 0.35f, 0.15f);
  sparkle.At(8).Transpose(12).Play(melodyA2);
  sparkle.At(24).Play(melodyA);
  auto& soft = s.AddVoice(patches::SoftSquare(), 0.5f, -0.3f, 0.2f);
  soft.At(16).Transpose(-12).Play(melodyB);

  auto& bass = s.AddVoice(patches::PluckBass(), 0.8f, 0.0f, 0.0f);
  auto& guitar = s.AddVoice(patches::Pluck(), 0.28f, -0.35f, 0.15f);
  guitar.Legato(0.5);
  auto& marimba = s.AddVoice(patches::Marimba(), 0.4f, 0.4f, 0.15f);
  for (double bar : {0.0, 8.0, 24.0}) {
    s.Bass(bass, progA(bar), "R.-.5.-.R.-.5.a.", 2);
    s.Comp(guitar, progA(bar), "--x.--x.--x.--x.", 4);
  }
  s.Arp(marimba, progA(8), "0.1.2.1.0.1.2.3.", 4);
  s.Arp(marimba, progA(24), "0.1.2.1.0.1.2.3.", 4);
  s.Bass(bass, progB(16), "R...R.5.R...5.3.", 2);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.5f, 0.0f, 0.3f);
  s.Comp(pad, progB(16), "x...............", 4);
  s.Comp(guitar, progB(16), "--o.--o.--o.--o.", 4);

  auto& kit = s.AddDrums(0.6f, 0.06f);
  kit.Pattern(Drum::Kick, "x.......x.......", 0, 8);
  kit.Pattern(Drum::Kick, "x.....x.x.......", 8, 8);
  kit.Pattern(Drum::Kick, "x.......x.......", 16, 8);
  kit.Pattern(Drum::Kick, "x.....x.x...x...", 24, 8);
  kit.Pattern(Drum::Snare, "....x.......x...", 0, 32);
  kit.Pattern(Drum::HatClosed, "x.o.x.o.x.o.x.oo", 0, 16, 0.3f);
  kit.Pattern(Drum::Shaker, "xgogxgogxgogxgog", 16, 8, 0.3f);
  kit.Pattern(Drum::HatClosed, "x.o.x.o.x.o.x.oo", 24, 8, 0.3f);
  kit.Pattern(Drum::Snare, "............gogx", 7, 1);
  kit.Pattern(Drum::Snare, "........o.o.xxxx", 31, 1);
  for (double bar : {8.0, 16.0, 24.0}) kit.Hit(bar * 16, Drum::Crash, 0.5f, -0.3f);
  return s.Render(true);
}

// Desert: E phrygian dominant, a snake-charmer reed over a drone and goblet-drum groove. The reed
// states the tune, the oud varies it, the reed climbs through the second tune and then a
// call in A minor over a broken-up groove leads back to the start.
Buffer DesertTheme() {
  Song s(100, 4, 4, 12);
  s.Length(32);
  s.Room({0.75, 0.3, 1.0});
  s.EchoTime({0.6 * 0.75, 0.35, 2500.0});
  const std::string a = "E | E | F | E | Dm | C | F | E";
  const std::string b = "Am | Am | G | F | Dm | F | E | E";
  const std::string c = "Am | E | Am | E | Dm | E | F | E";
  const std::string melodyA =
      "e5:4 f5:2 g#5 a5:4 g#5:2 f5 | e5:8 d5:2 c5 b4:4 | c5:2 d5 e5 f5 g#5:4 f5:2 e5 | e5:12 r:4 | "
      "d5:2 e5 f5:4 a5 g#5:2 f5 | e5:4 c5 e5 g#5 | a5:2 g#5 f5 e5 f5:4 d5 | e5:8 r:4 b4:2 e5^";
  const std::string melodyA2 =
      "e5:2 f5 g#5 b5 a5:4 g#5:2 f5 | e5:4 g#5:2 f5 e5:8 | f5:2 a5 c6 a5 g#5:4 f5:2 e5 | e5:8 r:4 e5:2 f5 | "
      "f5:2 e5 d5 f5 a5:4 g#5:2 f5 | e5:4 g5:2 e5 c5:8 | a5:2 g#5 f5 e5 d5:4 f5 | e5:12 r:4";
  const std::string melodyB =
      "a5:4^ c6 b5:2 a5 g#5:4 | a5:8 e5:4 r | g5:2 a5 b5:4 d6 c6:2 b5 | a5:8 f5:4 r | "
      "d6:4^ c6:2 b5 a5:4 f5 | e5:2 f5 g#5 a5 c6:4 b5 | g#5:4 f5:2 e5 f5:4 d5 | e5:12 r:4";
  const std::string melodyC =
      "a4:2 c5 e5 a5 c6:4 b5:2 a5 | g#5:4 b5 e5:8 | a5:2 b5 c6 b5 a5:4 e5 | g#5:8 f5:4 e5 | "
      "d5:2 f5 a5 d6 c6:4 a5 | b5:2 a5 g#5 f5 e5:8 | f5:2 a5 c6 a5 g#5:4 f5 | e5:8 r:4 b4:2 e5^";
  auto& reed = s.AddVoice(patches::Reed(), 0.8f, 0.05f, 0.2f, 0.15f);
  reed.At(0).Legato(0.95).Play(melodyA);
  reed.At(16).Play(melodyB);
  reed.At(24).Play(melodyC);
  auto& oud = s.AddVoice(patches::Steel(), 0.75f, -0.25f, 0.18f, 0.1f);
  oud.At(8).Play(melodyA2);
  auto& oudDouble = s.AddVoice(patches::Steel(), 0.35f, 0.3f, 0.2f);
  oudDouble.At(16).Transpose(-12).Play(melodyB);

  auto& drone = s.AddVoice(patches::WarmPad(), 0.55f, 0.0f, 0.25f);
  drone.At(0).Legato(1.0);
  for (int i = 0; i < 8; ++i) drone.Play("e3+b3:64");
  auto& bass = s.AddVoice(patches::SubBass(), 0.6f, 0.0f, 0.0f);
  for (double bar : {0.0, 8.0}) s.Bass(bass, s.Progression(bar, a), "R.....R.-.R.5...", 2);
  s.Bass(bass, s.Progression(16, b), "R.....R.-.R.5...", 2);
  s.Bass(bass, s.Progression(24, c), "R.......R.5.R...", 2);
  auto& strum = s.AddVoice(patches::Steel(), 0.3f, 0.4f, 0.2f);
  strum.Legato(0.4);
  s.Arp(strum, s.Progression(0, a), "0-2-1-2-0-2-1-21", 3);
  s.Arp(strum, s.Progression(16, b), "0-2-1-2-0-2-1-21", 3);
  s.Arp(strum, s.Progression(24, c), "0-1-2-3-2-1-0---", 3);

  auto& kit = s.AddDrums(0.85f, 0.1f);
  // Maqsum: doum, tek, tek, doum, tek, with ghost strokes in between; the last section breaks it up.
  kit.Pattern(Drum::Doum, "x.......x.......", 0, 24);
  kit.Pattern(Drum::Tek, "..x.ggx.g...x.g.", 0, 24, 0.2f);
  kit.Pattern(Drum::Doum, "x..x....x.......", 24, 8);
  kit.Pattern(Drum::Tek, "....x.g.....x.gg", 24, 8, 0.2f);
  kit.Pattern(Drum::Tambourine, "....o.......o...", 8, 24, -0.3f);
  kit.Pattern(Drum::Shaker, "gogogogogogogogo", 16, 8, 0.35f);
  kit.Pattern(Drum::Tek, "........xgxgxxxx", 23, 1, 0.2f);
  kit.Pattern(Drum::Tek, "....g.g.xgxgxxxx", 31, 1, 0.2f);
  for (double bar : {8.0, 16.0, 24.0}) kit.Hit(bar * 16, Drum::Ride, 0.4f, -0.2f);
  return s.Render(true);
}

// Snow: hushed and twinkling, B minor, celesta and flute with sleigh bells. Two tunes on the
// celesta, then the flute alone over a turn through E minor that leads home.
Buffer SnowTheme() {
  Song s(84, 4, 2, 13);
  s.Length(24);
  s.Room({0.9, 0.25, 1.0});
  s.EchoTime({60.0 / 84 * 0.75, 0.4, 4000.0});
  const std::string prog =
      "Bm | G | D | A | Bm | G | Em | F#7 | G | A | F#m | Bm | G | A | D | F#7 | "
      "Em | F#7 | Bm | G | Em | A | F#7 | F#7";
  const std::string melody1 =
      "f#5:2 b5 c#6:1 d6 c#6:2 | b5:4 g5:2 f#5:1 e5 | f#5:2 a5 d6 c#6:1 b5 | c#6:4 a5:2 e5 | "
      "d5:2 f#5 b5:3 a5:1 | g5:2 b5 d6:3 e6:1 | f#6:2 e6 d6 b5 | a#5:4 c#6:2 e6";
  const std::string melody2 =
      "d6:3 c#6:1 b5:2 g5 | a5:3 b5:1 c#6:2 e6 | c#6:3 b5:1 a5:2 f#5 | b5:6 d6:2 | "
      "b5:3 a5:1 g5:2 b5 | a5:3 g5:1 f#5:2 e5 | f#5:4 d5:2 a5 | a#5:4 c#6:2 f#5";
  const std::string melody3 =
      "g5:2 b5 e6 d6 | c#6:3 a#5:1 f#5:4 | d6:2 c#6 b5 f#5 | g5:6 b5:2 | "
      "e6:3 d6:1 b5:2 g5 | a5:3 c#6:1 e6:2 a5 | a#5:4 c#6:2 e6 | f#6:6 e6:1 c#6";
  auto& celesta = s.AddVoice(patches::Celesta(), 0.85f, 0.1f, 0.3f, 0.2f);
  celesta.At(0).Play(melody1).Play(melody2);
  celesta.At(20).Velocity(0.5f).Transpose(12).Play("b5:8 | a5:8 | a#5:8 | c#6:8");
  auto& flute = s.AddVoice(patches::Flute(), 0.55f, -0.15f, 0.3f);
  flute.At(8).Play(melody2);
  flute.At(16).Velocity(0.9f).Play(melody3);
  auto& harp = s.AddVoice(patches::Harp(), 0.45f, -0.3f, 0.3f);
  s.Arp(harp, s.Progression(0, prog), "01232123", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.5f, 0.0f, 0.4f);
  s.Comp(pad, s.Progression(0, prog), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.8f, 0.0f, 0.1f);
  s.Bass(bass, s.Progression(0, prog), "R...5...", 2);
  auto& kit = s.AddDrums(0.7f, 0.15f);
  kit.Pattern(Drum::SleighBell, "o.g.o.g.", 0, 24, 0.3f);
  kit.Pattern(Drum::Kick, "x.......", 4, 12);
  kit.Pattern(Drum::Kick, "x...g...", 16, 8);
  kit.Pattern(Drum::Brush, "....o...", 4, 20);
  kit.Pattern(Drum::Brush, "....o.gg", 15, 1);
  kit.Pattern(Drum::Brush, "....o.gg", 23, 1);
  return s.Render(true);
}

// Overworld: an adventurous walk across the map, D major, accordion and whistle over oom-pah. Then
// the road climbs: B minor with a turn through C, the horn's own tune over a galloping beat and
// held strings, the whistle running above it on the way home.
Buffer OverworldTheme() {
  Song s(112, 4, 2, 14);
  s.Length(24);
  s.Room({0.6, 0.45, 1.0});
  const std::string a = "D | A | Bm | G | D | A | G A | D";
  const std::string b = "G | A | F#m | Bm | G | A | Em A | A7";
  const std::string c = "Bm | F#m | G | D | Em | Bm | C | A7";
  const std::string melodyA =
      "a4:2 d5:1 e5 f#5:2 a5 | e5:3 c#5:1 a4:4 | b4:2 d5:1 f#5 b5:2 a5 | g5:2 f#5:1 e5 d5:2 b4 | "
      "a4:2 d5:1 f#5 a5:3 f#5:1 | g5:2 f#5:1 e5 c#5:2 e5 | d5:2 b4 c#5 e5 | d5:6 r:2";
  const std::string melodyB =
      "b5:3 a5:1 g5:2 d5 | c#5:2 e5 a5:4 | a5:3 g5:1 f#5:2 c#5 | d5:2 f#5 b5:4 | "
      "g5:2 b5 d6:3 b5:1 | c#6:2 a5 e5:4 | g5:2 e5 c#5 e5 | a5:2 g5 e5 c#5";
  // Broad calls that leap, where the walking tunes step.
  const std::string melodyC =
      "b4:3 d5:1 f#5:4 | c#5:3 e5:1 a5:4 | g5:2 b5 d6:4 | a5:6 f#5:2 | "
      "g5:3 e5:1 b4:2 e5 | d5:2 f#5 b5:4 | e6:3 d6:1 c6:2 g5 | a5:4 e5:2 c#5";
  auto& accordion = s.AddVoice(patches::Accordion(), 1.0f, -0.1f, 0.15f);
  accordion.At(0).Play(melodyA).Play(melodyB);
  auto& whistle = s.AddVoice(patches::Whistle(), 0.6f, 0.2f, 0.25f);
  whistle.At(8).Transpose(12).Play(melodyB);
  whistle.At(20).Transpose(0).Velocity(0.6f).Play(
      "e6:1 f#6 g6 f#6 e6 d6 b5 d6 | f#6:2 d6 b5 d6 | g6:1 e6 c6 e6 g6:2 e6 | c#6:2 e6 g6:4");
  auto& horn = s.AddVoice(patches::Brass(), 1.0f, 0.15f, 0.2f);
  horn.At(16).Play(melodyC);

  auto& tuba = s.AddVoice(patches::Tuba(), 0.5f, 0.0f, 0.05f);
  auto& chords = s.AddVoice(patches::Accordion(), 0.4f, 0.3f, 0.15f);
  chords.Legato(0.45);
  s.Bass(tuba, s.Progression(0, a), "R.5.R.5.", 2);
  s.Comp(chords, s.Progression(0, a), "-x-x-x-x", 4);
  s.Bass(tuba, s.Progression(8, b), "R.5.R.3a", 2);
  s.Comp(chords, s.Progression(8, b), "-x-x-x-x", 4);
  s.Bass(tuba, s.Progression(16, c), "R..R..5.", 2);
  s.Comp(chords, s.Progression(16, c), "x..x..x.", 4);
  auto& strings = s.AddVoice(patches::Strings(), 0.45f, -0.3f, 0.3f);
  s.Comp(strings, s.Progression(16, c), "x.......", 4);
  auto& kit = s.AddDrums(0.6f, 0.08f);
  kit.Pattern(Drum::Kick, "x...x...", 0, 16);
  kit.Pattern(Drum::Snare, "..x.g.xg", 0, 16, 0.1f);
  kit.Pattern(Drum::HatClosed, "o.o.o.o.", 8, 8, -0.3f);
  // The climb gallops: kick and low tom on the 3-3-2, a tambourine on the beat, timpani on each bar.
  kit.Pattern(Drum::Kick, "x..x..x.", 16, 8);
  kit.Pattern(Drum::TomLow, "...g..o.", 16, 8, -0.2f);
  kit.Pattern(Drum::Tambourine, "o.o.o.o.", 16, 8, 0.3f);
  kit.Pattern(Drum::Timpani, "x.......", 16, 8);
  kit.Pattern(Drum::Snare, "x.g.xgxx", 23, 1, 0.1f);
  kit.Hit(8 * 8, Drum::Crash, 0.45f, 0.3f).Hit(16 * 8, Drum::Crash, 0.45f, 0.3f);
  return s.Render(true);
}

// Tutorial: friendly and curious, C major, marimba questions and whistled answers. Then a wistful
// turn to A minor over a bass stepping down to G: the clarinet sings a tune of its own, the marimba
// rolls under it and the whistle floats above, which leads home to the question.
Buffer TutorialTheme() {
  Song s(100, 4, 4, 15);
  s.Length(24);
  s.Room({0.55, 0.5, 1.0});
  s.EchoTime({0.6 * 0.5, 0.25, 3000.0});
  const std::string a = "C | Am | F | G | C | Am | Dm G | C";
  const std::string b = "F | G | Em | Am | F | G | F G | G7";
  const std::string c = "Am | Em/G | F | C/E | Dm | Am/C | Bb | G7";
  const std::string melodyA =
      "e5:2 g5 c6 g5 e5:4 d5:2 e5 | c5:4 e5:2 a5 g5:4 e5 | f5:2 a5 c6 a5 g5 f5 e5 f5 | d5:4 g5 b4 r | "
      "e5:2 g5 c6 e6 d6:4 c6 | a5:2 c6 e6:4 c6 a5 | f5:2 a5 d6:4 b5:2 g5 d5:4 | c5:8 r:4 g4:2 b4";
  const std::string melodyB =
      "a5:6 g5:2 f5:4 c5 | b5:6 a5:2 g5:4 d5 | g5:4 e5 b5 g5 | a5:8 c6:4 b5:2 a5 | "
      "a5:4 f5 c6 a5 | b5 g5 d6 b5 | c6 a5 b5 d6 | g5:8 f5:4 d5";
  // Dotted and tied where the question runs in even quavers.
  const std::string melodyC =
      "a5:3 b5:1 c6:4 e6:6 d6:2 | b5:6 g5:2 e5:4 g5:2 a5 | a5:3 g5:1 f5:2 a5 c6:8 | r:2 g5:2 e6:3 d6:1 c6:4 g5 | "
      "f5:3 a5:1 d6:6 c6:2 a5:4 | e6:4 c6:2 a5 e5:4 c5 | d5:3 f5:1 bb5:4 d6 c6:2 bb5 | b5:4 g5:2 f5 d5:4 b4:2 d5";
  auto& marimba = s.AddVoice(patches::Marimba(), 0.9f, 0.1f, 0.15f, 0.12f);
  marimba.At(0).Play(melodyA);
  auto& whistle = s.AddVoice(patches::Whistle(), 0.7f, -0.1f, 0.25f);
  whistle.At(8).Play(melodyB);
  whistle.At(20).Velocity(0.5f).Play("f6:8 e6 | e6:8 c6 | d6:8 f6 | f6:8 d6");
  auto& clarinet = s.AddVoice(patches::Clarinet(), 0.85f, 0.15f, 0.25f, 0.1f);
  clarinet.At(16).Play(melodyC);
  auto& rolls = s.AddVoice(patches::Marimba(), 0.45f, -0.3f, 0.2f);
  s.Arp(rolls, s.Progression(16, c), "0.1.2.1.3.2.1.2.", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.6f, 0.0f, 0.05f);
  auto& keys = s.AddVoice(patches::EPiano(), 0.45f, -0.3f, 0.2f);
  s.Bass(bass, s.Progression(0, a), "R...5...R...5.3.", 2);
  s.Comp(keys, s.Progression(0, a), "x.....o...x.....", 4);
  s.Bass(bass, s.Progression(8, b), "R.......R...5...", 2);
  s.Bass(bass, s.Progression(16, c), "R.....R.....5.R.", 2);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.0f, 0.3f);
  s.Comp(pad, s.Progression(8, b), "x...............", 4);
  auto& strings = s.AddVoice(patches::Strings(), 0.4f, 0.25f, 0.3f);
  s.Comp(strings, s.Progression(16, c), "x.......o.......", 4);
  auto& kit = s.AddDrums(0.75f, 0.08f);
  kit.Pattern(Drum::Shaker, "gogogogogogogogo", 0, 16, 0.3f);
  kit.Pattern(Drum::Kick, "x.......x.......", 0, 16);
  kit.Pattern(Drum::Clap, "....o.......o...", 0, 8);
  kit.Pattern(Drum::Rim, "....o.......o..g", 8, 8);
  // The minor turn sways: a pushed kick, brushes on the backbeat and a lighter shaker.
  kit.Pattern(Drum::Kick, "x.....x...x.....", 16, 8);
  kit.Pattern(Drum::Brush, "....o..g....o.gg", 16, 8, -0.2f);
  kit.Pattern(Drum::Shaker, "o.g.o.g.o.g.o.g.", 16, 8, 0.3f);
  kit.Pattern(Drum::Woodblock, "........g.g.o.ox", 23, 1, -0.4f);
  return s.Render(true);
}

// Level hub: a calm, swung lounge in F major, electric piano, walking bass and brushes. The tune
// twice (vibes, then flute), a bridge through Bb, and the tune again, ornamented and higher.
Buffer LevelHubTheme() {
  Song s(92, 4, 3, 16);  // three steps a beat: swung quavers are 2 + 1
  s.Length(32);
  s.Room({0.6, 0.55, 1.0});
  const std::string a = "Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | Fmaj7";
  const std::string bridge = "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | Am7 D7 | Gm7 C7";
  const std::string melody =
      "a5:3 c6:2 a5:1 g5:3 f5 | e5:6 d5:2 f5:1 a5:3 | c6:3 bb5:2 a5:1 g5:3 f5 | e5:9 r:3 | "
      "e5:3 g5:2 c6:1 e6:3 d6 | c6:3 a5:2 f#5:1 a5:6 | bb5:3 g5 e5 c5 | f5:9 r:3";
  const std::string bridgeMelody =
      "d6:3 c6:2 a5:1 f5:6 | g5:3 f5:2 db6:1 c6:6 | c6:3 e6:2 c6:1 a5:3 g5 | f#5:6 a5:3 c6 | "
      "bb5:3 d6:2 bb5:1 g5:3 f5 | e5:3 g5 bb5 d6 | c6:3 a5 f#5:3 a5 | g5:6 e5:3 c5";
  const std::string melodyLate =
      "c6:2 a5:1 c6:2 f6:1 e6:3 c6 | d6:6 a5:2 c6:1 d6:3 | bb5:2 a5:1 g5:2 bb5:1 d6:3 f6 | e6:9 r:3 | "
      "e6:3 c6:2 a5:1 e5:3 g5 | f#5:3 a5:2 c6:1 d6:6 | d6:3 bb5 g5 e5 | f5:9 r:3";
  auto& vibes = s.AddVoice(patches::Celesta(), 1.0f, 0.2f, 0.25f);
  vibes.At(0).Play(melody);
  vibes.At(16).Velocity(0.7f).Play(bridgeMelody);
  vibes.At(24).Velocity(0.8f).Play(melodyLate);
  auto& flute = s.AddVoice(patches::Flute(), 0.55f, -0.15f, 0.25f);
  flute.At(8).Play(melody);
  flute.At(20).Transpose(-12).Play("bb5:12 | bb5:6 g5:6 | a5:6 f#5:6 | g5:6 e5:6");
  flute.At(28).Transpose(0).Play("a5:12 | a5:6 c6:6 | bb5:6 e5:6 | f5:9 r:3");
  auto& keys = s.AddVoice(patches::EPiano(), 0.35f, -0.25f, 0.2f);
  for (double bar : {0.0, 8.0, 24.0}) s.Comp(keys, s.Progression(bar, a), "x..-.x......", 4);
  s.Comp(keys, s.Progression(16, bridge), "x.....-..x..", 4);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.35f, 0.0f, 0.35f);
  s.Comp(pad, s.Progression(16, bridge), "x...........", 4);
  auto& bass = s.AddVoice(patches::SubBass(), 0.55f, 0.0f, 0.05f);
  for (double bar : {0.0, 8.0, 24.0}) s.Bass(bass, s.Progression(bar, a), "R..3..5..a..", 2);
  s.Bass(bass, s.Progression(16, bridge), "R.....5..3..", 2);
  auto& kit = s.AddDrums(0.6f, 0.1f);
  kit.Pattern(Drum::Ride, "x..x.gx..x.g", 0, 16, 0.3f);
  kit.Pattern(Drum::Brush, "...o.....o..", 0, 32, -0.2f);
  kit.Pattern(Drum::Kick, "x.....g.....", 0, 32);
  kit.Pattern(Drum::HatClosed, "...x.....x..", 16, 8, 0.3f);
  kit.Pattern(Drum::Ride, "x..x.gx..xgx", 24, 8, 0.3f);
  kit.Pattern(Drum::Brush, "...o..g..ogg", 15, 1, -0.2f);
  kit.Pattern(Drum::Brush, "...o..o.gogo", 23, 1, -0.2f);
  kit.Pattern(Drum::Brush, "...o..g..ogg", 31, 1, -0.2f);
  return s.Render(true);
}

// Versus arenas: driving and competitive, E minor, saw bass eighths and a square-wave riff. The riff,
// its octave-high answer and a chorus, then a tresillo section of its own through Am, Cmaj7 and Dm
// where the horn has the tune over a chip arpeggio, building back to the riff on B7.
Buffer VersusTheme() {
  Song s(144, 4, 2, 17);
  s.Length(32);
  s.Room({0.5, 0.5, 1.0});
  const std::string a = "Em | C | D | B7 | Em | C | Am | B7";
  const std::string b = "C | D | Em | Em | C | D | B | B7";
  const std::string d = "Am | D | G | Cmaj7 | F | Dm | F#dim | B7";
  const std::string melodyA =
      "e5:1 e5 g5 b5:2 a5:1 g5 f#5 | e5:3 g5:1 c6:2 b5 | a5:1 a5 f#5 d5:2 e5:1 f#5 a5 | b5:4 d#5:2 f#5 | "
      "e5:1 e5 g5 b5:2 e6 d6:1 | c6:2 b5:1 g5 e5:4 | a5:1 c6 e6:2 d6:1 c6 b5 a5 | b5:3 a5:1 f#5:2 d#5";
  const std::string melodyB =
      "g5:4 e5:2 g5 | a5:4 f#5:2 a5 | b5:2 e6 d6 b5 | g5:6 r:2 | "
      "c6:2 b5 a5 g5 | a5 b5 c6 d6 | d#6:6 b5:2 | f#6:4 d#6:2 b5";
  // The repeat of the riff answers it an octave higher.
  const std::string melodyA2 =
      "b5:1 b5 e6 b5:2 g5:1 a5 b5 | c6:3 b5:1 g5:2 e5 | d6:1 d6 a5 f#5:2 a5:1 d6 f#6 | d#6:4 b5:2 a5 | "
      "g5:1 b5 e6 g6:2 f#6:1 e6 d6 | e6:2 c6:1 g5 e6:4 | c6:1 e6 a6:2 g6:1 e6 c6 a5 | b5:3 a5:1 f#5:2 d#5";
  // Dotted crotchets against the riff's quavers, climbing to the leading note of the riff.
  const std::string melodyD =
      "e5:3 a4:3 c5:2 | f#5:3 a5:3 f#5:2 | g5:3 d5:3 b4:2 | c5:2 e5:2 b5:4 | "
      "a5:3 f5:3 c5:2 | d5:3 f5:3 a5:2 | c6:3 a5:3 f#5:2 | d#5:1 f#5 a5 b5 a5:2 f#5:2";
  auto& lead = s.AddVoice(patches::ChipLead(0.5), 0.7f, 0.0f, 0.12f, 0.12f);
  lead.At(0).Play(melodyA).Play(melodyA2).Play(melodyB);
  auto& horn = s.AddVoice(patches::Brass(), 0.6f, 0.25f, 0.15f);
  horn.At(8).Transpose(-12).Play(melodyA2);
  horn.At(24).Transpose(0).Legato(0.8).Play(melodyD);
  auto& strings = s.AddVoice(patches::Strings(), 0.55f, -0.25f, 0.25f);
  s.Comp(strings, s.Progression(16, b), "x.......", 4);
  auto& bass = s.AddVoice(patches::SawBass(), 0.6f, 0.0f, 0.0f);
  for (double bar : {0.0, 8.0}) s.Bass(bass, s.Progression(bar, a), "R8R8R8R8", 2);
  s.Bass(bass, s.Progression(16, b), "RRRRRRRR", 2);
  s.Bass(bass, s.Progression(24, d), "R..R..5.", 2);
  auto& stabs = s.AddVoice(patches::Brass(), 0.4f, -0.3f, 0.15f);
  stabs.Legato(0.35);
  s.Comp(stabs, s.Progression(8, a), "-x--x-x-", 4);
  // A thin square wave picks the new chords where the riff ran; a pad swells under the last four bars.
  auto& chip = s.AddVoice(patches::ChipLead(0.125), 0.4f, -0.3f, 0.1f, 0.2f);
  s.Arp(chip, s.Progression(24, d), "01234321", 5);
  auto& pad = s.AddVoice(patches::Pad(), 0.4f, 0.2f, 0.3f);
  s.Comp(pad, s.Progression(28, "F | Dm | F#dim | B7"), "x.......", 3);
  auto& kit = s.AddDrums(0.65f, 0.06f);
  kit.Pattern(Drum::Kick, "x...x...", 0, 24);
  kit.Pattern(Drum::Kick, "..x....x", 8, 8);
  kit.Pattern(Drum::Snare, "..x...x.", 0, 24);
  kit.Pattern(Drum::HatClosed, "xoxoxoxo", 0, 24, 0.3f);
  kit.Pattern(Drum::HatOpen, ".......o", 16, 8, 0.3f);
  // Half time on the tresillo, the ride in place of the hats, then a snare build into the riff.
  kit.Pattern(Drum::Kick, "x..x..x.", 24, 8);
  kit.Pattern(Drum::Snare, "....x...", 24, 6);
  kit.Pattern(Drum::Ride, "x.o.x.o.", 24, 6, 0.3f);
  kit.Pattern(Drum::Snare, "..x.x.xx", 30, 1);
  kit.Pattern(Drum::HatClosed, "xoxoxoxo", 30, 2, 0.3f);
  kit.Pattern(Drum::Snare, "x.x.xxx.", 31, 1);
  kit.Pattern(Drum::TomHigh, "....x.x.", 15, 1, -0.3f);
  kit.Pattern(Drum::TomHigh, "....x...", 23, 1, -0.3f);
  kit.Pattern(Drum::TomLow, "......xx", 31, 1, 0.3f);
  for (double bar : {8.0, 16.0, 24.0}) kit.Hit(bar * 8, Drum::Crash, 0.6f, -0.3f);
  return s.Render(true);
}

}  // namespace audiogen
