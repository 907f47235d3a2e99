// The look shared by the screens around the match (main menu, match configuration, store,
// settings): the painted landscape behind them, framed panels, the big lacquered menu buttons and
// the smaller red and jade buttons, every one with its click sound, and the scale that fits a
// panel of a given design size on any window.
#pragma once
#include <string>

#include "core/types.h"

namespace tx::ui {
class Button;
class Image;
class Label;
class Widget;
}  // namespace tx::ui

namespace tx::client::menu_style {

inline constexpr const char* kMenuButton = "images/menu/menu_button_normal";
inline constexpr int kBackgroundCount = 4;
// The size every front-end layout is designed for; smaller windows scale it down.
inline constexpr Vec2 kDesignSize{1280, 800};

// The landscape of this visit to the menus: picked at random when the main menu opens, kept by
// the configuration and the store behind their panels.
int BackgroundIndex();
void PickBackground();
std::string BackgroundPicture(int index);

// A picture covering the whole parent at its aspect ratio (cropped, never stretched); call
// CoverParent each frame the parent may have changed size.
ui::Image* AddBackdrop(ui::Widget* parent, int index);
void CoverParent(ui::Image* backdrop, Vec2 parentSize, Vec2 pictureSize = {1920, 1080});

// The scale that fits a design-sized panel into the area, never above 1.
float FitScale(Vec2 area, Vec2 design = kDesignSize);

// A dark, gold-framed panel (nine-slice), centred on its anchors.
ui::Image* AddPanel(ui::Widget* parent, const std::string& name, Vec2 size);
// A big lacquered button of the menus.
ui::Button* AddMenuButton(ui::Widget* parent, const std::string& name, const std::string& caption,
                          Vec2 size = {340, 68}, float fontSize = 30);
// A smaller button: red (the default) or jade.
ui::Button* AddButton(ui::Widget* parent, const std::string& name, const std::string& caption,
                      Vec2 size = {160, 48}, float fontSize = 22, bool jade = false);
// The click sound on a widget that is not a button (lists, toggles).
void AddClickSound(ui::Widget* widget);
// A label with the menus' shadowed parchment text.
ui::Label* AddText(ui::Widget* parent, const std::string& name, const std::string& text,
                   float fontSize = 22);

}  // namespace tx::client::menu_style
