// Install and removal of the skill weapons: their damage strings, the hand
// model hidden during the follow-through and the skill of 8001.
#include "weapons/SkillWeapons.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/util/Utils.h"

// Changes the owner's attack while a weapon is installed and takes the change back on removal.
// ApplyAttackModify turns "{0} - 25" into "AttackModify% - 25" and hands it to the owner's data;
// without an owner or data it does nothing. Install and removal use opposite strings, so the two
// numbers must be changed together or a remainder stays on the owner.
void ApplyAttackModify(EntityBase* owner, const std::string& format) {
  if (owner == nullptr || !owner->m_EntityData) return;
  owner->m_EntityData->ExcuteAttributes(Zek::Util::Utils::FormatString(format, "AttackModify%"));
}

namespace {

// The throw hides the hand model from the follow-through start until it ends
// or is cut short.
void HideHandDuringThrow(WeaponBase& w, EntityBase* owner) {
  // The callbacks hold a reference that can turn null, so one that runs after the owner is gone
  // does nothing.
  engine::Ref<EntityBase> ref(owner);
  w.OnAttackEndStartAction = [ref] {
    if (EntityBase* e = ref.Get()) e->WeaponHandShow(false);
  };
  auto show = [ref] {
    if (EntityBase* e = ref.Get()) e->WeaponHandShow(true);
  };
  w.OnAttackEndEndAction = show;
  w.OnAttackInterruptAction = show;
}

void ClearThrowCallbacks(WeaponBase& w) {
  w.OnAttackEndStartAction = nullptr;
  w.OnAttackEndEndAction = nullptr;
  w.OnAttackInterruptAction = nullptr;
}

}  // namespace

void Weapon8001::OnInstall() {
  EntityBase* owner = Owner();
  ApplyAttackModify(owner, "{0} - 25");
  if (owner != nullptr) {
    // The size tells whether a skill was really added; without the check, back() could name a
    // skill this weapon does not own.
    const size_t before = owner->skillsAttributeList.size();
    owner->AddSkillAttribute(throughID, {0.55f});
    added_ = owner->skillsAttributeList.size() > before ? owner->skillsAttributeList.back().get() : nullptr;
  }
  HideHandDuringThrow(*this, owner);
}

void Weapon8001::OnUnInstall() {
  EntityBase* owner = Owner();
  ApplyAttackModify(owner, "{0} + 25");
  ClearThrowCallbacks(*this);
  if (owner != nullptr && added_ != nullptr) {
    auto& list = owner->skillsAttributeList;
    // added_ is only compared, not followed, so a skill that already left the list is simply not
    // found.
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.get() == added_; });
    if (it != list.end()) {
      // Ownership moves out before the erase: the skill stays alive for Uninstall, and the list no
      // longer holds it by then.
      std::unique_ptr<EntitySkill> skill = std::move(*it);
      list.erase(it);
      skill->Uninstall();
    }
  }
  added_ = nullptr;
}

void Weapon8002::OnInstall() { ApplyAttackModify(Owner(), "{0} - 25"); }
void Weapon8002::OnUnInstall() { ApplyAttackModify(Owner(), "{0} + 25"); }

void Weapon8003::OnInstall() {
  ApplyAttackModify(Owner(), "{0} + 45");
  HideHandDuringThrow(*this, Owner());
}
void Weapon8003::OnUnInstall() {
  ApplyAttackModify(Owner(), "{0} - 45");
  ClearThrowCallbacks(*this);
}

void Weapon8004::OnInstall() {
  // The bow's own install is kept; the damage change comes on top.
  Weapon1001::OnInstall();
  ApplyAttackModify(Owner(), "{0} - 15");
}
void Weapon8004::OnUnInstall() {
  Weapon1001::OnUnInstall();
  ApplyAttackModify(Owner(), "{0} + 15");
}

WEAPONS_REGISTER_CLASS(Weapon8001)
WEAPONS_REGISTER_CLASS(Weapon8002)
WEAPONS_REGISTER_CLASS(Weapon8003)
WEAPONS_REGISTER_CLASS(Weapon8004)
WEAPONS_REGISTER_CLASS(Weapon1010501)
WEAPONS_REGISTER_CLASS(Weapon1010601)
