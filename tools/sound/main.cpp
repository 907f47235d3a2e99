// soundgen: synthesises every sound effect, the card sounds named in cards.json and the two
// music loops into assets/Audio as mono 16-bit WAV files.
//   soundgen ASSETS
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Synth.h"
#include "core/json.h"

using namespace snd;

namespace {

constexpr int kSfxRate = 44100;
constexpr int kMusicRate = 22050;
std::string gOut;
int gCount = 0, gFailed = 0;

void Save(Buffer b, const std::string& rel, float peak = 0.8f) {
  b.Normalize(peak);
  b.FadeEdges(0.002f, 0.01f);
  std::string path = gOut + "/" + rel + ".wav";
  if (!WriteWav(path, b)) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
    ++gFailed;
  }
  ++gCount;
}

// D major pentatonic degrees from D4: D E F# A B, then up an octave.
int Penta(int degree) {
  static const int steps[5] = {0, 2, 4, 7, 9};
  int oct = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
  int d = degree - oct * 5;
  return -7 + oct * 12 + steps[d];  // D4 is 7 semitones below A4
}
float PentaHz(int degree) { return NoteHz(Penta(degree)); }

// ---- Effects -----------------------------------------------------------------------------

Buffer ButtonClick(float hz, uint32_t seed) {
  Buffer b(kSfxRate, 0.18f);
  b.Mix(WoodBlock(kSfxRate, hz, 0.1f), 0, 0.8f);
  b.Mix(Pluck(kSfxRate, hz * 2, 0.16f, 0.7f, 0.985f, seed), 0.004f, 0.35f);
  return b;
}

Buffer Whoosh(bool up, uint32_t seed) {
  Buffer b(kSfxRate, 0.55f);
  b.Mix(NoiseBurst(kSfxRate, 0.33f, up ? 500.0f : 2600.0f, up ? 2800.0f : 450.0f, 1.6f, up ? 0.12f : 0.02f, seed), 0);
  b.Mix(Pluck(kSfxRate, up ? PentaHz(7) : PentaHz(3), 0.3f, 0.5f, 0.99f, seed + 1), up ? 0.18f : 0.02f, 0.25f);
  return b;
}

Buffer Expand() {
  Buffer b(kSfxRate, 0.6f);
  b.Mix(NoiseBurst(kSfxRate, 0.3f, 700, 1800, 1.2f, 0.05f, 21), 0);
  for (int i = 0; i < 3; ++i) b.Mix(Pluck(kSfxRate, PentaHz(5 + i), 0.3f, 0.6f, 0.99f, 22 + i), 0.05f + i * 0.06f, 0.3f);
  return b;
}

Buffer Switch() {
  Buffer b(kSfxRate, 0.3f);
  b.Mix(NoiseBurst(kSfxRate, 0.18f, 1200, 3000, 1.5f, 0.01f, 31), 0, 0.7f);
  b.Mix(WoodBlock(kSfxRate, 1100, 0.08f), 0.05f, 0.6f);
  b.Mix(WoodBlock(kSfxRate, 1400, 0.08f), 0.12f, 0.4f);
  return b;
}

Buffer Footsteps(uint32_t seed) {
  // Marching feet and a rattle of gear.
  Buffer b(kSfxRate, 0.75f);
  for (int i = 0; i < 4; ++i) {
    b.Mix(Drum(kSfxRate, 90 + (i % 2) * 15, 0.12f, 0.9f, seed + i), i * 0.17f, 0.8f);
    b.Mix(NoiseBurst(kSfxRate, 0.06f, 3000, 2500, 2.0f, 0.002f, seed + 10 + i), i * 0.17f + 0.01f, 0.25f);
  }
  return b;
}

Buffer Place(uint32_t seed) {
  Buffer b(kSfxRate, 0.6f);
  b.Mix(Drum(kSfxRate, 70, 0.35f, 0.6f, seed), 0, 1.0f);
  b.Mix(Metal(kSfxRate, 900, 0.3f, seed + 1), 0.01f, 0.25f);
  b.Mix(Pluck(kSfxRate, PentaHz(2), 0.5f, 0.6f, 0.993f, seed + 2), 0.05f, 0.4f);
  b.Mix(Pluck(kSfxRate, PentaHz(5), 0.45f, 0.6f, 0.993f, seed + 3), 0.13f, 0.35f);
  return b;
}

