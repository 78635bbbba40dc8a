/*
 * Turns counts and lost HP of the holder into attribute bonuses, and alternates two follow-up
 * buffs. In the bonus buffs, a change takes back the amount given last before it gives the new
 * one, so an attribute carries one bonus per buff instead of a growing sum. Counts move on two
 * paths: events of the holder, joined in OnStart, and the periodic firing that arrives at
 * ExcuteBuff. Buffs that join an event note it in `subscribed_`, so OnRemove and the destructor
 * can both leave it without doing so twice. What happens to a held bonus at removal differs from
 * buff to buff.
 */
#include "skills/buffs/BuffAlone2075_3024.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "tables/generated/Buff_alone.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"

SKILLS_REGISTER_CLASS(BuffAlone2075);
SKILLS_REGISTER_CLASS(BuffAlone2103);
SKILLS_REGISTER_CLASS(BuffAlone2104);
SKILLS_REGISTER_CLASS(BuffAlone2105);
SKILLS_REGISTER_CLASS(BuffAlone3012);
SKILLS_REGISTER_CLASS(BuffAlone3013);
SKILLS_REGISTER_CLASS(BuffAlone3014);
SKILLS_REGISTER_CLASS(BuffAlone3019);
SKILLS_REGISTER_CLASS(BuffAlone3024);

namespace {

constexpr int32_t kWarpathMax = 10;
constexpr int32_t kStreakMax = 10;
constexpr int32_t kStreakEffect = 4000061;
constexpr int32_t kCycleFirst = 2108;
constexpr int32_t kCycleSecond = 2109;

EntityAction* BuffAlone2075_3024Action(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }
EntityData* Data(EntityBase* e) { return e != nullptr ? e->m_EntityData.get() : nullptr; }

// An attribute text completed with a whole number ("Attack% + 3").
void ApplyText(EntityBase* e, const char* head, int64_t value) {
  // The number goes into the text as a positive whole, and the sign belongs to `head`, so a
  // take-back needs its own " - " head.
  if (EntityData* d = Data(e)) d->ExcuteAttributes(std::string(head) + std::to_string(value));
}

// A value in 1/10000 given to the attribute by name.
void ApplyValue(EntityBase* e, const char* name, double value) {
  // The cast drops any fraction toward zero, so a bonus and its take-back lose the same part and
  // still cancel.
  if (EntityData* d = Data(e)) d->ExcuteAttributes(name, static_cast<int64_t>(value));
}

// There is no bounds or null check here: callers first ask for the argument count, which is 0 when
// the buff has no row.
float BuffAlone2075_3024Arg(const BuffAloneBase& b, size_t i) { return b.buff_data->Args[i]; }
size_t BuffAlone2075_3024ArgCount(const BuffAloneBase& b) {
  return b.buff_data != nullptr ? b.buff_data->Args.size() : 0;
}

// Every periodic effect gets the same time stamp, so its wait counts from `now` and not from its
// last firing.
void RestartPeriods(BuffAloneBase& b, float now) {
  for (BuffAloneBase::BuffData& d : b.mEffects) d.current_time = now;
}

}  // namespace

// ---- War path ---------------------------------------------------------------------------------

BuffAlone2104::~BuffAlone2104() {
  // Needed for a buff destroyed while still subscribed; otherwise the holder's event would call
  // into a dead object.
  if (subscribed_)
    if (EntityAction* a = BuffAlone2075_3024Action(m_Entity)) a->FireOnce.Remove({this, &BuffAlone2104::OnAttack});
}

void BuffAlone2104::OnStart() {
  if (EntityAction* a = BuffAlone2075_3024Action(m_Entity)) {
    a->FireOnce.Add({this, &BuffAlone2104::OnAttack});
    subscribed_ = true;
  }
}

// The bonus held now stays applied.
void BuffAlone2104::OnRemove() {
  if (subscribed_)
    if (EntityAction* a = BuffAlone2075_3024Action(m_Entity)) a->FireOnce.Remove({this, &BuffAlone2104::OnAttack});
  subscribed_ = false;
  ClearFx();
}

void BuffAlone2104::OnAttack() {
  // At the cap of 10 a further volley adds no layer but still restarts the period, so steady fire
  // holds off the loss of layers.
  layerCount = std::clamp(layerCount + 1, 0, kWarpathMax);
  RestartPeriods(*this, Now());
  CalculateDamage();
}

