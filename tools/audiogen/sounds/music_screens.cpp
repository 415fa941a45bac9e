// Music of the menu screens: the two title themes, the credits, the ending, the versus menus,
// the lose screen and the hurry-up when time runs out.
#include <vector>

#include "kit/score.h"
#include "sounds/catalogue.h"
#include "sounds/patches.h"

namespace audiogen {

namespace {

// The title theme in G major, shared by both title tracks (the second transposes it).
const char* kTitleA =
    "d5:2 g5 b5:3 a5:1 | g5:2 e5 b4:4 | c5:2 e5 g5:3 f#5:1 | e5:2 d5 a4:4 | "
    "d5:2 g5 b5 d6 | c6:2 b5:1 a5 g5:4 | a5:2 c6 b5 a5 | g5:6 r:2";
const char* kTitleB =
    "e5:3 g5:1 c6:4 | d6:3 c6:1 a5:4 | b5:3 a5:1 f#5:2 d5 | g5:4 e5 | "
    "e6:3 d6:1 c6:2 g5 | a5:3 g5:1 f#5:2 d5 | e5:2 g5 c6 e6 | d6:6 r:2";
// The brother's answering line above the theme.
const char* kTitleCounter = "b5:4 d6 | e6 g5 | g5 c6 | c6 f#5 | g5 b5 | e6 b5 | c6 f#5 | b5:6 r:2";
const char* kTitleChordsA = "G | Em | C | D | G | Em | Am D | G";
const char* kTitleChordsB = "C | D | Bm | Em | C | D | Em C | D";
// The minor interlude of the title tracks, in E minor, and its bridge back to the major.
const char* kTitleMinor =
    "e5:3 f#5:1 g5:2 b5 | c6:4 g5 | a5:3 g5:1 f#5:2 e5 | d#5:6 b4:2 | "
    "e5:3 f#5:1 g5:2 b5 | e6:4 c6 | c6:2 b5 a5 f#5 | e5:6 r:2";
const char* kTitleMinorChords = "Em | C | Am | B7 | Em | C | Am B7 | Em";
const char* kTitleBridge =
    "g5:2 a5 b5 c6 | d6:4 a5 | b5:2 d6 g6:4 | e6:6 r:2 | c6:2 e6 a5:4 | d6:2 c6 b5 a5 | b5:2 d6 g5:4 | f#5:6 r:2";
const char* kTitleBridgeChords = "C | D | G | Em | Am | D | G | B7";

// One section of a long track: its sound (with the tail it rings out with) and where the next begins.
struct Section {
  Buffer sound;
  double seconds;
};

Section Finish(const Song& s) { return {s.Render(false), s.LengthSeconds()}; }

// A track played once, made of sections rendered one after another, each ringing into the next. One
// section is held at a time, so a three-minute track costs little more memory than its output.
Buffer Suite(double seconds, const std::vector<Section (*)()>& sections) {
  Buffer out;
  out.left.reserve(Frames(seconds));
  out.right.reserve(Frames(seconds));
  double at = 0.0;
  for (auto make : sections) {
    Section part = make();
    out.MixIn(part.sound, Frames(at));
    at += part.seconds;
  }
  return out;
}

}  // namespace

namespace {

// First title visit: warm and hopeful, the theme as a duet of two brothers (clarinet and flute).
Section TitleDuet() {
  Song s(96, 4, 2, 21);
  s.Length(28);
  s.Room({0.7, 0.45, 1.0});
  s.EchoTime({0.625 * 0.75, 0.3, 3000.0});
  // Bars: 0-1 intro, 2-9 theme, 10-17 bridge, 18-25 duet, 26-27 close.
  auto& flute = s.AddVoice(patches::Flute(), 0.8f, -0.1f, 0.25f, 0.1f);
  flute.At(2).Play(kTitleA).Play(kTitleB);
  flute.At(18).Play(kTitleCounter);
  auto& clarinet = s.AddVoice(patches::Clarinet(), 1.0f, 0.15f, 0.25f);
  clarinet.At(18).Play(kTitleA);
  clarinet.At(26).Play("e5:4 g5 | d5:8");
  flute.At(26).Play("c6:4 b5:2 a5 | b5:8");
  auto& celesta = s.AddVoice(patches::Celesta(), 0.55f, 0.3f, 0.35f);
  s.Arp(celesta, s.Progression(0, "G | C"), "0.1.2.3.", 5);
  celesta.At(27).Play("g6:8");
  auto& harp = s.AddVoice(patches::Harp(), 0.55f, -0.3f, 0.3f);
  s.Arp(harp, s.Progression(2, kTitleChordsA), "01232123", 3);
  s.Arp(harp, s.Progression(10, kTitleChordsB), "01232123", 3);
  s.Arp(harp, s.Progression(18, kTitleChordsA), "01232123", 3);
  s.Arp(harp, s.Progression(26, "C | G"), "0123.---", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.5f, 0.0f, 0.4f);
  s.Comp(pad, s.Progression(0, "G | C"), "x.......", 4);
  s.Comp(pad, s.Progression(10, kTitleChordsB), "x.......", 4);
  s.Comp(pad, s.Progression(26, "C | G"), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.8f, 0.0f, 0.1f);
  s.Bass(bass, s.Progression(2, kTitleChordsA), "R...5...", 2);
  s.Bass(bass, s.Progression(10, kTitleChordsB), "R...5.3.", 2);
  s.Bass(bass, s.Progression(18, kTitleChordsA), "R...5...", 2);
  s.Bass(bass, s.Progression(26, "C | G"), "R.......", 2);
  auto& kit = s.AddDrums(0.55f, 0.12f);
  kit.Pattern(Drum::Shaker, "gogogogo", 10, 16, 0.3f);
  kit.Pattern(Drum::Kick, "x...x...", 10, 16);
  kit.Pattern(Drum::Brush, "..o...o.", 10, 16, -0.2f);
  kit.Hit(26 * 8, Drum::Timpani, 0.6f, 0.0f, -2.0).Hit(27 * 8, Drum::Crash, 0.35f, 0.3f);
  return Finish(s);
}

// The brothers apart: the theme's minor interlude, clarinet alone, then the flute over low strings,
// then a bridge climbing back towards the major.
Section TitleDuetApart() {
  Song s(96, 4, 2, 31);
  s.Length(24);
  s.Room({0.75, 0.45, 1.0});
  auto& clarinet = s.AddVoice(patches::Clarinet(), 0.95f, 0.1f, 0.3f);
  clarinet.At(0).Play(kTitleMinor);
  auto& flute = s.AddVoice(patches::Flute(), 0.8f, -0.15f, 0.3f, 0.1f);
  flute.At(8).Play(kTitleMinor).Play(kTitleBridge);
  auto& strings = s.AddVoice(patches::Strings(), 0.5f, 0.25f, 0.4f);
  strings.At(8).Transpose(-12).Play(kTitleMinor);
  s.Comp(strings, s.Progression(16, kTitleBridgeChords), "x...o...", 4);
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, -0.3f, 0.3f);
  s.Arp(harp, s.Progression(0, kTitleMinorChords), "0-1-2-1-", 3);
  s.Arp(harp, s.Progression(16, kTitleBridgeChords), "01232123", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.0f, 0.4f);
  s.Comp(pad, s.Progression(0, kTitleMinorChords), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.7f, 0.0f, 0.1f);
  s.Bass(bass, s.Progression(8, kTitleMinorChords), "R.......", 2);
  s.Bass(bass, s.Progression(16, kTitleBridgeChords), "R...5...", 2);
  auto& kit = s.AddDrums(0.45f, 0.15f);
  kit.Pattern(Drum::Brush, "..o...o.", 16, 8, -0.2f);
  kit.Pattern(Drum::Shaker, "g.g.g.g.", 16, 8, 0.3f);
  return Finish(s);
}

// The brothers together again, a tone higher in A: the theme on strings and flute with the brass
// answering, the drums full, and a close that rings out.
Section TitleDuetReunited() {
  Song s(100, 4, 2, 32);
  s.Length(22);
  s.Room({0.7, 0.45, 1.0});
  auto& flute = s.AddVoice(patches::Flute(), 0.8f, -0.1f, 0.25f, 0.1f);
  flute.Transpose(2).At(0).Play(kTitleA).Play(kTitleB);
  auto& strings = s.AddVoice(patches::Strings(), 0.6f, 0.2f, 0.35f);
  strings.Transpose(2).At(0).Play(kTitleA);
  auto& horn = s.AddVoice(patches::Brass(), 0.6f, 0.2f, 0.25f);
  horn.Transpose(-10).At(8).Play(kTitleCounter);
  flute.At(16).Play("c6:4 b5:2 a5 | d6:4 c6:2 b5 | a5:8 | g5:16");
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, -0.3f, 0.3f);
  harp.Transpose(2);
  s.Arp(harp, s.Progression(0, kTitleChordsA), "01232123", 3);
  s.Arp(harp, s.Progression(8, kTitleChordsB), "01232123", 3);
  s.Arp(harp, s.Progression(16, "C | D | G | G"), "0123.---", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.0f, 0.4f);
  pad.Transpose(2);
  s.Comp(pad, s.Progression(0, kTitleChordsA), "x...x...", 4);
  s.Comp(pad, s.Progression(16, "C | D | G | G"), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.8f, 0.0f, 0.1f);
  bass.Transpose(2);
  s.Bass(bass, s.Progression(0, kTitleChordsA), "R.5.R.5.", 2);
  s.Bass(bass, s.Progression(8, kTitleChordsB), "R.5.3.5.", 2);
  s.Bass(bass, s.Progression(16, "C | D | G | G"), "R.......", 2);
  auto& kit = s.AddDrums(0.55f, 0.12f);
  kit.Pattern(Drum::Kick, "x...x...", 0, 18);
  kit.Pattern(Drum::Snare, "..o...o.", 8, 10, 0.1f);
  kit.Pattern(Drum::Shaker, "gogogogo", 0, 18, 0.3f);
  kit.Hit(0, Drum::Crash, 0.4f, 0.3f).Hit(8 * 8, Drum::Crash, 0.4f, -0.3f);
  kit.Hit(18 * 8, Drum::Timpani, 0.7f, 0.0f, 2.0).Hit(18 * 8, Drum::Crash, 0.45f, 0.3f);
  return Finish(s);
}

}  // namespace

