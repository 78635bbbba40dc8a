// The component of every bullet: one life from Init to its return to the
// pool, with the per-step flight (four kinds), the look-back sweep and its
// hits, rebounds, ejects, splash and tracking, and the bullet's model,
// trails and effects. Numbered bullet classes change it through its hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "entities/HitStruct.h"
#include "entities/HittedData.h"
#include "framework/actions/ActionBasic.h"
#include "framework/actions/ConditionBase.h"
#include "framework/clocks/SequencePool.h"
#include "framework/driver/PauseObject.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/BulletTransmit.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SphereCollider;
class TrailRenderer;
class Transform;
}  // namespace engine
namespace TableTool {
class Weapon_weapon;
}
class BulletLineCtrl;
class EntityBase;

class BulletBase : public PauseObject {
 public:
  // One touched object of a multi-hit bullet.
  struct TriggerData {
    float delaytime = 0;
    engine::Ref<engine::GameObject> target;
    engine::Collider* collider = nullptr;
    int32_t lastinframe = -10;
    int32_t currentframe = -10;
    // Whether the contact counts in this pass (hit on entry, then once per
    // second of unbroken contact).
    bool GetCanHit();
  };

  // The trail parts under the model's "trail" node.
  class TrailCtrl {
   public:
    explicit TrailCtrl(engine::Transform* trail);
    // The state of TrailCtrl(trail) in this object's lists.
    void Take(engine::Transform* trail);
    void TrailShow(bool show);
    float GetTrailTime() const;
    void SetTrailTime(float ratio);
    void UpdateTrailWidthScale(float scale);
    void Clear() {}

    bool bShow = false;
    engine::Ref<engine::GameObject> trail;
    std::vector<engine::TrailRenderer*> mTrailRenderers;
    std::vector<float> mTrailTime;
    std::vector<engine::MeshRenderer*> mTrailMeshs;
    std::vector<engine::ParticleSystem*> mTrailParticles;
    std::vector<std::pair<float, float>> mTrailsWidth;
  };

  // The line effect between a bullet and the shooter's previous bullet.
  class BulletLine {
   public:
    void Init(BulletBase* bullet, BulletBase* lastbullet);
    void DeInit();
    engine::Ref<engine::GameObject> mBulletLine;
    engine::Ref<BulletBase> mBullet, mLastBullet;
  };

  BulletBase();
  ~BulletBase() override;

  // ---- Life ------------------------------------------------------------------------
  void Init(EntityBase* entity, int32_t bulletId);
  virtual void SetBulletAttribute(BulletTransmit bullet);
  // The same with the snapshot BulletTransmit(shooter, bulletId, clear,
  // bulletType) made in the bullet's own snapshot storage.
  void SetBulletAttributeFor(EntityBase* shooter, int32_t bulletId, bool clear, int32_t bulletType);
  // Survivor reuse: the held snapshot, reset by the pool, handed over again.
  void SetBulletAttributeAgain();
  bool HasTransmit() const { return hasTransmit_; }
  virtual void SetTarget(EntityBase* entity, int32_t size);
  virtual void SetTargetPosition(EntityBase* entity, engine::Vector3 targetPosition, engine::Vector3 startPos);
  void SetPosFromTarget(float dis);
  void SetArgs(std::vector<float> args);
  void SetLastBullet(BulletBase* o);
  // Makes this bullet the shooter's previous bullet (EntityData::mLastBullet);
  // the shooter forgets it again when the bullet object is destroyed.
  void BecomeLastBulletOf(EntityBase* shooter);
  void UpdateMoveDirection();
  engine::Vector3 GetMoveDirection(float angle) const;
  void BulletDestroy() { overDistance(); }
  void BulletDestroyNoEffect() { HitHero(nullptr, nullptr); }
  void excuteBulletDead();
  void BulletCache() { Cache(); }
  void CacheLater() { Cache(); }
  void KillSequence() { mSeqPool.Clear(); }
  void DeInitDelay(float deaddelay);
  void DeInit();
  void DeInitData();
  std::optional<std::vector<float>> GetBuffArgs() { return OnGetBuffArg(); }
  bool GetInit() const { return bInit; }
  EntityBase* GetEntity() const { return m_Entity.Get(); }
  bool GetIsThroughEntity() const { return TriggerExtra_bThroughEnemy; }
  bool GetLight45() const { return bLight45; }
  void SetSpeed(float s) { mSpeed = s; }
  float GetSpeed() const { return mSpeed; }
  void SetDistance(float d) { mDistance = d; }
  float GetCurMoveDis() const { return CurrentDistance; }
  bool bMoveEnable() const { return bbMoveEnable; }
  void SetMoveEnable(bool v) { bbMoveEnable = v; }
  // This step's travel: speed x speed ratio x the driver's step time.
  float FrameDistance() const;

