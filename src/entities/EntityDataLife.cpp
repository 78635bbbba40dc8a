// The numbers' HP rule: the hero's last chances (hunt skill, dead recover),
// the change itself, the last-kill slow motion of a boss room, will-die and
// reborn, the death commands sent once, the HP events and the bonuses that
// grow with lost HP; what a kill sets off on the killer and its on-kill pool.
#include <cmath>
#include <memory>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/BattleStruct.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/startup/LuaClient.h"
#include "maps/MapCreator.h"
#include "platform/core/Time.h"
#include "save/LocalSave.h"
#include "tables/Character_Char.h"
#include "tables/queries/CurveQueries.h"

namespace {

constexpr int32_t kHuntHeroId = 111310;
constexpr int32_t kSlowMotionHeroId = 111110;
// The plain id goes with kSlowMotionHeroId; for other heroes ChangeHP plays the id one higher.
constexpr int32_t kLastKillSound = 5000017;
constexpr int32_t kHealEffect = 3100010;
constexpr int32_t kHealSound = 5000006;
constexpr int32_t kRebornEffect = 3100012;
// Measured on the unscaled clock, so the slow motion does not stretch its own length.
constexpr float kRebornSlowSeconds = 1.5f;
constexpr int32_t kRebornCurveId = 100018;

// The number of entities in the run's live registry.
int32_t RegistryCount() {
  // Without a run the count is 0, so the "last one left" test in ChangeHP fails.
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->HasEntity() ? release->Entity().GetEntityCount() : 0;
}

// The room the map builder built is a boss room.
bool BossRoom() {
  MapCreator* map = ReleaseManager::CurrentMap();
  return map != nullptr && map->GetRoomType() == RoomGenerateBase::RoomType::eBoss;
}

void PlayBattleSpecial(int32_t soundId, engine::Vector3 at) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(soundId, at);
}

// The change of one lost-HP bonus: the old one off, the new one on.
void SwapLostBonus(EntityData& data, int64_t& held, float ratio, float lost, float scale, const char* name) {
  // Takes off exactly what was put on last time, which is why the amount is held in the caller's
  // field. Recomputing the old bonus from current numbers could leave a remainder.
  if (held >= 1) data.ExcuteAttributes(name, -held);
  // A ratio of 0.5 with a scale of 10000 and a quarter of the HP lost gives 1250, which is 12.5%.
  // At full HP the result is 0, so the old bonus is only taken off.
  const float v = ratio * scale * lost;
  held = std::isfinite(v) ? static_cast<int64_t>(v) : 0;
  if (held >= 1) data.ExcuteAttributes(name, held);
}

}  // namespace

