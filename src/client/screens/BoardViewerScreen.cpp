/*
 * Shows one map at a time as terrain tiles with an interface above it. Enter loads the data if
 * needed, builds the widgets and then asks ShowMap for the first map. ShowMap fills grid_ and the
 * tile layer and only requests a camera fit; Update carries it out once it knows the output size.
 * The dropdown works the same way: it stores an id in pendingMap_ and a later Update switches
 * maps. Hovering and the F key share hovered_ and pointerWorld_, which UpdateHover refreshes from
 * the camera.
 */
#include "client/screens/BoardViewerScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "core/log.h"
#include "game/manager/global/DataManager.h"
#include "game/map/GridMapManager.h"
#include "game/manager/global/DataLoader.h"
#include "game/so/Enums.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {

constexpr RGBA kBackground{0.09f, 0.12f, 0.15f, 1};
const char* kHelp = "拖动：平移　滚轮：缩放　F：格子信息　F11：全屏　F12：截图";

}  // namespace

// BuildInterface has to run before ShowMap, which writes to title_ and mapChoice_. If the data
// can't be loaded, the interface is still built but no map is tried, so currentMap_ stays -1 and
// Update skips the board work.
void BoardViewerScreen::Enter(platform::FrameContext& ctx) {
  DataManager* data = DataManager::Instance();
  std::string error;
  // Loading is skipped when an earlier screen already filled the terrain list; error is only
  // filled by an actual load.
  dataOk_ = !data->territoryDataSOs.empty() || DataLoader::LoadAll(*data, &error);
  if (!dataOk_) Log::Error("数据文件无法读取：" + error);
  canvas_.uiScale = ctx.uiScale;
  BuildInterface(ctx);
  int id = requestedMap_;
  // A negative request becomes the id of the first loaded map. With no maps at all it stays
  // negative and goes to ShowMap as it is.
  if (id < 0 && !data->mapDatas.empty()) id = data->mapDatas.front().mapId;
  if (dataOk_ && !ShowMap(id, ctx)) Log::Error("没有编号为 " + std::to_string(id) + " 的地图");
  SoundManager::Instance()->BGMUPdate();
}

void BoardViewerScreen::Exit() { tileMap_.Territory().ClearAllTiles(); }

