// The bullet's life: creation of the component, Init and the snapshot
// hand-over, targets and curve arguments, the per-step flow with its four
// flight kinds, the landing, the shooter death link and the end of life
// with its return to the pool.
#include "weapons/BulletBase.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/scene/GameUtility.h"
#include "framework/util/ContentUseLog.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "maps/LayerManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

namespace {

// Life timers of persisting bullets, kept when a bullet lets go of its timer
// and handed to the next one that needs one: a bullet starts a timer on
// every shot, and a new one each time would ask the heap per shot. A kept
// timer starts again as a new one would: from the battle clock of now.
std::vector<std::unique_ptr<ConditionTime>>& SpareLifeTimers() {
  static std::vector<std::unique_ptr<ConditionTime>> spare;
  return spare;
}

std::unique_ptr<ConditionTime> TakeLifeTimer(float seconds) {
  std::vector<std::unique_ptr<ConditionTime>>& spare = SpareLifeTimers();
  std::unique_ptr<ConditionTime> timer;
  if (spare.empty()) {
    timer = ConditionBase::Create<ConditionTime>();
  } else {
    timer = std::move(spare.back());
    spare.pop_back();
    timer->starttime = Zek::Util::Updater::AliveTime();
  }
  timer->time = seconds;
  return timer;
}

void LetGoOfLifeTimer(std::unique_ptr<ConditionTime>& timer) {
  if (timer) SpareLifeTimers().push_back(std::move(timer));
  timer.reset();
}

}  // namespace

using engine::Vector3;

BulletBase::BulletBase() = default;

BulletBase::~BulletBase() { RemoveDeathLink(); }

void BulletBase::Awake() {
  isPlayDeadSound = true;
  mTransform = transform();
  GatherColliders();
  // Room for a few hits per step, taken when the bullet is made, so that its
  // hits in the fight ask the heap for nothing.
  hits_.reserve(kHitRoom);
  mColliders.reserve(kHitRoom);
  mHitList.reserve(kHitRoom);
  awoken_ = true;
  AwakeInit();
}

void BulletBase::OnDestroy() {
  RemoveDeathLink();
  if (EntityBase* owner = lastBulletOwner_.Get())
    if (owner->m_EntityData && owner->m_EntityData->mLastBullet == this) owner->m_EntityData->mLastBullet = nullptr;
  if (mBulletLine) mBulletLine->DeInit();
  action.DeInit();
  mSeqPool.Clear();
}

void BulletBase::GatherColliders() {
  engine::GameObject* o = gameObject();
  boxList = o->GetComponents<engine::BoxCollider>();
  sphereList = o->GetComponents<engine::SphereCollider>();
  capsuleList = o->GetComponents<engine::CapsuleCollider>();
  boxListCount = static_cast<int32_t>(boxList.size());
  sphereListCount = static_cast<int32_t>(sphereList.size());
  capsuleListCount = static_cast<int32_t>(capsuleList.size());
  ownColliders_.clear();
  for (auto* c : boxList) ownColliders_.push_back(c);
  for (auto* c : sphereList) ownColliders_.push_back(c);
  for (auto* c : capsuleList) ownColliders_.push_back(c);
}

float BulletBase::FrameDistance() const { return mSpeed * mSpeedRatio * Zek::Util::Updater::delta(); }

// ---- Init and the snapshot ------------------------------------------------------------

