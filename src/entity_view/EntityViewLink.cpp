// The entity view link's defaults and their reset with the engine.
#include "entity_view/EntityViewLink.h"

#include <string>

#include "framework/links/SdkManagerLink.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/MapCreatorLink.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "platform/render/SpriteAsset.h"

namespace {

// Builds a fresh, complete set of hooks on each call, which serves both the first use and every
// reset.
EntityViewLink::Hooks Defaults() {
  EntityViewLink::Hooks h;
  h.CreateBullet = engine::StandIn("entity_view/EntityViewLink.h:CreateBullet",
                                   [](int32_t, engine::Vector3, float, int64_t) { return false; });
  h.Map = engine::StandIn("entity_view/EntityViewLink.h:Map", [] {
    // The maps' link is asked at each call, not when the hook is built, so a builder installed
    // later is still found; null while there is none.
    return MapCreatorLink::Get().runMapCreator ? MapCreatorLink::Get().runMapCreator() : nullptr;
  });
  h.LoadTexture = engine::StandIn("entity_view/EntityViewLink.h:LoadTexture",
                                  [](std::string_view path) -> std::shared_ptr<const engine::Texture> {
                                    // Takes the full resource path unchanged, whereas
                                    // BodyShaderBase::LoadTexture checks a bare name and adds the
                                    // folder itself.
                                    auto asset = ResourceManager1::Load<engine::SpriteAsset>(path);
                                    if (!asset || !asset->sprite()) return nullptr;
                                    return asset->sprite()->texture;
                                  });
  h.LoadAnimatorController =
      engine::StandIn("entity_view/EntityViewLink.h:LoadAnimatorController",
                      [](std::string_view path) -> std::shared_ptr<const engine::AnimatorController> {
                        auto asset = ResourceManager1::Load<engine::AnimatorControllerAsset>(path);
                        if (!asset) return nullptr;
                        return asset->controller();
                      });
  h.Report = engine::StandIn("entity_view/EntityViewLink.h:Report", [](std::string_view tag, std::string_view message) {
    Zek::link::SdkManagerLink::Get().Bugly_Report(tag, message, "");
  });
  return h;
}

// Hands Reset to the engine's registry, so the hooks are restored together with the engine's other
// state.
const engine::ResetRegistry::Entry kReset("entity_view.EntityViewLink", &EntityViewLink::Reset);

}  // namespace

EntityViewLink::Hooks& EntityViewLink::Get() {
  // Built on first use, so static initialisers in other source files can call Get whatever their
  // order.
  static Hooks hooks = Defaults();
  return hooks;
}

// Overwrites the hooks in place: references from Get stay valid, but installed hooks are lost and
// must be filled again.
void EntityViewLink::Reset() { Get() = Defaults(); }
