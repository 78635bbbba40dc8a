/*
 * Keeps a pet entity on a circle round the hero, aims it, gives it an attack worked out from the
 * hero's, and swaps its weapon or hides it when a timed form runs out. UpdateProcess drives this:
 * expiry comes first and ends the step, then come the base step, turning, placement, aim and
 * attack. The hero is looked up afresh for placement and attack, and those parts are skipped when
 * there is none. IsSkillMode, m_IsForeverActive and isDead are the shared state that decides
 * whether the timer runs and what its end means.
 */
#include "entities/EntityExtBabyBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "framework/scene/GameUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/res/ComponentTypes.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/GoodsData.h"
#include "weapons/WeaponBase.h"

namespace {
const bool kEntityExtBabyBaseRegistered = [] {
  // The cast is needed because &EntityBase::checkFrequence has the type float EntityBase::*, not a
  // member pointer of the derived class.
  engine::ComponentTypes::Register<EntityExtBabyBase>("EntityExtBabyBase")
      .Field("checkFrequence", static_cast<float EntityExtBabyBase::*>(&EntityBase::checkFrequence));
  return true;
}();

constexpr int32_t kAliveEffect = 90300001;
constexpr int32_t kDeadEffect = 90300002;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Heading in degrees about +y of a flat direction, 0 along +z and 90 along +x,
// in [0, 360).
float Heading(engine::Vector3 v) {
  float a = std::atan2(v.x, v.z) / kDegToRad;
  // atan2 is negative on the -x side: (-1, 0, 0) gives -90, which becomes 270.
  if (a < 0) a += 360.0f;
  return a;
}

EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}
}  // namespace

void EntityExtBabyBase::OnInit() {
  isNeedUpdateRoation = false;
  EntityBabyBase::OnInit();
  // Written after the base set-up, so this value holds whatever that did. Turning also needs
  // isNeedUpdateRoation, cleared above.
  TargetRoationEnable = true;
}

void EntityExtBabyBase::SetAlive() {
  // IsSkillMode and LifeTime stay as they are, so a caller that starts a timed form has to set
  // them itself.
  lifespanTimer = 0;
  isDead = false;
  if (gameObject() != nullptr) gameObject()->SetActive(true);
  if (engine::Ref<engine::GameObject> fx = PlayEffect(kAliveEffect, position()); fx != nullptr) {
    fx->transform()->SetLocalRotation(engine::Quaternion::Identity());
    fx->transform()->SetLocalPosition(engine::Vector3(0, 3, 0));
  }
}

void EntityExtBabyBase::ExcuteChangeWeapon() {
  // Cleared before the weapon changes, because WeaponHandUpdate reads the flag when it picks a
  // model and UpdateProcess runs the timer only while it is set.
  IsSkillMode = false;
  if (IsDestoryBullet) OnWillDead.Invoke();
  // Weapon 4107 leads to 4207; with no weapon the requested id is 100.
  const int32_t current = m_Weapon ? m_Weapon->m_WeaponID : 0;
  ChangeWeapon(current + 100);
  babyStateChange.Invoke();
}

void EntityExtBabyBase::ExcuteDead() {
  // From here on UpdateProcess returns at once, until SetAlive clears the flag.
  isDead = true;
  if (gameObject() != nullptr) gameObject()->SetActive(false);
  engine::Transform* rotate = m_Body != nullptr ? m_Body->RotateMask() : nullptr;
  PlayEffect(kDeadEffect, rotate != nullptr ? rotate->position() : position());
  OnWillDead.Invoke();
}

void EntityExtBabyBase::updateRotationToTarget() {
  EntityBase* target = m_HatredTarget();
  auto* aim = dynamic_cast<AttackControl*>(m_AttackCtrl.get());
  if (target == nullptr || !isNeedUpdateRoation || aim == nullptr || !aim->RotateOver()) return;
  aim->RotateUpdate(target);
}

void EntityExtBabyBase::followHeroPos() {
  EntityBase* hero = Hero();
  if (hero == nullptr) return;
  // 1, 2. The circle round the hero
  const engine::Vector3 h = hero->position();
  const engine::Vector3 c(h.x, kHeight, h.z);
  float d = 0;
  if (hero->child != nullptr) {
    d = std::fmod(hero->child->transform()->localEulerAngles().y, 360.0f);
    // fmod keeps the sign, so a yaw of -90 becomes 270 and the half-circle test below works on [0,
    // 360).
    if (d < 0) d += 360.0f;
  }
  // 3 to 5.
  const float theta = static_cast<float>((m_WeaponIndex % 2) * 90) + (d >= 0 && d < 180 ? 225.0f : 45.0f);
  // The slot lies on the side the hero looks away from: at yaw 90 an even m_WeaponIndex gives
  // theta 225 and an odd one 315, both with negative x.
  directionB = engine::Vector3(std::sin(theta * kDegToRad), 0, std::cos(theta * kDegToRad));
  const engine::Vector3 t = c + directionB * b_radius;
  // 6, 7. From where it is to where it goes
  startAngle = Heading(position() - c);
  endAngle = Heading(t - c);
  // The clamp stops a long frame from overshooting. At speed 2.5 a step of 0.02 s covers 0.05 of
  // the remaining angle, and one of 0.4 s or more covers all of it.
  const float f = std::clamp(b_speed * engine::Time::deltaTime(), 0.0f, 1.0f);
  // b_speed is chosen below for the next step: it drops to 0 on arrival, so when the slot moves
  // away one step passes at rest before 2.5 returns.
  currentAngle = startAngle + (endAngle - startAngle) * f;
  // 8. Onto the circle
  SetPosition(engine::Vector3(h.x + b_radius * std::sin(currentAngle * kDegToRad), kHeight,
                              h.z + b_radius * std::cos(currentAngle * kDegToRad)));
  // 9. Its speed
  b_speed = std::fabs(currentAngle - endAngle) < 0.001f ? 0.0f : 2.5f;
  previousYRotation = d;
}

