// A set of cells without duplicates that iterates in insertion order (target sets, ranges).
#pragma once
#include <unordered_set>
#include <vector>

#include "core/types.h"

namespace tx {

class V3IntSet {
 public:
  V3IntSet() = default;
  V3IntSet(std::initializer_list<V3Int> cells) {
    for (const V3Int& c : cells) Insert(c);
  }
  // False when the cell is already in the set.
  bool Insert(V3Int cell) {
    if (!index_.insert(cell).second) return false;
    order_.push_back(cell);
    return true;
  }
  bool Contains(V3Int cell) const { return index_.count(cell) != 0; }
  size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  void clear() {
    order_.clear();
    index_.clear();
  }
  std::vector<V3Int>::const_iterator begin() const { return order_.begin(); }
  std::vector<V3Int>::const_iterator end() const { return order_.end(); }
  const std::vector<V3Int>& Cells() const { return order_; }
  bool operator==(const V3IntSet& o) const { return order_ == o.order_; }

 private:
  std::vector<V3Int> order_;
  std::unordered_set<V3Int> index_;
};

}  // namespace tx
