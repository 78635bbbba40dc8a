// The scripts' face of every entity, the class "EntityBase": its creation
// and tear-down, identity and plain accessors, HP and death calls, effects,
// HP bar and screen positions, colliders and moves, skills, pets, debuffs
// and weapon, the orbiting rings, and the public fields the scripts read
// and write. Points go as {x = , y = , z = }, lists as tables; entities as
// handles that read nil once the entity is gone. The parts an entity holds
// (its row, controllers, weapon, hit colliders and skills) go as handles
// through the entity, nil once it no longer holds them, with the narrow
// faces the entity knows them by; the portrait texture as a table. The
// entity's hooks are handles through the entity too: a script subscribes a
// function with hook:Add(f), removes it with hook:Remove(f) and raises the
// hook with hook:Invoke(...); the subscriptions live in the entity's hook
// and go with it. Hit records go as tables, a bullet snapshot as its id and
// attack. The hook record m_EntityAction, with its notices and flags, is a
// handle to the record the entity holds: nil once the entity is gone or
// holds another (every initialisation makes a new one). Its two hit chains
// take a script function that gets the hit record (and the target) and
// answers the rewritten record: keys it leaves out keep their values, and a
// script that fails or answers nothing passes the record on as it came.
#include "entities/EntityBaseLuaBinding.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIProperties.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityParts.h"
#include "entities/HittedData.h"
#include "entities/HookChain.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaEvent.h"
#include "platform/script/LuaFunction.h"
#include "platform/script/LuaState.h"
#include "platform/script/LuaVectorValue.h"
#include "tables/Character_Char.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletTransmit.h"

