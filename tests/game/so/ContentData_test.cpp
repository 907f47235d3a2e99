// The shipped content: every data file parses, holds the list positions the rules rely on and
// names only things that exist; every shipped map is well formed, keeps its passable land in one
// piece and leaves room for four players to found cities.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/files.h"
#include "core/json.h"
#include "game/map/MapData.h"
#include "game/so/Enums.h"

#if __has_include("game/board/unit/BadgeDatabase.h")
#include "game/board/unit/BadgeDatabase.h"
#define TX_HAS_BADGE_DATABASE 1
#endif

namespace tx {
namespace {

Json LoadData(const std::string& file) {
  const std::string path = Files::Join(Files::Join(Files::AssetsPath(), "data"), file);
  std::string why;
  auto doc = ReadJsonFile(path, &why);
  EXPECT_TRUE(doc.has_value()) << path << ": " << why;
  return doc ? *doc : Json();
}

// Entries of a list file (a bare array, as shipped).
const Json& Entries(const Json& doc, const std::string& file) {
  static const Json empty = Json::array();
  EXPECT_TRUE(doc.is_array()) << file << " should hold an array of entries";
  return doc.is_array() ? doc : empty;
}

template <class E>
bool IsEnumName(const Json& v) {
  return v.is_string() && EnumFromName<E>(v.get<std::string>()).has_value();
}

bool IsKnownBadge(const std::string& name) {
#ifdef TX_HAS_BADGE_DATABASE
  return BadgeDatabase::GetBadgeByName(name) != nullptr;
#else
  // The badge table's names, in id order (the table itself lives with the units).
  static const std::set<std::string> names{"骑兵克星", "重甲", "后发制人", "冲击", "沉舟",
                                           "破舰者", "拓荒者", "爆伤", "远程抗性", "专注",
                                           "军团", "凯旋", "破城"};
  return names.count(name) > 0;
#endif
}

TEST(ContentData, TerrainsAreListedInTerritoryTypeOrderWithImpassableMountainsAndWater) {
  const Json doc = LoadData("terrains.json");
  const Json& list = Entries(doc, "terrains.json");
  ASSERT_EQ(list.size(), 7u);
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& t = list[i];
    SCOPED_TRACE("terrain " + std::to_string(i));
    const std::string type = JsonString(t, "territoryType");
    EXPECT_EQ(type, EnumName(static_cast<TerritoryType>(i)));
    EXPECT_EQ(JsonString(t, "territoryTile"), "images/terrain/" + type);
    EXPECT_EQ(JsonString(t, "territoryBackground"), "images/terrain_bg/" + type);
    const int cost = JsonInt(t, "terrainMoveCost", -1);
    if (i == 5 || i == 6) {
      EXPECT_EQ(cost, 255) << "fixed map tiles (mountains, water) must be impassable";
    } else {
      // Random terrain is drawn from these; a unit must be able to enter every one of them.
      EXPECT_GE(cost, 1);
      EXPECT_LT(cost, 255);
      EXPECT_GT(JsonInt(t, "foodProduce") + JsonInt(t, "productionProduce") +
                    JsonInt(t, "moneyProduce"),
                0);
    }
  }
}

TEST(ContentData, UnitsHoldThePioneerAndTheComputerPlayersFreeUnits) {
  const Json doc = LoadData("units.json");
  const Json& list = Entries(doc, "units.json");
  ASSERT_GE(list.size(), 4u);
  EXPECT_EQ(JsonInt(list[0], "unitID", -1), 0);
  EXPECT_EQ(JsonString(list[0], "unitName"), "开拓者");
  // The free units of rounds 3 and 5 are ordinary fighters that can strike.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("unit " + std::to_string(i));
    EXPECT_NE(JsonInt(list[i], "unitID"), 0);
    EXPECT_FALSE(JsonBool(list[i], "isHero"));
    EXPECT_GE(JsonInt(list[i]["baseUnitAttr"], "atkRange"), 1);
  }

