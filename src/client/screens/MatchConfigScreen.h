// The match configuration ("MatchConfigScene"): the map, two to four player rows — each with a
// leader (or a leader drawn by lot) and the person / computer switch — and the influence that
// wins. Everything chosen goes straight into the GameManager, which the match screen reads.
// Refused inputs (a fifth or a first-but-one player removed, a locked or taken leader, a
// victory influence that is not a whole number or below 100) pop up a TextTip and change nothing.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "client/automation/Automation.h"
#include "client/screens/MatchConfigTextTip.h"
#include "core/routine.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx::ui {
class Button;
class Dropdown;
class Image;
class Label;
class TextInput;
class Toggle;
class VerticalLayoutGroup;
}  // namespace tx::ui

namespace tx::client {

class MatchConfigPanel;

struct LeaderOptionBarView {
  ui::Dropdown* dropdown = nullptr;
  ui::Label* playerIndexText = nullptr;  // the player index, counted from 0
  ui::Image* face = nullptr;             // the chosen leader's face, or the lot's
};

// One player row.
class LeaderOptionBar {
 public:
  LeaderOptionBar(MatchConfigPanel* owner, ui::Widget* parent);
  // Binds the delete button and the toggle (when first activated).
  void OnEnable();
  void Init(int index);
  void DeleteButtonClick();
  void AIToggleValueChanged(bool isOn);

  int playerIndex = 0;
  ui::Widget* root = nullptr;
  ui::Dropdown* dropdown = nullptr;
  ui::Button* deleteButton = nullptr;
  ui::Toggle* aiToggle = nullptr;
  LeaderOptionBarView view;

 private:
  MatchConfigPanel* owner_;
};

class MatchConfigPanel {
 public:
  MatchConfigPanel(ui::Widget* root, std::function<bool(const std::string&)> loadScene);
  ~MatchConfigPanel();

  // When first activated: slide in, reset the GameManager, fill the map list and the first two
  // rows, show the victory influence, bind the buttons.
  void OnEnable();

  void StartGame();
  void CreatePlayerClick();
  void DeletePlayerClick(int index);
  void VictoryInfluenceTextChanged();
  Routine ReturnToMainMenuClick();
  void CreateAndInitPlayerDropdown();
  void UpdatePlayerLayout();
  bool IsLeaderAlreadySelected(int leaderIndex, int excludingPlayerIndex) const;
  void OnMapSelected(int index);
  // The tip when the chosen map cannot give every player a pioneer.
  void CheckMapRoom();
  void OnLeaderSelected(int index, int dropdownValue);
  void RefreshAllDropdowns();

  ui::Label* gameModeText = nullptr;
  ui::Dropdown* mapDropdown = nullptr;
  std::vector<std::unique_ptr<LeaderOptionBar>> playerLeaderOptionBars;
  ui::VerticalLayoutGroup* playerDropdownParent = nullptr;
  std::vector<int> currentPlayerSelections;
  ui::TextInput* playerVictoryInfluenceInput = nullptr;
  ui::Label* currentVictoryInfluence = nullptr;
  ui::Button* updateVictoryInfluenceButton = nullptr;
  ui::Button* startGameButton = nullptr;
  ui::Button* returnToMainMenuButton = nullptr;
  ui::Button* addPlayerButton = nullptr;
  std::unique_ptr<PanelPullAnimation> panelPullAnimation;
  std::unique_ptr<TextTip> tipText;
  std::string randomSprite = "images/menu/random_leader";
  bool isUpdatingDropdowns = false;

  ui::Widget* panel = nullptr;  // the framed panel that slides
  ui::Widget* fit = nullptr;    // scales the panel to the window
  bool returning = false;

 private:
  void Build(ui::Widget* root);
  void InitMapDropdown();
  void InitPlayerDropdowns();
  void InitSinglePlayerDropdown(ui::Dropdown* dropdown, int index);
  void InitVictoryInfluencePart();
  void ShowFace(LeaderOptionBar& bar);

  std::function<bool(const std::string&)> loadScene_;
};

class MatchConfigScreen : public platform::Screen, public AutomationTarget {
 public:
  static constexpr const char* kName = "MatchConfigScene";
  MatchConfigScreen();
  ~MatchConfigScreen() override;

  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;

  std::vector<ui::Canvas*> AutomationCanvases() override { return {&canvas_}; }
  // "state": the rows (selection, list texts, computer or person, locked), the GameManager's
  // configuration, the tip.
  bool HandleAutomationRequest(const std::string& command, const std::vector<std::string>& args,
                               Json& reply) override;
  Json State() const;

  MatchConfigPanel* Panel() { return panel_.get(); }
  ui::Canvas& GetCanvas() { return canvas_; }

 private:
  ui::Canvas canvas_;
  ui::Image* backdrop_ = nullptr;
  std::unique_ptr<MatchConfigPanel> panel_;
};

}  // namespace tx::client
