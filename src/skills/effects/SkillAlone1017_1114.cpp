/*
 * Passive effects that act through their owner's events: install hooks a handler to a hit, attack
 * or bullet notice, the handler runs at each notice, and uninstall unhooks it. A flag set once the
 * hook is made lets uninstall act only after an install that got that far, and only once. The
 * effects also meet through state kept on entities: 1105 puts buff 2055 on a target, where 1091
 * and 1092 look for it, and several effects add an element to the owner, while 1114 asks which
 * elements it holds. 1100 and 1101 react to no event and do their work at install.
 */
#include "skills/effects/SkillAlone1017_1114.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityParentBase.h"
#include "entities/HittedData.h"
#include "framework/data/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Character_Char.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"

SKILLS_REGISTER_CLASS(SkillAlone1017);
SKILLS_REGISTER_CLASS(SkillAlone1085);
SKILLS_REGISTER_CLASS(SkillAlone1091);
SKILLS_REGISTER_CLASS(SkillAlone1092);
SKILLS_REGISTER_CLASS(SkillAlone1097);
SKILLS_REGISTER_CLASS(SkillAlone1100);
SKILLS_REGISTER_CLASS(SkillAlone1101);
SKILLS_REGISTER_CLASS(SkillAlone1105);
SKILLS_REGISTER_CLASS(SkillAlone1114);

namespace {

constexpr int32_t kFinishingMark = 2055;

// A guard look of that template under `parent`, its bullet-blocking parts
// recording the owner; none when the template is missing.
engine::Ref<engine::GameObject> GuardLook(const std::string& path, engine::Transform* parent, EntityBase* owner) {
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (!source || parent == nullptr) return {};
  engine::Ref<engine::GameObject> look = engine::Instantiate(source, parent);
  if (!look) return {};
  // Puts the look on the parent's origin, whatever offset the template was saved with.
  look->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  for (EntityParentBase* part : look->GetComponentsInChildren<EntityParentBase>()) part->SetEntityParent(owner);
  return look;
}

// Adds or takes back one element; an entity without data is passed over. 1017, 1091 and 1097 may
// all add ice to the same owner, so each add at install needs exactly one removal at uninstall.
void Element(EntityBase* e, EElementType element, bool add) {
  if (e == nullptr || !e->m_EntityData) return;
  if (add) {
    e->m_EntityData->AddElement(element);
  } else {
    e->m_EntityData->RemoveElement(element);
  }
}

}  // namespace

// ---- Ice guard --------------------------------------------------------------------------------

void SkillAlone1017::OnInstall() {
  if (m_Entity == nullptr) return;
  Element(m_Entity, EElementType::eIce, true);
  const std::string* kind = SkillArg(0);
  // Just the exact argument "1016_02" picks the ice look; a missing argument or other text gives
  // the thunder look. The element added above is ice in both cases.
  const char* path = kind != nullptr && *kind == "1016_02" ? "Effect/Attributes/Ice_Protected_hb"
                                                           : "Effect/Attributes/Thunder_Protected";
  obj = GuardLook(path, m_Entity->transform(), m_Entity);
  m_Entity->Event_OnHitted.Add({this, &SkillAlone1017::OnHitted});
  hooked_ = true;
}

void SkillAlone1017::OnUninstall() {
  // Without the flag a second uninstall would take away ice that another effect had added.
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnHitted.Remove({this, &SkillAlone1017::OnHitted});
  Element(m_Entity, EElementType::eIce, false);
}

void SkillAlone1017::OnHitted() {
  EntityBase* hitter = m_Entity->hit_Entity.Get();
  if (hitter == nullptr || hitter->m_Data == nullptr || hitter->m_Data->Attackrangetype != 1) return;
  GameLogic::SendBuff(hitter, hitter, 2024, {});
}

// ---- Poison burst -----------------------------------------------------------------------------

void SkillAlone1085::OnInstall() {
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  m_Entity->m_EntityAction->PlayerFrontBulletHitAction.Add({this, &SkillAlone1085::OnFrontBulletHit});
  hooked_ = true;
}

void SkillAlone1085::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = false;
  m_Entity->m_EntityAction->PlayerFrontBulletHitAction.Remove({this, &SkillAlone1085::OnFrontBulletHit});
}

