// Loading the content files: a complete set, and the clear stop on each kind of fault.
#include "game/manager/global/DataLoader.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/scene.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"

namespace tx {
namespace {

// Checks what DataLoader::LoadTexts makes of content texts held in memory. GoodFiles returns a map
// from file name to JSON text that loads without fault; each test takes its own copy and loads it
// as it is or after replacing, editing or erasing entries. The Loading fixture resets the shared
// managers around each test, and its Fails helper runs one faulty set and hands back the message
// to compare. The good texts refer to one another, leaders to a skill tree and card pools to
// cards, so a test that changes one file may have to change its partner too.
std::map<std::string, std::string> GoodFiles() {
  std::string terrains = "[";
  // The order matters: the loader wants the seven terrains in the order of TerritoryType, so a
  // place in this list is also the terrain's number. The 1 in the farm's canBuildTerritory below
  // therefore stands for 草原.
  const char* names[] = {"平原", "草原", "荒地", "树林", "丘陵", "山脉", "水"};
  // The comma goes before each entry but the first, since JSON allows none after the last. Entries
  // 5 and 6, 山脉 and 水, cost 255, the top of the range accepted for a move cost; the other five
  // cost 1.
  for (int i = 0; i < 7; ++i)
    terrains += std::string(i ? "," : "") + R"({"territoryType": ")" + names[i] + R"(", "terrainMoveCost": )" +
                (i >= 5 ? "255" : "1") + R"(, "foodProduce": 2})";
  terrains += "]";
  std::string leaders = "[";
  // The ids run from 0 to 3 without a gap. A list that holds only leader 0 is refused for lacking
  // leaderID 1, as a case further down shows.
  for (int i = 0; i < 4; ++i)
    leaders += std::string(i ? "," : "") + R"({"leaderID": )" + std::to_string(i) + R"(, "leaderName": "L)" +
               std::to_string(i) + R"(", "countryType": 2, "leaderSkillSO": "树",
                "cityDataSOs": [{"cityName": "罗马", "maxHP": 150, "foodAdd": 1}]})";
  leaders += "]";
  // Enumerated values are written both as words and as numbers here, such as unitType "步" and 1 or
  // tier "银" and 2, so both spellings pass through the loader.
  return {
      {"terrains.json", terrains},
      {"units.json", R"([{"unitID": 0, "unitName": "开拓者", "baseUnitAttr": {"maxHP": 40, "moveDist": 3}},
          {"unitID": 1, "unitName": "剑士", "unitType": "步",
          "baseUnitAttr": {"minAtk": 5, "maxAtk": 10, "atkRange": 1, "maxHP": 30, "moveDist": 3},
          "equippedBadges": [{"badgeName": "冲击", "tier": "银"}, {"badgeName": "重甲", "tier": 2}]},
          {"unitID": 2, "unitName": "骑兵", "unitType": 1, "baseUnitAttr": {"maxHP": 20}},
          {"unitID": 3, "unitName": "弓手", "unitType": "远程", "baseUnitAttr": {"maxHP": 20}}])"},
      {"buildings.json", R"([{"buildingName": "农场", "buildingType": "普通", "foodAdd": 1,
          "canBuildTerritory": ["平原", 1], "buildingEffect": []}])"},
      {"skill_trees.json", R"([{"name": "树", "skillNodes": [{"nodeID": 1, "nodeName": "甲",
          "nodePosition": [2, 3], "unlockConditions": [], "countryStageType": "崛起", "skillEffects": []}]}])"},
      {"leaders.json", leaders},
      {"game_init.json", R"({"initMoneyNum": 12})"},
      {"cards.json", R"([{"cardID": 0, "cardName": "奖励", "cardTier": "银"}, {"cardID": 5, "cardName": "铜卡"}])"},
      {"card_pools.json", R"({"cardPoolDatas0": ["铜卡", "铜卡"], "cardPoolDatas1": ["奖励"], "cardPoolDatas2": []})"},
      {"ai.json", R"({"AIBuildingDataSOs": ["农场"]})"},
  };
}

