/*
 * Builds the action steps that boss lists are written with, and answers their questions about the
 * hero, the room and the entities. Seq, Once, If and Pick wrap child steps in container actions,
 * while Speeds, TurnLock and TurnFree return callbacks that act only when the list reaches them.
 * Steps that capture the AI do so by reference, so they must not outlive it. Hero is the common
 * source for the distance and room point helpers, which return fallback values when it finds
 * nobody.
 */
#include "ai/bosses/BossKit.h"

#include <cmath>
#include <set>
#include <vector>

#include "ai/ActionCommand.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"

namespace bosskit {

Ptr Seq(const std::string& name, std::initializer_list<Ptr> children) {
  auto s = std::make_shared<AIBase::ActionSequence>();
  s->name = name;
  for (const Ptr& c : children) s->AddAction(c);
  return s;
}

Ptr Once(std::initializer_list<Ptr> children) {
  auto s = std::make_shared<AIBase::ActionSequenceDoOnce>();
  for (const Ptr& c : children) s->AddAction(c);
  return s;
}

Ptr If(const std::string& name, std::function<bool()> condition, Ptr yes, Ptr no) {
  auto c = std::make_shared<AIBase::ActionChoose>();
  c->name = name;
  c->Condition = std::move(condition);
  c->ResultTrue = std::move(yes);
  c->ResultFalse = std::move(no);
  return c;
}

Ptr Pick(const std::string& name, std::initializer_list<std::pair<int32_t, Ptr>> choices) {
  auto r = std::make_shared<AIBase::ActionChooseRandom>();
  r->name = name;
  for (const auto& [weight, child] : choices) r->AddAction(weight, child);
  return r;
}

Ptr AliveOnly(AIBase& ai, Ptr step) {
  // Replaces any start condition the step already had, and is asked when the step is about to
  // start, not when the list is built.
  step->ConditionBase = [&ai] { return ai.GetIsAlive(); };
  return step;
}

Ptr Speeds(AIBase& ai, float prev, float end) {
  // The amounts are added, not set, so a step with the opposite signs has to follow the attack to
  // restore the speeds.
  return ai.GetActionDelegate([&ai, prev, end] { ai.ChangeAttackSpeeds(prev, end); });
}

Ptr TurnLock(AIBase& ai) {
  return ai.GetActionDelegate([&ai] {
    if (AttackControl* aim = ai.Aim()) aim->SetCanRotate(false);
  });
}

Ptr TurnFree(AIBase& ai) {
  return ai.GetActionDelegate([&ai] {
    AttackControl* aim = ai.Aim();
    if (aim == nullptr || ai.GetEntity() == nullptr) return;
    // The aim is put on the body's heading before turning is freed, so it starts from where the
    // body faces and not from the heading it was locked at.
    aim->SetRotate(ai.GetEntity()->eulerAngles().y);
    aim->SetCanRotate(true);
  });
}

bool Chance() { return Commands::BehaviorTree::ActionCommand::RandomCondition(); }

EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  // A dead hero counts as none, so callers need only a null check.
  return hero != nullptr && !hero->GetIsDead() ? hero : nullptr;
}

float DistanceToHero(const AIBase& ai) {
  EntityBase* hero = Hero();
  const EntityBase* e = ai.GetEntity();
  // A caller that tests only an upper limit will see -1 pass as very near.
  if (hero == nullptr || e == nullptr) return -1.0f;
  const engine::Vector3 d = hero->position() - e->position();
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

int32_t CountOfClass(int32_t classId) {
  EntityManager* manager = EntityManager::Current();
  if (manager == nullptr) return 0;
  int32_t n = 0;
  for (const auto& r : manager->GetEntities()) {
    const EntityBase* e = r.Get();
    // Empty references are skipped, but dead entities still in the list are counted.
    if (e != nullptr && e->ClassID == classId) ++n;
  }
  return n;
}

engine::Vector3 PointAwayFromHero(float minDistance) {
  EntityBase* hero = Hero();
  if (hero == nullptr) return {};
  MapCreator* map = AIBase::RoomMap();
  if (map == nullptr) return {};
  const std::vector<engine::Vector3> around{hero->position()};
  const std::vector<engine::Vector3> points =
      map->GetRandomPointsInRectangle(1, minDistance, 0, 0, 0, 0, &around, nullptr);
  return points.empty() ? engine::Vector3() : points.front();
}

void SetMoving(AIBase& ai, bool moving) {
  EntityBase* e = ai.GetEntity();
  if (e == nullptr) return;
  // A move controller of another type is left alone.
  if (auto* move = dynamic_cast<MoveControl*>(e->m_MoveCtrl.get())) move->SetMovingInternal(moving);
}

void Face(AIBase& ai, float heading) {
  if (AttackControl* aim = ai.Aim()) aim->SetRotate(heading);
}

void ReportOnce(const std::string& key, const std::string& message) {
  static std::set<std::string> reported;
  // Only the first insert of a key succeeds, so a later message under the same key is dropped even
  // if its text differs.
  if (reported.insert(key).second) engine::Log::Warning(message);
}

}  // namespace bosskit
