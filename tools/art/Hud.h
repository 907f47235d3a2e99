// The match HUD's pictures under images/ui/hud.
#pragma once

#include <vector>

#include "Ui.h"

namespace art {

std::vector<UiPicture> HudPictures();

}  // namespace art
