// AIMoveBase: the base of every move action an AI puts in its looping list.
// It carries the move's name and number, its steering record and the stun
// hook that ends it, and the standard steps the moves are built from:
// direction and point steering, the controller's start, steer and stop, the
// walk window, timed ends, the random direction draw with its free-run
// check, path following, the near check and the parkour shift.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIMoveKind.h"
#include "entity_view/JoyData.h"
#include "framework/actions/ActionBasic.h"
#include "framework/actions/ConditionBase.h"
#include "maps/Grid.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace TableTool {
class Operation_move;
}
class EntityBase;
class MoveControl;
class AttackControl;
class MapCreator;
class FindPath;

class AIMoveBase : public ActionBasic::ActionUIBase, public AIMoveKind {
 public:
  using Node = Grid::NodeItem;

  // className is the move's full type name; its last four characters give
  // the move number.
  AIMoveBase(EntityBase* entity, std::string className);
  ~AIMoveBase() override;

  // The stun hook: a stun that begins ends the move.
  void OnDizzy(bool dizzy);

  // A time condition of ms milliseconds of the battle clock, started now.
  static std::shared_ptr<ConditionTime> GetConditionTime(int32_t ms);
  // The same for a drawn duration between min and max milliseconds.
  static std::shared_ptr<ConditionTime> GetConditionRandomTime(int32_t min, int32_t max);
  // The move number of a type name: its last four characters as digits, else 0.
  static int32_t ParseClassID(const std::string& className);

  const TableTool::Operation_move* Data = nullptr;
  std::string ClassName;
  int32_t ClassID = 0;
  JoyData m_MoveData;
  EntityBase* m_Entity = nullptr;

 protected:
  void OnInit() override;
  void OnForceEnd() override {}
  void OnEnd1() override;
  // The move's own start.
  virtual void OnInitBase() = 0;

  // ---- Standard steps ----
  // The entity while it exists, else none.
  EntityBase* Entity() const;
  MoveControl* MoveCtrl() const;
  AttackControl* Aim() const;
  bool Attacking() const;
  bool CtrlMoving() const;
  static float Now();
  static float Delta();
  // The hero of the running battle, or none.
  static EntityBase* Hero();
  static MapCreator* Map();
  static FindPath* Path();
  engine::Vector3 Position() const;

  enum class Turn { None, Gradual, AtOnce };
  // Direction steering from a 2D direction (x along world x, y along z).
  void SteerDirection(float x, float y, Turn turn);
  // Point steering toward a world point.
  void SteerPoint(engine::Vector3 p);
  // Aims the record at a world point (direction and angle, the walk
  // direction left as it is), turns toward it and makes it the entity's move
  // target, which a walk stops on.
  void AimAtMoveTarget(engine::Vector3 p);
  void TurnToAngle();
  void StartCtrl();
  void SteerCtrl();
  void StopCtrl();
  // The walk window: steer (or restart a broken-off walk) while it lasts,
  // stop and end once it has passed. `start` runs the window's start branch.
  void WalkWindow(float windowStart, float windowLength, const std::function<void()>& start);
  // A timed end from now.
  void SetTimedEnd(std::shared_ptr<ConditionTime> condition);

  // The random direction draw; with `check` the free-run check of
  // `distanceOf(windowLength)` is applied (at most 100 redraws).
  struct Draw {
    float nextTime = 0, duration = 0, x = 0, y = 0;
  };
  Draw DrawDirection(float min, float max) const;
  // A unit direction from two uniform draws in [-1, 1] (x, then y).
  static void DrawUnitDirection(float& x, float& y);
  // Whether a walk of `distance` along `direction` is free of walls.
  bool IsRunFree(engine::Vector3 direction, float distance) const;
  // Draws windows and directions until one is free (at most 101 draws; the
  // last stands) and fills the record by direction steering without a turn.
  void RandomDirectionWithCheck(float min, float max, float& nextTime, float& duration, float& x, float& y);

  // Path following toward a world point.
  void FindPathTo(engine::Vector3 to, std::vector<Node>& path) const;
  engine::Vector3 NodePoint(const Node& node, bool parkourShift) const;
  static engine::Vector3 ParkourShift(engine::Vector3 p);
  // The near check against a target: flyers on distance alone, walkers
  // also need a clear line on "Stone" and "Waters". `dir` gets the vector.
  bool IsNearTarget(EntityBase* target, float nearDistance, bool fly, engine::Vector3* dir = nullptr) const;

 private:
  engine::Ref<EntityBase> entityRef_;
  bool dizzyHooked_ = false;
};
