// The game's sound effects: each one synthesised to do what its name says.
#include <cmath>

#include "kit/drums.h"
#include "kit/dsp.h"
#include "kit/instruments.h"
#include "kit/score.h"
#include "sounds/catalogue.h"
#include "sounds/patches.h"

namespace audiogen {

namespace {

Buffer Mono(const std::vector<float>& v) {
  Buffer b;
  b.MixMono(v, 0, 1.0f, 0.0f);
  return b;
}

void Place(Buffer& b, const std::vector<float>& v, double at, float gain, float pan = 0.0f) {
  b.MixMono(v, Frames(at), gain, pan);
}

// A crayon-dust "poof": a soft puff of mid-range noise that darkens as it spreads, crumbs of wax
// and paper crackling out of it, and a small low thump under them.
Buffer Explode() {
  Rng rng(101);
  const size_t n = Frames(0.85);
  std::vector<float> v(n);
  Svf puff, crumbs, soften;
  soften.Set(5200.0, 0.6);
  double phase = 0.0, crumb = 0.0;
  const double crumbFade = std::exp(-1.0 / (0.0018 * kSampleRate));
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    if ((i & 15) == 0) {
      puff.Set(500.0 + 1500.0 * std::exp(-t / 0.18), 0.8);
      crumbs.Set(2800.0 - 1200.0 * std::min(1.0, t / 0.5), 1.4);
    }
    puff.Process(rng.Bipolar());
    double puffEnv = std::min(1.0, t / 0.008) * (0.6 * std::exp(-t / 0.14) + 0.4 * std::exp(-t / 0.32));
    // Crumbs: short noise grains of random size, thick at first, thinning out as the dust settles.
    double density = 420.0 * std::exp(-t / 0.18) + 25.0;
    if (rng.Unit() < density / kSampleRate) crumb = (0.35 + 0.65 * rng.Unit()) * std::exp(-t / 0.35);
    crumb *= crumbFade;
    crumbs.Process(static_cast<float>(rng.Bipolar() * crumb));
    phase += (52.0 + 70.0 * std::exp(-t / 0.035)) / kSampleRate;
    double thump = SinCycles(phase) * std::min(1.0, t / 0.003) * std::exp(-t / 0.08) * 0.35;
    // A gentle saturation rounds the noise peaks off, so the puff is full without being limited hard.
    soften.Process(static_cast<float>(std::tanh(puff.band * 1.8 * puffEnv + crumbs.band * 2.4 + thump * 0.6)));
    v[i] = soften.low;
  }
  return Mono(v);
}

// A springy jump: a rising square-and-triangle chirp, bright at the start and rounded off.
Buffer Jump() {
  const size_t n = Frames(0.24);
  std::vector<float> v(n);
  double phase = 0.0;
  Svf lp;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = 260.0 * std::pow(2.0, 1.5 * (1.0 - std::exp(-t / 0.06)));
    double dt = f / kSampleRate;
    if ((i & 31) == 0) lp.Set(3200.0 - 6000.0 * t, 0.8);
    double s = 0.45 * PulseBlep(phase, dt, 0.5) + 0.8 * Triangle(phase);
    phase += dt;
    lp.Process(static_cast<float>(s));
    double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.09);
    v[i] = static_cast<float>(lp.low * env);
  }
  return Mono(v);
}

// Invincibility: a shimmering loop of rising and falling bell notes over a soft chord.
Buffer Invincible() {
  Song s(150, 4, 4, 303);
  s.Length(1);
  s.Room({0.7, 0.3, 1.0});
  Patch bell = patches::Celesta();
  bell.ring = 0.35;
  auto& sparkle = s.AddVoice(bell, 0.9f, 0.0f, 0.3f);
  sparkle.At(0).Play("c6:1 e6 g6 c7 e7 c7 g6 e6 d6 f6 a6 d7 f7 d7 a6 f6");
  auto& hum = s.AddVoice(patches::WarmPad(), 0.5f, 0.0f, 0.2f);
  hum.At(0).Legato(1.0).Play("c5+e5+g5:16");
  return s.Render(true);
}

