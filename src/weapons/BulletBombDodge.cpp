// The fall, the fuse after landing, the burst and the spreading effect.
#include "weapons/BulletBombDodge.h"

#include <cmath>

#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

// Drops a bomb onto endpos, waits there, then sends out four bullets while its effect grows.
// OnUpdate moves it and sets bStartBomb on arrival; until then UpdateProcess does nothing of its
// own. After that it counts mDelaytime down and calls Burst, whose bColliderUpdate switches later
// frames to the spreading phase. OnInit resets these flags and timers but not the landing point,
// which comes separately through SetEndPos.
void BulletBombDodge::AwakeInit() {
  Parabola_MaxHeight = 4;
  effect = mTransform->Find("effect");
}

void BulletBombDodge::OnInit() {
  // Taken at the first init that has a shadow and then kept: OnUpdate rescales the shadow, so a
  // later reading could take an already shrunken size as the base.
  if (shadow != nullptr && !shadowScaleInit) shadowScaleInit = shadow->localScale();
  height = mTransform->position().y;
  mDelaytime = DelayTime;
  mBombTime = 0;
  bColliderUpdate = false;
  bStartBomb = false;
  addspeed = 1;
  BoxEnable(false);
  BulletModelShow(true);
  if (effect != nullptr) {
    effect->SetLocalScale(Vector3(0, 1, 0));
    effect->gameObject()->SetActive(false);
  }
  if (mBulletModel != nullptr) {
    for (const char* path : {"shadow/child/shadow", "child/bomb/sprite"}) {
      engine::Transform* t = mBulletModel->Find(path);
      if (t == nullptr) continue;
      if (auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        r->SetSortingLayerName("Default");
        r->SetSortingOrder(1);
      }
    }
  }
}

void BulletBombDodge::OnUpdate() {
  if (bStartBomb) return;
  // The factor compounds on each call: 1.05, then 1.1025, and about 1.63 after ten.
  addspeed *= 1.05f;
  const Vector3 p = mTransform->position();
  const Vector3 d = endpos - p;
  const float m = d.Magnitude();
  const float step = FrameDistance() * addspeed;
  // Snapping to endpos when the step covers the rest prevents overshooting, and keeps a distance
  // of 0 out of the division.
  const Vector3 next = m <= step ? endpos : p + d * (step / m);
  mTransform->SetPosition(next);
  if (Vector3::Distance(next, endpos) < 0.1f) bStartBomb = true;
  if (shadow != nullptr && shadowScaleInit) {
    // The shadow grows as the bomb nears the ground: f is 0.3 at the starting height, 0.65 at half
    // of it and 1 at y 0. A starting height of 0 cannot be divided by, so the shadow keeps its
    // full size.
    const float f = height != 0 ? 0.3f + 0.7f * (1 - next.y / height) : 1.0f;
    shadow->SetLocalScale(*shadowScaleInit * f);
  }
}

void BulletBombDodge::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit || !bStartBomb) return;
  const float dt = Zek::Util::Updater::delta();
  if (!bColliderUpdate) {
    mDelaytime -= dt;
    if (mDelaytime <= 0) Burst();
    // The frame that bursts stops here too, so mBombTime starts counting on the next one.
    return;
  }
  mBombTime += dt;
  const float f = BombTime > 0 ? mBombTime / BombTime : 1.0f;
  if (effect != nullptr) effect->SetLocalScale(Vector3(2 * f, 1, 2 * f));
  if (boxListCount == 2) {
    // Each box grows along one axis and keeps its extent on the other, hence the sizes read back
    // first. With BombTime 0.5 and 0.25 s gone, f is 0.5 and the long sides are 10.
    const Vector3 a = boxList[0]->size();
    const Vector3 b = boxList[1]->size();
    boxList[0]->SetSize(Vector3(20 * f, 1, a.z));
    boxList[1]->SetSize(Vector3(b.x, 1, 20 * f));
  }
  // The end was already made at the burst; overDistance makes it once.
  if (mBombTime >= 1) overDistance();
  if (mBombTime >= BombTime) BoxEnable(false);
}

void BulletBombDodge::Burst() {
  bColliderUpdate = true;
  BulletModelShow(false);
  ShadowShow(false);
  if (effect != nullptr) effect->gameObject()->SetActive(true);
  const Vector3 p = mTransform->position();
  BulletWorld::PlayDead(kBurstSound, p);
  const int64_t attack = mBulletTransmit.GetAttack();
  // Yaws 0, 90, 180 and 270, started at y 0 whatever the bomb's own height. Each bullet made gets
  // the bomb's attack value; a direction whose creation gives null is skipped.
  for (int32_t i = 0; i < 4; ++i) {
    BulletBase* b = BulletPools::Bullet().CreateBulletInternal(m_Entity.Get(), kBurstId, Vector3(p.x, 0, p.z),
                                                               90.0f * static_cast<float>(i), true, false);
    if (b == nullptr) continue;
    b->SetTarget(nullptr, 1);
    b->mBulletTransmit.SetAttack(attack);
  }
  overDistance();
}

namespace {
const bool kBulletBombDodgeRegistered = [] {
  RegisterBulletType<BulletBombDodge>("BulletBombDodge")
      .Field("DelayTime", &BulletBombDodge::DelayTime)
      .Field("BombTime", &BulletBombDodge::BombTime);
  return true;
}();
}  // namespace
