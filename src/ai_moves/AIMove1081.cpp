// Move 1081: the leap that renews the weapon.
#include "ai_moves/AIMove1081.h"
#include "ai_moves/AIMoveRegistry.h"

#include <string>

#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "maps/MapCreator.h"
#include "tables/Character_Char.h"

using engine::Vector3;

namespace {
constexpr int32_t kRange = 2;
constexpr int32_t kLeapSound = 5100002;
constexpr int32_t kRingBullet1081 = 1224;
}  // namespace

AIMove1081::AIMove1081(EntityBase* entity) : AIMoveTimedArc(entity, "AIMove1081", 0.3f, 1.0f, 6, 1, true) {}

// The end defaults to the start, so without a map the leap comes down where it began.
void AIMove1081::OnInitBase() {
  BeginArc();
  bPlaySkill = false;
  EntityBase* e = Entity();
  float x = startpos.x, z = startpos.z;
  if (MapCreator* map = Map()) map->RandomItem(e->gameObject(), kRange, x, z);
  SetEnd(x, z);
  TurnToEnd();
  SendEvent("Skill");
}

void AIMove1081::OnAirborne() {
  // The flag lets the call animation and the sound through once per run; OnInitBase() clears it
  // for the next.
  if (bPlaySkill) return;
  bPlaySkill = true;
  EntityBase* e = Entity();
  if (e->m_AniCtrl) e->m_AniCtrl->SendEventForced("Call");
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMonsterSkill(kLeapSound, e->position());
}

// Landing comes first, so the ring starts from the landed position. The ring is fired here and not
// in OnEnd(), so a leap cut short in the air fires nothing and keeps its weapon.
void AIMove1081::OnLanding() {
  LandWhereItIs();
  EntityBase* e = Entity();
  // A missing character row counts as weapon 0: the weapon is left as it is and a report is sent.
  const int32_t weapon = e->m_Data != nullptr ? e->m_Data->WeaponID : 0;
  if (weapon != 0) {
    e->ChangeWeapon(weapon);
  } else {
    Zek::link::SdkManager::Bugly_Report("AIMove1013", "AIMove1013 " + std::to_string(weapon) + " weapon is 0");
  }
  // Tested after the change, so the ring depends on the weapon now held. The headings run from 45
  // to 360 in steps of 45, one unit above the entity.
  if (e->m_Weapon) {
    const Vector3 at = e->position() + Vector3(0, 1, 0);
    for (int k = 1; k <= 8; ++k) Bullet(kRingBullet1081, at, 45.0f * static_cast<float>(k));
  }
  End();
}

void AIMove1081::OnEnd() { SendEvent("Idle"); }

AI_MOVE_REGISTER(AIMove1081);