void SkillAlone1085::OnFrontBulletHit(BulletBase* bullet) {
  const float now = engine::Time::time();
  // timer starts at -1000, so the very first hit passes even at time 0. After a burst at 10 s,
  // hits before 16 s end here.
  if (now - timer < 6) return;
  // The wait starts before the null checks below, so a notice that ends in one of them uses it up
  // too.
  timer = now;
  ratio = 5 + (m_Entity->m_EntityData ? m_Entity->m_EntityData->GetTagPercent("PoisonMaxHitRatio") : 0.0f);
  if (bullet == nullptr) return;
  const engine::Vector3 at = bullet->transform()->position();
  BulletHelper::CreateBulletFxWithRotation(m_Entity, 6200011, at, engine::Quaternion::Identity());
  EntityManager* registry = SkillHelper::Registry();
  EntityBase* hero = SkillHelper::Hero();
  if (registry == nullptr || hero == nullptr || !m_Entity->m_EntityData) return;
  // The registry's list is shared: copy it before hitting changes it.
  const std::vector<EntityBase*> near = registry->GetRoundPosEntities(at, 6, false);
  const double attack = static_cast<double>(m_Entity->m_EntityData->attribute->AttackValue.ValueLong());
  for (EntityBase* e : near) {
    // The order of the list decides who takes the largest hit; a null entry is skipped without
    // lowering the ratio.
    if (e == nullptr) continue;
    // With attack 15 and a PoisonMaxHitRatio bonus of 0.5 the first amount is 5.5 x 15 = 82.5,
    // rounded up to 83; then follow 68, 53, 38, 23, and 15 for every further enemy.
    const int64_t damage = static_cast<int64_t>(std::ceil(static_cast<double>(ratio) * attack));
    DamageTrackerMgr::Instance().SetDamageName("SkillAlone1085");
    // The hit goes out in the hero's name, although the attack value is the owner's.
    GameLogic::SendHit_Skill(hero, e, -damage, EElementType::ePoison);
    ratio = std::max(1.0f, ratio - 1);
  }
}

// ---- Marks that follow the finishing mark ------------------------------------------------------

void SkillAlone1091::OnInstall() {
  if (m_Entity == nullptr) return;
  Element(m_Entity, EElementType::eIce, true);
  m_Entity->Event_Hit_Target.Add({this, &SkillAlone1091::OnHitTarget});
  hooked_ = true;
}

void SkillAlone1091::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_Hit_Target.Remove({this, &SkillAlone1091::OnHitTarget});
  Element(m_Entity, EElementType::eIce, false);
}

// The notice carries no target, so the owner's current hatred target is taken. BuffId() is
// virtual: 1092 runs this same code with its own buff.
void SkillAlone1091::OnHitTarget() {
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  if (target->getBuffType(kFinishingMark)) {
    // The receiver comes first in SendBuff: here the owner gains the buff, while 1105 sends its
    // mark to the target with the owner as source.
    GameLogic::SendBuff(m_Entity, target, BuffId(), {});
  } else if (target->getBuffType(BuffId())) {
    target->RemoveDebuff(BuffId());
  }
}

void SkillAlone1105::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->Event_Hit_Target.Add({this, &SkillAlone1105::OnHitTarget});
  hooked_ = true;
}

void SkillAlone1105::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_Hit_Target.Remove({this, &SkillAlone1105::OnHitTarget});
}

void SkillAlone1105::OnHitTarget() {
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  // One wound must reach ten by itself, as the counts are not added up: 9 of 2019 and 9 of 2020
  // leave the target unmarked.
  if (target->getBuffHurtCount(2019) > 9 || target->getBuffHurtCount(2020) > 9)
    GameLogic::SendBuff(target, m_Entity, kFinishingMark, {});
}

// ---- Distance bonus ---------------------------------------------------------------------------

int32_t SkillAlone1097::Step(float distance) {
  // Written as a negation so that a NaN distance gives -1 as well. Exactly 4 gives -1, 4.5 gives
  // step 0, 6.7 gives 2, and 8 or more gives 4.
  if (!(distance > 4)) return -1;
  return std::clamp(static_cast<int32_t>(distance) - 4, 0, 4);
}

void SkillAlone1097::OnInstall() {
  if (m_Entity == nullptr) return;
  Element(m_Entity, EElementType::eIce, true);
  m_Entity->Event_OnAttack.Add({this, &SkillAlone1097::OnAttack});
  hooked_ = true;
}

