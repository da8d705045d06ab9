// Small synthesis toolkit for the build-time sound generator: oscillators, envelopes, filters,
// a formant voice for animal calls, plucked strings, bells and a room reverb. Everything is
// deterministic (seeded noise), so a rebuild writes the same files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

using Buf = std::vector<float>;

inline size_t samples(float seconds) {
  return static_cast<size_t>(std::max(0.0f, seconds) * kRate + 0.5f);
}

// xorshift64*: seeded per clip so every clip is reproducible on its own.
struct Rng {
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
  uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ull;
  }
  float uni() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  float noise() { return uni() * 2.0f - 1.0f; }
  float range(float a, float b) { return a + (b - a) * uni(); }
};

// ---- envelopes ----

// Attack then exponential decay with time constant tau.
inline float adExp(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Linear attack, hold, linear release over a note of length dur.
inline float asr(float t, float attack, float release, float dur) {
  if (t < 0 || t > dur) return 0;
  float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  float r = release > 0 ? std::min(1.0f, (dur - t) / release) : 1.0f;
  return std::min(a, r);
}

// Piecewise-linear curve through (time, value) points; flat outside.
struct Curve {
  std::vector<std::pair<float, float>> pts;
  float at(float t) const {
    if (pts.empty()) return 0;
    if (t <= pts.front().first) return pts.front().second;
    for (size_t i = 1; i < pts.size(); ++i) {
      if (t <= pts[i].first) {
        const auto& [t0, v0] = pts[i - 1];
        const auto& [t1, v1] = pts[i];
        float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
        return v0 + (v1 - v0) * k;
      }
    }
    return pts.back().second;
  }
  float end() const { return pts.empty() ? 0 : pts.back().first; }
};

// ---- filters ----

// RBJ biquad; coefficients can be changed while running (formant sweeps).
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  void set(float nb0, float nb1, float nb2, float a0, float na1, float na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
  }
  void bandpass(float f, float q) {
    f = std::clamp(f, 20.0f, kRate * 0.45f);
    float w = kTau * f / kRate, al = std::sin(w) / (2 * q);
    set(al, 0, -al, 1 + al, -2 * std::cos(w), 1 - al);
  }
  void lowpass(float f, float q = 0.707f) {
    f = std::clamp(f, 20.0f, kRate * 0.45f);
    float w = kTau * f / kRate, al = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
  }
  void highpass(float f, float q = 0.707f) {
    f = std::clamp(f, 20.0f, kRate * 0.45f);
    float w = kTau * f / kRate, al = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
  }
  float operator()(float x) {
    float y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

struct OnePole {
  float a = 0, y = 0;
  void lowpass(float f) { a = std::exp(-kTau * f / kRate); }
  float operator()(float x) { return y = x + a * (y - x); }
};

// ---- buffer helpers ----

inline void mixInto(Buf& dst, const Buf& src, float atSeconds, float gain = 1.0f) {
  size_t at = samples(atSeconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

inline float peakOf(const Buf& b) {
  float p = 0;
  for (float v : b) p = std::max(p, std::fabs(v));
  return p;
}

inline void normalize(Buf& b, float peak) {
  float p = peakOf(b);
  if (p <= 1e-9f) return;
  for (float& v : b) v *= peak / p;
}

inline void fadeEdges(Buf& b, float inSec, float outSec) {
  size_t ni = std::min(b.size(), samples(inSec)), no = std::min(b.size(), samples(outSec));
  for (size_t i = 0; i < ni; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(ni);
  for (size_t i = 0; i < no; ++i)
    b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(no);
}

// Removes any DC offset and very low rumble that small speakers cannot play.
inline void dcBlock(Buf& b, float cutoff = 30.0f) {
  Biquad hp;
  hp.highpass(cutoff);
  for (float& v : b) v = hp(v);
}

inline void softClip(Buf& b, float drive = 1.0f) {
  for (float& v : b) v = std::tanh(v * drive) / std::tanh(drive);
}

// ---- sources ----

// Band-limited harmonic source: sum of harmonics below Nyquist with amplitude n^-tilt
// (tilt 1 is saw-like; smaller is buzzier). f0 may change every sample.
struct Harmonic {
  float phase = 0;
  float tilt = 1.0f;
  int maxHarmonics = 60;
  float operator()(float f0) {
    phase += f0 / kRate;
    phase -= std::floor(phase);
    int n = std::min(maxHarmonics, static_cast<int>((kRate * 0.45f) / std::max(f0, 1.0f)));
    float s = 0, norm = 0;
    for (int k = 1; k <= n; ++k) {
      float a = std::pow(static_cast<float>(k), -tilt);
      s += a * std::sin(kTau * phase * k);
      norm += a;
    }
    return norm > 0 ? s / std::sqrt(norm * 2.0f) : 0.0f;
  }
};

// ---- voices and instruments ----

// A formant voice: a harmonic source whose pitch, loudness and three formants follow curves.
struct VoiceParams {
  Curve f0, amp, f1, f2, f3;
  float g2 = 0.6f, g3 = 0.3f;  // formant gains relative to the first
  float bw = 90.0f;            // formant bandwidth in Hz
  float tilt = 0.9f;
  float breath = 0.05f;             // noise mixed into the source
  float vibRate = 0, vibDepth = 0;  // vibrato (fraction of f0)
  float tremRate = 0, tremDepth = 0;
  float jitter = 0.0f;  // random pitch wobble (fraction of f0)
  float dry = 0.08f;    // some unfiltered source keeps the call bright
};

inline Buf voice(const VoiceParams& v, Rng& rng) {
  const float dur = std::max({v.amp.end(), v.f0.end()});
  Buf out(samples(dur));
  Harmonic src;
  src.tilt = v.tilt;
  Biquad b1, b2, b3;
  OnePole jit;
  jit.lowpass(18.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    if (i % 16 == 0) {
      float F1 = v.f1.at(t), F2 = v.f2.at(t), F3 = v.f3.at(t);
      b1.bandpass(F1, F1 / v.bw);
      b2.bandpass(F2, F2 / (v.bw * 1.3f));
      b3.bandpass(F3, F3 / (v.bw * 1.6f));
    }
    float wob = jit(rng.noise()) * v.jitter * 6.0f;
    float f0 = v.f0.at(t) * (1.0f + v.vibDepth * std::sin(kTau * v.vibRate * t) + wob);
    float s = src(f0) + v.breath * rng.noise();
    float y = b1(s) + v.g2 * b2(s) + v.g3 * b3(s) + v.dry * s;
    float trem = 1.0f - v.tremDepth * (0.5f + 0.5f * std::sin(kTau * v.tremRate * t));
    out[i] = y * v.amp.at(t) * trem;
  }
  return out;
}

// Karplus-Strong plucked string.
inline Buf pluck(float freq, float dur, float damping, Rng& rng, float brightness = 0.5f) {
  Buf out(samples(dur));
  size_t n = std::max<size_t>(2, static_cast<size_t>(kRate / freq + 0.5f));
  std::vector<float> line(n);
  OnePole lp;
  lp.lowpass(1000.0f + 6000.0f * brightness);
  for (float& x : line) x = lp(rng.noise());
  size_t idx = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float cur = line[idx], nxt = line[(idx + 1) % n];
    out[i] = cur;
    line[idx] = damping * 0.5f * (cur + nxt);
    idx = (idx + 1) % n;
  }
  fadeEdges(out, 0.002f, 0.03f);
  return out;
}

// Struck bar (marimba-like): fundamental plus the bar's high partials, quick decay.
inline Buf mallet(float freq, float dur, float decay) {
  Buf out(samples(dur));
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    float s = std::sin(kTau * freq * t) * adExp(t, 0.003f, decay) +
              0.35f * std::sin(kTau * freq * 3.93f * t) * adExp(t, 0.001f, decay * 0.18f) +
              0.12f * std::sin(kTau * freq * 9.6f * t) * adExp(t, 0.0005f, decay * 0.06f);
    out[i] = s;
  }
  return out;
}

// Bell: inharmonic partials with their own decays.
inline Buf bell(float freq, float dur, float decay) {
  static const float ratio[] = {1.0f, 2.0f, 2.76f, 4.07f, 5.43f};
  static const float gain[] = {1.0f, 0.55f, 0.4f, 0.22f, 0.15f};
  static const float life[] = {1.0f, 0.7f, 0.5f, 0.3f, 0.2f};
  Buf out(samples(dur));
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate, s = 0;
    for (int k = 0; k < 5; ++k) {
      if (freq * ratio[k] > kRate * 0.45f) continue;
      s += gain[k] * std::sin(kTau * freq * ratio[k] * t) * adExp(t, 0.002f, decay * life[k]);
    }
    out[i] = s * 0.5f;
  }
  return out;
}

// Noise burst through a band-pass filter, with an attack/decay envelope.
inline Buf noiseBurst(float dur, float centre, float q, float attack, float tau, Rng& rng) {
  Buf out(samples(dur));
  Biquad bp;
  bp.bandpass(centre, q);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / kRate;
    out[i] = bp(rng.noise()) * adExp(t, attack, tau);
  }
  return out;
}

// Schroeder room: four damped combs and two all-passes; returns the wet signal only.
inline Buf reverb(const Buf& in, float seconds, float feedback = 0.78f, float damp = 3500.0f) {
  static const float combMs[] = {29.7f, 37.1f, 41.1f, 43.7f};
  static const float apMs[] = {5.0f, 1.7f};
  Buf out(in.size() + samples(seconds), 0.0f);
  for (float ms : combMs) {
    size_t d = samples(ms / 1000.0f);
    std::vector<float> line(d, 0.0f);
    OnePole lp;
    lp.lowpass(damp);
    size_t idx = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      float x = i < in.size() ? in[i] : 0.0f;
      float y = line[idx];
      line[idx] = x + feedback * lp(y);
      idx = (idx + 1) % d;
      out[i] += y * 0.25f;
    }
  }
  for (float ms : apMs) {
    size_t d = samples(ms / 1000.0f);
    std::vector<float> line(d, 0.0f);
    size_t idx = 0;
    for (float& v : out) {
      float b = line[idx];
      float y = -0.7f * v + b;
      line[idx] = v + 0.7f * y;
      idx = (idx + 1) % d;
      v = y;
    }
  }
  return out;
}

inline float noteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// "C5", "F#4", "Bb3" -> MIDI number; "r" (rest) -> -1.
inline int midiOf(const std::string& name) {
  if (name.empty() || name[0] == 'r') return -1;
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int n = base[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') {
    ++n;
    ++i;
  } else if (i < name.size() && name[i] == 'b') {
    --n;
    ++i;
  }
  int octave = std::stoi(name.substr(i));
  return 12 * (octave + 1) + n;
}

}  // namespace snd