// First title visit: the duet, the brothers apart in the minor, and together again a tone higher.
Buffer TitleWithBrother() { return Suite(190.0, {TitleDuet, TitleDuetApart, TitleDuetReunited}); }

namespace {

// Later title visits: the same theme alone on a music box, a tone lower, quiet and nostalgic.
Section TitleMusicBox() {
  Song s(100, 4, 2, 22);
  s.Length(25);
  s.Room({0.75, 0.35, 1.0});
  auto& box = s.AddVoice(patches::MusicBox(), 0.85f, 0.0f, 0.3f);
  box.Transpose(-2);
  box.At(0).Play(kTitleA).Play(kTitleB).Play(kTitleA).Play("g5:8");
  const std::string f = "F | Dm | Bb | C | F | Dm | Gm C | F";
  const std::string fb = "Bb | C | Am | Dm | Bb | C | Dm Bb | C";
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, -0.25f, 0.3f);
  s.Arp(harp, s.Progression(0, f), "0-1-2-1-", 3);
  s.Arp(harp, s.Progression(8, fb), "01232123", 3);
  s.Arp(harp, s.Progression(16, f), "0-1-2-1-", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.2f, 0.4f);
  s.Comp(pad, s.Progression(8, fb), "x.......", 4);
  s.Comp(pad, s.Progression(24, "F"), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.6f, 0.0f, 0.1f);
  s.Bass(bass, s.Progression(8, fb), "R...5...", 2);
  s.Bass(bass, s.Progression(24, "F"), "R.......", 2);
  auto& kit = s.AddDrums(0.45f, 0.15f);
  kit.Pattern(Drum::Shaker, "g.o.g.o.", 8, 8, 0.3f);
  return Finish(s);
}

