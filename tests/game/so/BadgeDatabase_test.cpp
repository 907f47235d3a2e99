// The badge table and its look-ups.
#include "game/so/BadgeDatabase.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

// Checks the badge table from three sides: its rows and tier values, the search through a unit's
// equipped badges, and the description text with the value filled in. The tests share no state and
// need no game data loaded, as they call the table's static functions directly.
TEST(BadgeDatabase, HoldsThirteenRowsInIdOrderWithTheirTierValues) {
  auto rows = BadgeDatabase::AllBadges();
  ASSERT_EQ(rows.size(), 13u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, int(i));
    EXPECT_EQ(BadgeDatabase::IdOf(rows[i].badgeName), static_cast<BadgeID>(i)) << rows[i].badgeName;
    // Compares addresses, so AllBadges must expose the very rows that Get points into, not copies
    // of them.
    EXPECT_EQ(BadgeDatabase::Get(static_cast<BadgeID>(i)), &rows[i]);
  }
  struct Case {
    const char* name;
    // 破舰者 has a row whose values are all 0, so a value of 0 alone does not mean that the badge is
    // missing.
    float bronze, silver, gold;
  } cases[] = {{"骑兵克星", 10, 20, 30}, {"沉舟", 1.2f, 1.5f, 1.7f}, {"破舰者", 0, 0, 0},
               {"爆伤", 15, 25, 40},     {"破城", 10, 25, 45}};
  for (const Case& c : cases) {
    EXPECT_EQ(BadgeDatabase::GetEffectValue(BadgeDatabase::IdOf(c.name), BadgeTier::铜), c.bronze) << c.name;
    EXPECT_EQ(BadgeDatabase::GetEffectValue(BadgeDatabase::IdOf(c.name), BadgeTier::银), c.silver) << c.name;
    EXPECT_EQ(BadgeDatabase::GetEffectValue(BadgeDatabase::IdOf(c.name), BadgeTier::金), c.gold) << c.name;
    EXPECT_EQ(BadgeDatabase::GetEffectValue(BadgeDatabase::IdOf(c.name), BadgeTier::特殊), 0.0f) << c.name;
  }
  // Names compare exactly; a name the table lacks has no row and no value.
  EXPECT_EQ(BadgeDatabase::GetBadgeByName("沉舟 "), nullptr);
  EXPECT_EQ(BadgeDatabase::IdOf("不存在"), BadgeID::无);
  EXPECT_EQ(BadgeDatabase::Get(BadgeID::无), nullptr);
  EXPECT_EQ(BadgeDatabase::GetEffectValue(BadgeID::无, BadgeTier::金), 0.0f);
}

// A badge made from its name carries the row id; the look-up reads the first badge of an id,
// and a badge of an unknown name matches nothing.
TEST(BadgeDatabase, CheckHasBadgeReadsTheFirstEntryOfAnId) {
  std::vector<EquippedBadge> badges = {{"重甲", BadgeTier::银}, {"冲击", BadgeTier::金}, {"重甲", BadgeTier::金},
                                       {"不存在", BadgeTier::金}};
  EXPECT_EQ(badges[0].id, BadgeID::重甲);
  EXPECT_EQ(badges[1].id, BadgeID::冲击);
  EXPECT_EQ(badges[3].id, BadgeID::无);
  // Starts from a tier that no 重甲 entry holds, so the silver read below must have been written by
  // the call. Silver comes from entry 0; the gold one at entry 2 is passed over.
  BadgeTier tier = BadgeTier::特殊;
  EXPECT_TRUE(BadgeDatabase::CheckHasBadge(badges, BadgeID::重甲, tier));
  EXPECT_EQ(tier, BadgeTier::银);
  // Set to gold again before each miss, to show that a failed look-up overwrites the tier with
  // bronze.
  tier = BadgeTier::金;
  EXPECT_FALSE(BadgeDatabase::CheckHasBadge(badges, BadgeID::专注, tier));
  EXPECT_EQ(tier, BadgeTier::铜);
  tier = BadgeTier::金;
  // The last entry does carry this id, yet it must not count as a match.
  EXPECT_FALSE(BadgeDatabase::CheckHasBadge(badges, BadgeID::无, tier));
  EXPECT_EQ(tier, BadgeTier::铜);
}

TEST(BadgeDatabase, DescriptionShowsTheValueRoundedHalfAwayFromZero) {
  // Silver's 1.5 is shown as 2, bronze's 1.2 as 1 and gold's 1.7 as 2, so silver and gold read the
  // same.
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("沉舟", BadgeTier::银), "当生命值低于1/2时，伤害*2值");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("沉舟", BadgeTier::铜), "当生命值低于1/2时，伤害*1值");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("沉舟", BadgeTier::金), "当生命值低于1/2时，伤害*2值");
  // The special tier has the value 0, which still appears in the text.
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("冲击", BadgeTier::特殊),
            "攻击时，根据本回合移动距离增加（0*移动距离）点伤害");
  EXPECT_EQ(BadgeDatabase::GetBadgeDescriptionWithValue("不存在", BadgeTier::金), "");
}

}  // namespace
}  // namespace tx