// Positive heals and negative hurts. Returns the change after the rules of steps 1 to 3, not
// always the one asked for. It calls itself once for a reborn, and its listeners can destroy
// either entity, so references are tested again after the death commands.
int64_t EntityData::ChangeHP(EntityBase* other, int64_t change) {
  EntityBase* self = m_Entity;
  engine::Ref<EntityBase> otherRef(other);
  // 1. A pet's change is none
  int64_t b = change;
  if (self != nullptr && self->m_Type == EntityType::Baby) b = 0;
  // 2. The hero's last chances.
  if (self != nullptr && self->IsSelf()) {
    // A challenge can forbid healing; damage is not affected.
    if (b >= 1 && !GameLogic::BattleData().Challenge_RecoverHP()) b = 0;
    bool hunted = false;
    if (ReleaseManager::CurHeroId() == kHuntHeroId && CurrentHP + b <= 0 &&
        attribute->activeHuntSkillTimeValue.ValueLong() >= 1) {
      const int32_t f = Zek::link::GameLogic::Random(1, 50);
      GameLogic::ActiveSkill();
      attribute->activeHuntSkillTimeValue.UpdateValueCount(-1);
      // Rewrites the change so that the HP lands on the drawn number: at 120 HP with a draw of 30
      // the change is -90.
      b = f - CurrentHP;
      hunted = true;
    }
    // Only if the hunt skill did not already step in, and only if the blow overshoots by less than
    // 30% of the maximum. With 1000 maximum and 100 HP, -350 overshoots by 250 and counts, -450
    // does not. MaxHP > 0 guards the division.
    if (!hunted && CurrentHP + b <= 0 && mDeadRecover >= 1 && MaxHP > 0 &&
        static_cast<float>(std::llabs(CurrentHP + b)) / static_cast<float>(MaxHP) < 0.3f) {
      // The change is rewritten only under this condition, but UseDeadRecover is called either
      // way.
      if (GameConfig::GetFirstDeadRecover()) b = Zek::link::GameLogic::Random(1, 50) - CurrentHP;
      UseDeadRecover();
    }
  }
  // 3. Apply.
  const int64_t before = CurrentHP;
  const int64_t next = CurrentHP + b;
  // Damage is reported only as far as HP was there: 30 HP hit for 50 reports -30. Healing above
  // the maximum is not trimmed in the report.
  int64_t applied = b;
  if (next > MaxHP) {
    CurrentHP = MaxHP;
  } else if (next < 0) {
    CurrentHP = 0;
    applied = -before;
  } else {
    CurrentHP = next;
  }
  // 4. The last kill of a boss room.
  if (CurrentHP == 0 && before > 0 && self != nullptr && !self->IsSelf() && RegistryCount() == 1 && BossRoom()) {
    EntityBase* hero = EntityManager::CurrentSelf();
    // The sound plays at the hero, or at the dying entity if there is no hero.
    const engine::Vector3 at = hero != nullptr ? hero->position() : self->position();
    PlayBattleSpecial(ReleaseManager::CurHeroId() == kSlowMotionHeroId ? kLastKillSound : kLastKillSound + 1, at);
    GameNode::ActivateDeathSlowMotion();
  }
  // 5. Will-die and reborn. A reborn is rolled once per death: the nested
  // change that gives the reborn HP back does not roll another one.
  if (CurrentHP == 0 && self != nullptr) {
    // Listeners may give HP back, so the HP is tested again before a reborn is considered.
    self->OnWillDead.Invoke();
    if (CurrentHP == 0 && !mInRebornRoll && attribute->GetCanReborn()) {
      if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_AddRebornSkill();
      float p = GetTagPercent("TalentRebornHP");
      // While the count is below 1 the larger of the two shares is used. After that the talent's
      // share goes first, and the attribute's share counts only if the talent gives 0.
      if (attribute->RebornCount.ValueLong() < 1) {
        p = p > attribute->RebornHPPercent.Value ? p : attribute->RebornHPPercent.Value;
      } else if (p == 0) {
        p = attribute->RebornHPPercent.Value;
      }
      // The share is rounded up: half of 1001 HP is 501, plus a flat 100 makes 601.
      const int64_t amount =
          attribute->RebornHP.ValueLong() + static_cast<int64_t>(std::ceil(p * static_cast<float>(MaxHP)));
      // A reborn of no HP leaves the entity dead: it dies here, once.
      if (amount >= 1) {
        mInRebornRoll = true;
        ChangeHP(other, amount);
        mInRebornRoll = false;
        // The nested change may have been reduced to none by the healing rule of step 2, so the HP
        // is set here directly, capped at the maximum.
        CurrentHP = amount < MaxHP ? amount : MaxHP;
        RebornUpdate();
      }
    }
  }
  // 6. Heal feedback.
  if (b >= 1 && self != nullptr) {
    // Goes by the requested change, so a heal at full HP still shows its effect.
    self->PlayEffect(kHealEffect, self->position());
    if (self->IsSelf()) PlayBattleSpecial(kHealSound, self->position());
  }
  // 7. The script HP bar's refresh.
  if (self != nullptr && self->m_LuaHpSlider.valid()) LuaClient::loadLuaFunc("{\"funcid\":15}", self->m_LuaHpSlider);
  // 8. Death.
  if (self != nullptr && self->GetIsDead()) {
    // Either command can destroy the entity and this data with it. After each one the reference is
    // tested, and only the local result is used on the way out.
    engine::Ref<EntityBase> keep(self);
    BattleStruct::DeadStruct dead{keep};
    self->ExcuteCommend(EBattleAction::EBattle_Action_Dead_Before, &dead);
    if (keep == nullptr) return applied;
    self->ExcuteCommend(EBattleAction::EBattle_Action_Dead, &dead);
    if (keep == nullptr) return applied;
    // The kill is credited only for a Divide of 0, which an entity without a row also counts as,
    // and only while the other entity still exists.
    const int32_t divide = self->m_Data != nullptr ? self->m_Data->Divide : 0;
    if (divide == 0 && otherRef != nullptr) DoDeadCommand(otherRef.Get());
  }
  if (self == nullptr) return applied;
  // 9 to 11.
  const float share = MaxHP == 0 ? 1.0f : static_cast<float>(CurrentHP) / static_cast<float>(MaxHP);
  self->OnChangeHPAction.Invoke(CurrentHP, MaxHP, share, applied);
  if (MaxHP == 0 || share == 1.0f) self->OnFullHP.Invoke();
  self->CurrentHPUpdate();
  // 12. Lost-HP bonuses.
  const float lost = 1.0f - share;
  SwapLostBonus(*this, mHP2AttackSpeed, attribute->HP2AttackSpeed.Value, lost, 10000.0f, "AttackSpeed%");
  SwapLostBonus(*this, mHP2Miss, attribute->HP2Miss.Value, lost, 10000.0f, "MissRate%");
  // The scale is 100 here because ExcuteAttributes takes this name as a whole percent up to 99: a
  // ratio of 0.5 at half HP gives 25.
  SwapLostBonus(*this, mHP2Add, attribute->HP2HPAddPercent.Value, lost, 100.0f, "HP2HPAdd%");
  return applied;
}

