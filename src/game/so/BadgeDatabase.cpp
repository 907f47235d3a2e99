/*
 * Holds the badge table and answers look-ups on it by name or by id. Constructing an EquippedBadge
 * turns its name into an id, so CheckHasBadge compares ids instead of strings. The rows live in
 * one static const table, so returned pointers and spans stay valid until the program exits.
 */
#include "game/so/BadgeDatabase.h"

#include <cmath>

namespace tx {

// Each row's id must equal its position, because IdOf returns the id field while Get uses the id
// as an index.
std::span<const BadgeData> BadgeDatabase::AllBadges() {
  // Built once, on first use; the values are single-precision like everything combat reads.
  static const std::vector<BadgeData> table = {
      {0, "骑兵克星", "攻击时，对骑兵伤害增加x点", 10.0f, 20.0f, 30.0f},
      {1, "重甲", "受到其他单位攻击伤害减少x点", 9.0f, 16.0f, 25.0f},
      {2, "后发制人", "反击时，伤害增加x点", 8.0f, 15.0f, 22.0f},
      {3, "冲击", "攻击时，根据本回合移动距离增加（x*移动距离）点伤害", 2.0f, 4.0f, 6.0f},
      {4, "沉舟", "当生命值低于1/2时，伤害*x值", 1.2f, 1.5f, 1.7f},
      {5, "破舰者", "破坏所需回合数-1", 0.0f, 0.0f, 0.0f},
      {6, "拓荒者", "占领所需回合数-1", 0.0f, 0.0f, 0.0f},
      {7, "爆伤", "攻击时，有x概率暴击（伤害+1.75）", 15.0f, 25.0f, 40.0f},
      {8, "远程抗性", "受到远程单位伤害减少x%", 13.0f, 24.0f, 35.0f},
      {9, "专注", "满血时，伤害增加x点", 8.0f, 16.0f, 25.0f},
      {10, "军团", "攻击时，九宫格内每有一个己方单位，伤害+x", 4.0f, 6.0f, 9.0f},
      {11, "凯旋", "消灭单位后，恢复x%的最大生命值", 10.0f, 20.0f, 30.0f},
      {12, "破城", "对城市伤害增加x%", 10.0f, 25.0f, 45.0f},
  };
  return table;
}

const BadgeData* BadgeDatabase::GetBadgeByName(std::string_view name) {
  for (const BadgeData& row : AllBadges())
    if (row.badgeName == name) return &row;
  return nullptr;
}

BadgeID BadgeDatabase::IdOf(std::string_view name) {
  const BadgeData* row = GetBadgeByName(name);
  return row ? static_cast<BadgeID>(row->id) : BadgeID::无;
}

const BadgeData* BadgeDatabase::Get(BadgeID id) {
  const auto rows = AllBadges();
  const int i = static_cast<int>(id);
  return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(i)] : nullptr;
}

// A result of 0 does not prove the id is unknown: 破舰者 and 拓荒者 hold 0 in every tier.
float BadgeDatabase::GetEffectValue(BadgeID id, BadgeTier tier) {
  const BadgeData* row = Get(id);
  return row ? row->GetValue(tier) : 0.0f;
}

bool BadgeDatabase::CheckHasBadge(const std::vector<EquippedBadge>& equippedBadges, BadgeID id, BadgeTier& tier) {
  // A badge built from an unknown name carries 无, so without this test a search for 无 could match
  // it.
  if (id != BadgeID::无)
    for (const EquippedBadge& badge : equippedBadges)
      if (badge.id == id) {
        tier = badge.tier;
        return true;
      }
  tier = BadgeTier::铜;
  return false;
}

std::string BadgeDatabase::GetBadgeDescriptionWithValue(std::string_view name, BadgeTier tier) {
  const BadgeData* row = GetBadgeByName(name);
  if (!row) return "";
  // std::round rounds halves away from zero: 1.5 shows as 2, 1.2 as 1.
  const std::string value = std::to_string(static_cast<long long>(std::round(row->GetValue(tier))));
  std::string out;
  // Every x is replaced, so a new description must not use that letter for anything else.
  for (char c : row->effectDescription) {
    if (c == 'x') out += value;
    else out += c;
  }
  return out;
}

// Members initialise in declaration order, so badgeName must be declared before id, which reads
// it.
EquippedBadge::EquippedBadge(std::string name, BadgeTier t)
    : badgeName(std::move(name)), tier(t), id(BadgeDatabase::IdOf(badgeName)) {}

}  // namespace tx