// The managers are shared instances that outlive a single test, so they are reset on both sides:
// before, against leftovers of an earlier test, and after, so that this made-up content does not
// reach the next one.
class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    // Dozens of sets are refused in these tests and their log lines would bury the results.
    // LogCapture still sees the lines while the console is off.
    Log::EnableConsole(false);
    SceneHub::Reset();
  }
  void TearDown() override {
    SceneHub::Reset();
    Log::EnableConsole(true);
  }
  // Loads a set that must be refused and returns the message. It uses EXPECT because a fatal
  // ASSERT cannot be used in a function that returns a value; a set that loads after all is
  // reported here and the caller carries on.
  std::string Fails(std::map<std::string, std::string> files) {
    std::string error;
    EXPECT_FALSE(DataLoader::LoadTexts(*DataManager::Instance(), files, &error));
    EXPECT_TRUE(DataManager::Instance()->unitDataSOs.empty());  // nothing half-loaded stays
    return error;
  }
};

// Follows single values from the texts into the records. The ASSERT lines guard a size or pointer
// that later lines index or dereference, so a bad load ends the test there instead of crashing it.
TEST_F(Loading, ACompleteSetYieldsEveryRecord) {
  DataManager* dm = DataManager::Instance();
  std::string error;
  ASSERT_TRUE(DataLoader::LoadTexts(*dm, GoodFiles(), &error)) << error;
  ASSERT_EQ(dm->territoryDataSOs.size(), 7u);
  // The text gives no picture path; it is put together from a fixed folder and the terrain's name.
  // The unit and city pictures below are derived in the same way.
  EXPECT_EQ(dm->territoryDataSOs[6]->territoryTile, "images/terrain/水");
  const UnitDataSO* u = dm->FindUnitByName("剑士");
  ASSERT_NE(u, nullptr);
  // The arguments are minAtk, maxAtk, atkRange, maxHP and moveDist, in that order.
  EXPECT_EQ(u->baseUnitAttr, UnitAttr(5, 10, 1, 30, 3));
  ASSERT_EQ(u->equippedBadges.size(), 2u);
  EXPECT_EQ(u->equippedBadges[0], EquippedBadge("冲击", BadgeTier::银));
  // This tier was the number 2 in the text, while the badge before it had the word 银.
  EXPECT_EQ(u->equippedBadges[1].tier, BadgeTier::金);
  // The names are resolved to the badge table's ids as the data loads.
  EXPECT_EQ(u->equippedBadges[0].id, BadgeID::冲击);
  EXPECT_EQ(u->equippedBadges[1].id, BadgeID::重甲);
  EXPECT_EQ(u->unitImageLeft, "images/unit/剑士_L");
  EXPECT_EQ(dm->FindUnitByName("骑兵")->unitType, UnitType::骑);
  const BuildingDataSO* farm = dm->FindBuildingByName("农场");
  ASSERT_NE(farm, nullptr);
  // The text mixes a name and a number, ["平原", 1], and both become enum values in the order given.
  EXPECT_EQ(farm->canBuildTerritory, (std::vector<TerritoryType>{TerritoryType::平原, TerritoryType::草原}));
  const LeaderBaseDataSO* l = dm->FindLeaderByID(2);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->countryType, CountryType::罗马帝国);
  // leaders.json holds only the name 树; the loader turns it into a pointer to the tree read from
  // skill_trees.json, so the trees must be known before a leader can be linked.
  ASSERT_NE(l->leaderSkillSO, nullptr);
  EXPECT_EQ(l->leaderSkillSO->skillNodes[0].countryStageType, CountryStageType::崛起);
  EXPECT_EQ(l->leaderSkillSO->skillNodes[0].nodePosition, V2Int({2, 3}));
  // The city picture follows the leader's country, here countryType 2, and not the city's own name
  // 罗马.
  EXPECT_EQ(l->cityDataSOs[0].cityTile, "images/city/罗马帝国");
  EXPECT_EQ(dm->gameInitDataSO->initMoneyNum, 12);
  EXPECT_EQ(dm->cardDataSOs[0]->cardName, "奖励");
  // The pool names 铜卡 twice and both entries stay. Folding repeats into one would change the
  // contents of the pool.
  EXPECT_EQ(dm->cardPoolConfigSO->cardPoolConfig.cardPoolDatas0.size(), 2u);
  // A load also has to reach GameManager, which must hold the same pool configuration as
  // DataManager.
  EXPECT_EQ(GameManager::Instance()->cardPoolConfigs, dm->cardPoolConfigSO);
  EXPECT_EQ(dm->aiConfig["AIBuildingDataSOs"][0], "农场");
  // Look-ups are exact.
  EXPECT_EQ(dm->FindCardByName("奖励 "), nullptr);
  EXPECT_EQ(dm->FindUnitByName("剑"), nullptr);
}

