/*
 * Changes attributes, or sends a buff, from the skill row's text arguments when a skill is
 * installed and on later events of its owner. The level-scaled, stand-still and shield effects
 * hook delegates on the owner or its attributes and unhook them on uninstall, while the weapon and
 * attribute-string effects act once and hook nothing. Attribute changes are running sums, so an
 * effect that alters its share first takes off what it put on and then adds the new amount. The
 * level-scaled effect also keeps its counter in the run's save, which lets a later install pick it
 * up.
 */
#include "skills/effects/SkillAlone1111_1148.h"

#include <cstdlib>
#include <sstream>

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "save/LocalSave.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Skill_skill.h"
#include "tables/queries/GoodsData.h"

SKILLS_REGISTER_CLASS(SkillAlone1119);
SKILLS_REGISTER_CLASS(SkillAlone1134);
SKILLS_REGISTER_CLASS(SkillAlone1135);
SKILLS_REGISTER_CLASS(SkillAlone1137);
SKILLS_REGISTER_CLASS(SkillAlone1148);
SKILLS_REGISTER_CLASS(SkillAlone1111);
SKILLS_REGISTER_CLASS(SkillAlone1141);

namespace {

const std::string* Arg(const TableTool::Skill_skill* row, size_t k) {
  return row != nullptr && row->Args.size() > k ? &row->Args[k] : nullptr;
}
bool ReadInt(const std::string* text, int32_t& out) {
  // The whole text must be one decimal number: "12" reads, while "12a" and an empty text fail and
  // leave `out` as it was.
  if (text == nullptr || text->empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text->c_str(), &end, 10);
  if (end == nullptr || *end != '\0') return false;
  out = static_cast<int32_t>(v);
  return true;
}
// The run snapshot's own record of that skill, found again at each use;
// none without a snapshot or a record.
LocalSave::SkillDataOne* SkillAlone1119SnapshotRecord(int32_t skillId) {
  if (!LocalSave::HasInstance() || !LocalSave::Instance().mBattleIn) return nullptr;
  for (LocalSave::SkillDataOne& record : LocalSave::Instance().mBattleIn->skilldataList)
    if (record.SkillId == skillId) return &record;
  return nullptr;
}
EntityAttributeBase* AttributesOf(EntityBase* e) {
  // Gives null when the entity, its data or its attributes are missing, so callers need a single
  // test.
  return e != nullptr && e->m_EntityData ? e->m_EntityData->attribute.get() : nullptr;
}

}  // namespace

// ---- Level-scaled attribute ---------------------------------------------------------------------

float SkillAlone1119::Factor() const {
  return m_Entity != nullptr && m_Entity->m_EntityData ? m_Entity->m_EntityData->UpgradeSystemSkillsValuePercent : 1.0f;
}

void SkillAlone1119::OnInstall() {
  if (const std::string* a = Arg(m_SkillData, 0)) AttributeStr = *a;
  const int32_t id = m_SkillData != nullptr ? m_SkillData->SkillID : 0;
  LocalSave& save = LocalSave::Instance();
  // A record already kept for this skill brings its counter back. Otherwise a new one starts at 0,
  // so the attribute adds nothing until the hero gains a level.
  if (!save.GetSkillDataOne(id, skilldataone)) {
    skilldataone = LocalSaveParts::SkillDataOne{};
    skilldataone.SkillId = id;
    skilldataone.intValues = {0};
    save.SetSkillDataOne(skilldataone);
  }
  // OnUpLevel writes to `front()`, which needs at least one element, so a record that came back
  // without values gets a 0.
  if (skilldataone.intValues.empty()) skilldataone.intValues = {0};
  AddAttribute(1);
  if (m_Entity != nullptr) {
    m_Entity->OnBattleLevelUp.Add({this, &SkillAlone1119::OnUpLevel});
    m_Entity->OnUpgradeSystemSkillsValuePercentAction.Add({this, &SkillAlone1119::OnPercentChange});
    hooked_ = true;
  }
  // The level at install is the baseline; OnUpLevel counts gains from here.
  playerlevel = save.BattleIn_GetLevel();
}

