// assetcheck: every picture and sound the game names must exist and load with the expected
// size and format. Reads the data files, the sound path constants and the fixed pictures.
//   assetcheck ASSETS [SOURCE_HEADER_OF_SOUND_PATHS]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/json.h"

namespace fs = std::filesystem;

namespace {

std::string gAssets;
// Problems are gathered here and printed at the end of main, so a single run reports every one
// found instead of stopping at the first. An empty list is what makes the program return 0.
std::vector<std::string> gProblems;

void Problem(const std::string& what) { gProblems.push_back(what); }

// A rule applies when the path starts with prefix and ends with suffix; an empty suffix matches
// any ending. Sizes are in pixels.
struct SizeRule {
  std::string prefix, suffix;
  int w, h, altH;  // altH: a second allowed height (0 when none)
};

// Picture sizes by path; the first matching rule applies, pictures matching none only need to load.
const std::vector<SizeRule> kRules{
    {"images/terrain/", "", 128, 64, 128},   {"images/city/", "", 128, 128, 0},       {"images/building/", "", 128, 128, 0},
    {"images/building_icon/", "", 96, 96, 0}, {"images/unit/", "", 128, 128, 0},       {"images/leader/", "_Art", 256, 320, 0},
    {"images/leader/", "_Face", 64, 64, 0},   {"images/card/frame_", "", 200, 280, 0}, {"images/card_art/", "", 168, 120, 0},
    {"images/ui/资源图标精灵图集", "", 320, 64, 0}, {"images/ui/badge/", "", 64, 64, 0},
    {"images/editor/", "", 128, 64, 0},
};

// The length test comes first because s.size() - e.size() would wrap around for a suffix longer
// than the string, and compare would then throw.
bool EndsWith(const std::string& s, const std::string& e) { return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0; }

// Takes a path without its extension, as the data files store it, while from says who named it and
// only appears in the messages. The checks go from cheap to costly, and a failed one ends the work
// on this picture, so one missing file gives one message.
void CheckPicture(const std::string& ref, const std::string& from) {
  if (ref.find("..") != std::string::npos) {
    Problem(from + ": picture path leaves the assets folder: " + ref);
    return;
  }
  std::string path = gAssets + "/" + ref + ".png";
  if (!fs::exists(path)) {
    Problem(from + ": missing picture " + ref + ".png");
    return;
  }
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    Problem(from + ": picture " + ref + ".png does not load: " + IMG_GetError());
    return;
  }
  for (const auto& r : kRules) {
    // Leaving the loop at the first matching rule means a narrower rule has to stand before a
    // broader one with the same prefix.
    if (ref.rfind(r.prefix, 0) != 0 || !EndsWith(ref, r.suffix)) continue;
    bool ok = s->w == r.w && (s->h == r.h || (r.altH && s->h == r.altH));
    if (!ok)
      Problem(from + ": picture " + ref + " is " + std::to_string(s->w) + "x" + std::to_string(s->h) + ", expected " + std::to_string(r.w) + "x" +
              std::to_string(r.h) + (r.altH ? " or " + std::to_string(r.w) + "x" + std::to_string(r.altH) : ""));
    break;
  }
  SDL_FreeSurface(s);
}

// WAV fields are little-endian, so the bytes are put together by hand whatever the machine's own
// order: 44 AC 00 00 gives 0xAC44 = 44100. The top byte is cast to unsigned before the shift,
// since a value of 128 or more would overflow a signed int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Sounds are mono 16-bit PCM WAV at 22050 or 44100 Hz. Music loops are 20 to 40 seconds.
void CheckSound(const std::string& ref, const std::string& from, bool music) {
  if (ref.find("..") != std::string::npos) {
    Problem(from + ": sound path leaves the assets folder: " + ref);
    return;
  }
  std::string path = gAssets + "/" + ref + ".wav";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Problem(from + ": missing sound " + ref + ".wav");
    return;
  }
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The smallest plain PCM file has 44 bytes: 12 of RIFF header, 8 + 16 for the format chunk and 8
  // for the data chunk's header. The size test also keeps the comparisons below inside the buffer.
  if (d.size() < 44 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
    Problem(from + ": sound " + ref + ".wav is not a WAV file");
    return;
  }
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0, dataBytes = 0;
  bool haveFmt = false, haveData = false;
  // Walks the chunks instead of assuming fixed offsets, because other chunks may stand before the
  // data. The first starts at 12, after the RIFF header; each has a 4 byte name, a 4 byte length
  // and then its body.
  for (size_t at = 12; at + 8 <= d.size();) {
    uint32_t len = Le32(&d[at + 4]);
    if (std::memcmp(&d[at], "fmt ", 4) == 0 && len >= 16 && at + 8 + 16 <= d.size()) {
      format = Le16(&d[at + 8]);
      channels = Le16(&d[at + 10]);
      rate = Le32(&d[at + 12]);
      bits = Le16(&d[at + 22]);
      haveFmt = true;
    } else if (std::memcmp(&d[at], "data", 4) == 0) {
      dataBytes = len;
      // Stays false when the chunk claims more bytes than the file holds, which is how a truncated
      // sound is noticed.
      haveData = at + 8 + static_cast<size_t>(len) <= d.size();
    }
    // Chunks are padded to an even length, so an odd len skips one byte more. A 16 byte format
    // chunk at 12 leads to the next chunk at 12 + 8 + 16 = 36.
    at += 8 + static_cast<size_t>(len) + (len & 1);
  }
  if (!haveFmt || !haveData) {
    Problem(from + ": sound " + ref + ".wav lacks its format or data chunk, or is cut short");
    return;
  }
  if (format != 1 || channels != 1 || bits != 16 || (rate != 22050 && rate != 44100)) {
    Problem(from + ": sound " + ref + ".wav is not mono 16-bit PCM at 22050 or 44100 Hz");
    return;
  }
  // Two bytes per sample holds only because the check above has let through nothing but mono
  // 16-bit sound, and that check also rules out a rate of zero. At 44100 Hz, 88200 bytes make 1
  // second.
  double seconds = dataBytes / 2.0 / rate;
  // Effects may last 0.05 to 5 seconds. A bad length does not return, so the loading test below
  // still runs and one file can give two messages.
  if (seconds < 0.05 || (music && (seconds < 20 || seconds > 40)) || (!music && seconds > 5))
    Problem(from + ": sound " + ref + ".wav lasts " + std::to_string(seconds) + " s");
  // The mixer must accept it too.
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buf, &len))
    Problem(from + ": sound " + ref + ".wav does not load: " + SDL_GetError());
  else
    SDL_FreeWAV(buf);
}

