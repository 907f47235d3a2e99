// artgen: paints every picture of the game into assets/images from the data files.
//   artgen ASSETS [section]       sections: terrain city building unit leader card icon ui badge
//                                 hud cardview editor boardfx menu
//   artgen --sheet OUT.png DIR... a contact sheet of every PNG under the folders, for review
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Menu.h"
#include "BoardFx.h"
#include "Hud.h"
#include "Painters.h"
#include "CardView.h"
#include "Ui.h"
#include "core/json.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Root of the assets folder, set once by main before a section runs. Data is read from its data
// subfolder and pictures go to its images subfolder, so both sides of the tool hang on this one
// string.
std::string gOut;
// Shared by the sections through Save. A non-zero gFailed makes main return 1, so a build step can
// notice a picture that was refused or not written.
int gCount = 0, gFailed = 0;

// Sections hand their pictures over here, with rel given relative to the images folder and without
// its extension: "city/曹魏" becomes gOut/images/city/曹魏.png. A refused path does not stop the run;
// it is reported, counted as failed, and the next picture follows. The test for ".." looks
// anywhere in the text, so a name such as "a..b" is refused too.
void Save(const Canvas& c, const std::string& rel) {
  // Names come from the data files: never write outside the picture folder.
  if (rel.empty() || rel[0] == '/' || rel.find("..") != std::string::npos || rel.find('\\') != std::string::npos) {
    std::fprintf(stderr, "artgen: refusing picture path %s\n", rel.c_str());
    ++gFailed;
    return;
  }
  std::string path = gOut + "/images/" + rel + ".png";
  if (!c.SavePng(path)) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    ++gFailed;
  }
  ++gCount;
}

// Enumerations are stored by name; integers are accepted too.
int EnumIndex(const tx::Json& v, const std::vector<std::string>& names) {
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_string()) {
    auto it = std::find(names.begin(), names.end(), v.get<std::string>());
    if (it != names.end()) return static_cast<int>(it - names.begin());
  }
  return 0;
}

// The order matters in these lists, because positions are cast to and from enum values and passed
// to the painters as plain numbers. The names also become file names, so renaming an entry moves
// its picture as well as changing which data values match.
const std::vector<std::string> kTerrains{"平原", "草原", "荒地", "树林", "丘陵", "山脉", "水"};
const std::vector<std::string> kCountries{"大汉帝国", "大明帝国", "罗马帝国", "曹魏", "蒙古帝国"};
const std::vector<std::string> kUnitTypes{"步", "骑", "远程"};
const std::vector<std::string> kBuildingTypes{"普通", "军事", "奇观"};
const std::vector<std::string> kCardTypes{"兵卒卡", "建筑卡", "策略卡", "奇观卡", "事件卡", "英雄卡"};
const std::vector<std::string> kTiers{"铜", "银", "金", "特殊"};

// A file that cannot be read, or whose root is not an array, yields an empty array. Callers can
// therefore loop over the result without a check: their loop simply runs zero times, and gFailed
// stays as it was.
tx::Json LoadList(const std::string& file) {
  std::string error;
  auto j = tx::ReadJsonFile(gOut + "/data/" + file, &error);
  if (!j || !j->is_array()) {
    std::fprintf(stderr, "artgen: %s unreadable (%s); its pictures are skipped\n", file.c_str(), error.c_str());
    return tx::Json::array();
  }
  return *j;
}

// Strips the leading "images/" of a resource path from the data; empty when it lies elsewhere.
std::string ImageRel(const std::string& path) {
  const std::string prefix = "images/";
  if (path.rfind(prefix, 0) != 0 || path.find("..") != std::string::npos) return "";
  return path.substr(prefix.size());
}

