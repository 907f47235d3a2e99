// Everything drawn on the board of a match: the terrain with its cities and buildings (the
// rules' tile layer), the overlay of movable cells and card targets, the territory borders,
// the selected cell and the hovered path, the units, the city flags, the attack lines, the hit
// flashes, the damage popups and the buff effect of a strengthened unit. It makes the view of
// a view for every new city and unit from the match's events, shows the selection, and places
// the widgets of an open city detail.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/board_view/AttackLine.h"
#include "client/board_view/BoardPaint.h"
#include "client/board_view/TerrainChunkCache.h"
#include "client/vfx/DamageTMPPopup.h"
#include "core/json.h"
#include "core/types.h"
#include "game/so/Enums.h"
#include "platform/IsoTileMap.h"

namespace tx::platform {
class Renderer;
class TextRenderer;
class Camera;
}  // namespace tx::platform
namespace tx::ui {
class Widget;
}
namespace tx {
class Match;
class BoardReader;
class PlayerOperations;
class City;
class Unit;
}  // namespace tx

namespace tx::client {

class CityView;
class UnitView;

class BoardViewManager {
 public:
  BoardViewManager();
  ~BoardViewManager();
  BoardViewManager(const BoardViewManager&) = delete;
  BoardViewManager& operator=(const BoardViewManager&) = delete;

  static constexpr const char* kMoveMarker = "images/ui/marker_move";
  static constexpr const char* kTargetMarker = "images/ui/marker_target";
  static constexpr const char* kSelectMarker = "images/ui/marker_select";
  static constexpr const char* kBuffEffect = "images/ui/buff_effect";
  static constexpr float kBuffSeconds = 1.1f;

  // The widgets of an open city detail go here (a layer of the screen's canvas).
  void SetDetailLayer(ui::Widget* layer) { detailLayer_ = layer; }
  ui::Widget& DetailLayer() { return *detailLayer_; }

  // Listens to the match's events: every city and unit founded or summoned from now on gets its
  // view. Detach drops the views and the listeners (the match is closing).
  void Attach(Match& match);
  void Detach();
  const BoardReader& Reader() const;
  PlayerOperations& Operations();
  bool Attached() const { return match_ != nullptr; }

  CityView* CreateCityView(const City& city);
  UnitView* CreateUnitView(const Unit& unit);
  // Shows what the rules say is selected: the cell, the unit, its range, targets and path, and
  // the open city detail.
  void ShowSelection();

  CityView* FindCityView(const City* city) const;
  CityView* CityViewAt(V3Int cell) const;
  UnitView* FindUnitView(const Unit* unit) const;
  const std::vector<std::unique_ptr<UnitView>>& UnitViews() const { return units_; }
  const std::vector<std::unique_ptr<CityView>>& CityViews() const { return cities_; }

  // Movable cells of the selected unit.
  void ClearOverlay();
  void SetMoveMarker(V3Int cell);
  const std::vector<V3Int>& MoveMarkers() const { return moveMarkers_; }
  // The marker on the selected cell.
  void ShowSelectedCellMarker(Vec3 position);
  void HideSelectedCellMarker();
  bool SelectedCellMarkerShown() const { return selectedShown_; }
  Vec3 SelectedCellMarker() const { return selected_; }
  // The hovered path from the unit through every step.
  void SetPathLine(const std::vector<Vec3>& points);
  const std::vector<Vec3>& PathLine() const { return path_; }
  // An attack line from one cell's centre to another's (the striker's own line when it has a view).
  void ShowAttackLine(Vec3 from, Vec3 to);
  void ShowCityAttackMarker(V3Int cell, bool shown);

  // Markers where a card may land (or any set of cells), and their removal.
  void ShowTargetEffects(const std::vector<V3Int>& cells, const std::string& marker = kTargetMarker);
  void ShowTargetEffect(V3Int cell, const std::string& marker = kTargetMarker);
  void ClearTargetEffects();
  const std::vector<V3Int>& TargetEffects() const { return targetCells_; }
  // A one-off glow rising from a strengthened unit's cell.
  void ShowBuffEffect(V3Int cell);
  // The city flags' world scale (the camera drives it with the zoom).
  void CapitalFlagScaleControl(float scale) { flagWorldScale_ = scale; }
  float FlagWorldScale() const { return flagWorldScale_; }

  void ShowDamagePopup(int number, RGBA color, Vec3 at);
  // The arm's badge in a player's colour, the disc and its icon drawn into one picture once.
  platform::Texture* TypeBadge(platform::Renderer& renderer, UnitType type, RGBA color);
  const std::vector<DamageTMPPopup>& Popups() const { return popups_; }

  // Per frame: the rules' tiles, replayed walks, fades and popups.
  void Update(platform::Renderer& renderer, double now, float dt);
  void Draw(platform::Renderer& renderer, platform::TextRenderer& text,
            const platform::Camera& camera, float uiScale);
  // Places the detail widgets over their cells (before the canvas takes the pointer).
  void PlaceWidgets(platform::Renderer& renderer, platform::TextRenderer& text,
                    const platform::Camera& camera, float uiScale);
  BoardPaint MakePaint(platform::Renderer& renderer, platform::TextRenderer& text,
                       const platform::Camera& camera, float uiScale);

  platform::IsoTileMap& TileMap() { return tileMap_; }
  TerrainChunkCache& Terrain() { return terrain_; }
  // The colour behind the board (the pieces of the ground are drawn onto it).
  void SetBackground(RGBA color) { terrain_.background = color; }
  // The world box of the board's cells (min x, min y, max x, max y); all zero without a map.
  platform::WorldRect BoardExtent() const;
  // What the views show, for the screen's "state" answer.
  Json Describe() const;

 private:
  void Listen();
  Match* match_ = nullptr;
  // Attackers whose strike line the rules drew already (a person's strike); a computer player's
  // blow lands without one and gets its line when it lands.
  std::vector<const Unit*> aimed_;
  platform::IsoTileMap tileMap_;
  TerrainChunkCache terrain_;
  ui::Widget* detailLayer_ = nullptr;
  std::vector<std::unique_ptr<CityView>> cities_;
  std::vector<std::unique_ptr<UnitView>> units_;
  std::vector<V3Int> moveMarkers_;
  std::vector<V3Int> targetCells_;
  std::vector<std::string> targetMarkers_;
  bool selectedShown_ = false;
  Vec3 selected_;
  std::vector<Vec3> path_;
  std::vector<std::unique_ptr<AttackLine>> looseLines_;
  std::vector<DamageTMPPopup> popups_;
  struct Buff {
    Vec3 at;
    double start;
  };
  std::vector<Buff> buffs_;
  double now_ = 0;
  float flagWorldScale_ = 1;
  bool overlayDirty_ = true;
  BoardTextCache texts_;
  std::unordered_map<std::string, std::unique_ptr<platform::Texture>> badges_;
};

}  // namespace tx::client
