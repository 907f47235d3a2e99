// Applying effect lists: actions and once effects run on the asset, auras as clones kept in the
// player's lasting effects (and on their building), removal with the building, and expiry at
// the owner's turn starts.
#include "game/effect/EffectApplyAndRemoveMethod.h"

#include "game/effect/CardsFixture.h"
#include "game/board/building/Building.h"

namespace tx::testing {
namespace {

class EffectDispatch : public CardsFixture {};

TEST_F(EffectDispatch, AurasAreClonedIntoTheBuffListOnceEffectsRunOnTheAsset) {
  StartMatch(2);
  Found(0, 2, 2);
  PlayerBoard* b = Board(0);
  const int money = b->moneyNum;
  CardDataSO& card = AddCard("测试卡", CardTier::铜, R"([
      {"class": "OnceEf资源加成", "increaseNum": 3, "type": "金钱_国家", "isCity": false},
      {"class": "AuraEf资源加成", "effectName": "商路", "durationRound": 2, "value": 2, "type": "金钱增速_国家"}])");
  EffectApplyAndRemoveMethod::ApplyCardEffects(M(), 0, &card);
  EffectApplyAndRemoveMethod::ApplyCardEffects(M(), 0, &card);
  EXPECT_EQ(b->moneyNum, money + 6);
  EXPECT_EQ(b->moneySpeedFixed, 4);
  ASSERT_EQ(b->buffEffects.size(), 2u);
  EXPECT_NE(b->buffEffects[0].get(), card.cardEffects[1].get());
  EXPECT_NE(b->buffEffects[0].get(), b->buffEffects[1].get());
  // The asset's own instance is untouched by the clones' lives.
  EXPECT_EQ(card.cardEffects[1]->durationRound, 2);
}

TEST_F(EffectDispatch, ABuildingAppliedTwiceAddsItsAurasTwiceAndRemovalTakesThemAllBack) {
  StartMatch(2);
  Found(0, 2, 2);
  PlayerBoard* b = Board(0);
  BuildingDataSO so;
  so.buildingName = "商栈";
  std::string why;
  ASSERT_TRUE(EffectFactory::Get().CreateList(Json::parse(R"([
      {"class": "AuraEf资源加成", "effectName": "商栈", "durationRound": -1, "value": 1, "type": "金钱增速_国家"},
      {"class": "OnceEf影响力增加", "value": 1, "description": "商栈："}])"), "t", "商栈", so.buildingEffect, &why));
  Building building;
  building.Init(&so);
  const int influence = b->influence();
  EffectApplyAndRemoveMethod::ApplyBuildingEffects(M(), 0, &building, &so);
  EffectApplyAndRemoveMethod::ApplyBuildingEffects(M(), 0, &building, &so);
  EXPECT_EQ(b->moneySpeedFixed, 2);
  EXPECT_EQ(b->influence(), influence + 2);
  EXPECT_EQ(building.buildingEffects.size(), 2u);
  EXPECT_EQ(CountName(b->buffEffects, "商栈"), 2);
  EffectApplyAndRemoveMethod::RemoveBuildingEffects(M(), 0, &building);
  EXPECT_EQ(b->moneySpeedFixed, 0);
  EXPECT_TRUE(building.buildingEffects.empty());
  EXPECT_EQ(CountName(b->buffEffects, "商栈"), 0);
}

TEST_F(EffectDispatch, AnExpiredBuildingAuraIsNotGivenBackTwice) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  PlayerBoard* b = Board(0);
  BuildingDataSO so;
  std::string why;
  ASSERT_TRUE(EffectFactory::Get().CreateList(Json::parse(R"([
      {"class": "AuraEf资源加成", "effectName": "短暂", "durationRound": 1, "value": 3, "type": "金钱增速_国家"}])"),
                                              "t", "b", so.buildingEffect, &why));
  Building building;
  building.Init(&so);
  EffectApplyAndRemoveMethod::ApplyBuildingEffects(M(), 0, &building, &so);
  EndTurn();
  EndTurn();  // player 0's next turn start: the aura runs out and gives its 3 back
  EXPECT_EQ(b->moneySpeedFixed, 0);
  EffectApplyAndRemoveMethod::RemoveBuildingEffects(M(), 0, &building);
  EXPECT_EQ(b->moneySpeedFixed, 0);
}

TEST_F(EffectDispatch, AurasExpireAtTheOwnersTurnStartsAsTheirDurationSays) {
  StartMatch(2);
  Found(0, 2, 2);
  Found(1, 6, 6);
  PlayerBoard* b = Board(0);
  // Turn starts of player 0 that each aura survives: 1 expires at the first, 3 at the third,
  // -1 and 0 never, any other negative value at the first.
  const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {-1, 99}, {0, 99}, {-4, 1}};
  for (auto [duration, expiresAt] : cases) {
    CardDataSO& card = AddCard("光环" + std::to_string(duration), CardTier::铜,
                               R"([{"class": "AuraEf寺庙", "effectName": "光环)" + std::to_string(duration) +
                                   R"(", "durationRound": )" + std::to_string(duration) + "}]");
    EffectApplyAndRemoveMethod::ApplyCardEffects(M(), 0, &card);
  }
  for (int start = 1; start <= 4; ++start) {
    EndTurn();
    EndTurn();  // back to player 0
    for (auto [duration, expiresAt] : cases)
      EXPECT_EQ(CountName(b->buffEffects, "光环" + std::to_string(duration)), start < expiresAt ? 1 : 0)
          << "duration " << duration << " after turn start " << start;
  }
}

}  // namespace
}  // namespace tx::testing
