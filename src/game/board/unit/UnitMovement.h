// Moves one unit along a movement path: the board changes at once, then the picture either jumps
// (computer players) or walks cell by cell on game time (people).
#pragma once
#include <vector>

#include "core/routine.h"
#include "core/types.h"

namespace tx {

class Unit;

class UnitMovement {
 public:
  // Seconds of game time of one step's glide and of the pause between steps.
  static constexpr double kStepGlideSeconds = 0.2;
  static constexpr double kStepPauseSeconds = 0.2;

  explicit UnitMovement(Unit* unit) : unit(unit) {}
  ~UnitMovement();
  UnitMovement(const UnitMovement&) = delete;
  UnitMovement& operator=(const UnitMovement&) = delete;

  Unit* unit = nullptr;
  bool isMoving = false;
  RoutineId moveRoutine;  // the running move, if any
  // Where the unit's picture is in the world while it walks (a view draws the unit here); the
  // walk's glides move it step by step on game time.
  Vec3 picturePosition;

  // Walks the path (first step first, destination last). Moving ends the unit's movement for
  // the turn, adds the path length to its distance walked and cancels an occupation or
  // destruction.
  void MoveStepByStep(const std::vector<V3Int>& path, bool isDirectlyMove);
  // Places the picture at a world point.
  void SetPicturePosition(Vec3 position);
  // Stops a move in progress (the unit died or the match ends).
  void Stop();

 private:
  Routine MoveRoutine(std::vector<V3Int> path, bool isDirectlyMove);
  Routine Glide(Vec3 target, double duration);
};

}  // namespace tx
