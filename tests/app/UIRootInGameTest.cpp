// The UI root of a running headless chapter: the event system's drag switch
// is live for the tutorial guides, and the UI camera was set up once to the
// UI's size, its set-up component gone.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include "battle/GameNode.h"
#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/EventSystem.h"
#include "ui/window/EventSystemCtrl.h"
#include "ui/window/UICameraCtrl.h"

namespace {

class UIRootInGameTest : public InGameFixture {};

TEST_F(UIRootInGameTest, TheDragSwitchIsLiveAndTheUICameraWasSetUpOnceToTheUIsSize) {
  engine::GameObject* root = GameNode::m_Root();
  ASSERT_NE(root, nullptr);

  EventSystemCtrl* drag = EventSystemCtrl::Instance;
  ASSERT_NE(drag, nullptr);
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->pixelDragThreshold(), drag->defaultDragThreshold);
  // The guides switch dragging off and on again.
  drag->SetDragEnable(false);
  EXPECT_EQ(events->pixelDragThreshold(), EventSystemCtrl::kNoDrag);
  drag->SetDragEnable(true);
  EXPECT_EQ(events->pixelDragThreshold(), drag->defaultDragThreshold);

  engine::Transform* camera = root->transform()->Find("UICamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject()->GetComponent<UICameraCtrl>(), nullptr);
  auto* lens = camera->gameObject()->GetComponent<engine::Camera>();
  ASSERT_NE(lens, nullptr);
  const int width = Zek::link::GameLogic::Width(), height = Zek::link::GameLogic::Height();
  EXPECT_FLOAT_EQ(lens->orthographicSize, static_cast<float>(height / 2));
  const engine::Vector3 at = camera->localPosition();
  EXPECT_FLOAT_EQ(at.x, static_cast<float>(width / 2));
  EXPECT_FLOAT_EQ(at.y, static_cast<float>(height / 2));
  EXPECT_FLOAT_EQ(at.z, UICameraCtrl::kDepth);
  // The battle is still drawn through its own camera.
  EXPECT_NE(engine::Camera::main(), lens);
}

}  // namespace
