// Weapons 5333 to 5336 and the sweep forms 53341 to 53352.
#include "attacks/weapons/Weapon5333_5336.h"

#include <algorithm>

#include "ai/AIProperties.h"
#include "attacks/weapons/ClipEvents.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "weapons/BulletHelper.h"

using AIProperties::Comps::AIProperty5008;
using engine::Vector3;

namespace {
// Null for a missing shooter or one without the component. The weapons below check for it and then
// fire nothing.
AIProperty5008* TuningOf(EntityBase* e) {
  return e != nullptr ? e->gameObject()->GetComponent<AIProperty5008>() : nullptr;
}
}  // namespace

// ---- The sweeps -------------------------------------------------------------------------------

void Weapon53341::OnInit() { aiProperty5008 = TuningOf(Owner()); }

// The offset is added along the world axes and does not turn with the boss. A boss at (5, 0, 3)
// with offset (-2, 0, -4) starts the bullet at (3, 0, -1).
void Weapon53341::FireAt(Vector3 offset) {
  EntityBase* e = Owner();
  if (e == nullptr || aiProperty5008 == nullptr) return;
  CreateBulletWithDir(e->position() + offset, Vector3(0, 0, 1), false);
}

void Weapon53341::OnAttack(const std::vector<std::any>& /*args*/) {
  if (aiProperty5008 == nullptr) return;
  FireAt(Vector3(-aiProperty5008->skill2_offsetX, 0, -aiProperty5008->skill2_offsetZ));
}

void Weapon53342::OnInstall() { aiProperty5008 = TuningOf(Owner()); }

void Weapon53342::OnAttack(const std::vector<std::any>& /*args*/) {
  if (aiProperty5008 == nullptr) return;
  // With skill2_offsetX 6 and skill2_offsetZ 4 this starts at x -6, z +4 from the boss, where
  // 53341 starts at x -6, z -4.
  FireAt(Vector3(-aiProperty5008->skill2_offsetX, 0, aiProperty5008->skill2_offsetZ));
}

void Weapon53351::OnInit() {
  Weapon53341::OnInit();
  EntityBase* e = Owner();
  // Decides who fires: when the clip raises the event, OnAttack stays silent, otherwise one attack
  // would fire twice. EventName is virtual, so 53352 asks for and binds its own event through this
  // same code.
  fromClip_ = ClipEvents::Raises(e, EventName());
  BindClip(EventName(), [this] { Atk04(); });
}

void Weapon53351::OnAttack(const std::vector<std::any>& /*args*/) {
  if (!fromClip_) Atk04();
}

void Weapon53351::Atk04() {
  if (aiProperty5008 != nullptr) FireAt(Vector3(-aiProperty5008->skill3_offsetNear, 0, 0));
}

// Reached through the virtual call from both the event and the attack moment, so only the offset
// has to change here.
void Weapon53352::Atk04() {
  if (aiProperty5008 != nullptr) FireAt(Vector3(-aiProperty5008->skill3_offsetFar, 0, 0));
}

// ---- 5336, the rain ---------------------------------------------------------------------------

void Weapon5336::OnInstall() {
  aiProperty5008 = TuningOf(Owner());
  if (aiProperty5008 == nullptr) return;
  const AIProperty5008& p = *aiProperty5008;
  points.clear();
  // The draw is skipped without a release manager or with a count of zero or less; a negative
  // count then ends as an empty list.
  if (ReleaseManager* release = GameLogic::Release(); release != nullptr && p.bulletCount > 0)
    points = release->MapCreatorCtrl().GetRandomPointsInRectangle(p.bulletCount, p.minFallDis, 0, -p.fallOffsetX, 0, 0,
                                                                  nullptr, nullptr);
  // Points the draw could not give stay at the world origin.
  points.resize(static_cast<size_t>(std::max(0, p.bulletCount)));
  for (size_t k = 0; k < points.size(); ++k) {
    // Runs later from the queue, so the index and the tuning are checked again. With bulletCount 5
    // and frequence 0.2 the circles come 0, 0.2, 0.4, 0.6 and 0.8 s after the first.
    action->AddActionDelegate([this, k] {
      if (k >= points.size() || aiProperty5008 == nullptr) return;
      BulletHelper::CreateTipRedCircle(Owner(), points[k], aiProperty5008->tipRadius, 0.8f);
      // A point is recorded only as its circle is requested, so the attack takes its targets from
      // the warned points and in their order.
      targetPosList.push_back(points[k]);
    });
    action->AddActionWait(p.frequence);
  }
}

void Weapon5336::OnAttack(const std::vector<std::any>& /*args*/) { AttackBullet(); }

void Weapon5336::AttackBullet() {
  if (aiProperty5008 == nullptr) return;
  for (int k = 0; k < aiProperty5008->bulletCount; ++k) {
    action->AddActionDelegate([this, k] {
      // The size is read when the action runs, not when it is queued, so points recorded in
      // between count. An index without a point drops nothing but still takes its wait.
      if (static_cast<size_t>(k) < targetPosList.size())
        CreateBulletWithDir(targetPosList[static_cast<size_t>(k)], Vector3(0, 0, 1), false);
    });
    action->AddActionWait(aiProperty5008->frequence);
  }
  action->AddActionWait(0.5f);
}

// Old points left here would stay ahead of the next install's, and the drops, which count from
// index 0, would hit them first.
void Weapon5336::OnUnInstall() { targetPosList.clear(); }

WEAPONS_REGISTER_CLASS(Weapon5333)
WEAPONS_REGISTER_CLASS(Weapon53341)
WEAPONS_REGISTER_CLASS(Weapon53342)
WEAPONS_REGISTER_CLASS(Weapon53351)
WEAPONS_REGISTER_CLASS(Weapon53352)
WEAPONS_REGISTER_CLASS(Weapon5336)
