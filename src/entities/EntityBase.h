// EntityBase: the engine component at the root of every battle entity (hero,
// partner, monsters, bosses, pets and drones, part bodies, towers). It owns
// the entity's table row, numbers, hook record, controllers, body and the
// parts other subsystems attach, and runs the initialisation, the per-frame
// step and the tear-down in their fixed orders. Kinds derive from it and
// specialise the virtual operations.
#pragma once

#include <cstdint>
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
#include "entities/HookLastAnswer.h"
#include "framework/actions/ActionBattle.h"
#include "framework/actions/IEntityClock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace TableTool {
class Character_Char;
}
class EntityData;
class BuffCtrlBase;
class HitEditBase;
class BodyMaskBase;
class BulletTransmit;
struct HittedData;
struct HitStruct;

class EntityBase : public engine::Component, public IEntityClock {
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

  // What the life controller does with a hit; the hit application fills it.
  virtual void ApplyHit(const HitStruct& /*hit*/) {}
  // The death-before command: the kind's hook before it dies.
  void DeadBefore() { OnDeadBefore(); }

  // Reports a throwing controller against its entity (id and name).
  static void ReportControllerFault(EntityBase* entity, std::string_view controller, std::string_view where,
                                    std::string_view what);

  // ---- Virtual operations, in slot order ----------------------------------------
  virtual std::string ModelPath() const { return "Game/Player/player"; }
  virtual void StartInit() {}
  virtual void UpdateChallengeValue() {}
  virtual void OnInitBefore() {}
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void OnDeInitLogic() {}
  virtual void updateTargetDistence(bool /*active*/, float /*scale*/, engine::Vector3 /*pos*/) {}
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
  virtual void InitWeapon(int32_t /*WeaponID*/) {}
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
  virtual void OnChangeHP(EntityBase* /*entity*/, int64_t /*HP*/) {}
  virtual void OnSetPositionBy(engine::Vector3 /*pos*/) {}
  virtual bool GetCanPositionBy() { return true; }
  // Shows or hides HP bar, body and colliders together.
  virtual void ShowEntity(bool visible);
  // Sets the body's scale factor.
  virtual void SetBodyScale(float /*scale*/) {}
  // The death slide of one step.
  virtual void DeadSlideStep() {}
  // Makes the HP bar of the entity.
  virtual void CreateHP() {}
  // Boss HP handling at initialisation.
  virtual void InitBossHP() {}
  // Installs an innate skill (through the skills subsystem).
  virtual void AddSkillAuto(int32_t skillId);
  // Pets' arguments.
  virtual void SetBabyArgs(int64_t value) { mBabyArgs.push_back(value); }
  // Flying over stones and water.
  virtual void SetFlyStone(bool fly) { bFlyStone = fly; }
  virtual void SetFlyWater(bool fly) { bFlyWater = fly; }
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
  engine::Event<const HittedData&, engine::Vector3> OnHitFormBehindAction;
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
  std::vector<engine::Vector3> mBabyGroundPos;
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
  engine::Vector3 move_target;
  int32_t mSuperArmor = 0;
  int32_t rvoAgentId = -1;
  bool IsAgent = false, IsAgentMoveEnable = false;
  bool IsUseAnimatorInSurvivor = false;
  float rvoRadius = 0.6f;
  bool IsTargetLock = false;
  std::string deadEffPath = "Effect/Battle/eff_die_flarered_exposion";
  bool isUseLoopAttackAnimation = false;
  engine::Ref<engine::GameObject> EncircleBallParent;
  bool isForbidAttackRotate = false;
  bool isHitWithoutBack = false;
  bool isEntityRemove = false, isInList = false;
  bool isParkourMode = false;
  // Part-body caps per part-body id.
  std::map<int32_t, int32_t> mPartBodyList;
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
  void UpdateName();
  void CreateModel();
  void OnInitAfter();
  void AddInitSkills();
  void AddController(std::shared_ptr<EntityCtrlBase> controller);

 private:
  void RemoveControllerAt(size_t index);
  void ReportError(std::string_view tag, std::string_view message) const;

  std::vector<std::shared_ptr<EntityCtrlBase>> ctrlsList;
  std::shared_ptr<BuffCtrlBase> buffCtrl;
  int commandDepth_ = 0;
};
