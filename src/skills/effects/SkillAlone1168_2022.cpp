/*
 * Applies effects to the owner when installed: a look for its ice balls, a weapon for a pet,
 * switches in its entity data, and attack bonuses that follow its HP or level. The two bonus
 * effects listen to the owner's events and pass each change through AttackPercent as a difference.
 * They keep a running total of what they have added, so the uninstall can take off exactly that
 * amount. Effects on show are held in `curEffect` and returned through HideEffect.
 */
#include "skills/effects/SkillAlone1168_2022.h"

#include <string>
#include <vector>

#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"

SKILLS_REGISTER_CLASS(SkillAlone1168);
SKILLS_REGISTER_CLASS(SkillAlone1200);
SKILLS_REGISTER_CLASS(SkillAlone1217);
SKILLS_REGISTER_CLASS(SkillAlone2001);
SKILLS_REGISTER_CLASS(SkillAlone2005);
SKILLS_REGISTER_CLASS(SkillAlone2021);
SKILLS_REGISTER_CLASS(SkillAlone2022);

using Zek::Util::Updater;

namespace {

constexpr const char* kIceBallBreak = "Effect/BulletBreak/BulletBreak_6310003";

// Adds to the attribute rather than setting it, so a negative amount undoes an earlier call. Zero
// is dropped without touching the data.
void AttackPercent(EntityBase* e, int64_t amount) {
  if (e != nullptr && e->m_EntityData && amount != 0) e->m_EntityData->ExcuteAttributes("Attack%", amount);
}

// Skill argument k as a whole number; `fallback` when missing or unreadable.
int32_t IntArg(const TableTool::Skill_skill* row, size_t k, int32_t fallback) {
  return row != nullptr && k < row->Args.size() ? SkillHelper::ArgInt(row->Args[k], fallback) : fallback;
}

}  // namespace

// ---- Ice-ball look ----------------------------------------------------------------------------

void SkillAlone1168::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  auto& balls = m_Entity->m_EntityAction->heroBalls;
  auto it = balls.find(ballType);
  if (it == balls.end()) return;
  auto source = engine::Resources::Load<engine::ObjectTemplate>(kIceBallBreak);
  if (!source) return;
  // Only balls present at install get the look; those added afterwards are not visited here.
  for (BulletBase* ball : it->second) {
    if (ball == nullptr) continue;
    engine::Ref<engine::GameObject> look = engine::Instantiate(source, ball->transform());
    if (!look) continue;
    engine::Transform* t = look->transform();
    // The look hangs under the ball's transform, so a zero offset, no rotation and unit scale make
    // it sit exactly on the ball and follow it.
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
  }
}

// ---- Pets -------------------------------------------------------------------------------------

void SkillAlone1200::OnInstall() {
  auto* pet = dynamic_cast<EntityExtBabyBase*>(m_Entity);
  if (pet == nullptr) return;
  int32_t weapon = 0;
  if (!SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, weapon)) return;
  // The weapon is only ever raised: a pet at id 5 keeps it when the argument says 3. Listeners are
  // told of a state change in either case, but not when the argument cannot be read.
  if (pet->mCurSkillId < weapon) {
    pet->mCurSkillId = weapon;
    pet->ChangeWeapon(weapon);
  }
  pet->babyStateChange.Invoke();
}

void SkillAlone1217::OnInstall() {
  // Set before the base install runs, so that it finds the id in place. A missing argument gives
  // 0.
  mBabyID = IntArg(m_SkillData, 0, 0);
  SkillAloneBabyBase::OnInstall();
}

// ---- Switches ---------------------------------------------------------------------------------

void SkillAlone2001::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  m_Entity->m_EntityData->Modify_MissHP(true);
  applied_ = true;
}

void SkillAlone2001::OnUninstall() {
  // `applied_` makes sure the switch is taken back once, and only if the install really set it.
  if (!applied_ || m_Entity == nullptr || !m_Entity->m_EntityData) return;
  applied_ = false;
  m_Entity->m_EntityData->Modify_MissHP(false);
}

void SkillAlone2005::OnInstall(const SkillArgs& /*args*/) { OnInstall(); }

void SkillAlone2005::OnInstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_IsThroughByCrit(true);
}

void SkillAlone2005::OnUninstall() {
  if (m_Entity != nullptr && m_Entity->m_EntityData) m_Entity->m_EntityData->Modify_IsThroughByCrit(false);
}