// Card names need not be unique: the load succeeds with two cards called 同名, and the look-up gives
// the one listed first, with cardID 0.
TEST_F(Loading, TheFirstOfTwoSameNamesIsFound) {
  auto files = GoodFiles();
  files["cards.json"] = R"([{"cardID": 0, "cardName": "同名"}, {"cardID": 1, "cardName": "同名"}, {"cardID": 5, "cardName": "铜卡"}])";
  // The good pools name 奖励, which the card list above no longer has, so they are emptied to keep
  // the load from failing on that name.
  files["card_pools.json"] = "{}";
  ASSERT_TRUE(DataLoader::LoadTexts(*DataManager::Instance(), files, nullptr));
  EXPECT_EQ(DataManager::Instance()->FindCardByName("同名")->cardID, 0);
}

// Each case swaps one whole file of the good set for a faulty text and looks for a part of the
// message.
TEST_F(Loading, EveryFaultNamesItsFileAndEntry) {
  struct Case {
    const char* file;
    std::string text;
    std::string expected;  // a part of the message
  };
  // Several cases also fix which fault is reported. An entry's own faults come before the count:
  // one unit without a name is told so, while two sound units are told that four are needed. The
  // first bad entry wins, as with the unknown unitType followed by three empty entries. An entry
  // is known by its index alone until its name has been read, then by both, as in 第 0 项（甲）.
  const Case cases[] = {
      {"units.json", "[{\"unitID\": 0", "units.json 无法解析"},
      {"units.json", R"({"notAList": 1})", "units.json：应为数组"},
      {"units.json", R"([{"unitID": 0}])", "units.json：第 0 项：缺少字段 \"unitName\""},
      {"units.json", R"([{"unitID": 0, "unitName": "甲", "unitType": "飞"}, {}, {}, {}])", "units.json：第 0 项（甲）：字段 \"unitType\""},
      {"units.json", R"([{"unitID": 0, "unitName": "甲", "baseUnitAttr": {"maxHP": "多"}}])", "baseUnitAttr.maxHP"},
      {"units.json", R"([{"unitID": 0, "unitName": "甲", "baseUnitAttr": {"maxHP": 1}},
          {"unitID": 1, "unitName": "乙", "baseUnitAttr": {"maxHP": 1}}])", "units.json：需要至少 4 种单位"},
      {"units.json", R"([{"unitID": 0, "unitName": "甲"}])", "units.json：第 0 项（甲）：缺少字段 \"baseUnitAttr\""},
      {"units.json", R"([{"unitID": 0, "unitName": "甲", "baseUnitAttr": {"minAtk": 1}}])", "缺少字段 \"baseUnitAttr.maxHP\""},
      {"buildings.json", R"([{"buildingName": "庙", "buildingEffect": [{"class": "不存在的效果"}]}])",
       "buildings.json：第 0 项（庙）：buildingEffect: effect 0: unknown effect class"},
      {"buildings.json", R"([{"buildingName": "庙", "canBuildTerritory": ["海底"]}])", "canBuildTerritory"},
      {"terrains.json", R"([{"territoryType": "平原", "terrainMoveCost": 1}])", "terrains.json：需要按 TerritoryType 顺序列出 7 种地形"},
      {"units.json", R"([{"unitID": 4, "unitName": "甲", "baseUnitAttr": {"maxHP": 1}}, {"unitID": 1, "unitName": "乙", "baseUnitAttr": {"maxHP": 1}},
          {"unitID": 2, "unitName": "丙", "baseUnitAttr": {"maxHP": 1}}, {"unitID": 3, "unitName": "丁", "baseUnitAttr": {"maxHP": 1}}])", "第 0 项应为开拓者"},
      {"leaders.json", R"([{"leaderID": 0, "leaderName": "甲", "countryType": "曹魏", "cityDataSOs": []}])", "cityDataSOs"},
      {"leaders.json", R"([{"leaderID": 0, "leaderName": "甲", "countryType": "曹魏", "leaderSkillSO": "无此树", "cityDataSOs": [{"cityName": "a", "maxHP": 1}]}])", "技能树 \"无此树\""},
      {"leaders.json", R"([{"leaderID": 0, "leaderName": "甲", "countryType": "曹魏", "cityDataSOs": [{"cityName": "a", "maxHP": 1}]}])", "缺少 leaderID 1"},
      {"game_init.json", "{}", "game_init.json：GameInitDataSO：缺少字段 \"initMoneyNum\""},
      {"cards.json", "[]", "cards.json：第 0 项应为国家阶段改变时获得的卡牌"},
      {"card_pools.json", R"({"cardPoolDatas0": ["无此卡"]})", "\"无此卡\""},
      {"card_pools.json", R"({"cardPoolDatas2": ["铜卡"]})", "不属于此卡池"},
  };
  for (const Case& c : cases) {
    auto files = GoodFiles();
    files[c.file] = c.text;
    // With no cards left, the names in the good pools would be unknown as well. Emptying the pools
    // leaves the fault in cards.json as the only one.
    if (std::string(c.file) == "cards.json") files["card_pools.json"] = "{}";
    std::string error = Fails(files);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.file << ": " << error;
  }
  auto files = GoodFiles();
  // A required file that is absent stops the load, and here the whole message is compared, not a
  // part of it.
  files.erase("leaders.json");
  EXPECT_EQ(Fails(files), "数据文件 leaders.json 不存在");
}