Buffer Attack(uint32_t seed) {
  // A swing, the clash of blades and a thud.
  Buffer b(kSfxRate, 0.7f);
  b.Mix(NoiseBurst(kSfxRate, 0.16f, 800, 3500, 1.0f, 0.1f, seed), 0, 0.5f);
  b.Mix(Metal(kSfxRate, 1250, 0.55f, seed + 1), 0.14f, 0.9f);
  b.Mix(Metal(kSfxRate, 1710, 0.45f, seed + 2), 0.145f, 0.5f);
  b.Mix(Drum(kSfxRate, 65, 0.3f, 0.8f, seed + 3), 0.14f, 0.8f);
  return b;
}

Buffer Select(int degree, uint32_t seed) {
  Buffer b(kSfxRate, 0.5f);
  b.Mix(Pluck(kSfxRate, PentaHz(degree), 0.38f, 0.75f, 0.992f, seed), 0, 0.8f);
  b.Mix(Pluck(kSfxRate, PentaHz(degree + 2), 0.3f, 0.75f, 0.99f, seed + 1), 0.06f, 0.5f);
  b.Mix(WoodBlock(kSfxRate, 1600, 0.05f), 0, 0.2f);
  return b;
}

Buffer Cancel() {
  Buffer b(kSfxRate, 0.6f);
  b.Mix(Pluck(kSfxRate, PentaHz(6), 0.3f, 0.6f, 0.99f, 41), 0, 0.7f);
  b.Mix(Pluck(kSfxRate, PentaHz(3), 0.38f, 0.5f, 0.99f, 42), 0.08f, 0.7f);
  return b;
}

Buffer Build(uint32_t seed) {
  // Three mallet knocks on timber and a settling thump.
  Buffer b(kSfxRate, 0.9f);
  for (int i = 0; i < 3; ++i) {
    b.Mix(WoodBlock(kSfxRate, 520 - i * 30, 0.12f), i * 0.16f, 0.9f);
    b.Mix(Drum(kSfxRate, 110, 0.12f, 0.6f, seed + i), i * 0.16f, 0.5f);
  }
  b.Mix(Drum(kSfxRate, 60, 0.4f, 1.0f, seed + 9), 0.5f, 0.9f);
  b.Mix(NoiseBurst(kSfxRate, 0.35f, 400, 200, 0.8f, 0.01f, seed + 10), 0.5f, 0.5f);
  return b;
}

Buffer ClockGear() {
  // A ratchet of small ticks, the escapement catching, then a soft chime: the turn goes on.
  Buffer b(kSfxRate, 1.0f);
  for (int i = 0; i < 8; ++i) {
    b.Mix(WoodBlock(kSfxRate, 2400 + (i % 2) * 500, 0.03f), i * 0.055f, 0.6f);
    b.Mix(Metal(kSfxRate, 3100, 0.04f, 50 + i), i * 0.055f, 0.12f);
  }
  b.Mix(Drum(kSfxRate, 140, 0.15f, 0.5f, 59), 0.45f, 0.6f);
  b.Mix(Bell(kSfxRate, PentaHz(5), 0.5f), 0.5f, 0.35f);
  return b;
}

Buffer Coins(uint32_t seed) {
  Buffer b(kSfxRate, 0.7f);
  const float hz[5] = {2200, 2900, 2500, 3300, 2700};
  const float at[5] = {0, 0.05f, 0.11f, 0.15f, 0.22f};
  for (int i = 0; i < 5; ++i) {
    b.Mix(Bell(kSfxRate, hz[i], 0.35f), at[i], 0.5f - i * 0.05f);
    b.Mix(NoiseBurst(kSfxRate, 0.03f, 5000, 6000, 2.0f, 0.001f, seed + i), at[i], 0.3f);
  }
  return b;
}

Buffer Buff(int variant) {
  // A rising pentatonic shimmer.
  Buffer b(kSfxRate, 0.9f);
  int start = variant ? 3 : 5;
  for (int i = 0; i < 5; ++i) {
    b.Mix(Bell(kSfxRate, PentaHz(start + i) * 2, 0.45f), i * 0.07f, 0.35f);
    b.Mix(Pluck(kSfxRate, PentaHz(start + i), 0.4f, 0.7f, 0.993f, 60 + i + variant * 10), i * 0.07f, 0.3f);
  }
  b.Mix(NoiseBurst(kSfxRate, 0.5f, 3000, 7000, 1.5f, 0.2f, 70 + variant), 0.05f, 0.15f);
  return b;
}