// The music box remembers the minor interlude in D minor, celesta over strings.
Section TitleMusicBoxMinor() {
  Song s(92, 4, 2, 33);
  s.Length(16);
  s.Room({0.8, 0.4, 1.0});
  auto& celesta = s.AddVoice(patches::Celesta(), 0.8f, 0.15f, 0.35f);
  celesta.Transpose(-2).At(0).Play(kTitleMinor);
  auto& box = s.AddVoice(patches::MusicBox(), 0.8f, -0.1f, 0.3f);
  box.Transpose(-2).At(8).Play(kTitleMinor);
  auto& strings = s.AddVoice(patches::Strings(), 0.45f, 0.2f, 0.4f);
  strings.Transpose(-2);
  s.Comp(strings, s.Progression(0, kTitleMinorChords), "x.......", 4);
  s.Comp(strings, s.Progression(8, kTitleMinorChords), "x...o...", 4);
  auto& harp = s.AddVoice(patches::Harp(), 0.45f, -0.3f, 0.3f);
  harp.Transpose(-2);
  s.Arp(harp, s.Progression(8, kTitleMinorChords), "0-1-2-1-", 3);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.6f, 0.0f, 0.1f);
  bass.Transpose(-2);
  s.Bass(bass, s.Progression(8, kTitleMinorChords), "R...5...", 2);
  return Finish(s);
}

// The bridge leads to the theme's second half in Bb, flute and harp with a gentle pulse.
Section TitleMusicBoxBridge() {
  Song s(100, 4, 2, 34);
  s.Length(16);
  s.Room({0.75, 0.4, 1.0});
  auto& flute = s.AddVoice(patches::Flute(), 0.7f, -0.1f, 0.3f, 0.1f);
  flute.Transpose(-2).At(0).Play(kTitleBridge).Play(kTitleB);
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, -0.25f, 0.3f);
  harp.Transpose(-2);
  s.Arp(harp, s.Progression(0, kTitleBridgeChords), "01232123", 3);
  s.Arp(harp, s.Progression(8, kTitleChordsB), "01232123", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.2f, 0.4f);
  pad.Transpose(-2);
  s.Comp(pad, s.Progression(8, kTitleChordsB), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.6f, 0.0f, 0.1f);
  bass.Transpose(-2);
  s.Bass(bass, s.Progression(0, kTitleBridgeChords), "R...5...", 2);
  s.Bass(bass, s.Progression(8, kTitleChordsB), "R.5.R.5.", 2);
  auto& kit = s.AddDrums(0.45f, 0.15f);
  kit.Pattern(Drum::Shaker, "g.o.g.o.", 0, 16, 0.3f);
  kit.Pattern(Drum::Brush, "..o...o.", 8, 8, -0.2f);
  return Finish(s);
}