// Every string of a data file that names a picture or a sound.
void Walk(const tx::Json& j, const std::string& file, std::set<std::string>& pictures, std::set<std::string>& sounds) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s.rfind("images/", 0) == 0) pictures.insert(s);
    if (s.rfind("Audio/", 0) == 0) sounds.insert(s);
  } else if (j.is_object()) {
    // A badge shows its icon in the unit panels.
    auto b = j.find("badgeName");
    // The data holds only the badge's name, so its path is built here; it must match the
    // "ui/badge/" folder where the badge pictures are saved.
    if (b != j.end() && b->is_string()) pictures.insert("images/ui/badge/" + b->get<std::string>());
    for (const auto& v : j) Walk(v, file, pictures, sounds);
  } else if (j.is_array()) {
    for (const auto& v : j) Walk(v, file, pictures, sounds);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: assetcheck ASSETS [SOUND_PATHS_HEADER]\n");
    return 2;
  }
  gAssets = argv[1];
  int checked = 0;
  std::map<std::string, std::string> pictures;  // path -> where it was named
  std::map<std::string, std::string> sounds;
  std::vector<std::string> dataFiles;
  for (const auto& e : fs::directory_iterator(gAssets + "/data"))
    if (e.path().extension() == ".json") dataFiles.push_back(e.path().filename().string());
  // Directory order is not fixed. Sorting makes the origin shown in messages stable, because
  // emplace keeps the first entry: an asset named in two files is reported under the one that
  // sorts first.
  std::sort(dataFiles.begin(), dataFiles.end());
  for (const auto& f : dataFiles) {
    std::string error;
    auto j = tx::ReadJsonFile(gAssets + "/data/" + f, &error);
    if (!j) {
      // A broken data file is itself a problem, and the remaining files are still examined.
      Problem("data/" + f + " does not parse: " + error);
      continue;
    }
    std::set<std::string> p, s;
    Walk(*j, f, p, s);
    for (const auto& x : p) pictures.emplace(x, "data/" + f);
    for (const auto& x : s) sounds.emplace(x, "data/" + f);
    if (f == "cards.json" && j->is_array())
      for (const auto& card : *j) {
        std::string name = tx::JsonString(card, "cardName");
        // Card art is found by the card's name and not through a path in the data, so Walk cannot
        // see it and it is added here.
        if (!name.empty()) pictures.emplace("images/card_art/" + name, "card art of " + name);
      }
  }
  // Pictures the views use whatever the data says.
  for (const char* t : {"铜", "银", "金", "特殊"}) pictures.emplace(std::string("images/card/frame_") + t, "card frames");
  pictures.emplace("images/terrain/fog", "fog of the map");
  for (const char* p : {"images/ui/cardview/card_glow", "images/ui/cardview/card_shadow", "images/ui/cardview/roll_icon"})
    pictures.emplace(p, "card views");
  pictures.emplace("images/ui/资源图标精灵图集", "resource icons of rich text");
  pictures.emplace("images/editor/随机地形", "the map editor's random land tile");
  pictures.emplace("images/ui/buff_effect", "the buff glow of the match board");
  // The sound path constants, read from their header so that a new constant is checked at once.
  if (argc >= 3) {
    std::ifstream h(argv[2]);
    if (!h) {
      Problem(std::string("cannot read ") + argv[2]);
    } else {
      std::stringstream ss;
      ss << h.rdbuf();
      std::string text = ss.str();
      // Matches a quoted literal that starts with Audio/ and captures what is between the quotes:
      // "Audio/BGM/x" in the header yields the path Audio/BGM/x. It works on plain text, so a path
      // pieced together from several literals is not recognised as a whole.
      std::regex lit("\"(Audio/[^\"]+)\"");
      for (std::sregex_iterator it(text.begin(), text.end(), lit), end; it != end; ++it) sounds.emplace((*it)[1].str(), "sound path constants");
    }
  }
  for (const auto& [p, from] : pictures) CheckPicture(p, from), ++checked;
  // The folder decides the length limits: paths under Audio/BGM/ are held to the music range, all
  // others to that of effects. Since the maps hold each path once, an asset is loaded and counted
  // once however often it is named.
  for (const auto& [s, from] : sounds) CheckSound(s, from, s.rfind("Audio/BGM/", 0) == 0), ++checked;
  for (const auto& p : gProblems) std::fprintf(stderr, "%s\n", p.c_str());
  std::printf("assetcheck: %d assets checked, %zu problems\n", checked, gProblems.size());
  return gProblems.empty() ? 0 : 1;
}