void SkillAlone1119::OnUninstall() {
  RemoveAttribute(1);
  if (hooked_ && m_Entity != nullptr) {
    m_Entity->OnBattleLevelUp.Remove({this, &SkillAlone1119::OnUpLevel});
    m_Entity->OnUpgradeSystemSkillsValuePercentAction.Remove({this, &SkillAlone1119::OnPercentChange});
  }
  hooked_ = false;
}

void SkillAlone1119::Apply(float times) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData || AttributeStr.empty()) return;
  TableTool::GoodsData::GoodData data = TableTool::GoodsData::GetGoodData(AttributeStr);
  // The cast cuts towards zero for both signs, so taking off with the same counter and factor
  // undoes an earlier add exactly. A value of 5 with counter 3 and factor 1.5 gives 22.5, stored
  // as 22, and the removal gives -22.
  data.value = static_cast<int64_t>(static_cast<float>(data.value) * times);
  m_Entity->m_EntityData->ExcuteAttributes(data);
}

void SkillAlone1119::AddAttribute(float factor) { Apply(static_cast<float>(Counter()) * factor); }

void SkillAlone1119::RemoveAttribute(float factor) { Apply(-static_cast<float>(Counter()) * factor); }

void SkillAlone1119::OnUpLevel(int32_t level) {
  // A baseline of 0 means no level is known yet, so the first level reported becomes the baseline
  // and is not counted as a gain.
  if (playerlevel == 0) {
    playerlevel = level;
    return;
  }
  const float factor = Factor();
  // The old share has to come off before the counter moves, since RemoveAttribute works from the
  // current counter. Going from level 3 to 5 with counter 2 takes off 2 times the factor, raises
  // the counter to 4 and puts on 4 times the factor.
  RemoveAttribute(factor);
  skilldataone.intValues.front() += level - playerlevel;
  playerlevel = level;
  AddAttribute(factor);
  // The snapshot keeps the grown counter: its own record of the skill takes
  // the values (a record is only ever added once per skill).
  LocalSave& save = LocalSave::Instance();
  if (LocalSave::SkillDataOne* kept = SkillAlone1119SnapshotRecord(skilldataone.SkillId)) {
    *kept = skilldataone;
  } else {
    save.SetSkillDataOne(skilldataone);
  }
}

void SkillAlone1119::OnPercentChange(float change) {
  const float factor = Factor();
  // `change` is a difference, not the new factor. With Factor() at 1.0 and a change of 0.2, the
  // counter's share comes off at 1.0 and goes back on at 1.2.
  RemoveAttribute(factor);
  AddAttribute(factor + change);
}

// ---- Stand-still attack speed -------------------------------------------------------------------

void SkillAlone1134::OnInstall() {
  // Leaving here keeps `Init` false with no hook added, so OnUninstall returns at once.
  if (!ReadInt(Arg(m_SkillData, 0), speedOff) || !ReadInt(Arg(m_SkillData, 1), maxSpeed) || m_Entity == nullptr) return;
  m_Entity->OnMoveEvent.Add({this, &SkillAlone1134::MoveEvent});
  m_Entity->OnKeepMoving.Add({this, &SkillAlone1134::KeepMovingEvent});
  m_Entity->OnUpdateAction.Add({this, &SkillAlone1134::UpdateAction});
  lastTime = engine::Time::time();
  Init = true;
}

void SkillAlone1134::OnUninstall() {
  if (!Init || m_Entity == nullptr) return;
  m_Entity->OnMoveEvent.Remove({this, &SkillAlone1134::MoveEvent});
  m_Entity->OnKeepMoving.Remove({this, &SkillAlone1134::KeepMovingEvent});
  m_Entity->OnUpdateAction.Remove({this, &SkillAlone1134::UpdateAction});
  Init = false;
}

void SkillAlone1134::MoveEvent(bool /*moving*/) { ResetTimer(); }

