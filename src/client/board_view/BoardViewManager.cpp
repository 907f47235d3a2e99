/*
 * Mirrors a running match on screen: match events become views of units and cities, with markers,
 * lines and effects laid over them. Attach registers the listeners; from then on events create or
 * adjust views, and ShowSelection copies the rules' current selection into markers, path and city
 * detail. Update should run before Draw each frame, because it syncs the terrain, rebuilds the
 * marker tiles when overlayDirty_ is set, drops what has finished and stores the time Draw
 * animates by. PlaceWidgets and Draw both take their scales from MakePaint, so widgets and
 * pictures agree. The views are owned here, and Detach must run while the match still lives.
 */
#include "client/board_view/BoardViewManager.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "client/board_view/CityTerritoryInfoFlagView.h"
#include "client/board_view/CityView.h"
#include "client/board_view/UnitView.h"
#include "core/runtime.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/map/GridMapManager.h"
#include "game/map/TileLayer.h"
#include "game/match/Match.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"
#include "platform/Texture.h"
#include "platform/WorldDraw.h"
#include "game/so/UnitDataSO.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace tx::client {

namespace {

Json CellJson(V3Int c) { return Json::array({c.x, c.y}); }
// Rounds x and y to three decimals and leaves z out, so 1.23456 is reported as 1.235 and tiny
// float noise does not show up in the description.
Json PointJson(Vec3 p) {
  return Json::array({std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000});
}

}  // namespace

BoardViewManager::BoardViewManager() {
  // The ground is drawn by the terrain pieces; the tile map holds only the markers.
  tileMap_.Territory().visible = false;
  // Draw paints this tile map after the terrain, so an opaque background here would cover the
  // ground.
  tileMap_.opaqueBackground = false;
}

// The listeners capture this, so they have to be gone before the object is. An attached match must
// still be alive at this point, because Detach reaches its events through match_.
BoardViewManager::~BoardViewManager() { Detach(); }

// Dereferences match_ without a check, so it is valid only between Attach and Detach. Methods here
// that may run with no match, such as ShowSelection and BoardExtent, test match_ first.
const BoardReader& BoardViewManager::Reader() const { return match_->Board(); }
PlayerOperations& BoardViewManager::Operations() { return match_->Operations(); }

CityView* BoardViewManager::CreateCityView(const City& city) {
  // A city has one view: asking again returns the existing one as it is, without refreshing it.
  if (CityView* v = FindCityView(&city)) return v;
  cities_.push_back(std::make_unique<CityView>(*this, city));
  CityView* v = cities_.back().get();
  v->UpdateView();
  v->UpdateTerritoryBorder();
  return v;
}

// Unlike CreateCityView this does not look for an existing view, so call it once per unit. The
// returned pointer survives growth of units_, since the vector holds owning pointers, but it ends
// when Update drops the view.
UnitView* BoardViewManager::CreateUnitView(const Unit& unit) {
  units_.push_back(std::make_unique<UnitView>(*this, unit));
  UnitView* v = units_.back().get();
  v->Init();
  return v;
}

void BoardViewManager::Attach(Match& match) {
  // Detaching first keeps a second Attach from registering the listeners twice or mixing the views
  // of two matches.
  Detach();
  match_ = &match;
  Listen();
}

void BoardViewManager::Detach() {
  // Listeners go first, so no event can reach a view that is being torn down. Each city view is
  // detached before it is destroyed, and match_ is cleared last because the events are reached
  // through it.
  if (match_) match_->Events().RemoveAllOf(this);
  for (auto& v : cities_) v->Detach();
  cities_.clear();
  units_.clear();
  aimed_.clear();
  terrain_.Clear();
  match_ = nullptr;
}