  std::set<int> ids;
  std::set<std::string> names;
  std::set<std::string> kinds;
  int heroes = 0;
  for (const Json& u : list) {
    const std::string name = JsonString(u, "unitName");
    SCOPED_TRACE(name);
    EXPECT_TRUE(ids.insert(JsonInt(u, "unitID", -1)).second) << "unitID repeated";
    EXPECT_TRUE(names.insert(name).second) << "unitName repeated";
    ASSERT_TRUE(IsEnumName<UnitType>(u["unitType"]));
    kinds.insert(u["unitType"].get<std::string>());
    EXPECT_EQ(JsonString(u, "unitImageLeft"), "images/unit/" + name + "_L");
    EXPECT_EQ(JsonString(u, "unitImageRight"), "images/unit/" + name + "_R");
    if (JsonBool(u, "isHero")) ++heroes;

    const Json& a = u["baseUnitAttr"];
    ASSERT_TRUE(a.is_object());
    EXPECT_GT(JsonInt(a, "maxHP"), 0);
    EXPECT_GE(JsonInt(a, "moveDist"), 1);
    if (JsonInt(u, "unitID") != 0) {
      // Damage is drawn from [minAtk, maxAtk): a fighter needs maxAtk above minAtk.
      EXPECT_GT(JsonInt(a, "minAtk"), 0);
      EXPECT_GT(JsonInt(a, "maxAtk"), JsonInt(a, "minAtk"));
    }

    ASSERT_TRUE(u["equippedBadges"].is_array());
    std::set<std::string> own;
    for (const Json& b : u["equippedBadges"]) {
      const std::string badge = JsonString(b, "badgeName");
      EXPECT_TRUE(IsKnownBadge(badge)) << "unknown badge " << badge;
      EXPECT_TRUE(own.insert(badge).second) << "badge listed twice: only the first counts";
      // The special tier has no badge value; a starting badge is bronze, silver or gold.
      const std::string tier = JsonString(b, "tier");
      EXPECT_TRUE(tier == "铜" || tier == "银" || tier == "金") << badge << " tier " << tier;
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"步", "骑", "远程"}));
  EXPECT_GE(heroes, 5) << "at least one hero per leader";
}

TEST(ContentData, BuildingsCoverEveryKindAndStandOnlyOnPassableTerrain) {
  const Json doc = LoadData("buildings.json");
  const Json& list = Entries(doc, "buildings.json");
  std::map<std::string, std::string> typeByName;
  for (const Json& b : list) {
    const std::string name = JsonString(b, "buildingName");
    SCOPED_TRACE(name);
    ASSERT_TRUE(IsEnumName<BuildingType>(b["buildingType"]));
    EXPECT_TRUE(typeByName.emplace(name, b["buildingType"].get<std::string>()).second)
        << "buildingName repeated";
    EXPECT_EQ(JsonString(b, "buildingTile"), "images/building/" + name);
    EXPECT_EQ(JsonString(b, "buildingIcon"), "images/building_icon/" + name);
    ASSERT_TRUE(b["canBuildTerritory"].is_array());
    EXPECT_FALSE(b["canBuildTerritory"].empty()) << "a building that fits nowhere";
    for (const Json& t : b["canBuildTerritory"]) {
      ASSERT_TRUE(IsEnumName<TerritoryType>(t));
      const std::string terrain = t.get<std::string>();
      EXPECT_TRUE(terrain != "山脉" && terrain != "水") << "impassable cells hold no building";
    }
    EXPECT_TRUE(b["buildingEffect"].is_array());
  }
  std::set<std::string> kinds;
  for (const auto& [name, type] : typeByName) kinds.insert(type);
  EXPECT_EQ(kinds, (std::set<std::string>{"普通", "军事", "奇观"}));
  // Wonders the effects look for by name; the walls are recognised by these exact names.
  for (const char* wonder : {"寺庙", "斗兽场", "都江堰", "长城（铜）", "长城（银）", "长城（金）"})
    EXPECT_EQ(typeByName[wonder], "奇观") << wonder;
  // The computer player's building list: one for food, one for money, two for production.
  for (const char* name : {"农场", "市场", "矿场", "伐木场"})
    EXPECT_EQ(typeByName[name], "普通") << name;
}

