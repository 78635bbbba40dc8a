// The bomb layer: the stand-still wait on an empty cell, the marker and the
// wait bar of the hero, and the bomb laid when the wait has passed.
#include "entity_view/AttackCtrl_Bomberman.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Image.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

// Lays a bomb each time the owner has stood on an empty cell for updatetime. OnMove, called by the
// owner's move event, keeps bStand and restarts the clock in starttime; Update snaps the owner's
// position to its cell, moves the marker there, then fills the bar or lays the bomb. Init
// subscribes and, for a hero only, makes the marker and bar; DeInit undoes both.
float Now() { return Zek::Util::Updater::AliveTime(); }

// Gives an empty Ref when the template does not load; the users test for that, so bombs are still
// laid without the visuals.
engine::Ref<engine::GameObject> Make(const char* path) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!source) return {};
  return engine::Instantiate(source);
}

}  // namespace

AttackCtrl_Bomberman::~AttackCtrl_Bomberman() { DeInit(); }

void AttackCtrl_Bomberman::Init(EntityBase* entity) {
  m_Entity = entity;
  if (entity == nullptr) return;
  entity->OnMoveEvent.Add(engine::Callback<void(bool)>(this, &AttackCtrl_Bomberman::OnMove));
  subscribed_ = true;
  updatetime = GameLogic::BattleData().Challenge_BombermanTime();
  starttime = Now();
  // The subscription and the clock are set before this return, so an owner that is not a hero lays
  // bombs too, without marker or bar.
  if (entity->m_Type != EntityType::Hero) return;
  groundlight = Make("Game/Bomberman/groundlight");
  progress = Make("Game/Bomberman/bomb_progress");
  if (progress != nullptr) {
    if (engine::GameObject* ui = GameNode::m_InGame()) GameTools::SetParentNormal(progress.Get(), ui);
    mProgressCtrl = progress->GetComponentInChildren<engine::Image>();
    progress->SetActive(false);
  }
}

void AttackCtrl_Bomberman::DeInit() {
  if (subscribed_ && m_Entity != nullptr && m_Entity->IsAlive())
    m_Entity->OnMoveEvent.Remove(engine::Callback<void(bool)>(this, &AttackCtrl_Bomberman::OnMove));
  // Clearing the flag and the Refs lets DeInit run twice, as happens when the destructor follows
  // an explicit call.
  subscribed_ = false;
  if (groundlight != nullptr) engine::Destroy(groundlight);
  if (progress != nullptr) engine::Destroy(progress);
  groundlight.Reset();
  progress.Reset();
  mProgressCtrl.Reset();
}

void AttackCtrl_Bomberman::OnMove(bool moving) {
  bStand = !moving;
  if (!moving) starttime = Now();
}

void AttackCtrl_Bomberman::Update() {
  if (m_Entity == nullptr) return;
  MapCreator* map = ReleaseManager::CurrentMap();
  const engine::Vector3 at = m_Entity->position();
  // Without a room map the entity's own point stands for its cell.
  bombpos = map != nullptr ? map->GetWorldPosition(map->GetRoomXY(at)) : at;
  if (groundlight != nullptr) groundlight->transform()->SetPosition(bombpos);
  if (bStand) {
    const bool empty = map == nullptr || map->Bomberman_is_empty(bombpos);
    if (empty) {
      // The share of the wait that has passed: 1.5 of 2 seconds gives 0.75. A wait of 0 or less
      // counts as over, which also avoids dividing by zero.
      const float p = updatetime > 0 ? std::clamp((Now() - starttime) / updatetime, 0.0f, 1.0f) : 1.0f;
      SetProgressShow(true);
      SetProgressValue(p);
      if (progress != nullptr) {
        engine::Vector3 screen = Zek::Util::Utils::World2Screen(bombpos);
        screen.y -= 50;
        screen.z = 0;
        progress->transform()->SetLocalPosition(screen);
      }
      if (p >= 1) {
        // Moves on by one whole wait rather than to the present, so lateness does not add up: with
        // a start of 10 and a wait of 2, a bomb laid at 12.03 still makes the next one due at 14.
        starttime += updatetime;
        CreateBomb();
      }
      return;
    }
    // An occupied cell keeps resetting the clock, so a full wait begins only once the cell is
    // empty.
    starttime = Now();
  }
  SetProgressShow(false);
}

void AttackCtrl_Bomberman::CreateBomb() {
  // The bomb has no shooter, no target and a search size of 1.
  BulletBase* bomb = BulletPools::Bullet().CreateBullet(nullptr, kBombBulletId, bombpos, 0);
  if (bomb == nullptr) return;
  bomb->SetTarget(nullptr, 1);
  bomb->mBulletTransmit.SetAttack(kBombAttack);
}

void AttackCtrl_Bomberman::SetProgressShow(bool show) {
  // Update calls this on every step; the object is touched only when the state changes.
  if (bProgressShow == show) return;
  bProgressShow = show;
  if (progress != nullptr) progress->SetActive(show);
}

void AttackCtrl_Bomberman::SetProgressValue(float value) {
  if (mProgressCtrl != nullptr) mProgressCtrl->SetFillAmount(value);
}