// Registers each handler with this as its owner, which is the key Detach uses to remove them all
// at once. Handlers look views up by pointer and do nothing when none is found, so events about
// units or cities without a view are harmless.
void BoardViewManager::Listen() {
  MatchEvents& ev = match_->Events();
  ev.unitSummoned.AddListener(this, "BoardViews", [this](const UnitSummoned& e) {
    if (e.unit) CreateUnitView(*e.unit);
  });
  ev.unitChanged.AddListener(this, "BoardViews", [this](const UnitChanged& e) {
    if (UnitView* v = FindUnitView(e.unit)) {
      v->UpdateUnitInfoIcon();
      v->UpdateAlpha();
    }
  });
  ev.unitFaced.AddListener(this, "BoardViews", [this](const UnitFaced& e) {
    if (UnitView* v = FindUnitView(e.unit)) v->UpdateDirection(e.direction);
  });
  ev.unitStepped.AddListener(this, "BoardViews", [this](const UnitStepped& e) {
    if (UnitView* v = FindUnitView(e.unit)) v->UpdateDirection(e.direction);
  });
  ev.unitMoved.AddListener(this, "BoardViews", [this](const UnitMoved& e) {
    if (e.walks) return;  // a person's unit walks as the rules glide it
    if (UnitView* v = FindUnitView(e.unit)) {
      // The replay needs at least one point: without a path the unit walks straight to the centre
      // of its destination cell.
      std::vector<Vec3> points;
      for (const V3Int& c : e.path) points.push_back(Reader().CellCenter(c));
      if (points.empty()) points.push_back(Reader().CellCenter(e.to));
      v->ReplayWalk(points);
    }
  });
  ev.unitDamaged.AddListener(this, "BoardViews", [this](const UnitDamaged& e) {
    if (UnitView* v = FindUnitView(e.unit)) {
      v->Flash();
      v->ShowDamage(e.damage);
    }
  });
  // The line is shown at aiming time and the attacker is remembered, so that the strike event that
  // follows does not show it a second time.
  ev.strikeAimed.AddListener(this, "BoardViews", [this](const StrikeAimed& e) {
    aimed_.push_back(e.attacker);
    ShowAttackLine(Reader().CellCenter(e.from), Reader().CellCenter(e.target));
  });
  ev.strike.AddListener(this, "BoardViews", [this](const Strike& e) {
    // One aimed entry pays for one strike: a match is removed and no new line is drawn. An
    // attacker that aimed once and strikes twice therefore gets its second line here.
    auto it = std::find(aimed_.begin(), aimed_.end(), e.attacker);
    if (it != aimed_.end()) {
      aimed_.erase(it);
      return;
    }
    ShowAttackLine(Reader().CellCenter(e.from), Reader().CellCenter(e.target));
  });
  ev.unitDied.AddListener(this, "BoardViews", [this](const UnitDied& e) {
    // A unit that dies between aiming and striking would otherwise leave its pointer behind in
    // aimed_. The view is told to go with Remove and stays in units_ until its Tick ends it.
    std::erase(aimed_, e.unit);
    if (UnitView* v = FindUnitView(e.unit)) v->Remove();
  });
  ev.unitBuffed.AddListener(this, "BoardViews", [this](const UnitBuffed& e) { ShowBuffEffect(e.cell); });
  ev.cityFounded.AddListener(this, "BoardViews", [this](const CityFounded& e) {
    if (e.city) CreateCityView(*e.city);
  });
  ev.cityTaken.AddListener(this, "BoardViews", [this](const CityTaken& e) {
    if (CityView* v = FindCityView(e.city)) {
      v->UpdateView();
      v->UpdateTerritoryBorder();
    }
  });
  ev.cityChanged.AddListener(this, "BoardViews", [this](const CityChanged& e) {
    CityView* v = FindCityView(e.city);
    if (!v) return;
    // Each kind of change refreshes just its own part of the city view, so a change of resources
    // does not rebuild the border.
    switch (e.what) {
      case CityChange::Resources: v->UpdateResources(); break;
      case CityChange::Bars: v->UpdateHealthBar(); break;
      case CityChange::Look: v->UpdateView(); break;
      case CityChange::Border: v->UpdateTerritoryBorder(); break;
    }
  });
  ev.territoryGained.AddListener(this, "BoardViews", [this](const TerritoryGained& e) {
    if (CityView* v = FindCityView(e.city)) v->UpdateTerritoryBorder();
  });
  ev.selectionChanged.AddListener(this, "BoardViews", [this](const SelectionChanged&) { ShowSelection(); });
}

