// Build-time sound generator: synthesises every id of assets/sound-ids.txt into a 16-bit mono
// 22050 Hz WAV under OUT_DIR (OUT_DIR/<id>.wav). An id without a recipe here fails the build,
// so a new id cannot ship silent.
//
//   olv_sounds OUT_DIR SOUND_IDS_FILE
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "synth.h"

namespace fs = std::filesystem;
using namespace snd;

namespace {

// ---------------------------------------------------------------- animal calls

// Chicken: three quick clucks and a rising "bu-kaak".
Buf chicken() {
  Rng rng(1);
  Buf out;
  // The curve times are fractions of len, so a cluck keeps its shape at other lengths. With f0 420
  // and len 0.07 the pitch goes from 483 Hz through 420 at 0.028 s down to 357 Hz at the end. The
  // open factor scales only the middle point of f1.
  auto cluck = [&](float f0, float len, float open) {
    VoiceParams v;
    v.f0 = {{{0, f0 * 1.15f}, {len * 0.4f, f0}, {len, f0 * 0.85f}}};
    v.amp = {{{0, 0}, {0.008f, 1}, {len * 0.6f, 0.7f}, {len, 0}}};
    v.f1 = {{{0, 500}, {len * 0.3f, 700 * open}, {len, 450}}};
    v.f2 = {{{0, 1400}, {len, 1700}}};
    v.f3 = {{{0, 2900}, {len, 3100}}};
    v.tilt = 0.75f;
    v.breath = 0.25f;
    v.jitter = 0.02f;
    v.bw = 140;
    return voice(v, rng);
  };
  // The clucks start at 0, 0.16 and 0.30 s and last 0.07 s each, so short silences separate them.
  // The long call enters at 0.46 s and its curves end at 0.34 s, which puts the end of the clip
  // near 0.80 s.
  mixInto(out, cluck(420, 0.07f, 1.0f), 0.00f);
  mixInto(out, cluck(440, 0.07f, 1.0f), 0.16f);
  mixInto(out, cluck(430, 0.07f, 1.0f), 0.30f);
  {
    VoiceParams v;  // "ka-aak": higher, longer, opening vowel
    v.f0 = {{{0, 520}, {0.06f, 640}, {0.22f, 600}, {0.34f, 500}}};
    v.amp = {{{0, 0}, {0.01f, 1}, {0.22f, 0.85f}, {0.34f, 0}}};
    v.f1 = {{{0, 500}, {0.05f, 900}, {0.3f, 850}}};
    v.f2 = {{{0, 1500}, {0.05f, 1800}, {0.3f, 1700}}};
    v.f3 = {{{0, 3000}, {0.3f, 3200}}};
    v.tilt = 0.7f;
    v.breath = 0.2f;
    v.jitter = 0.03f;
    v.vibRate = 18;
    v.vibDepth = 0.02f;
    v.bw = 150;
    mixInto(out, voice(v, rng), 0.46f);
  }
  dcBlock(out, 120);
  fadeEdges(out, 0.002f, 0.02f);
  // Levelling comes last, so that neither the filter nor the edge fades can alter the level it has
  // set.
  normalize(out, 0.9f);
  return out;
}

// Cow: a low hummed "mm" opening into a long "ooo" that sags at the end.
Buf cow() {
  Rng rng(2);
  VoiceParams v;
  v.f0 = {{{0, 105}, {0.25f, 128}, {0.8f, 132}, {1.25f, 112}, {1.45f, 96}}};
  // Amplitude is 0 at both ends of the curve, and no edge fade follows in this recipe. Moving the
  // first or last point off zero would make the clip start or stop abruptly.
  v.amp = {{{0, 0}, {0.12f, 0.5f}, {0.35f, 1.0f}, {1.05f, 0.9f}, {1.45f, 0}}};
  v.f1 = {{{0, 260}, {0.3f, 420}, {0.9f, 520}, {1.45f, 380}}};
  v.f2 = {{{0, 800}, {0.3f, 880}, {0.9f, 950}, {1.45f, 820}}};
  v.f3 = {{{0, 2300}, {1.45f, 2400}}};
  v.g2 = 0.45f;
  v.g3 = 0.15f;
  v.tilt = 1.0f;
  v.breath = 0.08f;
  v.jitter = 0.006f;
  v.vibRate = 4.5f;
  v.vibDepth = 0.01f;
  v.bw = 70;
  v.dry = 0.03f;
  Buf out = voice(v, rng);
  dcBlock(out, 50);
  normalize(out, 0.9f);
  return out;
}

// Pig: two nasal, gritty oinks (the grit is a fast amplitude flutter).
Buf pig() {
  Rng rng(3);
  Buf out;
  auto oink = [&](float f0, float len) {
    VoiceParams v;
    v.f0 = {{{0, f0 * 0.9f}, {len * 0.3f, f0 * 1.1f}, {len, f0 * 0.8f}}};
    v.amp = {{{0, 0}, {0.02f, 1}, {len * 0.7f, 0.8f}, {len, 0}}};
    v.f1 = {{{0, 350}, {len * 0.4f, 550}, {len, 400}}};
    v.f2 = {{{0, 1000}, {len * 0.4f, 1300}, {len, 1100}}};
    v.f3 = {{{0, 2400}, {len, 2500}}};
    v.tilt = 0.7f;
    v.breath = 0.3f;
    v.jitter = 0.03f;
    // At 38 Hz the flutter fits about eight beats into the 0.22 s oink, which is heard as
    // roughness and not as separate pulses.
    v.tremRate = 38;
    v.tremDepth = 0.75f;
    v.bw = 110;
    return voice(v, rng);
  };
  // The first oink ends at 0.22 s and the second starts at 0.3 s, lower and longer, so the clip
  // runs to 0.56 s.
  mixInto(out, oink(190, 0.22f), 0.0f);
  mixInto(out, oink(170, 0.26f), 0.3f);
  dcBlock(out, 80);
  fadeEdges(out, 0.002f, 0.02f);
  normalize(out, 0.9f);
  return out;
}

// Sheep: "baa-aa" with the quavering bleat.
Buf sheep() {
  Rng rng(4);
  VoiceParams v;
  v.f0 = {{{0, 290}, {0.1f, 330}, {0.6f, 310}, {0.85f, 270}}};
  v.amp = {{{0, 0}, {0.03f, 0.8f}, {0.12f, 1}, {0.65f, 0.8f}, {0.85f, 0}}};
  v.f1 = {{{0, 300}, {0.06f, 800}, {0.7f, 750}, {0.85f, 600}}};
  v.f2 = {{{0, 1100}, {0.06f, 1700}, {0.85f, 1600}}};
  v.f3 = {{{0, 2600}, {0.85f, 2700}}};
  v.tilt = 0.85f;
  v.breath = 0.12f;
  v.jitter = 0.01f;
  v.bw = 100;
  // Vibrato and tremolo have the same rate, so pitch and loudness waver together as one bleat.
  // Change both rates together, or the two will drift apart.
  v.vibRate = 7.5f;
  v.vibDepth = 0.05f;
  v.tremRate = 7.5f;
  v.tremDepth = 0.55f;
  Buf out = voice(v, rng);
  dcBlock(out, 80);
  normalize(out, 0.9f);
  return out;
}

// Goat: higher, nasal "meh-eh-eh" with a fast, uneven quaver.
Buf goat() {
  Rng rng(5);
  VoiceParams v;
  v.f0 = {{{0, 420}, {0.08f, 500}, {0.45f, 470}, {0.65f, 400}}};
  v.amp = {{{0, 0}, {0.05f, 1}, {0.5f, 0.8f}, {0.65f, 0}}};
  v.f1 = {{{0, 280}, {0.07f, 620}, {0.65f, 560}}};
  v.f2 = {{{0, 1500}, {0.07f, 2000}, {0.65f, 1900}}};
  v.f3 = {{{0, 2900}, {0.65f, 3000}}};
  v.tilt = 0.7f;
  v.breath = 0.15f;
  v.jitter = 0.03f;
  v.bw = 120;
  v.vibRate = 11.0f;
  v.vibDepth = 0.07f;
  v.tremRate = 11.0f;
  v.tremDepth = 0.7f;
  Buf out = voice(v, rng);
  dcBlock(out, 100);
  normalize(out, 0.9f);
  return out;
}

// Duck: two buzzy, nasal quacks with a "wah" sweep of the formants.
Buf duck() {
  Rng rng(6);
  Buf out;
  auto quack = [&](float f0, float len) {
    VoiceParams v;
    v.f0 = {{{0, f0 * 1.1f}, {len * 0.3f, f0}, {len, f0 * 0.8f}}};
    v.amp = {{{0, 0}, {0.01f, 1}, {len * 0.5f, 0.9f}, {len, 0}}};
    // The middle point of each formant curve sits at a quarter of the length. f1 and f2 rise
    // quickly to it and fall back slowly, which makes the "wah".
    v.f1 = {{{0, 600}, {len * 0.25f, 1100}, {len, 700}}};
    v.f2 = {{{0, 1300}, {len * 0.25f, 1900}, {len, 1400}}};
    v.f3 = {{{0, 2600}, {len, 2800}}};
    v.g2 = 0.9f;
    v.g3 = 0.5f;
    v.tilt = 0.45f;
    v.breath = 0.1f;
    v.jitter = 0.02f;
    v.bw = 160;
    v.dry = 0.02f;
    return voice(v, rng);
  };
  mixInto(out, quack(240, 0.2f), 0.0f);
  mixInto(out, quack(225, 0.24f), 0.27f);
  dcBlock(out, 150);
  fadeEdges(out, 0.002f, 0.02f);
  normalize(out, 0.9f);
  return out;
}

// ---------------------------------------------------------------- effects

// Level up: a rising sparkling arpeggio and a held major chord.
Buf levelUp() {
  Buf dry;
  // MIDI notes C5, E5, G5, C6 and E6, started 0.09 s apart. The last one begins at 0.36 s, shortly
  // before the chord at 0.5 s.
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) mixInto(dry, mallet(noteHz(notes[i]), 0.9f, 0.35f), 0.09f * i, 0.7f);
  for (int n : {72, 76, 79, 84}) mixInto(dry, bell(noteHz(n), 1.6f, 0.9f), 0.5f, 0.35f);
  Rng rng(7);
  for (int i = 0; i < 14; ++i)  // glitter
    mixInto(dry, bell(noteHz(96 + static_cast<int>(rng.uni() * 8)), 0.3f, 0.08f), 0.5f + 0.06f * i,
            0.12f);
  // The reverb is computed from the finished dry mix and only then added back to it. The resize
  // pins the clip to 2 s, cutting what still rings (the chord bells begin at 0.5 s and are given
  // 1.6 s). The fade must come after that cut, because its 0.2 s end ramp is what hides it.
  Buf wet = reverb(dry, 0.6f);
  mixInto(dry, wet, 0, 0.35f);
  dry.resize(samples(2.0f));
  fadeEdges(dry, 0.001f, 0.2f);
  normalize(dry, 0.9f);
  return dry;
}

