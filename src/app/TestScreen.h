// TestScreen: the test-only preference "TestBattleScreen" ("ChooseSkill" or
// "GameOver") brings that screen up once the hero has stood in the battle for
// two seconds, as a level-up or the battle's end would, so that a window test
// can see it without playing there.
#pragma once

#include <cstdint>
#include <string>

namespace app {

class TestScreen {
 public:
  // Reads the preference (the preference file must be set).
  TestScreen();
  // After each frame of the engine.
  void AfterFrame();

  static constexpr const char* kPreference = "TestBattleScreen";
  static constexpr int32_t kDelayFrames = 120;

 private:
  std::string screen_;
  int32_t framesInBattle_ = 0;
  bool done_ = false;
};

}  // namespace app
