// The pictures of the screens around the match: the main menu's painted landscapes and title
// stroke, the big menu buttons, and the leader store's frame, glow and lock.
#pragma once

#include "Canvas.h"

namespace art {

int MenuBackgroundCount();
// A 1920×1080 ink-wash landscape; index 0 .. MenuBackgroundCount() − 1.
void PaintMenuBackground(Canvas& c, int index);
void PaintTitleStroke(Canvas& c);
void PaintPortraitFrame(Canvas& c);
void PaintSelectGlow(Canvas& c);
void PaintLock(Canvas& c);
// state: 0 normal, 1 hover, 2 pressed, 3 disabled.
void PaintMenuButton(Canvas& c, int state);
void PaintSideShade(Canvas& c);
void PaintRandomLeader(Canvas& c);
// A round arrow button of the store; dir −1 left, 1 right.
void PaintArrowButton(Canvas& c, int dir);

}  // namespace art
