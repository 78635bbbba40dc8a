// The scripts' face of the hero: the class "EntityHero" with the operations
// the scripts call (revive, end and switch after a death, run bubbles, the
// autopilot, the no-attack switch, the magnet, the sprint effect, the level
// up, the room change) and the fields they read and write. Move callbacks
// are script functions with a delay; a removal names the same function. The
// stick record a moving callback receives goes as the class "JoyData".
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "entities/EntityBabyBase.h"
#include "entities/EntityBaseLuaBinding.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entities/ScriptPoint.h"
#include "entity_view/JoyData.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "platform/tween/Sequence.h"

namespace {

// The hero's pending move-callback delays, as the scripts see them: a list
// of tween handles that read nil once the delay is gone.
struct SequenceList {
  // Borrowed from the hero and not owned: the pointer is taken in the mSequenceList getter and has
  // to stay valid until Push has walked it. Null stands for no list.
  const std::vector<std::shared_ptr<engine::Sequence>>* list = nullptr;
};

}  // namespace

namespace engine {

// Conversion of the list for a property read. Push must leave one value on the Lua stack, the new
// table, on the null path as well as on the full one.
template <>
struct LuaValue<SequenceList> {
  static void Push(lua_State* L, const SequenceList& s) {
    // The table is created before the null check, so a missing list reaches the script as an empty
    // table rather than nil and can be looped over without a test.
    lua_createtable(L, s.list != nullptr ? static_cast<int>(s.list->size()) : 0, 0);
    if (s.list == nullptr) return;
    int i = 0;
    for (const std::shared_ptr<engine::Sequence>& sequence : *s.list) {
      // The script gets a weak link. A handle stored in a Lua variable therefore does not keep a
      // finished or killed delay in memory.
      std::weak_ptr<engine::Sequence> weak = sequence;
      // This resolver turns the handle back into a sequence. It gives null in two cases: the
      // sequence has been destroyed, or it still exists in mSequenceList but is no longer active.
      // The second test matters because finished delays can stay in the hero's list for a while.
      LuaBinding::PushHandle<engine::Sequence>(L, [weak]() -> engine::Sequence* {
        std::shared_ptr<engine::Sequence> live = weak.lock();
        return live != nullptr && live->IsActive() ? live.get() : nullptr;
      });
      // Stores the handle just pushed and pops it, leaving the table on top for the next round.
      // The pre-increment gives Lua's 1-based keys: two delays land at 1 and 2.
      lua_rawseti(L, -2, ++i);
    }
  }
  // Refuses any value a script tries to assign: it reports the reason, returns false and leaves
  // the target as it was. The pending delays can be changed through the handles, for example with
  // Kill, but the list cannot be replaced.
  static bool Read(lua_State* L, int index, SequenceList&, std::string& problem) {
    problem = "the list is read-only";
    (void)L;
    (void)index;
    return false;
  }
};

}  // namespace engine

