// The resource front end's initialiser as the start-up scripts call it:
// ResourceManager1.Init() starts the periodic atlas release of the sprite layer.
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/SpriteAtlasCache.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"

namespace {

void InitResources() {
  SpriteAtlasCache::Install();
  ResourceManager1::Init();
}

const bool kResourceBindings = ScriptBindings::Add("ResourceManager1", [] {
  engine::LuaBinding::Class<ResourceManager1>("ResourceManager1").Static("Init", &InitResources);
});

}  // namespace