void Terrains() {
  for (int i = 0; i < 7; ++i) {
    // The loop index serves as both the enum value and the position in kTerrains, so the two
    // orders must agree or a tile is saved under another terrain's name.
    Terrain t = static_cast<Terrain>(i);
    // Peaks and tree crowns rise above the cell: those tiles are 128×128 with the diamond at the bottom.
    bool tall = t == Terrain::Mountain || t == Terrain::Wood;
    Canvas c(128, tall ? 128 : 64);
    // The third argument follows the diamond's middle: it is 64 high and sits at the bottom, so
    // its centre is at 128 - 32 = 96 on a tall tile and at 32 on a flat one. The last argument
    // depends only on i, from 1000 for the first terrain to 1102 for the seventh, so it is the
    // same on every run.
    PaintTerrainTile(c, t, tall ? 96 : 32, 1000 + i * 17);
    Save(c, "terrain/" + kTerrains[i]);
    Canvas bg(480, 270, 2);
    PaintLandscape(bg, t, 0, 0, 480, 270, 500 + i);
    bg.PaperGrain(31 + i, 0.05f);
    Save(bg, "terrain_bg/" + kTerrains[i]);
  }
  Canvas fog(128, 64);
  PaintFog(fog);
  Save(fog, "terrain/fog");
}

void Cities() {
  for (int i = 0; i < 5; ++i) {
    Canvas c(128, 128);
    PaintCity(c, static_cast<Country>(i));
    Save(c, "city/" + kCountries[i]);
  }
}

// The two paths are relative to the images folder and must already have passed through ImageRel or
// been built from the name, since Save adds the folder and the extension.
void BuildingPictures(const std::string& name, int type, const std::string& tile, const std::string& icon) {
  Canvas c(128, 128);
  PaintBuilding(c, name, type, true);
  Save(c, tile);
  Canvas ic(96, 96);
  PaintBuildingIcon(ic, name, type);
  Save(ic, icon);
}

void Buildings() {
  for (const auto& b : LoadList("buildings.json")) {
    std::string name = tx::JsonString(b, "buildingName");
    if (name.empty()) continue;
    int type = b.contains("buildingType") ? EnumIndex(b["buildingType"], kBuildingTypes) : 0;
    // Two fallbacks work in turn. A missing field takes the default built from the name, and a
    // field that points outside "images/" comes back empty from ImageRel and is replaced just
    // below. Either way the building ends up with a usable tile and icon path.
    std::string tile = ImageRel(tx::JsonString(b, "buildingTile", "images/building/" + name));
    std::string icon = ImageRel(tx::JsonString(b, "buildingIcon", "images/building_icon/" + name));
    if (tile.empty()) tile = "building/" + name;
    if (icon.empty()) icon = "building_icon/" + name;
    BuildingPictures(name, type, tile, icon);
  }
}

// Gathers the looks that Cards needs to put a unit on a card. The fields are derived by the same
// rules as in Units, so a change to one belongs in the other too, or a card would show its unit
// differently from the board picture. Entries without a name are dropped, so a look's name is
// never empty.
std::vector<UnitLook> UnitLooks() {
  std::vector<UnitLook> out;
  for (const auto& u : LoadList("units.json")) {
    UnitLook look;
    look.name = tx::JsonString(u, "unitName");
    if (look.name.empty()) continue;
    look.unitType = u.contains("unitType") ? EnumIndex(u["unitType"], kUnitTypes) : 0;
    look.isHero = tx::JsonBool(u, "isHero");
    // The default of -1 keeps a unit without an ID from being taken for the one with ID 0.
    look.pioneer = tx::JsonInt(u, "unitID", -1) == 0 || look.name == "开拓者";
    out.push_back(look);
  }
  return out;
}

void Units() {
  for (const auto& u : LoadList("units.json")) {
    UnitLook look;
    look.name = tx::JsonString(u, "unitName");
    if (look.name.empty()) continue;
    look.unitType = u.contains("unitType") ? EnumIndex(u["unitType"], kUnitTypes) : 0;
    look.isHero = tx::JsonBool(u, "isHero");
    look.pioneer = tx::JsonInt(u, "unitID", -1) == 0 || look.name == "开拓者";
    std::string left = ImageRel(tx::JsonString(u, "unitImageLeft", "images/unit/" + look.name + "_L"));
    std::string right = ImageRel(tx::JsonString(u, "unitImageRight", "images/unit/" + look.name + "_R"));
    Canvas c(128, 128);
    PaintUnit(c, look);
    // The left picture must be written before the mirroring below, because the canvas is flipped
    // in place and afterwards holds only the right-facing unit.
    Save(c, left.empty() ? "unit/" + look.name + "_L" : left);
    // The right-facing picture is the exact mirror of the left one.
    c.MirrorHorizontally();
    Save(c, right.empty() ? "unit/" + look.name + "_R" : right);
  }
}

