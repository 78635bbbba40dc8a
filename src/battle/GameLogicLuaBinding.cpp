// The battle's part of the scripts' class "GameLogic": the pause, the
// services only the scripts call, the hero attribute sets (the long-lived
// one, and a fresh assembled one per call, which the script owns and which
// goes when the script drops it), and the class
// "SelfAttributeData" the display screens read: its position bonuses, the
// attack and HP of its attribute model, the breakdown and the skill lists.
#include <memory>
#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/SelfAttributeData.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"

namespace {

// An attribute set the script owns.
struct OwnedAttributes {
  std::shared_ptr<SelfAttributeData> set;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<OwnedAttributes> {
  static void Push(lua_State* L, const OwnedAttributes& owned) {
    std::shared_ptr<SelfAttributeData> set = owned.set;
    LuaObjects::Push(L, LuaObjects::Find(typeid(SelfAttributeData)), nullptr, [set]() -> void* { return set.get(); });
  }
};

}  // namespace engine

namespace {

using A = SelfAttributeData;

const bool kGameLogicFace = ScriptBindings::Face("GameLogic", R"(
  SetDebugQualityLevel setDebugLogView PlayBattle_Main SelfAttribute SelfAttributeShow
  -- The pause and the services only the scripts call.
  SetPause SetPauseOnlyActor Paused SetCrashReportMeta OpenURL OpenURLToAppStore updateFPS showFPS
  HeroStealth HandleStageNameList SaveDamageTrack GetDamageTrackDotInfo ShowPowerUpdate
  LoadAssetBundleConfig
)");

template <typename R, typename... Args>
void AddStatic(engine::LuaClassInfo& info, const std::string& name, R (*fn)(Args...)) {
  info.statics[name] = std::make_unique<engine::detail::StaticCall<R, Args...>>(name, fn);
}

const bool kSelfAttributeFace = ScriptBindings::Face("SelfAttributeData", R"(
  Init InitBabies ClearBattle GetUpPercent Excute DetailJson AttackValue HPValue levelups starSkills
  labTalentList labTalentSkills levelUpSkills atk_start hp_start atk_end hp_end
)");

OwnedAttributes SelfAttributeShow() { return {std::shared_ptr<SelfAttributeData>(GameLogic::SelfAttributeShow())}; }
SelfAttributeData* SelfAttribute() { return &GameLogic::SelfAttribute(); }

void RegisterGameLogicLuaBindings() {
  using engine::LuaBinding;
  LuaBinding::Class<A>("SelfAttributeData")
      .Method("Init", &A::Init)
      .Method("InitBabies", &A::InitBabies)
      .Method("ClearBattle", &A::ClearBattle)
      .Method("GetUpPercent", &A::GetUpPercent)
      .Function(
          "Excute", +[](A& a, std::string attribute) { a.Excute(std::string_view(attribute)); })
      .Method("DetailJson", &A::DetailJson)
      .Property<int64_t>(
          "AttackValue", +[](A& a) { return a.attribute != nullptr ? a.attribute->AttackValue.Value : int64_t{0}; })
      .Property<int64_t>(
          "HPValue", +[](A& a) { return a.attribute != nullptr ? a.attribute->HPValue.Value : int64_t{0}; })
      .Field("levelups", &A::levelups)
      .Field("starSkills", &A::starSkills)
      .Field("labTalentList", &A::labTalentList)
      .Field("labTalentSkills", &A::labTalentSkills)
      .Field("levelUpSkills", &A::levelUpSkills)
      .Field("atk_start", &A::atk_start)
      .Field("hp_start", &A::hp_start)
      .Field("atk_end", &A::atk_end)
      .Field("hp_end", &A::hp_end);
  // The framework declared the class table "GameLogic" (its registrar runs first).
  engine::LuaClassInfo* info = engine::LuaObjects::FindNamed("GameLogic");
  if (info == nullptr) return;
  AddStatic(*info, "SelfAttributeShow", &SelfAttributeShow);
  AddStatic(*info, "SelfAttribute", &SelfAttribute);
  AddStatic(*info, "SetPause", &GameLogic::SetPause);
  AddStatic(*info, "SetPauseOnlyActor", &GameLogic::SetPauseOnlyActor);
  AddStatic(*info, "Paused", &GameLogic::Paused);
  AddStatic(*info, "SetCrashReportMeta", &GameLogic::SetCrashReportMeta);
  AddStatic(*info, "OpenURL", &GameLogic::OpenURL);
  AddStatic(*info, "OpenURLToAppStore", &GameLogic::OpenURLToAppStore);
  AddStatic(*info, "updateFPS", &GameLogic::updateFPS);
  AddStatic(*info, "showFPS", &GameLogic::showFPS);
  AddStatic(*info, "HeroStealth", &GameLogic::HeroStealth);
  AddStatic(*info, "HandleStageNameList", &GameLogic::HandleStageNameList);
  AddStatic(*info, "SaveDamageTrack", &GameLogic::SaveDamageTrack);
  AddStatic(*info, "GetDamageTrackDotInfo", &GameLogic::GetDamageTrackDotInfo);
  AddStatic(*info, "ShowPowerUpdate", &GameLogic::ShowPowerUpdate);
  AddStatic(*info, "LoadAssetBundleConfig", &GameLogic::LoadAssetBundleConfig);
}

const bool kGameLogicBindings = ScriptBindings::Add("GameLogic", [] { RegisterGameLogicLuaBindings(); });

}  // namespace
