// The synthesiser's building blocks.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace snd {

namespace {
constexpr float kTau = 6.28318530718f;
}

// The offset is rounded to the nearest sample and a negative time counts as 0; source samples that
// would land past the end are dropped, so the buffer never grows. Rates are not converted, so both
// buffers must share one.
void Buffer::Mix(const Buffer& o, float at, float gain) {
  size_t off = static_cast<size_t>(std::max(0.0f, at) * rate + 0.5f);
  for (size_t i = 0; i < o.s.size() && off + i < s.size(); ++i) s[off + i] += o.s[i] * gain;
}

void Buffer::MixLooped(const Buffer& o, float at, float gain) {
  // An empty loop would make the modulo below divide by zero.
  if (s.empty()) return;
  size_t off = static_cast<size_t>(std::max(0.0f, at) * rate + 0.5f);
  // The modulo is taken per sample, so a source longer than the loop wraps as often as it needs.
  for (size_t i = 0; i < o.s.size(); ++i) s[(off + i) % s.size()] += o.s[i] * gain;
}

void Buffer::Normalize(float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // Silence has no peak to scale by; going on would divide by zero.
  if (m <= 0) return;
  for (float& v : s) v *= peak / m;
}

void Buffer::FadeEdges(float inSec, float outSec) {
  size_t ni = static_cast<size_t>(inSec * rate), no = static_cast<size_t>(outSec * rate);
  // The first sample is multiplied by 0 and the gain climbs from there; 0.002 s at 44100 gives 88
  // steps. A zero-length fade skips the loop, and with it the division by ni.
  for (size_t i = 0; i < ni && i < s.size(); ++i) s[i] *= float(i) / ni;
  for (size_t i = 0; i < no && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / no;
}

float Noise::Next() {
  // Xorshift steps would leave a zero state at zero for good, which is why the constructor swaps
  // seed 0 for 1. Equal seeds repeat the same noise.
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  // Dropping 8 bits leaves 24, which a float holds exactly; dividing by 8388608 gives 0 to just
  // under 2, then the shift centres it on zero.
  return (s_ >> 8) / float(1 << 23) - 1.0f;
}

namespace {

// Holds coefficients already divided by a0, plus the last two inputs and outputs. One instance
// must therefore see the samples of one signal in order.
struct Biquad {
  float b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  float Run(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

enum class Kind { Low, High, Band };

Biquad Design(Kind k, float hz, float q, int rate) {
  // Keeps the frequency below half the sample rate, where the design breaks down: at 22050 the
  // ceiling is 9922.5 Hz.
  hz = std::clamp(hz, 10.0f, rate * 0.45f);
  float w = kTau * hz / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  float b0, b1, b2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
  switch (k) {
    case Kind::Low: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
    case Kind::High: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
    default: b0 = alpha, b1 = 0, b2 = -alpha; break;
  }
  // Dividing through by a0 here lets Run skip that term; the history fields keep their zero
  // defaults.
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

void Apply(Buffer& b, Kind k, float hz, float q) {
  Biquad f = Design(k, hz, q, b.rate);
  for (float& v : b.s) v = f.Run(v);
}

}  // namespace

void LowPass(Buffer& b, float hz, float q) { Apply(b, Kind::Low, hz, q); }
void LoopLowPass(Buffer& b, float hz) {
  Biquad f = Design(Kind::Low, hz, 0.707f, b.rate);
  size_t warm = std::min(b.s.size(), static_cast<size_t>(b.rate));
  // This pass only charges the filter history and discards its output. It must run before the next
  // loop overwrites the tail with filtered samples.
  for (size_t i = b.s.size() - warm; i < b.s.size(); ++i) f.Run(b.s[i]);
  for (float& v : b.s) v = f.Run(v);
}
void HighPass(Buffer& b, float hz, float q) { Apply(b, Kind::High, hz, q); }
void BandPass(Buffer& b, float hz, float q) { Apply(b, Kind::Band, hz, q); }

void SweepBandPass(Buffer& b, float hz0, float hz1, float q) {
  Biquad f = Design(Kind::Band, hz0, q, b.rate);
  for (size_t i = 0; i < b.s.size(); ++i) {
    if (i % 32 == 0) {
      float t = float(i) / b.s.size();
      // The centre moves by equal ratios, not equal steps: from 500 to 2800 Hz the halfway point
      // is about 1183 Hz. Both ends must be above zero.
      Biquad g = Design(Kind::Band, hz0 * std::pow(hz1 / hz0, t), q, b.rate);
      // Carrying the history into the new coefficients keeps the output continuous; starting from
      // zero every 32 samples would click.
      g.x1 = f.x1, g.x2 = f.x2, g.y1 = f.y1, g.y2 = f.y2;
      f = g;
    }
    b.s[i] = f.Run(b.s[i]);
  }
}

Buffer Pluck(int rate, float hz, float seconds, float brightness, float decay, uint32_t seed) {
  // A plucked string: a noise-filled delay line whose averaging filter takes the brightness out
  // as the note rings.
  Buffer out(rate, seconds);
  // The line length sets the pitch in whole samples: 44100 / 440 gives 100.
  size_t n = std::max<size_t>(2, static_cast<size_t>(rate / hz));
  std::vector<float> line(n);
  Noise rnd(seed);
  float lp = 0;
  for (auto& v : line) {
    // One-pole smoothing of the noise: brightness 1 keeps it raw, smaller values start the string
    // duller.
    lp += (rnd.Next() - lp) * brightness;
    v = lp;
  }
  size_t idx = 0;
  float prev = 0;
  for (size_t i = 0; i < out.s.size(); ++i) {
    float cur = line[idx];
    // Decay applies once per trip round the line, so high notes, with shorter lines, die away
    // faster.
    float next = decay * (cur * 0.5f + prev * 0.5f);
    prev = cur;
    line[idx] = next;
    idx = (idx + 1) % n;
    // A touch of the body: the fundamental as a sine that fades with the string.
    float body = std::sin(kTau * hz * i / rate) * std::exp(-3.0f * i / rate) * 0.25f;
    out.s[i] = cur + body;
  }
  // Removes the constant offset the random fill can leave, which averaging alone would not take
  // out.
  HighPass(out, 40);
  return out;
}

Buffer Gong(int rate, float hz, float seconds, uint32_t seed) {
  Buffer out(rate, seconds);
  const float ratios[7] = {1.0f, 1.47f, 2.09f, 2.56f, 3.18f, 4.12f, 5.37f};
  const float amps[7] = {1.0f, 0.6f, 0.45f, 0.35f, 0.25f, 0.16f, 0.1f};
  const float decays[7] = {1.2f, 1.6f, 2.2f, 2.8f, 3.5f, 4.5f, 6.0f};
  Noise rnd(seed);
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate, v = 0;
    // The pitch sags a little after the strike, as a struck gong does.
    float bend = 1.0f + 0.02f * std::exp(-t * 3);
    for (int k = 0; k < 7; ++k) {
      float beat = 1 + 0.15f * std::sin(kTau * (0.7f + k * 0.31f) * t);
      // Decay is scaled by the length, so a longer gong rings proportionally longer; adding k
      // staggers the starting phases of the partials.
      v += std::sin(kTau * hz * ratios[k] * bend * t + k) * amps[k] * std::exp(-decays[k] * t / seconds * 3) * beat;
    }
    float attack = std::min(1.0f, t / 0.004f);
    out.s[i] = v * attack + rnd.Next() * 0.3f * std::exp(-t * 40);
  }
  return out;
}

Buffer Bell(int rate, float hz, float seconds) {
  Buffer out(rate, seconds);
  const float ratios[5] = {1.0f, 2.0f, 2.76f, 5.4f, 8.93f};
  const float amps[5] = {1.0f, 0.5f, 0.35f, 0.2f, 0.1f};
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate, v = 0;
    // Higher partials fade faster: the exponent at the end of the buffer is -2.5 for the first and
    // -10.5 for the fifth.
    for (int k = 0; k < 5; ++k) v += std::sin(kTau * hz * ratios[k] * t) * amps[k] * std::exp(-t * (2.5f + k * 2.0f) / seconds);
    out.s[i] = v * std::min(1.0f, t / 0.002f);
  }
  return out;
}

Buffer Drum(int rate, float hz, float seconds, float noiseAmount, uint32_t seed) {
  Buffer out(rate, seconds);
  Buffer noise(rate, seconds);
  Noise rnd(seed);
  float phase = 0;
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate;
    float f = hz * (1 + 1.5f * std::exp(-t * 30));
    // Phase is summed step by step because the pitch falls from 2.5 times hz towards hz;
    // multiplying the changing frequency by t would bend the pitch wrongly.
    phase += kTau * f / rate;
    out.s[i] = std::sin(phase) * std::exp(-t * 5.0f / seconds);
    noise.s[i] = rnd.Next() * std::exp(-t * 35);
  }
  LowPass(noise, hz * 8);
  for (size_t i = 0; i < out.s.size(); ++i) out.s[i] += noise.s[i] * noiseAmount;
  return out;
}

Buffer WoodBlock(int rate, float hz, float seconds) {
  Buffer out(rate, seconds);
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate;
    // The decay ignores the length: after 0.1 s about 0.25% is left, so seconds only sets the
    // cut-off.
    out.s[i] = (std::sin(kTau * hz * t) + 0.4f * std::sin(kTau * hz * 2.71f * t)) * std::exp(-t * 60) * std::min(1.0f, t / 0.0005f);
  }
  return out;
}

