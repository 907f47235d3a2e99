/*
 * Turns a city's state into cached texts, fills and colours, and paints them as a flag stack on
 * the board or swaps the stack for clickable territory flags in detail mode. The Update methods
 * read the City and store what Draw needs, so a change in the city shows after the matching Update
 * call. Draw keeps the painted stack in a texture and repaints it when its key or size changes.
 * Detail mode builds widgets in the owner's detail layer, which PlaceDetailWidgets then moves
 * along with the camera. After Detach the city pointer is null and the methods that need it return
 * early.
 */
#include "client/board_view/CityView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "client/board_view/BoardPaint.h"
#include "client/board_view/BoardViewManager.h"
#include "client/board_view/CityTerritoryInfoFlagView.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "game/map/GridMapManager.h"
#include "game/match/BoardReader.h"
#include "platform/Texture.h"
#include "platform/WorldDraw.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

// The signs of threshold and net match, so one formula serves both directions. A stock of 3 with
// net 2 gives 7 / 2 = 3.5, so 4 turns to +10; a stock of 4 with net −3 gives −14 / −3 = 4.67, so 5
// turns to −10.
int TurnsToFoodThreshold(int foodNum, int net) {
  if (net == 0) return 0;
  const float threshold = net > 0 ? 10.0f : -10.0f;
  return int(std::ceil((threshold - float(foodNum)) / float(net)));
}

CityView::CityView(BoardViewManager& owner, const City& city) : owner_(owner), city_(&city) {}

CityView::~CityView() { CityDetailHide(); }

// The border lines are stored in the terrain under this view's address, and an empty list removes
// them. The city pointer goes last, once nothing on display still refers to it.
void CityView::Detach() {
  CityDetailHide();
  owner_.Terrain().SetLines(this, {}, {}, 0);
  city_ = nullptr;
}

void CityView::UpdateView() {
  UpdateInfo();
  UpdateResources();
  UpdateHealthBar();
}

void CityView::UpdateInfo() {
  if (!city_) return;
  const PlayerBoard* owner = owner_.Reader().Player(city_->playerID);
  // A city whose owner is not found gets a white flag and no face.
  flagColor_ = owner ? owner->color : RGBA{1, 1, 1, 1};
  face_ = owner && owner->leaderBaseDataSO ? owner->leaderBaseDataSO->leader_Face : std::string();
  name_ = city_->cityDataSO ? city_->cityDataSO->cityName : std::string();
  capital_ = city_->isCapital;
}

void CityView::UpdateResources() {
  if (!city_) return;
  const City& c = *city_;
  peopleText_ = std::to_string(c.workPeopleNum() + c.freePeopleNum);
  // Each person, working or free, eats one food. With 9 food made, 5 workers and 2 free people the
  // net is 2, so the growth countdown is shown.
  const int net = c.foodSpeed() - c.workPeopleNum() - c.freePeopleNum;
  // Both texts are emptied first, so at most one is ever filled, and a net of 0 shows neither.
  growthText_.clear();
  lossText_.clear();
  if (net > 0) growthText_ = std::to_string(TurnsToFoodThreshold(c.foodNum, net)) + "↑";
  if (net < 0) lossText_ = std::to_string(TurnsToFoodThreshold(c.foodNum, net)) + "↓";
  foodText_ = std::to_string(c.foodNum);
  productionText_ = std::to_string(c.productionNum);
  moneyText_ = std::to_string(c.moneySpeed());
  if (detailShown_) CityDetailUpdate();
}

// The fills are held between 0 and 1 and a maximum of 0 gives an empty bar, which also avoids a
// division by zero. The texts show the numbers as they are.
void CityView::UpdateHealthBar() {
  if (!city_) return;
  const City& c = *city_;
  const int maxHP = c.cityDataSO ? c.cityDataSO->maxHP : 0;
  healthFill_ = maxHP > 0 ? std::clamp(float(c.currentHP) / float(maxHP), 0.0f, 1.0f) : 0.0f;
  healthText_ = "血量：" + std::to_string(c.currentHP) + "/" + std::to_string(maxHP);
  stabilityFill_ =
      c.stabilityMax > 0 ? std::clamp(float(c.stabilityNum) / float(c.stabilityMax), 0.0f, 1.0f) : 0.0f;
  stabilityText_ = "稳定度：" + std::to_string(c.stabilityNum) + "/" + std::to_string(c.stabilityMax);
}

void CityView::UpdateTerritoryBorder() {
  if (!city_) return;
  border_.UpdateCityTerritoryBoard(owner_.Reader(), city_->currentV3Int);
  // The border is part of the ground's pictures.
  owner_.Terrain().SetLines(this, border_.borderLines, border_.color, border_.lineWidth);
}