// Every number of every file is checked against its range at load, and a few things a number
// cannot say (two units with one id, an unknown badge, a skill node that needs itself or a node
// that is not there) are refused the same way: the message names the file, the entry and the
// field.
TEST_F(Loading, OutOfRangeAndInconsistentValuesAreRefused) {
  // An edit to one good file. Only the first occurrence of the replaced part changes, so the part
  // must be chosen to hit the entry that the expected message names.
  struct Case {
    const char* file;
    const char* replace;  // a part of the good file…
    const char* with;     // …and what it becomes
    std::string expected;
  };
  const std::string unitEntry = "units.json：第 1 项（剑士）：";
  // The large numbers test that the range is checked before a value is narrowed to int. 4294967306
  // is 2^32 + 10 and would wrap to 10, the very maxAtk of the good file; 4294967296 would wrap to
  // 0, which is allowed for initMoneyNum. The minAtk case is different: 12 is no range fault by
  // itself, but it exceeds the maxAtk of 10.
  const Case cases[] = {
      {"units.json", R"("maxHP": 30)", R"("maxHP": 0)", unitEntry + "字段 \"baseUnitAttr.maxHP\" 超出范围（1 到 100000），实际为 0"},
      {"units.json", R"("maxHP": 30)", R"("maxHP": -5)", "baseUnitAttr.maxHP"},
      {"units.json", R"("minAtk": 5)", R"("minAtk": 12)", unitEntry + "字段 \"baseUnitAttr.minAtk\"（12）大于 \"baseUnitAttr.maxAtk\"（10）"},
      {"units.json", R"("maxHP": 30, "moveDist": 3)", R"("maxHP": 30, "moveDist": -1)", unitEntry + "字段 \"baseUnitAttr.moveDist\" 超出范围"},
      {"units.json", R"("atkRange": 1)", R"("atkRange": 1000000)", unitEntry + "字段 \"baseUnitAttr.atkRange\" 超出范围"},
      {"units.json", R"("maxAtk": 10)", R"("maxAtk": 4294967306)", unitEntry + "字段 \"baseUnitAttr.maxAtk\" 超出范围"},
      {"units.json", R"("unitID": 2)", R"("unitID": 1)", "units.json：第 2 项（骑兵）：unitID 1 与第 1 项重复"},
      {"units.json", R"("unitID": 2)", R"("unitID": -2)", "units.json：第 2 项（骑兵）：字段 \"unitID\" 超出范围"},
      {"units.json", R"("badgeName": "冲击")", R"("badgeName": "飞天")", unitEntry + "没有名为 \"飞天\" 的徽章"},
      {"units.json", R"("tier": "银")", R"("tier": "特殊")", unitEntry + "徽章 \"冲击\" 的等级应为 铜、银 或 金"},
      {"terrains.json", R"("foodProduce": 2})", R"("foodProduce": 2147483647})", "terrains.json：第 0 项（平原）：字段 \"foodProduce\" 超出范围（0 到 100）"},
      {"terrains.json", R"("terrainMoveCost": 1)", R"("terrainMoveCost": 0)", "terrains.json：第 0 项（平原）：字段 \"terrainMoveCost\" 超出范围（1 到 255）"},
      {"game_init.json", "12", "2147483647", "game_init.json：GameInitDataSO：字段 \"initMoneyNum\" 超出范围（0 到 1000000）"},
      {"game_init.json", "12", "4294967296", "字段 \"initMoneyNum\" 超出范围"},
      {"game_init.json", "12", "-1", "字段 \"initMoneyNum\" 超出范围"},
      {"buildings.json", R"("foodAdd": 1)", R"("foodAdd": 2147483647)", "buildings.json：第 0 项（农场）：字段 \"foodAdd\" 超出范围（-100 到 100）"},
      {"buildings.json", R"("foodAdd": 1)", R"("workPeopleMaxAdd": -1)", "buildings.json：第 0 项（农场）：字段 \"workPeopleMaxAdd\" 超出范围"},
      {"buildings.json", R"("buildingEffect": [])", R"("buildingEffect": [{"class": "OnceEf影响力增加", "value": 2147483647, "description": "x"}])",
       "buildings.json：第 0 项（农场）：buildingEffect: effect 0: effect \"OnceEf影响力增加\": field \"value\" is out of range (-1000 to 1000)"},
      {"buildings.json", R"("buildingEffect": [])", R"("buildingEffect": [{"class": "AuraEf单位加成", "unitAttr": {"atkRange": 1000000}}])",
       "field \"unitAttr.atkRange\" is out of range"},
      {"buildings.json", R"("buildingEffect": [])", R"("buildingEffect": [{"class": "OnceEf影响力增加", "value": 1, "description": "x", "durationRound": 100000}])",
       "field \"durationRound\" is out of range"},
      {"leaders.json", R"("maxHP": 150)", R"("maxHP": 0)", "leaders.json：第 0 项（L0） 城市 0：字段 \"maxHP\" 超出范围（1 到 100000）"},
      {"leaders.json", R"("foodAdd": 1)", R"("foodAdd": 101)", "leaders.json：第 0 项（L0） 城市 0：字段 \"foodAdd\" 超出范围"},
      {"leaders.json", R"("leaderID": 3)", R"("leaderID": 5000)", "leaders.json：第 3 项（L3）：字段 \"leaderID\" 超出范围（0 到 999）"},
      {"leaders.json", R"("leaderID": 3)", R"("leaderID": 3, "bellicosity": -1)", "leaders.json：第 3 项（L3）：字段 \"bellicosity\" 超出范围（0 到 100）"},
      {"leaders.json", R"("leaderID": 3)", R"("leaderID": 3, "shopUnlockCost": -300)", "字段 \"shopUnlockCost\" 超出范围"},
      {"cards.json", R"("cardName": "铜卡")", R"("cardName": "铜卡", "costMoney": -1)", "cards.json：第 1 项（铜卡）：字段 \"costMoney\" 超出范围（0 到 100000）"},
      {"cards.json", R"("cardName": "铜卡")", R"("cardName": "铜卡", "costCityFood": -5)", "cards.json：第 1 项（铜卡）：字段 \"costCityFood\" 超出范围"},
      {"cards.json", R"("cardID": 5)", R"("cardID": 99999999)", "cards.json：第 1 项（铜卡）：字段 \"cardID\" 超出范围"},
      {"skill_trees.json", R"("unlockConditions": [])", R"("unlockConditions": [7])", "skill_trees.json：第 0 项（树） 节点 0（甲）：字段 \"unlockConditions\" 中的节点 7 不在此技能树中"},
      {"skill_trees.json", R"("unlockConditions": [])", R"("unlockConditions": [1])", "skill_trees.json：第 0 项（树） 节点 0（甲）：字段 \"unlockConditions\" 中的节点 1 是此节点自己"},
      {"skill_trees.json", R"("nodePosition": [2, 3])", R"("nodePosition": [2, 3], "nodePoint": -3)", "skill_trees.json：第 0 项（树） 节点 0（甲）：字段 \"nodePoint\" 超出范围"},
      {"skill_trees.json", R"("nodePosition": [2, 3])", R"("nodePosition": [2, 3000])", "字段 \"nodePosition\" 超出范围"},
      {"skill_trees.json", R"("skillEffects": []}]}])", R"("skillEffects": []}, {"nodeID": 1, "nodeName": "乙"}]}])",
       "skill_trees.json：第 0 项（树） 节点 1（乙）：nodeID 1 与节点 0 重复"},
      {"skill_trees.json", R"("unlockConditions": [])", R"("unlockConditions": [2])",
       "skill_trees.json：第 0 项（树）：节点 1 → 2 → 1 的前置条件构成循环，无法解锁"},
  };
  for (const Case& c : cases) {
    auto files = GoodFiles();
    // A reference, so that the edits below change the text inside the set passed to Fails.
    std::string& text = files[c.file];
    const size_t at = text.find(c.replace);
    // If GoodFiles changes and a case no longer matches, the test stops here with the part it
    // looked for. Going on would call replace at npos, which throws.
    ASSERT_NE(at, std::string::npos) << c.file << ": " << c.replace;
    text.replace(at, std::string(c.replace).size(), c.with);
    // Only the cycle case has "[2]" in its new text; "[2, 3000]" does not match because of the
    // comma.
    if (std::string(c.file) == "skill_trees.json" && std::string(c.with).find("[2]") != std::string::npos) {
      // A second node that needs the first: 1 needs 2, 2 needs 1.
      const std::string tail = R"("skillEffects": []}]}])";
      // Without this second node, node 2 would not be in the tree and the load would report a
      // missing node instead of the cycle 1 → 2 → 1.
      text.replace(text.find(tail), tail.size(),
                   R"("skillEffects": []}, {"nodeID": 2, "nodeName": "乙", "unlockConditions": [1]}]}])");
    }
    const std::string error = Fails(files);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.file << " " << c.with << ":\n  " << error;
  }
}

// Unlike leaders.json, these four files are optional: the load succeeds and the log says that a
// file was skipped.
TEST_F(Loading, FilesOfLaterContentMayBeAbsent) {
  auto files = GoodFiles();
  files.erase("cards.json");
  files.erase("card_pools.json");
  // leaders.json still names the tree 树 at this point, and the load must succeed all the same.
  // When skill_trees.json is present, a leader naming an unknown tree is refused.
  files.erase("skill_trees.json");
  files.erase("ai.json");
  LogCapture log;
  std::string error;
  EXPECT_TRUE(DataLoader::LoadTexts(*DataManager::Instance(), files, &error)) << error;
  EXPECT_TRUE(log.Contains("数据文件 cards.json 不存在，跳过"));
}

}  // namespace
}  // namespace tx
