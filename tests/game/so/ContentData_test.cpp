// The shipped content: every data file loads, holds the list positions the rules rely on and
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
#include "core/scene.h"
#include "game/so/BadgeDatabase.h"
#include "game/manager/global/DataManager.h"
#include "game/so/MapData.h"
#include "game/manager/global/DataLoader.h"
#include "game/so/Enums.h"

namespace tx {
namespace {

bool IsKnownBadge(const std::string& name) { return BadgeDatabase::GetBadgeByName(name) != nullptr; }

// Loads the shipped data files once, exactly as the game does at start-up.
class ContentData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SceneHub::Reset();
    loaded_ = DataLoader::LoadAll(*DataManager::Instance(), &error_);
  }
  static void TearDownTestSuite() {
    DataManager::Instance()->ClearAssets();
    SceneHub::Reset();
  }
  void SetUp() override { ASSERT_TRUE(loaded_) << error_; }
  const DataManager& Data() { return *DataManager::Instance(); }

  static inline bool loaded_ = false;
  static inline std::string error_;
};

TEST_F(ContentData, TerrainsAreListedInTerritoryTypeOrderWithImpassableMountainsAndWater) {
  const auto& list = Data().territoryDataSOs;
  ASSERT_EQ(list.size(), 7u);
  for (size_t i = 0; i < list.size(); ++i) {
    const TerritoryDataSO& t = *list[i];
    const std::string type = EnumName(t.territoryType);
    SCOPED_TRACE(type);
    EXPECT_EQ(t.territoryType, static_cast<TerritoryType>(i));
    EXPECT_EQ(t.territoryTile, "images/terrain/" + type);
    EXPECT_EQ(t.territoryBackground, "images/terrain_bg/" + type);
    if (i == 5 || i == 6) {
      EXPECT_TRUE(t.IsImpassable()) << "fixed map tiles (mountains, water) must be impassable";
    } else {
      // Random terrain is drawn from these; a unit must be able to enter every one of them.
      EXPECT_GE(t.terrainMoveCost, 1);
      EXPECT_FALSE(t.IsImpassable());
      EXPECT_GT(t.foodProduce + t.productionProduce + t.moneyProduce, 0);
    }
  }
}

TEST_F(ContentData, UnitsHoldThePioneerAndTheComputerPlayersFreeUnits) {
  const auto& list = Data().unitDataSOs;
  ASSERT_GE(list.size(), 4u);
  EXPECT_EQ(list[0]->unitID, 0);
  EXPECT_EQ(list[0]->unitName, "开拓者");
  // The free units of rounds 3 and 5 are ordinary fighters that can strike.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(list[i]->unitName);
    EXPECT_NE(list[i]->unitID, 0);
    EXPECT_FALSE(list[i]->isHero);
    EXPECT_GE(list[i]->baseUnitAttr.atkRange, 1);
  }

  std::set<int> ids;
  std::set<std::string> names;
  std::set<UnitType> kinds;
  int heroes = 0;
  for (const UnitDataSO* u : list) {
    SCOPED_TRACE(u->unitName);
    EXPECT_TRUE(ids.insert(u->unitID).second) << "unitID repeated";
    EXPECT_TRUE(names.insert(u->unitName).second) << "unitName repeated";
    kinds.insert(u->unitType);
    EXPECT_EQ(u->unitImageLeft, "images/unit/" + u->unitName + "_L");
    EXPECT_EQ(u->unitImageRight, "images/unit/" + u->unitName + "_R");
    if (u->isHero) ++heroes;

    const UnitAttr& a = u->baseUnitAttr;
    EXPECT_GT(a.maxHP, 0);
    EXPECT_GE(a.moveDist, 1);
    if (u->unitID != 0) {
      // Damage is drawn from [minAtk, maxAtk): a fighter needs maxAtk above minAtk.
      EXPECT_GT(a.minAtk, 0);
      EXPECT_GT(a.maxAtk, a.minAtk);
    }
    std::set<std::string> own;
    for (const EquippedBadge& b : u->equippedBadges) {
      EXPECT_TRUE(IsKnownBadge(b.badgeName)) << "unknown badge " << b.badgeName;
      EXPECT_TRUE(own.insert(b.badgeName).second) << "badge listed twice: only the first counts";
      // The special tier has no badge value; a starting badge is bronze, silver or gold.
      EXPECT_NE(b.tier, BadgeTier::特殊) << b.badgeName;
    }
  }
  EXPECT_EQ(kinds, (std::set<UnitType>{UnitType::步, UnitType::骑, UnitType::远程}));
  EXPECT_GE(heroes, static_cast<int>(Data().leaderBaseDataSOs.size())) << "a hero per leader";
}

