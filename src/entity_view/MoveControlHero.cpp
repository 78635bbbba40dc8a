// The hero's move controller: the foot marker and the hero's move callbacks.
#include "entity_view/MoveControlHero.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

// Keeps the foot marker in step with the stick: it is looked up and hidden at init, shown when a
// move starts, shifted while the stick moves and hidden again when the move ends. The same three
// steps are passed on to the hero, and a move start also tells the run's rooms. A missing marker,
// run, mode or hero skips just its own part.
EntityHero* HeroOf(EntityBase* e) { return dynamic_cast<EntityHero*>(e); }

}  // namespace

void MoveControlHero::OnInit() {
  EntityHero* hero = HeroOf(m_Entity);
  engine::GameObject* foot = hero != nullptr ? hero->FootDirection.Get() : nullptr;
  if (foot == nullptr) return;
  engine::Transform* marker = foot->transform()->Find("Direction");
  if (marker == nullptr) return;
  footDirection = marker->gameObject();
  footDirection->SetActive(false);
}

void MoveControlHero::MoveStartVirtual() {
  if (engine::GameObject* marker = footDirection.Get()) marker->SetActive(true);
  // The run's room sequencer hears that the player moved.
  ReleaseManager* run = GameLogic::Release();
  ReleaseModeManager* mode = run != nullptr ? run->ModeIfAny() : nullptr;
  if (RoomGenerateBase* rooms = mode != nullptr ? mode->RoomGenerate() : nullptr) rooms->PlayerMove();
  if (EntityHero* hero = HeroOf(m_Entity)) hero->DoMoveStart();
}

void MoveControlHero::MovingVirtual(const JoyData& data) {
  if (engine::GameObject* marker = footDirection.Get()) {
    // With direction.x at 1 and length 60 the marker sits 1 unit out; the same push along z gives
    // 60 / 1.23 / 60, about 0.81, so its path is flattened in z.
    marker->transform()->SetLocalPosition(
        engine::Vector3(data.length * data.direction.x / 60.0f, 0, data.length * (data.direction.z / 1.23f) / 60.0f));
  }
  if (EntityHero* hero = HeroOf(m_Entity)) hero->DoMoving(data);
}

void MoveControlHero::MoveEndVirtual() {
  if (engine::GameObject* marker = footDirection.Get()) marker->SetActive(false);
  if (EntityHero* hero = HeroOf(m_Entity)) hero->DoMoveEnd();
}