void CityView::CityDetailShow() {
  if (!city_) return;
  // Opening twice rebuilds the mode from the city's present territories instead of stacking a
  // second set of widgets.
  if (detailShown_) CityDetailHide();
  detailShown_ = true;
  ui::Widget& layer = owner_.DetailLayer();
  auto* root = layer.Add<ui::Widget>();
  root->name = "CityDetail";
  root->raycastTarget = false;
  root->Stretch();
  detailRoot_ = root;
  auto* plate = root->Add<ui::Image>("images/ui/panel_dark");
  plate->name = "CityDetail/FreeWorkers";
  plate->sliceBorder = 24;
  plate->sliceScale = 0.5f;
  plate->missingColor = ui::theme::kPanel;
  plate->anchorMin = plate->anchorMax = {0, 0};
  plate->pivot = {0.5f, 1};
  plate->sizeDelta = {210, 34};
  freeWorkerLabel_ = plate->Add<ui::Label>();
  freeWorkerLabel_->Stretch(8, 0, 8, 0);
  freeWorkerLabel_->align = platform::TextAlign::Center;
  freeWorkerLabel_->verticalAlign = ui::VerticalAlign::Middle;
  freeWorkerLabel_->wrap = false;
  freeWorkerLabel_->fontSize = 18;
  freeWorkerLabel_->color = ui::theme::kParchment;
  const auto& cells = owner_.Reader().Cells();
  for (const TerritoryData* t : city_->territorys) {
    if (!t) continue;
    auto cell = cells.CellOf(t);
    // A territory that has no cell on the board has nowhere to stand, so it gets no flag.
    if (!cell) continue;
    auto flag = std::make_unique<CityTerritoryInfoFlagView>(*this, *root, *cell);
    flag->Init(t);
    flags_.push_back(std::move(flag));
  }
  CityDetailUpdate();
}

void CityView::CityDetailUpdate() {
  if (!city_) return;
  freeWorkerText_ = "当前空闲人力：" + std::to_string(city_->freePeopleNum);
  if (freeWorkerLabel_) freeWorkerLabel_->text = freeWorkerText_;
}

// The order matters: each flag's destructor takes its own widget out of detailRoot_, so the flags
// go while that root still exists. The label hangs below the root and goes with it, hence the
// cleared pointer. Calling this with nothing open does no harm.
void CityView::CityDetailHide() {
  flags_.clear();
  if (detailRoot_ && detailRoot_->Parent()) detailRoot_->Parent()->RemoveChild(detailRoot_);
  detailRoot_ = nullptr;
  freeWorkerLabel_ = nullptr;
  detailShown_ = false;
}

// Runs the full UpdateView, since a moved worker changes the counts on the flags as well as the
// buttons. UpdateResources follows because the people numbers feed the flag stack and the free
// worker text.
void CityView::UpdateAllCityTerritoryInfoFlagButton() {
  for (auto& f : flags_) f->UpdateView();
  UpdateResources();
}

void CityView::PlaceDetailWidgets(const BoardPaint& p) {
  if (!detailShown_ || !city_) return;
  const float s = p.uiScale > 0 ? p.uiScale : 1;
  // Each flag takes a little under half its cell's width, so neighbouring flags never touch.
  const float ppu = p.camera.PixelsPerUnit();
  // Positions and sizes are divided by s to get from screen pixels to interface units. At 128
  // pixels per unit and s = 1, k is 0.47 * 128 / 62 = 0.97, a flag about 60 pixels wide. At 64
  // pixels per unit the 0.485 is raised to 0.55.
  const float k = std::clamp(0.47f * ppu / CityTerritoryInfoFlagView::kWidth / s, 0.55f, 1.7f);
  for (auto& f : flags_) {
    Vec2 at = p.ToScreen(owner_.Reader().CellCenter(f->Cell()));
    f->Root()->anchoredPosition = {at.x / s, at.y / s};
    f->Root()->scale = {k, k};
  }
  if (freeWorkerLabel_) {
    Vec2 at = p.ToScreen(owner_.Reader().CellCenter(city_->currentV3Int));
    // Above the city's own cell and the row of cells behind it.
    freeWorkerLabel_->Parent()->anchoredPosition = {at.x / s, (at.y - 0.74f * ppu) / s};
  }
}

namespace {
// The stack's bottom over the city's centre: just over its walls.
float FlagBottom(const BoardPaint& p, float baseY) {
  // The stack is lifted by 0.62 of a unit or by 56 * f pixels, whichever is less. With flagScale
  // 1, f is 1.25: at 100 pixels per unit the lift is 62, at 200 it stops at 70.
  const float f = p.flagScale * CityView::kFlagSize;
  return baseY - std::min(0.62f * p.camera.PixelsPerUnit(), 56 * f);
}
}  // namespace

