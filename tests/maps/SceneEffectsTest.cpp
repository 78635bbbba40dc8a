// The scene effects templates carry: the bird that turns and flies toward
// its target, and the particle line stretched part by part before it plays.
#include <gtest/gtest.h>

#include <cmath>

#include "LayersFixture.h"
#include "maps/SeagullFollowController.h"
#include "maps/SimpleEffectLine.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

using layerstest::LayersTest;

// Steps scene components through the engine and reads the result off their objects. The bird gets
// a target, an offset and a speed, and after a run of steps its position and up axis are compared
// with an aim worked out by hand. The particle line finds its parts by name once its object
// becomes active, then one call sizes them and starts the line's own system. In both tests the
// fields are set before the step or activation that uses them.
class SceneEffectsTest : public LayersTest {};

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

TEST_F(SceneEffectsTest, TheBirdTurnsTowardItsTargetAndFliesThere) {
  struct Case {
    engine::Vector3 target;
    bool useOffset;
    engine::Vector3 aim;  // where the bird should end up heading
  };
  // The third aim is the target plus the scaled offset: y = 2 + 3 * 2 = 8. Without the offset the
  // aim is the target itself, although offset is filled in for those cases too.
  const Case cases[] = {{{0, 6, 0}, false, {0, 6, 0}},
                        {{4, -6, 0}, false, {4, -6, 0}},
                        {{0, 2, 0}, true, {0, 8, 0}}};  // offset (0, 3, 0) at scale 2
  for (const Case& c : cases) {
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("target");
    target->transform()->SetPosition(c.target);
    engine::Ref<engine::GameObject> bird = engine::GameObject::Create("bird");
    auto* follow = bird->AddComponent<SeagullFollowController>();
    follow->targetTransform = target->transform();
    follow->isUseOffset = c.useOffset;
    follow->offset = {0, 3, 0};
    follow->orthoCamScale = c.useOffset ? 2.0f : 1.0f;
    follow->speed = 1;
    const float before = Distance(bird->transform()->position(), c.aim);
    for (int i = 0; i < 180; ++i) engine::Engine::Instance().Step();
    const float after = Distance(bird->transform()->position(), c.aim);
    // The bird has to close more than one unit, so a small drift toward the aim does not pass.
    EXPECT_LT(after, before - 1.0f) << c.aim.x << "," << c.aim.y;
    // Its up axis leans toward the aim.
    const engine::Vector3 to = (c.aim - bird->transform()->position()).Normalized();
    // Both vectors have length 1, so a dot product above 0.5 means less than 60 degrees between
    // them.
    EXPECT_GT(engine::Vector3::Dot(bird->transform()->up(), to), 0.5f) << c.aim.x << "," << c.aim.y;
    engine::DestroyImmediate(bird.Get());
    engine::DestroyImmediate(target.Get());
  }
}

TEST_F(SceneEffectsTest, TheLineStretchesEveryListedPartAndPlays) {
  engine::Ref<engine::GameObject> line = engine::GameObject::Create("line");
  // The line stays inactive while it is wired, so partNames and _particleSystem are set by the
  // time SetActive(true) brings the component to life.
  line->SetActive(false);
  auto* own = line->AddComponent<engine::ParticleSystem>();
  // With playOnAwake off, activation does not start the system, so isPlaying() at the end speaks
  // for SetParticlesProperty.
  own->main.playOnAwake = false;
  engine::GameObject* a = engine::GameObject::Create("a", line->transform()).Get();
  engine::GameObject* b = engine::GameObject::Create("b", line->transform()).Get();
  auto* partA = a->AddComponent<engine::ParticleSystem>();
  auto* partB = b->AddComponent<engine::ParticleSystem>();
  auto* effect = line->AddComponent<GameAssist::SimpleEffectLine>();
  effect->partNames = {"a", "missing"};
  effect->_particleSystem = own;
  line->SetActive(true);
  ASSERT_EQ(effect->parts.size(), 1u) << "a listed name without an object is left out";
  effect->SetParticlesProperty(3.5f);
  EXPECT_FLOAT_EQ(partA->main.startSizeYMultiplier, 3.5f);
  EXPECT_FLOAT_EQ(partB->main.startSizeYMultiplier, 1.0f) << "b is not listed";
  EXPECT_TRUE(own->isPlaying()) << "the line plays";
}

}  // namespace
