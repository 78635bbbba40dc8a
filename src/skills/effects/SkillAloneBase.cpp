/*
 * Builds a pet object from its template, places it near the owner and returns its entity. Each
 * failing step returns null, so callers must test the result.
 */
#include "skills/effects/SkillAloneBase.h"

#include <set>
#include <string>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/links/SdkManager.h"
#include "framework/standin/GameNode.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/res/Resources.h"

EntityBase* SkillAloneBase::CreateBaby(int32_t babyID) {
  if (m_Entity == nullptr || !m_Entity->IsAlive()) return nullptr;
  const std::string path = "Game/Baby/BabyNode" + std::to_string(babyID);
  auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (!source) {
    // Told once per pet id: a skill naming a pet without a template makes no
    // pet, and the run goes on.
    static std::set<int32_t> told;
    // The insert succeeds only the first time an id is seen, so repeated summons of the same pet
    // stay quiet.
    if (told.insert(babyID).second)
      Zek::link::SdkManager::Bugly_Report("SkillAloneBase.CreateBaby",
                                          "pet " + std::to_string(babyID) + " has no template " + path);
    return nullptr;
  }
  engine::GameObject* battle = Zek::link::GameNode::m_Battle.Get();
  engine::Ref<engine::GameObject> made = engine::Instantiate(source, battle != nullptr ? battle->transform() : nullptr);
  if (!made) return nullptr;
  const engine::Vector3 p = m_Entity->position();
  // Two separate statements fix the order of the draws, x before z, so a seeded run repeats. An
  // owner at x 10, z -3 with draws 1.5 and -0.5 puts the pet at (11.5, 0, -3.5); the height is 0
  // whatever the owner's is.
  const float r1 = GameLogic::RandomFloat(-2, 2);
  const float r2 = GameLogic::RandomFloat(-2, 2);
  engine::Transform* t = made->transform();
  t->SetLocalPosition(engine::Vector3(p.x + r1, 0, p.z + r2));
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::Identity());
  return made->GetComponent<EntityBase>();
}
