/*
 * Publishes itself as the shared instance, calls the Lua entry point, stays alive across scene
 * loads and feeds shaders a looping clock.
 */
#include "framework/startup/GameLauncher.h"

#include <cmath>

#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Shader.h"

GameLauncher* GameLauncher::Instance() { return instance_.Get(); }

void GameLauncher::Start() {
  // Set before GameMain so that code run from there can already reach Instance.
  instance_ = engine::Ref<GameLauncher>(this);
  LuaClient::GameMain();
  engine::DontDestroyOnLoad(gameObject());
}

void GameLauncher::Update() {
  // Shader animations loop over 6 s of real time, whatever the time scale.
  engine::Shader::SetGlobalFloat("_UnscaledTime", std::fmod(engine::Time::unscaledTime(), 6.0f));
}

void GameLauncher::OnDestroy() {
  // Only the published launcher clears the handle, so destroying another one leaves it in place.
  if (instance_.Get() == this) instance_ = nullptr;
}