TEST(ContentData, LeadersHaveTheirCountriesTreesAndEnoughDistinctCities) {
  const Json doc = LoadData("leaders.json");
  const Json& list = Entries(doc, "leaders.json");
  struct Expected {
    const char* name;
    const char* country;
  };
  const std::map<int, Expected> expected{{0, {"凯撒", "罗马帝国"}},
                                         {1, {"刘邦", "大汉帝国"}},
                                         {2, {"成吉思汗", "蒙古帝国"}},
                                         {3, {"曹操", "曹魏"}},
                                         {4, {"朱元璋", "大明帝国"}}};
  std::set<int> seen;
  std::map<std::string, std::string> leaderOfCity;  // two leaders in a match never share a name
  for (const Json& l : list) {
    const int id = JsonInt(l, "leaderID", -1);
    const std::string name = JsonString(l, "leaderName");
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(id).second) << "leaderID repeated";
    if (auto it = expected.find(id); it != expected.end()) {
      EXPECT_EQ(name, it->second.name);
      EXPECT_EQ(JsonString(l, "countryType"), it->second.country);
    }
    ASSERT_TRUE(IsEnumName<CountryType>(l["countryType"]));
    EXPECT_EQ(JsonString(l, "leaderSkillSO"), name + "技能树");
    EXPECT_EQ(JsonString(l, "leader_Art"), "images/leader/" + name + "_Art");
    EXPECT_EQ(JsonString(l, "leader_Face"), "images/leader/" + name + "_Face");
    // Leaders 0-3 are everyone's from the start; the others are bought in the store.
    if (id >= 0 && id <= 3) EXPECT_EQ(JsonInt(l, "shopUnlockCost"), 0);
    else EXPECT_GT(JsonInt(l, "shopUnlockCost"), 0);
    EXPECT_GE(JsonInt(l, "bellicosity", -1), 0);

    const Json& cities = l["cityDataSOs"];
    ASSERT_TRUE(cities.is_array());
    EXPECT_GE(cities.size(), 12u);
    std::set<std::string> cityNames;
    for (const Json& c : cities) {
      const std::string city = JsonString(c, "cityName");
      EXPECT_FALSE(city.empty());
      EXPECT_TRUE(cityNames.insert(city).second) << "city name repeated: " << city;
      auto [other, fresh] = leaderOfCity.emplace(city, name);
      EXPECT_TRUE(fresh || other->second == name) << city << " also belongs to " << other->second;
      EXPECT_GT(JsonInt(c, "maxHP"), 0) << city;
      EXPECT_GE(JsonInt(c, "workPeopleMaxAdd"), 0) << city;
      EXPECT_EQ(JsonString(c, "cityTile"), "images/city/" + JsonString(l, "countryType"));
    }
    // The capital, founded first, is the strongest city kind.
    for (size_t i = 1; i < cities.size(); ++i)
      EXPECT_GE(JsonInt(cities[0], "maxHP"), JsonInt(cities[i], "maxHP"));
  }
  for (const auto& [id, e] : expected) EXPECT_TRUE(seen.count(id)) << "leader " << id << " missing";
}

TEST(ContentData, StartingMoneyIsSet) {
  const Json doc = LoadData("game_init.json");
  ASSERT_TRUE(doc.is_object());
  ASSERT_TRUE(doc.contains("initMoneyNum") && doc["initMoneyNum"].is_number_integer());
  EXPECT_GT(doc["initMoneyNum"].get<int>(), 0);
}

