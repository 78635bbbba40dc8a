// Shared set-up of the window tests: an empty engine with the UI root and its
// layer nodes, a run's game manager for the hub and run states, a content
// root of the test's own where window panels are written, and a record of
// every notification handed to the scripts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ResourcePath.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/NotificationScript.h"
#include "ui/window/WindowUI.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(getenv("UI_LOG") != nullptr);
    engine::Engine::Instance().Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
           (std::string("ui_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "content");
    engine::Resources::SetContentRoot(dir_ / "content");
    ResourceManager1::Reset();
    NotificationScript::SetTap([this](const Notification& n) { scripts.push_back(n); });
    errorListener_ =
        engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
          if (kind == engine::LogKind::Error) errors.push_back(text);
        });
  }

  void TearDown() override {
    engine::Log::RemoveListener(errorListener_);
    NotificationScript::SetTap(nullptr);
    engine::Resources::Clear();
    engine::Engine::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    engine::Log::SetConsole(true);
  }

  // The UI root with its layer nodes, and a run holder for the game state.
  // A drawable scene makes the root a screen canvas whose layers fill it.
  void MakeScene(bool drawable = false) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UIRoot");
    if (drawable) {
      root->AddComponent<engine::Canvas>();
      Stretch(root.Get());
    }
    for (const char* path : {"Main", "InGame", "Front", "FrontEvent", "Front2", "Front3", "FrontMask", "FrontNet"}) {
      engine::Ref<engine::GameObject> layer = engine::GameObject::Create(path, root->transform());
      if (drawable) Stretch(layer.Get());
    }
    engine::Ref<engine::GameObject> gameUI = engine::GameObject::Create("GameUI", root->transform()->Find("InGame"));
    if (drawable) Stretch(gameUI.Get());
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Release");
    GameLogic::SetRelease(holder->AddComponent<ReleaseManager>());
  }
  static engine::RectTransform* Stretch(engine::GameObject* o) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    if (rt == nullptr) rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
  }

  GameManager& Game() { return *GameLogic::Game(); }

  // A panel template at "UIPanel/<name>"; `withCtrl` adds the controller node.
  void Panel(const std::string& name, const std::string& ctrlType = "") {
    std::string json = R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}])";
    if (!ctrlType.empty())
      json += R"(, "children": [{"name": "offset", "components": [{"type": "RectTransform"}, {"type": ")" + ctrlType +
              R"("}]}])";
    json += "}";
    Write("UIPanel/" + name, json);
  }
  void Write(const std::string& path, const std::string& json) {
    const auto file = dir_ / "content" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
    // The content changed: files found missing before are looked for again.
    engine::ResourcePath::ForgetMisses();
  }
  // Copies a file of the game's content into the test's content root.
  void FromGameContent(const std::string& path) {
    const auto from = std::filesystem::path(ROOMFALL_RUNTIME_CONTENT_DIR) / (path + ".json");
    const auto to = dir_ / "content" / (path + ".json");
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  }

  static void Steps(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
  }

  std::vector<Notification> scripts;
  std::vector<std::string> errors;
  std::filesystem::path dir_;

 private:
  int errorListener_ = 0;
};

}  // namespace uitest