void BulletBase::Init(EntityBase* entity, int32_t bulletId) {
  if (mTransform == nullptr) mTransform = transform();
  BulletID = bulletId;
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  m_Data = model != nullptr ? model->GetBeanById(bulletId) : nullptr;
  m_Entity = entity;
  if (m_Data == nullptr) {
    // The creators refuse such ids; a bullet started by hand stays idle.
    BulletWorld::Report("BulletBase", "Init BulletID:" + std::to_string(bulletId) + " has no weapon row");
    bInit = false;
    bbMoveEnable = false;
    return;
  }
  mHitBulletData.weapon = m_Data;
  mHitBulletData.bullet = this;
  Zek::Util::ContentUseLog::Loaded(Zek::Util::ContentUseLog::Kind::Bullet, bulletId);

  // Per-life state that an earlier life of the pooled object must not leave
  // behind (template tuning values such as Parabola_MaxHeight stay).
  mSpeedRatio = 1;
  bulletscale = 1;
  closeRangeRatio_ = 1;
  mIgnoreEntity = nullptr;
  isPlayDeadSound = true;
  PosFromStart2Target = 5;
  mTrackTarget = nullptr;
  mHitWall = nullptr;
  mReboundSphere = nullptr;
  TriggerExtra_bEject = false;
  TriggerExtra_bThroughEnemy = false;
  throughByCrit = false;
  canhitted = false;
  bExcuteReboundWall = false;
  CurrentFrameCount = -1;
  catapult_x = catapult_z = 0;
  catapult_alpha = catapult_scale = 1;
  hitCacheList.clear();
  isHitCache = false;
  mArgs.clear();
  TargetPosition = Vector3();
  OnTriggered = nullptr;
  OnOverDistanced = nullptr;
  OnHitEnemy = nullptr;
  ended_ = false;
  mColliders.clear();

  // 2. Model and its nodes.
  Init_Model();
  shadow = nullptr;
  childMesh = nullptr;
  childMeshRender = nullptr;
  rotateTran = nullptr;
  engine::Transform* trail = nullptr;
  if (mBulletModel != nullptr) {
    shadow = mBulletModel->Find("shadow");
    if (shadow != nullptr) shadow_initpos = shadow->localPosition();
    childMesh = mBulletModel->Find("child");
    if (childMesh != nullptr) {
      rotateTran = childMesh->Find("rotate");
      childMesh_initpos = childMesh->localPosition();
      childMeshRender = childMesh->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    trail = mBulletModel->Find("trail");
  }
  // 3, 4. Its ids and trail
  bulletids = GameLogic::GetBulletID();
  if (mTrailCtrl)
    mTrailCtrl->Take(trail);
  else
    mTrailCtrl = std::make_unique<TrailCtrl>(trail);
  HitWallAction = [this](engine::Collider* c) { HitWall(c); };
  TriggerTest_TriggerFrame = 0;
  mTriggerList.clear();
  // 5. Life timer of a persisting bullet.
  LetGoOfLifeTimer(mCondition);
  if (m_Data->AliveTime > 0 && m_Data->bCache())
    mCondition = TakeLifeTimer(static_cast<float>(m_Data->AliveTime) / 1000.0f);
  // 6. Live from this frame
  bInit = true;
  mInitFrameCount = 0;
  currentHitRatio = 1;
  mHitList.clear();
  bGetTrackTarget = false;
  action.DeInit();
  action.ActionClear();
  action.Init(false);
  Target = nullptr;
  // 7. The mesh shown
  if (childMesh != nullptr) {
    childMesh->gameObject()->SetActive(true);
    childMesh->SetLocalPosition(childMesh_initpos);
  }
  // 8. Distance and movement
  CurrentDistance = 0;
  bbMoveEnable = true;
  BoxEnable(!bFlyCantHit());
  // 9. Speed
  mSpeed = m_Data->Speed;
  if (entity != nullptr && entity->m_EntityData) mSpeed *= entity->m_EntityData->BulletSpeed;
  // 10, 11. Shadow and range
  ShadowShow(true);
  mDistance = m_Data->Distance;
  bulletAngle = mTransform->eulerAngles().y;
  UpdateMoveDirection();
  const Vector3 p = mTransform->position();
  StartPosition = Vector3(p.x, 0, p.z);
  StartPositionY = p.y;
  // 12. The creation sound
  BulletWorld::PlayCreate(m_Data->CreateSoundID, p);
  // 13. The parabola is this bullet's own copy, so that its start height
  // never changes the arc of another bullet.
  if (m_Data->Ballistic == 2) Parabola_Curve = TableTool::CurveQueries::GetCurve(100002);
  if (m_Data->Ballistic == 3) Horizontal_Curve = &TableTool::CurveQueries::GetCurve(100003);
  // 14. Its effect, then the class's own set-up
  CreateBulletEffect();
  OnInitPre();
  OnInit();
}

void BulletBase::SetBulletAttribute(BulletTransmit bullet) {
  mBulletTransmit = std::move(bullet);
  hasTransmit_ = true;
  SetBulletAttributeAgain();
}

void BulletBase::SetBulletAttributeFor(EntityBase* shooter, int32_t bulletId, bool clear, int32_t bulletType) {
  mBulletTransmit.Retake(shooter, bulletId, clear, bulletType);
  hasTransmit_ = true;
  SetBulletAttributeAgain();
}

void BulletBase::SetBulletAttributeAgain() {
  if (!hasTransmit_ || m_Data == nullptr) return;
  if (mBulletTransmit.attribute) {
    for (const std::string& a : m_Data->Attributes) mBulletTransmit.attribute->Excute(a);
  }
  EntityBase* shooter = m_Entity.Get();
  const bool plain = bPlainSnapshot();
  if (plain && shooter != nullptr && shooter->m_EntityAction)
    shooter->m_EntityAction->arrowEjectIndex = (shooter->m_EntityAction->arrowEjectIndex + 1) % 3;
  TrailShow(plain);
  UpdateBulletAttribute();
  OnSetBulletAttribute();
}

// ---- Targets ----------------------------------------------------------------------------

void BulletBase::SetTarget(EntityBase* entity, int32_t size) {
  if (entity != nullptr) {
    Target = entity;
    Vector3 point = entity->position();
    // The aim stays on the target itself: spread over the free cells around
    // it (the run's map builder, ReleaseManager::CurrentMap) the hero's
    // automatic pilot stalls in a chapter-1 room, so the spread waits on it.
    MapCreator* map = nullptr;
    const bool parkourHero = BulletWorld::IsParkour() && entity->IsSelf();
    if (map != nullptr && !parkourHero) {
      const std::vector<Cell>& cells = map->GetRoundEmpty(entity->position(), size);
      if (cells.size() >= 2) {
        const Cell c = cells[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(cells.size())))];
        point = map->GetReverseWorldPosition(c.x, c.y);
      }
    }
    TargetPosition = point;
    PosFromStart2Target = std::max(0.01f, Vector3::Distance(StartPosition, Vector3(point.x, 0, point.z)));
  }
  UpdateCurveArgs();
}

