// Defaults of the AI's link: the running battle's map builder makes the
// monsters, nothing outside a battle.
#include "ai/AILink.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

// Routes monster creation from the AI to the map builder through replaceable hooks. Each default
// hook asks for the builder again on every call, so hooks built before a battle still work during
// it. The resulting object is then reduced to its EntityBase, or null.
MapCreator* Map() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}

EntityBase* EntityOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<EntityBase>() : nullptr;
}

AILink::Hooks Defaults() {
  AILink::Hooks h;
  h.CreateEntityCall =
      engine::StandIn("ai/AILink.h:CreateEntityCall", [](int32_t id, float x, float z, bool reuse) -> EntityBase* {
        MapCreator* map = Map();
        return map != nullptr ? EntityOf(map->CreateEntityCall(id, x, z, false, reuse)) : nullptr;
      });
  h.CreateDivideEntity =
      engine::StandIn("ai/AILink.h:CreateDivideEntity",
                      [](EntityBase* parent, int32_t id, float x, float z, bool reuse) -> EntityBase* {
                        MapCreator* map = Map();
                        // The parent is dereferenced just below, so a null one ends here.
                        if (map == nullptr || parent == nullptr) return nullptr;
                        return EntityOf(map->CreateDivideEntity(parent->gameObject(), id, x, z, reuse));
                      });
  h.CreateEntityAt = engine::StandIn("ai/AILink.h:CreateEntityAt", [](int32_t id, engine::Vector3 p) -> EntityBase* {
    MapCreator* map = Map();
    if (map == nullptr) return nullptr;
    MapCreator::CreateData d;
    d.entityid = id;
    d.x = p.x;
    // The data's y is the ground-plane z: point (3, 0, 5) gives x = 3, y = 5.
    d.y = p.z;
    d.v = map->GetRoomXY(p);
    d.isReuse = true;
    return EntityOf(map->CreateEntity(d));
  });
  return h;
}

}  // namespace

AILink::Hooks& AILink::Get() {
  // Built on the first call, so use during static initialization is possible.
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the same object, so references from Get() stay valid while every replaced hook is
// overwritten.
void AILink::Reset() { Get() = Defaults(); }

namespace {
const engine::ResetRegistry::Entry kAILinkReset("ai.AILink", &AILink::Reset);
}
