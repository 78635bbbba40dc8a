// The arrow's looks over its life: found parts, reset placement, creation
// effect, clips and trails.
#include "weapons/Bullet1001.h"
#include "weapons/BulletCreateEffect.h"

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "tables/Weapon_weapon.h"

// Drives the arrow's looks through its life. The parts and the animated part's rest pose are
// looked up first, because OnInit puts that part back into the pose. Hits and the end of the
// flight go through Play, which enables the animation component that OnInit and OnDeInit disable.
// The frame of the last creation effect is static, so arrows of the derived classes share the
// throttle too.
void Bullet1001::AwakeInit() {
  ani = gameObject()->GetComponentInChildren<engine::LegacyAnimation>(true);
  if (engine::Transform* w = transform()->Find("wave")) wave = w;
  if (engine::Transform* d = transform()->Find("dilie")) dilie = d->gameObject();
  if (ani != nullptr) {
    startPos = ani->transform()->localPosition();
    startrota = ani->transform()->localRotation();
  }
}

void Bullet1001::OnInit() {
  BulletBase::OnInit();
  if (dilie != nullptr) dilie->SetActive(false);
  if (ani != nullptr) {
    ani->transform()->SetLocalPosition(startPos);
    ani->transform()->SetLocalRotation(startrota);
    ani->SetEnabled(false);
  }
  trailRenderers.clear();
  // Without a model the list stays empty instead of keeping pointers into an earlier one; inactive
  // trails are collected as well.
  if (mBulletModel != nullptr)
    trailRenderers = mBulletModel->gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true);
}

void Bullet1001::CreateBulletEffect() {
  if (m_Data == nullptr || m_Data->CreatePath.empty()) return;
  const auto frame = static_cast<float>(engine::Time::frameCount());
  // After an effect at frame 100, arrows created at frames 100 and 101 get none and one at 102
  // does. The starting value of -10 lets an effect through even at frame 0.
  if (frame - lastCreateFXFrame <= 1) return;
  engine::GameObject* fx = GameLogic::EffectGet(BulletCreateEffect(m_Data->CreatePath));
  if (fx != nullptr) {
    fx->transform()->SetParent(transform(), false);
    fx->transform()->SetLocalPosition({});
    fx->transform()->SetLocalRotation(engine::Quaternion());
    fx->transform()->SetLocalScale(engine::Vector3::One());
    // The effect first takes its place from the arrow, then moves to the pool's parent with its
    // world placement kept, so it stays behind while the arrow flies on.
    if (engine::GameObject* pool = GameNode::m_PoolParent()) fx->transform()->SetParent(pool->transform(), true);
  }
  // This is recorded even when no effect was obtained, so that attempt holds back the next one
  // too.
  lastCreateFXFrame = frame;
}

void Bullet1001::Play(const std::string& clip) {
  if (ani == nullptr) return;
  ani->SetEnabled(true);
  ani->Play(clip);
}

void Bullet1001::PHitWallAnimation() { Play(ClassName + "_Wall"); }

void Bullet1001::OnOverDistance() {
  Play(ClassName);
  if (dilie != nullptr) dilie->SetActive(true);
}

void Bullet1001::WaveActive(bool active) {
  if (wave != nullptr) wave->gameObject()->SetActive(active);
}

void Bullet1001::BoxEnable(bool enable) {
  BulletBase::BoxEnable(enable);
  WaveActive(enable);
}

void Bullet1001::ResetAllTrailRenderers(const std::vector<engine::TrailRenderer*>& list) {
  for (engine::TrailRenderer* t : list)
    if (t != nullptr) t->Clear();
}

void Bullet1001::OnDeInit() {
  if (ani != nullptr) ani->SetEnabled(false);
  // Clearing drops the points of this flight, which would otherwise still be drawn when the arrow
  // is used again.
  ResetAllTrailRenderers(trailRenderers);
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet1001Registered = [] {
  engine::ComponentTypes::Register<Bullet1001>("Bullet1001");
  engine::ComponentTypes::Register<Bullet8004>("Bullet8004");
  engine::ComponentTypes::Register<Bullet8901>("Bullet8901");
  return true;
}();
}  // namespace
