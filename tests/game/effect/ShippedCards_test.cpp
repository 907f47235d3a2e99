// The shipped cards, pools and skill trees: they load, every name they use exists, every effect
// class of the game is used somewhere, and the lists hold what the rules rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/files.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/scene.h"
#include "game/so/EffectFactory.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/DataLoader.h"

namespace tx {
namespace {

// Loads the game's real data files into the shared DataManager before each test, then checks the
// content itself: references, ids, ranges, pool sizes and the shape of the skill trees. The tests
// walk the loaded lists and collect what they meet in sets, which are compared at the end with
// what the game expects to be covered. The last test works the other way round: it rereads the raw
// texts, spoils one card and expects the loader to refuse them with a useful message.
class ShippedCards : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::EnableConsole(false);
    SceneHub::Reset();
    dm = DataManager::Instance();
    std::string why;
    // A fatal failure in SetUp makes gtest skip the test body, so no test walks lists left by a
    // failed load. TearDown still runs and turns the console log back on.
    ASSERT_TRUE(DataLoader::LoadAll(*dm, &why)) << why;
  }
  void TearDown() override {
    SceneHub::Reset();
    Log::EnableConsole(true);
  }
  DataManager* dm = nullptr;
};

TEST_F(ShippedCards, EveryEffectFindsWhatItNamesAndEveryClassIsUsed) {
  std::set<std::string> used;
  std::string why;
  // Does two jobs in one pass: it checks the references of one entry's effects and notes their
  // class names in used, which the loop at the end of the test reads.
  auto check = [&](const std::vector<EffectPtr>& list, const std::string& file, const std::string& entry) {
    EXPECT_TRUE(EffectFactory::CheckReferences(list, file, entry, &why)) << why;
    for (const auto& e : list) used.insert(e->ClassName());
  };
  for (const CardDataSO* c : dm->cardDataSOs) check(c->cardEffects, "cards.json", c->cardName);
  for (const BuildingDataSO* b : dm->buildingDataSOs) check(b->buildingEffect, "buildings.json", b->buildingName);
  for (const LeaderSkillSO* t : dm->leaderSkillSOs)
    for (const SkillNodeData& n : t->skillNodes) check(n.skillEffects, "skill_trees.json", n.nodeName);
  const std::vector<std::string> all = EffectFactory::Get().ClassNames();
  // Pins the number of registered effect classes. Registering a new class means raising this
  // number and also using the class in at least one card, building or skill node, or the loop
  // below fails.
  EXPECT_EQ(all.size(), 37u);
  for (const std::string& cls : all) EXPECT_TRUE(used.count(cls)) << cls << " is used by no asset";
}

