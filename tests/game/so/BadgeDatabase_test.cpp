// The badge table and its look-ups.
#include "game/so/BadgeDatabase.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

TEST(BadgeDatabase, HoldsThirteenRowsInIdOrderWithTheirTierValues) {
  auto rows = BadgeDatabase::AllBadges();
  ASSERT_EQ(rows.size(), 13u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, int(i));
  struct Case {
    const char* name;
    float bronze, silver, gold;
  } cases[] = {{"骑兵克星", 10, 20, 30}, {"沉舟", 1.2f, 1.5f, 1.7f}, {"破舰者", 0, 0, 0},
               {"爆伤", 15, 25, 40},     {"破城", 10, 25, 45}};
  for (const Case& c : cases) {
    EXPECT_EQ(BadgeDatabase::GetEffectValueByName(c.name, BadgeTier::铜), c.bronze) << c.name;
    EXPECT_EQ(BadgeDatabase::GetEffectValueByName(c.name, BadgeTier::银), c.silver) << c.name;
    EXPECT_EQ(BadgeDatabase::GetEffectValueByName(c.name, BadgeTier::金), c.gold) << c.name;
    EXPECT_EQ(BadgeDatabase::GetEffectValueByName(c.name, BadgeTier::特殊), 0.0f) << c.name;
  }
  // Names compare exactly.
  EXPECT_EQ(BadgeDatabase::GetBadgeByName("沉舟 "), nullptr);
  EXPECT_EQ(BadgeDatabase::GetEffectValueByName("不存在", BadgeTier::金), 0.0f);
}

TEST(BadgeDatabase, CheckHasBadgeReadsTheFirstEntryOfAName) {
  std::vector<EquippedBadge> badges = {{"重甲", BadgeTier::银}, {"冲击", BadgeTier::金}, {"重甲", BadgeTier::金}};
  BadgeTier tier = BadgeTier::特殊;
  EXPECT_TRUE(BadgeDatabase::CheckHasBadge(badges, "重甲", tier));
  EXPECT_EQ(tier, BadgeTier::银);
  tier = BadgeTier::金;
  EXPECT_FALSE(BadgeDatabase::CheckHasBadge(badges, "专注", tier));
  EXPECT_EQ(tier, BadgeTier::铜);
}

TEST(BadgeDatabase, DescriptionShowsTheValueRoundedHalfAwayFromZero) {
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("沉舟", BadgeTier::银), "当生命值低于1/2时，伤害*2值");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("沉舟", BadgeTier::铜), "当生命值低于1/2时，伤害*1值");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("沉舟", BadgeTier::金), "当生命值低于1/2时，伤害*2值");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("冲击", BadgeTier::特殊),
            "攻击时，根据本回合移动距离增加（0*移动距离）点伤害");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("不存在", BadgeTier::金), "");
}

}  // namespace
}  // namespace tx
