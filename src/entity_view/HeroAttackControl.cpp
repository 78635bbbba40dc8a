// The hero's automatic attack: target choice and keeping, press and release
// of the attack by facing, the two target markers, and the aim steps it
// turns the hero with.
#include "entity_view/HeroAttackControl.h"

#include <cmath>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entity_view/HeroAttackLink.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"

namespace {

engine::Ref<engine::GameObject> MakeMarker(std::string_view path, engine::GameObject* root) {
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (source == nullptr) return {};
  engine::Ref<engine::GameObject> o = engine::Instantiate(source);
  if (o == nullptr) return {};
  o->transform()->SetParent(root != nullptr ? root->transform() : nullptr, false);
  o->transform()->SetLocalScale(engine::Vector3::One());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  o->transform()->SetLocalPosition(engine::Vector3(10000, 0, 0));
  return o;
}

void PlaceUnder(engine::GameObject* o, engine::Transform* parent) {
  if (o == nullptr || parent == nullptr) return;
  o->transform()->SetParent(parent, false);
  o->transform()->SetLocalScale(engine::Vector3::One());
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace

HeroAttackControl::HeroAttackControl() = default;

HeroAttackControl::~HeroAttackControl() {
  if (subscribed_)
    HeroAttackLink::OnGotoNextRoom().Remove(engine::Callback<void()>(this, &HeroAttackControl::OnGotoNextRoom));
}

void HeroAttackControl::Init(EntityBase* owner) {
  m_EntityHero = owner;
  m_JoyData.name = "AttackJoy";
}

EntityBase* HeroAttackControl::Target() const {
  return m_EntityHero != nullptr ? m_EntityHero->m_HatredTargetP.Get() : nullptr;
}

bool HeroAttackControl::CanHit(EntityBase* target) const {
  return m_EntityHero != nullptr && target != nullptr && HeroAttackLink::Get().GetCanHit(*m_EntityHero, *target);
}

void HeroAttackControl::OnStart() {
  if (!subscribed_) {
    HeroAttackLink::OnGotoNextRoom().Add(engine::Callback<void()>(this, &HeroAttackControl::OnGotoNextRoom));
    subscribed_ = true;
  }
  ShowMarkers(false);
}

void HeroAttackControl::OnDestroys() {
  if (subscribed_) {
    HeroAttackLink::OnGotoNextRoom().Remove(engine::Callback<void()>(this, &HeroAttackControl::OnGotoNextRoom));
    subscribed_ = false;
  }
  // Both markers go with the controller, so none is left behind per hero.
  if (m_TargetImageP != nullptr) engine::Destroy(m_TargetImageP);
  if (m_TargetRedP != nullptr) engine::Destroy(m_TargetRedP);
  m_TargetImageP.Reset();
  m_TargetRedP.Reset();
  _TargetAni = nullptr;
}

void HeroAttackControl::OnGotoNextRoom() {
  if (m_EntityHero != nullptr) m_EntityHero->SetHatredTarget(nullptr);
}

bool HeroAttackControl::GetAttacking() const { return Target() != nullptr; }

void HeroAttackControl::MoveEndCallBack() {
  m_LastTarget = Target();
  if (m_EntityHero != nullptr) m_EntityHero->SetHatredTarget(nullptr);
}

void HeroAttackControl::UpdateProgress() {
  TurnStep();
  if (m_EntityHero != nullptr && !m_EntityHero->GetParkModeEnable()) AutoAttackNewMode();
}

void HeroAttackControl::AutoAttackNewMode() {
  const HeroAttackLink::Hooks& link = HeroAttackLink::Get();
  // 1.
  if (!link.AttackEnable() || m_EntityHero == nullptr || m_EntityHero->GetIsDead() || link.Stealth() ||
      attackForbiden) {
    return;
  }
  // 2.
  ReSearchTarget();
  // 3.
  const float now = Zek::Util::Updater::AliveTime();
  if (now - attackEndTime > attackinterval) {
    FindTarget();
    if (Target() != nullptr) {
      OnMoveStart(m_JoyData);
    } else {
      MissTargetImage();
    }
  }
  // 4.
  if (Target() != nullptr && RotateOver()) {
    OnMoveEnd(m_JoyData);
    attackEndTime = now;
  }
  // 5 to 7.
  SetCurrentTarget();
  RotateUpdateAnyway(Target());
  CheckCurrentTarget();
}

void HeroAttackControl::AutoAttackUpdate() {
  const HeroAttackLink::Hooks& link = HeroAttackLink::Get();
  if (!link.AttackEnable() || m_EntityHero == nullptr || m_EntityHero->GetIsDead() || link.Stealth()) return;
  auto* move = dynamic_cast<MoveControl*>(m_EntityHero->m_MoveCtrl.get());
  const float now = Zek::Util::Updater::AliveTime();
  if (move != nullptr && move->bMoveing) {
    MissTargetImage();
    ReSearchTarget();
    SetCurrentTarget();
  } else {
    if (!GetAttacking() && now - attackEndTime > attackinterval) {
      FindTarget();
      if (Target() != nullptr) {
        OnMoveStart(m_JoyData);
      } else {
        MissTargetImage();
      }
    }
    if (Target() != nullptr && RotateOver()) {
      OnMoveEnd(m_JoyData);
      attackEndTime = now;
    }
    SetCurrentTarget();
    RotateUpdate(Target());
  }
  CheckCurrentTarget();
}

void HeroAttackControl::ReSearchTarget() {
  if (m_EntityHero == nullptr) return;
  EntityBase* before = Target();
  if (before != nullptr) m_LastTarget = before;
  EntityBase* found = HeroAttackLink::Get().FindTargetInCamera(*m_EntityHero);
  // The body view's target flag has no look of its own, so nothing is told.
  m_EntityHero->SetHatredTarget(found);
}

void HeroAttackControl::FindTarget() {
  EntityBase* target = Target();
  if (target != nullptr && target->GetIsInCamera() && !target->GetIsDead() &&
      ((CanHit(target) && target->GetColliderEnable()) || GetAttacking())) {
    return;
  }
  ReSearchTarget();
}

// ---- Markers --------------------------------------------------------------------------------

engine::GameObject* HeroAttackControl::TargetImage() {
  if (m_TargetImageP == nullptr) m_TargetImageP = MakeMarker("Effect/Target", HeroAttackLink::Get().UIRoot());
  return m_TargetImageP.Get();
}

engine::GameObject* HeroAttackControl::TargetRed() {
  if (m_TargetRedP == nullptr) {
    m_TargetRedP = MakeMarker("Game/UI/Target_Red", HeroAttackLink::Get().UIRoot());
    if (m_TargetRedP != nullptr) m_TargetRedP->SetName("TargetRed");
  }
  return m_TargetRedP.Get();
}

engine::LegacyAnimation* HeroAttackControl::TargetAni() {
  if (_TargetAni == nullptr) {
    if (engine::GameObject* ring = TargetImage()) _TargetAni = ring->GetComponent<engine::LegacyAnimation>();
  }
  return _TargetAni;
}

void HeroAttackControl::ShowMarkers(bool show) {
  if (engine::GameObject* ring = TargetImage()) ring->SetActive(show);
  if (engine::GameObject* red = TargetRed()) red->SetActive(show);
}

void HeroAttackControl::SetCurrentTarget() {
  if (CanHit(Target())) {
    CreateTarget();
  } else {
    MissTargetImage();
  }
}

void HeroAttackControl::CreateTarget() {
  EntityBase* target = Target();
  if (!showTarget || target != m_LastTarget.Get()) {
    showTarget = true;
    if (target != m_LastTarget.Get() && TargetAni() != nullptr) {
      m_LastTarget = target;
      _TargetAni->Play("TargetShow");
    }
    ShowMarkers(true);
  }
  if (target == nullptr) return;
  PlaceUnder(TargetImage(), target->m_Body != nullptr ? target->m_Body->transform() : target->transform());
  if (target->m_LuaHpSlider.valid()) {
    PlaceUnder(TargetRed(), HeroAttackLink::Get().HpBarNode(target->m_LuaHpSlider));
  }
}

void HeroAttackControl::MissTargetImage() {
  EntityBase* target = Target();
  const bool gone = target == nullptr || target->GetIsDead() || target->gameObject() == nullptr ||
                    !target->gameObject()->activeInHierarchy();
  if (gone && m_TargetImageP != nullptr && m_TargetRedP != nullptr) {
    m_TargetImageP->SetActive(false);
    m_TargetRedP->SetActive(false);
  }
  showTarget = false;
}

void HeroAttackControl::CheckCurrentTarget() {
  EntityBase* target = Target();
  if (target == nullptr || !CanHit(target)) MissTargetImage();
}

// ---- Aim steps ------------------------------------------------------------------------------

void HeroAttackControl::SetRotate(float angle) {
  wantedAngle = angle;
  updateangley = angle;
  if (m_EntityHero != nullptr && m_EntityHero->Child() != nullptr) {
    m_EntityHero->Child()->transform()->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0, angle, 0)));
  }
}

