// ShowHeroAttr: the rows of the attribute overlay and its GUI pass.
#include "entity_view/ShowHeroAttr.h"

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/util/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/DebugGui.h"

namespace {
// Draws an entity's live values as a text list and registers the component by name during static
// initialisation. Start() finds the entity on the component's own object, and LateUpdate() draws
// the area, the toggle and, while the list is open, what Rows() returns. Rows() reads the
// attributes afresh on each call and ends with one row for each name from TagNames(). No values
// are cached between passes; only the scroll position and the open flag carry over.
const bool kShowHeroAttrRegistered = [] {
  engine::ComponentTypes::Register<ShowHeroAttr>("ShowHeroAttr");
  return true;
}();

std::string ShowHeroAttrWhole(int64_t value) { return std::to_string(value); }
std::string ShowHeroAttrFloat(float value) { return Zek::Util::NumberText::General(value); }
}  // namespace

// With no EntityBase on the same object the reference stays empty and LateUpdate() draws nothing.
void ShowHeroAttr::Start() { entity = engine::Ref<EntityBase>(gameObject()->GetComponent<EntityBase>()); }

// The list is built on the first call and then shared by reference. Its order is the order of the
// tag rows, and each string is the key passed to the entity data, so a changed spelling looks up
// another tag.
const std::vector<std::string>& ShowHeroAttr::TagNames() {
  // The element damages first and the drone tags last, the tags the game
  // reads in between.
  static const std::vector<std::string> names = {
      "FireDamage",
      "IceDamage",
      "ThunderDamage",
      "PoisonDamage",
      "AllAttributesPlus",
      "AllKindBallDamagePlus",
      "AllKindDamagePlus",
      "BulletNumAttackBoost",
      "BulletPoisonDamagePlus",
      "BulletPoisonMaxDamagePlus",
      "CollectAddMoveSpeed",
      "CollectChargedAttack",
      "CollectRange",
      "GrenadeFireShootReduce",
      "LaserFireDamage",
      "PoisonMaxHitRatio",
      "RainCritPlus",
      "RainDamagePlus",
      "RainRangeScale",
      "RebornAttack",
      "RoleSkillEnergyReduce",
      "SkillCard5ShieldAdd",
      "SkillCard6HPRecover",
      "SkillLearnAttackSpeedBoost",
      "TalentKillBossHPRecover",
      "TalentLowHPAttack",
      "TalentRebornHP",
      "ThroughEnemyHurtNoReduce",
      "ThunderBulletCount",
      "WaveCompleteHPRecover",
      "DroneDuration",
      "DroneNeedEnergyReduce",
      "DroneAttack",
  };
  return names;
}

