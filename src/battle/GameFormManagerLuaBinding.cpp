// The scripts' class "GameFormManager": the run's offer pools, reached
// through ReleaseManager.Form.
#include <string>

#include "battle/GameFormManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"

namespace {

// These seven names are the same seven the registration below binds, so adding, renaming or
// dropping a script method means changing both places.
const bool kFormFace = ScriptBindings::Face("GameFormManager", R"(
  Init InitData GetRandomID GetRandomIDByType RemoveID GetGreedySkill Release
)");

// Hands the lambda to Add under the same class name; the methods are bound when the lambda runs.
const bool kFormBindings = ScriptBindings::Add("GameFormManager", [] {
  using F = GameFormManager;
  engine::LuaBinding::Class<F>("GameFormManager")
      .Method("Init", &F::Init)
      .Method("InitData", &F::InitData)
      .Method("GetRandomID", &F::GetRandomID)
      .Method("GetRandomIDByType", &F::GetRandomIDByType)
      .Method("RemoveID", &F::RemoveID)
      .Method("GetGreedySkill", &F::GetGreedySkill)
      .Method("Release", &F::Release);
});

}  // namespace