namespace {

// What the scripts reach on an entity, by name.
const bool kEntityBaseFace = ScriptBindings::Face("EntityBase", R"(
  -- Operations only the scripts call.
  InitFromPool SetDisableGoodsCreate SetElite SetEulerAngles SetHPSlider UnInstallWeapon SetFlying
  GetFlying GetBabyArgs GetBabyGroundIndex GetDebuffList IsHaveDebuff AddForeverDebuff
  RemoveForeverDebuff GetForeverDebuffList AddThunder2Round GetColliderHeight GetTrigger
  RemoveColliders PlayEffectSpecial GetHittedDirection SetHitWithoutBack DeadWithoutClear
  SetParkModeEnable GetParkModeEnable GetSkillList GetGameLogicLocalPosToLua GetHittedMask
  -- Creation, identity and plain accessors.
  gameObject Init DeInit Type SetEntityType SetRoomType SetEntityDivide IsSelf IsElite IsSurvivorElite
  State Child CallID CallEndPos SetCallID DivideID position SetPosition eulerAngles AIProperty
  m_HatredTarget AddHatredTarget CurrentHPUpdate IsFindable HasThunderLine
  -- HP change, hit reaction and death.
  GetIsDead ChangeHP ChangeHPMust DeadCallBack ExcuteForceDead FakeDeInitLogic MissBossHP OnCritFire
  CheckBuffAddWhenReborn RemoveHPBar PlaySound PlayHittedSound SetSuperArmor GetSuperArmor SetCanHit
  -- Effects, nodes, HP bar, visibility and screen positions.
  PlayEffect PlayEffectIgnoreOpt GetKetNode GetBulletCreateNode ShowHP ShowMesh GetMeshShow
  GetIsInCamera ShowEntity SetBodyScale GetLocalPosToLua
  -- Colliders, flying and relative moves.
  SetCollider SetCanbeAttacked SetTrigger GetCollidersSize SetCollidersScale GetColliderEnable
  SetObstacleCollider SetPositionBy SelfMoveBy SetBabayPosition DivideAction
  -- Skills, pets, debuffs and weapon.
  AddSkill AddSkillAttribute AddSkillOverLying AddSkillTest RemoveSkill GetCurSkillCount
  AddBabySkillID RemoveBabySkillID SetBabyArgs GetBabyGroundPos AddDebuff RemoveDebuff ChangeWeapon
  PlayAttack WeaponHandShow WeaponHandUpdate GetGoods BattleInGetGoods
  -- Warning shapes, kind hooks and controllers.
  updateTargetDistence updateTargetDistanceNoFollow updateTargetCircle updateTargetFan updateTargetQuad
  updateTargetAdjustableFan updateTargetAdjustableRing ModelPath RemoveMove InitWeapon SetFlyStone
  SetFlyWater RemoveControllers getBuffHurtCount getBuffType GetBulletEulerAngles
  -- Orbiting rings and followers.
  AddNewRotateAttribute AddNewRotateShield AddNewRotateSword RemoveRotateAttribute RemoveRotateShield
  RemoveRotateSword AddEncircleBall RemoveEncircleBall
  AddRotateFollow RemoveRotateFollow GetRotateFollowPosition SetRotateFollowIndex GetRotateFollowIndex
  StartEncircl OnPartBodyRemove
  -- Fields (the body view m_Body comes with the body view's own face).
  m_EntityData m_Body hit_Entity hp changeHp ClassName ClassID IsSpecialElite HPSliderName HPOffsetY child m_LuaHpSlider
  AliveTime m_bElite HittedX HittedY HittedDirection HittedAngle HittedV hittedoffset m_State
  showhpcount showmeshcount showchallenge m_HatredTargetP Dead_bPlay Dead_PlayCount Dead_CurrentCount
  bFlyWater bFlyStone activeSkillDict mBabySkillIds mBabyArgs IsPartner IsSurvivorAnimation
  mBabyGroundPos mBabyGroundIndex DebuffList ForeverDebuffList mCallID mCallEndPos collidercount
  HittedLastTime bCanHit CantHitTarget HitTarget bCall divide_frame divide_maxframe dividemove
  _position _eulerAngles SetPositionBy_P move_target mSuperArmor rvoAgentId IsAgent IsAgentMoveEnable
  IsUseAnimatorInSurvivor rvoRadius IsTargetLock deadEffPath isUseLoopAttackAnimation
  EncircleBallParent isForbidAttackRotate isHitWithoutBack isEntityRemove isInList isParkourMode
  mRotateIndexList skillidList m_Type _namep bDivide bIsExtBaby mDivideID m_WeaponHand _hasThunderLine
  _DisableGoodsCreate timer checkFrequence isReuse isFindable isUseCombineMesh EncircleClockIndex
  encirclTime encircldelaytime balllocalpos EncircleBalleedUpdate
  -- The portrait.
  Texture Initalize
  -- The parts the entity holds, as handles.
  m_Data m_AniCtrl m_MoveCtrl m_AttackCtrl m_Weapon mHitCtrl ctrlsList buffCtrl skillsList skillsAutoList
  skillsAttributeList skillsOverlyingList
  -- Hooks, as handles the scripts subscribe to and raise.
  Event_DeInit Event_OnAttack Event_OnHitted Event_OnHitted_With_BulletInfo Event_Hit_Target
  Event_Hit_ChangeHP Event_Crit_Fire OnPlayHittedAction OnKillAction OnHitAction OnSkillActionEnd OnWillDead
  OnChangeHPAction OnMaxHpUpdate OnMonsterDeadAction OnBossDeadAction OnLevelUp OnBattleLevelUp
  OnUpgradeSystemSkillsValuePercentAction Shield_CountAction Shield_ValueAction OnMoveEvent
  OnHitFormBehindAction OnBulletHitAction OnSkillAddAction activeSkillUpAction OnUpdateAction OnKeepMoving
  OnUseShieldAction OnMissAngel OnMissDemon OnMissShop OnInBossRoom OnHitted OnCrit OnCritWithEntity OnFullHP
  OnDizzy OnMiss OnLight45 OnShowHittedEffectAction Event_PositionBy
  -- The hook record.
  m_EntityAction
)");

// The per-entity hook record: its notices and flags.
const bool kEntityActionFace = ScriptBindings::Face("EntityAction", R"(
  OnCharged IsCharged IsLightingBallCharge OnLightingBallCharge ChargedBulletEffectId01 ChargedBulletEffectId02
  ChargedBulletEffectId03 ChargedBulletEffectId OnWarpath IsWarpath FireOnce FireBefore FireAfter FireOver
  Event_OnBulletContact OnBulletContactEntity OnHittedWithData OnMakeHitWithData OnHeroSkillExcuted
  OnMakeCritHurt heroBalls OnSetBulletAttribute
  arrowEjectIndex OnSurvivorWaveCompleted OnWaveCompleted OnReplaceFire OnDoLearnSkill IsDoReplaceFire
  newFireEffectPath MonsterCustomAction1 PlayerFrontBulletHitAction UpdateCardSkillAction
)");

// The numbers fields the scripts read and write, by name.
const bool kEntityDataFace = ScriptBindings::Face("EntityData", R"(
  CharID mDeadRecover mDeadStatus mHitCreate2Percent mHitCreate2Probability BulletThroughCount Frailty
  ExtraSkillCount CurrentHP MaxHP InvincibleCount BulletSpeed HittedInterval TurnTableCount
  ArrowTrailType ArrowHeadType mBabyAttributes mSelfAttributes mBabySkillIds mSelfSkillIds MaxLevel
  Shield_CurrentHitValue activeSkillEnergyAddPercent activeSkillInitialValuePercent
  UpgradeSystemSkillsValuePercent
)");

// An entity's numbers, as a handle through the entity: nil once the entity
// or its numbers are gone.
struct NumbersOf {
  // A bare pointer is enough, because this value lives only from the getter to Push, which turns
  // it into a guarded reference before a script can keep it.
  EntityBase* entity = nullptr;
};

// A part the entity holds, found again through the entity at each use.
template <typename C>
struct PartOf {
  // Holds only for the short way from a property getter to Push; the handle a script keeps carries
  // a reference to the entity instead.
  EntityBase* entity = nullptr;
  // Answers the part the entity holds at the moment of the call, or null. Storing the search and
  // not its result is what lets a handle notice that a part was replaced or dropped.
  std::function<C*(EntityBase&)> find;
};

template <typename C>
PartOf<C> Part(EntityBase& e, std::function<C*(EntityBase&)> find) {
  // Nothing is looked up yet; the search runs first in Push, to decide between nil and a handle.
  return PartOf<C>{&e, std::move(find)};
}

// The entries of a list of owned parts: each found again by its address,
// so an entry that left the list reads nil even when another took its place.
template <typename C, typename List>
std::vector<PartOf<C>> PartsOf(EntityBase& e, const List& list, List EntityBase::*member) {
  // The table a script gets is a snapshot of the entries at the time of reading. Parts added later
  // are not in it, while parts removed later turn to nil inside it.
  std::vector<PartOf<C>> out;
  for (const auto& part : list) {
    C* held = part.get();
    // The address is only compared and never followed until it is found in the list again, so the
    // lambda may outlive the part. The search is linear, which costs a walk through the list at
    // each use of a handle.
    out.push_back(Part<C>(e, [held, member](EntityBase& owner) -> C* {
      for (const auto& p : owner.*member)
        if (p.get() == held) return held;
      return nullptr;
    }));
  }
  return out;
}

// The entries of an id-keyed store, each found again by its id.
std::map<int32_t, PartOf<EntitySkill>> SkillsById(EntityBase& e,
                                                  std::map<int32_t, std::unique_ptr<EntitySkill>> EntityBase::*member) {
  // The script's table keeps the ids as keys. Ids added to the store later are missing until the
  // property is read again.
  std::map<int32_t, PartOf<EntitySkill>> out;
  for (const auto& [id, skill] : e.*member) {
    // The id is copied into a capture of its own, since a name from a structured binding cannot be
    // captured directly in C++17.
    out[id] = Part<EntitySkill>(e, [id = id, member](EntityBase& owner) -> EntitySkill* {
      const auto& store = owner.*member;
      auto it = store.find(id);
      // The id decides here and not the address, unlike in PartsOf. If skill 7 is removed and
      // installed again, an old handle for 7 reaches the new skill; while 7 is absent it answers
      // null.
      return it != store.end() ? it->second.get() : nullptr;
    });
  }
  return out;
}

// The hook record an entity holds, as the scripts reach it: live while the
// entity lives and still holds that record.
struct RecordOf {
  engine::Ref<EntityBase> entity;
  // The address of the record at the time the script asked. It is compared in live() before
  // anything follows it, because the entity may have replaced the record since.
  EntityAction* record = nullptr;
  // The entity is tested first, since the comparison reads a member of it. A record that was
  // replaced fails the comparison without being touched.
  bool live() const { return entity != nullptr && record != nullptr && entity->m_EntityAction.get() == record; }
};
// The record's orbiting balls.
struct HeroBalls {
  // Points into the record's own map and is meant to be pushed at once. Null gives an empty table.
  const std::map<std::string, std::vector<BulletBase*>>* map = nullptr;
};
// A hook of that record.
template <typename Hook>
struct RecordHook {
  // Shared with the handle's resolver, so the liveness test stays available for as long as a
  // script keeps the hook.
  std::shared_ptr<RecordOf> of;
  // Points inside the record, so it may be used only after live() has confirmed that the record is
  // still there.
  Hook* hook = nullptr;
};

// The answer of an active-skill upgrade hook as the scripts see it.
struct SkillUp {
  // The names are those of the script table; the native side carries the same two numbers as a
  // std::pair.
  int32_t Item1 = 0;
  int32_t Item2 = 0;
};

}  // namespace

namespace engine {

template <typename C>
struct LuaValue<PartOf<C>> {
  // The part is looked up once at push time, so a script can test the property itself against nil
  // and does not get a handle that is dead from the start.
  static void Push(lua_State* L, const PartOf<C>& part) {
    if (part.entity == nullptr || part.find(*part.entity) == nullptr) {
      lua_pushnil(L);
      return;
    }
    // From here on the entity is held through a reference that can tell when it is gone; the bare
    // pointer in part must not go into the handle.
    engine::Ref<EntityBase> entity(part.entity);
    // The resolver runs when the handle is used. It tests the entity first and only then runs the
    // stored search, so find never sees a null entity. The script holds no ownership of the part.
    LuaBinding::PushHandle<C>(L, [entity, find = part.find]() -> C* {
      EntityBase* e = entity.Get();
      return e != nullptr ? find(*e) : nullptr;
    });
  }
  // Every assignment is refused with a message, because the entity owns its parts and a script
  // could not hand over ownership.
  static bool Read(lua_State*, int, PartOf<C>&, std::string& problem) {
    problem = "the field is read-only";
    return false;
  }
};

// The portrait texture as {name, width, height, depth, antiAliasing,
// filterMode}, or nil.
template <>
struct LuaValue<std::shared_ptr<RenderTexture>> {
  static void Push(lua_State* L, const std::shared_ptr<RenderTexture>& t) {
    if (!t) {
      lua_pushnil(L);
      return;
    }
    // Sized for the six keys set below: the name here and five numbers in the loop.
    lua_createtable(L, 0, 6);
    LuaValue<std::string>::Push(L, t->name);
    lua_setfield(L, -2, "name");
    // The first pair is written out so that the compiler can deduce the element type of the list;
    // the others convert to it. The filter mode is an enum and has to be cast to fit that type.
    for (auto [name, value] : {std::pair{"width", t->width},
                               {"height", t->height},
                               {"depth", t->depth},
                               {"antiAliasing", t->antiAliasing},
                               {"filterMode", static_cast<int>(t->filterMode)}}) {
      // Pushing the value and then setting the field leaves only the table on the stack after each
      // round. The index -2 is the table, as the value lies on top of it.
      lua_pushnumber(L, value);
      lua_setfield(L, -2, name);
    }
  }
  static bool Read(lua_State*, int, std::shared_ptr<RenderTexture>&, std::string& problem) {
    // The texture is described to scripts and not handed over, so there is nothing a script could
    // assign back.
    problem = "the field is read-only";
    return false;
  }
};

// A hit reaction record as a table {type, hitratio, backtatio, angle,
// hittype, bodyAngle}; read back from such a table (missing keys keep the
// record's defaults; the bullet is never taken from a script).
template <>
struct LuaByValue<HittedData> : std::true_type {};
template <>
struct LuaValue<HittedData> {
  // Leaves one new table on the stack. It is a copy: changes a script makes to it reach the native
  // record only if the table is handed back and read.
  static void Push(lua_State* L, const HittedData& d) {
    lua_createtable(L, 0, 6);
    lua_pushnumber(L, static_cast<int32_t>(d.type));
    lua_setfield(L, -2, "type");
    lua_pushnumber(L, d.hitratio);
    lua_setfield(L, -2, "hitratio");
    lua_pushnumber(L, d.backtatio);
    lua_setfield(L, -2, "backtatio");
    // The angle comes from a method of the record and is written for the script's information.
    // Read takes no angle key, so a changed angle in a returned table has no effect.
    lua_pushnumber(L, d.angle());
    lua_setfield(L, -2, "angle");
    lua_pushnumber(L, static_cast<int32_t>(d.hittype));
    lua_setfield(L, -2, "hittype");
    LuaValue<Vector3>::Push(L, d.bodyAngle);
    lua_setfield(L, -2, "bodyAngle");
  }
  static bool Read(lua_State* L, int index, HittedData& out, std::string& problem) {
    // Anything but a table is refused before out is touched, so the caller's record is still
    // intact after this failure.
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "hit record");
      return false;
    }
    // Reading a field pushes onto the stack, which would shift a negative index. It is made
    // absolute first: with 5 values on the stack, -1 becomes 5 + -1 + 1 = 5. Positive indices stay
    // as they are.
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // Reset first, so that keys the table lacks end up as defaults and not as leftovers from an
    // earlier use of the same object.
    out = HittedData();
    // One helper for fields of different types: the type of slot selects the reader, and a failure
    // leaves its message in problem.
    auto field = [&](const char* name, auto& slot) {
      return LuaReadOptionalField(L, at, "hit record", name, slot, problem);
    };
    // The chain stops at the first field that fails, so problem describes that one. Fields read
    // before it stay changed in out, which is why a caller must not use out after false.
    return field("type", out.type) && field("hitratio", out.hitratio) && field("backtatio", out.backtatio) &&
           field("hittype", out.hittype) && field("bodyAngle", out.bodyAngle);
  }
};

// A bullet snapshot as {bulletId, attack}; a script raising a hook with one
// hands {attack = }, which makes a plain snapshot of that attack.
template <>
struct LuaByValue<BulletTransmit> : std::true_type {};
template <>
struct LuaValue<BulletTransmit> {
  // Only the id and the attack are shown to scripts; the rest of the snapshot stays on the native
  // side.
  static void Push(lua_State* L, const BulletTransmit& t) {
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, t.GetBulletId());
    lua_setfield(L, -2, "bulletId");
    // Cast from a 64-bit integer to Lua's number type. Where that type is a double, whole values
    // up to 2^53 pass exactly.
    lua_pushnumber(L, static_cast<lua_Number>(t.GetAttack()));
    lua_setfield(L, -2, "attack");
  }
  static bool Read(lua_State* L, int index, BulletTransmit& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "bullet snapshot");
      return false;
    }
    // The index needs no conversion, since it is used once and before anything is pushed. The
    // value then lies at -1 until the pop.
    lua_getfield(L, index, "attack");
    int64_t attack = 0;
    // A missing key is accepted and leaves attack at 0; a value of the wrong kind is an error.
    const bool ok = lua_isnil(L, -1) || LuaValue<int64_t>::Read(L, -1, attack, problem);
    // Popped before the result is tested, so the stack is level on the failing way too.
    lua_pop(L, 1);
    if (!ok) {
      problem = "bullet snapshot attack: " + problem;
      return false;
    }
    // Runs for a missing key as well, so an empty table sets the attack to 0 and does not keep
    // what out held. The bulletId key is not read back.
    out.SetAttack(attack);
    return true;
  }
};

