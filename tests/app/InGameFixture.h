// A seeded headless auto-pilot game of the content pack, for the tests that
// watch one behaviour inside a running chapter: a data folder of the test's
// own, the log's problems collected, and the usual finds on the live room.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameApp.h"
#include "platform/core/MathTypes.h"

class EntityHero;
class EntityMonsterBase;

class InGameFixture : public ::testing::Test {
 protected:
  // Starts the game and plays into the chapter until the hero faces a live
  // monster. A suite that must change the save before the hero is made
  // overrides this and calls StartGame and StepUntilHeroAndMonster itself.
  void SetUp() override;
  void TearDown() override;

  // The game on a fresh data folder named after the test (CTest runs a
  // suite's tests side by side), `extraArgs` after the usual options.
  void StartGame(const std::vector<std::string>& extraArgs = {});
  // Ends the game (as its window's close does) and starts it again on the
  // same data folder with the same options, `more` after them: a player's
  // next start.
  void RestartGame(const std::vector<std::string>& more = {});
  // Steps until `done` holds, at most `maxFrames` frames; whether it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000);
  void StepUntilHeroAndMonster();
  void Step(int frames = 1);

  static EntityHero* Hero();
  // The first live monster of the room, or none.
  static EntityMonsterBase* Monster();
  static std::vector<EntityMonsterBase*> Monsters();
  static float Now();
  // The free cell of the room farthest from the point (the point itself in
  // no room).
  static engine::Vector3 FarthestFreeCell(engine::Vector3 from);
  // The problems (warnings and errors) told so far that contain `part`.
  int Problems(std::string_view part) const;

  // Whether the pilot answers the rooms' event windows; the tests that open
  // and answer those windows themselves leave it off.
  bool pilotAnswersEventWindows = false;
  // Whether the pilot plays a hub start from the hub (skips the intro and
  // taps Play); the tests that wait at the hub and start the run themselves
  // leave it off.
  bool pilotPlaysFromHub = true;
  std::filesystem::path data;
  std::unique_ptr<app::GameApp> game;
  std::vector<std::string> startArgs;
  int listener = 0;
  std::vector<std::string> problems;
};