// Rebuilds the whole selection picture from the rules' state instead of tracking differences: old
// range and attack markers are cleared before the new ones are set, so calling it repeatedly gives
// the same result.
void BoardViewManager::ShowSelection() {
  if (!match_) return;
  const Selection s = Reader().CurrentSelection();
  ClearOverlay();
  for (const V3Int& c : s.movableRange) SetMoveMarker(c);
  for (auto& v : units_) {
    v->ShowAttackMarker(false);
    // The null test matters when nothing is selected: s.unit is then null, and a view that has no
    // unit would otherwise compare equal and be marked.
    v->ShowSelectMarker(v->GetUnit() && v->GetUnit() == s.unit);
  }
  for (auto& v : cities_) v->ShowAttackMarker(false);
  for (const V3Int& c : s.attackTargets) {
    // A comrade standing on an enemy city is not what the blow strikes: the city is marked.
    const Unit* u = Reader().UnitAt(c);
    // The unit is marked only when it belongs to another player than the selected one. In the
    // other cases, an empty cell included, the marker goes to the city on that cell, and nothing
    // happens if there is none.
    if (u && s.unit && u->playerID != s.unit->playerID) {
      if (UnitView* v = FindUnitView(u)) v->ShowAttackMarker(true);
    } else {
      ShowCityAttackMarker(c, true);
    }
  }
  if (s.cell) ShowSelectedCellMarker(Reader().CellCenter(*s.cell));
  else HideSelectedCellMarker();
  std::vector<Vec3> path;
  if (s.unit && !s.path.empty()) {
    // The path from the rules holds the steps alone, so the unit's own cell is put in front. A
    // path of three steps gives four points, and Draw then has three segments to join.
    path.push_back(Reader().CellCenter(s.unit->currentGridPos));
    for (const V3Int& c : s.path) path.push_back(Reader().CellCenter(c));
  }
  SetPathLine(path);
  // Null outside the city detail state, so the loop below then closes a detail that was left open.
  // Checking DetailShown keeps an open detail from being built again at each selection change.
  const City* detail = s.state == OperationState::城市细览 ? s.city : nullptr;
  for (auto& v : cities_) {
    if (v->GetCity() == detail && !v->DetailShown()) v->CityDetailShow();
    if (v->GetCity() != detail && v->DetailShown()) v->CityDetailHide();
  }
}

CityView* BoardViewManager::FindCityView(const City* city) const {
  for (auto& v : cities_)
    if (v->GetCity() == city) return v.get();
  return nullptr;
}

CityView* BoardViewManager::CityViewAt(V3Int cell) const {
  for (auto& v : cities_)
    if (v->GetCity() && v->GetCity()->currentV3Int == cell) return v.get();
  return nullptr;
}

UnitView* BoardViewManager::FindUnitView(const Unit* unit) const {
  // Views that are dying are skipped, so events and markers do not reach a figure that is already
  // fading out, even though it is still in units_.
  for (auto& v : units_)
    if (v->GetUnit() == unit && !v->Dying()) return v.get();
  return nullptr;
}

void BoardViewManager::ClearOverlay() {
  // Clears the movable cells only; card targets have their own list and stay. The tiles themselves
  // change at the next Update, which redraws both lists when overlayDirty_ is set.
  moveMarkers_.clear();
  overlayDirty_ = true;
}

void BoardViewManager::SetMoveMarker(V3Int cell) {
  moveMarkers_.push_back(cell);
  overlayDirty_ = true;
}

void BoardViewManager::ShowSelectedCellMarker(Vec3 position) {
  selectedShown_ = true;
  selected_ = position;
}

void BoardViewManager::HideSelectedCellMarker() { selectedShown_ = false; }

void BoardViewManager::SetPathLine(const std::vector<Vec3>& points) { path_ = points; }

void BoardViewManager::ShowAttackLine(Vec3 from, Vec3 to) {
  // The striker's own line, when a unit stands where the line starts.
  if (match_) {
    V3Int cell = Reader().Tiles().WorldToCell(from);
    // The board's cells are looked up with z at 0, so the z that comes out of the world position
    // is dropped before asking for the unit.
    cell.z = 0;
    if (const Unit* u = Reader().UnitAt(cell))
      if (UnitView* v = FindUnitView(u)) {
        v->Line().ShowLine(from, to);
        return;
      }
  }
  // Lines without a striker's view live in looseLines_. Finished ones are removed before a new one
  // is added, as Update also does each frame.
  std::erase_if(looseLines_, [](const auto& l) { return !l->Visible(); });
  looseLines_.push_back(std::make_unique<AttackLine>());
  looseLines_.back()->ShowLine(from, to);
}

