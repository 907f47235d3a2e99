#include "client/board_view/UnitView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "client/board_view/BoardPaint.h"
#include "client/board_view/BoardViewManager.h"
#include "core/runtime.h"
#include "game/board/PlayerBoard.h"
#include "game/match/BoardReader.h"
#include "game/board/unit/Unit.h"
#include "game/board/unit/UnitMovement.h"
#include "game/so/UnitDataSO.h"
#include "platform/Texture.h"
#include "platform/WorldDraw.h"

namespace tx::client {

namespace {

// The picture's feet stand on the cell's centre, a quarter of its height above its bottom edge.
constexpr Vec2 kFeet{0.5f, 0.75f};
constexpr float kPictureScale = 1.45f;
// A jump of the picture longer than this (world units) is a computer player's move to replay.
constexpr float kReplayJump = 0.2f;

float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

UnitView::UnitView(BoardViewManager& owner, const Unit& unit) : owner_(owner), unit_(&unit) {}

UnitView::~UnitView() = default;

void UnitView::Init() {
  if (!unit_) return;
  data_ = unit_->unitDataSO;
  ownerID_ = unit_->playerID;
  if (const PlayerBoard* board = owner_.Reader().Player(ownerID_)) ownerColor_ = board->color;
  type_ = data_ ? data_->unitType : UnitType::步;
  picture_ = data_ ? data_->unitImageLeft : std::string();
  facingRight_ = false;
  shown_ = target_ = unit_->unitMovement ? unit_->unitMovement->picturePosition
                                         : owner_.Reader().CellCenter(unit_->currentGridPos);
  walk_.clear();
  UpdateUnitInfoIcon();
  UpdateAlpha();
}

void UnitView::Refresh() {
  if (!unit_) return;
  maxHP_ = unit_->unitAttr.maxHP;
  hp_ = unit_->currentHP;
  hpFill_ = maxHP_ > 0 ? std::clamp(float(hp_) / float(maxHP_), 0.0f, 1.0f) : 0.0f;
}

void UnitView::UpdateUnitInfoIcon() {
  if (!unit_) return;
  Refresh();
  if (unit_->isOccupied) {
    countdown_ = unit_->roundCountDown;
    countdownLabel_ = "占领中...";
  } else if (unit_->isDestroyed) {
    countdown_ = unit_->roundCountDown;
    countdownLabel_ = "破坏中...";
  } else {
    countdown_ = 0;
    countdownLabel_.clear();
  }
  engagement_ = unit_->unitDisengageCountDown > 0
                    ? "战" + std::to_string(unit_->unitDisengageCountDown)
                    : std::string();
}

void UnitView::UpdateAlpha() {
  if (!unit_) return;
  tint_ = unit_->isMoved && unit_->isAttacked ? RGBA{0.25f, 0.25f, 0.25f, 1} : RGBA{1, 1, 1, 1};
}

void UnitView::UpdateDirection(int direction) {
  if (!data_) return;
  facingRight_ = direction == 1;
  picture_ = facingRight_ ? data_->unitImageRight : data_->unitImageLeft;
}

void UnitView::ShowDamage(int value) {
  Refresh();
  // The number rises from above the unit's head.
  Vec3 at = target_;
  at.y += 0.55f;
  owner_.ShowDamagePopup(-value, {1, 0, 0, 1}, at);
}

void UnitView::Flash() { flash_.Flash(); }

void UnitView::SetWorldPosition(Vec3 position) {
  if (Walking()) {
    // A replayed walk ends where the rules put the picture.
    if (Length(position - walk_.back()) > 1e-3f) walk_.back() = position;
    target_ = position;
    return;
  }
  const float jump = Length(position - shown_);
  if (jump > kReplayJump) {
    ReplayWalk({position});
    return;
  }
  target_ = shown_ = position;
}

void UnitView::ReplayWalk(const std::vector<Vec3>& points) {
  if (points.empty()) return;
  walk_ = points;
  target_ = points.back();
  float length = 0;
  Vec3 at = shown_;
  for (const Vec3& p : walk_) {
    length += Length(p - at);
    at = p;
  }
  // Long walks go faster, so that no replay outlasts the computer player's pause.
  walkSpeed_ = std::max(kReplaySpeed, length / kReplayMaxSeconds);
}

void UnitView::ShowSelectMarker(bool shown) { selectMarker_ = shown; }
void UnitView::ShowAttackMarker(bool shown) { attackMarker_ = shown; }

void UnitView::Remove() {
  unit_ = nullptr;
  dying_ = true;
  deathTime_ = 0;
  selectMarker_ = attackMarker_ = false;
}

bool UnitView::Tick(double, float dt) {
  if (unit_ && unit_->unitMovement) SetWorldPosition(unit_->unitMovement->picturePosition);
  if (Walking()) {
    float step = walkSpeed_ * dt;
    while (step > 0 && !walk_.empty()) {
      Vec3 d = walk_.front() - shown_;
      const float len = Length(d);
      if (len <= step) {
        shown_ = walk_.front();
        step -= len;
        walk_.erase(walk_.begin());
        // Each step faces the way it goes, as the person's walks do.
        if (!walk_.empty() && data_) UpdateDirection(walk_.front().x >= shown_.x ? 1 : -1);
      } else {
        shown_ = shown_ + d * (step / len);
        step = 0;
      }
    }
  }
  if (dying_) {
    deathTime_ += dt;
    // The last blow's flash and line finish before the picture is let go.
    if (deathTime_ >= kDeathFadeSeconds && !line_.Visible() && !Walking()) return false;
  }
  return true;
}

void UnitView::Draw(const BoardPaint& p) const {
  const platform::Camera& cam = p.camera;
  const float fade = dying_ ? std::max(0.0f, 1 - deathTime_ / kDeathFadeSeconds) : 1.0f;
  if (fade <= 0) return;
  const float ppu = cam.PixelsPerUnit();
  // Ground markers under the unit: selection and attack.
  auto ground = [&](const char* marker) {
    if (platform::Texture* t = p.Picture(marker)) {
      platform::SpriteStyle s;
      s.pivot = {0.5f, 0.5f};
      platform::DrawWorldSprite(p.renderer, cam, *t, {shown_.x, shown_.y}, s);
    }
  };
  if (selectMarker_) ground("images/ui/marker_select");
  if (attackMarker_) ground("images/ui/marker_attack");

  platform::Texture* tex = p.Picture(picture_);
  const float size = 128.0f * kPictureScale * ppu / 128.0f;
  const Vec2 feet = cam.WorldToScreen({shown_.x, shown_.y});
  platform::RectF rect{feet.x - size * kFeet.x, feet.y - size * kFeet.y, size, size};
  if (tex) {
    // Only the figure is drawn, not the picture's empty margins.
    const platform::RectF box = OpaqueBounds(picture_, tex->Width(), tex->Height());
    const float kx = size / float(tex->Width()), ky = size / float(tex->Height());
    const platform::RectF dst{rect.x + box.x * kx, rect.y + box.y * ky, box.w * kx, box.h * ky};
    platform::SpriteStyle s;
    s.tint = {tint_.r, tint_.g, tint_.b, tint_.a * fade};
    s.source = box;
    p.renderer.DrawTexture(*tex, dst, s);
    if (flash_.flashAmount > 0) {
      // The flash lays white over the picture's own shape.
      platform::SpriteStyle w;
      w.tint = {1, 1, 1, flash_.flashAmount * fade};
      w.source = box;
      w.additive = true;
      p.renderer.DrawTexture(*tex, dst, w);
    }
  } else {
    p.renderer.FillRect({rect.x + size * 0.3f, rect.y + size * 0.3f, size * 0.4f, size * 0.45f},
                        {ownerColor_.r, ownerColor_.g, ownerColor_.b, fade});
  }
  if (dying_) return;

  // Badges and bars keep a readable size however far the board is zoomed out.
  const float d = p.decorScale;
  const float top = rect.y + size * 0.12f;
  // Health bar over the head.
  const float barW = 46 * d, barH = 7 * d;
  // Opaque fills: a hundred units' bars cost next to nothing.
  const platform::RectF bar{std::round(feet.x - barW / 2), std::round(top - barH), std::round(barW),
                            std::max(3.0f, std::round(barH))};
  p.renderer.FillRect(bar, {0.09f, 0.07f, 0.06f, 1});
  if (hpFill_ > 0) {
    const float fw = std::max(1.0f, std::round((bar.w - 2) * hpFill_));
    p.renderer.FillRect({bar.x + 1, bar.y + 1, fw, bar.h - 2}, {0.78f, 0.16f, 0.12f, 1});
    p.renderer.FillRect({bar.x + 1, bar.y + 1, fw, std::max(1.0f, (bar.h - 2) / 3)}, {0.95f, 0.42f, 0.32f, 1});
  }
  // Type badge at the bar's left end, in the owner's colour.
  const float badge = 20 * d;
  platform::RectF b{feet.x - barW / 2 - badge * 0.8f, top - barH / 2 - badge / 2, badge, badge};
  if (platform::Texture* t = owner_.TypeBadge(p.renderer, type_, ownerColor_)) p.renderer.DrawTexture(*t, b);
  // Engaged in a fight: "战N" at the bar's right end.
  if (!engagement_.empty()) {
    Vec2 m = p.Measure(engagement_, 13 * d, true);
    platform::RectF plate{feet.x + barW / 2 + 2 * d, top - barH / 2 - (m.y + 2 * d) / 2, m.x + 6 * d,
                          m.y + 2 * d};
    p.renderer.FillRect(plate, {0.55f, 0.08f, 0.06f, 0.9f});
    p.TextCentered(engagement_, {plate.x + plate.w / 2, plate.y + plate.h / 2}, 13 * d,
                   {1, 0.92f, 0.8f, 1}, true);
  }
  // Occupation or destruction under way: label and turns left under the feet.
  if (!countdownLabel_.empty()) {
    const std::string number = std::to_string(countdown_);
    Vec2 lm = p.Measure(countdownLabel_, 13 * d);
    Vec2 nm = p.Measure(number, 17 * d, true);
    const float w = lm.x + nm.x + 12 * d, h = std::max(lm.y, nm.y) + 2 * d;
    platform::RectF plate{feet.x - w / 2, feet.y + 6 * d, w, h};
    p.renderer.FillRect(plate, {0.1f, 0.08f, 0.06f, 0.85f});
    p.renderer.DrawRectOutline(plate, 1, {0.86f, 0.7f, 0.38f, 0.9f});
    p.TextLeft(countdownLabel_, {plate.x + 4 * d, plate.y + h / 2}, 13 * d, {0.95f, 0.9f, 0.78f, 1});
    p.TextLeft(number, {plate.x + 8 * d + lm.x, plate.y + h / 2}, 17 * d, {1, 0.85f, 0.4f, 1}, true);
  }
}

void UnitView::DrawOverlay(const BoardPaint& p) const { line_.Draw(p); }

platform::RectF UnitView::FigureRect(const BoardPaint& p) const {
  const float size = kPictureScale * p.camera.PixelsPerUnit();
  const Vec2 feet = p.camera.WorldToScreen({shown_.x, shown_.y});
  const platform::RectF whole{feet.x - size * kFeet.x, feet.y - size * kFeet.y, size, size};
  platform::RectF figure = whole;
  if (platform::Texture* tex = p.Picture(picture_)) {
    const platform::RectF box = OpaqueBounds(picture_, tex->Width(), tex->Height());
    const float kx = size / float(tex->Width()), ky = size / float(tex->Height());
    figure = {whole.x + box.x * kx, whole.y + box.y * ky, box.w * kx, box.h * ky};
  }
  // The health bar and its badge over the head, as Draw puts them.
  const float d = p.decorScale, barW = 46 * d, barH = 7 * d, badge = 20 * d;
  const float top = whole.y + size * 0.12f;
  const float left = std::min(figure.x, feet.x - barW / 2 - badge * 0.8f);
  const float right = std::max(figure.x + figure.w, feet.x + barW / 2);
  const float up = std::min(figure.y, top - barH / 2 - badge / 2);
  return {left, up, right - left, figure.y + figure.h - up};
}

}  // namespace tx::client