  // ---- Hits --------------------------------------------------------------------------
  void TriggerTest();
  void TriggerTest_Base();
  void TriggerEnter1(engine::Collider* o);
  void TriggerUpdateList(engine::Collider* o);
  void TriggerListCheck();
  void HitHero(EntityBase* entity, engine::Collider* o);
  void HitWall(engine::Collider* o);
  void AddCantHit(EntityBase* entity);

  // ---- Rebounds, ejects, splash, tracking ---------------------------------------------
  void UpdateBulletAttribute();
  void ExcuteReboundWall(engine::Collider* o);
  void PlayHitWallSound();
  bool ExcuteArrowEject(EntityBase* entity);
  void HitSputter(EntityBase* entity, float hittedAngle);
  void OnHitEvent(EntityBase* entity, float hittedAngle) { HitSputter(entity, hittedAngle); }
  void HitCreate2(EntityBase*, float) {}
  void Catapult();
  void OnCatapult(float delta);
  void SetBoxEnableOnce(float starttime);
  void SetRadius(float radius);

  // ---- Looks -------------------------------------------------------------------------
  void Init_Model();
  // Gives a pooled, not yet started bullet the model its weapon row names,
  // set aside inactive under it, so its first start finds the model of an
  // earlier life and takes nothing from the effect pool.
  void AttachModel(const TableTool::Weapon_weapon& row);
  void Init_ModelScale(float scale);
  // A model of the name from the effect pool under this bullet, active and
  // scaled for the row; null when neither it nor the empty model loads.
  engine::Transform* NewModel(const std::string& name, const TableTool::Weapon_weapon& row);
  void BulletModelShow(bool value);
  void TrailShow(bool show);
  void ThroughTrailShow(bool show) { OnThroughTrailShow(show); }
  void TrailAttrShow(bool show);
  void HeadAttrShow(bool show);
  void ShadowShow(bool show);
  void ShadowDeal();
  void RotateDeal();
  engine::GameObject* PlayEffect(int32_t fxId, engine::Vector3 pos, engine::Quaternion rota);
  void CreateBulletLine();

  // ---- Hooks for bullet classes --------------------------------------------------------
  void UpdateProcess() override;
  virtual bool bFlyCantHit() const { return false; }
  virtual bool bZScale() const { return false; }
  // Whether taking the snapshot shows the plain trail and advances the
  // shooter's eject counter; the pets' bullets take theirs without either.
  virtual bool bPlainSnapshot() const { return true; }
  virtual void AwakeInit() {}
  virtual void StartInit() {}
  virtual void OnDeInit();
  virtual void OnInit() {}
  virtual void CreateBulletEffect();
  virtual void OnSetBulletAttribute() {}
  virtual void OnSetArgs() {}
  virtual void Cache();
  virtual void overDistance();
  virtual void OnOverDistance() {}
  virtual void ShowDeadEffect();
  virtual void OnHitHero(EntityBase*) {}
  virtual void BoxEnable(bool enable);
  virtual std::optional<std::vector<float>> OnGetBuffArg() { return std::vector<float>{}; }
  // The model this bullet wears (empty: none); valid until the next call.
  virtual const std::string& HandleBulletModel();
  virtual void OnArrowEject(EntityBase*) {}
  virtual void ReboundWallEvent() {}
  virtual void OnThroughTrailShow(bool) {}
  virtual engine::Transform* GetTrailAttParent();
  virtual EntityBase* IgnoreEntity() const { return mIgnoreEntity.Get(); }
  virtual void SetIgnoreEntity(EntityBase* e);
  virtual void TriggerExtra(engine::Collider* o);
  virtual int64_t HandleHitByCurDistance(int64_t hit) { return hit; }
  virtual void MakeDamaged(EntityBase*) {}
  virtual void OnHitWall() {}
  virtual void OnUpdate();
  virtual void OnBulletTrack();
  virtual engine::Vector3 BulletFindTarget(engine::Vector3 moveDir) { return moveDir; }
  virtual bool IsParabolaHitGroundDead() const { return true; }
  virtual void OnParabolaHitGround() {}
  virtual void ParabolaOver();
  virtual void OnMove(float dis);
  virtual void UpdateBoxColloder(engine::Vector3) {}