// Collecting a Zave: the bubble pops, then a bright little arpeggio.
Buffer Zave() {
  Buffer b;
  Rng rng(404);
  std::vector<float> pop(Frames(0.09));
  double phase = 0.0;
  for (size_t i = 0; i < pop.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    phase += (500.0 + 1400.0 * (1.0 - std::exp(-t / 0.02))) / kSampleRate;
    double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.025);
    pop[i] = static_cast<float>((SinCycles(phase) + 0.15 * rng.Bipolar()) * env);
  }
  Place(b, pop, 0.0, 1.0f);
  Song s(180, 4, 4, 405);
  s.Length(1);
  s.Room({0.6, 0.4, 1.0});
  auto& chime = s.AddVoice(patches::Celesta(), 0.8f, 0.0f, 0.25f);
  chime.At(0).Rest(1).Play("e6:1 g6 c7:3");
  auto& glint = s.AddVoice(patches::Bell(), 0.35f, 0.0f, 0.3f);
  glint.At(0).Rest(3).Play("g6:2");
  b.MixIn(s.Render(false), 0);
  return b;
}

// At the start of a level: a short heroic call to go and save the Zaves.
Buffer SaveZave() {
  Song s(150, 4, 4, 505);
  s.Length(2);
  s.Room({0.7, 0.4, 1.0});
  auto& horn = s.AddVoice(patches::Brass(), 0.9f, -0.1f, 0.2f);
  horn.At(0).Legato(0.85).Play("g4:1 c5 e5 g5:3 e5:1 g5:8");
  auto& low = s.AddVoice(patches::Brass(), 0.55f, 0.15f, 0.2f);
  low.At(0).Legato(0.85).Play("e4:1 g4 c5 e5:3 c5:1 e5:8");
  auto& bells = s.AddVoice(patches::Bell(), 0.4f, 0.2f, 0.35f);
  bells.At(0).Rest(6).Play("c6:2 g5:2 c6:6");
  auto& kit = s.AddDrums(0.7f, 0.1f);
  kit.Pattern(Drum::Snare, "gggo--x---------", 0, 1);
  kit.Hit(6, Drum::Crash, 0.6f).Hit(6, Drum::Timpani, 0.9f);
  return s.Render(false);
}

// A crayon tapping a button: a dry woodblock tick over a short marimba tone. The tone rings for a
// fifth of a second, so the click is as loud as the other effects without a limited spike.
std::vector<float> ClickBody() {
  auto tick = RenderDrum(Drum::Woodblock, 1.0f, 606, 2.0);
  NoteEvent n;
  n.gate = 0.08;
  n.midi = 84;
  n.velocity = 0.9f;
  auto blip = RenderNote(patches::Marimba(), n, 607);
  blip.resize(Frames(0.22));
  for (size_t i = 0; i < blip.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    blip[i] *= static_cast<float>(1.6 * std::exp(-t / 0.07));
    if (i < tick.size()) blip[i] += 0.5f * tick[i];
  }
  return blip;
}

Buffer ClickOptions() { return Mono(ClickBody()); }

// Click, then two soft harp notes rising: the credits open.
Buffer ClickCredits() {
  Buffer b = Mono(ClickBody());
  Song s(200, 4, 2, 707);
  s.Length(1);
  s.Room({0.6, 0.4, 1.0});
  auto& harp = s.AddVoice(patches::Harp(), 0.7f, 0.0f, 0.3f);
  harp.At(0).Play("g5:1 d6:2");
  b.MixIn(s.Render(false), Frames(0.04));
  return b;
}

// Click, then a punchy two-tone ding: two players.
Buffer ClickMulti() {
  Buffer b = Mono(ClickBody());
  Song s(220, 4, 2, 808);
  s.Length(1);
  s.Room({0.5, 0.4, 1.0});
  auto& lead = s.AddVoice(patches::ChipLead(0.5), 0.8f, 0.0f, 0.2f);
  lead.At(0).Legato(0.7).Play("c5+g5:1 c6+g6:2");
  b.MixIn(s.Render(false), Frames(0.04));
  return b;
}