bool HeroAttackControl::RotateOver() {
  if (std::fabs(updateangley - wantedAngle) >= 1) return false;
  const float r = wantedAngle * 0.017453292f;
  updateangley = Zek::Util::Utils::getAngle(engine::Vector3(std::sin(r), 0, std::cos(r)));
  if (m_EntityHero != nullptr && m_EntityHero->Child() != nullptr) {
    m_EntityHero->Child()->transform()->SetLocalRotation(
        engine::Quaternion::Euler(engine::Vector3(0, updateangley, 0)));
  }
  return true;
}

void HeroAttackControl::RotateUpdateAnyway(EntityBase* target) {
  if (target == nullptr || target->GetIsDead() || m_EntityHero == nullptr) return;
  const engine::Vector3 d = target->position() - m_EntityHero->position();
  float m = std::sqrt(d.x * d.x + d.z * d.z);
  if (m == 0) m = 1;
  m_JoyData.direction = engine::Vector3(d.x / m, 0, d.z / m);
  m_JoyData.angle = Zek::Util::Utils::getAngle(m_JoyData.direction);
  RotateHero(m_JoyData.angle);
}

void HeroAttackControl::RotateUpdate(EntityBase* target) {
  auto* move = m_EntityHero != nullptr ? dynamic_cast<MoveControl*>(m_EntityHero->m_MoveCtrl.get()) : nullptr;
  if (move != nullptr && move->bMoveing) return;
  RotateUpdateAnyway(target);
}

