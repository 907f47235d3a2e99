// The match screen's HUD and the panels it opens, in one place. It is the HUD's layer at the
// bottom of the screen's panel layer; the pop-up panels, the messages (turn banner, card warning)
// and the end of the match are layers of their own above the other panels. It registers every
// panel with the screen (which hides them at the start and, where marked, when a turn ends) and
// refreshes them when the screen passes on what the rules announce.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/hud/HUDPanel.h"
#include "client/hud/HudBoard.h"
#include "client/hud/InfluenceLogPanel.h"
#include "client/hud/InstructionsPanel.h"
#include "client/hud/MatchEndPanel.h"
#include "client/hud/MatchSceneFunctionPanel.h"
#include "client/hud/PopPanels.h"
#include "client/screens/MatchContext.h"
#include "core/json.h"
#include "ui/Widget.h"

namespace tx::client {

class UIManager : public ui::Widget {
 public:
  // The names the panels are registered under with the screen.
  static constexpr const char* kHud = "HUDPanel";
  static constexpr const char* kInfluenceLog = "InfluenceLogPanel";
  static constexpr const char* kFunction = "MatchSceneFunctionPanel";
  static constexpr const char* kInstructions = "InstructionsPanel";
  static constexpr const char* kTurnBanner = "TurnEndPopPanel";
  static constexpr const char* kUseCardPop = "UseCardPopPanel";
  static constexpr const char* kMatchEnd = "MatchEndPanel";
  // The card panels' names, as their panels register themselves.
  static constexpr const char* kSkillTree = "SkillTreePanel";
  static constexpr const char* kResidentCards = "ResidentCardPoolPanel";

  // What the HUD needs beyond the match screen.
  struct Host {
    // Loads a screen by name ("MainMenu").
    std::function<void(const std::string&)> loadScreen;
    std::function<void()> quitGame;
    // The camera glides to a world point while zooming (default: the screen's camera).
    std::function<void(Vec3 target, float zoom, float seconds)> moveCamera;
  };

  // Builds the HUD and its panels on the screen's panel layer, registers them and listens to the
  // screen's events. The screen's canvas owns the result.
  static UIManager* Attach(MatchContext& context, Host host);

  UIManager(MatchContext& context, Host host);
  ~UIManager() override;

  HUDPanel* hudPanel = nullptr;
  MatchEndPanel* matchEndPanel = nullptr;
  InfluenceLogPanel* influenceLogPanel = nullptr;
  TurnEndPopPanel* turnEndPopPanel = nullptr;
  UseCardPopPanel* useCardPopPanel = nullptr;
  MatchSceneFunctionPanel* matchSceneFunctionPanel = nullptr;
  InstructionsPanel* instructionsPanel = nullptr;

  // The HUD buttons.
  void ToggleInfluenceLog();
  void ShowFunctionPanel();
  void ShowInstructions();
  void ShowSkillTree();
  void ShowResidentCards();

  // What the screen passes on, as the HUD answers it.
  void OnHudInit();
  void OnTurnBanner(const std::string& text);
  void OnTurnBannerHidden();
  void OnTurnPanelsHidden();
  // ranking: player ids by influence, highest first; reason: "victory", "max-rounds" or
  // "no-person".
  void OnMatchEnded(const std::vector<int>& ranking, const std::string& reason);

  // The debug key: S awards 5 influence to the person on screen ("测试得分").
  void Update(ui::UpdateContext& ctx) override;

  const hud::HudBoard& Board() const { return board_; }
  // The names of the HUD's panels now shown.
  std::vector<std::string> OpenPanels() const;
  // The HUD's texts and panels for the screen's "state" answer.
  void DescribeState(Json& out) const;

 private:
  void Subscribe();
  void RegisterPanels();
  // A pop-up layer goes over whatever other panels were added since.
  void Raise(ui::Widget* layer);

  MatchContext& context_;
  Host host_;
  hud::HudBoard board_;
  ui::WidgetRef panelsLayer_, messagesLayer_, endLayer_;
};

}  // namespace tx::client