void BuffAlone2104::ExcuteBuff(const BuffData&) {
  // The clamp stops at zero: one layer less two gives 0, not -1.
  layerCount = std::clamp(layerCount - 2, 0, kWarpathMax);
  CalculateDamage();
}

void BuffAlone2104::CalculateDamage() {
  // `lastAdd` is the percentage in force now. At two percent a layer, going from 3 to 4 layers
  // takes back 6 and then gives 8. It is zero before the first volley and after all layers are
  // lost, when there is nothing to take back.
  if (lastAdd != 0) {
    ApplyText(m_Entity, "Attack% - ", lastAdd);
    ApplyText(m_Entity, "AttackSpeed% - ", lastAdd);
  }
  const int32_t p = PerLayerAdd() * layerCount;
  ApplyText(m_Entity, "Attack% + ", p);
  ApplyText(m_Entity, "AttackSpeed% + ", p);
  lastAdd = p;
  EntityAction* a = BuffAlone2075_3024Action(m_Entity);
  // Runs at each recalculation that leaves a layer, so also after a firing that took two and left
  // some.
  if (layerCount > 0 && a != nullptr && !a->OnWarpath.empty()) a->OnWarpath.Invoke();
  ExcuteFX(layerCount);
  if (a != nullptr) a->SetIsWarpath(layerCount > 0);
}

// Picks one of three effects by layer count: 1 to 3, 4 to 6, 7 to 10. Any other count, in practice
// 0, returns the effect and forgets its id, so that the next first layer shows it again.
void BuffAlone2104::ExcuteFX(int32_t n) {
  int32_t id = 0;
  if (n >= 1 && n <= 3) {
    id = fxLv1;
  } else if (n >= 4 && n <= 6) {
    id = fxLv2;
  } else if (n >= 7 && n <= 10) {
    id = fxLv3;
  } else {
    ClearFx();
    lastFx = 0;
    return;
  }
  // Moving within one band, say from 4 to 5 layers, keeps the running effect instead of starting
  // it over.
  if (id == lastFx || m_Entity == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(id) : nullptr;
  if (fx == nullptr) return;
  // The old effect goes only once the new row is found; an id without a row leaves the old one
  // showing.
  ClearFx();
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return;
  if (engine::Transform* node = m_Entity->GetKetNode(fx->Node)) o->transform()->SetParent(node, false);
  o->transform()->SetLocalPosition({0, 0, 0});
  o->transform()->SetRotation(engine::Quaternion::Identity());
  o->transform()->SetLocalScale({1, 1, 1});
  fxTemp = engine::Ref<engine::GameObject>(o);
  lastFx = id;
}

void BuffAlone2104::ClearFx() {
  // With no effect held this does nothing, so it can be called at any time. The reference is
  // emptied after the return so that the same object is not handed back twice.
  if (engine::GameObject* o = fxTemp.Get()) GameLogic::EffectCache(o);
  fxTemp = engine::Ref<engine::GameObject>();
}

// ---- Resistance while untouched -----------------------------------------------------------------

BuffAlone3012::~BuffAlone3012() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &BuffAlone3012::OnHitted});
}

void BuffAlone3012::OnStart() {
  // Both arguments are needed; with fewer, the defaults of 3 per layer and 10 layers stand.
  if (BuffAlone2075_3024ArgCount(*this) > 1) {
    dmgMinus = BuffAlone2075_3024Arg(*this, 0);
    maxLayerCount = static_cast<int32_t>(BuffAlone2075_3024Arg(*this, 1));
  }
  if (m_Entity != nullptr) {
    m_Entity->Event_OnHitted.Add({this, &BuffAlone3012::OnHitted});
    subscribed_ = true;
  }
}

// The layers held now stay applied.
void BuffAlone3012::OnRemove() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &BuffAlone3012::OnHitted});
  subscribed_ = false;
}

void BuffAlone3012::ExcuteBuff(const BuffData&) {
  // std::clamp needs an upper bound no lower than its lower one, so a negative maximum from the
  // row is raised to 0.
  layerCount = std::clamp(layerCount + 1, 0, std::max(maxLayerCount, 0));
  if (layerCount == last) return;
  // With 3 per layer, the first firing gives 300; the second takes back 300 and gives 600. At the
  // maximum the count equals `last` and the return above leaves the attribute alone.
  if (last != 0) ApplyValue(m_Entity, "DamageResist%", -(dmgMinus * static_cast<float>(last) * 100.0f));
  ApplyValue(m_Entity, "DamageResist%", dmgMinus * static_cast<float>(layerCount) * 100.0f);
  last = layerCount;
}

