// The monster link's controller makers.
#include "entity_view/MonsterControls.h"

#include <memory>

#include "entities/MonsterLink.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"

// Each hook binds a new controller to its entity through Init and passes ownership to the caller
// as the base type. Calling Install again just replaces both hooks with equal ones.
void MonsterControls::Install() {
  MonsterLink::Hooks& link = MonsterLink::Get();
  link.MakeMoveControl = [](EntityBase& entity) -> std::unique_ptr<EntityMoveControl> {
    auto move = std::make_unique<MoveControl>();
    move->Init(&entity);
    return move;
  };
  link.MakeAttackControl = [](EntityBase& entity) -> std::unique_ptr<EntityAttackControl> {
    auto aim = std::make_unique<AttackControl>();
    aim->Init(&entity);
    return aim;
  };
}