// The whole theme once more on the music box, the brother's counter-line far away on the flute.
Section TitleMusicBoxHome() {
  Song s(100, 4, 2, 38);
  s.Length(20);
  s.Room({0.75, 0.4, 1.0});
  auto& flute = s.AddVoice(patches::Flute(), 0.7f, -0.1f, 0.3f, 0.1f);
  flute.Transpose(-2).At(0).Velocity(0.5f).Play(kTitleCounter);
  auto& box = s.AddVoice(patches::MusicBox(), 0.85f, 0.1f, 0.3f);
  box.Transpose(-2).At(0).Play(kTitleA).Play(kTitleB).Play("g5:8 | d5:8 | g5:16");
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, -0.25f, 0.3f);
  harp.Transpose(-2);
  s.Arp(harp, s.Progression(0, kTitleChordsA), "0-1-2-1-", 3);
  s.Arp(harp, s.Progression(8, kTitleChordsB), "0-1-2-1-", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.2f, 0.4f);
  pad.Transpose(-2);
  s.Comp(pad, s.Progression(8, kTitleChordsB), "x.......", 4);
  s.Comp(pad, s.Progression(16, "G | C | G | G"), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.6f, 0.0f, 0.1f);
  bass.Transpose(-2);
  s.Bass(bass, s.Progression(8, kTitleChordsB), "R...5...", 2);
  s.Bass(bass, s.Progression(16, "G | C | G | G"), "R.......", 2);
  return Finish(s);
}

}  // namespace

// Later title visits: the theme on the music box, its minor interlude, the bridge and the theme again.
Buffer TitleAgain() {
  return Suite(190.0, {TitleMusicBox, TitleMusicBoxMinor, TitleMusicBoxBridge, TitleMusicBoxHome});
}

namespace {

// The credits' seaside waltz in D major; its two tunes come back later in G and D.
const char* kSeaChordsA = "D | Bm | G | A | D | F#m | G | A";
const char* kSeaChordsB = "G | A | F#m | Bm | Em | A | D | D";
const char* kSeaMelodyA =
    "f#5:4 e5:1 d5 | f#5:2 b5:4 | a5:3 g5:1 f#5 e5 | e5:6 | f#5:4 g5:1 a5 | c#6:2 a5:4 | "
    "b5:3 a5:1 g5 e5 | a5:6";
const char* kSeaMelodyB =
    "d6:4 b5:2 | c#6:4 a5:2 | a5:3 f#5:1 e5 c#5 | d5:6 | g5:4 f#5:1 e5 | e5:2 c#5 a4 | d5:6 | r:6";

// The waltz with waves breaking on the shore.
Section SeaWaltz() {
  Song s(132, 3, 2, 23);
  s.Length(40);
  s.Room({0.85, 0.35, 1.0});
  s.EchoTime({60.0 / 132 * 1.5, 0.35, 3000.0});
  s.Surf(0.35f, 7.0);
  const std::string a = kSeaChordsA, b = kSeaChordsB, melodyA = kSeaMelodyA, melodyB = kSeaMelodyB;
  // Bars: 0-3 waves and harp, 4-11 A, 12-19 B, 20-27 A (strings), 28-35 B, 36-39 close.
  auto& flute = s.AddVoice(patches::Flute(), 0.75f, -0.1f, 0.3f, 0.15f);
  flute.At(4).Play(melodyA).Play(melodyB);
  flute.At(28).Play(melodyB);
  flute.At(36).Play("b5:6 | c#6:6 | d6:12");
  auto& strings = s.AddVoice(patches::Strings(), 0.9f, 0.2f, 0.35f);
  strings.At(20).Play(melodyA);
  auto& harp = s.AddVoice(patches::Harp(), 0.55f, 0.25f, 0.3f);
  s.Arp(harp, s.Progression(0, "D | G | D | A"), "024542", 3);
  for (double bar : {4.0, 20.0}) s.Arp(harp, s.Progression(bar, a), "024542", 3);
  for (double bar : {12.0, 28.0}) s.Arp(harp, s.Progression(bar, b), "024542", 3);
  s.Arp(harp, s.Progression(36, "G | A | D | D"), "024542", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.0f, 0.4f);
  for (double bar : {12.0, 28.0}) s.Comp(pad, s.Progression(bar, b), "x.....", 4);
  s.Comp(pad, s.Progression(36, "G | A | D | D"), "x.....", 4);
  auto& bass = s.AddVoice(patches::SubBass(), 0.6f, 0.0f, 0.05f);
  for (double bar : {4.0, 20.0}) s.Bass(bass, s.Progression(bar, a), "R...5.", 2);
  for (double bar : {12.0, 28.0}) s.Bass(bass, s.Progression(bar, b), "R...5.", 2);
  s.Bass(bass, s.Progression(36, "G | A | D | D"), "R.....", 2);
  auto& kit = s.AddDrums(0.4f, 0.2f);
  kit.Pattern(Drum::Shaker, "o.g.g.", 12, 24, 0.3f);
  return Finish(s);
}

// Dusk over the sea: slower, in B minor, a low string tune answered by the flute, then the clarinet.
Section SeaDusk() {
  Song s(116, 3, 2, 35);
  s.Length(32);
  s.Room({0.85, 0.4, 1.0});
  s.Surf(0.3f, 8.0);
  const std::string m = "Bm | G | D | F#7 | Bm | Em | F#7 | Bm", n = "G | A | F#m | Bm | Em | F#7 | Bm | Bm";
  const std::string melodyM =
      "f#5:4 b5:2 | d6:4 b5:2 | a5:3 g5:1 f#5:2 | c#6:4 a#5:2 | b5:4 d6:2 | g5:3 f#5:1 e5:2 | a#5:4 c#6:2 | b5:6";
  const std::string melodyN =
      "d6:3 c#6:1 b5:2 | c#6:3 b5:1 a5:2 | a5:4 f#5:2 | b5:6 | g5:3 a5:1 b5:2 | a#5:4 f#5:2 | b5:6 | r:6";
  auto& strings = s.AddVoice(patches::Strings(), 0.85f, 0.2f, 0.35f);
  strings.Transpose(-12).At(0).Play(melodyM);
  strings.At(24).Play(melodyN);
  auto& flute = s.AddVoice(patches::Flute(), 0.75f, -0.1f, 0.3f, 0.15f);
  flute.At(8).Play(melodyN);
  flute.At(24).Velocity(0.6f).Play(melodyN);
  auto& clarinet = s.AddVoice(patches::Clarinet(), 0.85f, -0.2f, 0.3f);
  clarinet.At(16).Play(melodyM);
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, 0.25f, 0.3f);
  for (double bar : {0.0, 16.0}) s.Arp(harp, s.Progression(bar, m), "0-2-4-", 3);
  for (double bar : {8.0, 24.0}) s.Arp(harp, s.Progression(bar, n), "024542", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.4f, 0.0f, 0.4f);
  for (double bar : {8.0, 24.0}) s.Comp(pad, s.Progression(bar, n), "x.....", 4);
  auto& bass = s.AddVoice(patches::SubBass(), 0.6f, 0.0f, 0.05f);
  for (double bar : {0.0, 16.0}) s.Bass(bass, s.Progression(bar, m), "R.....", 2);
  for (double bar : {8.0, 24.0}) s.Bass(bass, s.Progression(bar, n), "R...5.", 2);
  return Finish(s);
}

