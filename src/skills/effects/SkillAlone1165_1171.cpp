// Fire stones and mines laid by the owner's critical hits.
#include "skills/effects/SkillAlone1165_1171.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "attacks/bullets/Bullet1160_1172.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/clocks/TimeClock.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone1165);
SKILLS_REGISTER_CLASS(SkillAlone1167);
SKILLS_REGISTER_CLASS(SkillAlone1171);

using engine::Vector3;
using Zek::Util::TimeClock;

namespace {

EntityAction* Chains1165(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }

float TagPercent1165(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

int32_t TagValue1165(EntityBase* e, const char* name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagValue(name) : 0;
}

float FloatArg(const TableTool::Skill_skill* row, size_t k, float fallback) {
  return row != nullptr && k < row->Args.size() ? SkillHelper::ArgFloat(row->Args[k], fallback) : fallback;
}

}  // namespace

// ---- Fire stones ------------------------------------------------------------------------------

SkillAlone1165::~SkillAlone1165() {
  // Zero stands for no timer. The clock callback captures `this`, so a timer left registered would
  // call into a destroyed object.
  if (clockindex != 0) TimeClock::Unregister(clockindex);
  StopQueues();
}

// The members' initial values serve as fallbacks, so a missing argument leaves the ratio of 2 or
// the rest of 6 seconds in place.
void SkillAlone1165::OnInstall() {
  if (m_SkillData != nullptr && !m_SkillData->Args.empty()) {
    hitratio = FloatArg(m_SkillData, 0, hitratio);
    attack_cd = FloatArg(m_SkillData, 1, attack_cd);
  }
  clockindex = TimeClock::Register("SkillAlone1165", updateTime, [this] { Tick(); });
  if (EntityAction* a = Chains1165(m_Entity)) {
    a->OnMakeCritHurt.Add({this, &SkillAlone1165::OnCrit});
    hooked_ = true;
  }
}

void SkillAlone1165::OnUninstall() {
  if (clockindex != 0) TimeClock::Unregister(clockindex);
  clockindex = 0;
  if (hooked_) {
    // Remove gets the same object and method pair that Add received, and `hooked_` keeps an
    // uninstall without a completed hook from trying it.
    if (EntityAction* a = Chains1165(m_Entity)) a->OnMakeCritHurt.Remove({this, &SkillAlone1165::OnCrit});
    hooked_ = false;
  }
  StopQueues();
}

void SkillAlone1165::StopQueues() {
  for (auto& q : queues_) q->DeInit();
  queues_.clear();
}

// Counts the rest after a trigger in steps of `updateTime`. The comparison is strict and comes
// before the addition, so with 0.1 steps and `attack_cd` 6 it takes a little over sixty ticks
// until OnCrit may fire again.
void SkillAlone1165::Tick() {
  if (!isInCD) return;
  if (attack_cd < curTime) {
    isInCD = false;
  } else {
    curTime += updateTime;
  }
}

std::vector<EntityBase*> SkillAlone1165::Targets(int32_t count) {
  EntityManager* entities = EntityManager::Current();
  if (entities == nullptr || m_Entity == nullptr) return {};
  // The wide range is tried only when the near one finds nobody. One enemy within 12 therefore
  // ends the search, even if `count` asks for more and others stand farther off.
  for (float range : {12.0f, 99.0f}) {
    std::optional<std::vector<EntityBase*>> found = entities->GetRandomEntitiesInCamera(m_Entity, range, count, false);
    if (found && !found->empty()) return std::move(*found);
  }
  return {};
}

// On failure `pos` is left untouched; the deferred stones in OnCrit rely on this to fall back to
// the spot they remembered.
bool SkillAlone1165::FirstTarget(Vector3& pos) {
  std::vector<EntityBase*> found = Targets(1);
  if (found.empty() || found.front() == nullptr) return false;
  pos = found.front()->transform()->position();
  return true;
}

void SkillAlone1165::OnCrit(EntityBase* /*hit*/, const HitStruct& /*data*/) {
  if (isInCD) return;
  // The rest starts before targets are looked up, so a critical hit that finds no enemy still
  // spends it.
  isInCD = true;
  curTime = 0;
  // A positive tag replaces the argument's rest time, while zero leaves `attack_cd` as it stands.
  if (const int32_t cd = TagValue1165(m_Entity, "FireStoneColdTime"); cd > 0) attack_cd = static_cast<float>(cd);
  // The tag counts extra stones: a value of 2 asks for 3 targets.
  const int32_t n = TagValue1165(m_Entity, "FireBallAddStone") + 1;
  const std::vector<EntityBase*> targets = Targets(n);
  if (targets.empty()) return;
  // Finished queues of earlier triggers go first.
  std::erase_if(queues_, [](const std::unique_ptr<ActionBasic>& q) { return q->GetActionCount() == 0; });
  // Spots already served by this trigger. The query may name one enemy more than once, and stones
  // on the very same spot would land as one, so only the first falls now and repeats go to a
  // queue.
  std::vector<Vector3> used;
  ActionBasic* queue = nullptr;
  int32_t deferred = 0;
  for (EntityBase* e : targets) {
    if (e == nullptr) continue;
    const Vector3 p = e->transform()->position();
    const bool seen = std::any_of(used.begin(), used.end(),
                                  [&p](const Vector3& u) { return u.x == p.x && u.y == p.y && u.z == p.z; });
    if (!seen) {
      used.push_back(p);
      Stone(p);
      continue;
    }
    // The queue is made at the first repeat only, so a trigger whose targets all stand apart
    // allocates none.
    if (queue == nullptr) {
      queues_.push_back(std::make_unique<ActionBasic>());
      queue = queues_.back().get();
    }
    ++deferred;
    // Waits grow with each repeat: targets A, B, A, A drop two stones at once and queue the others
    // with waits of 0.4 and 0.8. When its turn comes, a queued stone looks for a fresh enemy and
    // uses the copied spot `p` if there is none.
    queue->AddActionWaitDelegate(static_cast<float>(deferred) * 0.4f, [this, p] {
      Vector3 at = p;
      FirstTarget(at);
      Stone(at);
    });
  }
  // An emptied queue idles until the next trigger lets it go.
  if (queue != nullptr) queue->Init();
}

// Creates one stone and gives it its damage. The ratio is put in before the attack is calculated
// from it; a `hitratio` of 2 with a tag of 0.5 gives 2.5 times the owner's attack.
void SkillAlone1165::Stone(Vector3 pos) {
  BulletBase* stone = BulletPools::Bullet().CreateBullet(m_Entity, 1165, pos, 0);
  if (stone == nullptr) return;
  BulletTransmit& t = stone->mBulletTransmit;
  t.SetFireStatusPlus(TagPercent1165(m_Entity, "StoneFireStatusPlus"));
  t.SetEntityAttackRatio(hitratio + TagPercent1165(m_Entity, "FireStoneDamagePlus"));
  t.CalculateAttackWithEntityAttackRatio();
  t.SetHitStructElement(EElementType::eFire);
}

// ---- Mines ------------------------------------------------------------------------------------

SkillAloneMineBase::~SkillAloneMineBase() {
  if (clockindex != 0) TimeClock::Unregister(clockindex);
}

void SkillAloneMineBase::OnInstall() {
  hitratio = FloatArg(m_SkillData, 0, hitratio);
  // This timer runs freely from install and is not restarted by a mine. A mine laid 0.9 seconds
  // after a tick blocks the next for only 0.1 seconds, but no two fall between the same pair of
  // ticks.
  clockindex = TimeClock::Register(ClockName(), updateTime, [this] { isInCD = false; });
  if (EntityAction* a = Chains1165(m_Entity)) {
    a->OnMakeCritHurt.Add({this, &SkillAloneMineBase::OnCrit});
    a->OnSurvivorWaveCompleted.Add({this, &SkillAloneMineBase::Sweep});
    hooked_ = true;
  }
  room_.Subscribe([this](const RoomGenerateBase::Room&) { Sweep(); });
}

void SkillAloneMineBase::OnUninstall() {
  if (clockindex != 0) TimeClock::Unregister(clockindex);
  clockindex = 0;
  if (hooked_) {
    if (EntityAction* a = Chains1165(m_Entity)) {
      a->OnMakeCritHurt.Remove({this, &SkillAloneMineBase::OnCrit});
      a->OnSurvivorWaveCompleted.Remove({this, &SkillAloneMineBase::Sweep});
    }
    hooked_ = false;
  }
  room_.Unsubscribe();
}

// Falls back to the target's own x and z when there is no map or no free cell, so a caller gets a
// usable place in every case.
Vector3 SkillAloneMineBase::MinePlace(Vector3 target) {
  MapCreator* map = GameLogic::RoomMap();
  if (map == nullptr) return Vector3(target.x, 0.6f, target.z);
  Cell centre;
  const std::vector<Cell> cells = map->GetNearEmptyList(target, centre, 3, false);
  if (cells.empty()) return Vector3(target.x, 0.6f, target.z);
  // The upper bound passed is the list's size, so the index relies on Random leaving that bound
  // out.
  const Vector3 w = map->GetWorldPosition(cells[GameLogic::Random(0, static_cast<int32_t>(cells.size()))]);
  // Survivor maps turn the cell itself into the rotated frame, without clamping: a cell at x 2, z
  // 5 becomes x 5, z -2.
  if (GameLogic::BattleData().isEnterSurvivor()) return Vector3(w.z, 0.6f, -w.x);
  // The room's corners in the rotated room frame: x and z exchanged, the
  // new z negated.
  const Vector3 a0 = map->GetWorldPosition(0, 0);
  const Vector3 b0 = map->GetWorldPosition(map->width, map->height);
  const Vector3 a(a0.z, a0.y, -a0.x);
  const Vector3 b(b0.z, b0.y, -b0.x);
  // Negating z can swap which corner is the smaller, and std::clamp requires its low bound not to
  // exceed the high one. Corner x values of 0 and 10 become z values of 0 and -10, hence the min
  // and max.
  return Vector3(std::clamp(w.x, std::min(a.x, b.x), std::max(a.x, b.x)), w.y,
                 std::clamp(w.z, std::min(a.z, b.z), std::max(a.z, b.z)));
}

void SkillAloneMineBase::OnCrit(EntityBase* hit, const HitStruct& data) {
  // All refusals come before `isInCD` is set, so a hit that Accepts turns down does not use up the
  // wait.
  if (hit == nullptr || m_Entity == nullptr || !m_Entity->m_EntityData || !Accepts(data) || isInCD) return;
  isInCD = true;
  const Vector3 place = MinePlace(hit->transform()->position());
  BulletBase* mine =
      BulletPools::Bullet().CreateBullet(m_Entity, mineId, Vector3(place.x + 0.5f, 0.6f, place.z + 0.3f), 0);
  if (mine == nullptr) return;
  const float base = static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  // Rounded up to a whole number: ratio 1 plus a tag of 0.25 on a base attack of 101 gives 126.25,
  // stored as 127.
  mine->mBulletTransmit.SetAttack(
      static_cast<int64_t>(std::ceil((hitratio + TagPercent1165(m_Entity, "LandmineDamage")) * base)));
  Prepare(mine);
  if (auto* capsule = mine->gameObject()->GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(mineRadius);
  // Kept so that Sweep can end the mine later. Entries of mines that have already gone off stay in
  // the list until then.
  BulletList.emplace_back(mine);
}

void SkillAloneMineBase::Sweep() {
  for (const engine::Ref<BulletBase>& ref : BulletList) {
    BulletBase* mine = ref.Get();
    // The mine may have ended since it was laid, so both the reference and its initialised state
    // are checked before it is touched.
    if (mine == nullptr || !mine->GetInit()) continue;
    if (SkipsDying()) {
      auto* m = dynamic_cast<Bullet1167*>(mine);
      // A mine already attacking or being destroyed is left to finish, as ending it here would run
      // its death a second time.
      if (m != nullptr && (m->IsDoneDestory || m->isDoneAttack)) continue;
    }
    mine->excuteBulletDead();
  }
  BulletList.clear();
}

// The fire mine's own hits are critical, so accepting them would let each explosion lay the next
// mine. Hits that carry no bullet or weapon data are refused as well.
bool SkillAlone1171::Accepts(const HitStruct& data) const {
  return data.bulletdata != nullptr && data.bulletdata->weapon != nullptr && data.bulletdata->weapon->WeaponID != 1171;
}

void SkillAlone1171::Prepare(BulletBase* mine) {
  mine->mBulletTransmit.SetHitStructElement(EElementType::eFire);
  mine->mBulletTransmit.SetCrit(1);
}