TEST_F(ContentData, BuildingsCoverEveryKindAndStandOnlyOnPassableTerrain) {
  std::set<BuildingType> kinds;
  std::set<std::string> names;
  for (const BuildingDataSO* b : Data().buildingDataSOs) {
    SCOPED_TRACE(b->buildingName);
    EXPECT_TRUE(names.insert(b->buildingName).second) << "buildingName repeated";
    kinds.insert(b->buildingType);
    EXPECT_EQ(b->buildingTile, "images/building/" + b->buildingName);
    EXPECT_EQ(b->buildingIcon, "images/building_icon/" + b->buildingName);
    EXPECT_FALSE(b->canBuildTerritory.empty()) << "a building that fits nowhere";
    for (TerritoryType t : b->canBuildTerritory)
      EXPECT_TRUE(t != TerritoryType::山脉 && t != TerritoryType::水)
          << "impassable cells hold no building";
  }
  EXPECT_EQ(kinds, (std::set<BuildingType>{BuildingType::普通, BuildingType::军事, BuildingType::奇观}));

  auto typeOf = [&](const char* name) {
    const BuildingDataSO* b = Data().FindBuildingByName(name);
    EXPECT_NE(b, nullptr) << name << " missing";
    return b ? b->buildingType : BuildingType::普通;
  };
  // Wonders the effects look for by name; the walls are recognised by these exact names.
  for (const char* wonder : {"寺庙", "斗兽场", "都江堰", "长城（铜）", "长城（银）", "长城（金）"})
    EXPECT_EQ(typeOf(wonder), BuildingType::奇观) << wonder;
  // The computer player's building list: one for food, one for money, two for production.
  for (const char* name : {"农场", "市场", "矿场", "伐木场"})
    EXPECT_EQ(typeOf(name), BuildingType::普通) << name;
}

TEST_F(ContentData, LeadersHaveTheirCountriesTreesAndEnoughDistinctCities) {
  const std::map<int, std::pair<std::string, CountryType>> expected{
      {0, {"凯撒", CountryType::罗马帝国}},   {1, {"刘邦", CountryType::大汉帝国}},
      {2, {"成吉思汗", CountryType::蒙古帝国}}, {3, {"曹操", CountryType::曹魏}},
      {4, {"朱元璋", CountryType::大明帝国}}};
  const bool haveTrees = !Data().leaderSkillSOs.empty();
  std::map<std::string, std::string> leaderOfCity;  // two leaders in a match never share a name
  for (const auto& [id, e] : expected) {
    const LeaderBaseDataSO* l = Data().FindLeaderByID(id);
    ASSERT_NE(l, nullptr) << "leader " << id << " missing";
    SCOPED_TRACE(l->leaderName);
    EXPECT_EQ(l->leaderName, e.first);
    EXPECT_EQ(l->countryType, e.second);
    if (haveTrees) {
      ASSERT_NE(l->leaderSkillSO, nullptr);
      EXPECT_EQ(l->leaderSkillSO->name, l->leaderName + "技能树");
    }
    EXPECT_EQ(l->leader_Art, "images/leader/" + l->leaderName + "_Art");
    EXPECT_EQ(l->leader_Face, "images/leader/" + l->leaderName + "_Face");
    // Leaders 0-3 are everyone's from the start; the others are bought in the store.
    if (id <= 3) EXPECT_EQ(l->shopUnlockCost, 0);
    else EXPECT_GT(l->shopUnlockCost, 0);
    EXPECT_GE(l->bellicosity, 0);

    const auto& cities = l->cityDataSOs;
    EXPECT_GE(cities.size(), 12u);
    std::set<std::string> own;
    for (const CityDataSO& c : cities) {
      EXPECT_FALSE(c.cityName.empty());
      EXPECT_TRUE(own.insert(c.cityName).second) << "city name repeated: " << c.cityName;
      auto [other, fresh] = leaderOfCity.emplace(c.cityName, l->leaderName);
      EXPECT_TRUE(fresh || other->second == l->leaderName)
          << c.cityName << " also belongs to " << other->second;
      // Unrest wears down only a city of 100 health or more: every kind starts there, so a
      // starving, unstable city loses its walls.
      EXPECT_GE(c.maxHP, 100) << c.cityName;
      EXPECT_GE(c.workPeopleMaxAdd, 0) << c.cityName;
      EXPECT_EQ(c.cityTile, "images/city/" + EnumName(l->countryType));
      // The capital, founded first, is the strongest city kind.
      EXPECT_GE(cities[0].maxHP, c.maxHP) << c.cityName;
    }
  }
}

TEST_F(ContentData, StartingMoneyIsSet) { EXPECT_GT(Data().gameInitDataSO->initMoneyNum, 0); }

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
