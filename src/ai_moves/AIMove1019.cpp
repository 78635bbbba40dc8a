// Move 1019: the announced high leap.
#include "ai_moves/AIMove1019.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

// The leap runs on starttime, a sum of Delta(), in three stages: a wait on the ground, an arc of
// alltime seconds and a landing that calls End. OnInitBase fixes the landing point before it turns
// the entity and lays the warning circle, since both use it. OnEnd lays the bullet at the entity's
// current position, so a leap cut short strikes where it was stopped.
AIMove1019::AIMove1019(EntityBase* entity, std::string className) : AIMoveBase(entity, std::move(className)) {}

Vector3 AIMove1019::GetRandomPosition() const {
  MapCreator* map = Map();
  EntityBase* hero = Hero();
  if (map == nullptr || hero == nullptr) return Position();
  return map->GetRandomPositionInsideRoom(hero->position(), 4, 0, true);
}

void AIMove1019::OnInitBase() {
  EntityBase* e = Entity();
  starttime = 0;
  speedratio = alltime / 1.3f;
  // At the default alltime of 1.3 the wait is about 0.3 s, and speedratio is 1, so the clip's
  // speed is changed by 0.
  delaytime = alltime * 0.23f;
  halftime = alltime / 2;
  startpos = Position();
  target = Hero();
  endx = GetRandomPosition().x;
  endz = GetRandomPosition().z;
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(e)) ctrl->UpdateAnimationSpeed("Skill", speedratio - 1);
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Skill");
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(perendx, perendz));
  BulletHelper::CreateTipRedCircle(e, Vector3(endx, 0, endz), 2, 0.8f);
}

void AIMove1019::MoveNormal() {
  starttime += Delta();
  if (starttime >= delaytime) OnFly(starttime - delaytime);
}

void AIMove1019::OnFly(float sinceTakeOff) {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float t = sinceTakeOff / alltime;
  if (t < 1) {
    // The height is a parabola that is 0 at t = 0 and t = 1: with g = 10, t = 0.25 gives 7.5 and t
    // = 0.5 gives the peak of 10 above the start.
    const float y = startpos.y + g * (1 - 4 * (t - 0.5f) * (t - 0.5f));
    e->SetPosition(Vector3(startpos.x + t * (endx - startpos.x), y, startpos.z + t * (endz - startpos.z)));
    return;
  }
  const Vector3 p = e->position();
  // The last airborne step had t below 1 and may have left the entity above the floor, so the
  // height is set to 0 here while x and z stay.
  e->SetPosition(Vector3(p.x, 0, p.z));
  End();
}

void AIMove1019::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // An entity that died during the move leaves no bullet.
  if (e->m_EntityData && e->m_EntityData->CurrentHP > 0)
    BulletPools::Bullet().CreateBullet(e, attackId, e->position(), 0);
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Idle");
}

AI_MOVE_REGISTER(AIMove1019);
