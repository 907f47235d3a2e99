// The board viewer: a shipped map built as a match builds it, every cell drawn as its terrain
// diamond, panned by dragging and zoomed with the wheel about the pointer; F logs the cell under
// the pointer; a title bar with the map choice and a legend of the terrains.
#pragma once
#include <memory>
#include <string>

#include "client/automation/Automation.h"
#include "client/board_view/TileLayerView.h"
#include "game/map/GridMapManager.h"
#include "platform/IsoTileMap.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx::ui {
class Label;
class Dropdown;
}  // namespace tx::ui

namespace tx::client {

class BoardViewerScreen : public platform::Screen, public AutomationTarget {
 public:
  static constexpr const char* kName = "BoardViewer";
  // mapId < 0: the first loaded map.
  explicit BoardViewerScreen(int mapId = -1) : requestedMap_(mapId) {}

  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;

  std::vector<ui::Canvas*> AutomationCanvases() override { return {&canvas_}; }
  // "cell X Y": the window pixel of the cell's centre.
  bool HandleAutomationRequest(const std::string& command, const std::vector<std::string>& args,
                               Json& reply) override;

  // Builds the map with that id and fits the camera to it; false when there is none.
  bool ShowMap(int mapId, platform::FrameContext& ctx);
  // Zoom and position that show the whole map on the current screen.
  void FitCamera(int screenWidth, int screenHeight);
  platform::IsoTileMap& TileMap() { return tileMap_; }
  ui::Canvas& GetCanvas() { return canvas_; }
  int CurrentMapId() const { return currentMap_; }

 private:
  void BuildInterface(platform::FrameContext& ctx);
  void UpdateHover(platform::FrameContext& ctx);

  int requestedMap_ = -1;
  int currentMap_ = -1;
  bool dataOk_ = false;
  // The shown map's cells, built as a match builds them.
  GridMapManager grid_;
  platform::IsoTileMap tileMap_;
  TileLayerView territoryView_;
  ui::Canvas canvas_;
  ui::Label* title_ = nullptr;
  ui::Label* cellInfo_ = nullptr;
  ui::Dropdown* mapChoice_ = nullptr;
  V3Int hovered_{9999, 9999, 0};
  Vec3 pointerWorld_;
  int pendingMap_ = -1;
  bool fitPending_ = true;
};

}  // namespace tx::client
