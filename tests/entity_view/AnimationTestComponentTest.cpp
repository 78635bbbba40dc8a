// The clip-pair tester: half speed for both clips, and on the A key the
// first clip, then the second once the first has played out.
#include "EntityViewFixture.h"
#include "entity_view/AnimationTest.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

TEST_F(EntityViewTest, TheClipTesterPlaysItsPairAtHalfSpeedOnTheAKey) {
  engine::InputSystem::Install();  // key edges last one frame
  auto model = engine::GameObject::Create("AnimationTest");
  auto* clips = model->AddComponent<engine::LegacyAnimation>();
  clips->playAutomatically = false;
  clips->AddClip(std::make_shared<engine::AnimationClip>("Attack", 0.5f), "Attack");
  clips->AddClip(std::make_shared<engine::AnimationClip>("Idle", 1.0f), "Idle");
  auto* tester = model->AddComponent<AnimationTest>();
  tester->AniString = "Attack";
  tester->AniString2 = "Idle";
  Steps(1);
  EXPECT_FLOAT_EQ(tester->time, 1.0f);  // twice the first clip: its play time at half speed
  EXPECT_FLOAT_EQ(clips->GetState("Attack")->speed, 0.5f);
  EXPECT_FLOAT_EQ(clips->GetState("Idle")->speed, 0.5f);
  Steps(5);
  EXPECT_FALSE(clips->isPlaying());  // nothing before the key
  engine::Input::InjectKey(engine::KeyCode::A, true);
  Steps(1);
  engine::Input::InjectKey(engine::KeyCode::A, false);
  EXPECT_TRUE(clips->IsPlaying("Attack"));
  Steps(57);
  EXPECT_TRUE(clips->IsPlaying("Attack"));
  EXPECT_FALSE(clips->IsPlaying("Idle"));
  // The second follows about a second later (the delay counts from the frame
  // after the key's).
  for (int i = 0; i < 10 && !clips->IsPlaying("Idle"); ++i) Steps(1);
  EXPECT_TRUE(clips->IsPlaying("Idle"));
  EXPECT_FALSE(clips->IsPlaying("Attack"));
  engine::Input::Reset();
}
