// Move 1003: the part body's walk to its ring slot.
#include "ai_moves/AIMove1003.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityCallBase.h"
#include "framework/util/Utils.h"

using engine::Vector3;

AIMove1003::AIMove1003(EntityBase* entity) : AIMoveBase(entity, "AIMove1003") {
  partbody = dynamic_cast<EntityCallBase*>(entity);
  if (partbody != nullptr) parentEntity = partbody->GetParent();
  // Ends before the first tick at which the part body has a target.
  ConditionUpdate = [this] {
    EntityBase* e = Entity();
    return e != nullptr && e->m_HatredTarget() != nullptr;
  };
}

void AIMove1003::Fill() {
  const Vector3 pos = Position();
  const Vector3 d(endpos.x - pos.x, 0, endpos.z - pos.z);
  m_MoveData.angle = Zek::Util::Utils::getAngle(d.x, d.z);
  m_MoveData.direction = d.Magnitude() > 0 ? d.Normalized() : Vector3();
}

void AIMove1003::OnInitBase() {
  Fill();
  StartCtrl();
}

void AIMove1003::OnUpdate() {
  if (Entity() == nullptr) return;
  if (partbody != nullptr) parentEntity = partbody->GetParent();
  if (parentEntity != nullptr) endpos = parentEntity->GetRotateFollowPosition(Entity());
  Fill();
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1003);
