/*
 * Computes cell neighbourhoods, distances and facing by plain coordinate offsets, without looking
 * at a map, so cells off the board are returned too. The WithDirection variants number cells by
 * their place in the plain lists, so reordering a list changes the directions. The radius methods
 * give an empty list for a negative radius.
 */
#include "game/tool/SquareGridMethod.h"

#include <cstdlib>

namespace tx {

std::vector<V3Int> SquareGridMethod::GetSquareNeighbors(V3Int p, bool includeSelf) {
  std::vector<V3Int> out{{p.x + 1, p.y, 0}, {p.x, p.y - 1, 0}, {p.x - 1, p.y, 0}, {p.x, p.y + 1, 0}};
  if (includeSelf) out.push_back(p);
  return out;
}

std::vector<SquareGridMethod::Neighbor> SquareGridMethod::GetSquareNeighborsWithDirection(V3Int p) {
  std::vector<Neighbor> out;
  auto cells = GetSquareNeighbors(p, false);
  for (int i = 0; i < 4; ++i) out.emplace_back(cells[i], i);
  return out;
}

std::vector<V3Int> SquareGridMethod::GetSquareNeighborsWithDiagonals(V3Int p, bool includeSelf) {
  std::vector<V3Int> out{{p.x + 1, p.y, 0},     {p.x + 1, p.y - 1, 0}, {p.x, p.y - 1, 0},
                         {p.x - 1, p.y - 1, 0}, {p.x - 1, p.y, 0},     {p.x - 1, p.y + 1, 0},
                         {p.x, p.y + 1, 0},     {p.x + 1, p.y + 1, 0}};
  if (includeSelf) out.push_back(p);
  return out;
}

std::vector<SquareGridMethod::Neighbor> SquareGridMethod::GetSquareNeighborsWithDiagonalsWithDirection(
    V3Int p) {
  std::vector<Neighbor> out;
  auto cells = GetSquareNeighborsWithDiagonals(p, false);
  // The index becomes the direction, and its meaning differs from the four-cell version: 3 is
  // (-1,-1) here but +y there.
  for (int i = 0; i < 8; ++i) out.emplace_back(cells[i], i);
  return out;
}

std::vector<V3Int> SquareGridMethod::GetSquareFilledNeighbors(int radius, V3Int p,
                                                              bool includeCenter) {
  std::vector<V3Int> out;
  if (radius < 0) return out;
  for (int dx = -radius; dx <= radius; ++dx) {
    // k is the distance left for dy once dx is spent: with radius 2, dx = -1 leaves k = 1, so dy
    // runs from -1 to 1. The whole diamond has 13 cells, 12 without the centre.
    int k = radius - std::abs(dx);
    for (int dy = -k; dy <= k; ++dy) {
      if (dx == 0 && dy == 0 && !includeCenter) continue;
      out.push_back({p.x + dx, p.y + dy, 0});
    }
  }
  return out;
}

std::vector<V3Int> SquareGridMethod::GetSquareFilledNeighborsWithDiagonals(int radius, V3Int p,
                                                                           bool includeCenter) {
  std::vector<V3Int> out;
  if (radius < 0) return out;
  for (int dx = -radius; dx <= radius; ++dx)
    for (int dy = -radius; dy <= radius; ++dy) {
      if (dx == 0 && dy == 0 && !includeCenter) continue;
      out.push_back({p.x + dx, p.y + dy, 0});
    }
  return out;
}

std::vector<V3Int> SquareGridMethod::GetSquareRingNeighbors(int radius, V3Int p) {
  std::vector<V3Int> out;
  if (radius < 0) return out;
  // Returns the centre with its own z; the loop below would build it with z = 0.
  if (radius == 0) return {p};
  for (int dx = -radius; dx <= radius; ++dx) {
    int k = radius - std::abs(dx);
    // At the two tips +k and -k are the same cell, so it is added once; radius 2 gives 8 cells.
    if (k == 0) {
      out.push_back({p.x + dx, p.y, 0});
    } else {
      out.push_back({p.x + dx, p.y + k, 0});
      out.push_back({p.x + dx, p.y - k, 0});
    }
  }
  return out;
}

std::vector<V3Int> SquareGridMethod::GetSquareRingNeighborsWithDiagonals(int radius, V3Int p) {
  std::vector<V3Int> out;
  if (radius < 0) return out;
  if (radius == 0) return {p};
  for (int dx = -radius; dx <= radius; ++dx) {
    out.push_back({p.x + dx, p.y + radius, 0});
    out.push_back({p.x + dx, p.y - radius, 0});
  }
  // The rows above already hold the corners, so the sides stop one short of them: radius 2 gives
  // 10 + 6 = 16 cells.
  for (int dy = -radius + 1; dy <= radius - 1; ++dy) {
    out.push_back({p.x + radius, p.y + dy, 0});
    out.push_back({p.x - radius, p.y + dy, 0});
  }
  return out;
}

int SquareGridMethod::GetDirection(V3Int currentPos, V3Int targetPos) {
  int dx = targetPos.x - currentPos.x;
  int dy = targetPos.y - currentPos.y;
  // Only a straight +y or -x offset gives -1; a diagonal such as (-1,-1) and no movement at all
  // fall through to 1.
  if (dx == 0 && dy > 0) return -1;
  if (dx < 0 && dy == 0) return -1;
  return 1;
}

int SquareGridMethod::ManhattanDistance(V3Int a, V3Int b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

int SquareGridMethod::ChebyshevDistance(V3Int a, V3Int b) {
  int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return dx > dy ? dx : dy;
}

}  // namespace tx