void BoardViewerScreen::BuildInterface(platform::FrameContext& ctx) {
  using namespace ui;
  Widget& root = canvas_.Root();
  auto* bar = root.Add<Image>();
  bar->name = "title-bar";
  bar->color = {0.10f, 0.08f, 0.07f, 0.92f};
  bar->anchorMin = {0, 0};
  bar->anchorMax = {1, 0};
  bar->pivot = {0, 0};
  bar->sizeDelta = {0, 56};
  auto* accent = bar->Add<Image>();
  accent->color = theme::kGold;
  accent->anchorMin = {0, 1};
  accent->anchorMax = {1, 1};
  accent->pivot = {0, 1};
  accent->sizeDelta = {0, 2};
  title_ = bar->Add<Label>();
  title_->Stretch(20, 0, 360, 0);
  title_->verticalAlign = VerticalAlign::Middle;
  title_->wrap = false;
  title_->fontSize = 30;
  title_->color = theme::kParchment;
  title_->shadow = true;
  title_->text = "<b>天下</b>";

  mapChoice_ = bar->Add<Dropdown>();
  mapChoice_->name = "map-choice";
  mapChoice_->anchorMin = mapChoice_->anchorMax = {1, 0.5f};
  mapChoice_->pivot = {1, 0.5f};
  mapChoice_->anchoredPosition = {-16, 0};
  mapChoice_->sizeDelta = {300, 40};
  mapChoice_->tooltip = "选择要浏览的地图";
  std::vector<DropdownOption> options;
  for (const MapData& m : DataManager::Instance()->mapDatas)
    options.push_back({"地图" + std::to_string(m.mapId) + "：" + m.mapName, ""});
  mapChoice_->SetOptions(options);
  // Choosing a map only records its id. The rebuild waits for the start of an Update, so the board
  // isn't replaced while the widgets are handling the choice. The index is checked against the
  // current list before use.
  mapChoice_->onValueChanged = [this](int index) {
    const auto& maps = DataManager::Instance()->mapDatas;
    if (index >= 0 && index < int(maps.size())) pendingMap_ = maps[index].mapId;
  };

  cellInfo_ = root.Add<Label>();
  cellInfo_->name = "cell-info";
  cellInfo_->SetRect(20, 64, 700, 32);
  cellInfo_->wrap = false;
  cellInfo_->fontSize = 20;
  cellInfo_->shadow = true;
  cellInfo_->color = theme::kText;

  // The legend: every terrain with its tile, move cost and produce.
  auto* legend = root.Add<Image>();
  legend->name = "legend";
  legend->picture = "images/ui/panel_dark";
  legend->sliceBorder = 16;
  legend->missingColor = theme::kPanel;
  legend->anchorMin = legend->anchorMax = {0, 1};
  legend->pivot = {0, 1};
  legend->anchoredPosition = {16, -16};
  legend->sizeDelta = {330, 100};
  auto* column = legend->Add<VerticalLayoutGroup>();
  column->Stretch(16, 12, 16, 12);
  column->spacing = 4;
  column->controlChildWidth = true;
  auto* heading = column->Add<Label>("<b>图例</b>　<size=75%><color=#C8B48C>地形 · 移动消耗 · 产出</color></size>");
  heading->sizeDelta = {300, 30};
  heading->fontSize = 22;
  heading->color = theme::kParchment;
  // 24 is the column's two insets of 12, and 34 is the heading's 30 plus the spacing of 4. Each
  // terrain row adds another 34, so three terrains give 58 + 3 * 34 = 160. Changing a row height
  // or the spacing means changing these numbers too.
  float height = 24 + 34;
  for (const TerritoryDataSO* t : DataManager::Instance()->territoryDataSOs) {
    // A null entry gets no row and adds nothing to the height.
    if (!t) continue;
    auto* row = column->Add<Widget>();
    row->raycastTarget = false;
    row->sizeDelta = {300, 30};
    row->tooltip = t->name + "：移动消耗 " +
                   (t->terrainMoveCost >= kImpassableMoveCost ? std::string("不可通行")
                                                             : std::to_string(t->terrainMoveCost));
    row->raycastTarget = true;
    auto* pic = row->Add<Image>(t->territoryTile);
    // The picture and the text ignore the pointer so that the row beneath them, which carries the
    // tooltip, receives it.
    pic->raycastTarget = false;
    pic->missingColor = TileLayerView::FallbackColor(t->territoryTile);
    pic->preserveAspect = true;
    pic->SetRect(0, 0, 60, 30);
    auto* text = row->Add<Label>();
    text->raycastTarget = false;
    text->Stretch(70, 0, 0, 0);
    text->verticalAlign = VerticalAlign::Middle;
    text->wrap = false;
    text->fontSize = 19;
    text->color = theme::kText;
    // A cost at or above kImpassableMoveCost is a marker rather than an amount, so words replace
    // the number, as in the tooltip.
    std::string cost = t->terrainMoveCost >= kImpassableMoveCost ? "不可通行"
                                                                  : "移动 " + std::to_string(t->terrainMoveCost);
    text->text = "<b>" + t->name + "</b>  " + cost + "  <sprite=\"资源图标精灵图集\" index=0>" +
                 std::to_string(t->foodProduce) + " <sprite=\"资源图标精灵图集\" index=1>" +
                 std::to_string(t->productionProduce) + " <sprite=\"资源图标精灵图集\" index=2>" +
                 std::to_string(t->moneyProduce);
    height += 34;
  }
  // Replaces the provisional height of 100 now that the rows have been counted.
  legend->sizeDelta.y = height;

  auto* help = root.Add<Label>(kHelp);
  help->name = "help";
  help->anchorMin = help->anchorMax = {1, 1};
  help->pivot = {1, 1};
  help->anchoredPosition = {-16, -16};
  help->sizeDelta = {720, 30};
  help->align = platform::TextAlign::Right;
  help->wrap = false;
  help->fontSize = 19;
  help->shadow = true;
  help->color = theme::kText;
  (void)ctx;
}

