// The poison pools left by kills, the poison cloud's marks and bursts, and
// the burst object placed where an enemy died.
#include "skills/effects/SkillAlone1166_2036.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1166);
SKILLS_REGISTER_CLASS(SkillAlone2036);
SKILLS_REGISTER_CLASS(SkillAlone1215);
SKILLS_REGISTER_CLASS(SkillAlone1223);

namespace {

float SkillAlone1166_1223TagPercent(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

// Takes x and z from the entity and replaces its height. The entity is dereferenced unchecked, so
// callers test it for null first.
engine::Vector3 SkillAlone1166_1223Ground(EntityBase* e, float height) {
  const engine::Vector3 p = e->transform()->position();
  return engine::Vector3(p.x, height, p.z);
}

// A reference can still resolve after its bullet has ended, so the initialised state is tested
// too.
bool SkillAlone1166_1223Lying(const engine::Ref<BulletBase>& ref) {
  BulletBase* b = ref.Get();
  return b != nullptr && b->GetInit();
}

}  // namespace

// ---- Pools ------------------------------------------------------------------------------------

void SkillAlonePoolBase::OnInstall() {
  // Arguments are read before the owner is checked. HookMore comes after that check, which is why
  // overrides may use `m_Entity` without testing it.
  ReadArgs();
  if (m_Entity == nullptr) return;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlonePoolBase::OnMonsterDead});
  HookMore();
  hooked_ = true;
  room_.Subscribe([this](const RoomGenerateBase::Room&) { ClearPools(); });
}

void SkillAlonePoolBase::OnUninstall() {
  // Done ahead of the early return, so the room callback, which captures `this`, is dropped even
  // when no kill hook was set.
  room_.Unsubscribe();
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlonePoolBase::OnMonsterDead});
  UnhookMore();
}

void SkillAlonePoolBase::ClearPools() {
  // The list is moved into a local before anything is destroyed, so a change to `bullets` during
  // BulletDestroy cannot disturb the loop.
  const std::vector<engine::Ref<BulletBase>> list = std::move(bullets);
  bullets.clear();
  for (const engine::Ref<BulletBase>& ref : list)
    if (SkillAlone1166_1223Lying(ref)) ref.Get()->BulletDestroy();
}

// Sets the element and records the pool for ClearPools but gives it no attack value. Callers do
// that on the returned pointer, which is null when no bullet could be made.
BulletBase* SkillAlonePoolBase::MakePool(engine::Vector3 at) {
  BulletBase* pool = BulletPools::Bullet().CreateBullet(m_Entity, kPool, at, 0);
  if (pool == nullptr) return nullptr;
  pool->mBulletTransmit.SetHitStructElement(EElementType::ePoison);
  bullets.emplace_back(pool);
  return pool;
}

void SkillAlone1166::ReadArgs() {
  if (const std::string* a = SkillArg(0)) hitratio = SkillHelper::ArgFloat(*a, hitratio);
}

void SkillAlone1166::OnKill(EntityBase* killed) {
  if (killed == nullptr) return;
  BulletBase* pool = MakePool(SkillAlone1166_1223Ground(killed, 0.1f));
  if (pool == nullptr) return;
  pool->mBulletTransmit.SetEntityAttackRatio(hitratio);
  pool->mBulletTransmit.CalculateAttackWithEntityAttackRatio();
}

void SkillAlone2036::ReadArgs() {
  // Both arguments or neither: with fewer than two, the chance and the multiplier keep their
  // defaults together.
  if (m_SkillData == nullptr || m_SkillData->Args.size() < 2) return;
  hitratio = SkillHelper::ArgFloat(m_SkillData->Args[0], hitratio);
  damageMul = SkillHelper::ArgFloat(m_SkillData->Args[1], damageMul);
}

void SkillAlone2036::OnKill(EntityBase* killed) {
  // The chance is rolled last, so a kill that could not leave a pool anyway costs no random draw.
  if (killed == nullptr || !m_Entity->m_EntityData || !GameLogic::RandomPercent(hitratio)) return;
  BulletBase* pool = MakePool(SkillAlone1166_1223Ground(killed, 1.5f));
  if (pool == nullptr) return;
  const float base = static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  // Sets a fixed attack from the base value, unlike the ratio used by SkillAlone1166. A
  // `damageMul` of 0.3 on a base of 101 is rounded up from 30.3 to 31.
  pool->mBulletTransmit.SetAttack(static_cast<int64_t>(std::ceil(damageMul * base)));
}