// Morning: the waltz's tunes in G, the strings leading and the flute and celesta answering, with
// the shaker back in.
Section SeaMorning() {
  Song s(120, 3, 2, 36);
  s.Length(32);
  s.Room({0.8, 0.35, 1.0});
  s.EchoTime({60.0 / 120 * 1.5, 0.3, 3000.0});
  auto& strings = s.AddVoice(patches::Strings(), 0.85f, 0.2f, 0.35f);
  strings.Transpose(5 - 12).At(0).Play(kSeaMelodyA);
  auto& flute = s.AddVoice(patches::Flute(), 0.75f, -0.1f, 0.3f, 0.15f);
  flute.Transpose(5).At(8).Play(kSeaMelodyB);
  flute.At(24).Play(kSeaMelodyB);
  auto& celesta = s.AddVoice(patches::Celesta(), 0.6f, 0.3f, 0.35f);
  celesta.Transpose(5).At(16).Play(kSeaMelodyA);
  auto& harp = s.AddVoice(patches::Harp(), 0.5f, -0.25f, 0.3f);
  harp.Transpose(5);
  for (double bar : {0.0, 16.0}) s.Arp(harp, s.Progression(bar, kSeaChordsA), "024542", 3);
  for (double bar : {8.0, 24.0}) s.Arp(harp, s.Progression(bar, kSeaChordsB), "0.2.4.", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.4f, 0.0f, 0.4f);
  pad.Transpose(5);
  for (double bar : {8.0, 24.0}) s.Comp(pad, s.Progression(bar, kSeaChordsB), "x.....", 3);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.7f, 0.0f, 0.1f);
  bass.Transpose(5);
  for (double bar : {0.0, 16.0}) s.Bass(bass, s.Progression(bar, kSeaChordsA), "R.5.5.", 1);
  for (double bar : {8.0, 24.0}) s.Bass(bass, s.Progression(bar, kSeaChordsB), "R.5.3.", 1);
  auto& kit = s.AddDrums(0.4f, 0.2f);
  kit.Pattern(Drum::Shaker, "o.g.g.", 0, 32, 0.3f);
  kit.Pattern(Drum::Brush, "x.....", 8, 24, -0.2f);
  return Finish(s);
}

