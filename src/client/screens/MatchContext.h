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
#include "game/tool/GameEvent.h"
#include "game/match/BoardReader.h"

namespace tx {
class Match;
class PlayerOperations;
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

// The match's read-only board (the rules' BoardReader) with the two names panels have read it
// by since the first match screen: Round() and IsGameOver().
class BoardReader : public tx::BoardReader {
 public:
  explicit BoardReader(const Match& match) : tx::BoardReader(match) {}
  int Round() const { return CurrentRound(); }
  bool IsGameOver() const { return IsOver(); }
};

// What the HUD and the panels hear from the screen, each raised from the match's own events
// (GetMatch().Events() has every fact of the rules). Listeners are keyed by (owner, name) like
// the game's own events; remove them with RemoveAllOf(owner) when a panel goes.
struct MatchEvents {
  GameEvent<> hudInit;                       // the match is set up: build heads and lines
  GameEvent<> actionPlayerText;              // a turn began: the round line and the leader heads
  GameEvent<int> playerInfo;                 // the player's whole information changed
  GameEvent<int> resourceText;               // the player's resource line changed
  GameEvent<> buffView;                      // the lasting effects changed
  GameEvent<int> playerDied;                 // the player lost the last city
  GameEvent<const std::string&> turnBanner;  // the turn banner shows this text
  GameEvent<> turnBannerHidden;
  GameEvent<> turnPanelsHidden;  // a turn ended: the panels it left open close
  GameEvent<> matchEnded;        // the end ranking shows
  GameEvent<int> handCards;      // the hand of this person is on screen (their turn began)
  GameEvent<int> turnStarted;    // the player whose turn began
  GameEvent<int> roundChanged;   // the new round
  GameEvent<> selectionCancelled;  // the selection, path and territory panel were dropped
  GameEvent<Json&> describeState;  // add your own fields to the screen's "state" answer
  // A test's request the screen itself does not know (only with --e2e-dir); a panel that answers
  // it sets "handled" in the reply.
  GameEvent<const std::string&, const std::vector<std::string>&, Json&> automationRequest;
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
  // person is PersonOnScreen()); the rules' facts are GetMatch().Events(), the screen's own
  // announcements Events().
  virtual Match& GetMatch() = 0;
  virtual const BoardReader& Board() const = 0;
  virtual tx::PlayerOperations& Operations() = 0;
  virtual MatchEvents& Events() = 0;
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
