// AIMove1304: the boss's summoning phase.
#include "ai_moves/AIMove1304.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "ai_moves/AIMoveRegistry.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AnimatorBase.h"
#include "maps/MapCreator.h"
#include "maps/MapRandom.h"
#include "platform/core/Callback.h"
#include "platform/core/Log.h"
#include "tables/Character_Char.h"

namespace DefaultNamespace {

namespace {
// Every summon hook is added and removed under this key. The removals pass an empty lambda, so the
// owner and the key have to match the ones given in Call.
constexpr const char* kSummonKey = "AIMove1304.summon";
constexpr float kCallInterval = 0.3f;
constexpr float kBreakTime = 1.5f;
constexpr int32_t kSummonEffect = 3100008;
}  // namespace

AIMove1304::AIMove1304(EntityBase* entity) : AIMoveBase(entity, "AIMove1304") {}

// The hooks on the summons capture this object, and the summons can outlive it, so they are taken
// off before it goes.
AIMove1304::~AIMove1304() { Unhook(); }

void AIMove1304::PlayState(const char* state) {
  EntityBase* e = Entity();
  auto* animator = e != nullptr ? dynamic_cast<AnimatorBase*>(e->m_AniCtrl.get()) : nullptr;
  if (animator != nullptr) animator->PlayAnimationDirectly2(state);
}

// Each change made to the boss is noted in a flag, so that the shell break or OnEnd undoes just
// what was done. Without entity data shellUp_ stays false and no invincibility is taken away
// later. The timers are not set here: they start from the zeros that OnEnd leaves.
void AIMove1304::OnInitBase() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  PlayState("skill01_1");
  isFinished = false;
  e->SetCollider(false);
  collidersOff_ = true;
  invincibleGO = e->PlayEffect(invincibleFX);
  if (e->m_EntityData) {
    e->m_EntityData->Modify_Invincible(true);
    shellUp_ = true;
  }
  isTimer01Start = true;
  spawnCount = 0;
}

// Three clocks run side by side: the phase limit, the shell break that SkillEnd starts, and the
// gap between calls. When the limit runs out, the break clock already gains this same tick,
// because it is tested after it.
void AIMove1304::OnUpdate() {
  const float dt = Delta();
  if (isTimer01Start) {
    timer01 += dt;
    if (timer01 > duration) {
      SkillEnd();
      isTimer01Start = false;
    }
  }
  if (isTimer02Start) {
    timer02 += dt;
    if (timer02 > kBreakTime) {
      isTimer02Start = false;
      if (EntityBase* e = Entity()) {
        PlayState("skill01_3");
        e->SetCollider(true);
        // Clearing this flag, and shellUp_ below, before End means OnEnd finds nothing left to
        // give back and does not lower the invincibility twice.
        collidersOff_ = false;
        if (invincibleGO.Get() != nullptr) e->RecycleEffect(invincibleGO);
        invincibleGO = nullptr;
        e->PlayEffect(invincibleFXBreak);
        if (shellUp_ && e->m_EntityData) e->m_EntityData->Modify_Invincible(false);
        shellUp_ = false;
      }
      End();
      return;
    }
  }
  if (spawnCount < maxCount) {
    timer03 += dt;
    if (timer03 > kCallInterval) Call();
  }
}

// Makes one attempt to summon. With the default ids, attempts 0 and 1 ask for 3036 and attempts 2
// and 3 for 3037; an index past the list asks for id 0.
void AIMove1304::Call() {
  timer03 = 0;
  const std::size_t index = static_cast<std::size_t>(spawnCount);
  const int32_t id = index < ids.size() ? ids[index] : 0;
  // Counted before the monster exists, so a failed attempt uses up its turn too and the calls stop
  // after maxCount attempts.
  ++spawnCount;
  PlayState("skill01_2");
  const engine::Vector2 a = MapRandom::InsideUnitCircle();
  const engine::Vector2 b = MapRandom::InsideUnitCircle();
  // The two samples give one ground direction, scaled to length 1 and then by r. With a.x 0.3 and
  // b.y 0.4 the length is 0.5 and the direction (0.6, 0.8), so r = 5 puts the summon at x 3, z 4.
  // A zero length puts it on the origin.
  engine::Vector3 d(a.x, 0, b.y);
  const float length = std::sqrt(d.x * d.x + d.z * d.z);
  d = length > 0 ? engine::Vector3(d.x / length, 0, d.z / length) : engine::Vector3();
  const float r = id == monsterId1 ? GameLogic::Random(1.0f, 5.0f) : GameLogic::Random(5.0f, 7.0f);
  MapCreator* map = Map();
  EntityMonsterBase* summon = map != nullptr ? map->CreateEntityCall(id, r * d.x, r * d.z, false, true) : nullptr;
  if (summon == nullptr) {
    // One that cannot be made is never counted: the phase ends on its timer.
    static std::set<int32_t> reported;
    // The set is static, so an id is warned about once for all runs and all bosses, not on each
    // failure.
    if (reported.insert(id).second)
      engine::Log::Warning("AIMove1304: summon " + std::to_string(id) + " could not be made");
    return;
  }
  mosntersList.emplace_back(summon);
  GameLogic::PlayEffect(kSummonEffect, engine::Vector3(r * d.x, 0, r * d.z));
  EntityBase* s = summon;
  summon->OnWillDead.Add(engine::Callback<void()>(this, kSummonKey, [this, s] { SummonGone(s, true); }));
  // A summon taken back without dying (its room torn down) is no longer one
  // of this phase's: it is not healed for nor killed later.
  summon->Event_DeInit.Add(engine::Callback<void()>(this, kSummonKey, [this, s] { SummonGone(s, false); }));
}