void HeroAttackControl::TurnStep() {
  EntityBase* owner = m_EntityHero;
  if (owner == nullptr || owner->GetIsDead() || owner->m_EntityData == nullptr ||
      owner->m_EntityData->attribute == nullptr || owner->m_EntityData->IsDizzy()) {
    return;
  }
  const float step = Zek::Util::Updater::delta() * owner->m_EntityData->attribute->RotateSpeed.Value;
  updateangley = Zek::Util::MathZek::MoveTowardsAngle(updateangley, wantedAngle, step);
  engine::GameObject* model = owner->Child();
  if (model == nullptr) return;
  model->transform()->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0, updateangley, 0)));
  owner->SetEulerAngles(model->transform()->eulerAngles());
  if (auto* hero = dynamic_cast<EntityHero*>(owner)) {
    if (engine::GameObject* absorb = hero->Coin_Absorb.Get()) {
      absorb->transform()->SetLocalRotation(model->transform()->localRotation());
    }
  }
}

void HeroAttackControl::OnMoveStart(const JoyData& data) {
  if (data.name != "AttackJoy" || m_EntityHero == nullptr) return;
  if (m_EntityHero->m_AniCtrl != nullptr) m_EntityHero->m_AniCtrl->SendEvent("AttackPrev");
  if (m_EntityHero->m_Weapon != nullptr) HeroAttackLink::Get().WeaponTouchDown(*m_EntityHero, Target());
  if (!m_EntityHero->isForbidAttackRotate) RotateHero(data.angle);
}

void HeroAttackControl::OnMoveEnd(const JoyData& data) {
  if (data.name != "AttackJoy" || m_EntityHero == nullptr) return;
  if (m_EntityHero->m_Weapon != nullptr) HeroAttackLink::Get().WeaponTouchUp(*m_EntityHero);
}
