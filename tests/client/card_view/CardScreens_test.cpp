// The card elements over a real match: the hand, the roll row, detail views, the resident pool
// and the skill tree, driven by the pointer.
#include "CardScreenFixture.h"
#include "client/card_view/CardHUDPanel.h"
#include "client/card_view/HandCardView.h"
#include "client/card_view/HandView.h"

namespace tx::test {
namespace {

class CardScreens : public CardScreenFixture {};

TEST_F(CardScreens, Review) {
  StartMatch();
  Found(0, 2, 2);
  for (const char* n : {"招募剑士", "农场", "募兵令", "英雄来投", "开疆拓土"}) Give(0, n);
  Frames(0.5f);
  Shot("hand5");
  Click(Center(layer->hand->handCardViews[2]));
  Frames(0.5f);
  Shot("hand_selected");
  skills->Show(0);
  Frames(0.6f);
  Shot("skills");
}

}  // namespace
}  // namespace tx::test
