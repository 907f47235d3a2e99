// The match screen's panels in one place: the HUD and the panels it opens, built in layers on
// the screen's widget root (HUD, board panels, pop-up panels, messages, the end of the match),
// refreshed by what the match announces. The card, skill-tree and board panels of the match
// screen register here too, so that a finished turn closes them all.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "client/hud/HUDPanel.h"
#include "client/hud/HudBoard.h"
#include "client/hud/IBasePanel.h"
#include "client/hud/InfluenceLogPanel.h"
#include "client/hud/InstructionsPanel.h"
#include "client/hud/MatchEndPanel.h"
#include "client/hud/MatchSceneFunctionPanel.h"
#include "client/hud/PopPanels.h"
#include "core/json.h"
#include "core/scene.h"
#include "game/match/MatchEvents.h"
#include "ui/Widget.h"

namespace tx::client {

class UIManager : public SelfRegistering<UIManager> {
 public:
  // What the match screen lends the panels.
  struct Host {
    // Loads a screen by name ("MainMenu").
    std::function<void(const std::string&)> loadScreen;
    std::function<void()> quitGame;
    // The camera glides to a world point while zooming (default: the match camera).
    std::function<void(Vec3 target, float zoom, float seconds)> moveCamera;
  };

  // Where panels go, bottom to top.
  enum class Layer { Hud, Board, Panels, Messages, End };

  HUDPanel* hudPanel = nullptr;
  IBasePanel* skillTreeUI = nullptr;  // the skill tree panel registers itself
  MatchEndPanel* matchEndPanel = nullptr;
  InfluenceLogPanel* influenceLogPanel = nullptr;
  TurnEndPopPanel* turnEndPopPanel = nullptr;
  UseCardPopPanel* useCardPopPanel = nullptr;
  ui::Widget* territoryDetail = nullptr;     // the board panels register themselves
  ui::Widget* unitOperationPanel = nullptr;
  IBasePanel* residentCardPoolPanel = nullptr;
  MatchSceneFunctionPanel* matchSceneFunctionPanel = nullptr;
  ui::Widget* cardHUDPanel = nullptr;  // the card HUD registers itself
  InstructionsPanel* instructionsPanel = nullptr;
  // The card HUD shows its re-roll price after the resource line was drawn.
  std::function<void(int playerID)> updateRollCardPrice;

  // Builds the HUD and its panels on the root (the match screen's canvas root) and subscribes
  // them to the match's events.
  void Build(ui::Widget& root, Match& match, Host host);
  ui::Widget* GetLayer(Layer layer) const;
  bool Built() const { return bool(hudRef_); }

  // Every panel but the HUD and the card HUD starts hidden.
  void Start() override;
  void OnDestroy() override;

  // The HUD buttons.
  void ToggleInfluenceLog();
  void ShowFunctionPanel();
  void ShowInstructions();
  void ShowSkillTree();
  void ShowResidentCards();

  // What the match announces, as the HUD answers it.
  void OnMatchSetUp();
  void OnTurnBegan(const TurnBegan& e);
  void OnTurnAnnounced(const TurnAnnounced& e);
  void OnTurnAnnouncementEnded(const TurnAnnouncementEnded& e);
  void OnTurnEnded(const TurnEnded& e);
  void OnMatchEnded(const MatchEnded& e);

  const hud::HudBoard* Board() const { return board_.get(); }

  // The names of the panels now shown (for the screen's state request and tests).
  std::vector<std::string> OpenPanels() const;
  // The HUD's texts and open panels as the match screen reports them.
  void DescribeState(Json& out) const;

 private:
  bool Alive() const { return bool(hudRef_); }
  void Subscribe(MatchEvents& events);

  Host host_;
  Match* match_ = nullptr;
  std::unique_ptr<hud::HudBoard> board_;
  int announcedPlayerID_ = -1;
  ui::WidgetRef hudRef_;
  std::vector<ui::Widget*> layers_;
};

}  // namespace tx::client