  // ---- Fields --------------------------------------------------------------------------
  std::function<void()> OnBulletCache;
  engine::Transform* mTransform = nullptr;
  int32_t BulletID = 0;
  std::string ClassName;
  bool bInit = false;
  bool bbMoveEnable = true;
  bool bFlyRotate = true;
  TableTool::Weapon_weapon* m_Data = nullptr;
  // The same row and yaw under the names the combat rules read.
  TableTool::Weapon_weapon*& weapon = m_Data;
  BulletTransmit mBulletTransmit;
  bool bBoxEnable = true;
  std::vector<engine::BoxCollider*> boxList;
  int32_t boxListCount = 0;
  std::vector<engine::SphereCollider*> sphereList;
  int32_t sphereListCount = 0;
  std::vector<engine::CapsuleCollider*> capsuleList;
  int32_t capsuleListCount = 0;
  int32_t CurrentFrameCount = -1;
  engine::Ref<engine::GameObject> trailattrobj, headattrobj;
  std::function<void()> OnHitSelf;
  std::function<void(engine::Collider*)> HitWallAction;
  Zek::Util::SequencePool mSeqPool;
  float moveX = 0, moveY = 1;
  float bulletAngle = 0;
  float& yaw = bulletAngle;
  engine::Vector3 moveDirection{0, 0, 1};
  engine::Vector3 raycastPoint;
  engine::Vector3 StartPosition;
  float StartPositionY = 0;
  float PosFromStart2Target = 5;
  engine::Transform* shadow = nullptr;
  engine::Vector3 shadow_initpos;
  float mDistance = 0;
  float mSpeed = 0;
  engine::Transform* childMesh = nullptr;
  engine::Renderer* childMeshRender = nullptr;
  engine::Transform* rotateTran = nullptr;
  engine::Vector3 childMesh_initpos;
  ActionBasic action;
  std::vector<engine::Ref<EntityBase>> mHitList;
  engine::Ref<engine::GameObject> mHitWall;
  std::function<void(bool)> OnTrailShowEvent;
  std::unique_ptr<ConditionTime> mCondition;
  std::vector<float> mArgs;
  engine::Ref<EntityBase> Target;
  engine::Vector3 TargetPosition;
  engine::Ref<BulletBase> mLastBullet;
  std::unique_ptr<BulletLine> mBulletLine;
  engine::Transform* mBulletModel = nullptr;
  int32_t mArrowEjectCount = 0, mArrowEjectMaxCount = 0;
  float currentHitRatio = 1;
  float catapult_x = 0, catapult_z = 0, catapult_alpha = 1, catapult_scale = 1;
  std::function<void(float)> meshAlphaAction;
  int32_t mReboundWallCount = 0, mReboundWallMaxCount = 0;
  engine::SphereCollider* mReboundSphere = nullptr;
  std::vector<EntityBase*> HitSputter_list;
  float HitSputter_hitratio = 0.5f;
  int32_t HitSputter_i = 0, HitSputter_imax = 0;
  bool bLight45 = false;
  float mSpeedRatio = 1;
  std::unique_ptr<TrailCtrl> mTrailCtrl;
  // In the order the objects were first touched.
  std::vector<TriggerData> mTriggerList;
  int32_t TriggerTest_Interval = 0;
  int32_t TriggerTest_TriggerFrame = 0;
  int32_t mInitFrameCount = 0;
  std::vector<engine::Collider*> mColliders;
  bool canhitted = false;
  HitStruct target_hs;
  bool TriggerExtra_bEject = false, TriggerExtra_bThroughEnemy = false;
  bool bShowBullet = true;
  bool bGetTrackTarget = false;
  engine::Ref<EntityBase> mTrackTarget;
  bool bExcuteReboundWall = false;
  float Parabola_MaxHeight = 2;
  // This bullet's own copy of the parabola, its first key set to its height.
  engine::AnimationCurve Parabola_Curve;
  const engine::AnimationCurve* Horizontal_Curve = nullptr;
  float bulletscale = 1;
  bool throughByCrit = false;
  bool isPlayDeadSound = true;
  std::map<int32_t, HitCacheStruct> hitCacheList;
  bool isHitCache = false;
  engine::Ref<EntityBase> m_Entity;
  float CurrentDistance = 0;
  int32_t bulletids = 0;
  std::function<void()> OnOverDistanced;
  std::function<void(BulletBase*)> OnTriggered;
  // Raised with the entity each time the bullet hits one; set for one life
  // (a chaining decoration retargets through it).
  std::function<void(EntityBase*)> OnHitEnemy;
  // The bullet part of its hits.
  HitBulletStruct mHitBulletData;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void GatherColliders();
  void OnInitPre();
  void RemoveDeathLink();
  void excuteWhenEntityDead();
  void UpdateCurveArgs();
  void FinishStop();
  void Cast(float back, float d);
  bool ModelShown() const;

  bool hasTransmit_ = false;
  // The flight has ended in this life (finish, wall stop or landing burst):
  // later end triggers (far check, life timer) do not end it again.
  bool ended_ = false;
  // Close-range damage factor of the current step (1 when the rule is off).
  float closeRangeRatio_ = 1;
  std::vector<engine::Collider*> ownColliders_;
  std::vector<engine::RaycastHit> hits_;
  static constexpr std::size_t kHitRoom = 8;
  bool awoken_ = false;
  bool catapultRegistered_ = false;
  engine::Ref<EntityBase> mIgnoreEntity;
  engine::Ref<EntityBase> deathLinkOwner_;
  engine::Ref<EntityBase> lastBulletOwner_;
  int32_t deathLinkId_ = 0;
};

// The class census counts the registered bullet classes apart from the other
// components.
inline const char* ComponentCensusRegistry(const BulletBase*) { return "bullet"; }