void Leaders() {
  for (const auto& l : LoadList("leaders.json")) {
    std::string name = tx::JsonString(l, "leaderName");
    if (name.empty()) continue;
    Country k = static_cast<Country>(l.contains("countryType") ? EnumIndex(l["countryType"], kCountries) : 0);
    std::string art = ImageRel(tx::JsonString(l, "leader_Art", "images/leader/" + name + "_Art"));
    std::string face = ImageRel(tx::JsonString(l, "leader_Face", "images/leader/" + name + "_Face"));
    // Portrait and face are painted separately on canvases of their own size, with the last
    // argument of PaintLeader choosing between them; the face is not a scaled copy of the
    // portrait.
    Canvas c(256, 320, 3);
    PaintLeader(c, name, k, false);
    Save(c, art.empty() ? "leader/" + name + "_Art" : art);
    Canvas f(64, 64, 4);
    PaintLeader(f, name, k, true);
    Save(f, face.empty() ? "leader/" + name + "_Face" : face);
    // Cities of the leader's country use the country's tile; other tile names get one too.
    if (l.contains("cityDataSOs") && l["cityDataSOs"].is_array())
      for (const auto& city : l["cityDataSOs"]) {
        std::string tile = ImageRel(tx::JsonString(city, "cityTile"));
        // Only tiles in the city folder are painted here. The five characters of "city/" are then
        // cut off to get the bare name for the comparison with kCountries.
        if (tile.empty() || tile.rfind("city/", 0) != 0) continue;
        std::string country = tile.substr(5);
        // Cities already paints the tiles named after a country, so they are left alone. Another
        // name gets a tile in the style of this leader's country; if two leaders share such a
        // name, the later one in the file overwrites the earlier.
        if (std::find(kCountries.begin(), kCountries.end(), country) != kCountries.end()) continue;
        Canvas cc(128, 128);
        PaintCity(cc, k);
        Save(cc, tile);
      }
  }
}

void Cards() {
  for (int t = 0; t < 4; ++t) {
    Canvas c(200, 280, 3);
    PaintCardFrame(c, t);
    Save(c, "card/frame_" + kTiers[t]);
  }
  // The looks must live until the last card is painted, because look.unit points into this vector.
  // Adding to it or sorting it inside the loop below would leave that pointer dangling or aimed at
  // another unit.
  std::vector<UnitLook> units = UnitLooks();
  // Building names map to their types. Entries without a name land under the empty key, which is
  // why the search below skips empty names: an empty string is found inside every card name.
  std::map<std::string, int> buildings;
  for (const auto& b : LoadList("buildings.json"))
    buildings[tx::JsonString(b, "buildingName")] = b.contains("buildingType") ? EnumIndex(b["buildingType"], kBuildingTypes) : 0;
  for (const auto& card : LoadList("cards.json")) {
    CardLook look;
    look.name = tx::JsonString(card, "cardName");
    if (look.name.empty() || look.name.find('/') != std::string::npos) continue;
    // A card without a type counts as 2, the 策略卡 entry, whereas a type name that is not in the
    // list becomes 0 through EnumIndex.
    look.kind = static_cast<CardKind>(card.contains("cardType") ? EnumIndex(card["cardType"], kCardTypes) : 2);
    look.tier = card.contains("cardTier") ? EnumIndex(card["cardTier"], kTiers) : 0;
    // The longest unit or building name inside the card name is what the card shows.
    size_t best = 0;
    // Taking the longest match keeps a short name from winning when it is only part of a longer
    // one: with units "AB" and "ABC", a card named "ABC x" shows "ABC". Lengths are in bytes, and
    // on a tie the earlier unit stays. With no match look.unit keeps its initial value.
    for (const auto& u : units)
      if (look.name.find(u.name) != std::string::npos && u.name.size() > best) {
        best = u.name.size();
        look.unit = &u;
      }
    size_t bestB = 0;
    // The building search runs on its own, so a card name that contains both a unit and a building
    // fills both parts of the look.
    for (const auto& [bn, bt] : buildings)
      if (!bn.empty() && look.name.find(bn) != std::string::npos && bn.size() > bestB) {
        bestB = bn.size();
        look.buildingName = bn;
        look.buildingType = bt;
      }
    Canvas c(168, 120, 3);
    PaintCardArt(c, look);
    Save(c, "card_art/" + look.name);
  }
}