// A drum roll, a gong and a rising arpeggio; the card variant rings lower and rolls longer.
Buffer HeroSummon(bool card = false) {
  Buffer b(kSfxRate, 2.6f);
  int rolls = card ? 12 : 8;
  float hit = rolls * 0.06f + 0.02f;
  for (int i = 0; i < rolls; ++i) b.Mix(Drum(kSfxRate, 80, 0.2f, 0.7f, 80 + i), i * 0.06f, 0.3f + i * 0.5f / rolls);
  b.Mix(Drum(kSfxRate, 55, 0.8f, 1.0f, 90), hit, 1.0f);
  b.Mix(Gong(kSfxRate, card ? 92.0f : 110.0f, 1.8f, 91), hit, 0.9f);
  for (int i = 0; i < 5; ++i) b.Mix(Pluck(kSfxRate, PentaHz((card ? 3 : 5) + i * 2 - 2), 0.8f, 0.7f, 0.995f, 92 + i), hit + 0.1f + i * 0.08f, 0.35f);
  return b;
}

// ---- Card sounds, chosen by the kind the sound path names ---------------------------------

Buffer CardSound(const std::string& name) {
  uint32_t seed = 0;
  for (unsigned char c : name) seed = seed * 131 + c;
  auto has = [&](const char* k) { return name.find(k) != std::string::npos; };
  if (has("英雄")) return HeroSummon(true);
  if (has("奇观")) {
    Buffer b(kSfxRate, 2.4f);
    b.Mix(Gong(kSfxRate, 82, 2.3f, seed), 0, 0.9f);
    for (int i = 0; i < 6; ++i) b.Mix(Bell(kSfxRate, PentaHz(5 + i) * 2, 0.8f), 0.3f + i * 0.11f, 0.22f);
    return b;
  }
  if (has("兵")) {
    Buffer b(kSfxRate, 1.2f);
    const float beats[5] = {0, 0.16f, 0.32f, 0.4f, 0.48f};
    for (int i = 0; i < 5; ++i) b.Mix(Drum(kSfxRate, i < 3 ? 70.0f : 95.0f, 0.3f, 0.8f, seed + i), beats[i], i < 3 ? 1.0f : 0.7f);
    b.Mix(Flute(kSfxRate, PentaHz(-2), 0.55f, 0.004f, seed + 9), 0.55f, 0.35f);
    return b;
  }
  if (has("建筑")) return Build(seed);
  if (has("策略")) {
    // A scroll unrolling and a phrase on the strings.
    Buffer b(kSfxRate, 1.1f);
    b.Mix(NoiseBurst(kSfxRate, 0.3f, 1500, 4000, 1.0f, 0.05f, seed), 0, 0.5f);
    const int phrase[4] = {4, 5, 7, 6};
    for (int i = 0; i < 4; ++i) b.Mix(Pluck(kSfxRate, PentaHz(phrase[i]), 0.6f, 0.6f, 0.994f, seed + i), 0.18f + i * 0.1f, 0.55f);
    return b;
  }
  if (has("事件")) {
    Buffer b(kSfxRate, 1.6f);
    b.Mix(Drum(kSfxRate, 60, 0.5f, 0.9f, seed), 0, 0.9f);
    b.Mix(Bell(kSfxRate, PentaHz(0), 1.4f), 0.05f, 0.6f);
    b.Mix(Bell(kSfxRate, PentaHz(4), 1.2f), 0.25f, 0.4f);
    return b;
  }
  // Any other card sound: a short phrase picked by the name.
  Buffer b(kSfxRate, 0.9f);
  for (int i = 0; i < 3; ++i) b.Mix(Pluck(kSfxRate, PentaHz(static_cast<int>((seed >> (i * 3)) % 8) + 2), 0.5f, 0.6f, 0.993f, seed + i), i * 0.1f, 0.5f);
  b.Mix(WoodBlock(kSfxRate, 900, 0.1f), 0, 0.4f);
  return b;
}

// ---- Music ---------------------------------------------------------------------------------