// Home in D: the second tune on the flute, the first on everyone, and the close.
Section SeaHome() {
  Song s(132, 3, 2, 37);
  s.Length(24);
  s.Room({0.85, 0.35, 1.0});
  s.EchoTime({60.0 / 132 * 1.5, 0.35, 3000.0});
  s.Surf(0.35f, 7.0);
  auto& flute = s.AddVoice(patches::Flute(), 0.75f, -0.1f, 0.3f, 0.15f);
  flute.At(0).Play(kSeaMelodyB).Play(kSeaMelodyA).Play("b5:6 | c#6:6 | d6:12");
  auto& strings = s.AddVoice(patches::Strings(), 0.7f, 0.2f, 0.35f);
  strings.At(8).Transpose(-12).Play(kSeaMelodyA);
  auto& harp = s.AddVoice(patches::Harp(), 0.55f, 0.25f, 0.3f);
  s.Arp(harp, s.Progression(0, kSeaChordsB), "024542", 3);
  s.Arp(harp, s.Progression(8, kSeaChordsA), "024542", 3);
  s.Arp(harp, s.Progression(16, "G | A | D | D | G | A | D | D"), "024542", 3);
  auto& pad = s.AddVoice(patches::WarmPad(), 0.45f, 0.0f, 0.4f);
  s.Comp(pad, s.Progression(0, kSeaChordsB), "x.....", 4);
  s.Comp(pad, s.Progression(16, "G | A | D | D | G | A | D | D"), "x.....", 4);
  auto& bass = s.AddVoice(patches::SubBass(), 0.6f, 0.0f, 0.05f);
  s.Bass(bass, s.Progression(0, kSeaChordsB), "R...5.", 2);
  s.Bass(bass, s.Progression(8, kSeaChordsA), "R...5.", 2);
  s.Bass(bass, s.Progression(16, "G | A | D | D | G | A | D | D"), "R.....", 2);
  auto& kit = s.AddDrums(0.4f, 0.2f);
  kit.Pattern(Drum::Shaker, "o.g.g.", 0, 16, 0.3f);
  return Finish(s);
}

}  // namespace

// Credits: the seaside waltz, dusk in B minor, morning in G and home again in D.
Buffer ByTheSea() { return Suite(195.0, {SeaWaltz, SeaDusk, SeaMorning, SeaHome}); }

// The ending: triumphant and warm, C major, brass over strings with timpani, 35 seconds.
Buffer CreditsFinal() {
  Song s(120, 4, 2, 24);
  s.Length(17);
  s.Room({0.8, 0.4, 1.0});
  const std::string prog = "C | G/B | Am | F | C | G | F G | C | Am | F | C | G | F | G | Am F | G | C";
  const std::string melody =
      "e5:2 g5 c6:4 | d6:2 b5 g5:4 | c6:2 e6 a5:4 | f5:2 a5 c6:4 | g5:2 c6 e6:3 d6:1 | d6:4 b5 | "
      "c6:2 a5 b5 d6 | c6:8 | e6:4 c6:2 a5 | f6:4 c6:2 a5 | g6:4 e6:2 c6 | d6:6 b5:2 | "
      "a5:2 c6 f6:4 | g6:2 f6 d6:4 | e6:2 c6 a5 c6 | d6:8 | c6:8";
  auto& horn = s.AddVoice(patches::Brass(), 0.85f, -0.1f, 0.2f);
  horn.At(0).Play(melody);
  auto& horn2 = s.AddVoice(patches::Brass(), 0.5f, 0.2f, 0.2f);
  horn2.At(8).Transpose(-12).Play(
      "e6:4 c6:2 a5 | f6:4 c6:2 a5 | g6:4 e6:2 c6 | d6:6 b5:2 | a5:2 c6 f6:4 | g6:2 f6 d6:4 | "
      "e6:2 c6 a5 c6 | d6:8 | c6:8");
  auto& strings = s.AddVoice(patches::Strings(), 0.45f, 0.25f, 0.35f);
  s.Comp(strings, s.Progression(0, prog), "x.......", 4);
  auto& harp = s.AddVoice(patches::Harp(), 0.45f, -0.3f, 0.3f);
  s.Arp(harp, s.Progression(0, prog), "01234321", 3);
  auto& bass = s.AddVoice(patches::Tuba(), 0.6f, 0.0f, 0.1f);
  s.Bass(bass, s.Progression(0, prog), "R...5...", 2);
  auto& kit = s.AddDrums(0.75f, 0.15f);
  kit.Pattern(Drum::Kick, "x...x...", 0, 16);
  kit.Pattern(Drum::Snare, "..o...o.", 4, 12, 0.1f);
  kit.Pattern(Drum::Timpani, "x.......", 0, 16);
  kit.Pattern(Drum::Snare, "ggggoooo", 15, 1, 0.1f);
  kit.Hit(0, Drum::Crash, 0.5f, 0.3f).Hit(8 * 8, Drum::Crash, 0.5f, 0.3f).Hit(16 * 8, Drum::Crash, 0.8f, 0.3f);
  kit.Hit(16 * 8, Drum::Timpani, 1.0f);
  return s.Render(false);
}

