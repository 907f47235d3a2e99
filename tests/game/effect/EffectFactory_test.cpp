// Building effects from their authored JSON: every class by its name, its authored fields, and
// the refusals (unknown class, missing or mistyped field, an aura tag on a class without clone).
#include <gtest/gtest.h>

#include <string>

#include "core/json.h"
#include "game/effect/AuraEf每x个回合获得一张卡.h"
#include "game/so/EffectFactory.h"
#include "game/effect/OnceEf资源加成.h"
#include "game/effect/技能/曹操/OnceEf曹操_魏武之强效果.h"

namespace tx {
namespace {

// Hands back whatever the factory's Create returns for the parsed text: an effect owned by the
// caller, or a null pointer with the reason left in why.
EffectPtr Make(const std::string& text, std::string* why) {
  return EffectFactory::Get().Create(Json::parse(text), why);
}

TEST(EffectFactory, ReadsTheAuthoredFieldsAndTheCommonOnes) {
  std::string why;
  auto e = Make(R"({"class": "OnceEf资源加成", "effectName": "赈济", "effectDesc": "粮食",
                    "increaseNum": 5, "type": "食物_城市", "isCity": true})", &why);
  ASSERT_TRUE(e) << why;
  // The cast proves which concrete class the factory built and opens the fields the base class
  // does not have. r only borrows from e, so it must not be used once e is assigned again below.
  auto* r = dynamic_cast<OnceEf资源加成*>(e.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->increaseNum, 5);
  EXPECT_EQ(r->type, DataType::食物_城市);
  EXPECT_TRUE(r->isCity);
  EXPECT_EQ(e->effectName, "赈济");
  EXPECT_EQ(e->effectType, EffectType::OnceEffect);

  // Enumerations may also be written as their numbers; the attribute block by its five names.
  e = Make(R"({"class": "OnceEf曹操_魏武之强效果", "unitAttr": {"minAtk": 2, "maxAtk": 3, "maxHP": 10}})", &why);
  ASSERT_TRUE(e) << why;
  // The written names land in the first, second and fourth places of UnitAttr; the two names left
  // out of the block read as 0 instead of being refused.
  EXPECT_EQ(dynamic_cast<OnceEf曹操_魏武之强效果*>(e.get())->unitAttr, UnitAttr(2, 3, 0, 10, 0));

  // An aura class is an aura unless the author says otherwise; its clone copies every field.
  e = Make(R"({"class": "AuraEf每x个回合获得一张卡", "durationRound": 4, "effectName": "军械",
               "cardDataSO": "招募剑士", "intervalRound": 3})", &why);
  ASSERT_TRUE(e) << why;
  EXPECT_EQ(e->effectType, EffectType::AuraEffect);
  // The clone is checked through its own concrete type, since fields of the derived class are the
  // ones a hand-written Clone can forget.
  EffectPtr c = e->Clone();
  ASSERT_TRUE(c);
  auto* cc = dynamic_cast<AuraEf每x个回合获得一张卡*>(c.get());
  ASSERT_TRUE(cc);
  EXPECT_NE(c.get(), e.get());
  EXPECT_EQ(cc->intervalRound, 3);
  EXPECT_EQ(cc->cardDataSO.name, "招募剑士");
  EXPECT_EQ(c->durationRound, 4);
  EXPECT_EQ(c->effectName, "军械");
  // The round counter starts at 0 in the clone, so the wait for the first card begins when the
  // copy starts to live.
  EXPECT_EQ(cc->CurrentRound(), 0);
}