// A hit record as the table {source, before_hit, real_hit, type,
// sourcetype, element, soundid, buffid}.
template <>
struct LuaByValue<HitStruct> : std::true_type {};
template <>
struct LuaValue<HitStruct> {
  static void Push(lua_State* L, const HitStruct& h) {
    lua_createtable(L, 0, 8);
    // The source goes out as an entity, taken from the record's guarded reference at this moment.
    LuaValue<EntityBase*>::Push(L, h.source.Get());
    lua_setfield(L, -2, "source");
    // The fields have different types, so each is cast to lua_Number to share one list. Enums go
    // through int32_t first and reach the script as plain numbers.
    for (auto [name, value] : {std::pair{"before_hit", static_cast<lua_Number>(h.before_hit)},
                               {"real_hit", static_cast<lua_Number>(h.real_hit)},
                               {"type", static_cast<lua_Number>(static_cast<int32_t>(h.type))},
                               {"sourcetype", static_cast<lua_Number>(static_cast<int32_t>(h.sourcetype))},
                               {"element", static_cast<lua_Number>(static_cast<int32_t>(h.element))},
                               {"soundid", static_cast<lua_Number>(h.soundid)},
                               {"buffid", static_cast<lua_Number>(h.buffid)}}) {
      lua_pushnumber(L, value);
      lua_setfield(L, -2, name);
    }
  }
  static bool Read(lua_State* L, int index, HitStruct& out, std::string& problem) {
    // Starts from an empty record, so a table built by a script from nothing has defaults for its
    // missing keys. ReadInto skips this reset and is what a hit chain uses to lay an answer over
    // an existing record.
    out = HitStruct{};
    return ReadInto(L, index, out, problem);
  }
  // Takes only the keys the table has.
  static bool ReadInto(lua_State* L, int index, HitStruct& out, std::string& problem) {
    // The record is left alone when the value is not a table.
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "hit record");
      return false;
    }
    // Made absolute for the same reason as in the hit reaction record: the field reads below push
    // onto the stack.
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    auto field = [&](const char* name, auto& slot) {
      return LuaReadOptionalField(L, at, "hit record", name, slot, problem);
    };
    // The keys match those written by Push, so a script may change the table it got and return it.
    // On a failure the fields already read remain overwritten; RewriteHit therefore works on a
    // copy.
    return field("source", out.source) && field("before_hit", out.before_hit) && field("real_hit", out.real_hit) &&
           field("type", out.type) && field("sourcetype", out.sourcetype) && field("element", out.element) &&
           field("soundid", out.soundid) && field("buffid", out.buffid);
  }
};

// The orbiting balls by kind, as {kind = {ball object, ...}}.
template <>
struct LuaValue<HeroBalls> {
  static void Push(lua_State* L, const HeroBalls& balls) {
    // The number of kinds is only a size hint for the table. A null map is tested before its size
    // is asked.
    lua_createtable(L, 0, balls.map != nullptr ? static_cast<int>(balls.map->size()) : 0);
    // The empty table is already on the stack at this point, so a script can loop over the result
    // without testing for nil.
    if (balls.map == nullptr) return;
    for (const auto& [kind, list] : *balls.map) {
      // The inner table stays on the stack while it is filled and is taken off by the setfield
      // that stores it under its kind.
      lua_createtable(L, static_cast<int>(list.size()), 0);
      int i = 0;
      for (BulletBase* ball : list) {
        // A null entry is passed on as a null object, so the ball is not dereferenced.
        LuaValue<engine::GameObject*>::Push(L, ball != nullptr ? ball->gameObject() : nullptr);
        // The index rises before use because Lua lists start at 1. A null ball still takes its
        // number: a list of ball, null, ball stores the two balls at 1 and 3.
        lua_rawseti(L, -2, ++i);
      }
      lua_setfield(L, -2, kind.c_str());
    }
  }
  static bool Read(lua_State*, int, HeroBalls&, std::string& problem) {
    problem = "the field is read-only";
    return false;
  }
};

template <>
struct LuaValue<std::shared_ptr<RecordOf>> {
  static void Push(lua_State* L, const std::shared_ptr<RecordOf>& of) {
    // Also catches an entity that holds no record, since live() is false for a null address.
    if (of == nullptr || !of->live()) {
      lua_pushnil(L);
      return;
    }
    // The shared RecordOf moves into the resolver and is tested again at each use. A handle kept
    // over a new initialisation of the entity therefore goes dead and does not slide over to the
    // new record; the script has to read m_EntityAction again.
    LuaBinding::PushHandle<RecordOf>(L, [of]() -> RecordOf* { return of->live() ? of.get() : nullptr; });
  }
  static bool Read(lua_State*, int, std::shared_ptr<RecordOf>&, std::string& problem) {
    // The record can be used but not replaced from a script; its notices and flags are set through
    // its own properties.
    problem = "the field is read-only";
    return false;
  }
};

template <typename Hook>
struct LuaValue<RecordHook<Hook>> {
  static void Push(lua_State* L, const RecordHook<Hook>& h) {
    // Tested before a handle is made, so a hook taken from a dead record is nil at once.
    if (h.of == nullptr || !h.of->live()) {
      lua_pushnil(L);
      return;
    }
    // The hook's address is given out only while the record is live. Without this test a script
    // that stored the hook would reach into a record that the entity has since let go.
    LuaBinding::PushHandle<Hook>(L, [of = h.of, hook = h.hook]() -> Hook* { return of->live() ? hook : nullptr; });
  }
  static bool Read(lua_State*, int, RecordHook<Hook>&, std::string& problem) {
    // Assigning to a hook is refused. Scripts subscribe through the hook's own functions, so one
    // script cannot wipe out the subscribers of another by an assignment.
    problem = "the field is read-only";
    return false;
  }
};

// What an active-skill upgrade answers: the id to install and the id it
// replaces, as {Item1 = , Item2 = }.
template <>
struct LuaByValue<SkillUp> : std::true_type {};
template <>
struct LuaValue<SkillUp> {
  static void Push(lua_State* L, const SkillUp& up) {
    // Both numbers are written, also when the second is 0, so a script always finds the two keys.
    lua_createtable(L, 0, 2);
    lua_pushnumber(L, up.Item1);
    lua_setfield(L, -2, "Item1");
    lua_pushnumber(L, up.Item2);
    lua_setfield(L, -2, "Item2");
  }
  static bool Read(lua_State* L, int index, SkillUp& out, std::string& problem) {
    // The answer must be a table with both numbers; a bare id is reported as a wrong type.
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "skill pair");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // The list holds pointers, so the loop writes straight into out. Unlike the fields of a hit
    // record, these are read without a test for nil: how a missing key is treated is left to the
    // number reader.
    for (auto [name, slot] : {std::pair{"Item1", &out.Item1}, {"Item2", &out.Item2}}) {
      lua_getfield(L, at, name);
      const bool ok = LuaValue<int32_t>::Read(L, -1, *slot, problem);
      // Popped before the test, so an early return leaves the stack as it was.
      lua_pop(L, 1);
      if (!ok) {
        // The key is put in front of the reader's message, so a script author sees which of the
        // two was wrong.
        problem = std::string("skill pair ") + name + ": " + problem;
        return false;
      }
    }
    return true;
  }
};

template <>
struct LuaValue<NumbersOf> {
  static void Push(lua_State* L, const NumbersOf& n) {
    // The numbers are tested now for the nil case and again inside the resolver, since an entity
    // can outlive them.
    if (n.entity == nullptr || n.entity->m_EntityData == nullptr) {
      lua_pushnil(L);
      return;
    }
    // The bare pointer is exchanged for a guarded reference before the resolver takes it along.
    engine::Ref<EntityBase> entity(n.entity);
    LuaBinding::PushHandle<EntityData>(L, [entity]() -> EntityData* {
      EntityBase* e = entity.Get();
      // Reads the owner's pointer at each use, so if the entity gets a new set of numbers, a
      // handle kept by a script works on the new set. The handle of the hook record behaves
      // differently and stays tied to one record.
      return e != nullptr ? e->m_EntityData.get() : nullptr;
    });
  }
  static bool Read(lua_State*, int, NumbersOf&, std::string& problem) {
    // The set of numbers cannot be swapped as a whole; a script changes the single fields.
    problem = "the field is read-only";
    return false;
  }
};

}  // namespace engine

