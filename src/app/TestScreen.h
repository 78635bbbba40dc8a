// TestScreen: the test-only preference "TestBattleScreen" brings a screen up
// once the hero has stood in the battle for two seconds, so that a window
// test can see it without playing there: "ChooseSkill" and "GameOver" as a
// level-up or the battle's end would, "HeroDeath" by taking the hero's HP to
// 0 (the death's own decision follows), "Revive" by the same death followed,
// 1.5 s later, by the revive prompt that a run of a later chapter with a
// revive left gets in place of the first chapter's end; a revived hero falls
// once more four seconds later, with the prompt again; "Boss" places the
// chapter's boss beside the hero and takes half its HP; "Pause" opens the
// pause window as Escape would; "Wheel" opens the lucky wheel window as a
// room's wheel event would, "Cups" the cup game likewise, and "Chest" the
// chest wheel with two equipment drops of the shop's diamond chest.
// `roomfall --test-screen NAME` sets it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

class TestScreen {
 public:
  // Reads the preference (the preference file must be set).
  TestScreen();
  // After each frame of the engine.
  void AfterFrame();

  static constexpr const char* kPreference = "TestBattleScreen";
  // The screens the preference can name ("Boss" also as "Boss:ID", one boss
  // by its id).
  static constexpr std::array<std::string_view, 9> kScreens = {
      "ChooseSkill", "GameOver", "Revive", "Pause", "HeroDeath", "Boss", "Wheel", "Cups", "Chest"};
  // The drop table whose equipment the "Chest" screen's wheel shows.
  static constexpr const char* kChestDrop = "3001";
  static bool Known(std::string_view screen);
  static constexpr int32_t kDelayFrames = 120;
  // Frames from the fall to the revive prompt (the death's 1.5 s).
  static constexpr int32_t kPromptFrames = 90;
  // "Revive": frames the revived hero stands before it falls again.
  static constexpr int32_t kRevivedFrames = 240;

 private:
  static constexpr int32_t kBossId = 5002;
  // "Boss" or "Boss:ID": the boss it names (kBossId for plain "Boss"); 0
  // for any other screen or a malformed id.
  static int32_t BossOf(std::string_view screen);
  // The boss beside the hero, at half its HP; false when it cannot be made.
  static bool PlaceBoss(int32_t bossId);
  // Takes the battle hero's HP to 0; false without a hero.
  static bool KillHero(bool keepDecision);
  std::string screen_;
  int32_t framesInBattle_ = 0;
  int32_t promptIn_ = -1;
  int32_t framesRevived_ = 0;
  // Kills made so far ("Revive" kills again after each revive).
  int32_t kills_ = 0;
  bool done_ = false;
};

}  // namespace app