// Calm menu music: guqin arpeggios over a drone, a xiao phrase above, 30 s seamless.
Buffer MenuMusic() {
  const float bpm = 80, beat = 60 / bpm;
  const int bars = 10;
  Buffer loop(kMusicRate, bars * 4 * beat);
  // Roots of the bars in pentatonic degrees (D, B, A, E shapes).
  const int roots[bars] = {0, -1, -2, 0, 1, -1, -2, 3, -1, 0};
  for (int bar = 0; bar < bars; ++bar) {
    float t0 = bar * 4 * beat;
    int r = roots[bar];
    loop.MixLooped(Pluck(kMusicRate, PentaHz(r - 5) / 1.0f, 3.5f, 0.35f, 0.9985f, 100 + bar), t0, 0.55f);
    const int pattern[8] = {0, 2, 3, 5, 3, 2, 4, 2};
    for (int k = 0; k < 8; ++k) {
      if ((bar + k) % 7 == 6) continue;  // breathe now and then
      loop.MixLooped(Pluck(kMusicRate, PentaHz(r + pattern[k]), 1.6f, 0.45f, 0.997f, 200 + bar * 8 + k), t0 + k * beat * 0.5f, 0.28f);
    }
  }
  // The xiao melody: degree, start beat, length in beats.
  struct N { int d; float at, len; };
  const N melody[] = {{7, 0, 3}, {6, 3, 1}, {5, 4, 2}, {4, 6, 2}, {5, 8, 4}, {3, 12, 2}, {4, 14, 2},
                      {5, 16, 3}, {7, 19, 1}, {8, 20, 4}, {7, 24, 2}, {6, 26, 2}, {5, 28, 6}, {4, 34, 2}, {5, 36, 4}};
  for (size_t i = 0; i < sizeof(melody) / sizeof(melody[0]); ++i)
    loop.MixLooped(Flute(kMusicRate, PentaHz(melody[i].d), melody[i].len * beat + 0.2f, 0.006f, 300 + static_cast<uint32_t>(i)), melody[i].at * beat, 0.22f);
  // A soft gong marks the top of the loop.
  loop.MixLooped(Gong(kMusicRate, 98, 6.0f, 400), 0, 0.25f);
  LoopLowPass(loop, 6000);
  loop.Normalize(0.7f);
  return loop;
}

// Match music: pipa tremolo figures, war drums and woodblock, a fuller phrase; ~29 s seamless.
Buffer MatchMusic() {
  const float bpm = 100, beat = 60 / bpm;
  const int bars = 12;
  Buffer loop(kMusicRate, bars * 4 * beat);
  const int roots[bars] = {0, 0, -2, -1, 0, 1, -2, -1, 0, 3, -1, 0};
  for (int bar = 0; bar < bars; ++bar) {
    float t0 = bar * 4 * beat;
    int r = roots[bar];
    // Big drum on 1 and 3, small drum answering, woodblock on the off-beats.
    loop.MixLooped(Drum(kMusicRate, 58, 0.6f, 0.9f, 500 + bar), t0, 0.9f);
    loop.MixLooped(Drum(kMusicRate, 62, 0.5f, 0.9f, 520 + bar), t0 + 2 * beat, 0.7f);
    if (bar % 2 == 1) loop.MixLooped(Drum(kMusicRate, 62, 0.4f, 0.9f, 540 + bar), t0 + 3.5f * beat, 0.5f);
    for (int k = 0; k < 4; ++k) loop.MixLooped(WoodBlock(kMusicRate, 850, 0.08f), t0 + (k + 0.5f) * beat, 0.22f);
    loop.MixLooped(Drum(kMusicRate, 180, 0.15f, 0.5f, 560 + bar), t0 + 1 * beat, 0.35f);
    loop.MixLooped(Drum(kMusicRate, 180, 0.15f, 0.5f, 580 + bar), t0 + 3 * beat, 0.35f);
    // Low string on the root.
    loop.MixLooped(Pluck(kMusicRate, PentaHz(r - 5), 1.8f, 0.5f, 0.997f, 600 + bar), t0, 0.5f);
    loop.MixLooped(Pluck(kMusicRate, PentaHz(r - 5), 1.2f, 0.5f, 0.996f, 620 + bar), t0 + 2.5f * beat, 0.35f);
    // Pipa figure in eighths, with a tremolo on the last beat of every other bar.
    const int fig[8] = {5, 4, 5, 7, 5, 4, 2, 4};
    for (int k = 0; k < 8; ++k)
      loop.MixLooped(Pluck(kMusicRate, PentaHz(r + fig[(k + bar) % 8]), 0.5f, 0.8f, 0.993f, 700 + bar * 8 + k), t0 + k * beat * 0.5f, 0.22f);
    if (bar % 2 == 1)
      for (int k = 0; k < 8; ++k) loop.MixLooped(Pluck(kMusicRate, PentaHz(r + 7), 0.2f, 0.85f, 0.99f, 800 + bar * 8 + k), t0 + 3 * beat + k * beat / 8, 0.12f);
  }
  struct N { int d; float at, len; };
  const N melody[] = {{9, 0, 2}, {8, 2, 1}, {7, 3, 1}, {8, 4, 4}, {7, 8, 2}, {5, 10, 2}, {6, 12, 4}, {7, 16, 2}, {9, 18, 2},
                      {10, 20, 4}, {9, 24, 1}, {8, 25, 1}, {7, 26, 2}, {5, 28, 4}, {7, 32, 2}, {8, 34, 2}, {9, 36, 3}, {8, 39, 1},
                      {7, 40, 4}, {5, 44, 4}};
  for (size_t i = 0; i < sizeof(melody) / sizeof(melody[0]); ++i)
    loop.MixLooped(Flute(kMusicRate, PentaHz(melody[i].d - 5), melody[i].len * beat + 0.1f, 0.01f, 900 + static_cast<uint32_t>(i)), melody[i].at * beat, 0.2f);
  loop.MixLooped(Gong(kMusicRate, 90, 4.0f, 990), 0, 0.35f);
  loop.MixLooped(Gong(kMusicRate, 90, 4.0f, 991), 24 * beat, 0.2f);
  LoopLowPass(loop, 7000);
  loop.Normalize(0.72f);
  return loop;
}

