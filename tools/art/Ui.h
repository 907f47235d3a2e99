// The interface pictures under images/ui: panels, buttons, sliders, toggles, markers, bars, icons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct UiPicture {
  std::string name;  // path under images/ui without extension
  int w, h;
  std::function<void(Canvas&)> paint;
};

std::vector<UiPicture> UiPictures();

}  // namespace art
