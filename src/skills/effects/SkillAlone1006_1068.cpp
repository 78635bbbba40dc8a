/*
 * Changes the owner's stats or weapon when a skill is installed. The stat effects reach the
 * owner's EntityData through one helper, push their change, set applied_, and on uninstall act
 * only when that flag is set. Counter effects share a base that calls Modify with 1 and later -1,
 * so a subclass only names the counter it moves. Effects with a number from the tables keep it in
 * a member between install and uninstall. Weapon effects take another path: they look up the
 * weapon row first and change the weapon only if it exists.
 */
#include "skills/effects/SkillAlone1006_1068.h"

#include <set>
#include <string>

#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/ResetRegistry.h"
#include "skills/SkillHelper.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"

SKILLS_REGISTER_CLASS(SkillAlone1006);
SKILLS_REGISTER_CLASS(SkillAlone1007);
SKILLS_REGISTER_CLASS(SkillAlone1008);
SKILLS_REGISTER_CLASS(SkillAlone1009);
SKILLS_REGISTER_CLASS(SkillAlone1010);
SKILLS_REGISTER_CLASS(SkillAlone1011);
SKILLS_REGISTER_CLASS(SkillAlone1018);
SKILLS_REGISTER_CLASS(SkillAlone1019);
SKILLS_REGISTER_CLASS(SkillAlone1020);
SKILLS_REGISTER_CLASS(SkillAlone1021);
SKILLS_REGISTER_CLASS(SkillAlone1024);
SKILLS_REGISTER_CLASS(SkillAlone1025);
SKILLS_REGISTER_CLASS(SkillAlone1026);
SKILLS_REGISTER_CLASS(SkillAlone1028);
SKILLS_REGISTER_CLASS(SkillAlone1031);
SKILLS_REGISTER_CLASS(SkillAlone1040);
SKILLS_REGISTER_CLASS(SkillAlone1041);
SKILLS_REGISTER_CLASS(SkillAlone1049);
SKILLS_REGISTER_CLASS(SkillAlone1054);
SKILLS_REGISTER_CLASS(SkillAlone1058);
SKILLS_REGISTER_CLASS(SkillAlone1059);
SKILLS_REGISTER_CLASS(SkillAlone1061);
SKILLS_REGISTER_CLASS(SkillAlone1063);
SKILLS_REGISTER_CLASS(SkillAlone1068);

namespace {

// Weapon ids already reported as missing; forgotten at an engine reset.
std::set<int32_t>& MissingWeapons() {
  // A local static is built at first use, so it does not depend on the order in which static
  // objects of other sources are built.
  static std::set<int32_t> ids;
  return ids;
}
void ForgetMissingWeapons() { MissingWeapons().clear(); }
// Registered while static objects are built. Clearing the set lets a missing weapon be reported
// once more after a reset.
const engine::ResetRegistry::Entry kSkillAlone1006_1063Reset("skills.SkillAloneWeaponSwapBase", &ForgetMissingWeapons);

// Folds a missing entity and missing data into one null result. The entity keeps ownership, so
// callers fetch the pointer anew instead of storing it.
EntityData* DataOf(EntityBase* e) { return e != nullptr && e->m_EntityData ? e->m_EntityData.get() : nullptr; }

// Effect argument k as text, or null past the end.
const std::string* EffectArg(const TableTool::Skill_alone* row, size_t k) {
  return row != nullptr && k < row->Args.size() ? &row->Args[k] : nullptr;
}

}  // namespace

// ---- Counters -------------------------------------------------------------------------------

void SkillAloneCounterBase::OnInstall() {
  if (DataOf(m_Entity) == nullptr) return;
  // Set only when the counter really moves, so an install without data is not followed by a stray
  // -1.
  applied_ = true;
  Modify(1);
}

void SkillAloneCounterBase::OnUninstall() {
  // Without data the flag stays set and nothing is subtracted.
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  Modify(-1);
}

// The Modify overrides use the data without a null test, because the base checks it just before
// each call. Call them only through OnInstall and OnUninstall.
void SkillAlone1007::Modify(int32_t sign) { DataOf(m_Entity)->Modify_FlyStone(sign); }
void SkillAlone1008::Modify(int32_t sign) { DataOf(m_Entity)->Modify_FlyWater(sign); }
void SkillAlone1009::Modify(int32_t sign) { DataOf(m_Entity)->Modify_BulletThroughCount(sign); }
void SkillAlone1040::Modify(int32_t sign) { DataOf(m_Entity)->Modify_BulletLineCount(sign); }
void SkillAlone1041::Modify(int32_t sign) { DataOf(m_Entity)->Modify_ButtetSputter(sign); }
void SkillAlone1054::Modify(int32_t sign) { DataOf(m_Entity)->Modify_TurnTableCount(sign); }
void SkillAlone1058::Modify(int32_t sign) { DataOf(m_Entity)->Modify_BulletScale(sign); }
void SkillAlone1061::Modify(int32_t sign) { DataOf(m_Entity)->Modify_OnlyDemon(sign); }
void SkillAlone1063::Modify(int32_t sign) { DataOf(m_Entity)->Modify_FrontShield(sign); }

// ---- Values ---------------------------------------------------------------------------------

void SkillAlone1006::OnInstall() {
  EntityData* data = DataOf(m_Entity);
  if (data == nullptr) return;
  const std::string* text = EffectArg(m_Data, 0);
  // Kept in the member because OnUninstall subtracts this same number. A missing or unreadable
  // argument gives 0, which still counts as applied.
  ratio = text != nullptr ? SkillHelper::ArgFloat(*text, 0) : 0;
  data->Modify_HP2Attack(ratio);
  applied_ = true;
}

