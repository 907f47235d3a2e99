// What the card panels ask of the match screen around them: the cell under the pointer, the
// target markers on the map, the card warning, the unit and building detail panels. Each hook
// may be left empty (tests, screens without that part); the panels then skip that step.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/types.h"
#include "game/tool/V3IntSet.h"

namespace tx {
struct BuildingDataSO;
struct UnitDataSO;
}  // namespace tx

namespace tx::client {

struct CardViewHooks {
  // The board cell under a window pixel; nothing when the pixel shows no cell of the map.
  std::function<std::optional<V3Int>(Vec2 screen)> cellAtScreen;
  // The window pixel of a cell's centre (the arrow and tests aim at cells).
  std::function<Vec2(V3Int cell)> cellToScreen;
  // Whether a window pixel is covered by an interface element of the screen (a panel, the HUD)
  // rather than showing the map; the card panels' own widgets are tested by the panels.
  std::function<bool(Vec2 screen)> pointerOverInterface;
  // The cells a pointed card may land on, marked on the map, and the markers taken away.
  std::function<void(const V3IntSet& cells)> showTargetEffects;
  std::function<void()> clearTargetEffects;
  // The card warning panel (a message shown for 1.5 s).
  std::function<void(const std::string& text)> showUseCardPop;
  // The detail panels of a unit kind and a building kind.
  std::function<void(const UnitDataSO*)> showUnitDetailPanel;
  std::function<void(const BuildingDataSO*)> showBuildingDetailPanel;
};

}  // namespace tx::client