// ---------------------------------------------------------------- maps

struct LoadedMap {
  std::string file;
  MapData map;
};

std::vector<LoadedMap> ShippedMaps() {
  std::vector<LoadedMap> out;
  for (const auto& r : Resources::LoadAllText("MapsJson")) {
    std::string why;
    int duplicates = -1;
    auto map = MapData::FromText(r.text, &why, &duplicates);
    EXPECT_TRUE(map.has_value()) << r.name << ": " << why;
    EXPECT_EQ(duplicates, 0) << r.name << " repeats cells";
    if (map) out.push_back({r.name, std::move(*map)});
  }
  return out;
}

bool IsImpassableTile(int tileID) { return tileID == 1 || tileID == 2; }

TEST(ContentMaps, EveryShippedMapIsNamedAfterItsIdAndFlat) {
  const auto maps = ShippedMaps();
  ASSERT_GE(maps.size(), 4u);
  std::set<int> ids;
  for (const auto& m : maps) {
    SCOPED_TRACE(m.file);
    EXPECT_EQ(m.file, "Map" + std::to_string(m.map.mapId));
    EXPECT_TRUE(ids.insert(m.map.mapId).second) << "mapId repeated";
    EXPECT_FALSE(m.map.mapName.empty());
    EXPECT_GE(m.map.tiles.size(), 16u * 16u);
    for (const auto& t : m.map.tiles) {
      EXPECT_EQ(t.position.z, 0);
      EXPECT_TRUE(t.tileID >= 0 && t.tileID <= 2) << t.position.ToString();
    }
  }
}

// Passable land in one piece (orthogonal steps, as units move) and room for four players:
// four city sites whose 3x3 block is all passable map land and that lie at least four cells
// apart on the larger axis, so no one stands inside another's 5x5 founding square.
TEST(ContentMaps, PassableLandIsConnectedAndLeavesRoomForFourCities) {
  for (const auto& m : ShippedMaps()) {
    SCOPED_TRACE(m.file);
    std::unordered_map<V3Int, int> kind;
    for (const auto& t : m.map.tiles) kind[t.position] = t.tileID;
    auto passable = [&](const V3Int& c) {
      auto it = kind.find(c);
      return it != kind.end() && !IsImpassableTile(it->second);
    };

    std::vector<V3Int> land;
    for (const auto& t : m.map.tiles)
      if (!IsImpassableTile(t.tileID)) land.push_back(t.position);
    ASSERT_FALSE(land.empty());
    EXPECT_GE(land.size() * 10, m.map.tiles.size() * 6) << "less than 60% passable land";

    std::unordered_set<V3Int> reached{land.front()};
    std::queue<V3Int> open;
    open.push(land.front());
    while (!open.empty()) {
      V3Int c = open.front();
      open.pop();
      for (V3Int d : {V3Int{1, 0, 0}, V3Int{0, -1, 0}, V3Int{-1, 0, 0}, V3Int{0, 1, 0}}) {
        V3Int n{c.x + d.x, c.y + d.y, 0};
        if (passable(n) && reached.insert(n).second) open.push(n);
      }
    }
    EXPECT_EQ(reached.size(), land.size()) << "passable land is cut into pieces";

    std::vector<V3Int> sites;
    for (const V3Int& c : land) {
      bool open3 = true;
      for (int dx = -1; dx <= 1 && open3; ++dx)
        for (int dy = -1; dy <= 1 && open3; ++dy) open3 = passable({c.x + dx, c.y + dy, 0});
      if (!open3) continue;
      bool apart = std::all_of(sites.begin(), sites.end(), [&](const V3Int& s) {
        return std::max(std::abs(s.x - c.x), std::abs(s.y - c.y)) >= 4;
      });
      if (apart) sites.push_back(c);
    }
    EXPECT_GE(sites.size(), 4u);
  }
}

}  // namespace
}  // namespace tx
