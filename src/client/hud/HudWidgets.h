// The small pieces every HUD panel is built from: framed plates, labels, round icon buttons and
// text buttons that click with the button sound, a scrolling list, and the HUD's colours.
#pragma once
#include <functional>
#include <string>

#include "core/types.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Widget.h"

namespace tx::client::hud {

namespace pic {
inline constexpr const char* kTopBar = "images/ui/hud/top_bar";
inline constexpr const char* kPlate = "images/ui/hud/plate";
inline constexpr const char* kPlateWarn = "images/ui/hud/plate_warn";
inline constexpr const char* kNamePlate = "images/ui/hud/name_plate";
inline constexpr const char* kPortraitFrame = "images/ui/hud/portrait_frame";
inline constexpr const char* kPanelDark = "images/ui/panel_dark";
inline constexpr const char* kPanelLight = "images/ui/panel";
inline constexpr const char* kResourceIcons = "images/ui/资源图标精灵图集";
}  // namespace pic

// Colours of HUD text on the dark plates.
inline constexpr RGBA kHudText{0.97f, 0.93f, 0.84f, 1};
inline constexpr RGBA kHudTextDim{0.74f, 0.68f, 0.58f, 1};
inline constexpr RGBA kHudGold{0.95f, 0.80f, 0.45f, 1};
inline constexpr RGBA kHudGood{0.62f, 0.86f, 0.46f, 1};
inline constexpr RGBA kHudBad{0.95f, 0.45f, 0.38f, 1};
inline constexpr RGBA kInk{0.17f, 0.11f, 0.08f, 1};

// The click of every HUD button.
void PlayButtonSound();

// A nine-slice picture filling its parent (a panel's frame or a plate's background).
ui::Image* AddFrame(ui::Widget* parent, const std::string& picture, float slice, float sliceScale = 1);
ui::Label* AddLabel(ui::Widget* parent, const std::string& text, float fontSize, RGBA color,
                    platform::TextAlign align = platform::TextAlign::Left,
                    ui::VerticalAlign valign = ui::VerticalAlign::Middle);
// A picture at a fixed place inside the parent (x, y from its top-left corner).
ui::Image* AddPicture(ui::Widget* parent, const std::string& picture, float x, float y, float w, float h);

// A round lacquer button with an icon and a tooltip.
ui::Button* AddIconButton(ui::Widget* parent, const std::string& name, const std::string& icon,
                          const std::string& tooltip, float size);
// A lacquer (or jade) plate button with a caption.
ui::Button* AddTextButton(ui::Widget* parent, const std::string& name, const std::string& caption,
                          float fontSize, bool jade = false);
// A list row: a dark plate that lights up under the pointer.
ui::Button* AddRowButton(ui::Widget* parent, const std::string& name);

// A clipped view that scrolls its content column with the wheel or by dragging; a thin gold
// thumb shows where it stands.
class ScrollView : public ui::Widget {
 public:
  ScrollView();
  // The column the rows go into; it grows with them.
  ui::VerticalLayoutGroup* Content() { return content_; }
  float scroll = 0;
  float wheelStep = 48;
  void ScrollToTop() { scroll = 0; }
  float MaxScroll() const;

  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, ui::PointerEventData& e) override;
  void ArrangeChildren() override;

 private:
  ui::VerticalLayoutGroup* content_ = nullptr;
  ui::Image* thumb_ = nullptr;
};

}  // namespace tx::client::hud