// Returns false before changing currentMap_, the title or the dropdown when the map can't be
// generated. Needs the widgets from BuildInterface.
bool BoardViewerScreen::ShowMap(int mapId, platform::FrameContext& ctx) {
  GridMapManager* grid = &grid_;
  if (!grid->GenerateMap(mapId)) return false;
  currentMap_ = mapId;
  territoryView_.Invalidate();
  // The layer is filled here and not left to the Sync in Update, because FitCamera runs earlier in
  // that Update and measures the tiles in this layer.
  territoryView_.Sync(grid->territoryTilemap, tileMap_.Territory(), ctx.renderer);
  const auto& maps = DataManager::Instance()->mapDatas;
  // Brings the dropdown in line with the shown map, which matters when the map wasn't chosen
  // there. Setting the value silently keeps onValueChanged from queueing the same map again.
  for (size_t i = 0; i < maps.size(); ++i)
    if (maps[i].mapId == mapId) mapChoice_->SetValueWithoutNotify(int(i));
  title_->text = "<b>天下</b>　<size=70%><color=#E8D9B0>地图浏览 · " + grid->currentMapData.mapName +
                 "（" + std::to_string(grid->currentTerritoryDatas.size()) + " 格）</color></size>";
  fitPending_ = true;
  return true;
}

// Takes the bounding box of the cells' corners and centres the camera on it. The viewport is set
// before the early return, so an empty layer still gets the right size but keeps its zoom and
// position.
void BoardViewerScreen::FitCamera(int w, int h) {
  CameraController* cam = CameraController::Instance();
  cam->camera.viewportWidth = w;
  cam->camera.viewportHeight = h;
  const auto& territory = tileMap_.Territory();
  if (territory.Count() == 0) return;
  // The box starts inside out, so the first cell's corners replace all four limits. Corners 3 and
  // 1 give the left and right extremes, 2 and 0 the lowest and highest y.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const V3Int& c : territory.DrawOrder()) {
    auto k = tileMap_.CellCorners(c);
    x0 = std::min(x0, k[3].x), x1 = std::max(x1, k[1].x);
    y0 = std::min(y0, k[2].y), y1 = std::max(y1, k[0].y);
  }
  // Leave room for the title bar and a margin around the board.
  float aspect = float(w) / float(std::max(h, 1));
  // orthographicSize is half the visible height, so the half width is divided by the aspect to
  // compare with it. A board 40 wide and 10 high in a 1600 by 800 window gives max(5, 20 / 2) *
  // 1.12 = 11.2.
  float zoom = std::max((y1 - y0) / 2, (x1 - x0) / 2 / aspect) * 1.12f;
  // The upper limit must admit the fitted zoom: 11.2 raises it to 11.2, while a fit of 6 leaves it
  // at 10.
  cam->maxZoom = std::max(10.0f, zoom);
  cam->minZoom = 1.0f;
  // Moving the camera up by 4% of the zoom lowers the board on the screen, away from the title
  // bar.
  cam->camera.position = {(x0 + x1) / 2, (y0 + y1) / 2 + zoom * 0.04f};
  cam->camera.orthographicSize = zoom;
}

