/*
 * Holds buffs that keep the battle's running counters and react to kills, hits and new elements.
 * Each subscribes to its events in OnStart and must remove the same object and method pair in
 * OnRemove, or the event would keep calling a buff that is gone. The no-injury streak, skill
 * energy, kill list and damage total live in GameLogic, shared with the rest of the battle. They
 * are restored from LocalSave when a saved run is resumed, and changes to the task counters are
 * followed by a snapshot.
 */
#include "skills/buffs/BuffAlone10000_10007.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityParts.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "tables/generated/Character_Char.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_Role.h"
#include "tables/generated/Skill_Soldier.h"
#include "ui/mvc/Facade.h"

SKILLS_REGISTER_CLASS(BuffAlone10000);
SKILLS_REGISTER_CLASS(BuffAlone10001);
SKILLS_REGISTER_CLASS(BuffAlone10002);
SKILLS_REGISTER_CLASS(BuffAlone10003);
SKILLS_REGISTER_CLASS(BuffAlone10004);
SKILLS_REGISTER_CLASS(BuffAlone10007);

namespace {

constexpr int32_t kBossTypeId = 21;
constexpr int32_t kSoldierTypeId = 11;

// A saved run is being resumed.
bool Resuming() { return LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn(); }

// The run snapshot copies the task counters.
void SnapshotTasks() {
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_Task();
}

EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

// Gives 0 when there is no hero or no data, which leaves a factor of the form 1 + percent
// unchanged.
float HeroTagPercent(const std::string& tag) {
  EntityBase* hero = Hero();
  return hero != nullptr && hero->m_EntityData ? hero->m_EntityData->GetTagPercent(tag) : 0.0f;
}

}  // namespace

// ---- No-injury streak -------------------------------------------------------------------------

void BuffAlone10000::OnStart() {
  // GameLogic::Noinjury is the best streak of the run, while the member integral counts the
  // current one. Only the best is restored on resume.
  GameLogic::Noinjury = Resuming() ? LocalSave::Instance().GetNoinjury() : 0;
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone10000::DeadAction});
}

void BuffAlone10000::OnRemove() {
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone10000::DeadAction});
}

void BuffAlone10000::DeadAction(EntityBase* /*killed*/) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const int64_t current = m_Entity->m_EntityData->CurrentHP;
  // Any difference in HP since the last counted kill restarts the streak, a gain as well as a
  // loss. With three kills at 500 HP the streak is 3; a kill at 450 resets it to 0 and counts
  // itself, giving 1, and the best stays 3.
  if (current != hp) {
    integral = 0;
    hp = current;
  }
  ++integral;
  // The best only rises, and the snapshot is taken only when it does, not at each kill.
  if (GameLogic::Noinjury < integral) {
    GameLogic::Noinjury = integral;
    SnapshotTasks();
  }
}

// ---- Active-skill energy ----------------------------------------------------------------------

void BuffAlone10001::OnStart() {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  EntityData& data = *m_Entity->m_EntityData;
  if (auto* roles = TableTool::LocalModelManager::Instance().Skill_role()) {
    // The reduction is read once here, so a later change of the tag does not alter the energy
    // until the buff starts again.
    const float reduce = data.GetTagPercent("RoleSkillEnergyReduce");
    // The cost is cut by the tag's share and truncated: a row energy of 50 with a reduction of
    // 0.25 gives 37.5, stored as 37. The loop does not stop at a match, so the last row for the
    // character decides.
    for (const auto& row : roles->GetAllBeans())
      if (row && row->CharId == data.CharID)
        energy = static_cast<int64_t>((1.0f - reduce) * static_cast<float>(row->GetEnergy()));
  }
  if (LocalSave::HasInstance() && LocalSave::Instance().BattleIn_In) {
    // The saved charge is shown again as a percentage: 30 out of 40 sends 75.
    GameLogic::integral = LocalSave::Instance().BattleIn_GetIntegral();
    // A role without energy has no meaningful share; it shows as empty.
    const float shown = energy > 0 ? GameLogic::integral / static_cast<float>(energy) * 100.0f : 0.0f;
    Facade::Instance()->SendNotification("ActiveSkills", shown);
  }
  m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone10001::DeadAction});
}

void BuffAlone10001::OnRemove() {
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone10001::DeadAction});
  // The live charge and the saved one are cleared together, so a resumed run does not bring back
  // charge from a removed buff.
  GameLogic::integral = 0;
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleIn_ChangeIntegral(0);
}