void SkillAlone1134::ResetTimer() {
  lastTime = engine::Time::time();
  // Takes back exactly the sum given since the last reset, so the total must be cleared after this
  // line, not before it.
  if (EntityAttributeBase* a = AttributesOf(m_Entity)) a->Excute("AttackSpeed% - " + std::to_string(totalAddSpeed));
  totalAddSpeed = 0;
}

void SkillAlone1134::UpdateAction() {
  const float now = engine::Time::time();
  // The cap is tested before a step, so the last step may pass it: with `speedOff` 4 and
  // `maxSpeed` 10 the total goes 4, 8, 12 and then stops. More than one second must pass between
  // steps.
  if (now - lastTime <= 1 || totalAddSpeed >= maxSpeed) return;
  totalAddSpeed += speedOff;
  if (EntityAttributeBase* a = AttributesOf(m_Entity)) a->Excute("AttackSpeed% + " + std::to_string(speedOff));
  // The timer restarts from now, so a long frame gives one step and not one per second missed.
  lastTime = now;
}

// ---- Weapon attack, attribute strings -----------------------------------------------------------

void SkillAlone1135::OnInstall() {
  if (const std::string* a = Arg(m_SkillData, 0)) {
    std::stringstream in(*a);
    for (std::string part; std::getline(in, part, ',');) weapponIDs.push_back(part);
  }
  if (!ReadInt(Arg(m_SkillData, 1), attackRate)) return;
  // An owner without a weapon counts as holding id 0.
  const int32_t held = m_Entity != nullptr && m_Entity->m_Weapon ? m_Entity->m_Weapon->m_WeaponID : 0;
  for (const std::string& id : weapponIDs) {
    int32_t listed = 0;
    // List entries that are not plain numbers are passed over, and the break after a match means
    // an id listed twice still gives the attack once.
    if (ReadInt(&id, listed) && listed == held) {
      if (EntityAttributeBase* a = AttributesOf(m_Entity)) a->Excute("Attack% + " + std::to_string(attackRate));
      break;
    }
  }
  Init = true;
}

void SkillAlone1137::OnInstall() {
  if (const std::string* a = Arg(m_SkillData, 0))
    if (EntityAttributeBase* attributes = AttributesOf(m_Entity)) attributes->Excute(*a);
  Init = true;
}

void SkillAlone1148::OnInstall() {
  if (const std::string* a = Arg(m_SkillData, 0)) info = *a;
  AddValue();
}

void SkillAlone1148::AddValue() {
  // The target is the hero from SkillHelper, not `m_Entity`; nothing happens while there is no
  // hero or no text.
  EntityBase* hero = SkillHelper::Hero();
  if (hero != nullptr && hero->m_EntityData && !info.empty()) hero->m_EntityData->ExcuteAttributes(info);
}

// ---- Shield buff --------------------------------------------------------------------------------

void SkillAlone1111::OnInstall() {
  EntityAttributeBase* a = AttributesOf(m_Entity);
  // A non-null `a` also proves that `m_Entity` is set, which the next lines rely on.
  if (!ReadInt(Arg(m_SkillData, 0), BuffId) || a == nullptr) return;
  m_Entity->OnUseShieldAction.Add({this, &SkillAlone1111::OnShieldUsed});
  a->Shield_ValueAction.Add({this, &SkillAlone1111::OnShieldValue});
  bInit = true;
}

void SkillAlone1111::OnUninstall() {
  if (!bInit) return;
  m_Entity->OnUseShieldAction.Remove({this, &SkillAlone1111::OnShieldUsed});
  // The attributes are looked up again because they may be gone by now; their hook is removed only
  // if they are still there.
  if (EntityAttributeBase* a = AttributesOf(m_Entity))
    a->Shield_ValueAction.Remove({this, &SkillAlone1111::OnShieldValue});
  bInit = false;
}

void SkillAlone1111::OnShieldUsed() { GameLogic::SendBuff(m_Entity, m_Entity, BuffId, {}); }

// The amount and its sign are not looked at, so a loss of shield value sends the buff just as a
// gain does. The owner is both receiver and source.
void SkillAlone1111::OnShieldValue(int64_t /*change*/) { GameLogic::SendBuff(m_Entity, m_Entity, BuffId, {}); }