// Uses the same FlagBottom as Draw, so the rectangle follows the painted stack. Its height adds up
// from DrawStack's parts: 18 for the row, 2 + 13 and 1 + 13 for the bars, 3 + 32 for the flag and
// 16 for the capital mark, 98 together.
platform::RectF CityView::FlagRect(const BoardPaint& p) const {
  if (!city_) return {};
  const Vec2 base = p.ToScreen(owner_.Reader().CellCenter(city_->currentV3Int));
  const float f = p.flagScale * kFlagSize;
  const float bottom = FlagBottom(p, base.y);
  // The flag is 150 wide; produce row, two bars and the flag with its capital mark are 98 high.
  return {base.x - 75 * f, bottom - 98 * f, 150 * f, 98 * f};
}

// A full change from 0 to 1 takes kFlagFadeSeconds, whatever the frame rate; min and max stop the
// last step from overshooting.
void CityView::FadeFlag(float wanted, float dt) {
  const float step = dt / kFlagFadeSeconds;
  if (flagAlpha_ < wanted) flagAlpha_ = std::min(wanted, flagAlpha_ + step);
  else flagAlpha_ = std::max(wanted, flagAlpha_ - step);
}

void CityView::Draw(const BoardPaint& p) const {
  // In detail mode the territory flags and the territory panel tell the city's story.
  if (!city_ || detailShown_) return;
  const Vec3 centre = owner_.Reader().CellCenter(city_->currentV3Int);
  const Vec2 base = p.ToScreen(centre);
  if (attackMarker_) {
    if (platform::Texture* t = p.Picture("images/ui/marker_attack")) {
      platform::SpriteStyle s;
      platform::DrawWorldSprite(p.renderer, p.camera, *t, {centre.x, centre.y}, s);
    }
  }
  const float f = p.flagScale * kFlagSize;
  const float bottom = FlagBottom(p, base.y);
  // The flag, bars and produce are drawn once into a picture of their own and copied while
  // nothing on them changes.
  const int w = int(std::ceil(kStackWidth * f)), h = int(std::ceil(kStackHeight * f));
  // Whatever DrawStack reads has to be part of this key, or the old picture stays on screen after
  // a change. The two fills are left out because they follow from the numbers in the health and
  // stability texts.
  const std::string key = name_ + "|" + face_ + "|" + peopleText_ + "|" + growthText_ + lossText_ + "|" +
                          foodText_ + "|" + productionText_ + "|" + moneyText_ + "|" + healthText_ + "|" +
                          stabilityText_ + "|" + std::to_string(f) + "|" + std::to_string(capital_) +
                          std::to_string(flagColor_.r + 2 * flagColor_.g + 4 * flagColor_.b);
  SDL_Renderer* r = p.renderer.Sdl();
  if (!stack_ || stack_->Width() != w || stack_->Height() != h || stackKey_ != key) {
    // A new picture each time: it never changes once drawn, so the renderer may keep its copies
    // (on the software renderer the copy is blended far faster, faded or not).
    stack_.reset();
    if (SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      stack_ = std::make_unique<platform::Texture>(t, w, h);
    }
    if (stack_) {
      // Target and clip are put back afterwards, because the rest of the board is still being
      // drawn through the same renderer. The clip is read before the switch, while it still
      // belongs to the old target.
      SDL_Texture* previous = SDL_GetRenderTarget(r);
      SDL_Rect clip;
      const SDL_bool clipped = SDL_RenderIsClipEnabled(r);
      if (clipped) SDL_RenderGetClipRect(r, &clip);
      SDL_SetRenderTarget(r, stack_->Sdl());
      SDL_RenderSetClipRect(r, nullptr);
      p.renderer.Clear({0, 0, 0, 0});
      DrawStack(p, float(w) / 2, float(h));
      SDL_SetRenderTarget(r, previous);
      if (clipped) SDL_RenderSetClipRect(r, &clip);
      stack_->MarkImmutable();
      stackKey_ = key;
    }
  }
  if (stack_) {
    // The tint fades the finished picture as a whole, so the parts beneath the face and bars do
    // not shine through.
    platform::SpriteStyle fade;
    fade.tint = {1, 1, 1, flagAlpha_};
    p.renderer.DrawTexture(*stack_, {std::round(base.x - float(w) / 2), std::round(bottom - float(h)),
                                     float(w), float(h)}, fade);
  } else {
    DrawStack(p, base.x, bottom);
  }
}

