// The chase in stages.
#include "ai_moves/BaseAIMoveInStages.h"

#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"

// Sets up the staged chase that AIMove1312 drives through StagesStart and StagesTick. This class
// supplies the 0.3 s sprint time, the clip to wait for and its own AISprint, which turns to the
// hero's point, starts the tween and plays the skill clip. Without a hatred hero or an entity,
// AISprint does nothing at all.
BaseAIMoveInStages::BaseAIMoveInStages(EntityBase* entity, float speedadd, float nearpos, bool isfly,
                                       const char* className)
    : AIMove1312(entity, speedadd, nearpos, isfly, className) {
  dur = 0.3f;
}

void BaseAIMoveInStages::OnInitBase() {
  StagesStart(false);
  if (EntityBase* e = Entity(); e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SetString("Idle", "Idle");
}

void BaseAIMoveInStages::OnUpdate() { StagesTick("Skill02_03", dur, false); }

void BaseAIMoveInStages::AISprint() {
  EntityHero* hero = HatredHero();
  EntityBase* e = Entity();
  if (hero == nullptr || e == nullptr) return;
  SprintStop();
  if (e->m_AniCtrl) e->m_AniCtrl->SetString("Run", "Run");
  const engine::Vector3 p = hero->GetPassbyPoint(0);
  const engine::Vector3 d = p - e->position();
  // Standing exactly on the point gives no direction to normalise, so a zero vector is used.
  const engine::Vector3 v = d.Magnitude() > 0 ? d.Normalized() : engine::Vector3();
  if (AttackControl* aim = Aim()) aim->RotateHero(Zek::Util::Utils::getAngle(v.x, v.z));
  // The same dur goes to StagesTick, so changing it alters both the tween and the value the stages
  // run on.
  SprintTween(p, dur);
  // The clip is put on the Skill state before the event that plays that state.
  if (e->m_AniCtrl) e->m_AniCtrl->SetString("Skill", "Skill02_03");
  AIMoveSteps::Anim(e, "Skill");
}

AI_MOVE_REGISTER(BaseAIMoveInStages, float, float, bool);