// Score tally, winner and versus set-up: an upbeat surf-guitar loop in A major. The guitar's tune,
// then a half-time middle through C#m and G where the organ sings long notes over the guitar's
// picking, then the second tune in F#m that turns for home.
Buffer Wave() {
  Song s(126, 4, 2, 25);
  s.Length(24);
  s.Room({0.65, 0.4, 1.0});
  s.EchoTime({60.0 / 126 * 0.75, 0.4, 2800.0});
  const std::string a = "A | A | D | D | E | D | A | E";
  const std::string m = "D | E | C#m | F#m | Bm | E | G D | C#7";
  const std::string b = "F#m | D | A | E | F#m | D | B7 | E7";
  const std::string melodyA =
      "e5:1 a5 c#6 e6 c#6:2 a5 | b5:1 a5 f#5 e5 c#5:4 | d5:1 f#5 a5 d6 a5:2 f#5 | a5:1 b5 a5 f#5 d5:4 | "
      "e5:1 g#5 b5 e6 d6:2 b5 | a5 f#5 d5 f#5 | e5:1 a5 c#6 e6 c#6 a5 e5:2 | b5 g#5 e5 b4";
  // Long held notes where the guitar's tune runs in quavers.
  const std::string melodyM =
      "a5:3 f#5:3 d5:2 | e5:2 g#5 b5:4 | c#6:3 b5:1 g#5:2 e5 | f#5:6 a5:2 | "
      "b5:3 d6:3 f#6:2 | e6:4 d6:2 b5 | b5 g5 a5 f#5 | b5:3 g#5:1 f5:2 g#5";
  const std::string melodyB =
      "c#6:3 a5:1 f#5:4 | d6:3 a5:1 f#5:4 | e6:2 c#6 a5 e5 | b5:4 g#5:2 e5 | "
      "f#5 a5 c#6 f#6 | f#6 e6 d6 a5 | d#6 b5 f#5 a5 | g#5 b5 d6 e6";
  auto& twang = s.AddVoice(patches::Steel(), 0.85f, -0.1f, 0.15f, 0.3f);
  twang.At(0).Play(melodyA);
  twang.At(16).Play(melodyB);
  auto& organ = s.AddVoice(patches::Organ(), 0.55f, 0.3f, 0.2f);
  organ.Legato(0.5);
  s.Comp(organ, s.Progression(0, a), "-x-x-x-x", 4);
  s.Comp(organ, s.Progression(16, b), "x...x...", 4);
  auto& organLead = s.AddVoice(patches::Organ(), 0.75f, 0.15f, 0.25f, 0.15f);
  organLead.At(8).Legato(0.95).Play(melodyM);
  auto& picking = s.AddVoice(patches::Steel(), 0.5f, -0.3f, 0.15f, 0.2f);
  s.Arp(picking, s.Progression(8, m), "01232123", 4);
  auto& whistle = s.AddVoice(patches::Whistle(), 0.45f, 0.25f, 0.25f);
  whistle.At(12).Play("d6:8 | b5:8 | d6:4 b5 | b5:8");
  auto& bass = s.AddVoice(patches::PluckBass(), 0.85f, 0.0f, 0.0f);
  s.Bass(bass, s.Progression(0, a), "R.R5.8.a", 2);
  s.Bass(bass, s.Progression(8, m), "R...5..a", 2);
  s.Bass(bass, s.Progression(16, b), "R.R5.8.5", 2);
  auto& kit = s.AddDrums(0.65f, 0.08f);
  for (double bar : {0.0, 16.0}) {
    kit.Pattern(Drum::Kick, "x..x..x.", bar, 8);
    kit.Pattern(Drum::Snare, "..x...x.", bar, 8);
    kit.Pattern(Drum::Tambourine, "o.o.o.oo", bar, 8, 0.35f);
  }
  // Half time in the middle: the snare on the third beat, the ride in place of the tambourine.
  kit.Pattern(Drum::Kick, "x.....x.", 8, 8);
  kit.Pattern(Drum::Snare, "....x...", 8, 8);
  kit.Pattern(Drum::Ride, "x.o.x.o.", 8, 8, 0.3f);
  kit.Pattern(Drum::Clap, "..x...x.", 16, 8, -0.2f);
  kit.Pattern(Drum::TomHigh, "....x.xx", 7, 1, -0.3f);
  kit.Pattern(Drum::TomLow, "..x.x.xx", 15, 1, 0.3f);
  kit.Pattern(Drum::TomLow, "....xxxx", 23, 1, 0.3f);
  kit.Hit(8 * 8, Drum::Crash, 0.45f, -0.3f).Hit(16 * 8, Drum::Crash, 0.45f, -0.3f);
  return s.Render(true);
}