TEST_F(ShippedCards, CardsCoverEveryKindModeAndRangeAndThePoolsAreDeepEnough) {
  ASSERT_FALSE(dm->cardDataSOs.empty());
  // Entry 0 is the stage reward: handed out directly, never part of a pool.
  EXPECT_EQ(dm->cardDataSOs[0]->cardTier, CardTier::特殊);
  std::set<int> ids, types, ranges;
  std::set<bool> modes;
  int bonus = 0;
  for (const CardDataSO* c : dm->cardDataSOs) {
    // insert().second is false when the id is already in the set, so a repeated cardID is reported
    // at its second appearance.
    EXPECT_TRUE(ids.insert(c->cardID).second) << "duplicate cardID " << c->cardID;
    bonus += c->cardID == 40;
    types.insert(int(c->cardType));
    modes.insert(c->isPointer);
    if (c->isPointer) {
      ranges.insert(int(c->rangeType));
      EXPECT_NE(c->rangeType, RangeType::无) << c->cardName;
    } else {
      // A dragged card is played on no city: it must not ask a city to pay.
      EXPECT_EQ(c->costCityPeople + c->costCityFood + c->costCityProduction + c->costCityStability, 0)
          << c->cardName;
    }
    // rfind with start position 0 can only match at the very beginning, so this is a test for the
    // prefix.
    EXPECT_EQ(c->soundPath.rfind("Audio/SFX/card/", 0), 0u) << c->cardName;
    EXPECT_FALSE(c->cardEffects.empty()) << c->cardName;
  }
  EXPECT_EQ(bonus, 1);
  EXPECT_EQ(types.size(), 6u);
  EXPECT_EQ(modes.size(), 2u);
  // Only pointer cards feed this set. Each value from 0 to 6 must occur on at least one of them,
  // and no other value may occur.
  EXPECT_EQ(ranges, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  const CardPoolConfig& pools = dm->cardPoolConfigSO->cardPoolConfig;
  EXPECT_GE(pools.cardPoolDatas0.size(), 40u);
  EXPECT_FALSE(pools.cardPoolDatas1.empty());
  EXPECT_FALSE(pools.cardPoolDatas2.empty());
}

TEST_F(ShippedCards, SkillTreesAreTreesOverTheThreeStages) {
  for (const char* name : {"凯撒技能树", "刘邦技能树", "成吉思汗技能树", "曹操技能树", "朱元璋技能树"}) {
    SCOPED_TRACE(name);
    const LeaderSkillSO* tree = dm->FindSkillTreeByName(name);
    ASSERT_TRUE(tree);
    EXPECT_GE(tree->skillNodes.size(), 8u);
    EXPECT_LE(tree->skillNodes.size(), 12u);
    std::map<int, const SkillNodeData*> seen;
    std::set<int> stages;
    int roots = 0;
    for (const SkillNodeData& n : tree->skillNodes) {
      EXPECT_FALSE(seen.count(n.nodeID)) << "duplicate node id " << n.nodeID;
      // Adds 1 for a node without parents. Because parents must come earlier in the list, a single
      // root means that all other nodes lead back to it.
      roots += n.unlockConditions.empty();
      // A parent comes earlier in the list and at no later stage, so every node can be reached.
      for (int parent : n.unlockConditions) {
        // This has to be fatal: on an unknown id, seen[parent] in the next line would insert a
        // null pointer and then read through it.
        ASSERT_TRUE(seen.count(parent)) << n.nodeName << " needs unknown or later node " << parent;
        EXPECT_LE(int(seen[parent]->countryStageType), int(n.countryStageType)) << n.nodeName;
      }
      stages.insert(int(n.countryStageType));
      // The node is entered only after its own parents were checked, so a node that names itself
      // as parent fails as unknown.
      seen[n.nodeID] = &n;
    }
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2}));
  }
}

}  // namespace
}  // namespace tx

namespace tx {
namespace {

TEST_F(ShippedCards, ACardNamingAMissingUnitIsRefusedWithItsFileAndEntry) {
  std::map<std::string, std::string> files;
  // kFiles ends with a null entry, which stops the loop.
  for (int i = 0; DataLoader::kFiles[i]; ++i) {
    const std::string path = Files::Join(Files::Join(Files::AssetsPath(), "data"), DataLoader::kFiles[i]);
    // An unreadable file is simply left out of the map; if that is cards.json, files.at below
    // throws and the test fails there.
    if (auto text = Files::ReadText(path)) files[DataLoader::kFiles[i]] = *text;
  }
  Json cards = Json::parse(files.at("cards.json"));
  // Relies on the first effect of the second card being of a class that reads unitDataSO. The
  // assignment would also add the key to another kind of effect, so reordering the shipped cards
  // can make this test lose its point.
  cards[1]["cardEffects"][0]["unitDataSO"] = "不存在的兵";
  files["cards.json"] = cards.dump();
  std::string why;
  EXPECT_FALSE(DataLoader::LoadTexts(*dm, files, &why));
  // The message must lead a data author to the spot, so it is searched for the file, the card's
  // name and the missing unit's name separately.
  EXPECT_NE(why.find("cards.json"), std::string::npos) << why;
  EXPECT_NE(why.find(cards[1]["cardName"].get<std::string>()), std::string::npos) << why;
  EXPECT_NE(why.find("不存在的兵"), std::string::npos) << why;
}

}  // namespace
}  // namespace tx