void BuffAlone10001::DeadAction(EntityBase* killed) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // A kill is worth 1 unless the killed entity has a soldier row, whose energy then replaces the
  // 1, even when it is 0.
  int32_t gain = 1;
  if (killed != nullptr && killed->m_EntityData) {
    auto* soldiers = TableTool::LocalModelManager::Instance().Skill_soldier();
    if (const TableTool::Skill_Soldier* row =
            soldiers != nullptr ? soldiers->GetBeanById(killed->m_EntityData->CharID) : nullptr)
      gain = row->energy;
  }
  // The attribute is read at each kill, so a change to it during the battle counts from the next
  // kill on.
  GameLogic::AddIntegral(gain, energy * m_Entity->m_EntityData->attribute->activeSkillTimeValue.ValueLong());
  EntityBase* hero = Hero();
  // The two buffs are looked for on the current hero, while buff 2082 goes to this buff's owner
  // with the killed entity as its source.
  if (hero != nullptr && (hero->getBuffType(2117) || hero->getBuffType(2118)))
    GameLogic::SendBuff(m_Entity, killed, 2082, {});
}

// ---- Kill records -----------------------------------------------------------------------------

void BuffAlone10002::OnStart() {
  if (Resuming()) {
    GameLogic::var_entitylist = LocalSave::Instance().GetEntityList();
  } else {
    BattleModuleData& battle = GameLogic::BattleData();
    ReleaseManager* release = GameLogic::Release();
    // Without a release manager or a mode the hero index counts as 0, which allows the list to be
    // cleared below.
    ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
    const int32_t heroIndex = mode != nullptr ? mode->GetHeroIndex() : 0;
    // The list is emptied only for the first hero index of a main or challenge battle. In other
    // cases the kills already recorded are kept and new ones are added to them.
    if ((battle.isEnterSourceMain() || battle.isEnterSourceChallenge()) && heroIndex == 0)
      GameLogic::var_entitylist.clear();
  }
  // The weapon's behaviour class is "Weapon" + its id; the record keeps the
  // id's hundreds.
  weaponid = m_Entity != nullptr && m_Entity->m_Weapon ? m_Entity->m_Weapon->m_WeaponID / 100 : 0;
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Add({this, &BuffAlone10002::DeadAction});
}

void BuffAlone10002::OnRemove() {
  if (m_Entity != nullptr) m_Entity->OnMonsterDeadAction.Remove({this, &BuffAlone10002::DeadAction});
}

// Builds six text fields, each starting as "0", with codes appended after commas. Weapon 12
// killing an entity of type 21 and ClassID 3004 that has buff 2049 gives "0", "0,12", "0,3",
// "0,2", "0", "3004".
std::vector<std::string> BuffAlone10002::KillRecord(const EntityBase& killed, int32_t weaponid) {
  std::vector<std::string> record(6, "0");
  record[1] += "," + std::to_string(weaponid);
  // The two checks are independent, so an entity with a buff from both pairs gets "0,3,2", in that
  // order.
  if (killed.getBuffType(2049) || killed.getBuffType(2050)) record[2] += ",3";
  if (killed.getBuffType(2025) || killed.getBuffType(2026)) record[2] += ",2";
  // An entity without a character row counts as type 0, which matches neither constant and leaves
  // the field at "0".
  const int32_t type = killed.m_Data != nullptr ? killed.m_Data->TypeID : 0;
  if (type == kBossTypeId)
    record[3] += ",2";
  else if (type == kSoldierTypeId)
    record[3] += ",1";
  // This field is replaced rather than appended to, so it holds the bare id without the leading
  // "0,".
  record[5] = std::to_string(killed.ClassID);
  return record;
}

void BuffAlone10002::DeadAction(EntityBase* killed) {
  if (killed == nullptr || killed->IsSelf() || !killed->m_EntityData) return;
  EntityData& data = *killed->m_EntityData;
  // The event can name the same dead entity more than once; the mark set below makes sure that a
  // dead entity already counted is not recorded again.
  if (killed->GetIsDead() && data.mDeadStatus) return;
  data.mDeadStatus = true;
  GameLogic::MonsterDead(KillRecord(*killed, weaponid));
  GameLogic::MonsterDead(killed->gameObject());
  // Taken last, so that the snapshot includes the kill just recorded.
  SnapshotTasks();
}

// ---- Hurt follow-up -----------------------------------------------------------------------------

void BuffAlone10003::OnStart() {
  if (m_Entity != nullptr) m_Entity->Event_OnHitted.Add({this, &BuffAlone10003::OnHitted});
}

void BuffAlone10003::OnRemove() {
  if (m_Entity != nullptr) m_Entity->Event_OnHitted.Remove({this, &BuffAlone10003::OnHitted});
}

// The owner is both target and source of buff 10005, so the effect counts as its own.
void BuffAlone10003::OnHitted() { GameLogic::SendBuff(m_Entity, m_Entity, 10005, {}); }

