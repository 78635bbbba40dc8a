// The two small animation components: the state-bound animator speed and the
// texture scroll.
#include "EntityViewFixture.h"
#include "entity_view/AniStateInfoMgr.h"
#include "entity_view/AnimationScrollTexture.h"
#include "platform/anim/Animator.h"

TEST_F(EntityViewTest, AStateBoundSpeedAndATextureScroll) {
  auto controller = std::make_shared<engine::AnimatorController>("c");
  controller->AddClip(engine::AnimationClip("Idle", 1, engine::WrapMode::Loop));
  controller->AddClip(engine::AnimationClip("Spin", 1, engine::WrapMode::Loop));
  controller->AddState(engine::AnimatorStateDesc("Idle", "Idle"));
  controller->AddState(engine::AnimatorStateDesc("Spin", "Spin"));
  auto o = engine::GameObject::Create("animated");
  auto* animator = o->AddComponent<engine::Animator>();
  animator->SetController(controller);
  animator->SetSpeed(0.5f);
  auto* mgr = o->AddComponent<AniStateInfoMgr>();
  Steps(1);
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f);  // idle until armed
  // Arming ties speed 3 to the "Spin" state alone. "Idle" is still playing here, so the next step
  // must leave the animator at its own 0.5.
  mgr->SetAniSpeed(animator, "Spin", 0, 3);
  Steps(1);
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f);  // another state plays
  animator->Play("Spin");
  Steps(1);
  EXPECT_FLOAT_EQ(animator->speed(), 3);
  // Destroying the component while "Spin" still plays must give back the 0.5 in force before it
  // took over, or the animator would stay at 3.
  engine::DestroyImmediate(mgr);
  EXPECT_FLOAT_EQ(animator->speed(), 0.5f);

  auto quad = engine::GameObject::Create("scroll");
  // Kept inactive until the material and the speed are set, so the scroll component first runs
  // with both in place.
  quad->SetActive(false);
  auto* renderer = quad->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>());
  auto* scroll = quad->AddComponent<AnimationScrollTexture>();
  scroll->SpeedX = 30;  // half a turn per frame
  quad->SetActive(true);
  Steps(3);
  // Three frames at 30 / 60 add up to 1.5 turns, and wrapping leaves 0.5.
  EXPECT_NEAR(scroll->offsetX, 0.5f, 1e-3f);  // wrapped into [0, 1)
  // SpeedY is not set here, so this also pins its default of 0.25 per second: 0.25 * 3 / 60 =
  // 0.0125.
  EXPECT_NEAR(scroll->offsetY, 0.25f * 3 / 60, 1e-4f);
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), scroll->offset);
}