// ---- Poison cloud -----------------------------------------------------------------------------

SkillAlone1215::~SkillAlone1215() {
  // Queued callbacks capture `this`, so they are stopped here for an effect destroyed without an
  // uninstall.
  for (auto& q : queues_) q->DeInit();
}

void SkillAlone1215::ReadArgs() {
  if (const std::string* a = SkillArg(0)) hitRatio = SkillHelper::ArgFloat(*a, hitRatio);
}

void SkillAlone1215::HookMore() {
  if (m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone1215::OnMakeHitWithData});
}

void SkillAlone1215::UnhookMore() {
  if (m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone1215::OnMakeHitWithData});
  for (auto& q : queues_) q->DeInit();
  queues_.clear();
}

// Drops finished queues, then adds a new one. The reference points at a heap object, so it stays
// valid when the vector grows. Callers add their action and then call Init; a queue left empty
// would be dropped by the next call.
ActionBasic& SkillAlone1215::NewQueue() {
  std::erase_if(queues_, [](const std::unique_ptr<ActionBasic>& q) { return q->GetActionCount() == 0; });
  queues_.push_back(std::make_unique<ActionBasic>());
  return *queues_.back();
}

// Passes the hit on, altered only for poison hits of the pool bullet. The first touch marks the
// target and stops there, so a burst needs at least a second touch.
HitStruct SkillAlone1215::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  const bool poolHit = hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr &&
                       hit.bulletdata->weapon->WeaponID == kPool && hit.element == EElementType::ePoison;
  if (!poolHit || target == nullptr) return hit;
  // With the default ratio of 0 the pool's touch does no damage, yet it still marks and may burst.
  if (hitRatio == 0) hit.real_hit = 0;
  if (!target->getBuffType(kMark)) {
    GameLogic::SendBuff(target, m_Entity, kMark, {});
    return hit;
  }
  // The pointer serves purely as a map key here and in Forget. It is never dereferenced, so it may
  // outlast its bullet.
  BulletBase* pool = hit.bulletdata->bullet;
  std::vector<engine::Ref<EntityBase>>& burst = bulletEntityDic[pool];
  const bool recent =
      std::any_of(burst.begin(), burst.end(), [target](const engine::Ref<EntityBase>& e) { return e.Get() == target; });
  if (!recent) {
    // A tag of 0 can never pass this strict comparison, while 0.25 passes about one time in four.
    // Only a passed roll starts the one-second pause; after a failed one the next touch rolls
    // again.
    if (GameLogic::RandomFloat(0, 1) < SkillAlone1166_1223TagPercent(m_Entity, "PoisonCloudBombPlus")) {
      burst.emplace_back(target);
      Burst(target);
      // The queue holds a Ref because the enemy may be gone when the second is over. Forget then
      // receives null and clears out dead entries.
      engine::Ref<EntityBase> held(target);
      ActionBasic& q = NewQueue();
      q.AddActionWaitDelegate(1, [this, pool, held] { Forget(pool, held.Get()); });
      q.Init();
    }
    // The cloud's cleansing takes its marks off the entity it touched.
    if (m_Entity->m_EntityData && m_Entity->m_EntityData->GetTagValue("PoisonCloudRemoveStatus") > 0) {
      if (target->getBuffType(kMark)) GameLogic::RemoveBuff(target, kMark, {});
      // Without this buff a later death leaves no pool through OnKill. With the first mark gone as
      // well, the next touch marks the enemy afresh instead of rolling for a burst.
      GameLogic::RemoveBuff(target, kBurstMark, {});
    }
  }
  return hit;
}

void SkillAlone1215::Forget(BulletBase* pool, EntityBase* target) {
  auto it = bulletEntityDic.find(pool);
  // The pool's own expiry in OnKill may have removed the whole entry already.
  if (it == bulletEntityDic.end()) return;
  std::erase_if(it->second, [target](const engine::Ref<EntityBase>& e) { return e.Get() == target || !e; });
  if (it->second.empty()) bulletEntityDic.erase(it);
}

