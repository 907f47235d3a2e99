// A tiny synthesiser: oscillators, envelopes, noise, filters, plucked strings, gongs and
// drums mixed into mono buffers and written as 16-bit PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace snd {

struct Buffer {
  int rate = 44100;
  std::vector<float> s;
  explicit Buffer(int rate_, float seconds) : rate(rate_), s(static_cast<size_t>(seconds * rate_ + 0.5f), 0.0f) {}
  float Seconds() const { return float(s.size()) / rate; }
  // Adds another buffer at a time offset, scaled.
  void Mix(const Buffer& o, float at, float gain = 1.0f);
  // Adds and wraps anything beyond the end onto the start: seamless loops.
  void MixLooped(const Buffer& o, float at, float gain = 1.0f);
  void Normalize(float peak);
  void FadeEdges(float inSec, float outSec);
};

class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  float Next();  // uniform in [-1, 1]

 private:
  uint32_t s_;
};

// Biquad filters (lowpass, highpass, bandpass) applied in place.
void LowPass(Buffer& b, float hz, float q = 0.707f);
// The same low pass on a loop: the filter is warmed on the loop's end so the seam stays smooth.
void LoopLowPass(Buffer& b, float hz);
void HighPass(Buffer& b, float hz, float q = 0.707f);
void BandPass(Buffer& b, float hz, float q);
// A band pass whose centre slides from hz0 to hz1 over the buffer.
void SweepBandPass(Buffer& b, float hz0, float hz1, float q);

// Instruments; each returns a fresh buffer starting at time 0.
Buffer Pluck(int rate, float hz, float seconds, float brightness, float decay, uint32_t seed);  // guqin / pipa
Buffer Gong(int rate, float hz, float seconds, uint32_t seed);
Buffer Bell(int rate, float hz, float seconds);
Buffer Drum(int rate, float hz, float seconds, float noiseAmount, uint32_t seed);
Buffer WoodBlock(int rate, float hz, float seconds);
Buffer NoiseBurst(int rate, float seconds, float hz0, float hz1, float q, float attack, uint32_t seed);
Buffer Flute(int rate, float hz, float seconds, float vibrato, uint32_t seed);  // xiao / dizi-like breath tone
Buffer Metal(int rate, float hz, float seconds, uint32_t seed);                 // sword ring

float NoteHz(int semitonesFromA4);

bool WriteWav(const std::string& path, const Buffer& b);

}  // namespace snd
