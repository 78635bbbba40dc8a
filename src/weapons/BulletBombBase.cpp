// The fuse, the explosion cross and the bomb grid cell.
#include "weapons/BulletBombBase.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;

// Runs a bomb from aiming through its fuse to the blast, and lets one variety hold a map cell
// meanwhile. SetTarget rearms both timers and shuts the hit boxes; UpdateProcess counts the fuse
// down and, once bColliderUpdate is set, grows the boxes until overDistance ends the bomb.
// BulletBomberman wraps that life: OnInit takes a cell, and OnOverDistance and OnDeInit both hand
// it back through FreeCell.
void BulletBombBase::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
  mDelaytime = DelayTime;
  mBombTime = 0;
  bColliderUpdate = false;
  BoxEnable(false);
  BulletModelShow(true);
}

void BulletBombBase::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit) return;
  const float dt = Zek::Util::Updater::delta();
  mDelaytime -= dt;
  // bColliderUpdate latches, so the effect plays once per aiming. The frame that sets it falls
  // through and already adds its dt to mBombTime.
  if (!bColliderUpdate && mDelaytime <= 0) {
    bColliderUpdate = true;
    GameLogic::PlayEffect(1005015, mTransform->position());
    BulletModelShow(false);
    ShadowShow(false);
    BoxEnable(true);
  }
  if (!bColliderUpdate) return;
  mBombTime += dt;
  if (boxListCount == 2) {
    // With BombTime 0.5, a blast 0.25 s old has arms of 11 * 0.25 / 0.5 = 5.5 units. A zero
    // BombTime skips the division and takes the full 11.
    const float arm = BombTime > 0 ? 11 * mBombTime / BombTime : 11.0f;
    boxList[0]->SetSize(Vector3(arm, 1, 1));
    boxList[1]->SetSize(Vector3(1, 1, arm));
  }
  if (mBombTime >= BombTime) overDistance();
}

void BulletBomberman::OnInit() {
  BulletBombBase::OnInit();
  // Gives back a cell still held from an earlier init, before cellAt_ is overwritten and its
  // position lost.
  FreeCell();
  if (MapCreator* map = GameLogic::RoomMap()) {
    cellAt_ = mTransform->position();
    map->Bomberman_Use(cellAt_, 5);
    holdsCell_ = true;
  }
}

void BulletBomberman::OnOverDistance() {
  FreeCell();
  BulletBombBase::OnOverDistance();
}

// A bomb taken back before its end (a room change, the end of the run)
// gives its cell back too, so that no blast is feared where none lies.
void BulletBomberman::OnDeInit() {
  FreeCell();
  BulletBombBase::OnDeInit();
}

void BulletBomberman::FreeCell() {
  if (!holdsCell_) return;
  // Cleared first, so OnOverDistance followed by OnDeInit returns the cell once. Without a room
  // map the claim is simply dropped.
  holdsCell_ = false;
  if (MapCreator* map = GameLogic::RoomMap()) map->Bomberman_Cache(cellAt_);
}

namespace {
const bool kBulletBombBaseRegistered = [] {
  RegisterBulletType<BulletBombBase>("BulletBombBase")
      .Field("DelayTime", &BulletBombBase::DelayTime)
      .Field("BombTime", &BulletBombBase::BombTime);
  // The two fuse fields are listed again because RegisterBulletType adds just the BulletBase ones.
  RegisterBulletType<BulletBomberman>("BulletBomberman")
      .Field("DelayTime", &BulletBombBase::DelayTime)
      .Field("BombTime", &BulletBombBase::BombTime);
  return true;
}();
}  // namespace
