// The hero's automatic attack: target choice and keeping, press and release
// of the attack by facing (through the aim controller's turning and attack
// stick) and the two target markers.
#include "entity_view/HeroAttackControl.h"

#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/BodyMask.h"
#include "entity_view/MoveControl.h"
#include "framework/driver/Updater.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/MathZek.h"
#include "framework/util/Utils.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"

namespace {

// Runs the hero's attack without player input: each step it looks for a target, presses the
// attack, releases it once the hero has turned, and moves two markers to the target. The target
// itself is stored on the hero entity as its hatred target, and the methods here read it through
// Target(), so a change made there is seen at once by the next call. AutoAttackNewMode sets the
// order: search, press, release, mark, turn, check. m_LastTarget remembers the previous target to
// tell a new one from a kept one, and showTarget records whether the markers need to be shown
// again. The room event drops the target when the run moves on.
engine::Ref<engine::GameObject> MakeMarker(std::string_view path, engine::GameObject* root) {
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (source == nullptr) return {};
  engine::Ref<engine::GameObject> o = engine::Instantiate(source);
  if (o == nullptr) return {};
  o->transform()->SetParent(root != nullptr ? root->transform() : nullptr, false);
  o->transform()->SetLocalScale(engine::Vector3::One());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // Parked far to the side, so a new marker is not seen at the root's origin before PlaceUnder
  // moves it to a target.
  o->transform()->SetLocalPosition(engine::Vector3(10000, 0, 0));
  return o;
}

// The local values are reset after the change of parent, so the marker sits exactly on the new
// parent's origin and then follows it. If either argument is null the marker stays where it is.
void PlaceUnder(engine::GameObject* o, engine::Transform* parent) {
  if (o == nullptr || parent == nullptr) return;
  o->transform()->SetParent(parent, false);
  o->transform()->SetLocalScale(engine::Vector3::One());
  o->transform()->SetLocalPosition(engine::Vector3());
  o->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

}  // namespace

HeroAttackControl::HeroAttackControl() = default;

// The room callback captures this, so the subscription has to end before the object does. After
// OnDestroys the token is already 0 and this call only clears empty fields.
HeroAttackControl::~HeroAttackControl() { LeaveRoomEvent(); }

// A nonzero roomToken_ means joined, so a second call does not subscribe twice. Without a run or a
// mode nothing is joined and the token stays 0.
void HeroAttackControl::JoinRoomEvent() {
  if (roomToken_ != 0) return;
  ReleaseManager* run = GameLogic::Release();
  ReleaseModeManager* mode = run != nullptr ? run->ModeIfAny() : nullptr;
  if (mode == nullptr) return;
  roomRun_ = engine::Ref<ReleaseManager>(run);
  roomMode_ = mode;
  roomToken_ = mode->SubscribeGotoNextRoom([this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
}

// roomMode_ is a plain pointer and may outlive its mode. It is used only while the run still
// exists and still reports that same mode; otherwise the fields are just cleared.
void HeroAttackControl::LeaveRoomEvent() {
  if (roomToken_ != 0 && roomRun_ != nullptr && roomRun_->ModeIfAny() == roomMode_)
    roomMode_->UnsubscribeGotoNextRoom(roomToken_);
  roomRun_.Reset();
  roomMode_ = nullptr;
  roomToken_ = 0;
}

EntityBase* HeroAttackControl::Target() const {
  return m_EntityHero != nullptr ? m_EntityHero->m_HatredTargetP.Get() : nullptr;
}

// False when the hero or the target is null, so callers may pass Target() unchecked.
bool HeroAttackControl::CanHit(EntityBase* target) const {
  return m_EntityHero != nullptr && target != nullptr &&
         GameLogic::GetCanHit(m_EntityHero->gameObject(), target->gameObject());
}

void HeroAttackControl::OnStart() {
  JoinRoomEvent();
  // Showing or hiding goes through the getters, which create the markers on first use. Both are
  // therefore loaded here, at the start, and not in the middle of a fight.
  ShowMarkers(false);
}

void HeroAttackControl::OnDestroys() {
  AttackControl::OnDestroys();
  LeaveRoomEvent();
  // Both markers go with the controller, so none is left behind per hero.
  if (m_TargetImageP != nullptr) engine::Destroy(m_TargetImageP);
  if (m_TargetRedP != nullptr) engine::Destroy(m_TargetRedP);
  m_TargetImageP.Reset();
  m_TargetRedP.Reset();
  // Points to a component of the ring destroyed above, so it has to be cleared along with it.
  _TargetAni = nullptr;
}

void HeroAttackControl::OnGotoNextRoom() {
  if (m_EntityHero != nullptr) m_EntityHero->SetHatredTarget(nullptr);
}

// There is no separate attack flag: holding a target counts as attacking.
bool HeroAttackControl::GetAttacking() const { return Target() != nullptr; }

// The target is remembered before it is dropped. If the next search finds the same enemy,
// CreateTarget sees no change and does not play the ring's show animation again.
void HeroAttackControl::MoveEndCallBack() {
  m_LastTarget = Target();
  if (m_EntityHero != nullptr) m_EntityHero->SetHatredTarget(nullptr);
}

// The base's step runs first, so the automatic attack works with this step's turning state.
void HeroAttackControl::UpdateProgress() {
  AttackControl::UpdateProgress();
  if (m_EntityHero != nullptr && !m_EntityHero->GetParkModeEnable()) AutoAttackNewMode();
}

void HeroAttackControl::AutoAttackNewMode() {
  // 1. No attack when the run forbids it or the hero is gone
  if (!GameLogic::BattleData().Challenge_AttackEnable() || m_EntityHero == nullptr || m_EntityHero->GetIsDead() ||
      GameLogic::Stealth || attackForbiden) {
    return;
  }
  // 2. The target
  ReSearchTarget();
  // 3. The next attack after its interval
  const float now = Zek::Util::Updater::AliveTime();
  // attackEndTime changes only on release, so while the hero is still turning this test keeps
  // passing and OnMoveStart is called on each step. The starting value of -1 lets the first step
  // through even at clock 0: 0 - (-1) = 1, more than the default interval of 0.
  if (now - attackEndTime > attackinterval) {
    FindTarget();
    if (Target() != nullptr) {
      OnMoveStart(m_JoyData);
    } else {
      MissTargetImage();
    }
  }
  // 4. A turned hero attacks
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
  if (!GameLogic::BattleData().Challenge_AttackEnable() || m_EntityHero == nullptr || m_EntityHero->GetIsDead() ||
      GameLogic::Stealth) {
    return;
  }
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

// Replaces the hero's target with the nearest one found, or with null when there is none or no run
// exists.
void HeroAttackControl::ReSearchTarget() {
  if (m_EntityHero == nullptr) return;
  EntityBase* before = Target();
  // Kept only when there was a target, so a step without one does not erase the memory that
  // CreateTarget compares against.
  if (before != nullptr) m_LastTarget = before;
  ReleaseManager* run = GameLogic::Release();
  EntityBase* found = run != nullptr ? run->Entity().FindTargetInCamera() : nullptr;
  m_EntityHero->SetHatredTarget(found);
  // The body views hear which body is the target.
  auto bodyOf = [](EntityBase* e) { return e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr; };
  // Sent on every search, also for an unchanged target. The old body is told false only when the
  // target really changed and the old one is alive. Bodies that are not a BodyMask are passed
  // over.
  if (BodyMask* body = bodyOf(found)) body->SetTarget(true);
  if (found != before && before != nullptr && before->IsAlive()) {
    if (BodyMask* body = bodyOf(before)) body->SetTarget(false);
  }
}

// Keeps a held target that is alive and in view, and searches again otherwise.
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
  // A marker that could not be made stays null, so the next call tries to load it again.
  if (m_TargetImageP == nullptr) m_TargetImageP = MakeMarker("Effect/Target", GameNode::m_Root());
  return m_TargetImageP.Get();
}

engine::GameObject* HeroAttackControl::TargetRed() {
  if (m_TargetRedP == nullptr) {
    m_TargetRedP = MakeMarker("Game/UI/Target_Red", GameNode::m_Root());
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

// A marker that is missing is skipped, and the other one is still switched.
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
  // True after MissTargetImage or when the target changed. Going from A to B, ReSearchTarget
  // stores A and sets B, so the animation plays and B is stored; on the next step the search
  // stores B again and nothing is replayed.
  if (!showTarget || target != m_LastTarget.Get()) {
    showTarget = true;
    if (target != m_LastTarget.Get() && TargetAni() != nullptr) {
      m_LastTarget = target;
      _TargetAni->Play("TargetShow");
    }
    ShowMarkers(true);
  }
  if (target == nullptr) return;
  // Repeated on every call, because the target can change while the markers stay visible. An
  // entity without a body carries the ring on its own transform.
  PlaceUnder(TargetImage(), target->m_Body != nullptr ? target->m_Body->transform() : target->transform());
  if (target->m_LuaHpSlider.valid()) {
    // Stays null if the script gives no node, and PlaceUnder then leaves the red mark where it
    // was.
    engine::Transform* node = nullptr;
    LuaClient::loadLuaFunc("{\"funcid\":14}", target->m_LuaHpSlider, node);
    PlaceUnder(TargetRed(), node);
  }
}

// Hides the markers only when the target is null, dead or inactive; a living target that merely
// cannot be hit keeps them. showTarget is cleared in both cases, so the next CreateTarget switches
// them on again.
void HeroAttackControl::MissTargetImage() {
  EntityBase* target = Target();
  const bool gone = target == nullptr || target->GetIsDead() || target->gameObject() == nullptr ||
                    !target->gameObject()->activeInHierarchy();
  // Tests the fields and not the getters, so hiding never creates a marker.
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
