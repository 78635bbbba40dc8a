// EntityBase: the engine component at the root of every battle entity (hero,
// partner, monsters, bosses, pets and drones, part bodies, towers). It owns
// the entity's table row, numbers, hook record, controllers, body and the
// parts other subsystems attach, and runs the initialisation, the per-frame
// step and the tear-down in their fixed orders. Kinds derive from it and
// specialise the virtual operations.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entities/EBattleAction.h"
#include "entities/EntityAction.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityHitCtrl.h"
#include "entities/EntityParts.h"
#include "entities/EntityType.h"
#include "entities/HittedData.h"
#include "entities/HookLastAnswer.h"
#include "entities/RotateClass.h"
#include "framework/actions/ActionBattle.h"
#include "framework/actions/IEntityClock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactListener.h"
#include "platform/script/LuaRef.h"

namespace TableTool {
class Character_Char;
class Weapon_weapon;
}  // namespace TableTool
namespace engine {
class Camera;
struct RenderTexture;
class Sequence;
}  // namespace engine
class EntityData;
class AIMoveInSurvivorBase;
class BuffCtrlBase;
class HitEditBase;
class BodyMaskBase;
class BulletTransmit;
class BulletBase;
class EntityPartBodyBase;
namespace AIProperties {
class BaseAIProperty;
}
struct HitStruct;

class EntityBase : public engine::Component, public IEntityClock, public engine::ContactListener {
 public:
  // Layers of the hit colliders; flying switches the last two.
  static constexpr std::string_view Entity2MapOutWall = "Entity2MapOutWall";
  static constexpr std::string_view Entity2Stone = "Entity2Stone";
  static constexpr std::string_view Entity2Water = "Entity2Water";
  // Pooled entity objects kept per character id.
  static constexpr int kPoolCapPerId = 10;
  // A death effect is skipped while its pool node holds more than this.
  static constexpr int kDeadEffectPoolLimit = 30;

  using SkillIdDelegate = HookLastAnswer<int32_t(int32_t)>;
  using SkillUPDelegate = HookLastAnswer<std::pair<int32_t, int32_t>(int32_t)>;

  EntityBase();
  ~EntityBase() override;

  // ---- Creation and tear-down ------------------------------------------------
  // Initialises the entity from its Character_Char id. The creator sets the
  // elite, summoned, split, reuse and room-type flags first. False, after a
  // report naming the id, when the id has no row: nothing is initialised.
  bool Init(int32_t id);
  // The same for an object that still holds its row, numbers, hit controller
  // and animation front end from an earlier life (the id is not used).
  void InitFromPool(int32_t id);
  // Full tear-down: the logic, then the body (without effect), then OnDeInit.
  void DeInit();

  // ---- Identity and plain accessors ----------------------------------------
  // The kind; Invalid is reported and read as 0.
  EntityType Type();
  void SetEntityType(EntityType type);
  // In a boss room (3) a non-summoned entity becomes a Boss.
  void SetRoomType(int32_t roomType);
  // In a boss room a split child becomes a Boss, summoned or not.
  void SetEntityDivide(int32_t roomType);
  bool IsSelf() const { return m_Type == EntityType::Hero; }
  bool IsElite() const { return m_bElite; }
  void SetElite(bool elite) { m_bElite = elite; }
  bool IsSurvivorElite() const;
  EntityState State() const { return m_State; }
  engine::GameObject* Child() const { return child.Get(); }
  int32_t CallID() const { return mCallID; }
  engine::Vector3 CallEndPos() const { return mCallEndPos; }
  void SetCallID(int32_t callid, engine::Vector3 endpos) {
    mCallID = callid;
    mCallEndPos = endpos;
  }
  const std::string& DivideID() const { return mDivideID; }
  // Takes effect only while no split-group id is set.
  void SetDivideID(std::string id);
  engine::Vector3 position() const;
  void SetPosition(engine::Vector3 pos);
  engine::Vector3 eulerAngles() const { return _eulerAngles; }
  void SetEulerAngles(engine::Vector3 e) { _eulerAngles = e; }
  // The AI-property component of the entity's object, else of its body;
  // kept once found.
  AIProperties::BaseAIProperty* AIProperty();
  // The cached target while it is alive (the hero, or HP above 0), else the
  // registry's nearest target, cached.
  EntityBase* m_HatredTarget();
  // The hero takes any value; others only a live entity with HP of at least 1.
  void SetHatredTarget(EntityBase* target);
  void AddHatredTarget(EntityBase* /*entity*/) {}
  void CurrentHPUpdate() {}
  bool IsFindable() const { return isFindable; }
  void SetFindable(bool findable) { isFindable = findable; }
  void SetDisableGoodsCreate(bool disable) { _DisableGoodsCreate = disable; }
  bool HasThunderLine() const { return _hasThunderLine; }
  void SetHasThunderLine(bool has) { _hasThunderLine = has; }
  // Makes the portrait texture (256 x 256, 24-bit depth, bilinear, the
  // quality's anti-aliasing, at least 1) that the entity's own camera, when
  // its template gave it one, draws into.
  void Initalize(engine::GameObject* targetObject);
  // The entity's clock for its action queue.
  float GetEntityAliveTime() const override { return AliveTime; }