void SkillAlone1097::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->Event_OnAttack.Remove({this, &SkillAlone1097::OnAttack});
  Element(m_Entity, EElementType::eIce, false);
}

void SkillAlone1097::OnAttack() {
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr || !m_Entity->m_EntityData) return;
  // The old bonus goes before the range check, so a target at 4 or nearer leaves the owner without
  // one. The amount is worked out again from mul and var_index, so neither may change between the
  // add and this removal.
  if (applied_) {
    m_Entity->m_EntityData->ExcuteAttributes(fmt::format("AttackValue% - {}", mul * static_cast<float>(var_index)));
    applied_ = false;
    var_index = 0;
  }
  const engine::Vector3 a = m_Entity->position(), b = target->position();
  const float d = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  const int32_t step = Step(d);
  if (step < 0) return;
  // With mul 10 and a target 6.7 away, step is 2 and AttackValue% rises by 20; the next attack
  // with a target subtracts the same 20. Step 0 adds nothing but still counts as applied.
  m_Entity->m_EntityData->ExcuteAttributes(fmt::format("AttackValue% + {}", mul * static_cast<float>(step)));
  var_index = step;
  applied_ = true;
}

// ---- Thunder and fire looks -------------------------------------------------------------------

void SkillAlone1100::OnInstall() {
  if (m_Entity == nullptr) return;
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(2001007, m_Entity->position());
  Element(m_Entity, EElementType::eThunder, true);
  applied_ = true;
  effect = m_Entity->PlayEffect(3000015);
}

void SkillAlone1100::OnUninstall() {
  if (!applied_) return;
  applied_ = false;
  Element(m_Entity, EElementType::eThunder, false);
}

void SkillAlone1101::OnInstall() {
  if (m_Entity == nullptr) return;
  engine::Transform* body = m_Entity->transform();
  // Walks by position to the ninth child of the owner and then to that one's second child, so
  // reordering the model's children would hang the look elsewhere. If either is absent, the
  // owner's own transform is used.
  body = body != nullptr && body->childCount() > 8 ? body->GetChild(8) : nullptr;
  body = body != nullptr && body->childCount() > 1 ? body->GetChild(1) : nullptr;
  obj = GuardLook("Effect/Attributes/Fire_Protected", body != nullptr ? body : m_Entity->transform(), m_Entity);
}

// ---- Element hit bonus ------------------------------------------------------------------------

void SkillAlone1114::OnInstall() {
  const std::string* element = SkillArg(0);
  const std::string* share = SkillArg(1);
  if (m_Entity == nullptr || element == nullptr || share == nullptr) return;
  constexpr int32_t kBad = -1;
  const int32_t e = SkillHelper::ArgInt(*element, kBad);
  const float r = SkillHelper::ArgFloat(*share, std::nanf(""));
  // -1 and NaN stand for arguments that do not parse. An argument of -1 therefore also leaves
  // here, without the range report below.
  if (e == kBad || std::isnan(r)) return;
  // Element counts are kept for the element numbers 0 to 4 only.
  if (e < 0 || e > 4) {
    SkillHelper::ReportBug(ClassName(),
                           "OnInstall " + ClassName() + " element " + std::to_string(e) + " is not 0 to 4");
    return;
  }
  elementId = e;
  rate = r;
  m_Entity->OnBulletHitAction.Add({this, &SkillAlone1114::OnBulletHit});
  bInit = true;
}

void SkillAlone1114::OnUninstall() {
  if (!bInit || m_Entity == nullptr) return;
  bInit = false;
  m_Entity->OnBulletHitAction.Remove({this, &SkillAlone1114::OnBulletHit});
}

// The element is looked up at each hit, so the bonus follows elements gained or lost after
// install. A rate of 0.3 sets the ratio to 1.3 and replaces the old value, so two such effects on
// one owner do not add up: the last to run wins.
void SkillAlone1114::OnBulletHit(const HittedData& hitted) {
  if (!m_Entity->m_EntityData) return;
  const auto& counts = m_Entity->m_EntityData->mBuffAttrList;
  auto it = counts.find(static_cast<EElementType>(elementId));
  if (it == counts.end() || it->second.count <= 0) return;
  // The hit rules hand their own record to this notice and read its ratio
  // after it, so the notice may set it.
  const_cast<HittedData&>(hitted).hitratio = 1 + rate;
}