void SkillAlone1215::Burst(EntityBase* target) {
  // The counter is shared through Updater and is not lowered in this class. The test passes for
  // counts 0 to 4, so five bursts can start before it blocks.
  if (Zek::Util::Updater::bombBulletNum > kMostBursts) return;
  ++Zek::Util::Updater::bombBulletNum;
  BodyMaskBase* body = target->m_Body.Get();
  engine::Transform* node = body != nullptr ? body->EffectMask() : nullptr;
  // Prefers the body's effect node and falls back to the entity's own position when there is no
  // body or node.
  const engine::Vector3 at = node != nullptr ? node->position() : target->transform()->position();
  BulletBase* bomb = BulletPools::Bullet().CreateBullet(m_Entity, kBurst, at, 0);
  if (bomb == nullptr) return;
  BulletTransmit& t = bomb->mBulletTransmit;
  t.SetEntityAttackRatio(1.0f + SkillAlone1166_1223TagPercent(m_Entity, "PoisonSkill3DamagePlus"));
  t.CalculateAttackWithEntityAttackRatio();
  t.SetHitStructElement(EElementType::ePoison);
  t.SetCrit(0);
  // The size bonus is read from the hero while the damage bonus comes from `m_Entity`. A tag of
  // 0.2 scales the burst to 1.2 on every axis.
  const float s = 1.0f + SkillAlone1166_1223TagPercent(SkillHelper::Hero(), "PoisonBombRangePlus");
  bomb->transform()->SetLocalScale(engine::Vector3(s, s, s));
}

void SkillAlone1215::OnKill(EntityBase* killed) {
  if (killed == nullptr || !killed->getBuffType(kBurstMark) || !m_Entity->m_EntityData) return;
  BulletBase* pool = MakePool(SkillAlone1166_1223Ground(killed, 0.1f));
  if (pool == nullptr) return;
  pool->mBulletTransmit.SetEntityAttackRatio(hitRatio);
  pool->mBulletTransmit.CalculateAttackWithEntityAttackRatio();
  engine::Ref<BulletBase> held(pool);
  // Read once at the moment of the kill, so a later change of the tag does not alter pools already
  // lying.
  const auto seconds = static_cast<float>(m_Entity->m_EntityData->GetTagValue("PoisonCloudTime"));
  ActionBasic& q = NewQueue();
  q.AddActionWaitDelegate(seconds, [this, held] {
    BulletBase* p = held.Get();
    // ClearPools may have destroyed the pool before its time ran out.
    if (p == nullptr || !p->GetInit()) return;
    // Its remembered targets go before the bullet does, so a later bullet at the same address does
    // not inherit their pause.
    bulletEntityDic.erase(p);
    std::erase_if(bullets, [p](const engine::Ref<BulletBase>& b) { return b.Get() == p; });
    p->BulletDestroy();
  });
  q.Init();
}

// ---- Burst object on the spot of a kill --------------------------------------------------------

void SkillAlone1223::OnInstall() {
  hitratio = 1;
  if (m_Entity == nullptr) return;
  m_Entity->OnMonsterDeadAction.Add({this, &SkillAlone1223::OnKill});
  hooked_ = true;
  // The queue is started once here and serves all kills until the uninstall.
  action.Init();
}

void SkillAlone1223::OnUninstall() {
  // Stopped before the early return, so pending placements, which capture `this`, are dropped
  // whether or not the hook was set.
  action.DeInit();
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnMonsterDeadAction.Remove({this, &SkillAlone1223::OnKill});
}

void SkillAlone1223::OnKill(EntityBase* killed) {
  if (killed == nullptr) return;
  // The position is copied because the killed entity may no longer exist when the delay ends.
  const engine::Vector3 at = killed->transform()->position();
  action.AddActionWaitDelegate(kDelay, [this, at] {
    engine::GameObject* made = GameLogic::EffectGet("Game/SkillPrefab/" + ClassName());
    if (made == nullptr) return;
    made->transform()->SetPosition(at);
    SkillAloneAttrGoodBase::Add(m_Entity, made, true, {hitratio});
  });
}
