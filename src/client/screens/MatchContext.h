// What the match screen hands to every panel: the canvas and the layer panels live on, the
// board camera, the match (its read-only board, its operations and its events), the person on
// screen, sound, the board views, and the panel registry through which the screen hides and
// shows panels (every registered panel starts hidden unless asked otherwise, and the ones marked
// so close when a turn ends).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/types.h"
#include "game/manager/GameEvent.h"

namespace tx {
class Match;
class BoardReader;
class PlayerOperations;
struct MatchEvents;
struct UnitDataSO;
struct BuildingDataSO;
}  // namespace tx

namespace tx::ui {
class Canvas;
class Widget;
}  // namespace tx::ui

namespace tx::client {

class CameraController;
class BoardViewManager;

// The common contract of the in-match panels that show a player's data.
class IBasePanel {
 public:
  virtual ~IBasePanel() = default;
  virtual void Show(int playerID) = 0;
  virtual void Hide() = 0;
  virtual void UpdatePanel(int playerID) = 0;
};

// What the screen itself announces to its panels (the match's own facts come from the rules'
// events, Events()).
struct ScreenEvents {
  GameEvent<Json&> describeState;  // add your own fields to the screen's "state" answer
};

struct PanelOptions {
  bool shownAtStart = false;   // the HUD and the card HUD; everything else starts hidden
  bool hideAtTurnEnd = true;   // closed when a turn ends
};

class MatchContext {
 public:
  virtual ~MatchContext() = default;

  // The screen's widgets; panels add their widgets under PanelLayer() (above the board's own
  // widgets, below pop-ups and tooltips in the canvas overlay).
  virtual ui::Canvas& Canvas() = 0;
  virtual ui::Widget& PanelLayer() = 0;
  virtual CameraController& Camera() = 0;
  // The match on screen: read the board through Board(), act through Operations() (the acting
  // person is PersonOnScreen()), and listen to Events().
  virtual Match& GetMatch() = 0;
  virtual const tx::BoardReader& Board() const = 0;
  virtual tx::PlayerOperations& Operations() = 0;
  virtual tx::MatchEvents& Events() = 0;
  virtual ScreenEvents& ScreenSignals() = 0;
  virtual BoardViewManager& BoardViews() = 0;
  // The person whose view the screen shows: the last person whose turn began.
  virtual int PersonOnScreen() const = 0;
  // The person on screen is the one acting now (not a computer player, not after the end).
  virtual bool PersonActs() const = 0;
  // The acting player is a person and may use the end-turn control (not while a computer
  // player acts, nor once the match is over).
  virtual bool CanEndTurn() const = 0;
  // Ends the person's turn (ignored when CanEndTurn() is false).
  virtual void EndTurn() = 0;
  virtual void PlaySound(const std::string& path) = 0;

  // Registers a panel: the screen hides it at the start (unless shownAtStart) and at the end of
  // each turn (when hideAtTurnEnd). `panel` may be null for a panel without player data.
  virtual void RegisterPanel(const std::string& name, ui::Widget* root, PanelOptions options = {},
                             IBasePanel* panel = nullptr) = 0;
  virtual ui::Widget* FindPanel(const std::string& name) = 0;
  virtual void ShowPanel(const std::string& name) = 0;
  virtual void HidePanel(const std::string& name) = 0;
  virtual bool IsPanelShown(const std::string& name) = 0;

  // The unit and building detail panels (opened by keyword links and card previews too).
  virtual void ShowUnitDetail(const UnitDataSO* unit) = 0;
  virtual void ShowBuildingDetail(const BuildingDataSO* building) = 0;

  // The map cell under a window pixel, and the window pixel of a cell's centre.
  virtual V3Int CellAtScreen(Vec2 pixel) const = 0;
  virtual Vec2 CellToScreen(V3Int cell) const = 0;
};

}  // namespace tx::client
