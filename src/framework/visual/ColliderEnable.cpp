/*
 * Awake caches the colliders, OnEnable sets their starting state and notes the time, and Update
 * flips them once when the delay has passed; enabling the component again starts over.
 */
#include "framework/visual/ColliderEnable.h"

#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

void ColliderEnable::Awake() {
  mBox = gameObject()->GetComponent<engine::BoxCollider>();
  mSphere = gameObject()->GetComponent<engine::SphereCollider>();
  mCapsule = gameObject()->GetComponent<engine::CapsuleCollider>();
}

void ColliderEnable::SetAll(bool on) {
  if (mBox) mBox->SetEnabled(on);
  if (mSphere) mSphere->SetEnabled(on);
  if (mCapsule) mCapsule->SetEnabled(on);
}

void ColliderEnable::OnEnable() {
  // DelayTime is copied here, so a change during the wait counts from the next enabling.
  mTime = DelayTime;
  starttime = Zek::Util::Updater::AliveTime();
  bExcute = false;
  SetAll(!bDelayEnable);
}

void ColliderEnable::Update() {
  if (bExcute) return;
  if (Zek::Util::Updater::AliveTime() - starttime < mTime) return;
  bExcute = true;
  SetAll(bDelayEnable);
}