// Reached from either hook of a summon. The first event takes it off the list, so a later one
// finds nothing and returns.
void AIMove1304::SummonGone(EntityBase* summon, bool died) {
  auto it = std::find_if(mosntersList.begin(), mosntersList.end(),
                         [summon](const engine::Ref<EntityMonsterBase>& r) { return r.Get() == summon; });
  if (it == mosntersList.end()) return;
  mosntersList.erase(it);
  summon->OnWillDead.Remove(engine::Callback<void()>(this, kSummonKey, [] {}));
  summon->Event_DeInit.Remove(engine::Callback<void()>(this, kSummonKey, [] {}));
  // An empty list alone is not enough: if the first summon dies before the second is called,
  // spawnCount is 1 and the phase goes on. A last summon that leaves without dying does not end it
  // either; the 15 s limit then does.
  if (died && mosntersList.empty() && spawnCount == maxCount) SkillEnd();
}

// Can be reached by the time limit and by the last death; isFinished lets only the first one
// through until OnInitBase clears it.
void AIMove1304::SkillEnd() {
  if (isFinished) return;
  isFinished = true;
  EntityBase* e = Entity();
  std::vector<engine::Ref<EntityMonsterBase>> alive;
  alive.swap(mosntersList);
  if (e != nullptr && e->m_Data != nullptr) {
    // With two summons alive and an HP of 1000 in the data record, this is 0.05 * 2 * 1000 = 100.
    // With none alive it is 0.
    const auto heal =
        static_cast<int64_t>(hpRecover * static_cast<float>(alive.size()) * static_cast<float>(e->m_Data->HP));
    e->ChangeHP(e, heal);
  }
  for (const engine::Ref<EntityMonsterBase>& r : alive) {
    EntityMonsterBase* m = r.Get();
    if (m == nullptr) continue;
    // Both hooks come off before the kill, so these deaths do not call back into SummonGone.
    m->OnWillDead.Remove(engine::Callback<void()>(this, kSummonKey, [] {}));
    m->Event_DeInit.Remove(engine::Callback<void()>(this, kSummonKey, [] {}));
    if (!m->GetIsDead()) m->DeadCallBack(true, true, false);
  }
  isTimer02Start = true;
}

void AIMove1304::Unhook() {
  for (const engine::Ref<EntityMonsterBase>& r : mosntersList) {
    if (EntityMonsterBase* m = r.Get()) {
      m->OnWillDead.Remove(engine::Callback<void()>(this, kSummonKey, [] {}));
      m->Event_DeInit.Remove(engine::Callback<void()>(this, kSummonKey, [] {}));
    }
  }
}

void AIMove1304::OnEnd() {
  // A run ended before its shell broke (a stun, the AI) gives back what it
  // took: the boss is hittable again, its colliders on and its shell gone.
  // The summons live on, no longer tied to this run.
  EntityBase* e = Entity();
  if (e != nullptr) {
    if (shellUp_ && e->m_EntityData) e->m_EntityData->Modify_Invincible(false);
    if (collidersOff_) e->SetCollider(true);
    if (invincibleGO.Get() != nullptr) e->RecycleEffect(invincibleGO);
  }
  shellUp_ = collidersOff_ = false;
  invincibleGO = nullptr;
  Unhook();
  mosntersList.clear();
  // OnInitBase relies on these zeros; a leftover timer01 would cut the next phase short.
  timer01 = timer02 = timer03 = 0;
  isTimer01Start = isTimer02Start = false;
  spawnCount = 0;
}

}  // namespace DefaultNamespace

AI_MOVE_REGISTER(AIMove1304);
