// Static goods' looks, registered by their goods class names.
#include "maps/MapGoodBase.h"

#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "framework/data/SpriteManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"

namespace {
// Makes the static goods' components known to the engine by name and gives their objects a look on
// waking. Registration runs during static initialisation; later OnAwake finds the child renderers,
// assigns sprites from the current map or the room style, and destroys the component.
template <class T>
void Register(const char* name) {
  engine::ComponentTypes::Register<T>(name);
}

// A new goods class needs its own entry here. Only MapGood1001 exposes elementid as a field,
// because the numbered classes overwrite theirs in OnAwake.
const bool kMapGoodBaseRegistered = [] {
  engine::ComponentTypes::Register<MapGood1001>("MapGood1001").Field("elementid", &MapGood1001::elementid);
  Register<MapGood1007>("MapGood1007");
  Register<MapGood1008>("MapGood1008");
  Register<MapGood1009>("MapGood1009");
  Register<MapGood1011>("MapGood1011");
  Register<MapGood1012>("MapGood1012");
  Register<MapGood1014>("MapGood1014");
  Register<MapGood1015>("MapGood1015");
  Register<MapGood1016>("MapGood1016");
  Register<MapGood1017>("MapGood1017");
  Register<MapGood1018>("MapGood1018");
  Register<MapGood1019>("MapGood1019");
  Register<MapGood1020>("MapGood1020");
  Register<MapGood1021>("MapGood1021");
  Register<MapGood1022>("MapGood1022");
  Register<MapGood1023>("MapGood1023");
  Register<MapGood1024>("MapGood1024");
  Register<MapGood1025>("MapGood1025");
  Register<MapGood1026>("MapGood1026");
  Register<MapGood1027>("MapGood1027");
  Register<MapGood1028>("MapGood1028");
  Register<MapGood1029>("MapGood1029");
  Register<MapGood2999>("MapGood2999");
  Register<MapGood1004>("MapGood1004");
  Register<MapGood1104>("MapGood1104");
  return true;
}();

// Null means the child or its renderer is missing, and callers then leave the object as it is.
engine::SpriteRenderer* RendererAt(engine::Transform* root, std::string_view path) {
  engine::Transform* child = root->Find(path);
  return child != nullptr ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// DoGood must come first, since DoShadow reads the randomElementID it stores. Destroy receives the
// component, not its game object.
void MapGood1001::OnAwake() {
  (void)kMapGoodBaseRegistered;
  DoGood();
  DoShadow();
  engine::Destroy(this);
}

void MapGood1001::DoGood() {
  engine::SpriteRenderer* renderer = RendererAt(transform(), "child/good");
  MapCreator* creator = ReleaseManager::CurrentMap();
  if (renderer == nullptr || creator == nullptr) return;
  int variant = 0;
  SpriteManager::SpritePtr sprite = creator->GetRandomElement(elementid, variant);
  // Stored even if no sprite came back, so the shadow lookup uses the same variant.
  randomElementID = variant;
  if (sprite) renderer->sprite = sprite;
}

// If DoGood returned early, randomElementID still has its earlier value, 0 by default, and that
// variant's shadow is requested.
void MapGood1001::DoShadow() {
  engine::SpriteRenderer* renderer = RendererAt(transform(), "child/shadow");
  if (renderer == nullptr) return;
  if (SpriteManager::SpritePtr sprite = MapCreator::GetElementShadow(elementid, randomElementID))
    renderer->sprite = sprite;
}

// The sprite name is fixed and only the room style varies the look; a null result keeps the
// renderer's present sprite.
void MapGoodFixedSpikes::OnAwake() {
  if (engine::SpriteRenderer* renderer = RendererAt(transform(), "child/spike/spikes/sprite")) {
    if (SpriteManager::SpritePtr sprite = SpriteManager::GetMap(sprite_, GameLogic::RoomStyle()))
      renderer->sprite = sprite;
  }
  engine::Destroy(this);
}