void BuffAlone3012::OnHitted() {
  // Between calls `layerCount` equals `last`, so this takes back exactly what is in force.
  // Clearing both makes the next firing start at one layer with no take-back.
  ApplyValue(m_Entity, "DamageResist%", -(dmgMinus * static_cast<float>(layerCount) * 100.0f));
  layerCount = 0;
  last = 0;
}

// ---- Attack from damaging hits --------------------------------------------------------------------

BuffAlone3024::~BuffAlone3024() {
  if (subscribed_)
    if (EntityAction* a = BuffAlone2075_3024Action(m_Entity))
      a->OnMakeHitWithData.Remove({this, &BuffAlone3024::OnMakeHitWithData});
}

void BuffAlone3024::OnStart() {
  // The share per layer is read once here. It must not change while layers are held, because
  // take-backs are worked out from it again.
  if (BuffAlone2075_3024ArgCount(*this) >= 1) v = BuffAlone2075_3024Arg(*this, 0);
  if (EntityAction* a = BuffAlone2075_3024Action(m_Entity)) {
    a->OnMakeHitWithData.Add({this, &BuffAlone3024::OnMakeHitWithData});
    subscribed_ = true;
  }
}

void BuffAlone3024::OnRemove() {
  if (subscribed_)
    if (EntityAction* a = BuffAlone2075_3024Action(m_Entity))
      a->OnMakeHitWithData.Remove({this, &BuffAlone3024::OnMakeHitWithData});
  subscribed_ = false;
  // Comes after leaving the event, so no hit can add a layer once the bonus is gone.
  ResetValue();
}

HitStruct BuffAlone3024::OnMakeHitWithData(HitStruct hit, EntityBase*) {
  // Damage is negative in `real_hit`, so zero hits and heals add nothing, and neither do hits from
  // another source. The hit itself is passed on unchanged.
  if (hit.source.Get() == m_Entity && hit.real_hit < 0) AddValue();
  return hit;
}

void BuffAlone3024::AddValue() {
  layerCount = std::clamp(layerCount + 1, 0, std::max(maxLayerCount, 0));
  if (layerCount == last) return;
  // With `v` at 3, the second damaging hit takes back 300 and gives 600.
  if (last != 0) ApplyValue(m_Entity, "Attack%", -(v * static_cast<double>(last) * 100.0));
  ApplyValue(m_Entity, "Attack%", v * static_cast<double>(layerCount) * 100.0);
  last = layerCount;
}

void BuffAlone3024::ResetValue() {
  ApplyValue(m_Entity, "Attack%", -(v * static_cast<double>(layerCount) * 100.0));
  layerCount = 0;
  last = 0;
}

// ---- Kill streak ----------------------------------------------------------------------------------

BuffAlone2075::~BuffAlone2075() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone2075::DeadAction});
}

void BuffAlone2075::OnStart() {
  if (m_Entity != nullptr) {
    m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone2075::DeadAction});
    subscribed_ = true;
  }
}

// A streak bonus held now stays.
void BuffAlone2075::OnRemove() {
  if (subscribed_ && m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone2075::DeadAction});
  subscribed_ = false;
}

void BuffAlone2075::DeadAction(EntityBase*) {
  // The idle count restarts before the early return below, so a kill at the full streak of 10
  // still prolongs it although the bonus cannot grow.
  t = 0;
  flag = true;
  count = std::min(count + 1, kStreakMax);
  if (count == last || m_Entity == nullptr) return;
  m_Entity->PlayEffect(kStreakEffect, m_Entity->position());
  // The third kill takes back 10 and gives 15. The effect above plays only when the streak grows.
  if (last != 0) ApplyText(m_Entity, "AttackValue% - ", static_cast<int64_t>(last) * 5);
  ApplyText(m_Entity, "AttackValue% + ", static_cast<int64_t>(count) * 5);
  last = count;
}