// Engine: firing pulses at a given rate (Hz curve) through a low resonant filter.
Buf engine(const Curve& rate, const Curve& amp, float dur, Rng& rng) {
  Buf out(samples(dur));
  Biquad body, bite;
  body.lowpass(260, 1.4f);
  bite.bandpass(900, 2.0f);
  // The phase is summed sample by sample because the rate changes over time, so the spacing
  // between firings glides without jumps. At a rate of 24 Hz a new firing comes about every 919
  // samples.
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float r = rate.at(t);
    phase += r / kRate;
    float p = phase - std::floor(phase);
    // The pulse is 1 at the start of a cycle and about 0.01 halfway through, before the random
    // factor. That factor is drawn for every sample, not once per firing, so it roughens the pulse
    // and does not make whole firings louder or softer.
    float pulse = std::exp(-p * 9.0f) * (0.8f + 0.4f * rng.uni());  // one cylinder firing
    float n = rng.noise();
    // The rasp filter is fed noise multiplied by the pulse, so it sounds mainly at each firing.
    // The body filter also gets a little steady noise between firings. The amplitude curve is
    // applied after both filters.
    float y = body(pulse + 0.15f * n) + 0.18f * bite(n * pulse);
    out[i] = y * amp.at(t);
  }
  return out;
}