// ---- Attack by HP band ------------------------------------------------------------------------

void SkillAlone2021::OnInstall() {
  // List entry k comes from argument k + 1, so argument 0 is passed over here. Missing ones count
  // as 0.
  for (size_t k = 0; k < hpAddList.size(); ++k) hpAddList[k] = IntArg(m_SkillData, k + 1, 0);
  if (m_Entity == nullptr) return;
  m_Entity->OnChangeHPAction.Add({this, &SkillAlone2021::OnChangeHP});
  hooked_ = true;
}

void SkillAlone2021::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnChangeHPAction.Remove({this, &SkillAlone2021::OnChangeHP});
  // The bonus is taken off before its total is cleared, since the total is the only record of how
  // much was added.
  AttackPercent(m_Entity, -curAddHp);
  curAddHp = 0;
  HideEffect();
}

void SkillAlone2021::HideEffect() {
  if (curEffect && m_Entity != nullptr) m_Entity->RecycleEffect(curEffect);
  curEffect = nullptr;
}

// Picks the first band whose threshold is not below the HP ratio, so the order of `thresholds`
// decides which band wins. `thresholds`, `hpAddList` and `fxIds` share one index.
void SkillAlone2021::OnChangeHP(int64_t /*current*/, int64_t /*max*/, float ratio, int64_t /*change*/) {
  for (size_t k = 0; k < thresholds.size(); ++k) {
    if (ratio > thresholds[k]) continue;
    const int64_t b = int64_t{hpAddList[k]} * 100;
    if (b == curAddHp) return;
    // Only the difference is applied. Going from a band worth 20 to one worth 30 turns 2000 into
    // 3000 and adds 1000.
    AttackPercent(m_Entity, b - curAddHp);
    curAddHp = b;
    HideEffect();
    curEffect = m_Entity->PlayEffect(fxIds[k]);
    return;
  }
  // Above every band: the look goes, the bonus stays until a band is
  // entered again.
  HideEffect();
}

// ---- Attack per level -------------------------------------------------------------------------

SkillAlone2022::~SkillAlone2022() {
  // The updater would otherwise go on calling LookStep on a destroyed object.
  if (lookHooked_) Updater::RemoveUpdate("SkillAlone2022", {this, &SkillAlone2022::LookStep});
}

void SkillAlone2022::OnInstall() {
  damagePerLevelUp = IntArg(m_SkillData, 1, 0);
  if (m_Entity == nullptr) return;
  m_Entity->OnBattleLevelUp.Add({this, &SkillAlone2022::OnLevelUp});
  hooked_ = true;
}

void SkillAlone2022::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnBattleLevelUp.Remove({this, &SkillAlone2022::OnLevelUp});
  AttackPercent(m_Entity, -totalAddDamage);
  totalAddDamage = 0;
  HideEffect();
}

void SkillAlone2022::OnLevelUp(int32_t level) {
  // Several levels gained at once are paid together: from level 3 to 5 with 2 per level gives 2 *
  // 2 * 100 = 400. A level that stays or falls adds nothing but still becomes the new starting
  // point.
  const int32_t d = level - playerlevel;
  playerlevel = level;
  if (d <= 0) return;
  const int64_t a = damagePerLevelUp * d * 100;
  totalAddDamage += a;
  AttackPercent(m_Entity, a);
  // While the look is still showing, a further level adds its bonus without restarting the
  // one-second display.
  if (curEffect) return;
  curEffect = m_Entity->PlayEffect(fxIds[0]);
  lookLeft_ = 1;
  if (!lookHooked_) {
    Updater::AddUpdate("SkillAlone2022", {this, &SkillAlone2022::LookStep});
    lookHooked_ = true;
  }
}

void SkillAlone2022::LookStep(float delta) {
  lookLeft_ -= delta;
  // HideEffect also takes LookStep off the updater, so the countdown ends itself and the next
  // level-up hooks it again.
  if (lookLeft_ <= 0) HideEffect();
}

// Shared by the countdown and the uninstall. Both parts check their own state, so a call with
// nothing showing does no harm.
void SkillAlone2022::HideEffect() {
  if (curEffect && m_Entity != nullptr) m_Entity->RecycleEffect(curEffect);
  curEffect = nullptr;
  if (lookHooked_) {
    Updater::RemoveUpdate("SkillAlone2022", {this, &SkillAlone2022::LookStep});
    lookHooked_ = false;
  }
}
