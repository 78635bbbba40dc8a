/*
 * Makes the test components known by name to the template reader and gives each resource test a
 * fresh engine and cache. Registration happens during static initialisation, before any test runs.
 * SetUp then points loading at the fixtures and starts collecting errors, which Errors and
 * ErrorMentions read until TearDown detaches the listener.
 */
#include "TestComponents.h"

#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ResourcesSystem.h"

void TestBullet::Awake() {
  speedAtAwake = speed;
  activeAtAwake = gameObject()->activeInHierarchy();
}

namespace {
const bool kTestComponentsRegistered = [] {
  engine::ComponentTypes::Register<TestBullet>("TestBullet")
      .Field("speed", &TestBullet::speed)
      .Field("damage", &TestBullet::damage)
      .Field("pierce", &TestBullet::pierce)
      .Field("hitEffect", &TestBullet::hitEffect)
      .Field("offset", &TestBullet::offset)
      .Field("tint", &TestBullet::tint)
      .Field("kind", &TestBullet::kind)
      .Field("hitCounts", &TestBullet::hitCounts)
      .Field("names", &TestBullet::names);
  engine::ComponentTypes::Register<TestMarker>("TestMarker").Field("label", &TestMarker::label);
  return true;
}();
}  // namespace

void ResTest::SetUp() {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  engine::ResourcesSystem::Install();
  engine::Resources::Clear();
  engine::Resources::SetAsyncFrames(1);
  engine::Resources::SetContentRoot(ROOMFALL_FIXTURES_DIR "/res/content");
  // The listener captures this fixture, so TearDown has to remove it before the fixture is
  // destroyed. It does so last, which keeps errors logged during the clean-up in the list.
  listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Error) errors_.push_back(text);
  });
}

void ResTest::TearDown() {
  engine::Engine::Instance().Reset();
  engine::Resources::Clear();
  engine::Log::RemoveListener(listener_);
}

// Both texts must occur in the same error; two errors with one each do not count.
bool ResTest::ErrorMentions(const std::string& a, const std::string& b) const {
  for (const auto& e : errors_) {
    if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
  }
  return false;
}
