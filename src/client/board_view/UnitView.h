// A unit's picture on the board: its kind facing left or right, the type badge in its owner's
// colour, the health bar, the "占领中..." / "破坏中..." countdown, the "战{0}" engagement mark,
// the selection and attack markers, the hit flash and its attack line; drawn at a quarter
// brightness once the unit has moved and attacked. A computer player's units jump on the board
// at once; their pictures walk there over a moment so the person can follow the turn.
#pragma once
#include <string>

#include "client/board_view/AttackLine.h"
#include "client/vfx/HitFlashEffect.h"
#include "core/types.h"
#include "game/board/unit/IUnitView.h"
#include "game/so/Enums.h"

namespace tx {
struct UnitDataSO;
}

namespace tx::client {

class BoardViewManager;
struct BoardPaint;

class UnitView : public IUnitView {
 public:
  UnitView(BoardViewManager& owner, Unit& unit);
  ~UnitView() override;

  // Seconds a dead unit's picture takes to fade away.
  static constexpr float kDeathFadeSeconds = 0.45f;
  // A computer player's move is replayed at this many world units a second, within these bounds.
  static constexpr float kReplaySpeed = 2.2f;
  static constexpr float kReplayMaxSeconds = 0.9f;

  void Init(Unit& unit) override;
  void UpdateUnitInfoIcon() override;
  void UpdateAlpha() override;
  void UpdateDirection(int direction) override;
  void ShowDamage(int value) override;
  void Flash() override;
  void SetWorldPosition(Vec3 position) override;
  void ShowSelectMarker(bool shown) override;
  void ShowAttackMarker(bool shown) override;
  void Remove() override;

  // Per frame: the replayed walk and the death fade; false once the picture is gone.
  bool Tick(double now, float dt);
  void Draw(const BoardPaint& paint) const;
  // Drawn after every unit: markers over neighbours, the attack line.
  void DrawOverlay(const BoardPaint& paint) const;

  // What the picture shows (tests and the screen's state read these).
  Unit* GetUnit() const { return unit_; }
  bool Dying() const { return dying_; }
  int OwnerID() const { return ownerID_; }
  const UnitDataSO* Data() const { return data_; }
  const std::string& Picture() const { return picture_; }
  bool FacingRight() const { return facingRight_; }
  RGBA Tint() const { return tint_; }
  Vec3 WorldPosition() const { return shown_; }
  Vec3 TargetPosition() const { return target_; }
  bool Walking() const { return walkTime_ < walkDuration_; }
  bool SelectMarkerShown() const { return selectMarker_; }
  bool AttackMarkerShown() const { return attackMarker_; }
  float HealthFill() const { return hpFill_; }
  // The countdown panel's number and label; empty label when hidden.
  int Countdown() const { return countdown_; }
  const std::string& CountdownLabel() const { return countdownLabel_; }
  // "战{0}" or empty.
  const std::string& EngagementText() const { return engagement_; }
  const HitFlashEffect& HitFlash() const { return flash_; }
  AttackLine& Line() { return line_; }
  const AttackLine& Line() const { return line_; }

 private:
  void Refresh();

  BoardViewManager& owner_;
  Unit* unit_ = nullptr;
  const UnitDataSO* data_ = nullptr;
  int ownerID_ = -1;
  RGBA ownerColor_{1, 1, 1, 1};
  UnitType type_ = UnitType::步;
  std::string picture_;
  bool facingRight_ = false;
  RGBA tint_{1, 1, 1, 1};
  Vec3 shown_, target_, walkFrom_;
  float walkTime_ = 0, walkDuration_ = 0;
  bool selectMarker_ = false, attackMarker_ = false;
  float hpFill_ = 1;
  int hp_ = 0, maxHP_ = 0;
  int countdown_ = 0;
  std::string countdownLabel_;
  std::string engagement_;
  bool dying_ = false;
  float deathTime_ = 0;
  HitFlashEffect flash_;
  AttackLine line_;
};

}  // namespace tx::client