// Truck start: the starter whirrs, the engine catches, revs once and settles to idle.
Buf truckStart() {
  Rng rng(8);
  Buf out;
  {  // starter motor: a whine with slow compression beats
    Buf st(samples(0.7f));
    Biquad bp;
    bp.bandpass(700, 3);
    for (size_t i = 0; i < st.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // The beat swings between 0.1 and 1.0 seven times a second, so the starter sags but never
      // falls fully silent between strokes.
      float beat = 0.55f + 0.45f * std::sin(kTau * 7.0f * t);
      // Because the frequency term is itself multiplied by t, the heard pitch climbs twice as fast
      // as the term suggests: it is 180 + 120t, which reaches 264 Hz at 0.7 s.
      float whine = 0.5f * std::sin(kTau * (180 + 60 * t) * t);
      st[i] = (bp(rng.noise()) * 0.7f + whine * 0.3f) * beat * asr(t, 0.03f, 0.08f, 0.7f);
    }
    mixInto(out, st, 0.0f, 0.6f);
  }
  // Both curves count from the engine's own start, not the clip's. The engine is mixed in at 0.6 s
  // while the starter runs until 0.7 s, so the two overlap for 0.1 s as it catches. The firing
  // rate peaks at 48 Hz, 0.45 s in, and the whole clip lasts 2.2 s.
  Curve rate{{{0, 12}, {0.15f, 30}, {0.45f, 48}, {0.8f, 26}, {1.6f, 22}}};
  Curve amp{{{0, 0}, {0.05f, 1.0f}, {0.45f, 1.0f}, {0.9f, 0.7f}, {1.35f, 0.6f}, {1.6f, 0}}};
  mixInto(out, engine(rate, amp, 1.6f, rng), 0.6f, 1.0f);
  dcBlock(out, 35);
  normalize(out, 0.85f);
  return out;
}

// Truck end: idle, a last rev down to a stop, a little brake squeal and a door thunk.
Buf truckEnd() {
  Rng rng(9);
  Buf out;
  Curve rate{{{0, 24}, {0.5f, 22}, {0.9f, 14}, {1.1f, 8}}};
  Curve amp{{{0, 0}, {0.05f, 0.7f}, {0.6f, 0.7f}, {1.0f, 0.3f}, {1.15f, 0}}};
  mixInto(out, engine(rate, amp, 1.15f, rng), 0.0f);
  // The squeal covers 0.35 to 0.70 s, while the engine is still slowing down. Its heard pitch is
  // 2400 - 1000t, so it slides down to 2050 Hz.
  Buf squeal(samples(0.35f));
  for (size_t i = 0; i < squeal.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    squeal[i] = std::sin(kTau * (2400 - 500 * t) * t) * asr(t, 0.05f, 0.15f, 0.35f) *
                (0.8f + 0.2f * std::sin(kTau * 30 * t));
  }
  mixInto(out, squeal, 0.35f, 0.12f);
  Buf thunk = noiseBurst(0.25f, 180, 1.2f, 0.002f, 0.05f, rng);
  // A 95 Hz tone is added in place to give the door weight. The loop is bound to the burst's own
  // size, so the tone cannot outlast it. The thunk is placed at 1.3 s, 0.15 s after the engine has
  // ended.
  for (size_t i = 0; i < thunk.size(); ++i)
    thunk[i] += 0.8f * std::sin(kTau * 95.0f * static_cast<float>(i) / kRate) *
                adExp(static_cast<float>(i) / kRate, 0.002f, 0.06f);
  mixInto(out, thunk, 1.3f, 0.9f);
  dcBlock(out, 35);
  normalize(out, 0.85f);
  return out;
}

// Harvest: a round "pop" and a bright double ding.
Buf harvest() {
  Buf out(samples(0.12f));
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // As f falls while t grows, the heard pitch drops faster than f does: it starts at 960 Hz and
    // passes 260 Hz after about 45 ms. That quick drop is the "pop".
    float f = 700 * std::exp(-t * 22) + 260;
    out[i] = std::sin(kTau * f * t) * adExp(t, 0.002f, 0.035f);
  }
  mixInto(out, mallet(noteHz(88), 0.45f, 0.14f), 0.05f, 0.45f);
  mixInto(out, mallet(noteHz(93), 0.5f, 0.16f), 0.11f, 0.45f);
  fadeEdges(out, 0.001f, 0.05f);
  normalize(out, 0.9f);
  return out;
}

// Mission complete: a three-note chime with a soft room.
Buf mission() {
  Buf dry;
  mixInto(dry, bell(noteHz(79), 1.6f, 0.8f), 0.0f, 0.8f);
  mixInto(dry, bell(noteHz(84), 1.6f, 0.8f), 0.14f, 0.8f);
  mixInto(dry, bell(noteHz(88), 1.8f, 1.0f), 0.28f, 0.9f);
  mixInto(dry, mallet(noteHz(76), 1.0f, 0.4f), 0.28f, 0.35f);
  // Same closing steps as in levelUp: reverb from the dry mix, cut to 2 s, then fade. The last
  // bell begins at 0.28 s and is given 1.8 s, so the cut can land in its tail and the 0.3 s fade
  // covers it.
  Buf wet = reverb(dry, 0.8f);
  mixInto(dry, wet, 0, 0.4f);
  dry.resize(samples(2.0f));
  fadeEdges(dry, 0.001f, 0.3f);
  normalize(dry, 0.9f);
  return dry;
}

// Land: two shovel digs (gritty scrape and a soft earthy thud).
Buf land() {
  Rng rng(10);
  Buf out;
  for (int k = 0; k < 2; ++k) {
    // Each dig is a scrape with its thud 0.16 s later. The first thud lasts until 0.46 s and so
    // overlaps the second scrape, which starts at 0.38 s. The second thud ends at 0.84 s.
    float at = 0.38f * k;
    Buf scrape(samples(0.22f));
    Biquad bp;
    bp.bandpass(1400, 1.2f);
    for (size_t i = 0; i < scrape.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // Full-strength noise is let through only when the draw falls below 0.3, and the other
      // samples are kept at 0.3 of their level. The uneven strength is what makes the scrape
      // gritty and not a smooth hiss.
      float grit = rng.uni() < 0.3f ? rng.noise() : 0.3f * rng.noise();
      scrape[i] = bp(grit) * asr(t, 0.02f, 0.12f, 0.22f);
    }
    mixInto(out, scrape, at, 0.7f);
    Buf thud(samples(0.3f));
    Biquad lp;
    lp.lowpass(300);
    for (size_t i = 0; i < thud.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      thud[i] =
          (lp(rng.noise()) * 1.5f + std::sin(kTau * (90 - 30 * t) * t)) * adExp(t, 0.004f, 0.07f);
    }
    mixInto(out, thud, at + 0.16f, 1.0f);
  }
  dcBlock(out, 40);
  normalize(out, 0.85f);
  return out;
}

