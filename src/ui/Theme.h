// The interface palette: lacquer red, dark wood, old gold and parchment, shared by every widget
// drawn without a picture.
#pragma once
#include "core/types.h"

namespace tx::ui::theme {

inline constexpr RGBA kPanel{0.13f, 0.11f, 0.10f, 0.94f};
inline constexpr RGBA kPanelLight{0.22f, 0.19f, 0.16f, 1};
inline constexpr RGBA kGold{0.86f, 0.70f, 0.38f, 1};
inline constexpr RGBA kGoldDim{0.55f, 0.45f, 0.26f, 1};
inline constexpr RGBA kLacquer{0.62f, 0.16f, 0.12f, 1};
inline constexpr RGBA kParchment{0.95f, 0.90f, 0.78f, 1};
inline constexpr RGBA kText{0.97f, 0.94f, 0.86f, 1};
inline constexpr RGBA kTextDim{0.66f, 0.62f, 0.55f, 1};
inline constexpr RGBA kTrack{0.08f, 0.07f, 0.06f, 1};
inline constexpr RGBA kField{0.06f, 0.05f, 0.05f, 1};

}  // namespace tx::ui::theme