void EntityExtBabyBase::UpdateProcess(float delta) {
  // 1. Nothing when dead
  if (isDead) return;
  // 2. The skill form's life
  if (IsSkillMode) {
    lifespanTimer += delta;
    if (LifeTime <= lifespanTimer) {
      if (m_IsForeverActive) {
        ExcuteChangeWeapon();
      } else {
        ExcuteDead();
      }
      // Ends the step, so an expired entity neither moves nor aims any more in it.
      return;
    }
  }
  // 3 to 6.
  EntityBabyBase::UpdateProcess(delta);
  if (TargetRoationEnable) updateRotationToTarget();
  followHeroPos();
  if (!GetIsDead() && m_AttackCtrl) m_AttackCtrl->StepAim();
  // 7. Its attack follows the hero's
  EntityBase* hero = Hero();
  if (hero != nullptr && hero->m_EntityData && m_EntityData) {
    const float share = 1.0f + hero->m_EntityData->GetTagPercent("DroneAttack");
    const float value = share * static_cast<float>(hero->m_EntityData->attribute->AttackValue.ValueLong());
    // Set again on each step, so a change of the hero's attack arrives with the next one. An
    // attack of 200 and a tag percent of 0.25 give 1.25 * 200 = 250; the cast drops any fraction.
    m_EntityData->attribute->AttackValue.InitValueCount(static_cast<int64_t>(value));
  }
}

void EntityExtBabyBase::WeaponHandUpdate() {
  // 1. The old weapon goes
  if (engine::GameObject* old = m_WeaponHand.Get()) engine::Destroy(old);
  // Cleared before the early returns, so a missing weapon, row or model leaves no hand rather than
  // a reference to the destroyed one.
  m_WeaponHand = nullptr;
  if (!m_Weapon) return;
  const TableTool::Weapon_weapon* row =
      TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(m_Weapon->m_WeaponID);
  if (row == nullptr) return;
  // 2. The weapon hand of its row
  const int32_t w = row->WeaponID;
  auto hand = [](int32_t id) { return GameLogic::EffectGet("Game/WeaponHand/WeaponHand" + std::to_string(id)); };
  engine::GameObject* model = hand(w);
  // ExcuteChangeWeapon raises the id by 100, so a permanent weapon 4207 without a model of its own
  // borrows that of 4107.
  if (model == nullptr && !IsSkillMode && m_IsForeverActive) model = hand(w - 100);
  // Integer division clears the last digit: 4207 falls back to 4200.
  if (model == nullptr) model = hand(w / 10 * 10);
  if (model == nullptr) return;
  // 3. The hand's node
  engine::Transform* body = child != nullptr ? child->transform() : transform();
  engine::Transform* node = WeaponBase::GetWeaponNode(body, row->WeaponNode);
  if (node == nullptr) node = body;
  node = WeaponSlot(node, *row);
  // 4. Hung on the body
  HangWeaponHand(*model, node, 1.6f);
  m_WeaponHand = engine::Ref<engine::GameObject>(model);
}

void EntityExtBabyBase::UpdateWeaponAttributes(int32_t skillId) {
  if (m_LearnSkills.count(skillId) != 0 || !m_EntityData) return;
  const auto* row = TableTool::LocalModelManager::Instance().Skill_skill()->GetBeanById(skillId);
  if (row == nullptr) return;
  for (const std::string& text : row->Attributes)
    m_EntityData->ExcuteAttributes(TableTool::GoodsData::GetGoodData(text));
  // Recorded only after the attributes were applied, so a call that came before the entity data
  // existed, or found no row, can be repeated later.
  m_LearnSkills[skillId] = skillId;
}

bool EntityExtBabyBase::HandleSpecialState(std::string_view name, int64_t value) {
  // Matches part of the name and takes the first hit, so "AttackTime%" counts as well. Amounts add
  // up over calls.
  if (name.find("AttackTime") != std::string_view::npos) {
    m_BabyAddData.AttackTime += value;
  } else if (name.find("AttackNum") != std::string_view::npos) {
    m_BabyAddData.AttackNum += value;
  } else if (name.find("AttackRange") != std::string_view::npos) {
    m_BabyAddData.AttackRange += value;
  } else if (name.find("BulletNum") != std::string_view::npos) {
    m_BabyAddData.BulletNum += value;
  } else {
    return false;
  }
  return true;
}

int32_t EntityExtBabyBase::CheckBabyEquip(int32_t equipId) {
  // Picks the thousands and hundreds digits: 1031205 gives 10312 - 10300 = 12 and so 2003. The
  // values 10 to 13 map to 2001 to 2004, the rest to 0.
  const int32_t m = equipId / 100 - equipId / 10000 * 100;
  return m >= 10 && m <= 13 ? m + 1991 : 0;
}