Buffer NoiseBurst(int rate, float seconds, float hz0, float hz1, float q, float attack, uint32_t seed) {
  Buffer out(rate, seconds);
  Noise rnd(seed);
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate, u = t / seconds;
    // The floor on attack avoids 0 / 0 at the first sample when attack is zero.
    float env = std::min(1.0f, t / std::max(attack, 1e-4f)) * (1 - u) * (1 - u);
    out.s[i] = rnd.Next() * env;
  }
  SweepBandPass(out, hz0, hz1, q);
  return out;
}

Buffer Flute(int rate, float hz, float seconds, float vibrato, uint32_t seed) {
  Buffer out(rate, seconds);
  Buffer breath(rate, seconds);
  Noise rnd(seed);
  float phase = 0;
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate;
    // Vibrato is a fraction of the pitch, so 0.006 means 0.6% either way, and it eases in over 0.4
    // s.
    float vib = 1 + vibrato * std::sin(kTau * 5.2f * t) * std::min(1.0f, t / 0.4f);
    phase += kTau * hz * vib / rate;
    // The rise and release multiply, so a note shorter than 0.37 s never reaches full level.
    float env = std::min(1.0f, t / 0.12f) * std::min(1.0f, (seconds - t) / 0.25f);
    out.s[i] = (std::sin(phase) + 0.22f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase)) * env;
    breath.s[i] = rnd.Next() * env * 0.12f;
  }
  BandPass(breath, hz * 2, 2.0f);
  for (size_t i = 0; i < out.s.size(); ++i) out.s[i] += breath.s[i];
  return out;
}