// Build: four hammer blows on wood, each with a short metallic ring.
Buf build() {
  Rng rng(11);
  Buf out;
  // The last gap is longer (0.34 s against 0.28 s) and the last blow is louder, so the series
  // sounds finished. Each hit lasts 0.3 s and may slightly overlap the next.
  const float times[] = {0.0f, 0.28f, 0.56f, 0.9f};
  for (int k = 0; k < 4; ++k) {
    Buf hit(samples(0.3f));
    Biquad lp;
    lp.lowpass(900);
    // Each blow is 4% of the base pitch higher than the one before: the 170 Hz knock becomes
    // 176.8, 183.6 and 190.4 Hz. The ring partials move with it.
    float pitch = 1.0f + 0.04f * k;
    for (size_t i = 0; i < hit.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      float knock = lp(rng.noise()) * adExp(t, 0.001f, 0.03f) +
                    0.8f * std::sin(kTau * 170 * pitch * t) * adExp(t, 0.001f, 0.05f);
      // The three partials are not whole multiples of each other (2830 / 1250 is about 2.26),
      // which gives a metallic ring and not a musical note.
      float ring = 0.25f *
                   (std::sin(kTau * 1250 * pitch * t) + 0.6f * std::sin(kTau * 2830 * pitch * t) +
                    0.4f * std::sin(kTau * 4170 * pitch * t)) *
                   adExp(t, 0.001f, 0.06f);
      hit[i] = knock + ring;
    }
    mixInto(out, hit, times[k], k == 3 ? 1.0f : 0.8f);
  }
  dcBlock(out, 40);
  fadeEdges(out, 0.001f, 0.05f);
  normalize(out, 0.85f);
  return out;
}

// Click: a short soft wooden "tock".
Buf click() {
  Rng rng(12);
  Buf out(samples(0.07f));
  Biquad bp;
  bp.bandpass(2500, 2);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float f = 1100 * std::exp(-t * 30) + 650;
    // The tone carries the sound, while the noise has a much shorter decay (4 ms against 12 ms)
    // and only sharpens the attack. The clip is also levelled lower than the other effects, at
    // 0.7.
    out[i] = std::sin(kTau * f * t) * adExp(t, 0.0008f, 0.012f) +
             0.3f * bp(rng.noise()) * adExp(t, 0.0005f, 0.004f);
  }
  fadeEdges(out, 0.0005f, 0.01f);
  normalize(out, 0.7f);
  return out;
}

// Brass-like tone: a bright harmonic source opened by a filter envelope.
Buf brass(float freq, float dur) {
  Buf out(samples(dur));
  Harmonic src;
  src.tilt = 1.1f;
  Biquad lp;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The filter is retuned every 32 samples, about 1.5 ms, to save work. Sample 0 is included, so
    // the filter is set before its first use. The cutoff opens from 600 Hz to about 3070 Hz in
    // 0.06 s, then sinks towards 2420 Hz.
    if (i % 32 == 0)
      lp.lowpass(600 + 2600 * std::min(1.0f, t / 0.06f) * (0.7f + 0.3f * std::exp(-t * 3)), 0.9f);
    // Vibrato grows in over the first 0.3 s, so held notes bloom while a 0.16 s note gets only
    // about half of it.
    float vib = 1.0f + 0.006f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t / 0.3f);
    out[i] = lp(src(freq * vib)) * asr(t, 0.03f, 0.12f, dur);
  }
  return out;
}

// New building: a short brass fanfare with a cymbal splash.
Buf newBuilding() {
  Rng rng(13);
  Buf dry;
  struct N {
    int midi;
    float at, len;
  };
  // The first three notes run end to end, each starting where the last one stops. The other three
  // share the start time 0.48 s and form the held chord, and the cymbal below is mixed in at the
  // same moment. Move them together.
  const N seq[] = {{67, 0.0f, 0.16f}, {72, 0.16f, 0.16f}, {76, 0.32f, 0.16f},
                   {79, 0.48f, 0.9f}, {76, 0.48f, 0.9f},  {72, 0.48f, 0.9f}};
  for (const N& n : seq) mixInto(dry, brass(noteHz(n.midi), n.len), n.at, 0.5f);
  Buf splash(samples(1.2f));
  Biquad hp;
  hp.highpass(5000);
  for (size_t i = 0; i < splash.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    splash[i] = hp(rng.noise()) * adExp(t, 0.002f, 0.35f);
  }
  mixInto(dry, splash, 0.48f, 0.25f);
  Buf wet = reverb(dry, 0.6f);
  mixInto(dry, wet, 0, 0.3f);
  dry.resize(samples(1.9f));
  fadeEdges(dry, 0.001f, 0.25f);
  normalize(dry, 0.9f);
  return dry;
}

// Mill: a turning millstone (rumble pulsing with the turn), grit and wooden creaks.
Buf mill() {
  Rng rng(14);
  const float dur = 2.2f;
  Buf out(samples(dur));
  Biquad low, grit;
  low.lowpass(220, 1.0f);
  grit.bandpass(2200, 1.5f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // The turn factor moves between 0.2 and 1.0, 2.2 times a second, so the rumble swells nearly
    // five times in the clip. The grit uses a shallower version of it, from 0.6 to 1.0, and so
    // stays audible between swells.
    float turn = 0.6f + 0.4f * std::sin(kTau * 2.2f * t);
    float n = rng.noise();
    // Most samples feed silence into the grit filter, and only draws below 0.08 send a noise
    // grain, so it ticks and does not hiss.
    float g = rng.uni() < 0.08f ? rng.noise() : 0.0f;
    out[i] =
        (low(n) * 2.2f * turn + grit(g) * 0.8f * (0.5f + 0.5f * turn)) * asr(t, 0.15f, 0.3f, dur);
  }
  for (float at : {0.3f, 1.2f}) {  // creak: a rough, slowly rising squeak
    Buf c(samples(0.35f));
    Biquad bp;
    bp.bandpass(650, 6);
    float phase = 0;
    for (size_t i = 0; i < c.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      phase += (38 + 30 * t) / kRate;
      float p = phase - std::floor(phase);
      // The filter is struck by a pulse filling the first tenth of each cycle. The pulse rate
      // rises from 38 Hz to 48.5 Hz over the creak, and the resonance at 650 Hz gives it the
      // wooden tone.
      c[i] = bp(p < 0.1f ? 1.0f : 0.0f) * asr(t, 0.05f, 0.12f, 0.35f);
    }
    mixInto(out, c, at, 0.5f);
  }
  dcBlock(out, 40);
  normalize(out, 0.8f);
  return out;
}