void BoardViewManager::ShowCityAttackMarker(V3Int cell, bool shown) {
  if (CityView* v = CityViewAt(cell)) v->ShowAttackMarker(shown);
}

void BoardViewManager::ShowTargetEffects(const std::vector<V3Int>& cells, const std::string& marker) {
  for (const V3Int& c : cells) ShowTargetEffect(c, marker);
}

void BoardViewManager::ShowTargetEffect(V3Int cell, const std::string& marker) {
  // targetCells_ and targetMarkers_ run in parallel: the marker of cell i is at index i, so both
  // must be added to and cleared together.
  targetCells_.push_back(cell);
  targetMarkers_.push_back(marker);
  overlayDirty_ = true;
}

void BoardViewManager::ClearTargetEffects() {
  targetCells_.clear();
  targetMarkers_.clear();
  overlayDirty_ = true;
}

void BoardViewManager::ShowBuffEffect(V3Int cell) {
  if (!match_) return;
  // The start time comes from Clock(), while Update and Draw measure the age against the time
  // passed to Update. That caller must therefore use the same clock, or glows end early or linger.
  buffs_.push_back({Reader().CellCenter(cell), Clock().time});
}

platform::Texture* BoardViewManager::TypeBadge(platform::Renderer& renderer, UnitType type, RGBA c) {
  // The key is the type's number and the colour channels cut to 0..255: type 2 with red 1, green
  // 0.5 and blue 0 gives "2:255,127,0". Colours that agree after cutting share one picture.
  const std::string key = std::to_string(int(type)) + ":" + std::to_string(int(c.r * 255)) + "," +
                          std::to_string(int(c.g * 255)) + "," + std::to_string(int(c.b * 255));
  auto it = badges_.find(key);
  if (it != badges_.end()) return it->second.get();
  constexpr int kSize = 48;
  std::unique_ptr<platform::Texture>& slot = badges_[key];
  SDL_Renderer* r = renderer.Sdl();
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // The badge is drawn in the middle of whatever the renderer is doing, so its target and clip are
  // saved here and put back after the icon. The clip is lifted meanwhile because a clip meant for
  // the window could cut the badge.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &clip);
  SDL_SetRenderTarget(r, t);
  SDL_RenderSetClipRect(r, nullptr);
  renderer.Clear({0, 0, 0, 0});
  platform::SpriteStyle tint;
  tint.tint = c;
  if (platform::Texture* disc = renderer.LoadTexture("images/ui/unit_type_badge"))
    renderer.DrawTexture(*disc, {0, 0, float(kSize), float(kSize)}, tint);
  else
    renderer.FillRect({4, 4, kSize - 8.0f, kSize - 8.0f}, c);
  // Any type other than the two named ones gets the last icon.
  const char* icon = type == UnitType::骑 ? "images/ui/unit_type_骑"
                     : type == UnitType::远程 ? "images/ui/unit_type_远程"
                                              : "images/ui/unit_type_步";
  if (platform::Texture* i = renderer.LoadTexture(icon))
    renderer.DrawTexture(*i, {kSize * 0.15f, kSize * 0.15f, kSize * 0.7f, kSize * 0.7f});
  SDL_SetRenderTarget(r, previous);
  if (clipped) SDL_RenderSetClipRect(r, &clip);
  slot = std::make_unique<platform::Texture>(t, kSize, kSize);
  // Drawn once: its scaled copies may be kept.
  slot->MarkImmutable();
  return slot.get();
}

void BoardViewManager::ShowDamagePopup(int number, RGBA color, Vec3 at) {
  popups_.emplace_back();
  popups_.back().Show(number, color, at);
}

platform::WorldRect BoardViewManager::BoardExtent() const {
  if (!match_ || Reader().Cells().empty()) return {};
  // Starts inside out, so the first cell sets all four sides. A cell reaches 0.5 to each side and
  // 0.25 up and down from its centre: a lone cell centred on 0, 0 gives -0.5, -0.25, 0.5, 0.25.
  platform::WorldRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& [cell, t] : Reader().Cells()) {
    Vec3 c = Reader().CellCenter(cell);
    r.minX = std::min(r.minX, c.x - 0.5f);
    r.maxX = std::max(r.maxX, c.x + 0.5f);
    r.minY = std::min(r.minY, c.y - 0.25f);
    r.maxY = std::max(r.maxY, c.y + 0.25f);
  }
  return r;
}