void SaveMusic(Buffer b, const std::string& rel) {
  // No fades: the loop must join itself without a click.
  std::string path = gOut + "/" + rel + ".wav";
  if (!WriteWav(path, b)) {
    std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
    ++gFailed;
  }
  ++gCount;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen ASSETS_FOLDER [sfx|card|music]\n");
    return 2;
  }
  gOut = argv[1];
  std::string only = argc >= 3 ? argv[2] : "";
  auto want = [&](const char* s) { return only.empty() || only == s; };
  if (want("sfx")) {
    Save(ButtonClick(900, 1), "Audio/SFX/按钮0");
    Save(ButtonClick(1200, 2), "Audio/SFX/按钮1");
    Save(ButtonClick(700, 3), "Audio/SFX/按钮2");
    Save(Expand(), "Audio/SFX/展开");
    Save(Whoosh(true, 11), "Audio/SFX/展开_上拉");
    Save(Whoosh(false, 12), "Audio/SFX/展开_下拉");
    Save(Switch(), "Audio/SFX/切换");
    Save(Footsteps(13), "Audio/SFX/单位移动");
    Save(Place(14), "Audio/SFX/单位放置");
    Save(Attack(15), "Audio/SFX/单位攻击");
    Save(Select(5, 16), "Audio/SFX/选中_0");
    Save(Select(7, 17), "Audio/SFX/选中_1");
    Save(Select(3, 18), "Audio/SFX/选中_2");
    Save(Cancel(), "Audio/SFX/取消选中");
    Save(Build(19), "Audio/SFX/游戏建造音效");
    Save(ClockGear(), "Audio/SFX/时钟齿轮音效");
    Save(Coins(20), "Audio/SFX/购买_花费金币");
    Save(Buff(0), "Audio/SFX/BUFF加成");
    Save(Buff(1), "Audio/SFX/BUFF加成2");
    Save(HeroSummon(), "Audio/SFX/奇观放置_英雄召唤");
  }
  if (want("card")) {
    std::string error;
    auto cards = tx::ReadJsonFile(gOut + "/data/cards.json", &error);
    std::set<std::string> paths;
    if (cards && cards->is_array())
      for (const auto& c : *cards) {
        std::string p = tx::JsonString(c, "soundPath");
        // Only card sounds under Audio/SFX/card are ours to make; other paths name shared effects.
        if (p.rfind("Audio/SFX/card/", 0) == 0 && p.find("..") == std::string::npos) paths.insert(p);
      }
    else
      std::fprintf(stderr, "soundgen: cards.json unreadable (%s); no card sounds\n", error.c_str());
    for (const auto& p : paths) Save(CardSound(p.substr(15)), p);
  }
  if (want("music")) {
    SaveMusic(MenuMusic(), "Audio/BGM/BGM_0");
    SaveMusic(MatchMusic(), "Audio/BGM/BGM_1");
  }
  std::printf("soundgen: %d sounds written, %d failed\n", gCount, gFailed);
  return gFailed ? 1 : 0;
}
