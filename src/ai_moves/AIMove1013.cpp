// Move 1013: the re-arming leap.
#include "ai_moves/AIMove1013.h"
#include "ai_moves/AIMoveRegistry.h"

#include <string>

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "tables/Character_Char.h"

using engine::Vector3;

namespace {
// The leap picks its landing point at the start, waits out delaytime, flies and then lands.
// starttime is not a clock reading but the sum of Delta() since the start, and both the wait and
// the flight are measured on it. OnLand changes the weapon before it fires and ends the move last.
constexpr int32_t kTakeOffSound = 5100002;
constexpr int32_t kLandingBullet = 1224;
}  // namespace

void AIMove1013::OnInitBase() {
  EntityBase* e = Entity();
  bPlaySkill = false;
  delaytime = 0.3f;
  starttime = 0;
  halftime = alltime / 2;
  startpos = Position();
  target = Hero();
  float x = startpos.x, z = startpos.z;
  // x and z already hold the entity's own point, so without a map the leap comes down where it
  // began.
  if (MapCreator* map = Map()) map->RandomItem(e->gameObject(), 2, x, z);
  SetLanding(x, z);
  AIMoveSteps::Anim(e, "Skill");
}

void AIMove1013::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  starttime += Delta();
  if (starttime < delaytime) return;
  // The flag lets the take-off clip and sound play once per run, though this point is reached on
  // every later tick.
  if (!bPlaySkill) {
    bPlaySkill = true;
    AIMoveSteps::Anim(e, "Call", true);
    AIMoveSteps::Sound(kTakeOffSound, e->position());
  }
  // With delaytime 0.3 and an alltime of 1, a starttime of 0.8 gives t = 0.5, half the flight.
  const float t = (starttime - delaytime) / alltime;
  if (t < 1) {
    OnFly(t);
    return;
  }
  OnLand();
}

void AIMove1013::OnLand() {
  EntityBase* e = Entity();
  Land();
  const int32_t w = e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
  if (w != 0) {
    e->ChangeWeapon(w);
  } else {
    Zek::link::SdkManager::Bugly_Report("AIMove1013", "AIMove1013 " + std::to_string(w) + " weapon is 0");
  }
  if (e->m_Weapon) {
    const Vector3 at = e->position() + Vector3(0, 0.5f, 0);
    for (const float yaw : {90.0f, 180.0f, 270.0f, 360.0f}) AIMoveSteps::Bullet(e, kLandingBullet, at, yaw);
  }
  End();
}

AI_MOVE_REGISTER(AIMove1013);