// The death event goes to the killer and then its parent, the kill event after that in the same
// order. Any listener may destroy either one, so both are tested through references between the
// calls.
void EntityData::DoDeadCommand(EntityBase* killer) {
  if (killer == nullptr) return;
  engine::Ref<EntityBase> k(killer);
  EntityBase* killed = m_Entity;
  killer->OnMonsterDeadAction.Invoke(killed);
  if (k == nullptr) return;
  // Counts only kills by the hero itself; a pet's kill reaches the parent's events but not this
  // call.
  if (killer->IsSelf()) GameLogic::BattleData().Challenge_MonsterDead();
  // Only pets and part bodies pass the kill on to a parent.
  EntityBase* parent =
      killer->m_Type == EntityType::Baby || killer->m_Type == EntityType::PartBody ? killer->CallParent() : nullptr;
  engine::Ref<EntityBase> p(parent);
  if (p != nullptr) p->OnMonsterDeadAction.Invoke(killed);
  const engine::Vector3 dir = killed != nullptr ? killed->HittedDirection : engine::Vector3();
  if (k != nullptr) killer->OnKillAction.Invoke(killed, dir);
  if (p != nullptr) p->OnKillAction.Invoke(killed, dir);
}

void EntityData::RebornUpdate() {
  if (m_Entity != nullptr) m_Entity->PlayEffect(kRebornEffect, m_Entity->position());
  mRebornCurve = &TableTool::CurveQueries::GetCurve(kRebornCurveId);
  // Taken from the unscaled clock, because OnRebornUpdate changes the time scale while it
  // measures.
  mRebornStartTime = Zek::Util::Updater::unscaleAliveTime();
  Zek::Util::Updater::AddUpdate("EntityData_Update.RebornUpdate",
                                Zek::Util::Updater::UpdateCallback(this, &EntityData::OnRebornUpdate), true);
}

void EntityData::OnRebornUpdate(float /*delta*/) {
  const float t = Zek::Util::Updater::unscaleAliveTime() - mRebornStartTime;
  if (t < kRebornSlowSeconds) {
    // The curve is read from 0 to 1 over the slow phase: 0.75 seconds in, it is read at 0.5.
    Zek::link::GameLogic::SetTimeScale(mRebornCurve != nullptr ? mRebornCurve->Evaluate(t / kRebornSlowSeconds) : 1.0f);
    return;
  }
  if (m_Entity != nullptr) m_Entity->CheckBuffAddWhenReborn();
  // Time must return to 1 before the callback is removed, as no later call from here would restore
  // it. The removal uses the same key and method as the registration.
  Zek::link::GameLogic::SetTimeScale(1.0f);
  Zek::Util::Updater::RemoveUpdate("EntityData_Update.RebornUpdate",
                                   Zek::Util::Updater::UpdateCallback(this, &EntityData::OnRebornUpdate));
}

void EntityData::AddDeadCall(std::shared_ptr<Zek::Util::DeadCallData> entry) {
  if (entry == nullptr) return;
  // Read before the move: in one call the argument order is not fixed, and the pointer could
  // already be empty.
  const int32_t w = entry->weight;
  mCallWeight.Add(std::move(entry), w);
}

void EntityData::OnMonsterDeadCall(EntityBase* killed) {
  // The total weight of the pool is also its chance: with a total of 30, draws below 30 go on, and
  // a total above 100 always does. The entry is then picked from the pool.
  if (Zek::link::GameLogic::Random(0, 100) >= mCallWeight.GetAllWeight()) return;
  std::shared_ptr<Zek::Util::DeadCallData> entry = mCallWeight.GetRandom();
  if (entry != nullptr && entry->OnDead) entry->OnDead(killed);
}
