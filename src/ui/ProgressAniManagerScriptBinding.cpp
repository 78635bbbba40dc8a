// The scripts' face of the experience model and the record its bar reads:
// the level and value, the time of one bar, the gain animations, and the
// update callback, which a script sets to a function of the record.
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "ui/ProgressAniManager.h"

namespace {

using Transfer = ProgressAniManager::TransferData;

float Value(Transfer& t) { return t.currentvalue; }
void SetValue(Transfer& t, float v) { t.SetValue(v); }
float Percent(Transfer& t) { return t.percent(); }
Transfer* Record(ProgressAniManager& m) { return &m.transfer; }
void Play(ProgressAniManager& m, float gain) { m.Play(gain); }
void SetUpdate(ProgressAniManager& m, engine::LuaRef handler) {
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
      .Property("currentvalue", &Value, &SetValue)
      .Field("changevalue", &Transfer::changevalue)
      .Field("currentlevel", &Transfer::currentlevel)
      .Field("islevelup", &Transfer::islevelup)
      .Field("isend", &Transfer::isend)
      .Property("percent", &Percent);
  engine::LuaBinding::Class<ProgressAniManager>("ProgressAniManager")
      .Method("Init", &ProgressAniManager::Init)
      .Method("Deinit", &ProgressAniManager::Deinit)
      .Method("KillSequence", &ProgressAniManager::KillSequence)
      .Method("PlayInSurvivor", &ProgressAniManager::PlayInSurvivor)
      .Method("getcurrentmax", &ProgressAniManager::getcurrentmax)
      .Function("Play", &Play)
      .Function("SetUpdate", &SetUpdate)
      .Field("currentlevel", &ProgressAniManager::currentlevel)
      .Field("currentvalue", &ProgressAniManager::currentvalue)
      .Field("progresstime", &ProgressAniManager::progresstime)
      .Field("levelUpCount", &ProgressAniManager::levelUpCount)
      .Property("mTransfer", &Record);
});

}  // namespace