Buffer Metal(int rate, float hz, float seconds, uint32_t seed) {
  Buffer out(rate, seconds);
  const float ratios[6] = {1.0f, 1.93f, 2.87f, 3.61f, 4.79f, 6.13f};
  Noise rnd(seed);
  for (size_t i = 0; i < out.s.size(); ++i) {
    float t = float(i) / rate, v = 0;
    // Decay rates are per second, from 8 to 33, whatever the buffer length.
    for (int k = 0; k < 6; ++k) v += std::sin(kTau * hz * ratios[k] * t + k * 1.3f) * std::exp(-t * (8 + k * 5)) / (1 + k * 0.5f);
    out.s[i] = v + rnd.Next() * std::exp(-t * 60) * 0.8f;
  }
  return out;
}

float NoteHz(int semis) { return 440.0f * std::pow(2.0f, semis / 12.0f); }

bool WriteWav(const std::string& path, const Buffer& b) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Bytes are written lowest first, as WAV requires, whatever the byte order of the host.
  auto u32 = [&](uint32_t v) { uint8_t d[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(d, 1, 4, f); };
  auto u16 = [&](uint16_t v) { uint8_t d[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(d, 1, 2, f); };
  uint32_t dataBytes = static_cast<uint32_t>(b.s.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The size counts everything after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data
  // header, then the samples.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(b.rate));
  u32(static_cast<uint32_t>(b.rate * 2));
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  std::vector<uint8_t> pcm(dataBytes);
  for (size_t i = 0; i < b.s.size(); ++i) {
    // Without the clamp, a sample beyond full scale would overflow 16 bits; 1.5 is stored as
    // 32767.
    float v = std::clamp(b.s[i], -1.0f, 1.0f);
    int16_t q = static_cast<int16_t>(std::lround(v * 32767.0f));
    pcm[2 * i] = uint8_t(q & 0xFF);
    pcm[2 * i + 1] = uint8_t((q >> 8) & 0xFF);
  }
  std::fwrite(pcm.data(), 1, pcm.size(), f);
  // Closing flushes buffered bytes, so a write error that shows up only here still returns false.
  return std::fclose(f) == 0;
}

}  // namespace snd