void BoardViewManager::Update(platform::Renderer& renderer, double now, float dt) {
  now_ = now;
  frameSeconds_ = dt;
  if (match_) terrain_.Sync(Reader().Tiles(), renderer);
  if (overlayDirty_) {
    overlayDirty_ = false;
    platform::TileMapLayer& overlay = tileMap_.Overlay();
    overlay.ClearAllTiles();
    platform::Texture* move = renderer.LoadTexture(kMoveMarker);
    for (const V3Int& c : moveMarkers_)
      overlay.SetTile(c, move ? platform::Tile{move, {1, 1, 1, 1}}
                              : platform::Tile{nullptr, {1, 1, 1, 0.35f}});
    // Without a picture the marker falls back to a see-through colour, so the cells still show
    // where a card may land.
    for (size_t i = 0; i < targetCells_.size(); ++i) {
      platform::Texture* t = renderer.LoadTexture(targetMarkers_[i]);
      overlay.SetTile(targetCells_[i], t ? platform::Tile{t, {1, 1, 1, 1}}
                                         : platform::Tile{nullptr, {1, 0.85f, 0.3f, 0.4f}});
    }
  }
  // A view is destroyed here once its Tick returns false, so do not keep a raw pointer from
  // FindUnitView across this call.
  std::erase_if(units_, [&](const auto& v) { return !v->Tick(now, dt); });
  std::erase_if(popups_, [&](DamageTMPPopup& p) { return !p.Update(now); });
  std::erase_if(buffs_, [&](const Buff& b) { return now - b.start > kBuffSeconds; });
  std::erase_if(looseLines_, [](const auto& l) { return !l->Visible(); });
}

BoardPaint BoardViewManager::MakePaint(platform::Renderer& renderer, platform::TextRenderer& text,
                                       const platform::Camera& camera, float uiScale) {
  BoardPaint p{renderer, text, camera};
  p.uiScale = uiScale > 0 ? uiScale : 1;
  const float ppu = camera.PixelsPerUnit();
  // The reference zoom shows ten world units over the window's height: 108 pixels per unit at a
  // height of 1080. At half that zoom the ratio is 0.5, which the clamp lifts to 0.6, and with
  // uiScale 1 the rounding to sixteenths below makes it 0.625.
  const float ppuAt5 = float(std::max(1, camera.viewportHeight)) / 10.0f;
  p.decorScale = std::clamp(ppu / ppuAt5, 0.6f, 1.6f) * p.uiScale;
  // Coarse steps keep the texts' sizes few while the zoom glides. In a smaller window the flags
  // shrink a little less than the board, so their texts stay readable without covering it.
  const float window = std::clamp(std::sqrt(float(std::max(1, camera.viewportHeight)) / 1080.0f), 0.75f, 1.25f);
  float flag = flagWorldScale_ * ppu / ppuAt5 * p.uiScale * window;
  p.flagScale = std::round(flag * 16) / 16;
  p.decorScale = std::round(p.decorScale * 16) / 16;
  p.texts = &texts_;
  return p;
}

void BoardViewManager::PlaceWidgets(platform::Renderer& renderer, platform::TextRenderer& text,
                                    const platform::Camera& camera, float uiScale) {
  BoardPaint p = MakePaint(renderer, text, camera, uiScale);
  for (auto& c : cities_) c->PlaceDetailWidgets(p);
}

