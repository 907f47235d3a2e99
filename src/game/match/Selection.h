// What the person at the device has selected: the operation state that says what the next
// click on the map means, the selected cell, unit or city, and what the rules worked out for the
// selected unit (movable range, attack targets, previewed path).
#pragma once
#include <optional>
#include <vector>

#include "core/types.h"

namespace tx {

class City;
class Unit;

// Nothing selected, a cell selected, an own city's detail open, or a unit selected.
enum class OperationState { 默认 = 0, 初步选择 = 1, 城市细览 = 2, 单位操作 = 3 };

struct Selection {
  OperationState state = OperationState::默认;
  std::optional<V3Int> cell;   // the selected cell (初步选择 and after)
  const Unit* unit = nullptr;  // the selected unit (单位操作)
  const City* city = nullptr;  // the city whose detail is open (城市细览)
  // The selected unit's cells to move to and cells to attack; empty for a unit that takes no
  // orders (someone else's, moved or attacked already, or still striking).
  std::vector<V3Int> movableRange;
  std::vector<V3Int> attackTargets;
  // The path previewed to the hovered cell (PlayerOperations::PreviewPath), destination last.
  std::vector<V3Int> path;
};

}  // namespace tx
