// The leader store ("StoreScene"): every leader's portrait on a circular carousel. The centre
// leader is named with its country; a locked one can be bought with coins, which the player data
// keeps at once, and is then offered on the configuration screen. The carousel slides one place
// per press of the arrows, the item that wraps round to the far side jumps there, and presses
// during the slide do not move it (the texts are refreshed all the same).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "client/animation/SpriteScaleAnim.h"
#include "client/automation/Automation.h"
#include "client/screens/MatchConfigTextTip.h"
#include "core/easing.h"
#include "core/routine.h"
#include "core/tween.h"
#include "platform/Screen.h"
#include "ui/Canvas.h"

namespace tx {
struct LeaderBaseDataSO;
}

namespace tx::ui {
class Button;
class Image;
class Label;
}  // namespace tx::ui

namespace tx::client {

class LeaderStoreItem;
class ScrollRoundHandle;

class LeaderStoreItemView {
 public:
  LeaderStoreItemView(LeaderStoreItem* item, ui::Widget* root);
  void InitView(const LeaderBaseDataSO& data);
  // The glow on the centre item, the lock on a leader not yet unlocked.
  void UpdateView();

  LeaderStoreItem* item;
  ui::Image* iconImage = nullptr;
  ui::Image* selectEffect = nullptr;
  ui::Widget* lockEffect = nullptr;
  std::unique_ptr<SpriteScaleAnim> selectPulse;
};

class LeaderStoreItem {
 public:
  LeaderStoreItem(ScrollRoundHandle* handle, ui::Widget* parent);
  void Init(const LeaderBaseDataSO& data);

  int leaderID = 0;
  ui::Widget* root = nullptr;  // positioned and scaled by the carousel
  ScrollRoundHandle* handle;
  LeaderStoreItemView view;
};

class ScrollRoundHandle {
 public:
  explicit ScrollRoundHandle(ui::Widget* leaderStoreItemParent);
  ~ScrollRoundHandle();
  ScrollRoundHandle(const ScrollRoundHandle&) = delete;
  ScrollRoundHandle& operator=(const ScrollRoundHandle&) = delete;

  // When first activated: the side scale, then Init().
  void OnEnable();
  // One item per leader of the data, in list order; the instant layout; the store's texts.
  void Init();
  void CreateLeaderStoreItem(const LeaderBaseDataSO* data);
  void ArrangeScrollRoundObjects();
  void ArrangeScrollRoundObjectsSmooth(int direction);
  void MoveLeft();
  void MoveRight();
  LeaderStoreItem* GetCurrentCenterItem() const;
  void ForceUpdateLayout();

  // The circular offset of an item from the centre: with 5 items −2 … 2, with 4 items −1 … 2.
  static int NormalizeCircularOffsetOptimized(int rawOffset, int totalCount);
  float CalculateTargetPosition(int offset) const;
  void CleanupActiveTweens();

  std::vector<std::unique_ptr<LeaderStoreItem>> scrollRoundObjects;
  ui::Widget* leaderStoreItemParent;
  int currentCenterIndex = 0;
  SequencePtr animationSequence;
  bool isAnimating = false;
  float centerSpacing = 400;
  float sideSpacing = 200;
  float scaleFactor = 0.7f;
  float moveDuration = 0.3f;
  float scaleDuration = 0.2f;
  Ease moveEase = Ease::OutCubic;
  Ease scaleEase = Ease::OutBack;
  Vec3 centerScale{1, 1, 1};
  Vec3 sideScale{1, 1, 1};
  std::map<LeaderStoreItem*, TweenPtr> activeTweens;
  // The store's Refresh, called once the items exist.
  std::function<void()> onInitialised;

 private:
  // The centre on top, the far items underneath.
  void SortDrawOrder();
};

class StorePanel {
 public:
  StorePanel(ui::Widget* root, std::function<bool(const std::string&)> loadScene);
  ~StorePanel();

  // When first activated: slide in, bind the buttons, build the carousel.
  void OnEnable();
  void OnMoveButtonClick(int direction);
  void Refresh();
  void CoinUnlock();
  void AdvertisementUnlock();
  Routine ReturnToMainMenuClick();

  std::unique_ptr<ScrollRoundHandle> scrollRoundHandle;
  ui::Button* returnToMainMenuButton = nullptr;
  ui::Button* leftButton = nullptr;
  ui::Button* rightButton = nullptr;
  ui::Label* leaderNameText = nullptr;
  ui::Label* leaderDescriptionText = nullptr;
  ui::Label* coinCountText = nullptr;
  ui::Button* coinUnlockButton = nullptr;
  std::unique_ptr<PanelPullAnimation> panelPullAnimation;
  std::unique_ptr<TextTip> tip;

  ui::Widget* panel = nullptr;  // everything that slides
  ui::Widget* fit = nullptr;    // scaled to the window
  bool returning = false;

 private:
  void Build(ui::Widget* root);
  const LeaderBaseDataSO* CentreLeader() const;
  std::function<bool(const std::string&)> loadScene_;
};

class StoreScreen : public platform::Screen, public AutomationTarget {
 public:
  static constexpr const char* kName = "StoreScene";
  StoreScreen();
  ~StoreScreen() override;

  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;

  std::vector<ui::Canvas*> AutomationCanvases() override { return {&canvas_}; }
  // "state": the centre, the items with their places, the texts, the coins.
  bool HandleAutomationRequest(const std::string& command, const std::vector<std::string>& args,
                               Json& reply) override;
  Json State() const;

  StorePanel* Panel() { return panel_.get(); }

 private:
  ui::Canvas canvas_;
  ui::Image* backdrop_ = nullptr;
  std::unique_ptr<StorePanel> panel_;
};

}  // namespace tx::client
