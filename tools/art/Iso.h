// Isometric building blocks on a 128×128 tile whose ground diamond is centred at (64, 96):
// ground coordinates u, v run from -1 to 1 (u towards the right corner and v towards the left
// corner, both towards the viewer), z is the height in pixels.
#pragma once

#include "Canvas.h"

namespace art {

struct Iso {
  float cx = 64, cy = 96, sx = 32, sy = 16, scale = 1;
  P At(float u, float v, float z = 0) const {
    return {cx + (u - v) * sx * scale, cy + (u + v) * sy * scale - z * scale};
  }
};

// Box with lit left face, shaded right face and top.
void IsoBox(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float z0, float h, Col col, float ink = 1.2f);
// Hip roof with upturned eaves (Chinese style) over the box; ridge along u.
void IsoHipRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float z, float h, float over, Col col, bool curl = true);
// Gable roof with its pediment facing the viewer's right (Roman style).
void IsoGableRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float z, float h, float over, Col col);
// Upright cylinder (yurts, towers) and a cone or dome on top.
void IsoCylinder(Canvas& c, const Iso& iso, float u, float v, float r, float z0, float h, Col col);
void IsoCone(Canvas& c, const Iso& iso, float u, float v, float r, float z, float h, Col col);
void IsoDome(Canvas& c, const Iso& iso, float u, float v, float r, float z, Col col);
// A pennant on a pole standing at (u, v).
void IsoFlag(Canvas& c, const Iso& iso, float u, float v, float z, float pole, Col col, bool right = true);
// Crenellated wall from (u0, v0) to (u1, v1).
void IsoWall(Canvas& c, const Iso& iso, float u0, float v0, float u1, float v1, float thick, float h, Col col, bool battlements = true);

}  // namespace art
