// The card views' pictures under images/ui/cardview: the golden rim of a selected or aimed card,
// the shadow under a card's detail view, and the re-roll button's icon.
#pragma once

#include <vector>

#include "Ui.h"

namespace art {

std::vector<UiPicture> CardViewPictures();

}  // namespace art
