// Move 1200: the chase start that ends on its first free tick.
#include "ai_moves/AIMove1200.h"

#include "ai_moves/AIMoveRegistry.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"

// Starts a walk toward the hero and lets the base's walk window decide when it ends. The start
// finds a path, steers at its first node, turns the entity to the recorded angle and starts the
// controller. Each later tick is skipped while the entity attacks and otherwise goes to
// WalkWindow, which gets a callback that can start the controller again.
AIMove1200::AIMove1200(EntityBase* entity, float nearpos, int32_t mn, int32_t mx, bool isfly)
    : AIMoveBase(entity, "AIMove1200"), min(mn), max(mx == -1 ? mn : mx), NearPos(nearpos), isFly(isfly) {}

void AIMove1200::RandomNextMove() {
  RandomDirectionWithCheck(static_cast<float>(min), static_cast<float>(max), Move_NextTime, Move_NextDurationTime,
                           Move_NextX, Move_NextY);
}

void AIMove1200::OnInitBase() {
  target = Hero();
  neardelaytime = 0.2f;
  bNear = false;
  findDelay = GameLogic::Random(0.5f, 0.7f);
  findpath.clear();
  if (target != nullptr) {
    FindPathTo(target->position(), findpath);
    if (!findpath.empty()) {
      nextpos = NodePoint(findpath.front(), false);
      SteerPoint(nextpos);
    }
  }
  findTime = Now();
  // Turns to whatever angle the move record holds; with no hero or no path, SteerPoint has not set
  // a new one in this run.
  if (AttackControl* aim = Aim()) aim->RotateHero(m_MoveData.angle);
  StartCtrl();
}

void AIMove1200::OnUpdate() {
  if (Attacking()) return;
  WalkWindow(Move_NextTime, Move_NextDurationTime, [this] { StartCtrl(); });
}

AI_MOVE_REGISTER(AIMove1200, float, int32_t, int32_t, bool);