// Builds the stack upwards from its bottom centre, each part placed from the one below. Taking
// that point as an argument lets the same code paint into the cached picture or straight onto the
// board.
void CityView::DrawStack(const BoardPaint& p, float cx, float bottom) const {
  const float f = p.flagScale * kFlagSize;
  const Vec2 base{cx, bottom};
  const float w = 150 * f;
  const float x0 = base.x - w / 2;
  // Produce row: food, production, money per turn, and the people countdown.
  const float rowH = 18 * f;
  const float rowY = bottom - rowH;
  {
    struct Item {
      int icon;
      const std::string* text;
    } items[] = {{0, &foodText_}, {1, &productionText_}, {2, &moneyText_}};
    float total = 0;
    // The widths are measured before anything is drawn, since the row's background and starting
    // point depend on the total.
    for (auto& it : items) total += rowH + 2 * f + p.Measure(*it.text, 14 * f).x + 6 * f;
    const std::string& turns = !growthText_.empty() ? growthText_ : lossText_;
    if (!turns.empty()) total += p.Measure(turns, 14 * f, true).x + 4 * f;
    platform::RectF bg{base.x - total / 2 - 4 * f, rowY, total + 8 * f, rowH};
    p.renderer.FillRect(bg, {0.08f, 0.06f, 0.05f, 0.72f});
    float x = bg.x + 4 * f;
    platform::Texture* sheet = p.Picture("images/ui/资源图标精灵图集");
    for (auto& it : items) {
      if (sheet) {
        platform::SpriteStyle s;
        // The sheet holds icons 64 pixels wide side by side, so icon 2 starts at x = 128.
        s.source = {float(it.icon * 64), 0, 64, 64};
        p.renderer.DrawTexture(*sheet, {x, rowY + 1 * f, rowH - 2 * f, rowH - 2 * f}, s);
      }
      x += rowH;
      p.TextLeft(*it.text, {x, rowY + rowH / 2}, 14 * f, ui::theme::kText);
      x += p.Measure(*it.text, 14 * f).x + 6 * f;
    }
    if (!turns.empty()) {
      RGBA c = !growthText_.empty() ? RGBA{0.55f, 0.95f, 0.45f, 1} : RGBA{1, 0.45f, 0.35f, 1};
      p.TextLeft(turns, {x, rowY + rowH / 2}, 14 * f, c, true);
    }
  }
  // Health and stability bars with their texts.
  const float barH = 13 * f;
  const float stabilityY = rowY - 2 * f - barH;
  const float healthY = stabilityY - 1 * f - barH;
  p.Bar({x0 + 10 * f, healthY, w - 20 * f, barH}, healthFill_, "images/ui/bar_fill_hp");
  p.TextCentered(healthText_, {base.x, healthY + barH / 2}, 11 * f, {1, 1, 1, 1});
  p.Bar({x0 + 10 * f, stabilityY, w - 20 * f, barH}, stabilityFill_, "images/ui/bar_fill_stability");
  p.TextCentered(stabilityText_, {base.x, stabilityY + barH / 2}, 11 * f, {1, 1, 1, 1});
  // The flag: owner's colour, leader face, name, people; the capital's flag above its corner.
  const float flagH = 32 * f;
  const float flagY = healthY - 3 * f - flagH;
  platform::RectF flag{x0, flagY, w, flagH};
  p.Image("images/ui/city_flag_bg", flag, flagColor_, flagColor_);
  const float face = flagH - 4 * f;
  p.Image(face_, {x0 + 3 * f, flagY + 2 * f, face, face}, {1, 1, 1, 1}, {0.3f, 0.25f, 0.2f, 1});
  if (capital_)
    p.Image("images/ui/capital_flag", {x0 + w - 16 * f, flagY - 16 * f, 14 * f, 21 * f});
  platform::Texture* sheet = p.Picture("images/ui/资源图标精灵图集");
  const float pw = p.Measure(peopleText_, 16 * f, true).x;
  const float px = x0 + w - 8 * f - pw;
  // A long name is written smaller rather than run into the people count.
  const float room = px - 21 * f - (x0 + face + 8 * f);
  float nameSize = 17 * f;
  const float nameWidth = p.Measure(name_, nameSize, true).x;
  // With f = 1 the name starts 36 from the left edge. A people count 20 wide begins at 122, which
  // leaves 122 − 21 − 36 = 65; a name 85 wide then shrinks from 17 to 17 * 65 / 85 = 13. The size
  // stops at 11, however long the name.
  if (nameWidth > room && nameWidth > 0) nameSize = std::max(11 * f, nameSize * room / nameWidth);
  p.TextLeft(name_, {x0 + face + 8 * f, flagY + flagH / 2}, nameSize, {1, 1, 1, 1}, true);
  if (sheet) {
    platform::SpriteStyle s;
    s.source = {3 * 64, 0, 64, 64};
    p.renderer.DrawTexture(*sheet, {px - 19 * f, flagY + 7 * f, 18 * f, 18 * f}, s);
  }
  p.TextLeft(peopleText_, {px, flagY + flagH / 2}, 16 * f, {1, 0.95f, 0.8f, 1}, true);
}

}  // namespace tx::client
