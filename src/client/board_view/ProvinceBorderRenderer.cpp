/*
 * Works out which sides of a set of diamond cells face outwards and stores them as world line
 * segments. UpdateCityTerritoryBoard collects a city's cells and owner colour and hands them to
 * BuildBorder, which replaces the earlier result. The lines stay here until the caller passes them
 * on for drawing.
 */
#include "client/board_view/ProvinceBorderRenderer.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/map/GridMapManager.h"
#include "game/match/BoardReader.h"
#include "game/tool/SquareGridMethod.h"

namespace tx::client {

namespace {

// The four corners of a cell's diamond: top, right, bottom, left.
std::array<Vec2, 4> Corners(V3Int cell, const BoardReader* board) {
  const float hw = 0.5f, hh = 0.25f;
  // Without a board the centre comes from the cell alone: (2, 1) gives (0.5, 0.75 + 0.25), so its
  // top corner is (0.5, 1.25).
  Vec2 c{(cell.x - cell.y) * 0.5f, (cell.x + cell.y) * 0.25f + hh};
  if (board) {
    Vec3 w = board->CellCenter(cell);
    c = {w.x, w.y};
  }
  return {Vec2{c.x, c.y + hh}, Vec2{c.x + hw, c.y}, Vec2{c.x, c.y - hh}, Vec2{c.x - hw, c.y}};
}

}  // namespace

void ProvinceBorderRenderer::Clear() {
  borderLines.clear();
  territoryCells.clear();
}

void ProvinceBorderRenderer::UpdateCityTerritoryBoard(const BoardReader& board, V3Int cityPosition) {
  // Cleared before the lookup, so a missing city leaves no old border behind.
  Clear();
  const City* city = board.CityAt(cityPosition);
  if (!city) {
    Log::Error("没有找到城市");
    return;
  }
  std::vector<V3Int> cells;
  for (const TerritoryData* td : city->territorys) {
    if (!td) continue;
    auto c = board.Cells().CellOf(td);
    if (c && std::find(cells.begin(), cells.end(), *c) == cells.end()) cells.push_back(*c);
  }
  RGBA c{1, 1, 1, 1};
  if (const PlayerBoard* owner = board.Player(city->playerID)) c = owner->color;
  BuildBorder(cells, c, &board);
}

void ProvinceBorderRenderer::BuildBorder(const std::vector<V3Int>& cells, RGBA c, const BoardReader* board) {
  Clear();
  color = c;
  std::unordered_set<V3Int> inside;
  // A repeated cell is kept once, otherwise its outer sides would be stored twice.
  for (const V3Int& cell : cells)
    if (inside.insert(cell).second) territoryCells.push_back(cell);
  for (const V3Int& cell : territoryCells) {
    const auto neighbours = SquareGridMethod::GetSquareNeighbors(cell, false);
    const auto corners = Corners(cell, board);
    // Neighbours come in direction order 0..3: +x, −y, −x, +y; side d runs corner d → d + 1.
    for (int d = 0; d < 4 && d < int(neighbours.size()); ++d)
      if (!inside.count(neighbours[d])) borderLines.push_back({corners[d], corners[(d + 1) % 4]});
  }
}

}  // namespace tx::client
