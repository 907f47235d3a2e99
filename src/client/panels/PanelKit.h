// The pieces the match's unit and territory panels are built from, so they look like one set:
// a framed panel (parchment or dark lacquer), titles, text lines, jade and lacquer buttons,
// the close button and the icons of the resource sheet written into rich text.
#pragma once
#include <string>

#include "core/types.h"

namespace tx::ui {
class Widget;
class Image;
class Label;
class Button;
}  // namespace tx::ui

namespace tx::client {
class PanelPullAnimation;
}

namespace tx::client::kit {

// Shrinks the panel (never grows it) so that it takes at most the given share of the canvas on
// each side: a small window or a large interface scale still shows the whole panel. The panel's
// animation scales to the same size.
void FitPanel(ui::Widget& panel, PanelPullAnimation& pull, Vec2 maxShare);

// The resource sheet's icons for rich text: 0 food, 1 production, 2 money, 3 people, 4 stability.
std::string Icon(int index);

// A framed panel under the parent; `dark` for lacquer, else parchment.
ui::Image* Frame(ui::Widget& parent, const std::string& name, bool dark);
// A text at a fixed place inside the parent (wraps when `wrap`).
ui::Label* Text(ui::Widget& parent, const std::string& name, float x, float y, float w, float h,
                float fontSize, RGBA color, bool wrap = false);
// A button with its caption; `jade` green, else lacquer red.
ui::Button* PanelButton(ui::Widget& parent, const std::string& name, const std::string& caption,
                        float x, float y, float w, float h, bool jade, float fontSize = 20);
// The round close button in the parent's top-right corner.
ui::Button* CloseButton(ui::Widget& parent, const std::string& name);
// A thin gold rule across the parent.
ui::Image* Rule(ui::Widget& parent, float x, float y, float w);

// Ink on parchment and light text on lacquer.
inline constexpr RGBA kInk{0.24f, 0.15f, 0.09f, 1};
inline constexpr RGBA kInkDim{0.45f, 0.34f, 0.24f, 1};
inline constexpr RGBA kLight{0.97f, 0.93f, 0.84f, 1};
inline constexpr RGBA kLightDim{0.78f, 0.71f, 0.58f, 1};

}  // namespace tx::client::kit