void BoardViewManager::Draw(platform::Renderer& renderer, platform::TextRenderer& text,
                            const platform::Camera& camera, float uiScale) {
  BoardPaint p = MakePaint(renderer, text, camera, uiScale);
  terrain_.Draw(renderer, camera);
  tileMap_.Draw(renderer, camera);
  const platform::WorldRect view = camera.VisibleRect();
  // Tests a world point against the camera's view widened by a margin, since a figure or flag
  // reaches beyond the point it stands on and would otherwise vanish at the window's edge.
  auto visible = [&](Vec3 w, float margin) {
    return w.x > view.minX - margin && w.x < view.maxX + margin && w.y > view.minY - margin &&
           w.y < view.maxY + margin;
  };
  if (selectedShown_)
    if (platform::Texture* t = p.Picture(kSelectMarker))
      platform::DrawWorldSprite(renderer, camera, *t, {selected_.x, selected_.y});
  // The path: a dot on every step, joined by a faint line.
  if (path_.size() >= 2) {
    platform::Texture* dot = p.Picture("images/ui/path_dot");
    for (size_t i = 0; i + 1 < path_.size(); ++i)
      platform::DrawWorldLine(renderer, camera, {path_[i].x, path_[i].y},
                              {path_[i + 1].x, path_[i + 1].y}, 0.03f, {1, 0.93f, 0.6f, 0.75f});
    // Starts at 1 because point 0 is the unit's own cell. The last dot is larger, 22 against 14
    // pixels at decorScale 1, to mark the destination; without the picture a square of half that
    // size stands in.
    for (size_t i = 1; i < path_.size(); ++i) {
      Vec2 s = camera.WorldToScreen({path_[i].x, path_[i].y});
      const float d = (i + 1 == path_.size() ? 22.0f : 14.0f) * p.decorScale;
      if (dot) {
        renderer.DrawTexture(*dot, {s.x - d / 2, s.y - d / 2, d, d});
      } else {
        renderer.FillRect({s.x - d / 4, s.y - d / 4, d / 2, d / 2}, {1, 0.93f, 0.6f, 1});
      }
    }
  }
  // Units back to front: the higher on the screen, the earlier.
  std::vector<const UnitView*> order;
  order.reserve(units_.size());
  for (auto& u : units_)
    if (visible(u->WorldPosition(), 1.5f)) order.push_back(u.get());
  // The sort is stable so that units at the same height keep their order from frame to frame and
  // do not flicker over one another.
  std::stable_sort(order.begin(), order.end(), [](const UnitView* a, const UnitView* b) {
    return a->WorldPosition().y > b->WorldPosition().y;
  });
  for (const UnitView* u : order) u->Draw(p);
  // A second pass over the same units, so that no figure drawn later covers the overlay of one
  // drawn earlier.
  for (const UnitView* u : order) u->DrawOverlay(p);
  for (auto& l : looseLines_) l->Draw(p);
  // City flags over everything on the ground. A flag turns see-through while a unit stands
  // under it (a city's flag covers the cells behind the city), so that no unit, its health or
  // its markers are lost behind a city's name.
  std::vector<platform::RectF> figures;
  figures.reserve(order.size());
  // Collects the window rectangles of living units in view; a dying unit does not hold a flag
  // see-through.
  for (const UnitView* u : order)
    if (!u->Dying()) figures.push_back(u->FigureRect(p));
  for (auto& c : cities_) {
    if (!c->GetCity() || !visible(Reader().CellCenter(c->GetCity()->currentV3Int), 2.5f)) continue;
    const platform::RectF flag = c->FlagRect(p);
    const bool covers = std::any_of(figures.begin(), figures.end(), [&](const platform::RectF& u) {
      // Two rectangles overlap when each begins before the other ends on both axes. The
      // comparisons are strict, so a unit that merely touches the flag's edge does not fade it.
      return u.x < flag.x + flag.w && flag.x < u.x + u.w && u.y < flag.y + flag.h && flag.y < u.y + u.h;
    });
    c->FadeFlag(covers ? CityView::kSeeThroughAlpha : 1.0f, frameSeconds_);
    c->Draw(p);
  }
  // Buff glows: a golden ring widening and fading, with a rising glow.
  for (const Buff& b : buffs_) {
    // Runs from 0 to 1 over kBuffSeconds. Halfway, at 0.55 seconds, the glow has an alpha of 0.75,
    // has risen 0.175 world units and is drawn at 0.95 of its size.
    const float t = float(std::clamp((now_ - b.start) / kBuffSeconds, 0.0, 1.0));
    if (platform::Texture* tex = p.Picture(kBuffEffect)) {
      platform::SpriteStyle s;
      s.tint = {1, 1, 1, 1 - t * t};
      s.pivot = {0.5f, 0.75f};
      platform::DrawWorldSprite(renderer, camera, *tex, {b.at.x, b.at.y + 0.35f * t}, s,
                                {0.7f + 0.5f * t, 0.7f + 0.5f * t});
    }
  }
  for (const DamageTMPPopup& pop : popups_) {
    Vec2 s = camera.WorldToScreen({pop.position.x, pop.position.y});
    p.TextCentered(pop.text, s, 26 * p.decorScale, pop.color, true, pop.alpha);
  }
  // The text cache counts frames by this call, so Draw should run once a frame; PlaceWidgets
  // leaves it out on purpose of that count.
  texts_.EndFrame();
}

