/*
 * Injects key and touch events between engine steps and compares the line a component logs in each
 * Update with the expected frame-by-frame record.
 */
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

// Records, in its Update, what the frame saw of the J key and the touches.
class KeyReader : public Component {
 public:
  void Update() override {
    seen.push_back(std::string(Input::GetKeyDown(KeyCode::J) ? "down " : "") +
                   (Input::GetKey(KeyCode::J) ? "held" : "-") + " touches=" + std::to_string(Input::touchCount()));
  }
  std::vector<std::string> seen;
};

TEST(InputSystemTest, EachEdgeIsSeenByExactlyOneFrame) {
  // The engine is a single shared instance, so it is reset before this test adds its own object.
  Engine::Instance().Reset();
  InputSystem::Install();
  InputSystem::Install();  // a second install changes nothing
  Ref<GameObject> go = GameObject::Create("Reader");
  auto* reader = go->AddComponent<KeyReader>();
  Input::InjectKey(KeyCode::J, true);
  Input::InjectTouch(1, TouchPhase::Began, {1, 1});
  // Both touch events arrive before the first step, yet the touch must count in two frames and be
  // gone by the third.
  Input::InjectTouch(1, TouchPhase::Ended, {1, 1});
  Engine::Instance().Step();
  Engine::Instance().Step();
  Input::InjectKey(KeyCode::J, false);
  Engine::Instance().Step();
  Engine::Instance().Step();
  // Four steps must give exactly four entries, so a skipped or doubled Update fails here too.
  EXPECT_EQ(reader->seen,
            (std::vector<std::string>{"down held touches=1", "held touches=1", "- touches=0", "- touches=0"}));
  Input::InjectKey(KeyCode::W, true);
  Engine::Instance().Reset();  // releases everything
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

}  // namespace
}  // namespace engine