namespace {

// The hook `Member` of an entity, as a handle through the entity.
template <auto Member>
auto HookOf(EntityBase& e) {
  using Hook = std::remove_reference_t<decltype(e.*Member)>;
  // A hook is a direct member of the entity, so its address is never null and only the loss of the
  // entity turns the handle to nil. The lambda needs no capture because the member is a template
  // argument.
  return Part<Hook>(e, [](EntityBase& o) -> Hook* { return &(o.*Member); });
}
template <auto Member, typename Builder>
void BindHook(Builder& c, const std::string& name) {
  using Hook = std::remove_reference_t<decltype(std::declval<EntityBase&>().*Member)>;
  // The Lua class of the handle follows from the member's C++ type, so that type needs a class
  // declared in DeclareHookClasses. No setter is given, and the property is read-only.
  c.template Property<PartOf<Hook>>(name, &HookOf<Member>);
}

// A notice of the hook record, as a handle through the record.
template <auto Member>
auto RecordHookOf(RecordOf& r) {
  using Hook = std::remove_reference_t<decltype(r.record->*Member)>;
  // The RecordOf is copied into shared storage of its own, as the reference r is good only for
  // this call. The member's address is formed from o record that the resolver has just confirmed.
  return RecordHook<Hook>{std::make_shared<RecordOf>(r), &(r.record->*Member)};
}
template <auto Member, typename Builder>
void BindRecordHook(Builder& c, const std::string& name) {
  using Hook = std::remove_reference_t<decltype(std::declval<EntityAction&>().*Member)>;
  // The counterpart of BindHook for members of the record; the getter takes a RecordOf, so it can
  // be used only on the class that is declared for it.
  c.template Property<RecordHook<Hook>>(name, &RecordHookOf<Member>);
}

// A script function as a link of a hit chain.
HitStruct RewriteHit(const engine::LuaFunction& f, const HitStruct& hit,
                     const engine::LuaResult<engine::LuaRef>& answer) {
  // Turns a script's answer into the record the chain goes on with. Each way out returns a
  // complete record, so a faulty script cannot stop the hit.
  lua_State* L = f.state();
  // Covers a script state that is gone, a call that failed and an answer that holds no value; the
  // hit then goes on unchanged.
  if (L == nullptr || !answer.value || !answer.value->valid()) return hit;
  answer.value->Push(L);
  // The answer is laid over a copy of the hit. If real_hit is 100 and soundid 5, an answer of
  // {real_hit = 40} gives real_hit 40 and soundid 5.
  HitStruct out = hit;
  std::string problem;
  const bool ok = engine::LuaValue<HitStruct>::ReadInto(L, -1, out, problem);
  // Takes the answer pushed above off again, whether or not it could be read.
  lua_pop(L, 1);
  if (ok) return out;
  // Only an unreadable answer gets here. ReportOnce keeps a script that errs on each hit from
  // filling the log.
  if (engine::LuaState* state = engine::LuaState::From(L))
    state->ReportOnce("bad result from a hit chain (" + problem + ")");
  // The untouched hit is returned and not out, which may hold the first fields of the bad answer.
  return hit;
}
using HitChain = HookChain<HitStruct()>;
using HitChainWithTarget = HookChain<HitStruct(EntityBase*)>;
HitChain::Handler HitLink(const engine::LuaFunction& f) {
  // The lambda copies f, so the script function stays referenced while the link is in the chain.
  // The call asks for a general reference and not a HitStruct, because a direct read would reset
  // the keys the script left out.
  return f.Wrap<HitStruct(HitStruct)>([f](HitStruct hit) { return RewriteHit(f, hit, f.Call<engine::LuaRef>(hit)); });
}
HitChainWithTarget::Handler HitLinkWithTarget(const engine::LuaFunction& f) {
  // The same rewriting with the target as a second script argument. The target is only shown to
  // the script; the answer can change the record alone.
  return f.Wrap<HitStruct(HitStruct, EntityBase*)>(
      [f](HitStruct hit, EntityBase* target) { return RewriteHit(f, hit, f.Call<engine::LuaRef>(hit, target)); });
}

// The hook record's class: its flags, notices and chains.
void DeclareHookRecord() {
  using engine::LuaBinding;
  using engine::LuaEvent;
  using A = EntityAction;
  // These kinds of notice are declared here because the record's members use them; the common
  // kinds come from DeclareHookClasses, which the registration runs first.
  LuaEvent<BulletBase*>::Declare("Event(BulletBase)");
  LuaEvent<BulletBase*, EntityBase*>::Declare("Event(BulletBase,EntityBase)");
  LuaEvent<EntityBase*, const HitStruct&>::Declare("Event(EntityBase,HitStruct)");
  // Remove builds a link from the function again, the same way Add did, and passes back what the
  // chain answers. Both must therefore use the same helper. Invoke runs the whole chain on the
  // given record and returns the result.
  LuaBinding::Class<HitChain>("HitChain")
      .Function(
          "Add", +[](HitChain& h, engine::LuaFunction f) { h.Add(HitLink(f)); })
      .Function(
          "Remove", +[](HitChain& h, engine::LuaFunction f) { return h.Remove(HitLink(f)); })
      .Function(
          "Invoke", +[](HitChain& h, HitStruct hit) { return h.Run(hit); })
      .Function(
          "Count", +[](HitChain& h) { return static_cast<int32_t>(h.size()); });
  // A class of its own, as its links take a target as well. Add and Remove have to use
  // HitLinkWithTarget here; a link from HitLink has another signature.
  LuaBinding::Class<HitChainWithTarget>("HitChainWithTarget")
      .Function(
          "Add", +[](HitChainWithTarget& h, engine::LuaFunction f) { h.Add(HitLinkWithTarget(f)); })
      .Function(
          "Remove", +[](HitChainWithTarget& h, engine::LuaFunction f) { return h.Remove(HitLinkWithTarget(f)); })
      .Function(
          "Invoke", +[](HitChainWithTarget& h, HitStruct hit, EntityBase* target) { return h.Run(hit, target); })
      .Function(
          "Count", +[](HitChainWithTarget& h) { return static_cast<int32_t>(h.size()); });
  // The class is made for RecordOf and not for EntityAction itself, though scripts see it under
  // that name. Each access goes through the wrapper, which knows whether the record is still held.
  auto r = LuaBinding::Class<RecordOf>("EntityAction");
  // The accessors follow o.record without a test. They rely on the handle, whose resolver gives
  // out a RecordOf only while live() holds. IsCharged and IsWarpath go through the record's
  // setters and not to a field, while the other flags here are written directly.
  r.Property<bool>(
       "IsCharged", +[](RecordOf& o) { return o.record->IsCharged(); },
       +[](RecordOf& o, bool v) { o.record->SetIsCharged(v); })
      .Property<bool>(
          "IsLightingBallCharge", +[](RecordOf& o) { return o.record->IsLightingBallCharge; },
          +[](RecordOf& o, bool v) { o.record->IsLightingBallCharge = v; })
      .Property<int32_t>(
          "ChargedBulletEffectId01", +[](RecordOf& o) { return o.record->ChargedBulletEffectId01; },
          +[](RecordOf& o, int32_t v) { o.record->ChargedBulletEffectId01 = v; })
      .Property<int32_t>(
          "ChargedBulletEffectId02", +[](RecordOf& o) { return o.record->ChargedBulletEffectId02; },
          +[](RecordOf& o, int32_t v) { o.record->ChargedBulletEffectId02 = v; })
      .Property<int32_t>(
          "ChargedBulletEffectId03", +[](RecordOf& o) { return o.record->ChargedBulletEffectId03; },
          +[](RecordOf& o, int32_t v) { o.record->ChargedBulletEffectId03 = v; })
      .Property<int32_t>(
          "ChargedBulletEffectId", +[](RecordOf& o) { return o.record->ChargedBulletEffectId(); })
      .Property<bool>(
          "IsWarpath", +[](RecordOf& o) { return o.record->IsWarpath(); },
          +[](RecordOf& o, bool v) { o.record->SetIsWarpath(v); })
      .Property<int32_t>(
          "arrowEjectIndex", +[](RecordOf& o) { return o.record->arrowEjectIndex; },
          +[](RecordOf& o, int32_t v) { o.record->arrowEjectIndex = v; })
      .Property<bool>(
          "IsDoReplaceFire", +[](RecordOf& o) { return o.record->IsDoReplaceFire; },
          +[](RecordOf& o, bool v) { o.record->IsDoReplaceFire = v; })
      .Property<std::string>(
          "newFireEffectPath", +[](RecordOf& o) { return o.record->newFireEffectPath; },
          +[](RecordOf& o, std::string v) { o.record->newFireEffectPath = std::move(v); });
  // Hands over the address of the map, which Push copies into a table right away. The script's
  // table is a snapshot and does not follow balls that come or go afterwards.
  r.Property<HeroBalls>(
      "heroBalls", +[](RecordOf& o) { return HeroBalls{&o.record->heroBalls}; });
  // In each of these lines the member and the string must name the same hook, since the compiler
  // cannot check the string. A new notice also needs its name in the EntityAction face above and a
  // declared class for its type.
  BindRecordHook<&A::OnCharged>(r, "OnCharged");
  BindRecordHook<&A::OnLightingBallCharge>(r, "OnLightingBallCharge");
  BindRecordHook<&A::OnWarpath>(r, "OnWarpath");
  BindRecordHook<&A::FireOnce>(r, "FireOnce");
  BindRecordHook<&A::FireBefore>(r, "FireBefore");
  BindRecordHook<&A::FireAfter>(r, "FireAfter");
  BindRecordHook<&A::FireOver>(r, "FireOver");
  BindRecordHook<&A::Event_OnBulletContact>(r, "Event_OnBulletContact");
  BindRecordHook<&A::OnBulletContactEntity>(r, "OnBulletContactEntity");
  BindRecordHook<&A::OnHittedWithData>(r, "OnHittedWithData");
  BindRecordHook<&A::OnMakeHitWithData>(r, "OnMakeHitWithData");
  BindRecordHook<&A::OnHeroSkillExcuted>(r, "OnHeroSkillExcuted");
  BindRecordHook<&A::OnMakeCritHurt>(r, "OnMakeCritHurt");
  BindRecordHook<&A::OnSetBulletAttribute>(r, "OnSetBulletAttribute");
  BindRecordHook<&A::OnSurvivorWaveCompleted>(r, "OnSurvivorWaveCompleted");
  BindRecordHook<&A::OnWaveCompleted>(r, "OnWaveCompleted");
  BindRecordHook<&A::OnReplaceFire>(r, "OnReplaceFire");
  BindRecordHook<&A::OnDoLearnSkill>(r, "OnDoLearnSkill");
  BindRecordHook<&A::MonsterCustomAction1>(r, "MonsterCustomAction1");
  BindRecordHook<&A::PlayerFrontBulletHitAction>(r, "PlayerFrontBulletHitAction");
  BindRecordHook<&A::UpdateCardSkillAction>(r, "UpdateCardSkillAction");
}

// A script function as a subscriber of an answering hook; a script that
// fails or answers nothing leaves the value as it came.
EntityBase::SkillIdDelegate::Handler IdAnswer(const engine::LuaFunction& f) {
  // If the script fails or gives no number, value_or passes the incoming id on. A subscriber that
  // only wants to listen can therefore return nothing.
  return f.Wrap<int32_t(int32_t)>([f](int32_t id) { return f.Call<int32_t>(id).value_or(id); });
}
EntityBase::SkillUPDelegate::Handler UpAnswer(const engine::LuaFunction& f) {
  return f.Wrap<std::pair<int32_t, int32_t>(int32_t)>([f](int32_t id) -> std::pair<int32_t, int32_t> {
    // The answer is read as a SkillUp table and turned into the pair the delegate works with.
    const engine::LuaResult<SkillUp> up = f.Call<SkillUp>(id);
    // For id 12, an answer of {Item1 = 15, Item2 = 12} becomes the pair (15, 12), while a failed
    // call gives (12, 0): the id as it came and nothing replaced.
    return up.value ? std::pair{up.value->Item1, up.value->Item2} : std::pair{id, 0};
  });
}

// The classes of the entity's hooks: one per kind of notice, and the two
// answering hooks.
void DeclareHookClasses() {
  using engine::LuaBinding;
  using engine::LuaEvent;
  using engine::Vector3;
  // One class is declared per list of argument types, not per hook, so hooks with equal signatures
  // share it. A hook with a new signature needs a line here before a script can use its handle.
  LuaEvent<>::Declare("Event()");
  LuaEvent<bool>::Declare("Event(bool)");
  LuaEvent<int32_t>::Declare("Event(int)");
  LuaEvent<int64_t>::Declare("Event(long)");
  LuaEvent<float>::Declare("Event(float)");
  LuaEvent<int64_t, int64_t>::Declare("Event(long,long)");
  LuaEvent<int64_t, int64_t, float, int64_t>::Declare("Event(long,long,float,long)");
  LuaEvent<Vector3>::Declare("Event(Vector3)");
  LuaEvent<EntityBase*>::Declare("Event(EntityBase)");
  LuaEvent<EntityBase*, int64_t>::Declare("Event(EntityBase,long)");
  LuaEvent<EntityBase*, EntityBase*>::Declare("Event(EntityBase,EntityBase)");
  LuaEvent<EntityBase*, Vector3>::Declare("Event(EntityBase,Vector3)");
  LuaEvent<const BulletTransmit&>::Declare("Event(BulletTransmit)");
  LuaEvent<const HittedData&>::Declare("Event(HittedData)");
  // Declared apart from the const form above because the argument types differ: this notice takes
  // the record by a changeable reference, together with a vector.
  LuaEvent<HittedData&, Vector3>::Declare("Event(HittedData,Vector3)");
  using Id = EntityBase::SkillIdDelegate;
  // Remove wraps the function with IdAnswer just as Add does. In Invoke the id is passed twice:
  // first as the starting answer, then as the argument for the subscribers.
  LuaBinding::Class<Id>("SkillIdDelegate")
      .Function(
          "Add", +[](Id& h, engine::LuaFunction f) { h.Add(IdAnswer(f)); })
      .Function(
          "Remove", +[](Id& h, engine::LuaFunction f) { return h.Remove(IdAnswer(f)); })
      .Function(
          "Invoke", +[](Id& h, int32_t id) { return h.Call(id, id); })
      .Function(
          "Count", +[](Id& h) { return static_cast<int32_t>(h.size()); });
  using Up = EntityBase::SkillUPDelegate;
  // The same four functions for the upgrade hook. Its handlers answer a pair, so UpAnswer has to
  // be used for both adding and removing.
  LuaBinding::Class<Up>("SkillUPDelegate")
      .Function(
          "Add", +[](Up& h, engine::LuaFunction f) { h.Add(UpAnswer(f)); })
      .Function(
          "Remove", +[](Up& h, engine::LuaFunction f) { return h.Remove(UpAnswer(f)); })
      .Function(
          "Invoke",
          +[](Up& h, int32_t id) {
            // The starting answer {id, 0} is the same value a failing subscriber falls back to, so
            // no upgrade looks alike in both cases.
            const auto [install, replaced] = h.Call({id, 0}, id);
            // Converted to SkillUp because that type has a table form for scripts in this file.
            return SkillUp{install, replaced};
          })
      .Function(
          "Count", +[](Up& h) { return static_cast<int32_t>(h.size()); });
}

}  // namespace

