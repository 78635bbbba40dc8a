// The dives' shared queue and their once-only switching back on.
#include "ai_moves/AIMoveDiveBase.h"

#include "ai/AIGroundBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityMonsterBase.h"
#include "framework/actions/ActionBattle.h"

// Gives the dives a common start and finish around one step queue. Each switch-off sets a flag and
// the matching switch-on acts just while that flag is set, so OnEnd may follow a run that hid
// nothing. m_AIGroiund stays null unless the entity is a monster whose AI is an AIGroundBase.
AIMoveDiveBase::AIMoveDiveBase(EntityBase* entity, int32_t range_, std::string className)
    : AIMoveBase(entity, std::move(className)), range(range_) {
  action = std::make_unique<ActionBattle>();
  if (auto* monster = dynamic_cast<EntityMonsterBase*>(entity))
    m_AIGroiund = dynamic_cast<AIGroundBase*>(monster->GetAI());
}

AIMoveDiveBase::~AIMoveDiveBase() = default;

void AIMoveDiveBase::BeginQueue() {
  action->DeInit();
  HideHP();
  action->Init(Entity());
}

void AIMoveDiveBase::HideHP() {
  if (bMissHP) return;
  if (EntityBase* e = Entity()) e->ShowHP(false);
  bMissHP = true;
}

void AIMoveDiveBase::ShowHPAgain() {
  if (!bMissHP) return;
  // Cleared before the calls below, so an OnHPShown that leads back here returns at once.
  bMissHP = false;
  if (EntityBase* e = Entity()) e->ShowHP(true);
  // Runs even when Entity() is null, so an override has to check the entity itself.
  OnHPShown();
}

void AIMoveDiveBase::ColliderOff() {
  if (colliderOff_) return;
  colliderOff_ = true;
  if (EntityBase* e = Entity()) e->SetCollider(false);
}

void AIMoveDiveBase::ColliderOn() {
  if (!colliderOff_) return;
  colliderOff_ = false;
  if (EntityBase* e = Entity()) e->SetCollider(true);
}

void AIMoveDiveBase::PutAtHeight(float y) {
  if (EntityBase* e = Entity()) {
    const engine::Vector3 p = e->position();
    e->SetPosition(engine::Vector3(p.x, y, p.z));
  }
}

void AIMoveDiveBase::OnEnd() {
  PutAtHeight(0);
  ColliderOn();
  ShowHPAgain();
  action->DeInit();
}
