// The scripts' face of the experience model and the record its bar reads:
// the level and value, the level table, the time of one bar, the gain
// animations, and the update callback, which a script sets to a function of
// the record. ProgressAniManager.New() makes a model the script owns (it
// goes, with its animation, when the script drops it); writing mTransfer
// copies the given record into the model's.
#include <map>
#include <memory>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "ui/ProgressAniManager.h"

namespace {

using Transfer = ProgressAniManager::TransferData;

// A model held by the script that made it.
struct ProgressAniManagerScriptOwned {
  std::shared_ptr<ProgressAniManager> model;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<ProgressAniManagerScriptOwned> {
  static void Push(lua_State* L, const ProgressAniManagerScriptOwned& owned) {
    std::shared_ptr<ProgressAniManager> model = owned.model;
    LuaObjects::Push(L, LuaObjects::Find(typeid(ProgressAniManager)), nullptr,
                     [model]() -> void* { return model.get(); });
  }
};

}  // namespace engine

namespace {

const bool kProgressFace = ScriptBindings::Face("ProgressAniManager", R"(
  New Init Deinit SetUpdate Play PlayInSurvivor currentlevel currentvalue levellist progresstime mTransfer
)");

float ProgressAniManagerScriptValue(Transfer& t) { return t.currentvalue; }
void ProgressAniManagerScriptSetValue(Transfer& t, float v) { t.SetValue(v); }
float ProgressAniManagerScriptPercent(Transfer& t) { return t.percent(); }
Transfer* ProgressAniManagerScriptRecord(ProgressAniManager& m) { return &m.transfer; }
void ProgressAniManagerScriptSetRecord(ProgressAniManager& m, Transfer* record) { m.transfer = *record; }
std::map<int32_t, float> ProgressAniManagerScriptLevels(ProgressAniManager& m) { return m.levellist(); }
void ProgressAniManagerScriptSetLevels(ProgressAniManager& m, std::map<int32_t, float> levels) {
  m.SetLevelList(levels);
}
ProgressAniManagerScriptOwned ProgressAniManagerScriptNew() { return {std::make_shared<ProgressAniManager>()}; }
void ProgressAniManagerScriptPlay(ProgressAniManager& m, float gain) { m.Play(gain); }
void ProgressAniManagerScriptSetUpdate(ProgressAniManager& m, engine::LuaRef handler) {
  if (!handler.isFunction()) {
    m.SetUpdate({});
    return;
  }
  m.SetUpdate([handler](const Transfer& record) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler, const_cast<Transfer*>(&record));
  });
}

const bool kProgressBindings = ScriptBindings::Add("ProgressAniManager", [] {
  engine::LuaBinding::Class<Transfer>("ProgressTransfer")
      .Property("currentvalue", &ProgressAniManagerScriptValue, &ProgressAniManagerScriptSetValue)
      .Field("changevalue", &Transfer::changevalue)
      .Field("currentlevel", &Transfer::currentlevel)
      .Field("islevelup", &Transfer::islevelup)
      .Field("isend", &Transfer::isend)
      .Field("levellist", &Transfer::levellist)
      .Property("percent", &ProgressAniManagerScriptPercent);
  engine::LuaBinding::Class<ProgressAniManager>("ProgressAniManager")
      .Static("New", &ProgressAniManagerScriptNew)
      .Method("Init", &ProgressAniManager::Init)
      .Method("Deinit", &ProgressAniManager::Deinit)
      .Method("KillSequence", &ProgressAniManager::KillSequence)
      .Method("PlayInSurvivor", &ProgressAniManager::PlayInSurvivor)
      .Method("getcurrentmax", &ProgressAniManager::getcurrentmax)
      .Function("Play", &ProgressAniManagerScriptPlay)
      .Function("SetUpdate", &ProgressAniManagerScriptSetUpdate)
      .Field("currentlevel", &ProgressAniManager::currentlevel)
      .Field("currentvalue", &ProgressAniManager::currentvalue)
      .Property("levellist", &ProgressAniManagerScriptLevels, &ProgressAniManagerScriptSetLevels)
      .Field("progresstime", &ProgressAniManager::progresstime)
      .Field("levelUpCount", &ProgressAniManager::levelUpCount)
      .Property("mTransfer", &ProgressAniManagerScriptRecord, &ProgressAniManagerScriptSetRecord);
});

}  // namespace
