// What the framework's beam components and model builder ask of an entity
// (a component of the entity layer) and its body: the thunder-beam mark, the
// body nodes a beam ends at and the node a weapon model hangs under.
// The entity layer fills the hooks when it installs; until then no entity
// has a mark or a body, so no beam draws.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/StandIn.h"
#include "platform/core/Transform.h"

namespace Zek::link {

class EntityVisualLink {
 public:
  struct Hooks {
    // The entity's thunder-beam mark (EntityBase::HasThunderLine).
    std::function<bool(engine::Component*)> hasThunderLine =
        engine::StandIn("framework/links/EntityVisualLink.h:hasThunderLine", [](engine::Component*) { return false; });
    std::function<void(engine::Component*, bool)> setThunderLine =
        engine::StandIn("framework/links/EntityVisualLink.h:setThunderLine", [](engine::Component*, bool) {});
    // The body's dead node and effect node; null without a body.
    std::function<engine::Transform*(engine::Component*)> deadNode =
        engine::StandIn("framework/links/EntityVisualLink.h:deadNode",
                        [](engine::Component*) { return static_cast<engine::Transform*>(nullptr); });
    std::function<engine::Transform*(engine::Component*)> effectNode =
        engine::StandIn("framework/links/EntityVisualLink.h:effectNode",
                        [](engine::Component*) { return static_cast<engine::Transform*>(nullptr); });
    // The left-weapon node of a body object's body mask; null when it has
    // none.
    std::function<engine::Transform*(engine::GameObject*)> leftWeaponNode =
        engine::StandIn("framework/links/EntityVisualLink.h:leftWeaponNode",
                        [](engine::GameObject*) { return static_cast<engine::Transform*>(nullptr); });
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};

}  // namespace Zek::link
