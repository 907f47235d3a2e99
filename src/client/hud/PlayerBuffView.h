// A lasting effect of the player on screen in the HUD's effect row: a small plate with the
// effect's short name; pressing it shows or hides its tip (BuffTipPop) with the full name, the
// description and the turns left. (In the hud namespace: the card views have badges of their own.)
#pragma once
#include <string>

#include "client/hud/HudBoard.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Widget.h"

namespace tx::client::hud {

class BuffTipPop : public ui::Widget {
 public:
  static constexpr float kWidth = 240;
  BuffTipPop();
  void UpdateView(const BuffInfo& buff);
  void Update(ui::UpdateContext& ctx) override;
  ui::VerticalLayoutGroup* column = nullptr;
  ui::Label* title = nullptr;
  ui::Label* desc = nullptr;
  ui::Label* duration = nullptr;
};

class PlayerBuffView : public ui::Widget {
 public:
  static constexpr float kWidth = 78;
  static constexpr float kHeight = 28;
  // The tip goes into `tipLayer` (a layer over the whole row, so that it covers the badges
  // after this one); it follows the badge there.
  explicit PlayerBuffView(ui::Widget* tipLayer);
  ~PlayerBuffView() override;
  void Update(ui::UpdateContext& ctx) override;
  void UpdateView(const BuffInfo& buff);
  // Shows the tip when it is hidden and hides it when it shows.
  void ToggleTip();

  ui::Label* label = nullptr;
  BuffTipPop* tip = nullptr;
  BuffInfo buff;

 private:
  ui::WidgetRef tipRef_;
};

}  // namespace tx::client::hud