  // ---- Commands and controllers ---------------------------------------------
  // Hands the command to the controllers present when it arrives, in order;
  // one added meanwhile does not get it, one removed meanwhile shortens the
  // pass. A controller that throws is reported and the others still run.
  void ExcuteCommend(EBattleAction action, const BattleCommandData& payload = {});
  template <class T>
  T* AddController() {
    auto made = std::make_shared<T>();
    T* raw = made.get();
    AddController(std::shared_ptr<EntityCtrlBase>(std::move(made)));
    return raw;
  }
  // A controller kind registered by class name; reported and skipped when
  // the name is unknown.
  EntityCtrlBase* AddController(std::string_view className);
  template <class T>
  void RemoveController() {
    for (size_t i = ctrlsList.size(); i-- > 0;) {
      if (dynamic_cast<T*>(ctrlsList[i].get()) != nullptr) {
        RemoveControllerAt(i);
        return;
      }
    }
  }
  void RemoveControllers();
  const std::vector<std::shared_ptr<EntityCtrlBase>>& Controllers() const { return ctrlsList; }
  // The cached buff runner; found again while none is cached.
  BuffCtrlBase* BuffCtrl();
  int32_t getBuffHurtCount(int32_t buffID) const;
  bool getBuffType(int32_t buffID) const;

  // What the life controller does with a hit: the hit application.
  virtual void ApplyHit(const HitStruct& hit);
  // The death-before command: the kind's hook before it dies.
  void DeadBefore() { OnDeadBefore(); }

