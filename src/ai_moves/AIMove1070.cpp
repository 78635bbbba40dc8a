// Move 1070: the high leap onto the hero.
#include "ai_moves/AIMove1070.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

AIMove1070::AIMove1070(EntityBase* entity) : AIMoveBase(entity, "AIMove1070") {}

void AIMove1070::OnInitBase() {
  EntityBase* e = Entity();
  starttime = 0;
  // The wind-up is 0.23 * 0.9 = 0.207 s, so the whole move lasts about 1.107 s.
  delaytime = 0.23f * alltime;
  halftime = alltime * 0.5f;
  startpos = Position();
  bPlaySkill = false;
  target = Hero();
  const Vector3 end = target != nullptr ? target->position() : startpos;
  endx = end.x;
  endz = end.z;
  // The offset is fixed here, so the leap goes to where the hero stood at the start and does not
  // follow later steps.
  perendx = endx - startpos.x;
  perendz = endz - startpos.z;
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Skill");
  if (AttackControl* aim = Aim()) aim->RotateHero(e->m_HatredTarget());
}

void AIMove1070::MoveNormal() {
  starttime += Delta();
  if (starttime >= delaytime) OnFly();
}

void AIMove1070::OnFly() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (starttime < delaytime + alltime) {
    // t runs from 0 to 1 over the flight. The height is a parabola: 0 above the start at t = 0 and
    // t = 1, and the full g = 8 at t = 0.5.
    const float t = 1 - (delaytime + alltime - starttime) / alltime;
    const float y = startpos.y + g * (1 - 4 * (t - 0.5f) * (t - 0.5f));
    e->SetPosition(Vector3(startpos.x + t * perendx, y, startpos.z + t * perendz));
    bPlaySkill = true;
    return;
  }
  // Only the height is set on landing; x and z stay as the last flight tick left them, which can
  // be just short of the end point.
  const Vector3 p = e->position();
  e->SetPosition(Vector3(p.x, 0, p.z));
  End();
}

void AIMove1070::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  BulletPools::Bullet().CreateBullet(e, 1204, e->position(), 0);
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Run");
}

AI_MOVE_REGISTER(AIMove1070);
