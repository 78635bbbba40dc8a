/*
 * Adds elements and split numbers to the owner's EntityData, hangs effect objects on the hero and
 * the weapon hand, and swaps the weapon's BulletID on a count of attacks. The classes act at
 * install and answer it at uninstall, so what has to survive between the two, such as effect
 * references and the attack counter, lives in the skill object. Small helpers reach the data, look
 * up an Fx_fx row and place or return its object. The counted bullet is driven by the
 * OnReplaceFire event, which is joined at install and left at uninstall.
 */
#include "skills/effects/SkillAlone2710_9202.h"

#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/core/Transform.h"
#include "skills/SkillHelper.h"
#include "tables/generated/Fx_fx.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/WeaponBase.h"

SKILLS_REGISTER_CLASS(SkillAlone9001);
SKILLS_REGISTER_CLASS(SkillAlone9002);
SKILLS_REGISTER_CLASS(SkillAlone9003);
SKILLS_REGISTER_CLASS(SkillAlone9004);
SKILLS_REGISTER_CLASS(SkillAlone2710);
SKILLS_REGISTER_CLASS(SkillAlone2711);
SKILLS_REGISTER_CLASS(SkillAlone9200);
SKILLS_REGISTER_CLASS(SkillAlone9201);
SKILLS_REGISTER_CLASS(SkillAlone9202);

namespace {

constexpr int32_t kHeroLook = 9030064;
constexpr int32_t kHandLook = 9030065;
constexpr int32_t kHeroLook2 = 9030075;
constexpr int32_t kLookSound = 2001007;

EntityData* SkillAlone9001_9202Data(EntityBase* e) { return e != nullptr ? e->m_EntityData.get() : nullptr; }

const TableTool::Fx_fx* SkillAlone9001_9202FxRow(int32_t id) {
  auto* model = TableTool::LocalModelManager::Instance().Fx_fx();
  return model != nullptr ? model->GetBeanById(id) : nullptr;
}

// That row's object on the hero's body node its row names.
engine::Ref<engine::GameObject> SkillAlone9001_9202PutOnHero(int32_t fxId) {
  // The row comes first because its Node names the attachment point. Without a row the result is
  // an empty reference; without a hero PutEffect gets a null parent.
  const TableTool::Fx_fx* fx = SkillAlone9001_9202FxRow(fxId);
  if (fx == nullptr) return {};
  EntityBase* hero = SkillHelper::Hero();
  return SkillHelper::PutEffect(fx, hero != nullptr ? hero->GetKetNode(fx->Node) : nullptr);
}

// Takes the caller's field by reference and leaves it null, so a second uninstall finds nothing to
// return and the pool does not get the same object twice.
void SkillAlone9001_9202GiveBack(engine::Ref<engine::GameObject>& o) {
  if (o) GameLogic::EffectCache(o.Get());
  o = nullptr;
}

}  // namespace

// ---- Elements and split numbers ------------------------------------------------------------------

void SkillAloneElementGrant::OnInstall() {
  if (EntityData* d = SkillAlone9001_9202Data(m_Entity)) d->AddElement(element_);
}

void SkillAloneElementGrant::OnUninstall() {
  if (EntityData* d = SkillAlone9001_9202Data(m_Entity)) d->RemoveElement(element_);
}

void SkillAlone2710::OnInstall() {
  EntityData* d = SkillAlone9001_9202Data(m_Entity);
  if (d == nullptr) return;
  d->AddElement(EElementType::eIce);
  d->Modify_HitCreate2(2, 0.25f, 0.3f);
}

void SkillAlone2710::OnUninstall() {
  // The bullet count travels as a signed change, so -2 answers the +2 of the install.
  if (EntityData* d = SkillAlone9001_9202Data(m_Entity)) d->Modify_HitCreate2(-2, 0, 0);
}

void SkillAlone2711::OnInstall() {
  if (EntityData* d = SkillAlone9001_9202Data(m_Entity)) d->Modify_HitCreate2(0, 0.25f, 0.5f);
}

void SkillAlone2711::OnUninstall() {
  if (EntityData* d = SkillAlone9001_9202Data(m_Entity)) d->Modify_HitCreate2(0, 0, 0);
}

// ---- Looks on the hero ---------------------------------------------------------------------------

void SkillAlone9200::OnInstall() {
  if (m_Entity == nullptr) return;
  m_Entity->PlaySound(kLookSound);
  effect = SkillAlone9001_9202PutOnHero(kHeroLook);
  playEffect();
}

void SkillAlone9200::playEffect() {
  if (m_Entity == nullptr) return;
  engine::GameObject* hand = m_Entity->m_WeaponHand.Get();
  handEffect_ =
      SkillHelper::PutEffect(SkillAlone9001_9202FxRow(kHandLook), hand != nullptr ? hand->transform() : nullptr);
}

void SkillAlone9200::OnUninstall() {
  SkillAlone9001_9202GiveBack(effect);
  SkillAlone9001_9202GiveBack(handEffect_);
}

void SkillAlone9201::OnInstall() { effect = SkillAlone9001_9202PutOnHero(kHeroLook2); }

void SkillAlone9201::OnUninstall() { SkillAlone9001_9202GiveBack(effect); }

// ---- Special bullet every Nth attack -------------------------------------------------------------

void SkillAlone9202::OnInstall() {
  // A missing argument is reported but does not stop the install: maxCount keeps its default of 3
  // and the skill still subscribes.
  if (m_Data != nullptr && !m_Data->Args.empty())
    maxCount = SkillHelper::ArgInt(m_Data->Args[0], 0);
  else
    SkillHelper::ReportBug(ClassName(), "OnInstall " + ClassName() + " argument 0 is missing");
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnReplaceFire.Add(engine::Callback<void()>(this, &SkillAlone9202::OnReplaceFire));
}

void SkillAlone9202::OnUninstall() {
  if (m_Entity == nullptr) return;
  // The callback is rebuilt here instead of being stored, so it has to name the same object and
  // method as the one added at install.
  if (m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnReplaceFire.Remove(engine::Callback<void()>(this, &SkillAlone9202::OnReplaceFire));
  // Without the skill the weapon goes back to its own bullet.
  auto* weapon = dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get());
  // Resets the weapon only while it still carries this skill's bullet; a BulletID set by something
  // else in the meantime is left alone.
  if (weapon != nullptr && weapon->m_Data != nullptr && weapon->BulletID == bulletid)
    weapon->BulletID = weapon->m_Data->WeaponID;
}

void SkillAlone9202::OnReplaceFire() {
  auto* weapon = m_Entity != nullptr ? dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get()) : nullptr;
  // With maxCount 3, attacks 1 and 2 bring the counter to 1 and 2 and use the weapon's own bullet;
  // attack 3 reaches 3, sets the special one and restarts at 0. A maxCount of 1 or less makes
  // every attack special.
  ++attackCount;
  if (attackCount < maxCount) {
    // Written again at each ordinary attack, since the special bullet of the previous round would
    // otherwise stay on the weapon.
    if (weapon != nullptr && weapon->m_Data != nullptr) weapon->BulletID = weapon->m_Data->WeaponID;
  } else {
    attackCount = 0;
    if (weapon != nullptr) weapon->BulletID = bulletid;
  }
}
