// The scripts' face of the hero: the class "EntityHero" with the operations
// the scripts call (revive, end and switch after a death, run bubbles, the
// autopilot, the no-attack switch, the magnet, the sprint effect, the level
// up, the room change) and the fields they read and write. Move callbacks
// are script functions with a delay; a removal names the same function. The
// stick record a moving callback receives goes as the class "JoyData".
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "entities/EntityHero.h"
#include "entities/ScriptPoint.h"
#include "entity_view/JoyData.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"

namespace {

using engine::LuaClassInfo;
using engine::LuaObjects;

// A method of the hero written as a function of the hero, the calling
// script state (for the callbacks) and the script's arguments.
template <typename Fn>
std::unique_ptr<LuaClassInfo::Callable> HeroFunction(const std::string& name, Fn fn) {
  return engine::LuaClassBuilder<EntityHero>::MakeFunction(name, fn);
}

// The script function behind each record made for the scripts; entries of
// records that are gone are dropped as new ones come.
struct ScriptCallback {
  std::weak_ptr<void> record;
  engine::LuaRef function;
};
std::vector<ScriptCallback>& ScriptCallbacks() {
  static std::vector<ScriptCallback> list;
  return list;
}

bool SameFunction(lua_State* L, const engine::LuaRef& a, const engine::LuaRef& b) {
  a.Push(L);
  b.Push(L);
  const bool same = lua_rawequal(L, -1, -2) != 0;
  lua_pop(L, 2);
  return same;
}

// A record for the script function `function` with its delay, registered on
// the hero's list (once per function record).
template <class Record, class Add>
void AddScriptRecord(EntityHero& hero, lua_State* L, const engine::LuaRef& function, float delay, Add add) {
  if (!function.isFunction()) return;
  auto record = std::make_shared<Record>();
  record->delay = delay;
  engine::LuaState* state = engine::LuaState::From(L);
  if constexpr (std::is_invocable_v<decltype(record->mEvent), const JoyData&>) {
    record->mEvent = [state, function](const JoyData& data) {
      JoyData copy = data;
      if (state != nullptr && function.valid()) state->Call(function, &copy);
    };
  } else {
    record->mEvent = [state, function] {
      if (state != nullptr && function.valid()) state->Call(function);
    };
  }
  auto& callbacks = ScriptCallbacks();
  std::erase_if(callbacks, [](const ScriptCallback& c) { return c.record.expired(); });
  callbacks.push_back({std::weak_ptr<void>(record), function});
  (hero.*add)(record);
}

// Removes the first registered record whose script function is `function`.
template <class Record, class Remove>
void RemoveScriptRecord(EntityHero& hero, const std::vector<std::shared_ptr<Record>>& list, lua_State* L,
                        const engine::LuaRef& function, Remove remove) {
  for (const std::shared_ptr<Record>& record : list) {
    for (const ScriptCallback& c : ScriptCallbacks()) {
      if (c.record.lock().get() != record.get() || !SameFunction(L, c.function, function)) continue;
      const std::shared_ptr<Record> keep = record;
      (hero.*remove)(keep);
      return;
    }
  }
}

void RegisterEntityHeroLuaBindings() {
  using engine::LuaBinding;
  using H = EntityHero;
  LuaBinding::Class<JoyData>("JoyData")
      .Field("name", &JoyData::name)
      .Field("angle", &JoyData::angle)
      .Field("length", &JoyData::length)
      .Field("type", &JoyData::type)
      .Field("action", &JoyData::action);
  LuaBinding::Class<H>("EntityHero")
      .Method("gameObject", &H::gameObject)
      // Death, revival and hero switch.
      .Method("Reborn_Dead", &H::Reborn_Dead)
      .Method("DoReborn", &H::DoReborn)
      .Method("DoRebornInternal", &H::DoRebornInternal)
      .Method("Reborn_DeadEnd", &H::Reborn_DeadEnd)
      .Method("Switch_Dead", &H::Switch_Dead)
      // Levels, pickups, room passage and small extras.
      .Method("LevelUp", &H::LevelUp)
      .Method("SetAbsorb", &H::SetAbsorb)
      .Method("GetAbsorbEnable", &H::GetAbsorbEnable)
      .Method("SetAbsorbRangeMax", &H::SetAbsorbRangeMax)
      .Method("OnGotoNextRoom", &H::OnGotoNextRoom)
      .Method("CheckColorSkill", &H::CheckColorSkill)
      .Method("setAutoPass", &H::setAutoPass)
      .Method("DoRunBubble", &H::DoRunBubble)
      .Method("SetSprintEffectEnable", &H::SetSprintEffectEnable)
      .Method("NoAttackTest", &H::NoAttackTest)
      // Fields.
      .Field("Coin_Absorb", &H::Coin_Absorb)
      .Field("CurPetEnergy", &H::CurPetEnergy)
      .Field("isIntegralDirty", &H::isIntegralDirty)
      .Field("isPetEnergyDirty", &H::isPetEnergyDirty)
      .Field("isGoldDirty", &H::isGoldDirty)
      .Field("isCrystalDirty", &H::isCrystalDirty)
      .Field("attackRange", &H::attackRange)
      .Field("FootDirection", &H::FootDirection)
      .Field("AttackRangeCircle", &H::AttackRangeCircle);

  LuaClassInfo& info = LuaObjects::Declare("EntityHero", typeid(H));
  using Fn = engine::LuaRef;
  info.methods["AddMoveStart"] = HeroFunction(
      "AddMoveStart", +[](H& h, lua_State* L, Fn f, float delay) {
        AddScriptRecord<H::EventMoveStartData>(h, L, f, delay, &H::AddMoveStart);
      });
  info.methods["AddMoving"] = HeroFunction(
      "AddMoving", +[](H& h, lua_State* L, Fn f, float delay) {
        AddScriptRecord<H::EventMovingData>(h, L, f, delay, &H::AddMoving);
      });
  info.methods["AddMoveEnd"] = HeroFunction(
      "AddMoveEnd", +[](H& h, lua_State* L, Fn f, float delay) {
        AddScriptRecord<H::EventMoveEndData>(h, L, f, delay, &H::AddMoveEnd);
      });
  info.methods["RemoveMoveStart"] = HeroFunction(
      "RemoveMoveStart",
      +[](H& h, lua_State* L, Fn f) { RemoveScriptRecord(h, h.mMoveStartList, L, f, &H::RemoveMoveStart); });
  info.methods["RemoveMoving"] = HeroFunction(
      "RemoveMoving", +[](H& h, lua_State* L, Fn f) { RemoveScriptRecord(h, h.mMovingList, L, f, &H::RemoveMoving); });
  info.methods["RemoveMoveEnd"] = HeroFunction(
      "RemoveMoveEnd",
      +[](H& h, lua_State* L, Fn f) { RemoveScriptRecord(h, h.mMoveEndList, L, f, &H::RemoveMoveEnd); });
  info.methods["GetPassbyPoint"] = HeroFunction(
      "GetPassbyPoint", +[](H& h, lua_State*, float time) { return ScriptPoint{h.GetPassbyPoint(time)}; });
}

const bool kEntityHeroBindings = ScriptBindings::Add("EntityHero", [] { RegisterEntityHeroLuaBindings(); });

}  // namespace
