// A badge of the lasting-effect row: the effect's short name; pressing it shows or hides a tip
// with the full name, the description and the turns it has left.
#pragma once
#include "ui/Widget.h"

namespace tx {
class Effect;
}

namespace tx::ui {
class Label;
}

namespace tx::client {

class BuffTipPop : public ui::Widget {
 public:
  BuffTipPop();
  void Init(const Effect& effect);
  ui::Label* buffNameText = nullptr;
  ui::Label* buffDescText = nullptr;
};

class PlayerBuffView : public ui::Widget {
 public:
  PlayerBuffView();
  void Init(const Effect& effect);
  // Shows the tip when hidden, hides it when shown.
  void ToggleTip();

  ui::Label* buffNameText = nullptr;
  BuffTipPop* buffTip = nullptr;
};

}  // namespace tx::client