// A victory fanfare. Player 1 ends on one chord stab, player 2 on two, a tone higher.
Buffer Fanfare(int player) {
  Song s(132, 4, 4, 900 + player);
  s.Length(3);
  s.Room({0.75, 0.4, 1.0});
  auto& horn = s.AddVoice(patches::Brass(), 0.9f, -0.15f, 0.2f);
  auto& second = s.AddVoice(patches::Brass(), 0.6f, 0.15f, 0.2f);
  auto& bells = s.AddVoice(patches::Bell(), 0.35f, 0.3f, 0.35f);
  auto& kit = s.AddDrums(0.75f, 0.12f);
  horn.At(0).Legato(0.8);
  second.At(0).Legato(0.8);
  if (player == 1) {
    horn.Play("c5:2 c5:1 c5:1 g5:6 e5:2 g5:2 c6:10! r:8");
    second.Play("g4:2 g4:1 g4:1 e5:6 c5:2 e5:2 g5:10 r:8");
    bells.At(0).Rest(14).Play("c6:2 e6:2 g6:8");
    kit.Pattern(Drum::Snare, "x-ooo-----------", 0, 1);
    kit.Hit(14, Drum::Crash, 0.8f).Hit(14, Drum::Timpani, 1.0f).Hit(14, Drum::Kick, 0.8f);
  } else {
    horn.Transpose(2).Play("c5:2 c5:1 c5:1 g5:6 e5:2 g5:2 c6:4! r:2 c6:8! r:6");
    second.Transpose(2).Play("g4:2 g4:1 g4:1 e5:6 c5:2 e5:2 g5:4 r:2 g5:8 r:6");
    bells.At(0).Transpose(2).Rest(20).Play("c6:2 e6:2 g6:8");
    kit.Pattern(Drum::Snare, "x-ooo-----------", 0, 1);
    kit.Hit(14, Drum::Timpani, 0.9f, 0.0f, 2.0).Hit(14, Drum::Kick, 0.7f);
    kit.Hit(20, Drum::Crash, 0.8f).Hit(20, Drum::Timpani, 1.0f, 0.0f, 2.0).Hit(20, Drum::Kick, 0.8f);
  }
  return s.Render(false);
}

// maxSeconds: where a ringing tail is cut short (with a fade of a fifth of a second).
SoundJob Effect(const char* file, std::function<Buffer()> make, double offsetDb = 0.0, double maxSeconds = 0.0,
                bool loop = false) {
  SoundJob j;
  j.file = file;
  j.loop = loop;
  j.loudnessOffsetDb = offsetDb;
  j.maxSeconds = maxSeconds;
  j.fadeOut = maxSeconds > 0.0 ? 0.2 : 0.015;
  j.make = std::move(make);
  return j;
}

}  // namespace

// The mastering brings every effect to the same momentary loudness as heard (K-weighted).
std::vector<SoundJob> EffectJobs() {
  return {
      Effect("Explode.wav", Explode),
      Effect("jump.mp3", Jump),
      Effect("invincible.wav", Invincible, 0.0, 0.0, true),
      Effect("Zave.mp3", Zave, 0.0, 1.2),
      Effect("SaveZave.mp3", SaveZave, 0.0, 2.4),
      Effect("ClickOptions.mp3", ClickOptions),
      Effect("ClickCredits.mp3", ClickCredits, 0.0, 0.8),
      Effect("ClickMulti.mp3", ClickMulti, 0.0, 0.7),
      Effect(
          "P1wins.mp3", [] { return Fanfare(1); }, 0.0, 3.4),
      Effect(
          "P2wins.mp3", [] { return Fanfare(2); }, 0.0, 3.8),
  };
}

}  // namespace audiogen