void BulletBase::SetTargetPosition(EntityBase* entity, Vector3 targetPosition, Vector3 startPos) {
  if (entity != nullptr) {
    Target = entity;
    TargetPosition = targetPosition;
    if (!(startPos == Vector3())) StartPosition = startPos;
    PosFromStart2Target = std::max(0.01f, Vector3::Distance(StartPosition, targetPosition));
  }
  UpdateCurveArgs();
}

void BulletBase::SetPosFromTarget(float dis) {
  PosFromStart2Target = dis;
  UpdateCurveArgs();
}

void BulletBase::SetArgs(std::vector<float> args) {
  mArgs = std::move(args);
  OnSetArgs();
}

void BulletBase::UpdateCurveArgs() {
  if (m_Data == nullptr || m_Data->Ballistic != 2) return;
  const engine::AnimationCurve& shared = TableTool::CurveQueries::GetCurve(100002);
  if (shared.length() == 0 || Parabola_Curve.length() == 0) return;
  const float out = shared[0].outTangent;
  const float start = Parabola_MaxHeight != 0 ? StartPositionY / Parabola_MaxHeight : 0.0f;
  Parabola_Curve.MoveKey(0, engine::Keyframe(0, start, 0, out));
}

// ---- Direction --------------------------------------------------------------------------

void BulletBase::UpdateMoveDirection() {
  moveX = Zek::Util::MathZek::Sin(bulletAngle);
  moveY = Zek::Util::MathZek::Cos(bulletAngle);
  if (bZScale()) moveY *= 1.23f;
  if (bFlyRotate && mTransform != nullptr) {
    const Vector3 e = mTransform->eulerAngles();
    mTransform->SetEulerAngles(Vector3(e.x, Zek::Util::Utils::getAngle(moveX, moveY), e.z));
  }
  moveDirection = Vector3(moveX, 0, moveY);
}

Vector3 BulletBase::GetMoveDirection(float angle) const {
  Vector3 v(Zek::Util::MathZek::Sin(angle), 0, Zek::Util::MathZek::Cos(angle));
  if (bZScale()) v.z *= 1.23f;
  return v;
}

// ---- The step ---------------------------------------------------------------------------