void Icons() {
  Canvas c(320, 64, 4);
  // One sheet holds five cells of 64 pixels side by side, 5 * 64 = 320 wide. Icon i starts at x =
  // i * 64, so the last begins at 256; a sixth icon would need a wider canvas.
  for (int i = 0; i < 5; ++i) PaintResourceIcon(c, i, i * 64.0f);
  Save(c, "ui/资源图标精灵图集");
}

// Badge names: the badges of the unit database and every badgeName any data file mentions.
void CollectBadges(const tx::Json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "badgeName" && it->is_string()) out.insert(it->get<std::string>());
      CollectBadges(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) CollectBadges(v, out);
  }
}

void Badges() {
  // These names are painted even when no data file mentions them; the scan of the data folder only
  // adds to them.
  std::set<std::string> names{"冲击", "骑兵克星", "后发制人", "拓荒者", "破舰者", "重甲", "远程抗性", "爆伤", "破城", "军团", "专注", "凯旋", "沉舟"};
  for (const auto& e : fs::directory_iterator(gOut + "/data"))
    if (e.path().extension() == ".json") {
      auto j = tx::ReadJsonFile(e.path().string());
      // A data file that does not parse is passed over here, and the badges from the other files
      // are still painted.
      if (j) CollectBadges(*j, names);
    }
  for (const auto& n : names) {
    if (n.empty() || n.find('/') != std::string::npos || n.find("..") != std::string::npos) continue;
    Canvas c(64, 64, 4);
    PaintBadge(c, n);
    Save(c, "ui/badge/" + n);
  }
  Canvas o(64, 64, 4);
  PaintBadgeOutline(o);
  Save(o, "ui/badge_outline");
}

void Ui() {
  // Each table entry brings its own size, name and paint function, so a new picture needs only a
  // new entry. Hud, CardView and BoardFx work the same way and also save under "ui/", so names
  // must differ across all four lists or the section that runs later overwrites the picture.
  for (const UiPicture& p : UiPictures()) {
    Canvas c(p.w, p.h, 4);
    p.paint(c);
    Save(c, "ui/" + p.name);
  }
}

// The screens around the match: menu backgrounds, the title stroke, menu buttons, store pieces.
void MenuPictures() {
  for (int i = 0; i < MenuBackgroundCount(); ++i) {
    Canvas c(1920, 1080, 2);
    PaintMenuBackground(c, i);
    Save(c, "menu/bg_" + std::to_string(i));
  }
  Canvas title(900, 260, 2);
  PaintTitleStroke(title);
  Save(title, "menu/title_stroke");
  // The position in this list is the state number given to PaintMenuButton, so the order must
  // match what the painter draws for 0 to 3.
  const char* states[] = {"normal", "hover", "pressed", "disabled"};
  for (int s = 0; s < 4; ++s) {
    Canvas b(420, 84, 3);
    PaintMenuButton(b, s);
    Save(b, std::string("menu/menu_button_") + states[s]);
  }
  Canvas frame(280, 344, 3);
  PaintPortraitFrame(frame);
  Save(frame, "menu/portrait_frame");
  Canvas glow(340, 404, 2);
  PaintSelectGlow(glow);
  Save(glow, "menu/select_glow");
  Canvas lock(96, 96, 4);
  PaintLock(lock);
  Save(lock, "menu/lock");
  Canvas shade(640, 16, 1);
  PaintSideShade(shade);
  Save(shade, "menu/side_shade");
  Canvas random(64, 64, 4);
  PaintRandomLeader(random);
  Save(random, "menu/random_leader");
  for (int dir : {-1, 1}) {
    Canvas arrow(96, 96, 4);
    PaintArrowButton(arrow, dir);
    Save(arrow, dir < 0 ? "menu/arrow_left" : "menu/arrow_right");
  }
}

