// The person's pointer over the map, over the match's operations: what a click on a cell means
// in the selection's operation state (select a cell or a unit, open an own city's detail, attack
// or move with the selected unit, or cancel), the press that is too long to be a click, and the
// path previewed while a unit is selected. No SDL: the match screen feeds it the pointer's cell
// and button; the scenario runner plays clicks headless.
#pragma once
#include "core/types.h"

namespace tx {
class Match;
class Unit;
}  // namespace tx

namespace tx::client {

// What the pointer shows besides the selection (the camera's glides); the match screen
// implements it.
class MapPointerView {
 public:
  virtual ~MapPointerView() = default;
  // The city detail opened on the cell: the camera glides to its centre at zoom 3 over 0.5 s.
  virtual void CityDetailOpened(V3Int cell) {}
  // The city detail closed: the camera zooms back out to 5 where it stands.
  virtual void CityDetailClosed() {}
};

class MapPointer {
 public:
  // Longest press that counts as a click (game seconds).
  static constexpr float kClickTimeThreshold = 0.2f;

  explicit MapPointer(Match& match, MapPointerView* view = nullptr) : match_(match), view_(view) {}

  // What a click did, for a caller that waits for a strike or a walk to play out.
  struct ClickResult {
    const Unit* attacker = nullptr;  // the selected unit attacked …
    const Unit* defender = nullptr;  // … this unit (null for a city)
    const Unit* walker = nullptr;    // the selected unit walks
  };

  // The primary button went down / up at game time `now` on the cell: a release soon enough is
  // a click. Clicks on the interface never come here.
  void PressAt(double now) { pressTime_ = now; }
  ClickResult ReleaseAt(double now, V3Int cell);
  // A click on the cell, by the operation state.
  ClickResult HandleMouseClick(V3Int cell);
  // Each frame while a unit is selected: the path to the hovered cell.
  void HoverCell(V3Int cell);

 private:
  void ClickDefault(V3Int cell);

  Match& match_;
  MapPointerView* view_;
  double pressTime_ = 0;
};

}  // namespace tx::client
