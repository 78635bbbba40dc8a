// Every test program of the game's subsystems runs with the subsystems' own
// fills installed, as the game has them, and installed again after each
// engine reset (the resets put only defaults back).
#include <gtest/gtest.h>

#include "app/GameInstall.h"

namespace {

class GameInstallEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    app::GameInstall::SetAsEngineInstall(app::GameInstall::Scope::Subsystems);
    app::GameInstall::Install(app::GameInstall::Scope::Subsystems);
  }
};

const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameInstallEnvironment);

}  // namespace