void Hud() {
  for (const UiPicture& p : HudPictures()) {
    Canvas c(p.w, p.h, 4);
    p.paint(c);
    Save(c, "ui/" + p.name);
  }
}

void CardView() {
  for (const UiPicture& p : CardViewPictures()) {
    Canvas c(p.w, p.h, 4);
    p.paint(c);
    Save(c, "ui/" + p.name);
  }
}

void BoardFx() {
  for (const UiPicture& p : BoardFxPictures()) {
    Canvas c(p.w, p.h, 4);
    p.paint(c);
    Save(c, "ui/" + p.name);
  }
}

void EditorTiles() {
  Canvas c(128, 64);
  PaintRandomLandTile(c);
  Save(c, "editor/随机地形");
}

// Builds the contact sheet without touching gOut or the counters. Folders are searched recursively
// and the paths sorted, because directory iteration has no fixed order and the sheet should not
// change between runs.
int Sheet(const std::string& out, const std::vector<std::string>& dirs) {
  std::vector<std::string> files;
  for (const auto& d : dirs)
    for (const auto& e : fs::recursive_directory_iterator(d))
      if (e.path().extension() == ".png") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  const int cell = 140, cols = 12;
  // Rounds up to whole rows: 12 files give 23 / 12 = 1 row, 13 files give 24 / 12 = 2. With no
  // files the result is 0, and the max below still makes the sheet one row high.
  int rows = static_cast<int>((files.size() + cols - 1) / cols);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, std::max(1, rows) * cell, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 90, 84, 76, 255));
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_Surface* s = IMG_Load(files[i].c_str());
    if (!s) continue;
    // Fits the picture into 132 by 132 pixels, leaving a 4 pixel margin on each side of the cell,
    // and keeps its proportions. A 256x320 portrait gets k = 132 / 320 = 0.4125 and is about 105
    // pixels wide. The cap of 1 keeps small icons at their real size.
    float k = std::min(1.0f, std::min(float(cell - 8) / s->w, float(cell - 8) / s->h));
    // Column and row come from the index in the sorted list, so index 13 lands in column 1, row 1,
    // at 144,144. A picture that fails to load leaves its cell blank and does not shift the
    // others.
    SDL_Rect dst{static_cast<int>(i % cols) * cell + 4, static_cast<int>(i / cols) * cell + 4, static_cast<int>(s->w * k), static_cast<int>(s->h * k)};
    SDL_BlitScaled(s, nullptr, sheet, &dst);
    SDL_FreeSurface(s);
  }
  int rc = IMG_SavePNG(sheet, out.c_str());
  SDL_FreeSurface(sheet);
  std::printf("%zu pictures on %s\n", files.size(), out.c_str());
  return rc == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before argv[1] is taken as the assets folder, otherwise "--sheet" would be used as a
  // path.
  if (argc >= 3 && std::string(argv[1]) == "--sheet") return Sheet(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen ASSETS_FOLDER [terrain|city|building|unit|leader|card|icon|ui|badge|hud|cardview|editor|boardfx|menu]\n");
    return 2;
  }
  gOut = argv[1];
  std::string only = argc >= 3 ? argv[2] : "";
  // Without a section name everything is painted. Sections load the data they need themselves and
  // share only gOut and the counters, so one can be run alone.
  auto want = [&](const char* s) { return only.empty() || only == s; };
  if (want("terrain")) Terrains();
  if (want("city")) Cities();
  if (want("building")) Buildings();
  if (want("unit")) Units();
  if (want("leader")) Leaders();
  if (want("card")) Cards();
  if (want("icon")) Icons();
  if (want("ui")) Ui();
  if (want("badge")) Badges();
  if (want("menu")) MenuPictures();
  if (want("hud")) Hud();
  if (want("cardview")) CardView();
  if (want("editor")) EditorTiles();
  if (want("boardfx")) BoardFx();
  std::printf("artgen: %d pictures written, %d failed\n", gCount, gFailed);
  return gFailed ? 1 : 0;
}
