// The room-bound bullet's subscription to the run's room change.
#include "weapons/InsideRoomBullet.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "platform/core/GameObject.h"
#include "weapons/BulletComponentType.h"

namespace GameFunctional::FunctionalBullets {

// Ends the bullet when the run's mode announces the next room. OnInit subscribes and keeps the
// token, where 0 means not subscribed; both OnDeInit and OnDestroy give it back before their base
// calls. Unsubscribing first in OnInit keeps a repeated init from leaving two handlers.
void InsideRoomBullet::OnInit() {
  Unsubscribe();
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  engine::Ref<engine::GameObject> self(gameObject());
  token_ = release->Mode().SubscribeGotoNextRoom([this, self](const RoomGenerateBase::Room&) {
    // The callback holds a raw this, so the object reference is tested before bInit is read.
    if (self.Get() != nullptr && bInit) BulletDestroy();
  });
}

void InsideRoomBullet::Unsubscribe() {
  if (token_ == 0) return;
  if (ReleaseManager* release = GameLogic::Release())
    if (ReleaseModeManager* mode = release->ModeIfAny()) mode->UnsubscribeGotoNextRoom(token_);
  token_ = 0;
}

void InsideRoomBullet::OnDeInit() {
  Unsubscribe();
  BulletBase::OnDeInit();
}

void InsideRoomBullet::OnDestroy() {
  Unsubscribe();
  BulletBase::OnDestroy();
}

namespace {
const bool kInsideRoomBulletRegistered = [] {
  RegisterBulletType<InsideRoomBullet>("InsideRoomBullet");
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
