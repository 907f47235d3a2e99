// The influence log: a ranking tab with every player in order of influence and a log tab with
// each award the player earned, in the order earned. Also the ranking entry it and the end
// panel are built from.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/animation/PanelPullAnimation.h"
#include "client/hud/HudBoard.h"
#include "client/hud/HudWidgets.h"
#include "client/screens/MatchContext.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Widget.h"

namespace tx::client {

// One player in a ranking: the place, the leader, the influence and a mark for the person on
// screen. With `detail` it also tells the stage, cities and units (the end panel).
class RankingItem : public ui::Widget {
 public:
  static constexpr float kHeight = 52;
  explicit RankingItem(const hud::HudBoard& board);
  void Setup(int playerID, int place, bool detail = false);

  int playerID = -1;
  int place = 0;
  ui::Label* placeText = nullptr;
  ui::Label* nameText = nullptr;
  ui::Label* influenceText = nullptr;
  ui::Label* detailText = nullptr;
  ui::Image* meMarker = nullptr;

 private:
  const hud::HudBoard* board_;
  ui::Image* medal_ = nullptr;
  ui::Image* face_ = nullptr;
  ui::Image* strip_ = nullptr;
};

class InfluenceLogPanel : public ui::Widget, public IBasePanel {
 public:
  explicit InfluenceLogPanel(const hud::HudBoard& board);
  ~InfluenceLogPanel() override;

  // The log of that player, the ranking tab, and the panel shown.
  void Show(int playerID) override;
  void Hide() override;
  // The log text of the player, then the ranking.
  void UpdatePanel(int playerID) override;
  bool IsShown() const { return active; }
  void UpdateRanking();
  void ShowRankingTab();
  void ShowLogTab();
  bool RankingTabShown() const { return rankingTab->active; }

  void ArrangeChildren() override;

  int shownPlayerID = -1;
  ui::Widget* rankingTab = nullptr;
  ui::Widget* logTab = nullptr;
  ui::Image* rankingBorder = nullptr;
  ui::Image* logBorder = nullptr;
  ui::Button* rankingButton = nullptr;
  ui::Button* logButton = nullptr;
  ui::Button* closeButton = nullptr;
  ui::Label* titleText = nullptr;
  ui::Label* logText = nullptr;
  std::vector<RankingItem*> rankingItems;

 private:
  const hud::HudBoard* board_;
  ui::VerticalLayoutGroup* rankingColumn_ = nullptr;
  hud::ScrollView* logScroll_ = nullptr;
  std::unique_ptr<PanelPullAnimation> popup_;
};

}  // namespace tx::client