void BulletBase::UpdateProcess() {
  if (m_Data == nullptr || !bInit) return;
  Zek::Util::ContentUseLog::Acted(Zek::Util::ContentUseLog::Kind::Bullet, BulletID);
  EntityBase* shooter = m_Entity.Get();
  EntityBase* hero = BulletWorld::Hero();
  // 1. Monster-hide challenge.
  BattleModuleData& run = GameLogic::BattleData();
  if (run.Challenge_MonsterHide() && (shooter == nullptr || !shooter->IsSelf())) {
    bool inRange = true;
    if (hero != nullptr) {
      const Vector3 p = mTransform->position();
      inRange = Vector3::Distance(Vector3(p.x, 0, p.z), hero->position()) <= run.Challenge_MonsterHideRange();
    }
    if (inRange != bShowBullet) {
      bShowBullet = inRange;
      const int32_t layer = inRange ? LayerManager::Bullet() : LayerManager::Hide();
      if (layer >= 0) GameUtility::ChangeChildLayer(gameObject(), layer);
    }
  }
  // 2. Enemy bullets slow down near a hero with the slowing effects.
  if (hero != nullptr && hero->m_EntityData && !BulletWorld::SameTeam(shooter, hero))
    mSpeedRatio = hero->m_EntityData->GetBulletSpeedRatio(mTransform->position());
  // 3. Close range: drawn larger, and the hits of this step deal the same
  // factor (applied once per hit, never compounded over the steps).
  closeRangeRatio_ = 1;
  if (shooter != nullptr && shooter->m_EntityData && shooter->m_EntityData->GetBulletScale() > 0 &&
      CurrentDistance <= 7) {
    bulletscale = CurrentDistance <= 5 ? 1 + 0.5f * (5 - CurrentDistance) / 5 : 1.0f;
    mTransform->SetLocalScale(Vector3(bulletscale, bulletscale, bulletscale));
    closeRangeRatio_ = bulletscale;
  }
  // 4. Hits
  TriggerTest();
  if (!bInit) return;  // returned to its pool inside the sweep
  // 5. Shadow and turn
  ShadowDeal();
  RotateDeal();
  // 6. Far check.
  GameManager* game = GameLogic::Game();
  if (!ended_ && game != nullptr && game->GetRoomState() == GameManager::RoomState::Runing &&
      !BulletWorld::IsParkour()) {
    const Vector3 p = mTransform->position();
    if (std::fabs(p.x) > 100 || std::fabs(p.z) > 100) overDistance();
  }
  if (!bInit) return;
  // 7. Life timer.
  if (mCondition && mCondition->IsEnd()) {
    LetGoOfLifeTimer(mCondition);
    overDistance();
  }
}

void BulletBase::OnMove(float dis) {
  mTransform->SetPosition(mTransform->position() + Vector3(moveX, 0, moveY) * dis);
  CurrentDistance += dis;
}

void BulletBase::OnUpdate() {
  if (!bbMoveEnable || bExcuteReboundWall || m_Data == nullptr) return;
  const float d = FrameDistance();
  switch (m_Data->Ballistic) {
    case 0:
      OnMove(d);
      if (CurrentDistance >= mDistance) overDistance();
      break;
    case 1:
      mTransform->SetPosition(mTransform->position() + moveDirection * d);
      CurrentDistance += d;
      if (mDistance <= CurrentDistance) overDistance();
      break;
    case 2: {
      CurrentDistance += d;
      Vector3 p = mTransform->position();
      p.x += d * moveX;
      p.z += d * moveY;
      const float t = CurrentDistance / PosFromStart2Target;
      p.y = Parabola_Curve.Evaluate(t) * Parabola_MaxHeight;
      mTransform->SetPosition(p);
      if (t >= 1) {
        if (IsParabolaHitGroundDead()) {
          if (isPlayDeadSound) BulletWorld::PlayDead(m_Data->DeadSoundID, p);
          ParabolaOver();
        } else {
          OnParabolaHitGround();
          bbMoveEnable = false;
        }
      }
      break;
    }
    case 3: {
      CurrentDistance += d;
      Vector3 p = mTransform->position();
      p.x += moveX * d;
      p.z += moveY * d;
      const float t = CurrentDistance / PosFromStart2Target;
      p.y = (Horizontal_Curve != nullptr ? Horizontal_Curve->Evaluate(t) : 0.0f) * StartPositionY;
      mTransform->SetPosition(p);
      if (t >= 1) overDistance();
      break;
    }
    default:
      break;  // the bullet's class moves it
  }
}

void BulletBase::ParabolaOver() {
  if (!bFlyCantHit()) {
    overDistance();
    return;
  }
  BoxEnable(true);
  bbMoveEnable = false;
  TrailShow(false);
  ShadowShow(false);
  ShowDeadEffect();
  if (childMesh != nullptr) childMesh->gameObject()->SetActive(false);
  ended_ = true;
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(0.1f);
  seq->AppendCallback([this] { HitHero(nullptr, nullptr); });
}

