// The end of the match: over a darkened board, the winner and every player ranked by influence,
// and the button back to the main menu (which also lets game time run again).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "client/hud/HudBoard.h"
#include "client/hud/InfluenceLogPanel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Widget.h"

namespace tx::client {

class MatchEndPanel : public ui::Widget {
 public:
  static constexpr const char* kMainMenu = "MainMenu";
  explicit MatchEndPanel(const hud::HudBoard& board);

  // Loads a screen by name (the match screen connects it to the screen manager).
  std::function<void(const std::string&)> loadScreen;

  // Drops the old entries, logs "生成结算", ranks the players (ids by influence, highest first)
  // and shows the panel; `reason` is why the match ended ("victory", "max-rounds", "no-person").
  void Generate(const std::vector<int>& ranking, const std::string& reason);
  // The button: game time runs again and the main menu opens.
  void BackToMainMenu();
  void ArrangeChildren() override;

  std::vector<RankingItem*> rankingItems;
  ui::Label* titleText = nullptr;
  ui::Label* resultText = nullptr;
  ui::Button* backButton = nullptr;

 private:
  const hud::HudBoard* board_;
  ui::Widget* frame_ = nullptr;
  ui::VerticalLayoutGroup* column_ = nullptr;
};

}  // namespace tx::client