// Silo / composter: a machine hum, a low churning rumble and a few gurgles.
Buf silo() {
  Rng rng(15);
  const float dur = 2.2f;
  Buf out(samples(dur));
  Biquad low;
  low.lowpass(160, 1.2f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float hum = 0.35f * std::sin(kTau * 62 * t) + 0.2f * std::sin(kTau * 124 * t) +
                0.1f * std::sin(kTau * 186 * t);
    float churn = low(rng.noise()) * 2.5f * (0.7f + 0.3f * std::sin(kTau * 1.3f * t));
    out[i] = (hum + churn) * asr(t, 0.2f, 0.4f, dur);
  }
  for (int k = 0; k < 6; ++k) {  // gurgle: short rising bubbles
    // The bubbles come every 0.3 s with a small random delay, so they do not sound mechanical. The
    // sixth has its base time at 1.7 s, which leaves room before the 2.2 s clip ends.
    float at = 0.2f + 0.3f * k + 0.08f * rng.uni();
    Buf b(samples(0.08f));
    float f0 = rng.range(180, 320);
    for (size_t i = 0; i < b.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // The heard pitch is f0 times (1 + 16t), so a bubble starting at 200 Hz would reach 456 Hz
      // at the end of its 0.08 s.
      b[i] = std::sin(kTau * f0 * (1 + 8 * t) * t) * adExp(t, 0.005f, 0.025f);
    }
    mixInto(out, b, at, 0.5f);
  }
  dcBlock(out, 35);
  normalize(out, 0.8f);
  return out;
}

// Fire: a soft roaring bed with random crackles and pops.
Buf fireClip(float dur, uint64_t seed, float crackles) {
  // The clip is returned without levelling, so the caller must normalise it. The seed fixes the
  // random series and crackles is a count per second.
  Rng rng(seed);
  Buf out(samples(dur));
  Biquad roar;
  roar.lowpass(500, 0.8f);
  OnePole swell;
  swell.lowpass(2.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    // A slow random curve, folded positive, makes the roar swell. The 0.6 floor keeps the fire
    // from dying out between swells.
    float m = 0.6f + 0.8f * std::fabs(swell(rng.noise() * 4.0f));
    out[i] = roar(rng.noise()) * 0.9f * m * asr(t, 0.2f, 0.4f, dur);
  }
  int n = static_cast<int>(dur * crackles);
  for (int k = 0; k < n; ++k) {
    // Crackles start no later than 0.1 s before the end, so a 0.03 s burst fits inside the clip.
    // They are mixed in after the roar's envelope and therefore do not fade with it. With dur 2
    // and 26 per second there are 52 of them.
    float at = rng.range(0.05f, dur - 0.1f);
    float c = rng.range(1500, 5000);
    Buf cr = noiseBurst(0.03f, c, 1.5f, 0.0003f, rng.range(0.002f, 0.008f), rng);
    mixInto(out, cr, at, rng.range(0.4f, 1.6f));
  }
  dcBlock(out, 60);
  return out;
}

// Levels the raw mix from fireClip, which leaves that step to its caller.
Buf fire() {
  Buf out = fireClip(2.0f, 16, 26.0f);
  normalize(out, 0.8f);
  return out;
}

// Boat: a short, round two-tone ship's horn (a fifth) with a little harbour echo.
Buf boat() {
  const float dur = 0.7f;
  Buf dry(samples(dur));
  Harmonic a, b;
  a.tilt = 1.2f;
  b.tilt = 1.2f;
  Biquad lp;
  lp.lowpass(900, 1.1f);
  for (size_t i = 0; i < dry.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float env = asr(t, 0.08f, 0.25f, dur);
    // The horn starts 2% flat and slides up to pitch: the lower tone begins near 152.5 Hz and is
    // almost at 155.6 Hz after a quarter of a second. Both tones share the bend, so the interval
    // between them stays a fifth.
    float bend = 1.0f - 0.02f * std::exp(-t * 12);
    dry[i] = lp(a(155.6f * bend) + 0.8f * b(233.1f * bend)) * env;
  }
  Buf wet = reverb(dry, 0.5f, 0.8f, 2500);
  mixInto(dry, wet, 0, 0.3f);
  dcBlock(dry, 50);
  fadeEdges(dry, 0.001f, 0.2f);
  normalize(dry, 0.85f);
  return dry;
}

// ---------------------------------------------------------------- ambience

// A songbird phrase: a few quick frequency-swept chirps.
Buf birdPhrase(Rng& rng) {
  Buf out;
  // The phrase draws from the caller's generator, so repeated calls in one ambience give different
  // phrases. Adding or removing a draw here changes all the phrases that follow in that clip.
  int n = 2 + static_cast<int>(rng.uni() * 4);
  float base = rng.range(2600, 4200);
  float at = 0;
  for (int k = 0; k < n; ++k) {
    float len = rng.range(0.05f, 0.12f);
    float up = rng.range(-0.35f, 0.45f);
    Buf c(samples(len));
    float phase = 0;
    for (size_t i = 0; i < c.size(); ++i) {
      // x runs from 0 to 1 across the chirp. It drives both the sweep and the sine-shaped
      // envelope, which is zero at both ends and so keeps each chirp from clicking. A base of 3000
      // Hz with up at 0.45 climbs to 4350 Hz, apart from the 40 Hz warble.
      float t = static_cast<float>(i) / kRate, x = t / len;
      float f = base * (1 + up * x) * (1 + 0.06f * std::sin(kTau * 40 * t));
      phase += f / kRate;
      c[i] = std::sin(kTau * phase) * std::sin(kPi * x);
    }
    mixInto(out, c, at);
    at += len + rng.range(0.02f, 0.08f);
  }
  return out;
}

