// The battle's part of the scripts' class "GameLogic": the pause, the
// services only the scripts call, the battle's holder with its run-mode
// manager (the hero line-up and the partner hero), the hero attribute sets (the long-lived
// one, and a fresh assembled one per call, which the script owns and which
// goes when the script drops it), and the class
// "SelfAttributeData" the display screens read: its position bonuses, the
// attack and HP of its attribute model, the breakdown and the skill lists.
// The scripts' callbacks (focus changes, errors, JSON steps, breadcrumbs,
// the battle entry) are script functions, called on the main script state.
#include <memory>
#include <string>
#include <utility>

#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/SelfAttributeData.h"
#include "entity_view/DamageDisplay.h"
#include "framework/links/SdkManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/Callback.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "platform/widgets/RectTransform.h"

namespace {

// An attribute set the script owns.
struct OwnedAttributes {
  std::shared_ptr<SelfAttributeData> set;
};

// A UI node: a scene object with a RectTransform.
struct UiNode {
  engine::RectTransform* rect = nullptr;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<UiNode> {
  static bool Read(lua_State* L, int index, UiNode& out, std::string& problem) {
    GameObject* node = nullptr;
    if (!LuaValue<GameObject*>::Read(L, index, node, problem)) return false;
    out.rect = node->GetComponent<RectTransform>();
    if (out.rect == nullptr) {
      problem = "UI node expected, got a GameObject without a RectTransform";
      return false;
    }
    return true;
  }
};

template <>
struct LuaValue<OwnedAttributes> {
  static void Push(lua_State* L, const OwnedAttributes& owned) {
    std::shared_ptr<SelfAttributeData> set = owned.set;
    LuaObjects::Push(L, LuaObjects::Find(typeid(SelfAttributeData)), nullptr, [set]() -> void* { return set.get(); });
  }
};

// The run's mode manager, reached through the battle's holder at each use:
// nil once the holder or its mode manager is gone.
template <>
struct LuaValue<ReleaseModeManager*> {
  static void Push(lua_State* L, ReleaseModeManager* mode) {
    if (mode == nullptr) {
      lua_pushnil(L);
      return;
    }
    LuaBinding::PushHandle<ReleaseModeManager>(L, []() -> ReleaseModeManager* {
      ReleaseManager* release = GameLogic::Release();
      return release != nullptr ? release->ModeIfAny() : nullptr;
    });
  }
  static bool Read(lua_State* L, int index, ReleaseModeManager*& out, std::string& problem) {
    out = static_cast<ReleaseModeManager*>(
        LuaObjects::To(L, index, LuaObjects::Find(typeid(ReleaseModeManager)), problem));
    return out != nullptr;
  }
};

}  // namespace engine

namespace {

using A = SelfAttributeData;

// A focus handler known by its script function, as a callback of an owner
// and method is known by those.
void RegApplicationEvent(engine::LuaFunction f) { GameLogic::RegApplicationEvent(f.Notice<bool>()); }
void RegCShapeErrorAction(engine::LuaFunction f) {
  Zek::link::SdkManager::sdkCShapeErrorCB = [f](std::string name, std::string message) { f.Call(name, message); };
}
void RegCShapeLogAction(engine::LuaFunction f) {
  Zek::link::SdkManager::logJsonActionCB = [f](int32_t code, std::string text) { f.Call(code, text); };
}
void RegCShapeMsgAction(engine::LuaFunction f) {
  Zek::link::SdkManager::logStrActionCB = [f](int32_t code, std::string text) { f.Call(code, text); };
}
void RegEnterBattleAction(engine::LuaFunction f) {
  Zek::link::SdkManager::enterBattleCB = [f](int32_t code) { f.Call(code); };
}
void ResetRectTransform(UiNode node) { GameLogic::ResetRectTransform(node.rect); }

const bool kGameLogicFace = ScriptBindings::Face("GameLogic", R"(
  SetDebugQualityLevel setDebugLogView PlayBattle_Main SelfAttribute SelfAttributeShow
  -- The pause and the services only the scripts call.
  SetPause SetPauseOnlyActor Paused SetCrashReportMeta OpenURL OpenURLToAppStore updateFPS showFPS
  HeroStealth HandleStageNameList SaveDamageTrack GetDamageTrackDotInfo ShowPowerUpdate
  LoadAssetBundleConfig Release RegApplicationEvent RegCShapeErrorAction RegCShapeLogAction RegCShapeMsgAction
  RegEnterBattleAction ResetRectTransform AppFacadeInit ShowHeroStateList
  -- Settings only the scripts use, and their per-day difficulty counters.
  AdventureMode Main_Stage UpdateDiffcultValue GetDayInYearFromTimeStamp
  -- The damage overlay and the difficulty tuning the scripts set; the hero's
  -- assembled breakdown and worn item and the stealth switch they read.
  IsShowDamageDisplay bossDiffHpFx monsterDiffHpAdd HeroDetailData My_EquipID Stealth
)");

// The battle's holder and its run-mode manager: the hero line-up and the
// partner hero, which only the scripts add and remove.
const bool kReleaseFace = ScriptBindings::Face("ReleaseManager", "gameObject Mode Form");
const bool kReleaseModeFace = ScriptBindings::Face("ReleaseModeManager", R"(
  CreatePartner RemovePartner Partner Hero GetCurHeroId GetHeroIndex AddHeroIndex clearHeroIndex NextHero
)");

ReleaseManager* Release() { return GameLogic::Release(); }

template <typename V>
void AddStaticField(engine::LuaClassInfo& info, const std::string& name, V (*get)(), void (*set)(V) = nullptr) {
  info.staticFields[name] = std::make_unique<engine::detail::StaticPropertyOf<V>>(get, set);
}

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
  using R = ReleaseModeManager;
  LuaBinding::Class<R>("ReleaseModeManager")
      .Method("CreatePartner", &R::CreatePartner)
      .Method("RemovePartner", &R::RemovePartner)
      .Method("Partner", &R::Partner)
      .Method("Hero", &R::Hero)
      .Method("GetCurHeroId", &R::GetCurHeroId)
      .Method("GetHeroIndex", &R::GetHeroIndex)
      .Method("AddHeroIndex", &R::AddHeroIndex)
      .Method("clearHeroIndex", &R::clearHeroIndex)
      .Method("NextHero", &R::NextHero);
  LuaBinding::Class<ReleaseManager>("ReleaseManager")
      .Method("gameObject", &ReleaseManager::gameObject)
      .Function(
          "Mode", +[](ReleaseManager& r) { return r.ModeIfAny(); })
      .Function(
          "Form", +[](ReleaseManager& r) { return &r.Form(); });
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
  AddStatic(*info, "Release", &Release);
  AddStatic(*info, "RegApplicationEvent", &RegApplicationEvent);
  AddStatic(*info, "RegCShapeErrorAction", &RegCShapeErrorAction);
  AddStatic(*info, "RegCShapeLogAction", &RegCShapeLogAction);
  AddStatic(*info, "RegCShapeMsgAction", &RegCShapeMsgAction);
  AddStatic(*info, "RegEnterBattleAction", &RegEnterBattleAction);
  AddStatic(*info, "ResetRectTransform", &ResetRectTransform);
  AddStatic(*info, "UpdateDiffcultValue", &GameLogic::UpdateDiffcultValue);
  AddStatic(*info, "GetDayInYearFromTimeStamp", &GameLogic::GetDayInYearFromTimeStamp);
  info->staticFields["AdventureMode"] = std::make_unique<engine::detail::StaticPropertyOf<int32_t>>(
      &GameLogic::AdventureMode, &GameLogic::SetAdventureMode);
  AddStaticField<bool>(
      *info, "IsShowDamageDisplay", +[] { return GameLogic::IsShowDamageDisplay; },
      +[](bool show) {
        GameLogic::IsShowDamageDisplay = show;
        // The overlay that shows it sits on the battle root.
        if (show && GameLogic::Self() != nullptr) DamageDisplay::Ensure();
      });
  AddStaticField<float>(
      *info, "bossDiffHpFx", +[] { return GameLogic::bossDiffHpFx; }, +[](float v) { GameLogic::bossDiffHpFx = v; });
  AddStaticField<float>(
      *info, "monsterDiffHpAdd", +[] { return GameLogic::monsterDiffHpAdd; },
      +[](float v) { GameLogic::monsterDiffHpAdd = v; });
  AddStaticField<std::string>(
      *info, "HeroDetailData", +[] { return GameLogic::HeroDetailData; });
  AddStaticField<int32_t>(
      *info, "My_EquipID", +[] { return GameLogic::My_EquipID; });
  AddStaticField<bool>(
      *info, "Stealth", +[] { return GameLogic::Stealth; });
  info->staticFields["Main_Stage"] =
      std::make_unique<engine::detail::StaticPropertyOf<int32_t>>(&GameLogic::Main_Stage, &GameLogic::SetMain_Stage);
}

const bool kGameLogicBindings = ScriptBindings::Add("GameLogic", [] { RegisterGameLogicLuaBindings(); });

}  // namespace