  // ---- HP change, hit reaction and death -------------------------------------
  // No numbers, or HP below 1.
  bool GetIsDead() const;
  // The ordinary HP change: nothing on an entity without numbers or at 0 HP.
  virtual void ChangeHP(EntityBase* source, int64_t HP);
  // The HP change without the alive check (buff hits).
  virtual void ChangeHPMust(EntityBase* source, int64_t HP);
  // The death road: "Dead", the logic tear-down at once, the body after
  // 0.8 of the death animation.
  virtual void DeadCallBack(bool isShowEff = true, bool isCount = true, bool isClear = false);
  void ExcuteForceDead();
  // The logic tear-down, callable from outside.
  void FakeDeInitLogic() { DeInitLogic(); }
  // Parks the entity's object in the pools' body store under ClassID.
  void DeadWithoutClear();
  // Hides the HP bar of a boss that neither splits nor is a split child.
  void MissBossHP();
  void OnCritFire() { Event_Crit_Fire.Invoke(); }
  void CheckBuffAddWhenReborn();
  // A new reaction record: eInvincible when the entity cannot be hit now.
  HittedData GetHittedData(bool bulletthrough, float bulletangle);
  // The same for a bullet touching the entity: its row's wall rule and yaw.
  HittedData GetHittedData(BulletBase* bullet);
  // Removes the script layer's HP bar, when there is one.
  void RemoveHPBar();
  virtual HittedData OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle);
  // The knock-back reaction; false under super armour.
  virtual bool SetHitted(const HittedData& data);
  void PlaySound(int32_t soundid);
  void PlayHittedSound();
  // ---- Effects, nodes and visibility --------------------------------------------
  // An effect of the effect table placed at the row's key node (or at pos);
  // none when the row is missing, the effect is suppressed by the budget or
  // its pool gives none.
  engine::Ref<engine::GameObject> PlayEffect(int32_t fxId, engine::Vector3 pos, engine::Quaternion rota,
                                             HitType hType = HitType::Normal, bool isIgnoreOpt = false);
  engine::Ref<engine::GameObject> PlayEffect(int32_t fxId) { return PlayEffect(fxId, {}, engine::Quaternion()); }
  engine::Ref<engine::GameObject> PlayEffect(int32_t fxId, engine::Vector3 pos) {
    return PlayEffect(fxId, pos, engine::Quaternion());
  }
  engine::Ref<engine::GameObject> GetEffect(int32_t fxId) { return PlayEffect(fxId); }
  engine::Ref<engine::GameObject> PlayEffectIgnoreOpt(int32_t fxId, engine::Vector3 pos) {
    return PlayEffect(fxId, pos, engine::Quaternion(), HitType::Normal, true);
  }
  engine::Transform* PlayEffectSpecial(int32_t fxId, engine::Vector3 pos, engine::Quaternion rota);
  void RecycleEffect(engine::Ref<engine::GameObject> object);
  engine::Transform* GetKetNode(int32_t index);
  // The node a shot of bullet-creation index `index` starts from: 1 the foot,
  // 2 the root, kBodyBulletIndex on the body's bullet nodes in their order,
  // any other index the left hand.
  engine::Transform* GetBulletCreateNode(int32_t index);
  static constexpr int32_t kBodyBulletIndex = 10;
  // Adds to `into` each node GetBulletCreateNode can answer that `into` does
  // not hold yet (the left hand, the foot, the root, the body's bullet
  // nodes); none when there is none.
  void AddBulletCreateNodes(std::vector<engine::Transform*>& into);
  static engine::Vector3 GetBulletEulerAngles(engine::Transform* start, engine::Transform* end);
  virtual engine::Transform* GetHittedMask();
  void SetHPSlider(engine::LuaRef bar) { m_LuaHpSlider = std::move(bar); }
  void ShowHP(bool show);
  void ShowMesh(bool show);
  bool GetMeshShow() const { return showmeshcount > 0; }
  bool GetIsInCamera() const;
  // Screen positions for the scripted UI: a point (or the entity's position)
  // on the screen scaled by 1.8 and 1.78 with z = 0, and the entity's
  // unscaled screen position.
  engine::Vector3 GetLocalPosToLua(engine::Vector3 world) const;
  engine::Vector3 GetLocalPosToLua() const { return GetLocalPosToLua(position()); }
  engine::Vector3 GetGameLogicLocalPosToLua() const;
  // The HP bar of the script layer, when it made one.
  engine::LuaRef m_LuaHpSlider;
  void SetSuperArmor(bool on) { mSuperArmor += on ? 1 : -1; }
  bool GetSuperArmor() const { return mSuperArmor > 0; }
  engine::Vector3 GetHittedDirection() const { return HittedDirection; }
  void SetHitWithoutBack(bool value) { isHitWithoutBack = value; }
  // Shows the can't-hit or the can-hit marker when the value changes.
  void SetCanHit(bool value);
  void SetParkModeEnable(bool on) { isParkourMode = on; }
  bool GetParkModeEnable() const { return isParkourMode; }

  // ---- Colliders, flying and relative moves ---------------------------------
  // The hit colliders directly, without the counter.
  void SetCanbeAttacked(bool value);
  void SetTrigger(bool on);
  bool GetTrigger() const;
  float GetColliderHeight() const;
  float GetCollidersSize() const;
  void SetCollidersScale(float scale);
  void RemoveColliders();
  bool GetColliderEnable() const;
  void SetFlying(bool fly);
  bool GetFlying() const { return bFlyStone; }
  // False lets the entity pass stones and water; true restores the flags
  // from the numbers' fly-over counters.
  void SetObstacleCollider(bool value);
  // A relative move; a forced-move target is landed on, not passed. The body
  // stops short of the walls its map child colliders meet (outer walls, and
  // stones and water unless it flies over them) and slides along them.
  void SetPositionBy(engine::Vector3 delta);
  // The same unless stunned.
  void SelfMoveBy(engine::Vector3 delta);
  void SetBabayPosition(engine::Vector3 pos);
  // The split push: inside the room, a fifth of it on each of 5 frames.
  void DivideAction(float x, float z);
  void OnDivideUpdate(float delta);

  // The body-tear-down delay of the death road, while it runs.
  std::shared_ptr<engine::Sequence> mDeadSeq;

  // Reports a throwing controller against its entity (id and name).
  static void ReportControllerFault(EntityBase* entity, std::string_view controller, std::string_view where,
                                    std::string_view what);

  // ---- Skills, weapon and debuffs (EntityBaseSkills.cpp) ----------------------
  // Learned skills: the rewrite hooks, the install, the saved-run record.
  void AddSkill(int32_t skillId, const SkillArgs& args = {});
  // A saved run restored or a hero switched: no rewrite, no record.
  void BattleInInitSkill(int32_t skillId) { AddSkillInternal(skillId, {}); }
  // Innate skills, once per id.
  void AddSkillAuto(int32_t skillId, const SkillArgs& args);
  // Every call installs another copy.
  void AddSkillAttribute(int32_t skillId, const SkillArgs& args = {});
  void AddSkillOverLying(int32_t skillId, const SkillArgs& args = {});
  void AddSkillBaby(int32_t skillId, const SkillArgs& args = {}) { AddSkillOverLying(skillId, args); }
  // Installs on the pet, kept (and uninstalled) here.
  void AddBabySkillOverLying(EntityBase* entity, int32_t skillId, const SkillArgs& args = {});
  void AddSkillTest(int32_t skillId);
  void RemoveSkill(int32_t skillId);
  EntitySkill* GetCurSkill(int32_t skillId) const;
  const std::vector<int32_t>& GetSkillList() const { return skillidList; }
  int32_t GetCurSkillCount() const { return static_cast<int32_t>(skillsList.size()); }
  // Logic tear-down: every store uninstalled and emptied.
  void UnInstallAllSkills();
  void AddBabySkillID(int32_t id) { mBabySkillIds.push_back(id); }
  void RemoveBabySkillID(int32_t id);
  void BabiesClone();
  int64_t GetBabyArgs(int32_t index) const;
  int32_t GetBabyGroundIndex() { return mBabyGroundIndex++; }
  engine::Vector3 GetBabyGroundPos(int32_t index) const;
  void AddDebuff(int32_t id);
  void RemoveDebuff(int32_t id);
  const std::vector<int32_t>& GetDebuffList() const { return DebuffList; }
  bool IsHaveDebuff() const { return !DebuffList.empty(); }
  void AddForeverDebuff(int32_t id);
  void RemoveForeverDebuff(int32_t id);
  const std::vector<int32_t>& GetForeverDebuffList() const { return ForeverDebuffList; }
  void AddThunder2Round(EntityBase* target, int32_t debuffid, float ThunderRatio) {
    AddThunder2Round(target, debuffid, 6.0f, ThunderRatio);
  }
  void AddThunder2Round(EntityBase* target, int32_t debuffid, float range, float ThunderRatio);
  void ChangeWeapon(int32_t WeaponID);
  void UnInstallWeapon();
  void PlayAttack();
  void WeaponHandShow(bool show);
  // Rebuilds the weapon model in the hand.
  virtual void WeaponHandUpdate();
  // The weapon-hand steps every holder shares: the slot below `node` that
  // the weapon row's first argument names (`node` itself, with one error
  // line, when there is none), and the model hung on a node with the given
  // scale on the "Player" layer.
  static engine::Transform* WeaponSlot(engine::Transform* node, const TableTool::Weapon_weapon& row);
  static void HangWeaponHand(engine::GameObject& model, engine::Transform* node, float scale);
  void UseActiveSkill(int32_t skillId, int32_t soundId, std::function<void()> damgeAction, bool canMove = false);
  void GetGoods(int32_t goodid);
  void BattleInGetGoods(int32_t goodid);

  std::map<int32_t, std::unique_ptr<EntitySkill>> skillsList;
  std::map<int32_t, std::unique_ptr<EntitySkill>> skillsAutoList;
  std::vector<std::unique_ptr<EntitySkill>> skillsAttributeList;
  std::vector<std::unique_ptr<EntitySkill>> skillsOverlyingList;

  // ---- Orbiting attachments and part bodies (EntityBaseRings.cpp) -------------
  using RotateClass = ::RotateClass;
  using RotateBallClass = ::RotateBallClass;
  using RotateFollowData = ::RotateFollowData;
  using PartBodyData = ::PartBodyData;
  // The skill rings, made on their first member and kept for the object's life.
  void AddNewRotateAttribute(engine::GameObject* o);
  void AddNewRotateShield(engine::GameObject* o);
  void AddNewRotateSword(engine::GameObject* o);
  void RemoveRotateAttribute(engine::GameObject* o);
  void RemoveRotateShield(engine::GameObject* o);
  void RemoveRotateSword(engine::GameObject* o);
  // Followers circle this entity in the ring of their char id.
  void AddRotateFollow(EntityBase* entity);
  void RemoveRotateFollow(EntityBase* entity);
  engine::Vector3 GetRotateFollowPosition(EntityBase* entity) const;
  void SetRotateFollowIndex(int32_t key, int32_t index) { mRotateIndexList[key] = index; }
  int32_t GetRotateFollowIndex(int32_t key) const;
  // Balls a little above the entity, spread over evenly spaced slots.
  void AddEncircleBall(engine::Transform* ball);
  void RemoveEncircleBall(engine::Transform* ball);
  void StartEncircl();
  // A part body of that id (1801 to 1807) at pos, for `time` seconds when
  // above 0; none when its kind is at its cap or its template is missing.
  EntityPartBodyBase* CreatePartBody(int32_t partbodyid, engine::Vector3 pos, float time);
  void OnPartBodyRemove(int32_t partbodyid);
  std::unique_ptr<RotateBallClass> mRotateAttribute;
  std::unique_ptr<RotateBallClass> mRotateSword;
  std::unique_ptr<RotateClass> mRotateShield;
  std::map<int32_t, std::unique_ptr<RotateFollowData>> mRotateFollowList;

  // ---- Virtual operations, in slot order ----------------------------------------
  virtual std::string ModelPath() const { return "Game/Player/player"; }
  virtual void StartInit() {}
  virtual void UpdateChallengeValue() {}
  virtual void OnInitBefore() {}
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void OnDeInitLogic() {}
  virtual void updateTargetDistence(bool /*active*/, float /*scale*/, engine::Vector3 /*pos*/) {}
  // The same indicator with a scale per axis (a length shown along z alone).
  virtual void updateTargetDistenceScale(bool /*active*/, engine::Vector3 /*scale*/, engine::Vector3 /*pos*/) {}
  virtual void updateTargetDistanceNoFollow(bool /*active*/, float /*scale*/, engine::Vector3 /*pos*/,
                                            engine::Vector3 /*rota*/) {}
  virtual void updateTargetCircle(bool /*active*/, float /*scale*/, engine::Vector3 /*pos*/) {}
  virtual void updateTargetFan(bool /*active*/, float /*scale*/, engine::Vector3 /*pos*/) {}
  virtual void updateTargetQuad(bool /*active*/, float /*scale*/, engine::Vector3 /*pos*/,
                                engine::Vector3 /*rotation*/) {}
  virtual void updateTargetAdjustableFan(bool /*active*/, float /*angle*/, float /*scale*/, engine::Vector3 /*pos*/,
                                         engine::Vector3 /*rotation*/) {}
  virtual void updateTargetAdjustableRing(bool /*active*/, float /*inner*/, float /*scale*/, engine::Vector3 /*pos*/,
                                          engine::Vector3 /*rotation*/) {}
  virtual void RemoveMove() {}
  virtual void OnDeadBefore() { RemoveMove(); }
  virtual void OnCreateModel() {}
  virtual void InitCharacter();
  // Installs the weapon class "Weapon" + id, else the plain weapon.
  virtual void InitWeapon(int32_t WeaponID);
  // The entity step; `delta` is the driver's scaled frame time.
  virtual void UpdateProcess(float delta);
  virtual void UpdateFixed() {}
  virtual void OnSetFlying(bool /*fly*/) {}
  // Collider enable counter: colliders are on while it is above 0.
  virtual void SetCollider(bool enable);
  virtual void UpdateHittedTime();
  virtual void OnOverlapEnterExtra(engine::GameObject* /*o*/) {}
  virtual void OnOverlapExitExtra(engine::GameObject* /*o*/) {}
  virtual void CollisionEnterExtra(engine::GameObject* /*o*/) {}
  virtual void CollisionExitExtra(engine::GameObject* /*o*/) {}
  // The physics step's contacts of the entity's object go straight to the
  // hooks above.
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  virtual void OnChangeHP(EntityBase* /*entity*/, int64_t /*HP*/) {}
  virtual void OnSetPositionBy(engine::Vector3 /*pos*/) {}
  virtual bool GetCanPositionBy() { return true; }
  // Shows or hides HP bar, body and colliders together.
  virtual void ShowEntity(bool visible);
  // Sets the body's scale factor.
  virtual void SetBodyScale(float scale);
  // The death slide of one step.
  virtual void DeadSlideStep() {}
  // Makes the HP bar of the entity.
  virtual void CreateHP();
  // Boss HP handling at initialisation.
  virtual void InitBossHP() {}
  // Installs an innate skill (through the skills subsystem).
  virtual void AddSkillAuto(int32_t skillId);
  // Pets' arguments.
  virtual void SetBabyArgs(int64_t value) { mBabyArgs.push_back(value); }
  // Flying over stones and water.
  virtual void SetFlyStone(bool fly);
  virtual void SetFlyWater(bool fly);
  // The hit of this entity landed.
  virtual void OnHitTarget() { Event_Hit_Target.Invoke(); }
  // Kind hooks the numbers call; the kinds that have them override these.
  // An object of the hero class (the hero or the partner hero).
  virtual bool IsHeroObject() const { return false; }
  virtual void ExcuteLevelUpAttributes(std::string_view /*name*/, int64_t /*value*/) {}
  // The hero's own weapon skills.
  virtual void AddWeaponSkill(int32_t /*skillId*/) {}
  // The summoning parent of a summoned entity, or none.
  virtual EntityBase* CallParent() const { return nullptr; }
  // A pet re-applies the owner's pet attributes / pet skills.
  virtual void UpdateAttributes() {}
  virtual void UpdateSkillIds() {}
  // A pet's extra attacks per attack.
  virtual void AddBabyAttackNum(int64_t /*value*/) {}

  // ---- Hooks on the entity --------------------------------------------------------
  engine::Event<> Event_DeInit;
  engine::Event<> Event_OnAttack;
  engine::Event<> Event_OnHitted;
  engine::Event<const BulletTransmit&> Event_OnHitted_With_BulletInfo;
  engine::Ref<EntityBase> hit_Entity;  // source of the last damaging HP change
  int64_t hp = 0;                      // the last damaging HP change (negative)
  int64_t changeHp = 0;                // HP actually lost by it
  engine::Event<> Event_Hit_Target;
  engine::Event<> Event_Hit_ChangeHP;
  engine::Event<> Event_Crit_Fire;

  std::string ClassName = "EntityBase";
  int32_t ClassID = 0;
  bool IsSpecialElite = false;
  std::string HPSliderName = "HPSlider";
  const TableTool::Character_Char* m_Data = nullptr;
  std::unique_ptr<EntityData> m_EntityData;
  std::unique_ptr<EntityAction> m_EntityAction;
  float HPOffsetY = 100;
  engine::Ref<engine::GameObject> child;
  std::unique_ptr<EntityAnimator> m_AniCtrl;
  std::unique_ptr<EntityMoveControl> m_MoveCtrl;
  std::unique_ptr<EntityAttackControl> m_AttackCtrl;
  std::unique_ptr<EntityWeapon> m_Weapon;
  // Weapons put down for another one (an AI changes its weapon for every
  // attack of another kind), each by its weapon id, put back as new: the
  // next change to that id takes the object up again instead of a new one.
  std::vector<std::pair<int32_t, std::unique_ptr<EntityWeapon>>> m_ParkedWeapons;
  engine::Ref<BodyMaskBase> m_Body;
  engine::Ref<HitEditBase> m_HitEdit;
  // The entity's own clock in seconds: the battle clock at initialisation,
  // then advanced by the frame time in every step in which it is not stunned.
  float AliveTime = 0;
  bool m_bElite = false;
  float HittedX = 0, HittedY = 0;
  engine::Vector3 HittedDirection;
  float HittedAngle = 0;
  float HittedV = 0;
  engine::Vector3 hittedoffset;
  EntityState m_State = EntityState::Normal;
  int32_t showhpcount = 1;
  int32_t showmeshcount = 1;
  bool showchallenge = true;
  engine::Ref<EntityBase> m_HatredTargetP;
  bool Dead_bPlay = false;
  int32_t Dead_PlayCount = 20;
  int32_t Dead_CurrentCount = 0;
  bool bFlyWater = false, bFlyStone = false;

  engine::Event<bool> OnPlayHittedAction;
  engine::Event<EntityBase*, engine::Vector3> OnKillAction;
  engine::Event<EntityBase*, engine::Vector3> OnHitAction;
  engine::Event<> OnSkillActionEnd;
  engine::Event<> OnWillDead;
  engine::Event<int64_t, int64_t, float, int64_t> OnChangeHPAction;
  engine::Event<int64_t, int64_t> OnMaxHpUpdate;
  engine::Event<EntityBase*> OnMonsterDeadAction;
  engine::Event<EntityBase*> OnBossDeadAction;
  engine::Event<int32_t> OnLevelUp;
  engine::Event<int32_t> OnBattleLevelUp;
  engine::Event<float> OnUpgradeSystemSkillsValuePercentAction;
  engine::Event<int64_t> Shield_CountAction;
  engine::Event<int64_t> Shield_ValueAction;
  engine::Event<bool> OnMoveEvent;
  engine::Event<HittedData&, engine::Vector3> OnHitFormBehindAction;
  engine::Event<const HittedData&> OnBulletHitAction;
  SkillIdDelegate OnSkillAddAction;
  SkillUPDelegate activeSkillUpAction;
  std::map<int32_t, int32_t> activeSkillDict;
  engine::Event<> OnUpdateAction;
  engine::Event<> OnKeepMoving;
  engine::Event<> OnUseShieldAction;
  engine::Event<> OnMissAngel, OnMissDemon, OnMissShop;
  engine::Event<> OnInBossRoom;
  engine::Event<EntityBase*, int64_t> OnHitted;
  engine::Event<int64_t> OnCrit;
  engine::Event<EntityBase*, EntityBase*> OnCritWithEntity;
  engine::Event<> OnFullHP;
  engine::Event<bool> OnDizzy;
  engine::Event<> OnMiss;
  engine::Event<EntityBase*> OnLight45;
  SkillIdDelegate OnShowHittedEffectAction;

  std::vector<int32_t> mBabySkillIds;
  std::vector<int64_t> mBabyArgs;
  bool IsPartner = false;
  bool IsSurvivorAnimation = false;
  std::vector<engine::Vector3> mBabyGroundPos{
      {-2, 0, 0}, {-1.5f, 0, -1.5f}, {0, 0, -1.5f}, {1.5f, 0, -1.5f}, {2, 0, 0}};
  int32_t mBabyGroundIndex = 0;
  std::vector<int32_t> DebuffList, ForeverDebuffList;
  int32_t mCallID = 0;
  engine::Vector3 mCallEndPos;
  std::unique_ptr<EntityHitCtrl> mHitCtrl;
  int32_t collidercount = 1;
  float HittedLastTime = 0;
  bool bCanHit = true;
  engine::Ref<engine::GameObject> CantHitTarget, HitTarget;
  bool bCall = false;
  ActionBattle mAction;  // made once; initialised and torn down per life
  int32_t divide_frame = 0, divide_maxframe = 5;
  engine::Vector3 dividemove;
  engine::Vector3 _position;
  engine::Vector3 _eulerAngles;
  engine::Vector3 SetPositionBy_P;
  engine::Ref<engine::Component> _aiProperty;  // a BaseAIProperty, see AIProperty
  engine::Vector3 move_target;
  int32_t mSuperArmor = 0;
  int32_t rvoAgentId = -1;
  bool IsAgent = false, IsAgentMoveEnable = false;
  bool IsUseAnimatorInSurvivor = false;
  float rvoRadius = 0.6f;
  // The running survivor crowd move, shared with the AI that runs it; none
  // while the entity is not walked by crowd avoidance.
  std::shared_ptr<AIMoveInSurvivorBase> survivorMoveAction;
  bool IsTargetLock = false;
  std::string deadEffPath = "Effect/Battle/eff_die_flarered_exposion";
  bool isUseLoopAttackAnimation = false;
  engine::Ref<engine::GameObject> EncircleBallParent;
  bool isForbidAttackRotate = false;
  bool isHitWithoutBack = false;
  bool isEntityRemove = false, isInList = false;
  bool isParkourMode = false;
  // Live part bodies and their cap per part-body id.
  std::map<int32_t, PartBodyData> mPartBodyList;
  std::map<int32_t, int32_t> mRotateIndexList;
  std::vector<int32_t> skillidList;
  EntityType m_Type = EntityType::Invalid;
  std::string _namep;
  bool bDivide = false;
  bool bIsExtBaby = false;
  std::string mDivideID;
  engine::Ref<engine::GameObject> m_WeaponHand;
  bool _hasThunderLine = false;
  bool _DisableGoodsCreate = false;
  // The portrait camera the template gave, or none, and the portrait that
  // Initalize made.
  engine::Ref<engine::Camera> _camera;
  std::shared_ptr<engine::RenderTexture> Texture;
  engine::Event<engine::Vector3> Event_PositionBy;
  float timer = 0;           // time gathered toward the next step
  float checkFrequence = 0;  // least time between steps; set by the template
  bool isReuse = false;      // comes from and returns to the entity pools
  bool isFindable = true;
  bool isUseCombineMesh = false;
  int64_t EncircleClockIndex = 0;
  float encirclTime = 0;
  float encircldelaytime = 0.02f;
  std::vector<engine::Vector3> balllocalpos;
  bool EncircleBalleedUpdate = false;

 protected:
  // The per-frame step: the timer gate, then (unless paused) UpdateProcess,
  // UpdateFixed and OnUpdateAction.
  void Update() override;
  // Drops what a life registered with the driver if the object goes without
  // a tear-down (a failed initialisation, a scene unload).
  void OnDestroy() override;

  // The two halves of the tear-down, also used by the death road.
  void DeInitLogic();
  void DeInitMesh(bool showeffect);
  // Stops a pending body tear-down of the death road.
  void KillDeadSeq();
  void SetPositionByInternal(engine::Vector3 delta);
  // Starts the death slide.
  void StartDeadOffSet() {
    Dead_bPlay = true;
    Dead_CurrentCount = 0;
  }
  void UpdateName();
  void CreateModel();
  void OnInitAfter();
  void AddInitSkills();
  void AddController(std::shared_ptr<EntityCtrlBase> controller);
  void AddSkillInternal(int32_t skillId, const SkillArgs& args);
  // The hero switched for another: every store but the innate one emptied.
  void UnInstallskillsOverlyingList();
  // The logic tear-down stops the attribute and shield rings turning.
  void DeInitRings();
  void LayoutEncircleSlots();

 private:
  void RemoveControllerAt(size_t index);
  void ReportError(std::string_view tag, std::string_view message) const;

  std::vector<std::shared_ptr<EntityCtrlBase>> ctrlsList;
  // Controllers taken off, kept until the entity's next step: one may be
  // taken off from inside its own update (a buff tick that ends the entity).
  std::vector<std::shared_ptr<EntityCtrlBase>> removedCtrls_;
  std::shared_ptr<BuffCtrlBase> buffCtrl;
  // Skills of rows marked "HeroSkill": installed, never listed.
  std::vector<std::unique_ptr<EntitySkill>> unlistedSkills_;
  int commandDepth_ = 0;
};