// Needs no component instance, so the rows can be had without drawing them. The order of the calls
// below is the order on screen.
std::vector<std::pair<std::string, std::string>> ShowHeroAttr::Rows(EntityBase& e) {
  std::vector<std::pair<std::string, std::string>> rows;
  rows.emplace_back("名字", e.gameObject()->name());
  rows.emplace_back("击杀", ShowHeroAttrWhole(static_cast<int64_t>(GameLogic::var_entitylist.size())));
  rows.emplace_back("敌人", ShowHeroAttrWhole(GameLogic::EnemyCount()));
  EntityData* data = e.m_EntityData.get();
  // An entity without data or attributes still yields the three rows above; everything below
  // dereferences both.
  if (data == nullptr || data->attribute == nullptr) return rows;
  const EntityAttributeBase& a = *data->attribute;
  rows.emplace_back("护盾次数", ShowHeroAttrWhole(data->Shield_CurrentCount));
  rows.emplace_back("护盾", ShowHeroAttrWhole(a.Shield.Value));
  rows.emplace_back("护盾当前值", ShowHeroAttrWhole(data->Shield_CurrentHitValue));
  // The two helpers pick the text form: whole takes an integer of up to 64 bits, rate a float. A
  // fractional attribute passed to whole would lose its fraction, so the choice must follow the
  // attribute's type.
  auto whole = [&rows](const char* caption, int64_t v) { rows.emplace_back(caption, ShowHeroAttrWhole(v)); };
  auto rate = [&rows](const char* caption, float v) { rows.emplace_back(caption, ShowHeroAttrFloat(v)); };
  whole("HPValue", a.HPValue.Value);
  whole("HPAdd", a.HPAdd.Value);
  rate("HPAddPercent", a.HPAddPercent.Value);
  whole("AttackValue", a.AttackValue.Value);
  whole("DefenceValue", a.DefenceValue.Value);
  whole("MoveSpeed", a.MoveSpeed.Value);
  rate("Attack_Value", a.Attack_Value.Value);
  rate("Damage_Resistance", a.Damage_Resistance.Value);
  rate("HitRate", a.HitRate.Value);
  rate("MissRate", a.MissRate.Value);
  rate("CritRate", a.CritRate.Value);
  rate("CritDefRate", a.CritDefRate.Value);
  rate("BlockRate", a.BlockRate.Value);
  rate("CritValue", a.CritValue.Value);
  rate("AttackSpeed", a.AttackSpeed.Value);
  // The two vampire results are read directly, without the Value member that the attributes around
  // them have.
  whole("HitVampireResult", a.HitVampireResult);
  whole("KillVampireResult", a.KillVampireResult);
  rate("TrapDef", a.TrapDef.Value);
  rate("HitFromFly", a.HitFromFly.Value);
  rate("HitToFlyPercent", a.HitToFlyPercent.Value);
  whole("HitToFly", a.HitToFly.Value);
  whole("BodyHittedCount", a.BodyHittedCount.Value);
  rate("BodyHitted", a.BodyHitted.Value);
  whole("BulletDef", a.BulletDef.Value);
  rate("BulletDefPercent", a.BulletDefPercent.Value);
  whole("StaticReduce", a.StaticReduce.Value);
  rate("StaticReducePercent", a.StaticReducePercent.Value);
  rate("HitFromBoss", a.HitFromBoss.Value);
  rate("HitToBossPercent", a.HitToBossPercent.Value);
  whole("HitToBoss", a.HitToBoss.Value);
  rate("HitToElitePercent", a.HitToElitePercent.Value);
  whole("HitToElite", a.HitToElite.Value);
  rate("碰撞减伤", a.BodyHitted.Value);
  rate("HeadShot", a.HeadShot.Value);
  whole("ReboundHit", a.ReboundHit.Value);
  rate("ReboundTargetPercent", a.ReboundTargetPercent.Value);
  rate("AttackModify", a.AttackModify.Value());
  whole("ExtraSkill", a.ExtraSkill.Value);
  rate("ExpGet", a.ExpGet.Value);
  whole("RebornCount", a.RebornCount.Value);
  rate("HitBack", a.HitBack.Value);
  whole("BodyHit", a.BodyHit.Value);
  rate("BodyScale", a.BodyScale.Value);
  whole("RotateSpeed", a.RotateSpeed.Value);
  rate("CritSuperRate", a.CritSuperRate.Value);
  rate("CritSuperValue", a.CritSuperValue.Value);
  whole("BodyHitAttackRate", a.BodyHitAttackRate.Value);
  whole("DamageAdd", a.DamageAdd.Value);
  rate("DamageAddPercent", a.DamageAddPercent.Value);
  rate("ForwardAttackValue", a.ForwardAttackValue.Value);
  rate("ForSideAttackValue", a.ForSideAttackValue.Value);
  rate("SideAttackValue", a.SideAttackValue.Value);
  rate("环绕球速度", data->encirclSpeed);
  // The empty value marks a heading: LateUpdate() then draws the caption alone, without the colon.
  rows.emplace_back("====== SPTag ======", "");
  for (const std::string& tag : TagNames()) {
    const int32_t value = data->GetTagValue(tag);
    // A tag can hold a whole number or a percentage, and a whole number other than zero wins. A
    // tag value of 3 shows "3" and its percentage is not read; a tag value of 0 shows the
    // percentage, even if that is zero too.
    rows.emplace_back(tag, value != 0 ? ShowHeroAttrWhole(value) : ShowHeroAttrFloat(data->GetTagPercent(tag)));
  }
  return rows;
}

void ShowHeroAttr::LateUpdate() {
  // Checked before the first Begin call, so leaving here opens no GUI group that would need
  // closing.
  EntityBase* e = entity.Get();
  if (e == nullptr) return;
  const float width = static_cast<float>(engine::Screen::width());
  // On a screen 1280 wide with fWidth 200 the area starts at 1280 - 200 - 200 = 880 and ends at
  // 1080, which leaves 200 free at the right edge.
  engine::DebugGui::BeginArea({width - fWidth - 200, 0, fWidth, static_cast<float>(engine::Screen::height())});
  // The position goes in and the returned one is stored; without that the scrolling would not last
  // to the next pass.
  scrollPosition = engine::DebugGui::BeginScrollView(scrollPosition);
  // Drawn outside the condition below, so a closed list can be opened again.
  showHeroAttri = engine::DebugGui::Toggle(showHeroAttri, "主角属性");
  if (showHeroAttri) {
    engine::DebugGui::BeginVertical();
    engine::DebugGui::SetLabelStyle(fontSize);
    // The loop keeps the returned vector alive until it ends, so binding to its pairs by reference
    // is fine.
    for (const auto& [caption, value] : Rows(*e))
      engine::DebugGui::Label(value.empty() ? caption : caption + ": " + value);
    engine::DebugGui::EndVertical();
  }
  // Both closing calls run whether the list is open or not, in the reverse order of their Begin
  // calls, to keep the groups paired.
  engine::DebugGui::EndScrollView();
  engine::DebugGui::EndArea();
}
