// Pictures of the match board's effects under images/ui: the glow rising from a strengthened unit.
#pragma once

#include <vector>

#include "Ui.h"

namespace art {

std::vector<UiPicture> BoardFxPictures();

}  // namespace art