// Reads the views rather than the rules, so it reports what is shown. Units come in the order
// their views were made, not in drawing order, and dying ones are still listed with their flag
// set.
Json BoardViewManager::Describe() const {
  Json j;
  Json units = Json::array();
  for (const auto& v : units_) {
    Json u;
    u["player"] = v->OwnerID();
    u["unitName"] = v->Data() ? v->Data()->unitName : "";
    u["picture"] = v->Picture();
    u["facingRight"] = v->FacingRight();
    u["tint"] = Json::array({v->Tint().r, v->Tint().g, v->Tint().b, v->Tint().a});
    u["position"] = PointJson(v->WorldPosition());
    u["walking"] = v->Walking();
    u["dying"] = v->Dying();
    u["selected"] = v->SelectMarkerShown();
    u["attackMarker"] = v->AttackMarkerShown();
    u["health"] = v->HealthFill();
    // Null when there is no countdown label, otherwise the label followed directly by the number.
    u["countdown"] = v->CountdownLabel().empty() ? Json() : Json(v->CountdownLabel() + std::to_string(v->Countdown()));
    u["engagement"] = v->EngagementText();
    u["flashing"] = v->HitFlash().IsFlashing();
    u["attackLine"] = v->Line().Visible();
    // A view may outlast its unit, so the cell and the moving flag are left out when the unit is
    // gone.
    if (const Unit* unit = v->GetUnit()) {
      u["cell"] = CellJson(unit->currentGridPos);
      // The rules' own walk (a person's unit gliding step by step).
      u["moving"] = unit->unitMovement && unit->unitMovement->isMoving;
    }
    units.push_back(u);
  }
  j["units"] = units;
  Json cities = Json::array();
  for (const auto& v : cities_) {
    if (!v->GetCity()) continue;
    Json c;
    c["cell"] = CellJson(v->GetCity()->currentV3Int);
    c["name"] = v->NameText();
    c["capital"] = v->CapitalShown();
    c["people"] = v->PeopleText();
    c["growth"] = v->GrowthText();
    c["loss"] = v->LossText();
    c["food"] = v->FoodText();
    c["production"] = v->ProductionText();
    c["money"] = v->MoneyText();
    c["health"] = v->HealthText();
    c["stability"] = v->StabilityText();
    c["attackMarker"] = v->AttackMarkerShown();
    c["flagAlpha"] = std::round(v->FlagAlpha() * 100) / 100;
    c["detail"] = v->DetailShown();
    c["borderLines"] = v->Border().borderLines.size();
    // Worker and territory entries exist only while the detail is open, so a reader must expect
    // these keys to be absent.
    if (v->DetailShown()) {
      c["freeWorkers"] = v->FreeWorkerText();
      Json flags = Json::array();
      for (const auto& f : v->TerritoryFlags())
        flags.push_back({{"cell", CellJson(f->Cell())},
                         {"people", f->PeopleText()},
                         {"usable", f->PeopleButton()->interactable}});
      c["territoryFlags"] = flags;
    }
    cities.push_back(c);
  }
  j["cities"] = cities;
  Json moves = Json::array();
  for (const V3Int& c : moveMarkers_) moves.push_back(CellJson(c));
  j["moveMarkers"] = moves;
  Json targets = Json::array();
  for (const V3Int& c : targetCells_) targets.push_back(CellJson(c));
  j["targetEffects"] = targets;
  Json path = Json::array();
  for (const Vec3& p : path_) path.push_back(PointJson(p));
  j["path"] = path;
  j["selectedCellMarker"] = selectedShown_ ? PointJson(selected_) : Json();
  Json popups = Json::array();
  for (const auto& p : popups_) popups.push_back(p.text);
  j["popups"] = popups;
  j["buffEffects"] = buffs_.size();
  j["flagScale"] = flagWorldScale_;
  return j;
}

}  // namespace tx::client
