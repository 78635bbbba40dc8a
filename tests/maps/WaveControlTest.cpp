// The spreading plane: it grows by speed per second and goes once its time
// is up.
#include <gtest/gtest.h>

#include "LayersFixture.h"
#include "framework/driver/Updater.h"
#include "maps/WaveControl.h"

namespace {

using layerstest::LayersTest;

class WaveControlTest : public LayersTest {};

TEST_F(WaveControlTest, ThePlaneGrowsToAboutTenAndGoesAtTwoSeconds) {
  engine::Ref<engine::GameObject> wave = engine::GameObject::Create("wave");
  engine::GameObject* plane = engine::GameObject::Create("Plane", wave->transform()).Get();
  auto* control = wave->AddComponent<WaveControl>();
  Zek::Util::Updater::GetUpdater();  // the per-frame driver publishes the frame time
  int frames = 0;
  float lastScale = 0;
  while (wave && frames < 200) {
    lastScale = plane->transform()->localScale().x;
    engine::Engine::Instance().Step();
    ++frames;
    if (wave) {
      EXPECT_EQ(plane->transform()->localScale().y, 1);
    }
  }
  EXPECT_FALSE(wave);
  EXPECT_NEAR(frames, 120, 2);  // 2 s of 1/60 s frames
  EXPECT_NEAR(lastScale, 10, 0.2);
  (void)control;
}

}  // namespace