void SkillAlone1006::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  // Passes the stored ratio with its sign turned: an install with 0.5 is answered by -0.5.
  DataOf(m_Entity)->Modify_HP2Attack(-ratio);
}

void SkillAlone1010::OnInstall() {
  EntityData* data = DataOf(m_Entity);
  if (data == nullptr || !data->attribute) return;
  const std::string* text = EffectArg(m_Data, 0);
  // This argument comes from the effect row m_Data, not from the skill row that SkillArg reads.
  value = text != nullptr ? SkillHelper::ArgInt(*text, 0) : 0;
  data->attribute->KillVampirePercent.UpdateValuePercent(value);
  applied_ = true;
}

void SkillAlone1010::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  DataOf(m_Entity)->attribute->KillVampirePercent.UpdateValuePercent(-value);
}

void SkillAlone1011::OnInstall() {
  EntityData* data = DataOf(m_Entity);
  if (data == nullptr || !data->attribute) return;
  const std::string* text = EffectArg(m_Data, 0);
  value = text != nullptr ? SkillHelper::ArgInt(*text, 0) : 0;
  // Follows the same steps as SkillAlone1010, but on the percent for hits instead of kills.
  data->attribute->HitVampirePercent.UpdateValuePercent(value);
  applied_ = true;
}

void SkillAlone1011::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  DataOf(m_Entity)->attribute->HitVampirePercent.UpdateValuePercent(-value);
}

// ---- Weapon swaps ---------------------------------------------------------------------------

void SkillAloneWeaponSwapBase::OnInstall() {
  if (m_Entity == nullptr) return;
  auto* weapons = TableTool::LocalModelManager::Instance().Weapon_weapon();
  // The row is checked before the change, so the owner keeps its present weapon when the table or
  // the id is missing.
  if (weapons == nullptr || weapons->GetBeanById(WeaponId()) == nullptr) {
    // Once per weapon id: a run may take the skill again.
    if (MissingWeapons().insert(WeaponId()).second)
      SkillHelper::ReportBug(ClassName(), "weapon " + std::to_string(WeaponId()) + " has no row");
    return;
  }
  m_Entity->ChangeWeapon(WeaponId());
}

// ---- Piercing -------------------------------------------------------------------------------

void SkillAlone1021::OnInstall(const SkillArgs& args) {
  // What counts is that there is exactly one argument; its text is not read. With any other
  // number, ratio keeps the value it had.
  if (args.size() == 1) ratio = 0.25f;
  Apply();
}

// Makes the same choice as the overload above, but from the skill row, for an install without
// arguments.
void SkillAlone1021::OnInstall() {
  if (m_SkillData != nullptr && m_SkillData->Args.size() == 1) ratio = 0.25f;
  Apply();
}

void SkillAlone1021::Apply() {
  EntityData* data = DataOf(m_Entity);
  if (data == nullptr) return;
  // Adds one count of piercing together with its ratio; both installs meet here, so the flag is
  // set in one place.
  data->Modify_ThroughEnemy(1, ratio);
  applied_ = true;
}

void SkillAlone1021::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  // Both numbers change sign, so ratio must still hold what Apply passed.
  DataOf(m_Entity)->Modify_ThroughEnemy(-1, -ratio);
}

// ---- Second hits and bullet speed ----------------------------------------------------------

void SkillAlone1028::OnInstall() {
  EntityData* data = DataOf(m_Entity);
  // A missing or unreadable percent is a design-data error: reported, and
  // the effect adds nothing.
  if (data == nullptr || !SkillHelper::ReadArg(ClassName(), SkillArg(0), 0, percent)) return;
  // Reached only with a percent that could be read, so applied_ also tells that percent is valid.
  data->Modify_HitCreate2(1, percent, 1);
  applied_ = true;
}

void SkillAlone1028::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  DataOf(m_Entity)->Modify_HitCreate2(-1, percent, 1);
}

void SkillAlone1031::OnInstall() {
  EntityData* data = DataOf(m_Entity);
  if (data == nullptr) return;
  data->Modify_BulletSpeedRatio(0.7f, 20);
  applied_ = true;
}

void SkillAlone1031::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  DataOf(m_Entity)->Modify_BulletSpeedRatio(1, 0);
}

void SkillAlone1059::OnInstall() {
  EntityData* data = DataOf(m_Entity);
  if (data == nullptr) return;
  // Both numbers or nothing: a missing or unreadable one is reported.
  float s = 0, t = 0;
  // Reads into locals first, so a failure at the second number leaves speed and seconds untouched.
  // The second read is skipped when the first one fails.
  if (!SkillHelper::ReadArg(ClassName(), EffectArg(m_Data, 0), 0, s) ||
      !SkillHelper::ReadArg(ClassName(), EffectArg(m_Data, 1), 1, t))
    return;
  speed = s;
  seconds = t;
  data->Modify_BulletSpeedHitted(1, speed, seconds);
  applied_ = true;
}

void SkillAlone1059::OnUninstall() {
  if (!applied_ || DataOf(m_Entity) == nullptr) return;
  applied_ = false;
  // Count, speed and seconds are all negated, which mirrors the install call exactly.
  DataOf(m_Entity)->Modify_BulletSpeedHitted(-1, -speed, -seconds);
}
