// A unit's attribute block; every unit works on its own clone of its kind's block.
#pragma once
#include <cstdint>

namespace tx {

struct UnitAttr {
  int32_t minAtk = 0;    // lowest attack damage
  int32_t maxAtk = 0;    // highest attack damage
  int32_t atkRange = 0;  // attack range in cells
  int32_t maxHP = 0;     // maximum health
  int32_t moveDist = 0;  // movement points per turn

  constexpr UnitAttr() = default;
  constexpr UnitAttr(int32_t minAtk_, int32_t maxAtk_, int32_t atkRange_, int32_t maxHP_,
                     int32_t moveDist_)
      : minAtk(minAtk_), maxAtk(maxAtk_), atkRange(atkRange_), maxHP(maxHP_), moveDist(moveDist_) {}
  // A new block with the same five values.
  constexpr UnitAttr Clone() const { return *this; }
  constexpr bool operator==(const UnitAttr&) const = default;
};

}  // namespace tx
