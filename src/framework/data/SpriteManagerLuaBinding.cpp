// The scripts' class "SpriteManager": the sprite names of the currency
// icons by currency number (PropPath, read-only).
#include <map>
#include <string>

#include "framework/data/SpriteManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"

namespace {

const bool kSpriteFace = ScriptBindings::Face("SpriteManager", "PropPath");

std::map<CurrencyType, std::string> PropPath() { return SpriteManager::PropPath; }

const bool kSpriteBindings = ScriptBindings::Add("SpriteManager", [] {
  engine::LuaBinding::Class<SpriteManager>("SpriteManager")
      .StaticProperty<std::map<CurrencyType, std::string>>("PropPath", &PropPath);
});

}  // namespace
