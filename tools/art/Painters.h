// The painters of every game picture: terrain, landscapes, cities, buildings, units, leaders,
// card faces and art, resource icons and interface pieces.
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

// Terrain kinds in the order of the terrain list: 平原 草原 荒地 树林 丘陵 山脉 水.
enum class Terrain { Plain, Grass, Waste, Wood, Hills, Mountain, Water };

// A terrain diamond 128×64 whose centre is at (64, cy); mountains add peaks above it.
void PaintTerrainTile(Canvas& c, Terrain t, float cy, uint32_t seed);
void PaintFog(Canvas& c);
// A wide landscape picture of a terrain in a rectangle (panel backgrounds, card backdrops).
void PaintLandscape(Canvas& c, Terrain t, float x, float y, float w, float h, uint32_t seed);

enum class Country { Han, Ming, Rome, Wei, Mongol };
Country CountryFromName(const std::string& name, bool* known = nullptr);
Col CountryColour(Country k);

// Ground diamond of a 128×128 tile (centre at 64, 96) under a city or building.
void PaintGround(Canvas& c, Col base, uint32_t seed);
void PaintCity(Canvas& c, Country k);

// Buildings: a known design chosen by the name, else a variant of the building type
// (0 普通, 1 军事, 2 奇观) seeded by the name. Drawn around the diamond centre (64, 96).
void PaintBuilding(Canvas& c, const std::string& name, int buildingType, bool ground);

struct UnitLook {
  std::string name;
  int unitType = 0;  // 0 步, 1 骑, 2 远程
  bool isHero = false;
  bool pioneer = false;
};
// A unit facing left, feet at (64, 96).
void PaintUnit(Canvas& c, const UnitLook& u);

// Leader bust in a 256×320 frame of reference.
void PaintLeader(Canvas& c, const std::string& leaderName, Country k, bool faceOnly);

// Card faces: 200×280 with the art window at (16, 40, 168, 120).
void PaintCardFrame(Canvas& c, int tier);
enum class CardKind { Soldier, Building, Strategy, Wonder, Event, Hero };
struct CardLook {
  std::string name;
  CardKind kind = CardKind::Strategy;
  int tier = 0;
  // Set when the card names a unit or a building of the data files.
  const UnitLook* unit = nullptr;
  std::string buildingName;
  int buildingType = 0;
};
void PaintCardArt(Canvas& c, const CardLook& card);  // 168×120

void PaintResourceIcon(Canvas& c, int index, float ox);  // 64×64 cell starting at x = ox

}  // namespace art

namespace art {
// A building drawn small inside a round medallion, for the building and territory panels.
void PaintBuildingIcon(Canvas& c, const std::string& name, int buildingType);
}  // namespace art

namespace art {
// Badge icon (64×64, white for tinting) and the outline ring the tier colour takes.
void PaintBadge(Canvas& c, const std::string& badgeName);
void PaintBadgeOutline(Canvas& c);
}  // namespace art

namespace art {
// The map editor's tile of the random land kind (128×64 diamond).
void PaintRandomLandTile(Canvas& c);
}  // namespace art
