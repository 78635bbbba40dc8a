// The hero's move controller: the foot marker and the hero's move callbacks.
#include "entity_view/MoveControlHero.h"

#include "entities/EntityBase.h"
#include "entity_view/MoveControlLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void MoveControlHero::OnInit() {
  engine::GameObject* foot = m_Entity != nullptr ? MoveControlLink::Get().FootDirection(*m_Entity) : nullptr;
  if (foot == nullptr) return;
  engine::Transform* marker = foot->transform()->Find("Direction");
  if (marker == nullptr) return;
  footDirection = marker->gameObject();
  footDirection->SetActive(false);
}

void MoveControlHero::MoveStartVirtual() {
  if (engine::GameObject* marker = footDirection.Get()) marker->SetActive(true);
  MoveControlLink::Get().PlayerMove();
  MoveControlLink::Get().DoMoveStart(*m_Entity);
}

void MoveControlHero::MovingVirtual(const JoyData& data) {
  if (engine::GameObject* marker = footDirection.Get()) {
    marker->transform()->SetLocalPosition(
        engine::Vector3(data.length * data.direction.x / 60.0f, 0, data.length * (data.direction.z / 1.23f) / 60.0f));
  }
  MoveControlLink::Get().DoMoving(*m_Entity, data);
}

void MoveControlHero::MoveEndVirtual() {
  if (engine::GameObject* marker = footDirection.Get()) marker->SetActive(false);
  MoveControlLink::Get().DoMoveEnd(*m_Entity);
}