// ---- Damage total -------------------------------------------------------------------------------

void BuffAlone10004::OnStart() {
  GameLogic::Weapondamage = Resuming() ? LocalSave::Instance().GetWeapondamage() : 0;
  if (m_Entity != nullptr) m_Entity->Event_Hit_Target.Add({this, &BuffAlone10004::OnHitted});
}

void BuffAlone10004::OnRemove() {
  if (m_Entity != nullptr) m_Entity->Event_Hit_Target.Remove({this, &BuffAlone10004::OnHitted});
}

void BuffAlone10004::OnHitted() {
  if (m_Entity == nullptr) return;
  // The entity just hit is preferred, with the hatred target as fallback. With neither, nothing is
  // added and no snapshot is taken.
  EntityBase* hit = m_Entity->hit_Entity.Get();
  if (hit == nullptr) hit = m_Entity->m_HatredTarget();
  if (hit == nullptr) return;
  GameLogic::Weapondamage += hit->changeHp;
  SnapshotTasks();
}

// ---- Slowed targets and new elements --------------------------------------------------------------

void BuffAlone10007::OnStart() {
  // Starting afresh forgets the elements already counted, so each can give its bonus once more.
  eList.clear();
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &BuffAlone10007::OnMakeHitWithData});
  // The event centre does not belong to the entity, so this subscription is made, and later
  // removed, even when there is no entity or action.
  GameEvents::EventCenter::AddEventListener<GameEvents::Msgs::MSGOnAfterAddElement>(
      GameEvents::Msgs::MSGOnAfterAddElement::kEventName, {this, &BuffAlone10007::OnAfterAddElement}, 0);
}

void BuffAlone10007::OnRemove() {
  eList.clear();
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &BuffAlone10007::OnMakeHitWithData});
  GameEvents::EventCenter::RemoveEventListener<GameEvents::Msgs::MSGOnAfterAddElement>(
      GameEvents::Msgs::MSGOnAfterAddElement::kEventName, {this, &BuffAlone10007::OnAfterAddElement});
}

// Works on a copy of the hit and returns it, changed or not. Only hits from this buff's owner with
// a negative real_hit, the sign of damage here, on a target whose move speed percent is below 0
// are changed.
HitStruct BuffAlone10007::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (hit.source.Get() != m_Entity || hit.real_hit >= 0 || target == nullptr || !target->m_EntityData) return hit;
  if (target->m_EntityData->attribute->MoveSpeed.ValuePercent() >= 0) return hit;
  const float plus = HeroTagPercent("ReduceMoveSpeedDamagePlus");
  // The bonus enlarges the negative value: -200 with a plus of 0.25 becomes -250. The cast drops
  // any fraction towards zero.
  hit.real_hit = static_cast<int64_t>((1.0f + plus) * static_cast<float>(hit.real_hit));
  // Buff 2191 is sent only when the target lacks it, so repeated hits on a slowed target do not
  // send it again while it lasts.
  if (HeroTagPercent("ReduceMoveSpeedPlus") > 0 && !target->getBuffType(2191)) GameLogic::SendBuff(target, 2191, {});
  return hit;
}

void BuffAlone10007::OnAfterAddElement(GameEvents::Msgs::MSGOnAfterAddElement& message) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  const float p = m_Entity->m_EntityData->GetTagPercent("AllAttributesPlus");
  const auto element = static_cast<EElementType>(message.Type);
  // Each element pays once per start of the buff. One that arrives while the tag is 0 is not
  // stored, so it can still pay if it is added again after the tag has risen. Writing !(p > 0)
  // also turns away a NaN.
  if (std::find(eList.begin(), eList.end(), element) != eList.end() || element == EElementType::eNone ||
      element == EElementType::eThunderFire || !(p > 0))
    return;
  eList.push_back(element);
  // The shortest decimal that reads back as p x 100 (0.15 gives "15").
  char text[32];
  // to_chars writes no terminating zero, so the string is built from the start of the buffer up to
  // the returned end.
  const auto written = std::to_chars(text, text + sizeof text, p * 100.0f);
  const std::string amount(text, written.ptr);
  EntityAttributeBase& attributes = *m_Entity->m_EntityData->attribute;
  // The percentage is the tag's value at this moment, so elements added at different times may
  // give different amounts. With 0.15, one new element raises attack, maximum HP and attack speed
  // by 15 percent each.
  attributes.Excute("Attack% + " + amount);
  attributes.Excute("HPMax% + " + amount);
  attributes.Excute("AttackSpeed% + " + amount);
  engine::Log::Info("element " + std::to_string(static_cast<int32_t>(element)) + " adds " + amount + "%");
}