// Steady wind noise whose loudness and brightness follow one slow random gust curve. It is
// returned without fades or levelling, which the ambience recipes add after mixing their other
// sounds on top.
Buf windBed(float dur, uint64_t seed, float level) {
  Rng rng(seed);
  Buf out(samples(dur));
  Biquad bp;
  OnePole gust;
  gust.lowpass(0.6f);
  for (size_t i = 0; i < out.size(); ++i) {
    // The gust value is never below 0.5, so the wind does not drop to silence and the filter
    // centre stays at 550 Hz or above. A value of 1 gives 800 Hz. The filter is retuned every 64
    // samples, starting with the first.
    float g = 0.5f + std::fabs(gust(rng.noise() * 10.0f));
    if (i % 64 == 0) bp.bandpass(300 + 500 * g, 0.8f);
    out[i] = bp(rng.noise()) * g * level;
  }
  return out;
}

// Scatters random bird phrases over a faint wind bed. Phrases start only before 5 s, and the next
// start is 0.35 to 1 s later whatever the phrase's length, so two may overlap like two birds. The
// resize pins the clip to 6 s before the fades are applied.
Buf ambBirds() {
  Rng rng(21);
  const float dur = 6.0f;
  Buf out = windBed(dur, 22, 0.15f);
  float at = 0.2f;
  while (at < dur - 1.0f) {
    Buf p = birdPhrase(rng);
    mixInto(out, p, at, rng.range(0.25f, 0.6f));
    at += rng.range(0.35f, 1.0f);
  }
  out.resize(samples(dur));
  dcBlock(out, 80);
  fadeEdges(out, 0.6f, 1.0f);
  normalize(out, 0.5f);
  return out;
}

// Mixes the wind bed at full level with a separate layer of rustling leaves. The leaves have their
// own seed and gust curve, so they do not swell in step with the wind bed's gusts.
Buf ambWind() {
  const float dur = 6.0f;
  Buf out = windBed(dur, 23, 1.0f);
  Rng rng(24);
  Buf leaves(samples(dur));  // rustling leaves: sparse high grains riding the gusts
  Biquad hp;
  hp.highpass(3000);
  OnePole gust;
  gust.lowpass(0.8f);
  for (size_t i = 0; i < leaves.size(); ++i) {
    float g = std::fabs(gust(rng.noise() * 8.0f));
    leaves[i] = hp(rng.uni() < 0.2f ? rng.noise() : 0.0f) * g;
  }
  mixInto(out, leaves, 0, 0.6f);
  dcBlock(out, 60);
  fadeEdges(out, 1.2f, 1.5f);
  normalize(out, 0.45f);
  return out;
}

// Far-off farmyard: distant animals (muffled), birds and a breeze.
Buf ambFarm() {
  const float dur = 7.0f;
  Buf out = windBed(dur, 25, 0.12f);
  // The clip is taken by value, filtered in place and handed back. The calls are the finished
  // effect recipes, so retuning cow, chicken or sheep also changes this ambience. Harder filtering
  // and low gains make them seem far away.
  auto distant = [](Buf b, float cutoff) {
    Biquad lp;
    lp.lowpass(cutoff);
    for (float& v : b) v = lp(v);
    return b;
  };
  mixInto(out, distant(cow(), 900), 0.6f, 0.28f);
  mixInto(out, distant(chicken(), 2500), 3.1f, 0.2f);
  mixInto(out, distant(sheep(), 1500), 4.9f, 0.18f);
  Rng rng(26);
  for (float at : {0.3f, 2.2f, 4.1f, 5.8f}) mixInto(out, birdPhrase(rng), at, 0.18f);
  out.resize(samples(dur));
  dcBlock(out, 60);
  fadeEdges(out, 0.8f, 1.2f);
  normalize(out, 0.5f);
  return out;
}

// Summer meadow: crickets chirping in pulses over a soft breeze.
Buf ambMeadow() {
  Rng rng(27);
  const float dur = 6.0f;
  Buf out = windBed(dur, 28, 0.25f);
  for (int c = 0; c < 3; ++c) {
    // Each cricket gets its own pitch, chirp rate and starting offset, so the three do not chirp
    // in step. Their gains also differ: 0.12, 0.17 and 0.22.
    float f = rng.range(4200, 5200), rate = rng.range(2.2f, 3.2f), off = rng.uni();
    Buf cr(samples(dur));
    for (size_t i = 0; i < cr.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      float ph = t * rate + off;
      float p = ph - std::floor(ph);
      // A chirp fills the first 18% of each cycle and is shaped as a half sine, so it opens and
      // closes at zero. At 2.5 chirps a second it lasts 72 ms and holds about four of the 60 Hz
      // pulses.
      float gate = p < 0.18f ? std::sin(kPi * p / 0.18f) : 0.0f;  // one chirp
      float pulse = 0.5f + 0.5f * std::sin(kTau * 60 * t);        // its rapid pulses
      cr[i] = std::sin(kTau * f * t) * gate * pulse;
    }
    mixInto(out, cr, 0, 0.12f + 0.05f * c);
  }
  for (float at : {1.0f, 3.6f}) mixInto(out, birdPhrase(rng), at, 0.15f);
  out.resize(samples(dur));
  dcBlock(out, 80);
  fadeEdges(out, 0.8f, 1.2f);
  normalize(out, 0.45f);
  return out;
}

// ---------------------------------------------------------------- music