// ---- Shooter death link -----------------------------------------------------------------

void BulletBase::OnInitPre() {
  RemoveDeathLink();
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr || !(shooter->m_Type == EntityType::Boss || shooter->bIsExtBaby)) return;
  shooter->OnWillDead.Add(engine::Callback<void()>(this, &BulletBase::excuteWhenEntityDead));
  deathLinkOwner_ = shooter;
}

// Withdrawn when the bullet returns to its pool, so that handlers do not pile
// up on the shooter and a reused bullet is not ended by an old shooter.
void BulletBase::RemoveDeathLink() {
  if (EntityBase* owner = deathLinkOwner_.Get())
    owner->OnWillDead.Remove(engine::Callback<void()>(this, &BulletBase::excuteWhenEntityDead));
  deathLinkOwner_ = nullptr;
}

bool BulletBase::ModelShown() const {
  return bInit && (mBulletModel == nullptr || mBulletModel->gameObject()->activeSelf());
}

void BulletBase::excuteWhenEntityDead() {
  if (!ModelShown()) return;
  isPlayDeadSound = false;
  overDistance();
}

void BulletBase::excuteBulletDead() {
  if (ModelShown()) overDistance();
}

// ---- End of life -----------------------------------------------------------------------

void BulletBase::overDistance() {
  if (ended_ || m_Data == nullptr) return;
  if (isPlayDeadSound) BulletWorld::PlayDead(m_Data->DeadSoundID, mTransform->position());
  OnOverDistance();
  ShowDeadEffect();
  HitHero(nullptr, nullptr);
}

void BulletBase::FinishStop() {
  BoxEnable(false);
  bbMoveEnable = false;
  TrailShow(false);
  ShadowShow(false);
  DeInitDelay(m_Data != nullptr ? static_cast<float>(m_Data->DeadDelay) : 0.0f);
}

void BulletBase::DeInitDelay(float deaddelay) {
  TrailShow(false);
  ended_ = true;
  if (deaddelay > 0) {
    action.ActionClear();
    action.AddActionWaitDelegate(deaddelay / 1000.0f, [this] { DeInit(); });
  } else {
    DeInit();
  }
}

void BulletBase::DeInit() {
  if (OnOverDistanced) {
    auto call = std::move(OnOverDistanced);
    OnOverDistanced = nullptr;
    call();
  }
  bInit = false;
  Cache();
}

void BulletBase::Cache() {
  if (gameObject() == nullptr || !IsAlive()) return;
  DeInitData();
  BulletPools::ReturnBullet(this);
}

void BulletBase::DeInitData() {
  LetGoOfLifeTimer(mCondition);
  mLastBullet = nullptr;
  if (mBulletLine) {
    mBulletLine->DeInit();
    mBulletLine.reset();
  }
  mHitWall = nullptr;
  OnDeInit();
  action.DeInit();
  BoxEnable(false);
  bbMoveEnable = false;
  TrailShow(false);
  ShadowShow(false);
  RemoveDeathLink();
  OnTriggered = nullptr;
  OnHitEnemy = nullptr;
  if (catapultRegistered_) {
    Zek::Util::Updater::RemoveUpdate("BulletBase.Catapult",
                                     Zek::Util::Updater::UpdateCallback(this, &BulletBase::OnCatapult));
    catapultRegistered_ = false;
  }
}

void BulletBase::OnDeInit() {
  mSeqPool.Clear();
  if (OnBulletCache) OnBulletCache();
}

void BulletBase::BoxEnable(bool enable) {
  bBoxEnable = enable;
  for (auto* c : boxList)
    if (c != nullptr && c->IsAlive()) c->SetEnabled(enable);
  for (auto* c : sphereList)
    if (c != nullptr && c->IsAlive()) c->SetEnabled(enable);
  for (auto* c : capsuleList)
    if (c != nullptr && c->IsAlive()) c->SetEnabled(enable);
}

void BulletBase::SetIgnoreEntity(EntityBase* e) { mIgnoreEntity = e; }

namespace {
const bool kBulletBaseRegistered = [] {
  engine::ComponentTypes::Register<BulletBase>("BulletBase")
      .Field("bFlyRotate", &BulletBase::bFlyRotate)
      .Field("Parabola_MaxHeight", &BulletBase::Parabola_MaxHeight)
      .Field("HitSputter_hitratio", &BulletBase::HitSputter_hitratio);
  return true;
}();
}  // namespace
