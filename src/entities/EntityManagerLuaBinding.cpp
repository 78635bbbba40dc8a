// The scripts' face of the live entity registry: the class "EntityManager"
// with its registration, split-family and teardown calls, the target and
// area queries, and the properties Self and CurMonsterCount (read and
// write). Entities go as handles of the class "EntityBase" (the hero as
// "EntityHero"); points go as
// tables {x = , y = , z = }. Calls that C++ overloads are one name here,
// told apart by their arguments. Scripts reach the run's registry with
// EntityManager.Current().
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "entities/EntityBase.h"
#include "entities/EntityBaseLuaBinding.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/ScriptPoint.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"

namespace {

// A list that may be missing (nil for the scripts).
struct MaybeEntities {
  std::optional<std::vector<EntityBase*>> list;
};

// The run's hero as the property Self gives it: the hero's own class when
// it is one, so scripts reach the hero's operations; any entity is taken.
struct SelfEntity {
  EntityBase* entity = nullptr;
};

// What GetDivideDead hands out: its answer and its two out values.
struct DivideDeadResult {
  bool result = false;
  std::optional<std::vector<int32_t>> goodlist;
  int32_t entitytype = 0;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<SelfEntity> {
  static void Push(lua_State* L, const SelfEntity& self) {
    if (auto* hero = dynamic_cast<EntityHero*>(self.entity)) {
      LuaValue<EntityHero*>::Push(L, hero);
    } else {
      LuaValue<EntityBase*>::Push(L, self.entity);
    }
  }
  static bool Read(lua_State* L, int index, SelfEntity& out, std::string& problem) {
    if (lua_isnil(L, index)) {
      out.entity = nullptr;
      return true;
    }
    std::string asHero;
    if (EntityHero* hero = nullptr; LuaValue<EntityHero*>::Read(L, index, hero, asHero)) {
      out.entity = hero;
      return true;
    }
    EntityBase* entity = nullptr;
    if (!LuaValue<EntityBase*>::Read(L, index, entity, problem)) return false;
    out.entity = entity;
    return true;
  }
};

template <>
struct LuaValue<MaybeEntities> {
  static void Push(lua_State* L, const MaybeEntities& m) {
    if (m.list)
      LuaValue<std::vector<EntityBase*>>::Push(L, *m.list);
    else
      lua_pushnil(L);
  }
};

template <>
struct LuaValue<DivideDeadResult> {
  static void Push(lua_State* L, const DivideDeadResult& r) {
    lua_createtable(L, 0, 3);
    lua_pushboolean(L, r.result);
    lua_setfield(L, -2, "result");
    if (r.goodlist) {
      LuaValue<std::vector<int32_t>>::Push(L, *r.goodlist);
      lua_setfield(L, -2, "goodlist");
    }
    lua_pushinteger(L, r.entitytype);
    lua_setfield(L, -2, "entitytype");
  }
};

}  // namespace engine

namespace {

using engine::LuaClassInfo;
using engine::LuaObjects;

// A method of the registry written as a function of the registry and the
// script's arguments.
template <typename Fn>
std::unique_ptr<LuaClassInfo::Callable> RegistryFunction(const std::string& name, Fn fn) {
  return engine::LuaClassBuilder<EntityManager>::MakeFunction(name, fn);
}

// One script name for two C++ forms: `second` when `pick` says so.
struct Either : LuaClassInfo::Callable {
  Either(std::unique_ptr<Callable> a, std::unique_ptr<Callable> b, bool (*p)(lua_State*))
      : first(std::move(a)), second(std::move(b)), pick(p) {}
  int Call(lua_State* L) override { return pick(L) ? second->Call(L) : first->Call(L); }
  std::unique_ptr<Callable> first, second;
  bool (*pick)(lua_State*);
};

// A property with its own reading and writing.
template <typename V>
struct Property : LuaClassInfo::FieldAccess {
  V (*get)(EntityManager&);
  void (*set)(EntityManager&, V);
  Property(V (*g)(EntityManager&), void (*s)(EntityManager&, V)) : get(g), set(s) {}
  void Get(lua_State* L, void* object) override {
    engine::LuaValue<V>::Push(L, get(*static_cast<EntityManager*>(object)));
  }
  bool Set(lua_State* L, void* object, int index, std::string& problem) override {
    V value{};
    if (!engine::LuaValue<V>::Read(L, index, value, problem)) return false;
    set(*static_cast<EntityManager*>(object), value);
    return true;
  }
};

using Entities = std::vector<EntityBase*>;

// The run's registry: the component of the active scene object
// "EntityManager", or null outside a run (scripts never make one).
EntityManager* CurrentRegistry() {
  engine::GameObject* o = engine::GameObject::Find("EntityManager");
  return o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
}

void RegisterEntityManagerLuaBindings() {
  using engine::LuaBinding;
  using M = EntityManager;
  RegisterEntityBaseLuaBindings();  // the entities the registry hands out
  LuaBinding::Class<M>("EntityManager")
      .Static("Current", &CurrentRegistry)
      .Method("AddHero", &M::AddHero)
      .Method("IsSelfObject", &M::IsSelfObject)
      .Static("CheckIsSameTeamForHero", &M::CheckIsSameTeamForHero)
      .Method("Add", &M::Add)
      .Method("RemoveLogic", &M::RemoveLogic)
      .Method("Remove", &M::Remove)
      .Method("GetEntities", &M::GetEntities)
      .Method("GetEntityCount", &M::GetEntityCount)
      .Method("GetActiveEntityCount", &M::GetActiveEntityCount)
      .Method("GetEntityBase", &M::GetEntityBase)
      .Method("GetEntityByChild", &M::GetEntityByChild)
      .Method("AddTower", &M::AddTower)
      .Method("RemoveTower", &M::RemoveTower)
      .Method("SetBaby", &M::SetBaby)
      .Method("RemoveBaby", &M::RemoveBaby)
      .Method("SetPartBody", &M::SetPartBody)
      .Method("RemovePartBody", &M::RemovePartBody)
      .Method("RemoveDivide", &M::RemoveDivide)
      .Method("MonstersClear", &M::MonstersClear)
      .Method("DeInit", &M::DeInit)
      .Method("FindTargetInCamera", &M::FindTargetInCamera)
      .Method("FindTargetExclude", &M::FindTargetExclude)
      .Method("FindCanAttackRandom", &M::FindCanAttackRandom)
      .Method("FindArrowEject", &M::FindArrowEject)
      .Method("FindNearAliveArrowEjectEntity", &M::FindNearAliveArrowEjectEntity)
      .Method("GetNearTarget", &M::GetNearTarget)
      .Method("GetNearTargetWithLock", &M::GetNearTargetWithLock)
      .Method("GetRandomEntity", &M::GetRandomEntity)
      .Method("GetNearEntitiesWithNum", &M::GetNearEntitiesWithNum)
      .Method("GetRoundEntities", &M::GetRoundEntities)
      .Method("GetRoundSelfEntities", &M::GetRoundSelfEntities)
      .Method("GetEntitiesInCamera", &M::GetEntitiesInCamera)
      .Static("IsObstacleBetweenEntities", &M::IsObstacleBetweenEntities)
      .Static("PreLoadEntities", &M::PreLoadEntities)
      .Static("ReleasePreLoadEntities", &M::ReleasePreLoadEntities)
      .Method("IsHearNearWall", &M::IsHearNearWall);

  LuaClassInfo& info = LuaObjects::Declare("EntityManager", typeid(M));
  info.fields["Self"] = std::make_unique<Property<SelfEntity>>([](M& m) { return SelfEntity{m.Self()}; },
                                                               [](M& m, SelfEntity e) { m.SetSelf(e.entity); });
  info.fields["CurMonsterCount"] = std::make_unique<Property<int32_t>>([](M& m) { return m.CurMonsterCount; },
                                                                       [](M& m, int32_t v) { m.CurMonsterCount = v; });
  info.methods["SetSelf"] = RegistryFunction(
      "SetSelf", +[](M& m, SelfEntity e) { m.SetSelf(e.entity); });
  info.methods["AddDivide"] = RegistryFunction(
      "AddDivide", +[](M& m, std::string id, int32_t charid, int32_t type) {
        m.AddDivide(id, {id, charid, static_cast<EntityType>(type)});
      });
  info.methods["GetDivideDead"] = RegistryFunction(
      "GetDivideDead", +[](M& m, std::string id) {
        DivideDeadResult r;
        EntityType type = EntityType::Invalid;
        r.result = m.GetDivideDead(id, r.goodlist, type);
        r.entitytype = static_cast<int32_t>(type);
        return r;
      });
  info.methods["GetRoundEntitiesWithPos"] = RegistryFunction(
      "GetRoundEntitiesWithPos", +[](M& m, ScriptPoint p, EntityBase* e, float range, bool haveself) {
        return m.GetRoundEntitiesWithPos(p.v, e, range, haveself);
      });
  info.methods["GetRoundEntitiesForPosition"] = RegistryFunction(
      "GetRoundEntitiesForPosition", +[](M& m, ScriptPoint p, float range, bool sameteam) -> Entities {
        return m.GetRoundEntitiesForPosition(p.v, range, sameteam);
      });
  info.methods["GetRoundPosEntities"] = RegistryFunction(
      "GetRoundPosEntities", +[](M& m, ScriptPoint p, float range, bool sameteam) -> Entities {
        return m.GetRoundPosEntities(p.v, range, sameteam);
      });
  // (self, range, sameteam, diffTarget) or (owner, bulletPos, sameteam).
  info.methods["GetNearEntity"] = std::make_unique<Either>(
      RegistryFunction(
          "GetNearEntity", +[](M& m, EntityBase& self, float range, bool sameteam,
                               bool diffTarget) { return m.GetNearEntity(self, range, sameteam, diffTarget); }),
      RegistryFunction(
          "GetNearEntity", +[](M& m, EntityBase& owner, ScriptPoint pos,
                               bool sameteam) { return m.GetNearEntity(owner, pos.v, sameteam); }),
      +[](lua_State* L) { return lua_istable(L, 3) != 0; });
  // (entity, range, haveself) or (entity, range, count, haveself).
  info.methods["GetRandomEntitiesInCamera"] = std::make_unique<Either>(
      RegistryFunction(
          "GetRandomEntitiesInCamera", +[](M& m, EntityBase* e, float range,
                                           bool haveself) { return m.GetRandomEntitiesInCamera(e, range, haveself); }),
      RegistryFunction(
          "GetRandomEntitiesInCamera",
          +[](M& m, EntityBase* e, float range, int32_t count, bool haveself) {
            return MaybeEntities{m.GetRandomEntitiesInCamera(e, range, count, haveself)};
          }),
      +[](lua_State* L) { return lua_gettop(L) >= 5; });
  // (self, range, middleangle, offsetangle, sameteam) or (self, dis, angle, sameteam).
  info.methods["GetSectorEntities"] = std::make_unique<Either>(
      RegistryFunction(
          "GetSectorEntities",
          +[](M& m, EntityBase& self, float dis, float angle, bool sameteam) -> Entities {
            return m.GetSectorEntities(self, dis, angle, sameteam);
          }),
      RegistryFunction(
          "GetSectorEntities",
          +[](M& m, EntityBase& self, float range, float middle, float offset, bool sameteam) -> Entities {
            return m.GetSectorEntities(self, range, middle, offset, sameteam);
          }),
      +[](lua_State* L) { return lua_gettop(L) >= 6; });
}

// What the scripts reach on the registry, by name.
const bool kEntityManagerFace = ScriptBindings::Face("EntityManager", R"(
  Self CurMonsterCount SetSelf AddHero IsSelfObject CheckIsSameTeamForHero Add RemoveLogic Remove
  GetEntities GetEntityCount GetActiveEntityCount GetEntityBase GetEntityByChild AddTower RemoveTower
  SetBaby RemoveBaby SetPartBody RemovePartBody AddDivide GetDivideDead RemoveDivide MonstersClear
  DeInit FindTargetInCamera FindTargetExclude FindCanAttackRandom FindArrowEject
  FindNearAliveArrowEjectEntity GetNearTarget GetNearTargetWithLock GetRandomEntity GetNearEntity
  GetNearEntitiesWithNum GetRoundEntities GetRoundSelfEntities GetRoundEntitiesWithPos
  GetRoundEntitiesForPosition GetRoundPosEntities GetEntitiesInCamera GetRandomEntitiesInCamera
  GetSectorEntities IsObstacleBetweenEntities PreLoadEntities ReleasePreLoadEntities IsHearNearWall
)");

const bool kEntityManagerBindings = ScriptBindings::Add("EntityManager", [] { RegisterEntityManagerLuaBindings(); });

}  // namespace