// Lose screen: a sad-trombone fall, then a slow music-box lament in D minor.
Buffer LoseBro() {
  Song s(66, 4, 2, 26);
  s.Length(9);
  s.Room({0.8, 0.4, 1.0});
  auto& wah = s.AddVoice(patches::WahBrass(), 0.9f, 0.0f, 0.25f);
  wah.At(0).Legato(0.8).Play("a4:2 g#4 g4 f#4:10");
  const std::string prog = "Dm | Bb | Gm | A | Dm | Gm A | Dm";
  const std::string melody =
      "a5:3 f5:1 d5:4 | d5:2 f5 bb5:3 a5:1 | g5:3 f5:1 e5:2 d5 | c#5:4 e5 | "
      "f5:3 e5:1 d5:2 a4 | bb4:2 d5 c#5 e5 | d5:8";
  auto& box = s.AddVoice(patches::MusicBox(), 0.85f, 0.0f, 0.3f);
  box.At(2).Play(melody);
  auto& strings = s.AddVoice(patches::Strings(), 0.45f, 0.2f, 0.4f);
  s.Comp(strings, s.Progression(2, prog), "x.......", 4);
  auto& bass = s.AddVoice(patches::Pizzicato(), 0.7f, 0.0f, 0.1f);
  s.Bass(bass, s.Progression(2, prog), "R...5...", 2);
  return s.Render(false);
}

// Hurry-up: 33 seconds of ticking urgency in A minor that speeds up bar by bar to the end.
Buffer TimeRunOut() {
  Song s(150, 4, 2, 27);
  s.Tempo(8, 165);
  s.Tempo(16, 180);
  s.Length(23);
  s.Room({0.4, 0.5, 1.0});
  const std::string a = "Am | Am | F | E | Am | Am | Dm | E";
  const std::string c = "Am | F | Dm | E | E7 | E7";
  const std::string melody =
      "a5:1 e5 a5 e5 c6 b5 a5 e5 | a5 e5 a5 e5 b5:2 c6 | c6:1 a5 f5 a5 c6 d6 c6 a5 | b5:2 g#5 e5 g#5 | "
      "a5:1 e5 a5 e5 c6 b5 a5 e5 | a5 e5 a5 e5 c6:2 e6 | d6:1 a5 f5 a5 d6 e6 f6 d6 | e6:4 b5:2 g#5";
  const std::string rush =
      "a5:1 e5 a5 e5 c6 b5 a5 e5 | c6 a5 f5 a5 c6 d6 c6 a5 | d6 a5 f5 a5 d6 e6 f6 d6 | e6:4 b5:2 g#5 | "
      "e5:1 f5 f#5 g5 g#5 a5 a#5 b5 | c6 c#6 d6 d#6 e6:4";
  auto& lead = s.AddVoice(patches::ChipLead(0.25), 0.75f, 0.0f, 0.1f);
  lead.At(0).Play(melody).Play(melody).Play(rush);
  auto& octave = s.AddVoice(patches::ChipLead(0.125), 0.4f, 0.25f, 0.1f);
  octave.At(8).Transpose(12).Play(melody).Play(rush);
  auto& sting = s.AddVoice(patches::Brass(), 0.5f, 0.0f, 0.2f);
  sting.At(22).Legato(0.6).Play("a4+c5+e5+a5:4!");
  auto& strings = s.AddVoice(patches::Strings(), 0.5f, -0.3f, 0.15f);
  strings.Legato(0.3);
  for (double bar : {0.0, 8.0}) s.Comp(strings, s.Progression(bar, a), "-x-x-x-x", 4);
  s.Comp(strings, s.Progression(16, c), "xxxxxxxx", 4);
  auto& bass = s.AddVoice(patches::SawBass(), 0.55f, 0.0f, 0.0f);
  for (double bar : {0.0, 8.0}) s.Bass(bass, s.Progression(bar, a), "R8R8R8R8", 2);
  s.Bass(bass, s.Progression(16, c), "R8R8R8R8", 2);
  s.Bass(bass, s.Progression(22, "Am"), "R-------", 2);
  auto& kit = s.AddDrums(0.6f, 0.05f);
  // The clock: tick-tock on every beat, all the way through.
  kit.Pattern(Drum::Tick, "x...x...", 0, 22, -0.2f);
  kit.Pattern(Drum::Tock, "..x...x.", 0, 22, 0.2f);
  kit.Pattern(Drum::Kick, "x...x...", 4, 4);
  kit.Pattern(Drum::Kick, "x.x.x.x.", 8, 14);
  kit.Pattern(Drum::Snare, "..x...x.", 8, 8);
  kit.Pattern(Drum::Snare, "..x...xo", 16, 4);
  kit.Pattern(Drum::Snare, "oooooooo", 20, 1);
  kit.Pattern(Drum::Snare, "xxxxxxxx", 21, 1);
  kit.Pattern(Drum::HatClosed, "oooooooo", 8, 14, 0.3f);
  kit.Hit(8 * 8, Drum::Crash, 0.5f).Hit(16 * 8, Drum::Crash, 0.5f);
  kit.Hit(22 * 8, Drum::Crash, 0.9f).Hit(22 * 8, Drum::Kick, 1.0f).Hit(22 * 8, Drum::Timpani, 1.0f);
  return s.Render(false);
}

}  // namespace audiogen
