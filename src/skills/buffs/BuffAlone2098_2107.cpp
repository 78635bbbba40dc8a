/*
 * Charges the holder with a bonus at each periodic firing and spends it at the next volley. A
 * firing invokes the holder's OnCharged event, which calls Charge on the family's buffs subscribed
 * there, so one buff's firing can charge several. Each buff guards its own bonus with `isCharged`,
 * and the derived classes change only the virtual steps: the bonus, the bullet effect id, the
 * permission to charge and the discharge. ApplyBonus must take off exactly what it put on, as
 * nothing else restores the attribute. The effect object is static and so shared by all holders
 * and members.
 */
#include "skills/buffs/BuffAlone2098_2107.h"

#include <string>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"

SKILLS_REGISTER_CLASS(BuffAlone2098);
SKILLS_REGISTER_CLASS(BuffAlone2099);
SKILLS_REGISTER_CLASS(BuffAlone2100);
SKILLS_REGISTER_CLASS(BuffAlone2101);
SKILLS_REGISTER_CLASS(BuffAlone2107);

engine::Ref<engine::GameObject> BuffAlone2098::fxCharge;

namespace {

constexpr float kChargePeriod = 3;

EntityAction* BuffAlone2098_2107Action(EntityBase* e) { return e != nullptr ? e->m_EntityAction.get() : nullptr; }

float BuffAlone2098_2107TagPercent(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

// A share becomes whole percent with the fraction dropped: 0.25 gives 25.
int64_t Hundredths(float percent) { return static_cast<int64_t>(percent * 100.0f); }

}  // namespace

BuffAlone2098::~BuffAlone2098() { Unsubscribe(); }

// ---- Start and removal ----------------------------------------------------------------------

void BuffAlone2098::OnStart() {
  if (EntityAction* a = BuffAlone2098_2107Action(m_Entity)) {
    a->FireOnce.Add({this, &BuffAlone2098::OnAttack});
    a->OnCharged.Add({this, &BuffAlone2098::Charge});
    subscribed_ = true;
  }
  room_.Subscribe([this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
  // A virtual step: a derived class can fill its own id slot, and one that does not override it
  // fills slot 03.
  SetChargedBulletEffect();
}

// A charge held now keeps its bonus, its effect and the bullet effect id.
void BuffAlone2098::OnRemove() { Unsubscribe(); }

void BuffAlone2098::Unsubscribe() {
  if (subscribed_) {
    if (EntityAction* a = BuffAlone2098_2107Action(m_Entity)) {
      a->FireOnce.Remove({this, &BuffAlone2098::OnAttack});
      a->OnCharged.Remove({this, &BuffAlone2098::Charge});
    }
    subscribed_ = false;
  }
  // Outside the check above because the room is subscribed even when the holder has no action
  // object.
  room_.Unsubscribe();
}

void BuffAlone2098::SetChargedBulletEffect() {
  if (EntityAction* a = BuffAlone2098_2107Action(m_Entity)) a->ChargedBulletEffectId03 = 6400003;
}

// ---- Charge and discharge -------------------------------------------------------------------

void BuffAlone2098::ExcuteBuff(const BuffData&) {
  EntityAction* a = BuffAlone2098_2107Action(m_Entity);
  if (a != nullptr && !a->OnCharged.empty()) a->OnCharged.Invoke();
  // The event above normally reaches this buff as well, and then this call finds the charge held
  // and adds nothing. It matters when the event has no handlers.
  Charge();
}

void BuffAlone2098::Charge() {
  // The test keeps the bonus from being applied twice while one charge is held.
  if (!isCharged) OnCharged();
  if (EntityAction* a = BuffAlone2098_2107Action(m_Entity)) a->SetIsCharged(isCharged);
}

void BuffAlone2098::OnCharged() {
  // A refusal leaves bonus, flag, effect and period as they were, so the next firing tries again.
  if (!CanCharge()) return;
  ApplyBonus(true);
  isCharged = true;
  engine::Log::Info("charge buff " + std::to_string(_BuffID) + " charged");
  AttachFX();
  UpdateTime();
}

void BuffAlone2098::OnAttack() {
  EntityAction* a = BuffAlone2098_2107Action(m_Entity);
  if (!isCharged) {
    // A volley without a charge still clears the holder's flag.
    if (a != nullptr) a->SetIsCharged(false);
    return;
  }
  // A discharge may end this buff (2184 removes itself): nothing of it is
  // read after.
  if (a != nullptr) a->SetIsCharged(false);
  OnDisCharged();
}

void BuffAlone2098::OnDisCharged() {
  // Must run only while a charge is held, which OnAttack checks; otherwise it would take off a
  // bonus never given.
  ApplyBonus(false);
  isCharged = false;
  engine::Log::Info("charge buff " + std::to_string(_BuffID) + " discharged");
  // The object belongs to the family, so it goes whichever member attached it.
  ClearFx();
  UpdateTime();
}

void BuffAlone2098::ApplyBonus(bool on) { Apply("AttackValue%", on, 100); }

void BuffAlone2098::Apply(const char* name, bool on, int64_t value) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // The sign comes from `on`, so both directions use the same positive amount: "AttackValue% +
  // 100" and later "AttackValue% - 100".
  m_Entity->m_EntityData->ExcuteAttributes(std::string(name) + (on ? " + " : " - ") + std::to_string(value));
}

// ---- The shared charge effect ------------------------------------------------------------------

void BuffAlone2098::AttachFX() {
  // One object at most: when a second buff charges, it finds the effect there and attaches none.
  if (fxCharge || m_Entity == nullptr) return;
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  const TableTool::Fx_fx* fx = model != nullptr ? model->GetBeanById(fxId) : nullptr;
  if (fx == nullptr) return;
  engine::GameObject* o = GameLogic::EffectGet(fx->Path);
  if (o == nullptr) return;
  if (engine::Transform* node = m_Entity->GetKetNode(fx->Node)) o->transform()->SetParent(node, false);
  o->transform()->SetLocalPosition({0.5f, 1.2f, -0.7f});
  o->transform()->SetRotation(engine::Quaternion::Identity());
  o->transform()->SetLocalScale({1, 1, 1});
  fxCharge = engine::Ref<engine::GameObject>(o);
  engine::Log::Info("charge effect attached");
}

void BuffAlone2098::ClearFx() {
  if (engine::GameObject* o = fxCharge.Get()) {
    GameLogic::EffectCache(o);
    engine::Log::Info("charge effect cleared");
  }
  fxCharge = engine::Ref<engine::GameObject>();
}

void BuffAlone2098::UpdateTime() {
  const float now = Now();
  // The wait for the next firing counts from this charge or discharge.
  for (BuffData& d : mEffects) d.current_time = now;
}

void BuffAlone2098::OnGotoNextRoom() {
  engine::GameObject* o = fxCharge.Get();
  if (o == nullptr) return;
  // Old trail points would otherwise stretch from the last room to the new position.
  for (engine::TrailRenderer* t : o->GetComponentsInChildren<engine::TrailRenderer>(true)) t->Clear();
}

// ---- Members ----------------------------------------------------------------------------------

void BuffAlone2099::OnStart() {
  // A tag of 0.25 gives 0.75 * 3 = 2.25. The tag is read only here, so a later change does not
  // alter the period of a running buff.
  const float period = (1.0f - BuffAlone2098_2107TagPercent(m_Entity, "ChargeAttackReduceTime")) * kChargePeriod;
  SetBuffCheckFrequency(period, "Check");
  engine::Log::Info("ChargeAttack buffTime is" + std::to_string(period));
  BuffAlone2098::OnStart();
}

void BuffAlone2099::SetChargedBulletEffect() {
  if (EntityAction* a = BuffAlone2098_2107Action(m_Entity)) a->ChargedBulletEffectId01 = 6400001;
}

// With a damage tag of 0.25 the attack bonus is 40 + 25 = 65. The speed is stored when given, so
// if its tag rises from 0.25 to 0.5 during the charge, the discharge still takes off 25.
void BuffAlone2099::ApplyBonus(bool on) {
  // The attack share is read from the tag each time; the speed taken off is
  // the one given.
  Apply("Attack%", on, dmgMul + Hundredths(BuffAlone2098_2107TagPercent(m_Entity, "ChargeAttackDamage")));
  if (on)
    attackSpeedAdd = static_cast<int32_t>(Hundredths(BuffAlone2098_2107TagPercent(m_Entity, "ChargeAttackSpeed")));
  Apply("AttackSpeed%", on, attackSpeedAdd);
}

void BuffAlone2099::OnDisCharged() {
  BuffAlone2098::OnDisCharged();
  // Kept last, after the bonus and the flag are settled, because the hook may end this buff.
  OnBuffDisCharged();
}

void BuffAlone2100::SetChargedBulletEffect() {
  if (EntityAction* a = BuffAlone2098_2107Action(m_Entity)) a->ChargedBulletEffectId02 = 6400002;
}

void BuffAlone2100::ApplyBonus(bool on) { Apply("CritRate%", on, 50); }

void BuffAlone2101::ApplyBonus(bool on) { Apply("AttackSpeed%", on, 500); }

void BuffAlone2107::ApplyBonus(bool on) { Apply("AttackValue%", on, 50); }

bool BuffAlone2107::CanCharge() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr || !target->m_EntityData) return false;
  // Doubling avoids a division: with 101 maximum HP, 51 charges and 50 does not, and exactly half
  // is refused. The test applies only when charging, so a charge already held stays when the
  // target drops lower.
  return target->m_EntityData->CurrentHP * 2 > target->m_EntityData->MaxHP;
}
