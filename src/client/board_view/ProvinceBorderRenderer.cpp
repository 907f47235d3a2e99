#include "client/board_view/ProvinceBorderRenderer.h"

#include <algorithm>
#include <unordered_set>

#include "client/board_view/BoardPaint.h"
#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/MatchLinks.h"
#include "game/map/GridMapManager.h"
#include "game/tool/SquareGridMethod.h"
#include "platform/WorldDraw.h"

namespace tx::client {

namespace {

// The four corners of a cell's diamond: top, right, bottom, left.
std::array<Vec2, 4> Corners(V3Int cell) {
  const float hw = 0.5f, hh = 0.25f;
  Vec2 c{(cell.x - cell.y) * 0.5f, (cell.x + cell.y) * 0.25f + hh};
  if (GridMapManager* map = GridMapManager::Existing()) {
    Vec3 w = map->GetVector3(cell);
    c = {w.x, w.y};
  }
  return {Vec2{c.x, c.y + hh}, Vec2{c.x + hw, c.y}, Vec2{c.x, c.y - hh}, Vec2{c.x - hw, c.y}};
}

}  // namespace

void ProvinceBorderRenderer::Clear() {
  borderLines.clear();
  territoryCells.clear();
}

void ProvinceBorderRenderer::UpdateCityTerritoryBoard(V3Int cityPosition) {
  Clear();
  GridMapManager* map = GridMapManager::Existing();
  const TerritoryData* t = map ? map->GetTerritoryData(cityPosition) : nullptr;
  const City* city = t ? t->city : nullptr;
  if (!city) {
    Log::Error("没有找到城市");
    return;
  }
  std::vector<V3Int> cells;
  for (const TerritoryData* td : city->territorys) {
    if (!td) continue;
    V3Int c = map->GetVector3Int(td);
    if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
  }
  RGBA c{1, 1, 1, 1};
  if (const PlayerBoard* owner = MatchLinks::Board(city->playerID)) c = owner->color;
  BuildBorder(cells, c);
}

void ProvinceBorderRenderer::BuildBorder(const std::vector<V3Int>& cells, RGBA c) {
  Clear();
  color = c;
  territoryCells = cells;
  std::unordered_set<V3Int> inside(cells.begin(), cells.end());
  for (const V3Int& cell : territoryCells) {
    const auto neighbours = SquareGridMethod::GetSquareNeighbors(cell, false);
    const auto corners = Corners(cell);
    // Neighbours come in direction order 0..3: +x, −y, −x, +y; side d runs corner d → d + 1.
    for (int d = 0; d < 4 && d < int(neighbours.size()); ++d)
      if (!inside.count(neighbours[d])) borderLines.push_back({corners[d], corners[(d + 1) % 4]});
  }
}

void ProvinceBorderRenderer::Draw(const BoardPaint& p) const {
  if (borderLines.empty()) return;
  const float width = std::max(2.0f, lineWidth * p.camera.PixelsPerUnit());
  RGBA shade{color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 0.55f};
  for (const auto& [a, b] : borderLines) {
    Vec2 sa = p.camera.WorldToScreen(a), sb = p.camera.WorldToScreen(b);
    p.renderer.DrawLine(sa, sb, width + 2, shade);
  }
  for (const auto& [a, b] : borderLines)
    p.renderer.DrawLine(p.camera.WorldToScreen(a), p.camera.WorldToScreen(b), width, color);
}

}  // namespace tx::client