TEST(EffectFactory, RefusesBadEffectsWithAReason) {
  // Each row pairs one faulty effect with a fragment of the message it must give, not the full
  // text, so the wording around the fragment may change.
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {R"({"class": "AuraEf不存在"})", "unknown effect class"},
      {R"({"effectName": "x"})", "lacks its \"class\""},
      {R"({"class": "OnceEf影响力增加", "value": 3})", "missing field \"description\""},
      {R"({"class": "OnceEf影响力增加", "value": "3", "description": "x"})", "must be an integer"},
      {R"({"class": "OnceEf资源加成", "increaseNum": 1, "type": "金子", "isCity": false})", "unknown value"},
      {R"({"class": "OnceEf资源加成", "increaseNum": 1, "type": 9, "isCity": false})", "out of range"},
      {R"({"class": "Action建造建筑"})", "missing field \"buildingDataSO\""},
      {R"({"class": "Action建造建筑", "buildingDataSO": ""})", "must name an asset"},
      {R"({"class": "AuraEf单位加成", "unitAttr": {"minAtk": 1.5}})", "must be an integer"},
      {R"({"class": "OnceEf影响力增加", "effectType": "AuraEffect", "value": 1, "description": "x"})",
       "cannot be cloned"},
      {R"({"class": "AuraEf寺庙", "effectType": "Forever"})", "bad \"effectType\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh string for each row: a reason left over from the row before could otherwise satisfy
    // the search below.
    std::string why;
    EXPECT_FALSE(Make(c.json, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }
}

TEST(EffectFactory, AListNamesFileEntryAndPositionOfTheFault) {
  std::vector<EffectPtr> out;
  std::string why;
  // The first entry is valid and the second is not, so the failure comes after one effect could
  // already have been made.
  const Json list = Json::parse(R"([{"class": "AuraEf寺庙"}, {"class": "AuraEf无"}])");
  EXPECT_FALSE(EffectFactory::Get().CreateList(list, "buildings.json", "寺庙", out, &why));
  // A list is all or nothing: the valid effect 0 must not be left in out when effect 1 is refused.
  EXPECT_TRUE(out.empty());
  // Positions count from zero, so the second entry is reported as "effect 1".
  EXPECT_EQ(why, "buildings.json: 寺庙: effect 1: unknown effect class \"AuraEf无\"");
  // A default-constructed Json stands for an absent list and is accepted, so an asset without
  // effects is not an error.
  EXPECT_TRUE(EffectFactory::Get().CreateList(Json(), "x", "y", out, &why));
}

TEST(EffectFactory, EveryEffectClassOfTheGameIsRegistered) {
  const char* names[] = {
      "Action占领领土", "Action建造建筑", "Action改变领土地形", "Action放置单位", "OnceEf单位加成",
      "OnceEf在首都旁边空位召唤某个单位", "OnceEf影响力增加", "OnceEf往常驻卡池添加卡牌",
      "OnceEf指定获得一张手牌", "OnceEf获得领土对应倍数产出的资源", "OnceEf资源加成", "OnceEf领土数据加成",
      "AuraEf单位加成", "AuraEf对九宫格范围内领土施加防御加成", "AuraEf庆功宴", "AuraEf每x个回合获得一张卡",
      "AuraEf穷兵黩武", "AuraEf资源加成", "AuroEf和平主义", "AuraEf寺庙", "AuraEf斗兽场", "AuraEf都江堰",
      "OnceEf长城", "AuraEf凯撒_公民权扩授效果", "AuraEf凯撒_军团效果", "AuraEf凯撒_我来我见我征服效果",
      "AuraEf凯撒_高卢战记", "AuraEf刘邦_赤帝子", "OnceEf刘邦_关中平原", "AuraEf成吉思汗_以战养战",
      "AuraEf成吉思汗_扫荡", "AuraEf成吉思汗_铁蹄", "AuraEf成吉思汗_长生天", "AuraEf曹操_唯才是举",
      "AuraEf曹操_屯田效果", "AuraEf曹操_挟天子", "OnceEf曹操_魏武之强效果"};
  // A name missing from the registry ends the whole test at the ASSERT, while the other checks let
  // the loop go on; the trace tells which class failed.
  for (const char* n : names) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(EffectFactory::Get().Has(n));
    // The aura classes (and only they) can be cloned; each reports its own class name.
    std::string why;
    // The tag is forced to Action for each class, so the checks below show that cloning follows
    // the class and not the authored effectType.
    EffectPtr e = EffectFactory::Get().Create(Json{{"class", n}, {"effectType", "Action"}}, &why);
    if (!e) continue;  // classes with required fields are covered above
    const std::string cls = n;
    EXPECT_EQ(cls, e->ClassName());
    // rfind with position 0 can match at the very start only, which makes it a prefix test. "Auro"
    // is needed beside "Aura" because one registered aura class, AuroEf和平主义, is spelled that way.
    const bool aura = cls.rfind("Aura", 0) == 0 || cls.rfind("Auro", 0) == 0;
    EXPECT_EQ(e->CanClone(), aura);
    // Clone has to agree with CanClone: a class that cannot be cloned answers with a null pointer,
    // so callers must ask or check first.
    EXPECT_EQ(e->Clone() != nullptr, aura);
  }
}

}  // namespace
}  // namespace tx
