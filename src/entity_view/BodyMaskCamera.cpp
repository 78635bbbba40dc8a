// The on-screen check of a body and its registration with the driver.
#include "entity_view/BodyMaskCamera.h"

#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"

using Zek::Util::Updater;

// Keeps the body's bVisible flag in step with the screen. The constructor settles who needs the
// check: a null entity and the hero get none, a survivor run sets the flag once, and the others
// have OnUpdate called by the driver. OnUpdate then compares the body's screen point with the
// screen size.
BodyMaskCamera::BodyMaskCamera(EntityBase* entity) : m_Entity(entity) {
  if (entity == nullptr || entity->m_Type == EntityType::Hero) return;
  isSurvivorMode = GameLogic::BattleData().isEnterSurvivor();
  if (isSurvivorMode) {
    if (entity->m_Body != nullptr) entity->m_Body->bVisible = true;
    return;
  }
  const std::string key = std::to_string(entity->ClassID) + ".BodyMaskCamera";
  Updater::AddUpdate(key, {this, &BodyMaskCamera::OnUpdate});
  registered_ = true;
}

BodyMaskCamera::~BodyMaskCamera() { DeInit(); }

void BodyMaskCamera::DeInit() {
  if (!registered_) return;
  registered_ = false;
  Updater::RemoveUpdate("BodyMaskCamera", {this, &BodyMaskCamera::OnUpdate});
}

float BodyMaskCamera::Width() const { return static_cast<float>(Zek::link::GameLogic::Width()); }
float BodyMaskCamera::Height() const { return static_cast<float>(Zek::link::GameLogic::Height()); }

void BodyMaskCamera::OnUpdate(float /*delta*/) {
  // While the entity is dead or the room is not running, the flag keeps its last value.
  if (m_Entity == nullptr || !m_Entity->IsAlive() || m_Entity->m_Body == nullptr) return;
  GameManager* game = GameLogic::Game();
  if (game == nullptr || game->GetRoomState() != GameManager::RoomState::Runing) return;
  const float now = Updater::AliveTime();
  // With a check at 5.00, a step at 5.05 is skipped and one at 5.12 checks again.
  if (now - currentTime < updateTime) return;
  currentTime = now;
  const engine::Vector3 p = Zek::Util::Utils::World2Screen(m_Entity->m_Body->transform()->position());
  // Only the root's point counts, edges included, so a body partly in view with its root outside
  // reads as off screen.
  m_Entity->m_Body->bVisible = p.x >= 0 && p.x <= Width() && p.y >= 0 && p.y <= Height();
}