void BuffAlone2075::ExcuteBuff(const BuffData&) {
  // Without a streak, firings are not counted, so the five always start from the latest kill.
  if (!flag) return;
  t += 1;
  if (t < 5) return;
  // The whole streak goes at once: at 4 kills, 20 is taken back. Clearing `last` too lets the next
  // kill start again at 5 without a take-back.
  ApplyText(m_Entity, "AttackValue% - ", static_cast<int64_t>(count) * 5);
  t = 0;
  count = 0;
  last = 0;
  flag = false;
}

// ---- Bonuses as HP falls ----------------------------------------------------------------------------

void BuffAlone3014::OnStart() {
  if (BuffAlone2075_3024ArgCount(*this) > 1) {
    perReduce = BuffAlone2075_3024Arg(*this, 0);
    maxReduce = BuffAlone2075_3024Arg(*this, 1);
  }
}

void BuffAlone3014::ExcuteBuff(const BuffData&) {
  EntityData* d = Data(m_Entity);
  if (d == nullptr) return;
  // HP is read at each firing, not followed by an event, so the bonus may lag by one period. At
  // half HP the default maximum gives 0.1, applied as 1000; at a quarter it gives 0.15, so 1000 is
  // taken back and 1500 given.
  const float value = (1.0f - d->GetHPPercent()) * maxReduce;
  valueAdd = value;
  // `last` keeps its old value here, so small changes add up against it until together they reach
  // the threshold.
  if (std::fabs(last - value) < 0.001f) return;
  if (last != 0) {
    ApplyValue(m_Entity, "AttackSpeed%", std::trunc(last * -10000.0f));
    ApplyValue(m_Entity, "MoveSpeed%", std::trunc(last * -10000.0f));
  }
  ApplyValue(m_Entity, "AttackSpeed%", std::trunc(value * 10000.0f));
  ApplyValue(m_Entity, "MoveSpeed%", std::trunc(value * 10000.0f));
  last = value;
}

void BuffAlone3019::OnStart() {
  if (BuffAlone2075_3024ArgCount(*this) >= 1) mul = BuffAlone2075_3024Arg(*this, 0);
}

void BuffAlone3019::ExcuteBuff(const BuffData&) {
  EntityData* d = Data(m_Entity);
  if (d == nullptr) return;
  // Same scheme as the speed bonus: half HP with the default factor gives 0.25, applied as 2500.
  // Healing lowers it again at the next firing.
  const float value = (1.0f - d->GetHPPercent()) * mul;
  valueAdd = value;
  if (std::fabs(last - value) < 0.001f) return;
  if (last != 0) ApplyValue(m_Entity, "CritRate%", std::trunc(last * -10000.0f));
  ApplyValue(m_Entity, "CritRate%", std::trunc(value * 10000.0f));
  last = value;
}

// ---- Alternating follow-ups -------------------------------------------------------------------------

BuffAlone2103::~BuffAlone2103() { Unsubscribe(); }

void BuffAlone2103::OnStart() {
  isFirstInit = false;
  FirstInit();
  // The callback holds `this`, so the token must be released before the buff dies; both OnRemove
  // and the destructor see to that.
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
}

// The follow-up buffs stay.
void BuffAlone2103::OnRemove() { Unsubscribe(); }

void BuffAlone2103::Unsubscribe() { room_.Unsubscribe(); }

void BuffAlone2103::FirstInit() {
  // The periods restart along with the cycle, so the second buff comes a full period after the
  // first one sent below.
  RestartPeriods(*this, Now());
  ReClear();
  GameLogic::SendBuff(m_Entity, m_Entity, kCycleFirst, {});
}

void BuffAlone2103::ReClear() {
  // Cleared even without a holder, so that the firing after a restart sends 2109.
  isExcuted = false;
  if (m_Entity == nullptr) return;
  for (int32_t id : {kCycleFirst, kCycleSecond})
    if (m_Entity->getBuffType(id)) GameLogic::RemoveBuff(m_Entity, id, {});
}

void BuffAlone2103::ExcuteBuff(const BuffData&) {
  // `isExcuted` tells that 2109 was sent last. After a start the order is 2108 at once, then 2109,
  // 2108 and so on. A firing only sends; it does not remove the other buff.
  if (isExcuted) {
    GameLogic::SendBuff(m_Entity, m_Entity, kCycleFirst, {});
    isExcuted = false;
  } else {
    GameLogic::SendBuff(m_Entity, m_Entity, kCycleSecond, {});
    isExcuted = true;
  }
}

void BuffAlone2103::OnGotoNextRoom() { FirstInit(); }