void RegisterEntityBaseLuaBindings() {
  // Guards the whole registration. Calling the function again returns at once, so the classes and
  // properties are declared a single time.
  static bool registered = false;
  if (registered) return;
  // Set before the declarations, so that a call made while they run returns as well.
  registered = true;
  using engine::LuaBinding;
  using B = EntityBase;
  using engine::Vector3;
  LuaBinding::Class<AIProperties::BaseAIProperty>("BaseAIProperty")
      .Method("gameObject", &AIProperties::BaseAIProperty::gameObject);
  // The builder is kept in c and extended group by group. Members bound by Method take the C++
  // signature as it is; lambdas are used where default arguments, a getter and setter pair or a
  // conversion is needed, because a member pointer carries no default arguments.
  auto c = LuaBinding::Class<B>("EntityBase");
  // Creation, identity and plain accessors.
  c.Method("gameObject", &B::gameObject)
      .Method("Init", &B::Init)
      .Method("InitFromPool", &B::InitFromPool)
      .Method("DeInit", &B::DeInit)
      .Method("Type", &B::Type)
      .Method("SetEntityType", &B::SetEntityType)
      .Method("SetRoomType", &B::SetRoomType)
      .Method("SetEntityDivide", &B::SetEntityDivide)
      .Method("IsSelf", &B::IsSelf)
      .Method("IsElite", &B::IsElite)
      .Method("SetElite", &B::SetElite)
      .Method("IsSurvivorElite", &B::IsSurvivorElite)
      .Method("State", &B::State)
      .Method("Child", &B::Child)
      .Method("CallID", &B::CallID)
      .Method("CallEndPos", &B::CallEndPos)
      .Method("SetCallID", &B::SetCallID)
      .Property<std::string>(
          "DivideID", +[](B& e) { return e.DivideID(); }, +[](B& e, std::string id) { e.SetDivideID(std::move(id)); })
      .Method("position", &B::position)
      .Method("SetPosition", &B::SetPosition)
      .Method("eulerAngles", &B::eulerAngles)
      .Method("SetEulerAngles", &B::SetEulerAngles)
      .Method("AIProperty", &B::AIProperty)
      .Property<EntityBase*>(
          "m_HatredTarget", +[](B& e) { return e.m_HatredTarget(); },
          +[](B& e, EntityBase* target) { e.SetHatredTarget(target); })
      .Method("AddHatredTarget", &B::AddHatredTarget)
      .Method("CurrentHPUpdate", &B::CurrentHPUpdate)
      .Property<bool>(
          "IsFindable", +[](B& e) { return e.IsFindable(); }, +[](B& e, bool v) { e.SetFindable(v); })
      .Method("SetDisableGoodsCreate", &B::SetDisableGoodsCreate)
      .Property<bool>(
          "HasThunderLine", +[](B& e) { return e.HasThunderLine(); }, +[](B& e, bool v) { e.SetHasThunderLine(v); });
  // HP change, hit reaction and death.
  c.Method("GetIsDead", &B::GetIsDead)
      .Method("ChangeHP", &B::ChangeHP)
      .Method("ChangeHPMust", &B::ChangeHPMust)
      .Overloads(
          "DeadCallBack", +[](B& e) { e.DeadCallBack(); }, +[](B& e, bool eff) { e.DeadCallBack(eff); },
          +[](B& e, bool eff, bool count) { e.DeadCallBack(eff, count); },
          +[](B& e, bool eff, bool count, bool clear) { e.DeadCallBack(eff, count, clear); })
      .Method("ExcuteForceDead", &B::ExcuteForceDead)
      .Method("FakeDeInitLogic", &B::FakeDeInitLogic)
      .Method("DeadWithoutClear", &B::DeadWithoutClear)
      .Method("MissBossHP", &B::MissBossHP)
      .Method("OnCritFire", &B::OnCritFire)
      .Method("CheckBuffAddWhenReborn", &B::CheckBuffAddWhenReborn)
      .Method("RemoveHPBar", &B::RemoveHPBar)
      .Method("PlaySound", &B::PlaySound)
      .Method("PlayHittedSound", &B::PlayHittedSound)
      .Method("SetSuperArmor", &B::SetSuperArmor)
      .Method("GetSuperArmor", &B::GetSuperArmor)
      .Method("GetHittedDirection", &B::GetHittedDirection)
      .Method("SetHitWithoutBack", &B::SetHitWithoutBack)
      .Method("SetCanHit", &B::SetCanHit)
      .Method("SetParkModeEnable", &B::SetParkModeEnable)
      .Method("GetParkModeEnable", &B::GetParkModeEnable);
  // Effects, nodes, HP bar, visibility and screen positions.
  c.Overloads(
       "PlayEffect", +[](B& e, int32_t fx) { return e.PlayEffect(fx); },
       +[](B& e, int32_t fx, Vector3 pos) { return e.PlayEffect(fx, pos); },
       +[](B& e, int32_t fx, Vector3 pos, engine::Quaternion rota) { return e.PlayEffect(fx, pos, rota); })
      .Method("PlayEffectIgnoreOpt", &B::PlayEffectIgnoreOpt)
      .Method("PlayEffectSpecial", &B::PlayEffectSpecial)
      .Method("GetKetNode", &B::GetKetNode)
      .Method("GetBulletCreateNode", &B::GetBulletCreateNode)
      .Method("GetHittedMask", &B::GetHittedMask)
      .Method("SetHPSlider", &B::SetHPSlider)
      .Method("ShowHP", &B::ShowHP)
      .Method("ShowMesh", &B::ShowMesh)
      .Method("GetMeshShow", &B::GetMeshShow)
      .Method("GetIsInCamera", &B::GetIsInCamera)
      .Method("ShowEntity", &B::ShowEntity)
      .Method("SetBodyScale", &B::SetBodyScale)
      .Overloads(
          "GetLocalPosToLua", +[](B& e) { return e.GetLocalPosToLua(); },
          +[](B& e, Vector3 world) { return e.GetLocalPosToLua(world); })
      .Method("GetGameLogicLocalPosToLua", &B::GetGameLogicLocalPosToLua);
  // Colliders, flying and relative moves.
  c.Method("SetCollider", &B::SetCollider)
      .Method("SetCanbeAttacked", &B::SetCanbeAttacked)
      .Method("SetTrigger", &B::SetTrigger)
      .Method("GetTrigger", &B::GetTrigger)
      .Method("GetColliderHeight", &B::GetColliderHeight)
      .Method("GetCollidersSize", &B::GetCollidersSize)
      .Method("SetCollidersScale", &B::SetCollidersScale)
      .Method("RemoveColliders", &B::RemoveColliders)
      .Method("GetColliderEnable", &B::GetColliderEnable)
      .Method("SetFlying", &B::SetFlying)
      .Method("GetFlying", &B::GetFlying)
      .Method("SetObstacleCollider", &B::SetObstacleCollider)
      .Method("SetPositionBy", &B::SetPositionBy)
      .Method("SelfMoveBy", &B::SelfMoveBy)
      .Method("SetBabayPosition", &B::SetBabayPosition)
      .Method("DivideAction", &B::DivideAction);
  // Skills, pets, debuffs and weapon.
  c.Function(
       "AddSkill", +[](B& e, int32_t id) { e.AddSkill(id); })
      .Function(
          "AddSkillAttribute", +[](B& e, int32_t id) { e.AddSkillAttribute(id); })
      .Function(
          "AddSkillOverLying", +[](B& e, int32_t id) { e.AddSkillOverLying(id); })
      .Method("AddSkillTest", &B::AddSkillTest)
      .Method("RemoveSkill", &B::RemoveSkill)
      .Method("GetSkillList", &B::GetSkillList)
      .Method("GetCurSkillCount", &B::GetCurSkillCount)
      .Method("AddBabySkillID", &B::AddBabySkillID)
      .Method("RemoveBabySkillID", &B::RemoveBabySkillID)
      .Method("SetBabyArgs", &B::SetBabyArgs)
      .Method("GetBabyArgs", &B::GetBabyArgs)
      .Method("GetBabyGroundIndex", &B::GetBabyGroundIndex)
      .Method("GetBabyGroundPos", &B::GetBabyGroundPos)
      .Method("AddDebuff", &B::AddDebuff)
      .Method("RemoveDebuff", &B::RemoveDebuff)
      .Method("GetDebuffList", &B::GetDebuffList)
      .Method("IsHaveDebuff", &B::IsHaveDebuff)
      .Method("AddForeverDebuff", &B::AddForeverDebuff)
      .Method("RemoveForeverDebuff", &B::RemoveForeverDebuff)
      .Method("GetForeverDebuffList", &B::GetForeverDebuffList)
      .Overloads(
          "AddThunder2Round",
          +[](B& e, EntityBase* target, int32_t debuff, float ratio) { e.AddThunder2Round(target, debuff, ratio); },
          +[](B& e, EntityBase* target, int32_t debuff, float range, float ratio) {
            // The meaning of the third argument depends on the count. With three arguments it is
            // the ratio, with four it is the range and the ratio comes last: (target, 5, 2) has
            // ratio 2, (target, 5, 3, 2) has range 3 and ratio 2.
            e.AddThunder2Round(target, debuff, range, ratio);
          })
      .Method("ChangeWeapon", &B::ChangeWeapon)
      .Method("UnInstallWeapon", &B::UnInstallWeapon)
      .Method("PlayAttack", &B::PlayAttack)
      .Method("WeaponHandShow", &B::WeaponHandShow)
      .Method("WeaponHandUpdate", &B::WeaponHandUpdate)
      .Method("GetGoods", &B::GetGoods)
      .Method("BattleInGetGoods", &B::BattleInGetGoods);
  // Warning shapes, kind hooks and controllers.
  c.Method("updateTargetDistence", &B::updateTargetDistence)
      .Method("updateTargetDistanceNoFollow", &B::updateTargetDistanceNoFollow)
      .Method("updateTargetCircle", &B::updateTargetCircle)
      .Method("updateTargetFan", &B::updateTargetFan)
      .Method("updateTargetQuad", &B::updateTargetQuad)
      .Method("updateTargetAdjustableFan", &B::updateTargetAdjustableFan)
      .Method("updateTargetAdjustableRing", &B::updateTargetAdjustableRing)
      .Method("ModelPath", &B::ModelPath)
      .Method("RemoveMove", &B::RemoveMove)
      .Method("InitWeapon", &B::InitWeapon)
      .Method("SetFlyStone", &B::SetFlyStone)
      .Method("SetFlyWater", &B::SetFlyWater)
      .Method("RemoveControllers", &B::RemoveControllers)
      .Method("getBuffHurtCount", &B::getBuffHurtCount)
      .Method("getBuffType", &B::getBuffType)
      .Static("GetBulletEulerAngles", &B::GetBulletEulerAngles);
  // Orbiting rings and followers.
  c.Method("AddNewRotateAttribute", &B::AddNewRotateAttribute)
      .Method("AddNewRotateShield", &B::AddNewRotateShield)
      .Method("AddNewRotateSword", &B::AddNewRotateSword)
      .Method("RemoveRotateAttribute", &B::RemoveRotateAttribute)
      .Method("RemoveRotateShield", &B::RemoveRotateShield)
      .Method("RemoveRotateSword", &B::RemoveRotateSword)
      .Method("AddEncircleBall", &B::AddEncircleBall)
      .Method("RemoveEncircleBall", &B::RemoveEncircleBall)
      .Method("AddRotateFollow", &B::AddRotateFollow)
      .Method("RemoveRotateFollow", &B::RemoveRotateFollow)
      .Method("GetRotateFollowPosition", &B::GetRotateFollowPosition)
      .Method("SetRotateFollowIndex", &B::SetRotateFollowIndex)
      .Method("GetRotateFollowIndex", &B::GetRotateFollowIndex)
      .Method("StartEncircl", &B::StartEncircl)
      .Method("OnPartBodyRemove", &B::OnPartBodyRemove);
  // The numbers.
  using D = EntityData;
  // Fields are bound straight to the members, so writing one runs no entity logic. A script that
  // sets CurrentHP to 0 makes GetIsDead true, but no death call, hook or bar update follows, and
  // ChangeHP then refuses the entity. ChangeHP is the way to go for a real change.
  // BulletThroughCount is computed by a method and thus has a getter only.
  LuaBinding::Class<D>("EntityData")
      .Field("CharID", &D::CharID)
      .Field("mDeadRecover", &D::mDeadRecover)
      .Field("mDeadStatus", &D::mDeadStatus)
      .Field("mHitCreate2Percent", &D::mHitCreate2Percent)
      .Field("mHitCreate2Probability", &D::mHitCreate2Probability)
      .Property<int32_t>(
          "BulletThroughCount", +[](D& d) { return d.BulletThroughCount(); })
      .Field("Frailty", &D::Frailty)
      .Field("ExtraSkillCount", &D::ExtraSkillCount)
      .Field("CurrentHP", &D::CurrentHP)
      .Field("MaxHP", &D::MaxHP)
      .Field("InvincibleCount", &D::InvincibleCount)
      .Field("BulletSpeed", &D::BulletSpeed)
      .Field("HittedInterval", &D::HittedInterval)
      .Field("TurnTableCount", &D::TurnTableCount)
      .Field("ArrowTrailType", &D::ArrowTrailType)
      .Field("ArrowHeadType", &D::ArrowHeadType)
      .Field("mBabyAttributes", &D::mBabyAttributes)
      .Field("mSelfAttributes", &D::mSelfAttributes)
      .Field("mBabySkillIds", &D::mBabySkillIds)
      .Field("mSelfSkillIds", &D::mSelfSkillIds)
      .Field("MaxLevel", &D::MaxLevel)
      .Field("Shield_CurrentHitValue", &D::Shield_CurrentHitValue)
      .Field("activeSkillEnergyAddPercent", &D::activeSkillEnergyAddPercent)
      .Field("activeSkillInitialValuePercent", &D::activeSkillInitialValuePercent)
      .Field("UpgradeSystemSkillsValuePercent", &D::UpgradeSystemSkillsValuePercent);
  // Wraps the entity in NumbersOf, whose Push makes the handle or nil; the getter itself does not
  // touch the numbers.
  c.Property<NumbersOf>(
      "m_EntityData", +[](B& e) { return NumbersOf{&e}; });
  // The portrait.
  c.Method("Initalize", &B::Initalize)
      .Property<std::shared_ptr<engine::RenderTexture>>(
          "Texture", +[](B& e) { return e.Texture; });
  // The parts the entity holds, with the faces it knows them by.
  using Row = TableTool::Character_Char;
  // The row is bound through getters alone. This matters because the m_Data property below casts
  // const away to make a handle; a setter added here would write into a row the entity holds as
  // const. Skills is returned by value, so a script changes only its own copy.
  LuaBinding::Class<Row>("Character_Char")
      .Property<int32_t>(
          "CharID", +[](Row& r) { return r.CharID; })
      .Property<int32_t>(
          "TypeID", +[](Row& r) { return r.TypeID; })
      .Property<std::string>(
          "ModelID", +[](Row& r) { return r.ModelID; })
      .Property<std::string>(
          "TextureID", +[](Row& r) { return r.TextureID; })
      .Property<int32_t>(
          "WeaponID", +[](Row& r) { return r.WeaponID; })
      .Property<int32_t>(
          "Speed", +[](Row& r) { return r.Speed; })
      .Property<int32_t>(
          "HP", +[](Row& r) { return r.HP; })
      .Property<int32_t>(
          "Divide", +[](Row& r) { return r.Divide; })
      .Property<std::vector<int32_t>>(
          "Skills", +[](Row& r) { return r.Skills; });
  using Ani = EntityAnimator;
  // The narrow face of the animator. Scripts that use it directly bypass the entity, so an event
  // such as Dead sent here plays without the tear-down that DeadCallBack does.
  LuaBinding::Class<Ani>("EntityAnimator")
      .Method("SendEvent", &Ani::SendEvent)
      .Method("SendEventForced", &Ani::SendEventForced)
      .Method("DizzyEnd", &Ani::DizzyEnd)
      .Method("HasStateController", &Ani::HasStateController)
      .Method("UpdateAttackSpeed", &Ani::UpdateAttackSpeed)
      .Method("UpdateWeaponSpeed", &Ani::UpdateWeaponSpeed)
      .Method("SetAllSpeed", &Ani::SetAllSpeed)
      .Method("DeadDown", &Ani::DeadDown)
      .Method("GetAnimationTime", &Ani::GetAnimationTime)
      .Method("IsCurrentState", &Ani::IsCurrentState)
      .Method("SetAnimatorBool", &Ani::SetAnimatorBool)
      .Method("SetAnimatorFloat", &Ani::SetAnimatorFloat)
      .Method("SetPlaySkillAction", &Ani::SetPlaySkillAction)
      .Method("SetString", &Ani::SetString);
  // Bound with two methods only; moving the entity itself goes through its relative moves.
  LuaBinding::Class<EntityMoveControl>("EntityMoveControl")
      .Method("IsMoving", &EntityMoveControl::IsMoving)
      .Method("ResetRigidBody", &EntityMoveControl::ResetRigidBody);
  LuaBinding::Class<EntityAttackControl>("EntityAttackControl")
      .Method("RotateHero", &EntityAttackControl::RotateHero)
      .Method("SetRotate", &EntityAttackControl::SetRotate);
  using W = EntityWeapon;
  // The weapon id is read-only here. Changing the weapon is a matter for the entity's
  // ChangeWeapon, which is bound above.
  LuaBinding::Class<W>("EntityWeapon")
      .Property<int32_t>(
          "m_WeaponID", +[](W& w) { return w.m_WeaponID; })
      .Method("Attack", &W::Attack)
      .Method("AttackJoyTouchDown", &W::AttackJoyTouchDown)
      .Method("AttackJoyTouchUp", &W::AttackJoyTouchUp)
      .Method("UseLoopAnimation", &W::UseLoopAnimation)
      .Method("IsFinished", &W::IsFinished);
  using Hit = EntityHitCtrl;
  // These methods act on the controller without the null tests of the entity's own versions. A
  // script that goes through mHitCtrl has to test the handle for nil itself.
  LuaBinding::Class<Hit>("EntityHitCtrl")
      .Method("entity", &Hit::entity)
      .Method("SetTrigger", &Hit::SetTrigger)
      .Method("GetTrigger", &Hit::GetTrigger)
      .Method("GetColliderTrigger", &Hit::GetColliderTrigger)
      .Method("GetColliderHeight", &Hit::GetColliderHeight)
      .Method("GetCollidersSize", &Hit::GetCollidersSize)
      .Method("GetColliderEnable", &Hit::GetColliderEnable)
      .Method("SetCollidersScale", &Hit::SetCollidersScale);
  // Registered ahead of the buff controller, which names it as its base.
  LuaBinding::Class<EntityCtrlBase>("EntityCtrlBase")
      .Method("TypeName", &EntityCtrlBase::TypeName)
      .Method("UseUpdate", &EntityCtrlBase::UseUpdate);
  // Through Base a handle to the buff controller also offers TypeName and UseUpdate. Without that
  // link only the two methods bound here would be found on it.
  LuaBinding::Class<BuffCtrlBase>("BuffCtrlBase")
      .Base<EntityCtrlBase>()
      .Method("CheckBuffByID", &BuffCtrlBase::CheckBuffByID)
      .Method("checkBuffHurtCount", &BuffCtrlBase::checkBuffHurtCount);
  // Declared without members: a script can hold a skill and test whether it is still there, but
  // cannot call into it. The class is still needed, since the skill lists push handles of this
  // type.
  LuaBinding::Class<EntitySkill>("EntitySkill");
  using Skills = std::vector<std::unique_ptr<EntitySkill>>;
  // The handle type needs a non-const pointer, hence the cast; the row stays unchanged because its
  // class has getters only. The other parts are owned by the entity, so their lambdas give out the
  // bare pointer and leave the ownership where it is.
  c.Property<PartOf<Row>>(
       "m_Data", +[](B& e) { return Part<Row>(e, [](B& o) { return const_cast<Row*>(o.m_Data); }); })
      .Property<PartOf<Ani>>(
          "m_AniCtrl", +[](B& e) { return Part<Ani>(e, [](B& o) { return o.m_AniCtrl.get(); }); })
      .Property<PartOf<EntityMoveControl>>(
          "m_MoveCtrl", +[](B& e) { return Part<EntityMoveControl>(e, [](B& o) { return o.m_MoveCtrl.get(); }); })
      .Property<PartOf<EntityAttackControl>>(
          "m_AttackCtrl", +[](B& e) { return Part<EntityAttackControl>(e, [](B& o) { return o.m_AttackCtrl.get(); }); })
      .Property<PartOf<W>>(
          "m_Weapon", +[](B& e) { return Part<W>(e, [](B& o) { return o.m_Weapon.get(); }); })
      .Property<PartOf<Hit>>(
          "mHitCtrl", +[](B& e) { return Part<Hit>(e, [](B& o) { return o.mHitCtrl.get(); }); })
      .Property<std::vector<PartOf<EntityCtrlBase>>>(
          "ctrlsList",
          +[](B& e) {
            // Built by hand because the controllers are reached through the Controllers()
            // accessor, while PartsOf needs a pointer to a data member. The rules are the same: a
            // snapshot of the list with entries that are found again at each use.
            std::vector<PartOf<EntityCtrlBase>> out;
            for (const auto& ctrl : e.Controllers()) {
              EntityCtrlBase* held = ctrl.get();
              // Only the address is captured. If the controller has left the list, the loop finds
              // no match and the handle reads nil, without following the old address.
              out.push_back(Part<EntityCtrlBase>(e, [held](B& o) -> EntityCtrlBase* {
                for (const auto& p : o.Controllers())
                  if (p.get() == held) return held;
                return nullptr;
              }));
            }
            // A table in list order, built anew at each read of the property; a script that loops
            // often does better to keep it.
            return out;
          })
      .Property<PartOf<BuffCtrlBase>>(
          "buffCtrl", +[](B& e) { return Part<BuffCtrlBase>(e, [](B& o) { return o.BuffCtrl(); }); })
      .Property<std::map<int32_t, PartOf<EntitySkill>>>(
          "skillsList", +[](B& e) { return SkillsById(e, &B::skillsList); })
      .Property<std::map<int32_t, PartOf<EntitySkill>>>(
          "skillsAutoList", +[](B& e) { return SkillsById(e, &B::skillsAutoList); })
      .Property<std::vector<PartOf<EntitySkill>>>(
          "skillsAttributeList",
          +[](B& e) { return PartsOf<EntitySkill, Skills>(e, e.skillsAttributeList, &B::skillsAttributeList); })
      .Property<std::vector<PartOf<EntitySkill>>>(
          "skillsOverlyingList",
          +[](B& e) { return PartsOf<EntitySkill, Skills>(e, e.skillsOverlyingList, &B::skillsOverlyingList); });
  // Fields.
  c.Field("hit_Entity", &B::hit_Entity)
      .Field("hp", &B::hp)
      .Field("changeHp", &B::changeHp)
      .Field("ClassName", &B::ClassName)
      .Field("ClassID", &B::ClassID)
      .Field("IsSpecialElite", &B::IsSpecialElite)
      .Field("HPSliderName", &B::HPSliderName)
      .Field("HPOffsetY", &B::HPOffsetY)
      .Field("child", &B::child)
      .Field("m_LuaHpSlider", &B::m_LuaHpSlider)
      .Field("AliveTime", &B::AliveTime)
      .Field("m_bElite", &B::m_bElite)
      .Field("HittedX", &B::HittedX)
      .Field("HittedY", &B::HittedY)
      .Field("HittedDirection", &B::HittedDirection)
      .Field("HittedAngle", &B::HittedAngle)
      .Field("HittedV", &B::HittedV)
      .Field("hittedoffset", &B::hittedoffset)
      .Field("m_State", &B::m_State)
      .Field("showhpcount", &B::showhpcount)
      .Field("showmeshcount", &B::showmeshcount)
      .Field("showchallenge", &B::showchallenge)
      .Field("m_HatredTargetP", &B::m_HatredTargetP)
      .Field("Dead_bPlay", &B::Dead_bPlay)
      .Field("Dead_PlayCount", &B::Dead_PlayCount)
      .Field("Dead_CurrentCount", &B::Dead_CurrentCount)
      .Field("bFlyWater", &B::bFlyWater)
      .Field("bFlyStone", &B::bFlyStone)
      .Field("activeSkillDict", &B::activeSkillDict)
      .Field("mBabySkillIds", &B::mBabySkillIds)
      .Field("mBabyArgs", &B::mBabyArgs)
      .Field("IsPartner", &B::IsPartner)
      .Field("IsSurvivorAnimation", &B::IsSurvivorAnimation)
      .Field("mBabyGroundPos", &B::mBabyGroundPos)
      .Field("mBabyGroundIndex", &B::mBabyGroundIndex)
      .Field("DebuffList", &B::DebuffList)
      .Field("ForeverDebuffList", &B::ForeverDebuffList)
      .Field("mCallID", &B::mCallID)
      .Field("mCallEndPos", &B::mCallEndPos)
      .Field("collidercount", &B::collidercount)
      .Field("HittedLastTime", &B::HittedLastTime)
      .Field("bCanHit", &B::bCanHit)
      .Field("CantHitTarget", &B::CantHitTarget)
      .Field("HitTarget", &B::HitTarget)
      .Field("bCall", &B::bCall)
      .Field("divide_frame", &B::divide_frame)
      .Field("divide_maxframe", &B::divide_maxframe)
      .Field("dividemove", &B::dividemove)
      .Field("_position", &B::_position)
      .Field("_eulerAngles", &B::_eulerAngles)
      .Field("SetPositionBy_P", &B::SetPositionBy_P)
      .Field("move_target", &B::move_target)
      .Field("mSuperArmor", &B::mSuperArmor)
      .Field("rvoAgentId", &B::rvoAgentId)
      .Field("IsAgent", &B::IsAgent)
      .Field("IsAgentMoveEnable", &B::IsAgentMoveEnable)
      .Field("IsUseAnimatorInSurvivor", &B::IsUseAnimatorInSurvivor)
      .Field("rvoRadius", &B::rvoRadius)
      .Field("IsTargetLock", &B::IsTargetLock)
      .Field("deadEffPath", &B::deadEffPath)
      .Field("isUseLoopAttackAnimation", &B::isUseLoopAttackAnimation)
      .Field("EncircleBallParent", &B::EncircleBallParent)
      .Field("isForbidAttackRotate", &B::isForbidAttackRotate)
      .Field("isHitWithoutBack", &B::isHitWithoutBack)
      .Field("isEntityRemove", &B::isEntityRemove)
      .Field("isInList", &B::isInList)
      .Field("isParkourMode", &B::isParkourMode)
      .Field("mRotateIndexList", &B::mRotateIndexList)
      .Field("skillidList", &B::skillidList)
      .Field("m_Type", &B::m_Type)
      .Field("_namep", &B::_namep)
      .Field("bDivide", &B::bDivide)
      .Field("bIsExtBaby", &B::bIsExtBaby)
      .Field("mDivideID", &B::mDivideID)
      .Field("m_WeaponHand", &B::m_WeaponHand)
      .Field("_hasThunderLine", &B::_hasThunderLine)
      .Field("_DisableGoodsCreate", &B::_DisableGoodsCreate)
      .Field("timer", &B::timer)
      .Field("checkFrequence", &B::checkFrequence)
      .Field("isReuse", &B::isReuse)
      .Field("isFindable", &B::isFindable)
      .Field("isUseCombineMesh", &B::isUseCombineMesh)
      .Field("EncircleClockIndex", &B::EncircleClockIndex)
      .Field("encirclTime", &B::encirclTime)
      .Field("encircldelaytime", &B::encircldelaytime)
      .Field("balllocalpos", &B::balllocalpos)
      .Field("EncircleBalleedUpdate", &B::EncircleBalleedUpdate);
  // Hooks.
  DeclareHookClasses();
  // For each line the member gives the type and the string gives the script name, and the two have
  // to agree. The name must also stand in the EntityBase face at the top, and the member's type
  // among the kinds declared just before.
  BindHook<&B::Event_DeInit>(c, "Event_DeInit");
  BindHook<&B::Event_OnAttack>(c, "Event_OnAttack");
  BindHook<&B::Event_OnHitted>(c, "Event_OnHitted");
  BindHook<&B::Event_OnHitted_With_BulletInfo>(c, "Event_OnHitted_With_BulletInfo");
  BindHook<&B::Event_Hit_Target>(c, "Event_Hit_Target");
  BindHook<&B::Event_Hit_ChangeHP>(c, "Event_Hit_ChangeHP");
  BindHook<&B::Event_Crit_Fire>(c, "Event_Crit_Fire");
  BindHook<&B::OnPlayHittedAction>(c, "OnPlayHittedAction");
  BindHook<&B::OnKillAction>(c, "OnKillAction");
  BindHook<&B::OnHitAction>(c, "OnHitAction");
  BindHook<&B::OnSkillActionEnd>(c, "OnSkillActionEnd");
  BindHook<&B::OnWillDead>(c, "OnWillDead");
  BindHook<&B::OnChangeHPAction>(c, "OnChangeHPAction");
  BindHook<&B::OnMaxHpUpdate>(c, "OnMaxHpUpdate");
  BindHook<&B::OnMonsterDeadAction>(c, "OnMonsterDeadAction");
  BindHook<&B::OnBossDeadAction>(c, "OnBossDeadAction");
  BindHook<&B::OnLevelUp>(c, "OnLevelUp");
  BindHook<&B::OnBattleLevelUp>(c, "OnBattleLevelUp");
  // The long name is the one scripts use, so renaming the member means keeping this string or
  // changing the scripts as well.
  BindHook<&B::OnUpgradeSystemSkillsValuePercentAction>(c, "OnUpgradeSystemSkillsValuePercentAction");
  BindHook<&B::Shield_CountAction>(c, "Shield_CountAction");
  BindHook<&B::Shield_ValueAction>(c, "Shield_ValueAction");
  BindHook<&B::OnMoveEvent>(c, "OnMoveEvent");
  BindHook<&B::OnHitFormBehindAction>(c, "OnHitFormBehindAction");
  BindHook<&B::OnBulletHitAction>(c, "OnBulletHitAction");
  BindHook<&B::OnSkillAddAction>(c, "OnSkillAddAction");
  BindHook<&B::activeSkillUpAction>(c, "activeSkillUpAction");
  BindHook<&B::OnUpdateAction>(c, "OnUpdateAction");
  BindHook<&B::OnKeepMoving>(c, "OnKeepMoving");
  BindHook<&B::OnUseShieldAction>(c, "OnUseShieldAction");
  BindHook<&B::OnMissAngel>(c, "OnMissAngel");
  BindHook<&B::OnMissDemon>(c, "OnMissDemon");
  BindHook<&B::OnMissShop>(c, "OnMissShop");
  BindHook<&B::OnInBossRoom>(c, "OnInBossRoom");
  BindHook<&B::OnHitted>(c, "OnHitted");
  BindHook<&B::OnCrit>(c, "OnCrit");
  BindHook<&B::OnCritWithEntity>(c, "OnCritWithEntity");
  BindHook<&B::OnFullHP>(c, "OnFullHP");
  BindHook<&B::OnDizzy>(c, "OnDizzy");
  BindHook<&B::OnMiss>(c, "OnMiss");
  BindHook<&B::OnLight45>(c, "OnLight45");
  BindHook<&B::OnShowHittedEffectAction>(c, "OnShowHittedEffectAction");
  BindHook<&B::Event_PositionBy>(c, "Event_PositionBy");
  // Comes after DeclareHookClasses because some notices of the record use the kinds declared
  // there.
  DeclareHookRecord();
  c.Property<std::shared_ptr<RecordOf>>(
      "m_EntityAction", +[](B& e) {
        // Each read makes a new RecordOf with the record held right now. After the entity is
        // initialised again, a fresh read gives the new record, while subscriptions made through
        // an old handle stay behind with the old one.
        return std::make_shared<RecordOf>(RecordOf{engine::Ref<EntityBase>(&e), e.m_EntityAction.get()});
      });
}

namespace {
// Runs during static initialisation and hands the registration to ScriptBindings under the class
// name. The constant exists only for this side effect; its value is not read in this file.
const bool kEntityBaseBindings = ScriptBindings::Add("EntityBase", [] { RegisterEntityBaseLuaBindings(); });
}  // namespace
