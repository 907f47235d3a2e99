// The long path search written exactly as the game's rules describe it: a slot-ordered open set
// scanned linearly for the lowest f, dictionaries for g, f and the came-from links. Kept beside
// the tests and benchmarks as the yardstick the shipped search must match path for path.
#pragma once
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/tool/辅助算法/AStarSearch.h"

namespace tx::testing {

// An open set that keeps its members in numbered slots: a new member takes the most recently
// vacated slot, else the next unused one; emptying the set forgets all slots.
class SlotOrderedSet {
 public:
  bool Contains(const V3Int& c) const { return where_.count(c) != 0; }
  size_t Count() const { return where_.size(); }
  void Add(const V3Int& c) {
    if (Contains(c)) return;
    int slot;
    if (!vacated_.empty()) {
      slot = vacated_.back();
      vacated_.pop_back();
      slots_[slot] = c;
    } else {
      slot = int(slots_.size());
      slots_.push_back(c);
    }
    where_[c] = slot;
  }
  void Remove(const V3Int& c) {
    auto it = where_.find(c);
    if (it == where_.end()) return;
    slots_[it->second].reset();
    vacated_.push_back(it->second);
    where_.erase(it);
    if (where_.empty()) {
      slots_.clear();
      vacated_.clear();
    }
  }
  const std::vector<std::optional<V3Int>>& Slots() const { return slots_; }

 private:
  std::vector<std::optional<V3Int>> slots_;
  std::vector<int> vacated_;
  std::unordered_map<V3Int, int> where_;
};

template <class Grid>
AStarResult AStarReferenceSearch(const Grid& grid, const V3Int& start, const V3Int& target) {
  constexpr float kMax = std::numeric_limits<float>::max();
  std::unordered_set<V3Int> closed;
  SlotOrderedSet open;
  std::unordered_map<V3Int, V3Int> cameFrom;
  std::unordered_map<V3Int, float> g, f;
  auto getG = [&](const V3Int& c) { auto it = g.find(c); return it == g.end() ? kMax : it->second; };
  auto getF = [&](const V3Int& c) { auto it = f.find(c); return it == f.end() ? kMax : it->second; };
  auto lowest = [&]() {
    float best = kMax;
    V3Int result(0, 0, 0);
    for (const auto& slot : open.Slots()) {
      if (!slot) continue;
      float score = getF(*slot);
      if (score < best) {
        best = score;
        result = *slot;
      }
    }
    return result;
  };

  open.Add(start);
  g[start] = 0;
  f[start] = AStarHeuristic(start, target);
  int expansions = 0;
  V3Int around[4];
  for (;;) {
    if (expansions == kAStarMaxIterations) return {AStarOutcome::TooManyExpansions, {}};
    V3Int current = lowest();
    if (current == target) {
      AStarResult found{AStarOutcome::Found, {}};
      V3Int c = current;
      for (auto it = cameFrom.find(c); it != cameFrom.end(); it = cameFrom.find(c)) {
        found.path.insert(found.path.begin(), c);
        c = it->second;
      }
      return found;
    }
    open.Remove(current);
    closed.insert(current);
    ++expansions;
    AStarNeighbours(current, around);
    for (const V3Int& n : around) {
      if (closed.count(n)) continue;
      if (!grid.Passable(n)) {
        closed.insert(n);
        continue;
      }
      float tentative = getG(current) + static_cast<float>(grid.MoveCost(n));
      if (open.Contains(n) && !(tentative < getG(n))) continue;
      cameFrom[n] = current;
      g[n] = tentative;
      f[n] = tentative + AStarHeuristic(n, target);
      if (!open.Contains(n)) open.Add(n);
    }
    if (open.Count() == 0) return {AStarOutcome::OpenSetEmpty, {}};
  }
}

}  // namespace tx::testing