// A cheerful 24-bar loop in C major at 120 bpm (48 s): marimba tune, plucked chords on the
// off-beats, an oom-pah bass and light percussion. Tails past the end wrap onto the start,
// so the loop point is seamless.
Buf music() {
  // All timing derives from the beat: an eighth is 0.25 s, a bar 2 s and the loop 48 s. A bar
  // count other than 24 also needs matching chord and tune tables.
  const float beat = 0.5f, bar = 4 * beat, eighth = beat / 2;
  const int bars = 24;
  const float loopLen = bars * bar;
  // Chords per half bar (root, third, fifth as MIDI numbers of the chord's root note).
  const char* chords[bars][2] = {
      {"C", "C"},   {"G", "G"}, {"Am", "Am"}, {"F", "F"},   {"C", "C"},   {"G", "G"},
      {"F", "G"},   {"C", "C"}, {"F", "F"},   {"C", "C"},   {"Dm", "Dm"}, {"G", "G"},
      {"F", "F"},   {"C", "C"}, {"Dm", "G"},  {"C", "C"},   {"C", "C"},   {"G", "G"},
      {"Am", "Am"}, {"F", "F"}, {"C", "C"},   {"Am", "Am"}, {"F", "F"},   {"G", "G7"}};
  // Melody: per bar, note names with lengths in eighths (8 per bar).
  const char* tune[bars] = {"E5:2 G5:1 E5:1 C5:2 D5:2",      "D5:2 B4:1 D5:1 G5:3 r:1",
                            "C5:2 E5:1 A5:1 G5:2 E5:2",      "F5:2 E5:1 D5:1 C5:3 r:1",
                            "E5:1 F5:1 G5:2 C6:2 G5:2",      "A5:1 G5:1 F5:1 E5:1 D5:4",
                            "C5:2 A4:2 B4:2 D5:2",           "C5:6 r:2",
                            "A5:2 A5:1 G5:1 F5:2 A5:2",      "G5:2 E5:1 C5:1 E5:2 G5:2",
                            "F5:2 E5:1 D5:1 A4:2 D5:2",      "B4:2 D5:1 G5:1 F5:2 D5:2",
                            "A5:1 C6:1 A5:2 G5:1 F5:1 A5:2", "G5:1 E5:1 C5:2 E5:1 G5:1 C6:2",
                            "D6:2 C6:1 A5:1 B5:2 G5:2",      "C6:4 G5:2 E5:2",
                            "E5:2 G5:1 E5:1 C5:2 D5:2",      "D5:2 B4:1 D5:1 G5:3 r:1",
                            "C5:2 E5:1 A5:1 C6:2 B5:1 A5:1", "A5:2 G5:1 F5:1 E5:2 F5:2",
                            "G5:2 E5:1 G5:1 C6:2 G5:2",      "A5:1 G5:1 E5:1 C5:1 E5:2 A5:2",
                            "F5:2 A5:1 G5:1 F5:2 E5:1 D5:1", "D5:4 B4:2 G4:2"};
  // The first note of each entry must be the root, because the bass line is built from it. A chord
  // name missing from the table makes at() throw and stops the run.
  auto chordNotes = [](const std::string& c) {
    static const std::map<std::string, std::vector<int>> table = {
        {"C", {60, 64, 67}},  {"G", {55, 59, 62}}, {"G7", {55, 59, 65}},
        {"Am", {57, 60, 64}}, {"F", {53, 57, 60}}, {"Dm", {50, 53, 57}}};
    return table.at(c);
  };

  Rng rng(31);
  Buf lead, keys, bass, drums;
  // melody
  for (int b = 0; b < bars; ++b) {
    std::istringstream in(tune[b]);
    std::string tok;
    // Time restarts from the bar number for each bar, so a bar whose lengths do not add up to 8
    // leaves a gap or overlaps the next one but does not shift the rest of the tune.
    float t = b * bar;
    while (in >> tok) {
      auto colon = tok.find(':');
      int len = std::stoi(tok.substr(colon + 1));
      int m = midiOf(tok.substr(0, colon));
      // A token with a negative note number sounds nothing, but its length is still added to t
      // below, which is how rests keep their place.
      if (m >= 0) {
        float d = len * eighth;
        // The note is given 0.4 s beyond its written length so that it rings into the next one,
        // and longer notes also decay more slowly. A quarter note (len 2) gets 0.9 s and a decay
        // value of 0.5.
        Buf n = mallet(noteHz(m), d + 0.4f, 0.22f + 0.05f * len);
        // A soft sine "whistle" doubling on long notes keeps the tune singing.
        if (len >= 2) {
          Buf w(samples(d));
          for (size_t i = 0; i < w.size(); ++i) {
            float tt = static_cast<float>(i) / kRate;
            w[i] = std::sin(kTau * noteHz(m) * tt * (1 + 0.004f * std::sin(kTau * 5 * tt))) *
                   asr(tt, 0.06f, 0.08f, d) * 0.22f;
          }
          mixInto(n, w, 0);
        }
        mixInto(lead, n, t, 0.55f);
      }
      t += len * eighth;
    }
  }
  // plucked chords on the off-beats, bass on the beats
  for (int b = 0; b < bars; ++b) {
    for (int half = 0; half < 2; ++half) {
      std::vector<int> ch = chordNotes(chords[b][half]);
      float t0 = b * bar + half * 2 * beat;
      for (int k = 0; k < 2; ++k) {
        // The chords fall an eighth after each beat, at 0.25, 0.75, 1.25 and 1.75 s in the bar.
        // They play an octave above the table, and each further note comes 12 ms later, like a
        // strum.
        float at = t0 + k * beat + eighth;
        for (size_t j = 0; j < ch.size(); ++j)
          mixInto(keys, pluck(noteHz(ch[j] + 12), 0.5f, 0.996f, rng, 0.45f), at + 0.012f * j,
                  0.22f);
      }
      // The bass plays an octave below the table, root first and then the note seven semitones up.
      // Computing the fifth keeps it right for G7 too, whose table entry has no fifth. At 0.45 s a
      // note ends before the next beat.
      int root = ch[0] - 12;
      int fifth = root + 7;
      for (int k = 0; k < 2; ++k) {
        int m = k == 0 ? root : fifth;
        Buf n(samples(0.45f));
        for (size_t i = 0; i < n.size(); ++i) {
          float tt = static_cast<float>(i) / kRate;
          float f = noteHz(m);
          n[i] = (std::sin(kTau * f * tt) + 0.3f * std::sin(kTau * 2 * f * tt)) *
                 adExp(tt, 0.005f, 0.22f);
        }
        mixInto(bass, n, t0 + k * beat, 0.5f);
      }
    }
  }
  // percussion: soft kick on 1 and 3, clap on 2 and 4, shaker on the eighths
  for (int b = 0; b < bars; ++b) {
    for (int e = 0; e < 8; ++e) {
      float at = b * bar + e * eighth;
      if (e == 0 || e == 4) {
        Buf k(samples(0.2f));
        for (size_t i = 0; i < k.size(); ++i) {
          float tt = static_cast<float>(i) / kRate;
          k[i] = std::sin(kTau * (50 + 70 * std::exp(-tt * 30)) * tt) * adExp(tt, 0.002f, 0.06f);
        }
        mixInto(drums, k, at, 0.55f);
      }
      if (e == 2 || e == 6)
        mixInto(drums, noiseBurst(0.12f, 1600, 0.9f, 0.001f, 0.03f, rng), at, 0.22f);
      // The shaker is louder on odd eighths, between the beats, which supports the off-beat
      // chords.
      mixInto(drums, noiseBurst(0.05f, 7000, 1.0f, 0.003f, 0.012f, rng), at, e % 2 ? 0.09f : 0.05f);
    }
  }

  Buf mix;
  mixInto(mix, lead, 0, 1.0f);
  mixInto(mix, keys, 0, 1.0f);
  mixInto(mix, bass, 0, 1.0f);
  mixInto(mix, drums, 0, 1.0f);
  // Only the tune and, more weakly, the chords feed the reverb, so bass and drums stay dry and
  // tight. The reverb joins the mix before the wrap below, so its tail is carried over the loop
  // point as well.
  Buf send;
  mixInto(send, lead, 0, 1.0f);
  mixInto(send, keys, 0, 0.6f);
  Buf wet = reverb(send, 1.2f);
  mixInto(mix, wet, 0, 0.22f);

  // Wrap everything past the loop end onto the beginning: the loop joins without a seam.
  dcBlock(mix, 30);
  // The filter above must run before the wrap, since run on the finished loop it would start from
  // rest and leave a step at the join. A sample at 48.5 s is added to the one at 0.5 s. Clipping
  // and levelling follow because the added tails can raise the peaks. An edge fade here would put
  // a dip at the loop point.
  const size_t L = samples(loopLen);
  Buf loop(L, 0.0f);
  for (size_t i = 0; i < mix.size(); ++i) loop[i % L] += mix[i];
  softClip(loop, 1.2f);
  normalize(loop, 0.7f);
  return loop;
}

