// The wind-up dash: registered with the per-frame driver while installed,
// it starts at the wind-up, waits its delay on the battle clock, moves the
// owner along the heading it had at the start and stops with the wind-up.
#include "weapons/WeaponSprintBase.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/BodyMask.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletWorld.h"

using Zek::Util::Updater;

// The two hooks capture this and go through the virtual methods, so a subclass changes the wind-up
// by overriding those. OnUnInstall clears the hooks to keep them from calling into a removed
// weapon.
void WeaponSprintBase::OnInstall() {
  Updater::AddUpdate("WeaponSprintBase", Updater::UpdateCallback(this, &WeaponSprintBase::OnUpdate), false);
  OnAttackStartStartAction = [this] { OnAttackStartStart(); };
  OnAttackStartEndAction = [this] { OnAttackStartEnd(); };
}

void WeaponSprintBase::OnUnInstall() {
  Updater::RemoveUpdate("WeaponSprintBase", Updater::UpdateCallback(this, &WeaponSprintBase::OnUpdate));
  OnAttackStartStartAction = nullptr;
  OnAttackStartEndAction = nullptr;
}

// Yaw is turned from degrees to radians, with sine for world x and cosine for world z, so the
// field y holds a z part. Yaw 0 heads along +z; yaw 90 with distance 2 ends 2 units along +x. The
// heading is fixed here, and turning the owner later does not bend the dash.
void WeaponSprintBase::BeginDash(EntityBase& owner) {
  percentbefore = 0;
  bStart = true;
  starttime = Updater::AliveTime() + delaytime;
  const float yaw = owner.eulerAngles().y * 3.14159265358979f / 180.0f;
  x = std::sin(yaw);
  y = std::cos(yaw);
  startpos = owner.position();
  endpos = startpos + engine::Vector3{x, 0, y}.Normalized() * distance;
}

// Starts the dash and then shows the model, on the body's effect node if the body is a BodyMask
// and otherwise on the owner itself. A missing model leaves the dash running without one.
void WeaponSprintBase::OnAttackStartStart() {
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  BeginDash(*owner);
  auto* body = dynamic_cast<BodyMask*>(owner->m_Body.Get());
  engine::Transform* node = body != nullptr ? body->EffectMask() : owner->transform();
  engine::Transform* model = m_Data != nullptr ? BulletHelper::Init_Model(m_Data, node) : nullptr;
  mBulletModel = model != nullptr ? engine::Ref<engine::GameObject>(model->gameObject()) : nullptr;
  if (model != nullptr && body != nullptr) model->SetForward(body->transform()->forward());
}

void WeaponSprintBase::OnUpdate(float /*delta*/) {
  if (!bStart || Updater::AliveTime() < starttime) return;
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  // DelaytimeEnd comes before the first move, so a subclass can prepare for it.
  if (!isDelayEnd) {
    isDelayEnd = true;
    DelaytimeEnd();
  }
  // The clamp makes the shares add up to exactly 1, so a long frame cannot overshoot. With
  // updatetime 0.1 and distance 2, going from 0.03 to 0.05 seconds raises percent from 0.3 to 0.5
  // and moves the owner 0.4. updatetime must be above zero.
  percent = std::clamp((Updater::AliveTime() - starttime) / updatetime, 0.0f, 1.0f);
  percentchange = percent - percentbefore;
  percentbefore = percent;
  currentmove = (endpos - startpos) * percentchange;
  // Moves by a difference instead of setting a point on the line, so other changes to the owner's
  // position during the dash are kept.
  owner->SetPositionBy(currentmove);
  // Passes the length of this frame's step, not the distance covered so far.
  OnUpdateMove(currentmove.Magnitude());
  if (percent >= 1) bStart = false;
}

// A wind-up that ends early cuts the dash where it is. The model is only switched off, not
// released.
void WeaponSprintBase::OnAttackStartEnd() {
  bStart = false;
  if (engine::GameObject* m = mBulletModel.Get()) m->SetActive(false);
}

// Shows the dash model directly under the owner, reusing a child that already bears the model's
// name before fetching a new one.
void WeaponSprintBase::AttachSprintEffect() {
  EntityBase* owner = Owner();
  if (owner == nullptr || m_Data == nullptr || m_Data->ModelID.empty()) return;
  if (engine::Transform* child = owner->transform()->Find(m_Data->ModelID)) {
    mBulletModel = engine::Ref<engine::GameObject>(child->gameObject());
    child->gameObject()->SetActive(true);
    return;
  }
  const std::string path = "Game/BulletModels/" + m_Data->ModelID;
  engine::GameObject* o = GameLogic::EffectGet(path);
  if (o == nullptr) {
    BulletWorld::Report("BulletBase_Model", "Init_Model BulletID:" + std::to_string(m_Data->WeaponID) +
                                                " path:" + path + " model:" + m_Data->ModelID + " is not found!!!");
    // A missing model is reported and replaced by an empty one, so the steps below still have an
    // object to name and attach.
    o = BulletHelper::CloneEmptyModel();
  }
  if (o == nullptr) return;
  mBulletModel = engine::Ref<engine::GameObject>(o);
  // This name is what the Find above looks for, so the next call reuses the object instead of
  // adding another.
  o->SetName(m_Data->ModelID);
  GameTools::SetParentNormal(o->transform(), owner->transform());
  o->transform()->SetLocalScale(engine::Vector3::One() * m_Data->ModelScale);
  BulletHelper::ScaleTrails(o, m_Data->ModelScale);
}