namespace {

using engine::LuaClassInfo;
using engine::LuaObjects;

// A method of the hero written as a function of the hero, the calling
// script state (for the callbacks) and the script's arguments.
template <typename Fn>
std::unique_ptr<LuaClassInfo::Callable> HeroFunction(const std::string& name, Fn fn) {
  // Callers below pass a captureless lambda with a leading plus, which turns it into a plain
  // function pointer, so Fn is deduced as a pointer type whose parameters can be read off.
  return engine::LuaClassBuilder<EntityHero>::MakeFunction(name, fn);
}

// The script function behind each record made for the scripts; entries of
// records that are gone are dropped as new ones come.
struct ScriptCallback {
  // Weak, so this side table does not prolong the life of a record the hero has dropped. Erasing
  // the type to void lets the start, moving and end records share one list.
  std::weak_ptr<void> record;
  // Kept next to the record because the record's own mEvent hides the function inside a lambda,
  // where it could not be compared for a removal or shown in a list.
  engine::LuaRef function;
};
// One list serves every hero. Being a function-local static it is built on first use, so it does
// not depend on the order in which other static objects are initialised.
std::vector<ScriptCallback>& ScriptCallbacks() {
  static std::vector<ScriptCallback> list;
  return list;
}

// Compares by raw identity, without calling an __eq metamethod. Two distinct closures with the
// same source text do not match, so a script must keep the function value it registered in order
// to remove it. The two pushed values are popped again, which leaves the stack as it was found.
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
  // A nil or other non-function argument registers nothing and raises no error here.
  if (!function.isFunction()) return;
  // A new record is made per call, so the hero's duplicate check, which compares records, does not
  // catch a function added twice. It then runs twice per event, and two removals are needed to get
  // rid of it.
  auto record = std::make_shared<Record>();
  record->delay = delay;
  // The callback keeps the LuaState object instead of L, because it runs long after this call has
  // returned. The result may be null, which is why the lambdas test it before calling.
  engine::LuaState* state = engine::LuaState::From(L);
  // Decided at compile time from the event's signature: the moving event accepts the stick record,
  // while the start and end events take no argument and use the other branch.
  if constexpr (std::is_invocable_v<decltype(record->mEvent), const JoyData&>) {
    record->mEvent = [state, function](const JoyData& data) {
      // The script receives the address of a local copy. Whatever it writes to the fields stays in
      // that copy and does not reach the other callbacks, and the pointer is good only while the
      // call lasts.
      JoyData copy = data;
      if (state != nullptr && function.valid()) state->Call(function, &copy);
    };
  } else {
    record->mEvent = [state, function] {
      if (state != nullptr && function.valid()) state->Call(function);
    };
  }
  auto& callbacks = ScriptCallbacks();
  // Pruning on each add keeps the list from growing without bound. If three functions were
  // registered and two of their records are gone, the next add drops those two and ends with two
  // entries.
  std::erase_if(callbacks, [](const ScriptCallback& c) { return c.record.expired(); });
  // The entry holds no ownership, so the local shared pointer is what keeps the record alive until
  // the hero's list takes its share in the following call.
  callbacks.push_back({std::weak_ptr<void>(record), function});
  (hero.*add)(record);
}

// Removes the first registered record whose script function is `function`.
template <class Record, class Remove>
void RemoveScriptRecord(EntityHero& hero, const std::vector<std::shared_ptr<Record>>& list, lua_State* L,
                        const engine::LuaRef& function, Remove remove) {
  // The outer loop follows the hero's list, so of two records with the same function the one
  // registered earlier is removed. If nothing matches, the call changes nothing.
  for (const std::shared_ptr<Record>& record : list) {
    for (const ScriptCallback& c : ScriptCallbacks()) {
      // An entry whose record is gone locks to null and cannot equal a record in the hero's list,
      // since null records are refused there. The cheap pointer test comes first, so the Lua
      // comparison runs just for the entry that belongs to this record.
      if (c.record.lock().get() != record.get() || !SameFunction(L, c.function, function)) continue;
      // The loop variable refers to an element of the very vector the removal erases from. The
      // extra shared pointer gives the hero a stable argument and keeps the record alive until the
      // erase is done.
      const std::shared_ptr<Record> keep = record;
      (hero.*remove)(keep);
      // Leaving at once is required: the erase has invalidated the iterators of the outer loop.
      return;
    }
  }
}

// The registered move callbacks as the scripts see them: a list of records
// {delay = , callback = } (the callback when a script registered it).
template <class Record>
struct RecordList {
  // Borrowed from the hero like the list in SequenceList, and read during the Push that follows
  // the getter.
  const std::vector<std::shared_ptr<Record>>* list = nullptr;
};

}  // namespace

namespace engine {

// One partial specialisation covers the start, moving and end records, which all have a delay and
// are found in ScriptCallbacks by address.
template <class Record>
struct LuaValue<RecordList<Record>> {
  static void Push(lua_State* L, const RecordList<Record>& r) {
    lua_createtable(L, r.list != nullptr ? static_cast<int>(r.list->size()) : 0, 0);
    if (r.list == nullptr) return;
    int i = 0;
    for (const std::shared_ptr<Record>& record : *r.list) {
      // Each record becomes a new table, so the script sees a snapshot. Writing to its delay or
      // callback does not alter the registered record.
      lua_createtable(L, 0, 2);
      lua_pushnumber(L, record->delay);
      lua_setfield(L, -2, "delay");
      // The function is looked up by record address. A record registered from C++ has no entry
      // here, so its table carries a delay and no callback field.
      for (const ScriptCallback& c : ScriptCallbacks()) {
        if (c.record.lock().get() != record.get()) continue;
        c.function.Push(L);
        lua_setfield(L, -2, "callback");
        break;
      }
      // Pops the finished record table into the outer one under keys 1, 2, 3 and so on, in the
      // order of registration, which is also the order in which the hero runs them.
      lua_rawseti(L, -2, ++i);
    }
  }
  static bool Read(lua_State*, int, RecordList<Record>&, std::string& problem) {
    problem = "the list is read-only";
    return false;
  }
};

}  // namespace engine