// ---------------------------------------------------------------- output

bool writeWav(const fs::path& path, const Buf& buf) {
  // The error code is not looked at here. If the folder could not be made, opening the file fails
  // and the function returns false.
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // Bytes are written lowest first by hand, so the file comes out the same whatever the byte order
  // of the build machine.
  auto u32 = [&](uint32_t v) {
    out.put(char(v & 255));
    out.put(char((v >> 8) & 255));
    out.put(char((v >> 16) & 255));
    out.put(char(v >> 24));
  };
  auto u16 = [&](uint16_t v) {
    out.put(char(v & 255));
    out.put(char(v >> 8));
  };
  // Each sample takes two bytes, so one second is 44100 bytes. The size after RIFF counts the
  // header's remaining 36 bytes as well. All sizes are known from the buffer, so nothing has to be
  // patched afterwards.
  const uint32_t dataBytes = static_cast<uint32_t>(buf.size() * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (float v : buf) {
    // Clamping before scaling keeps the result within -32767 to 32767, so the 16-bit cast cannot
    // wrap a loud sample round to the opposite sign. A value of 0.5 becomes 16384.
    const int s = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  return static_cast<bool>(out);
}

// Maps each sound id to the function that builds it. The ids double as paths below the output
// folder. The table is built once, on the first call, and returned by reference, so an iterator
// from one call can be compared with end() from another. Nothing is synthesised until an entry is
// called.
const std::map<std::string, std::function<Buf()>>& recipes() {
  static const std::map<std::string, std::function<Buf()>> r = {{"sfx/animal_0", chicken},
                                                                {"sfx/animal_1", cow},
                                                                {"sfx/animal_2", pig},
                                                                {"sfx/animal_3", sheep},
                                                                {"sfx/animal_4", goat},
                                                                {"sfx/animal_5", duck},
                                                                {"sfx/levelup", levelUp},
                                                                {"sfx/truck_start", truckStart},
                                                                {"sfx/truck_end", truckEnd},
                                                                {"sfx/harvest", harvest},
                                                                {"sfx/mission", mission},
                                                                {"sfx/land", land},
                                                                {"sfx/build", build},
                                                                {"sfx/click", click},
                                                                {"sfx/new_building", newBuilding},
                                                                {"sfx/mill", mill},
                                                                {"sfx/silo", silo},
                                                                {"sfx/fire", fire},
                                                                {"sfx/boat", boat},
                                                                {"amb/amb_0", ambBirds},
                                                                {"amb/amb_1", ambWind},
                                                                {"amb/amb_2", ambFarm},
                                                                {"amb/amb_3", ambMeadow},
                                                                {"music/farm", music}};
  return r;
}

}  // namespace

// Reads the id list line by line, looks each id up in the recipes, renders it and writes the file.
// A missing recipe or failed write is counted and the loop goes on, so one run reports all such
// ids. The exit code is then 1, which is what stops the build. A recipe whose id is not listed
// produces no file.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: olv_sounds OUT_DIR SOUND_IDS_FILE\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  std::ifstream ids(argv[2]);
  if (!ids) {
    std::fprintf(stderr, "olv_sounds: cannot read %s\n", argv[2]);
    return 1;
  }
  int written = 0, failed = 0;
  size_t bytes = 0;
  std::string line;
  while (std::getline(ids, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Only the text before the first tab or space is the id, so the rest of the line may hold
    // notes. Without a separator the whole line is taken. A line that begins with a blank gives an
    // empty id and is skipped.
    const std::string id = line.substr(0, line.find_first_of("\t "));
    if (id.empty()) continue;
    auto it = recipes().find(id);
    if (it == recipes().end()) {
      std::fprintf(stderr, "olv_sounds: no recipe for sound id %s\n", id.c_str());
      ++failed;
      continue;
    }
    const Buf buf = it->second();
    const fs::path file = outDir / (id + ".wav");
    if (!writeWav(file, buf)) {
      std::fprintf(stderr, "olv_sounds: cannot write %s\n", file.string().c_str());
      ++failed;
      continue;
    }
    ++written;
    // 44 is the size of the header that writeWav puts before the samples.
    bytes += 44 + buf.size() * 2;
  }
  std::printf("olv_sounds: %d clip(s), %.1f MB written to %s\n", written, bytes / 1048576.0,
              outDir.string().c_str());
  return failed ? 1 : 0;
}