void BoardViewerScreen::UpdateHover(platform::FrameContext& ctx) {
  CameraController* cam = CameraController::Instance();
  GridMapManager* grid = &grid_;
  Vec2 w = cam->camera.ScreenToWorld(ctx.input.PointerPosition());
  pointerWorld_ = {w.x, w.y, 0};
  V3Int cell = tileMap_.WorldToCell({w.x, w.y, 0});
  // Highlight and text are rebuilt only when the pointer enters another cell. pointerWorld_ is
  // stored above this return, so it follows the pointer within a cell too.
  if (cell == hovered_) return;
  tileMap_.Overlay().ClearAllTiles();
  hovered_ = cell;
  const TerritoryData* t = grid->GetTerritoryData(cell);
  // Outside the map or on a cell without terrain the text is emptied; the old highlight is already
  // gone.
  if (!t || !t->territoryDataSO) {
    cellInfo_->text = "";
    return;
  }
  tileMap_.Overlay().SetTile(cell, platform::Tile{nullptr, {1, 0.95f, 0.7f, 0.35f}});
  cellInfo_->text = "格子 " + cell.ToString() + " · <b>" + t->territoryDataSO->name + "</b>";
}

void BoardViewerScreen::Update(platform::FrameContext& ctx) {
  if (pendingMap_ >= 0) {
    ShowMap(pendingMap_, ctx);
    pendingMap_ = -1;
  }
  canvas_.uiScale = ctx.uiScale;
  // The interface takes its turn before the camera and the hover test, which both look at
  // pointerTaken afterwards.
  canvas_.Frame(ctx);
  CameraController* cam = CameraController::Instance();
  const int w = ctx.renderer.OutputWidth(), h = ctx.renderer.OutputHeight();
  if (fitPending_ || cam->camera.viewportWidth != w || cam->camera.viewportHeight != h) {
    // Only a newly shown map is fitted. A mere window resize updates the viewport and keeps the
    // player's zoom and position.
    if (fitPending_) FitCamera(w, h);
    cam->camera.viewportWidth = w;
    cam->camera.viewportHeight = h;
    fitPending_ = false;
  }
  cam->Tick(ctx.input, ctx.pointerTaken, Name());
  if (currentMap_ >= 0) {
    territoryView_.Sync(grid_.territoryTilemap, tileMap_.Territory(), ctx.renderer);
    if (!ctx.pointerTaken) UpdateHover(ctx);
    // The F key prints the cell under the pointer in detail.
    if (ctx.input.KeyDown(SDLK_f) && !canvas_.Focused()) {
      // Repeated because the call above is skipped while the pointer is taken, and the log needs
      // the current position.
      UpdateHover(ctx);
      grid_.LogTerritoryUnderPointer(pointerWorld_);
    }
  }
}

void BoardViewerScreen::Draw(platform::FrameContext& ctx) {
  // The board's picture is copied onto the same colour the screen is cleared to.
  tileMap_.opaqueBackground = true;
  tileMap_.backgroundColor = kBackground;
  ctx.renderer.Clear(kBackground);
  tileMap_.Draw(ctx.renderer, CameraController::Instance()->camera);
  canvas_.Draw(ctx.renderer, ctx.text);
}

}  // namespace tx::client

namespace tx::client {

// Accepts only "cell" with at least two arguments and returns false otherwise, leaving reply
// untouched. The pixel is computed even for a cell outside the map, so hasTile tells whether
// something is there. atoi turns text that isn't a number into 0.
bool BoardViewerScreen::HandleAutomationRequest(const std::string& command,
                                                const std::vector<std::string>& args,
                                                Json& reply) {
  if (command != "cell" || args.size() < 2) return false;
  V3Int cell{std::atoi(args[0].c_str()), std::atoi(args[1].c_str()), 0};
  Vec3 world = tileMap_.CellToWorldCenter(cell);
  Vec2 screen = CameraController::Instance()->camera.WorldToScreen({world.x, world.y});
  reply["screen"] = {screen.x, screen.y};
  reply["hasTile"] = tileMap_.Territory().HasTile(cell);
  return true;
}

}  // namespace tx::client
