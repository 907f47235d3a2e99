// A unit's picture on the board: its kind facing left or right, the type badge in its owner's
// colour, the health bar, the "占领中..." / "破坏中..." countdown, the "战{0}" engagement mark,
// the selection and attack markers, the hit flash and its attack line; drawn at a quarter
// brightness once the unit has moved and attacked. A person's unit walks as the rules glide it;
// a computer player's units jump on the board at once, and their pictures walk the path over a
// moment so the person can follow the turn.
#pragma once
#include <string>

#include "client/board_view/AttackLine.h"
#include "client/vfx/HitFlashEffect.h"
#include "core/types.h"
#include <vector>

#include "game/so/Enums.h"
#include "platform/Renderer.h"

namespace tx {
class Unit;
struct UnitDataSO;
}

namespace tx::client {

class BoardViewManager;
struct BoardPaint;

class UnitView {
 public:
  UnitView(BoardViewManager& owner, const Unit& unit);
  ~UnitView();
  UnitView(const UnitView&) = delete;
  UnitView& operator=(const UnitView&) = delete;

  // Seconds a dead unit's picture takes to fade away.
  static constexpr float kDeathFadeSeconds = 0.45f;
  // A computer player's move is replayed at this many world units a second, within these bounds.
  static constexpr float kReplaySpeed = 2.2f;
  static constexpr float kReplayMaxSeconds = 0.9f;

  // The new unit's picture: its kind facing left, its owner's colour, its place.
  void Init();
  // Health, countdown and engagement marks.
  void UpdateUnitInfoIcon();
  // A quarter brightness once the unit has moved and attacked.
  void UpdateAlpha();
  // 1: faces right, else left.
  void UpdateDirection(int direction);
  // The floating "HP-{0}" over the unit.
  void ShowDamage(int value);
  void Flash();
  // The picture's place in the world (the rules' picture position, followed every frame).
  void SetWorldPosition(Vec3 position);
  // A computer player's move that happened at once: the picture walks these cell centres.
  void ReplayWalk(const std::vector<Vec3>& points);
  void ShowSelectMarker(bool shown);
  void ShowAttackMarker(bool shown);
  // The unit died: the picture fades away and never reads the unit again.
  void Remove();

  // Per frame: follows the rules' picture position, the replayed walk and the death fade; false
  // once the picture is gone.
  bool Tick(double now, float dt);
  void Draw(const BoardPaint& paint) const;
  // Drawn after every unit: markers over neighbours, the attack line.
  void DrawOverlay(const BoardPaint& paint) const;
  // Where the figure and its health bar stand on screen.
  platform::RectF FigureRect(const BoardPaint& paint) const;

  // What the picture shows (tests and the screen's state read these).
  const Unit* GetUnit() const { return unit_; }
  bool Dying() const { return dying_; }
  int OwnerID() const { return ownerID_; }
  const UnitDataSO* Data() const { return data_; }
  const std::string& Picture() const { return picture_; }
  bool FacingRight() const { return facingRight_; }
  RGBA Tint() const { return tint_; }
  Vec3 WorldPosition() const { return shown_; }
  Vec3 TargetPosition() const { return target_; }
  bool Walking() const { return !walk_.empty(); }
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
  const Unit* unit_ = nullptr;
  const UnitDataSO* data_ = nullptr;
  int ownerID_ = -1;
  RGBA ownerColor_{1, 1, 1, 1};
  UnitType type_ = UnitType::步;
  std::string picture_;
  bool facingRight_ = false;
  RGBA tint_{1, 1, 1, 1};
  Vec3 shown_, target_;
  // The replayed walk: the points still ahead, and the speed along them.
  std::vector<Vec3> walk_;
  float walkSpeed_ = kReplaySpeed;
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