namespace {

// Fills in the classes the scripts use. A name bound here, such as LevelUp, is repeated in the
// kEntityHeroFace text below, so adding or renaming one means editing both places.
void RegisterEntityHeroLuaBindings() {
  using engine::LuaBinding;
  using H = EntityHero;
  // Needed for the handles that mSequenceList returns: these are the operations a script can call
  // on a pending delay.
  LuaBinding::Class<engine::Sequence>("Sequence")
      .Method("IsActive", &engine::Sequence::IsActive)
      .Method("IsComplete", &engine::Sequence::IsComplete)
      .Method("Duration", &engine::Sequence::Duration)
      .Function(
          "Kill", +[](engine::Sequence& s) { s.Kill(); });
  // Describes the stick record, so that the copy handed to a moving callback can be read by field
  // name.
  LuaBinding::Class<JoyData>("JoyData")
      .Field("name", &JoyData::name)
      .Field("angle", &JoyData::angle)
      .Field("length", &JoyData::length)
      .Field("type", &JoyData::type)
      .Field("action", &JoyData::action);
  RegisterEntityBaseLuaBindings();  // the hero has every entity operation
  LuaBinding::Class<H>("EntityHero")
      .Base<EntityBase>()
      .Method("gameObject", &H::gameObject)
      // Death, revival and hero switch.
      .Method("Reborn_Dead", &H::Reborn_Dead)
      .Method("DoReborn", &H::DoReborn)
      .Method("DoRebornInternal", &H::DoRebornInternal)
      .Method("Reborn_DeadEnd", &H::Reborn_DeadEnd)
      .Method("Switch_Dead", &H::Switch_Dead)
      // Levels, pickups, room passage and small extras.
      .Method("LevelUp", &H::LevelUp)
      // Drones and the pets' drone skills.
      .Method("AddWeaponSkill", &H::AddWeaponSkill)
      .Method("CallAutoEquip", &H::CallAutoEquip)
      .Method("GetWeaponSlotIdBySkill", &H::GetWeaponSlotIdBySkill)
      .Function(
          "CreateExtBaby", +[](H& h, int32_t id) -> EntityBase* { return h.CreateExtBaby(id); })
      .Method("UpdateCurPetEnergy", &H::UpdateCurPetEnergy)
      .Method("GetEquipSkillInBattle", &H::GetEquipSkillInBattle)
      .Method("GetEquipSkillInBattle_Test", &H::GetEquipSkillInBattle_Test)
      .Method("GetBabyEquipSkill", &H::GetBabyEquipSkill)
      .Method("CheckUpdateBabySkill", &H::CheckUpdateBabySkill)
      .Method("GetLearnWeaponSkill", &H::GetLearnWeaponSkill)
      .Method("GetLearnWeaponSkillInfo", &H::GetLearnWeaponSkillInfo)
      // Lab talents on demand.
      .Method("AddLabTalentTest", &H::AddLabTalentTest)
      .Method("GetCurLabTalent", &H::GetCurLabTalent)
      .Method("RemoveTalent", &H::RemoveTalent)
      .Method("SetAbsorb", &H::SetAbsorb)
      .Method("GetAbsorbEnable", &H::GetAbsorbEnable)
      .Method("SetAbsorbRangeMax", &H::SetAbsorbRangeMax)
      .Method("OnGotoNextRoom", &H::OnGotoNextRoom)
      .Method("CheckColorSkill", &H::CheckColorSkill)
      .Method("setAutoPass", &H::setAutoPass)
      .Method("DoRunBubble", &H::DoRunBubble)
      .Method("SetSprintEffectEnable", &H::SetSprintEffectEnable)
      .Method("NoAttackTest", &H::NoAttackTest)
      // Death, revival and pickups.
      .Method("FellGround", &H::FellGround)
      .Method("Reborn_DeadEndInternal", &H::Reborn_DeadEndInternal)
      .Method("GetAbsorbTime", &H::GetAbsorbTime)
      .Method("UpdateAbsorbTime", &H::UpdateAbsorbTime)
      .Method("DoMoveStart", &H::DoMoveStart)
      .Method("DoMoving", &H::DoMoving)
      .Method("DoMoveEnd", &H::DoMoveEnd)
      // Room passage and small extras.
      .Method("TriggerDoor", &H::TriggerDoor)
      .Method("Action_OngotoNextRoom", &H::Action_OngotoNextRoom)
      .Method("UpdateChallengeValue", &H::UpdateChallengeValue)
      // Level-up skill choice.
      .Method("InitSkillList", &H::InitSkillList)
      .Method("GetSkill9", &H::GetSkill9)
      .Method("GetFirstSkill9", &H::GetFirstSkill9)
      .Method("checkUpdateSkill", &H::checkUpdateSkill)
      .Function(
          "GetTotalSkillList",
          +[](H& h) {
            // The C++ method fills an output parameter, which a script cannot pass, so the wrapper
            // supplies the vector and returns it as the result.
            std::vector<int32_t> list;
            h.GetTotalSkillList(list);
            return list;
          })
      .Function(
          "GetRandomSkills",
          +[](H& h, std::vector<int32_t> list) {
            // The input list arrives by value and the picks go into a separate vector, so the
            // method works on the wrapper's own data.
            std::vector<int32_t> result;
            h.GetRandomSkills(list, result);
            return result;
          })
      .Method("GetRandomSkill", &H::GetRandomSkill)
      .Method("LearnSkill", &H::LearnSkill)
      .Method("LearnExtraSkill", &H::LearnExtraSkill)
      .Method("OnLearnSkill", &H::OnLearnSkill)
      .Method("GetLearnSkillCount", &H::GetLearnSkillCount)
      .Method("GetCurHeroSkill", &H::GetCurHeroSkill)
      .Method("GetEquipSkills", &H::GetEquipSkills)
      .Method("IsCardSkillUnlock", &H::IsCardSkillUnlock)
      .Method("SkillWeight", &H::SkillWeight)
      // Start-of-run skills.
      .Method("InitBabyEquipSkills", &H::InitBabyEquipSkills)
      .Method("InitLabTalents", &H::InitLabTalents)
      .Method("InitLabTalentSkills", &H::InitLabTalentSkills)
      .Method("InitEquipSkills", &H::InitEquipSkills)
      .Method("InitTechSkills", &H::InitTechSkills)
      .Method("InitTechSPAttr", &H::InitTechSPAttr)
      .Method("InitCardSkills", &H::InitCardSkills)
      .Method("InitCards", &H::InitCards)
      .Method("InitCard", &H::InitCard)
      .Method("AddStarSkills", &H::AddStarSkills)
      .Method("InitPassiveSkill", &H::InitPassiveSkill)
      .Method("initEditorSkills", &H::initEditorSkills)
      .Method("InitLabTalent", &H::InitLabTalent)
      .Method("InitSuperSkill", &H::InitSuperSkill)
      .Method("RemoveOldSuperSkill", &H::RemoveOldSuperSkill)
      .Method("DeInitSuperSkill", &H::DeInitSuperSkill)
      .Method("OnDoubleClick", &H::OnDoubleClick)
      .Method("GetFinalSkillProSkill", &H::GetFinalSkillProSkill)
      // Fields.
      .Property<SequenceList>(
          "mSequenceList", +[](H& h) { return SequenceList{&h.mSequenceList}; })
      .Property<RecordList<H::EventMoveStartData>>(
          "mMoveStartList", +[](H& h) { return RecordList<H::EventMoveStartData>{&h.mMoveStartList}; })
      .Property<RecordList<H::EventMovingData>>(
          "mMovingList", +[](H& h) { return RecordList<H::EventMovingData>{&h.mMovingList}; })
      .Property<RecordList<H::EventMoveEndData>>(
          "mMoveEndList", +[](H& h) { return RecordList<H::EventMoveEndData>{&h.mMoveEndList}; })
      // The drones by weapon slot, as entities.
      .Property<std::map<int32_t, EntityBase*>>(
          "mSurvivorBabys",
          +[](H& h) {
            // Built anew on each read, so changing the result does not change the hero's drones.
            // Slots whose drone is gone are skipped and the slot numbers stay as keys: with drones
            // in slots 1 and 3 and an empty slot 2, the map has keys 1 and 3.
            std::map<int32_t, EntityBase*> drones;
            for (const auto& [slot, drone] : h.mSurvivorBabys)
              if (drone != nullptr) drones[slot] = drone.Get();
            return drones;
          })
      .Field("mAbsorb", &H::mAbsorb)
      .Field("equipskills", &H::equipskills)
      .Field("mAbsorbTimes", &H::mAbsorbTimes)
      .Field("mAbsorbInterval", &H::mAbsorbInterval)
      .Field("mBubbleDistance", &H::mBubbleDistance)
      .Field("bFrontShield", &H::bFrontShield)
      .Field("mLearnSkillList", &H::mLearnSkillList)
      .Field("mHeroSkillList", &H::mHeroSkillList)
      .Field("mExtraLearnSkillList", &H::mExtraLearnSkillList)
      .Field("mUnlockCardSkills", &H::mUnlockCardSkills)
      .Field("HittedReal", &H::HittedReal)
      .Field("HittedBackIndex", &H::HittedBackIndex)
      .Field("lastBuffID", &H::lastBuffID)
      .Field("pointFrequency", &H::pointFrequency)
      .Field("pointTimer", &H::pointTimer)
      .Field("maxCount", &H::maxCount)
      .Field("mSkillList", &H::mSkillList)
      .Field("mExtBabyAutoAttack", &H::mExtBabyAutoAttack)
      .Field("mTotalPetEnergy", &H::mTotalPetEnergy)
      .Field("skillEnergy", &H::skillEnergy)
      .Field("initSkillEnergy", &H::initSkillEnergy)
      .Field("sprintEffect", &H::sprintEffect)
      .Field("passByPoints", &H::passByPoints)
      .Field("lastSourceWay", &H::lastSourceWay)
      .Field("TargetBlue", &H::TargetBlue)
      .Field("TargetBlueBase", &H::TargetBlueBase)
      .Field("Coin_Absorb", &H::Coin_Absorb)
      .Field("CurPetEnergy", &H::CurPetEnergy)
      .Field("isIntegralDirty", &H::isIntegralDirty)
      .Field("isPetEnergyDirty", &H::isPetEnergyDirty)
      .Field("isGoldDirty", &H::isGoldDirty)
      .Field("isCrystalDirty", &H::isCrystalDirty)
      .Field("attackRange", &H::attackRange)
      .Field("FootDirection", &H::FootDirection)
      .Field("AttackRangeCircle", &H::AttackRangeCircle);

  // The functions below need the calling lua_State, to build or compare callbacks, so they go
  // straight into the method table instead of through the builder chain above.
  LuaClassInfo& info = LuaObjects::Declare("EntityHero", typeid(H));
  using Fn = engine::LuaRef;
  // The script passes the function first and the delay in seconds second. With a delay of 0.5 the
  // function runs half a second after the move starts; with 0 or less it runs inside DoMoveStart
  // itself.
  info.methods["AddMoveStart"] = HeroFunction(
      "AddMoveStart", +[](H& h, lua_State* L, Fn f, float delay) {
        AddScriptRecord<H::EventMoveStartData>(h, L, f, delay, &H::AddMoveStart);
      });
  info.methods["AddMoving"] = HeroFunction(
      "AddMoving", +[](H& h, lua_State* L, Fn f, float delay) {
        // The record type has to be named here because it cannot be deduced from the arguments. It
        // also selects the callback form that receives the stick record.
        AddScriptRecord<H::EventMovingData>(h, L, f, delay, &H::AddMoving);
      });
  info.methods["AddMoveEnd"] = HeroFunction(
      "AddMoveEnd", +[](H& h, lua_State* L, Fn f, float delay) {
        AddScriptRecord<H::EventMoveEndData>(h, L, f, delay, &H::AddMoveEnd);
      });
  // For a removal the record type is deduced from the list, so the list and the member function
  // passed with it must belong to the same kind of event.
  info.methods["RemoveMoveStart"] = HeroFunction(
      "RemoveMoveStart",
      +[](H& h, lua_State* L, Fn f) { RemoveScriptRecord(h, h.mMoveStartList, L, f, &H::RemoveMoveStart); });
  info.methods["RemoveMoving"] = HeroFunction(
      "RemoveMoving", +[](H& h, lua_State* L, Fn f) { RemoveScriptRecord(h, h.mMovingList, L, f, &H::RemoveMoving); });
  info.methods["RemoveMoveEnd"] = HeroFunction(
      "RemoveMoveEnd",
      +[](H& h, lua_State* L, Fn f) { RemoveScriptRecord(h, h.mMoveEndList, L, f, &H::RemoveMoveEnd); });
  // Wrapped by hand because the hero's result is converted to a ScriptPoint before it goes to the
  // script. The state argument is unused but belongs to the form HeroFunction expects.
  info.methods["GetPassbyPoint"] = HeroFunction(
      "GetPassbyPoint", +[](H& h, lua_State*, float time) { return ScriptPoint{h.GetPassbyPoint(time)}; });
}

// What the scripts reach on the hero besides every entity operation, by name.
const bool kEntityHeroFace = ScriptBindings::Face("EntityHero", R"(
  -- Level-up skill choice.
  InitSkillList GetSkill9 GetFirstSkill9 checkUpdateSkill GetTotalSkillList GetRandomSkills
  GetRandomSkill LearnSkill LearnExtraSkill OnLearnSkill GetLearnSkillCount GetCurHeroSkill
  GetEquipSkills IsCardSkillUnlock SkillWeight LevelUp
  -- Drones and the pets' drone skills.
  AddWeaponSkill CallAutoEquip GetWeaponSlotIdBySkill CreateExtBaby UpdateCurPetEnergy
  GetEquipSkillInBattle GetEquipSkillInBattle_Test GetBabyEquipSkill CheckUpdateBabySkill
  GetLearnWeaponSkill GetLearnWeaponSkillInfo
  -- Lab talents on demand.
  AddLabTalentTest GetCurLabTalent RemoveTalent
  -- Death, revival and hero switch.
  Reborn_Dead FellGround DoReborn DoRebornInternal Reborn_DeadEnd Reborn_DeadEndInternal Switch_Dead
  -- Start-of-run skills.
  InitBabyEquipSkills InitLabTalents InitLabTalentSkills InitEquipSkills InitTechSkills InitTechSPAttr
  InitCardSkills InitCards InitCard AddStarSkills InitPassiveSkill initEditorSkills InitLabTalent
  InitSuperSkill RemoveOldSuperSkill DeInitSuperSkill OnDoubleClick GetFinalSkillProSkill
  -- Pickups and move callbacks.
  GetAbsorbTime UpdateAbsorbTime SetAbsorb GetAbsorbEnable SetAbsorbRangeMax AddMoveStart AddMoving
  AddMoveEnd RemoveMoveStart RemoveMoving RemoveMoveEnd DoMoveStart DoMoving DoMoveEnd GetPassbyPoint
  -- Room passage and small extras.
  TriggerDoor OnGotoNextRoom Action_OngotoNextRoom CheckColorSkill setAutoPass UpdateChallengeValue
  DoRunBubble SetSprintEffectEnable NoAttackTest
  -- Fields.
  mSequenceList mMoveStartList mMovingList mMoveEndList mSurvivorBabys Coin_Absorb mAbsorb equipskills mAbsorbTimes
  mAbsorbInterval mBubbleDistance bFrontShield mLearnSkillList mHeroSkillList mExtraLearnSkillList
  mUnlockCardSkills HittedReal HittedBackIndex lastBuffID pointFrequency pointTimer maxCount
  mSkillList mExtBabyAutoAttack CurPetEnergy mTotalPetEnergy isIntegralDirty isPetEnergyDirty
  isGoldDirty isCrystalDirty skillEnergy initSkillEnergy attackRange sprintEffect passByPoints
  FootDirection AttackRangeCircle lastSourceWay TargetBlue TargetBlueBase
)");

// Initialising this constant is what hands the registration function over under the class name;
// nothing else here calls it.
const bool kEntityHeroBindings = ScriptBindings::Add("EntityHero", [] { RegisterEntityHeroLuaBindings(); });

}  // namespace
