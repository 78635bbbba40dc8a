// The fixture room with what the moves leave behind recorded: the bullets
// they fire (plain, aimed and held), the warning circles, and the animation
// events and clip changes of a walker given a recording animator.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MovesFixture.h"
#include "ai_moves/AIMoveLink.h"
#include "ai_moves/AIMoveShotLink.h"

struct Shot {
  int32_t id;
  engine::Vector3 at;
  float heading;
  EntityBase* target;
};

class RecordingAnimator : public EntityAnimator {
 public:
  void Init(EntityBase&) override {}
  void DeInit() override {}
  void SendEvent(std::string_view state) override { events.emplace_back(state); }
  void SendEventForced(std::string_view state) override { events.push_back(std::string(state) + "!"); }
  void SetString(std::string_view name, std::string_view value) override {
    strings.push_back(std::string(name) + "=" + std::string(value));
  }
  bool Has(const std::string& event) const {
    for (const auto& e : events)
      if (e == event) return true;
    return false;
  }
  std::vector<std::string> events, strings;
};

class ShotsTest : public MovesTest {
 protected:
  void SetUp() override {
    MovesTest::SetUp();
    shots.clear();
    AIMoveLink::Reset();
    AIMoveShotLink::Reset();
    AIMoveLink::Get().CreateBullet = [this](EntityBase*, int32_t id, engine::Vector3 at, float heading) {
      shots.push_back({id, at, heading, nullptr});
    };
    AIMoveShotLink::Get().CreateAimedBullet = [this](EntityBase*, int32_t id, engine::Vector3 at, EntityBase* t) {
      shots.push_back({id, at, 0, t});
    };
    AIMoveShotLink::Get().CreateHeldBullet = [this](EntityBase* e, int32_t id) {
      shots.push_back({id, e->position(), 0, nullptr});
    };
  }
  void TearDown() override {
    AIMoveLink::Reset();
    AIMoveShotLink::Reset();
    MovesTest::TearDown();
  }
  static float Ground(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  RecordingAnimator* Animate(EntityBase* e) {
    auto a = std::make_unique<RecordingAnimator>();
    RecordingAnimator* raw = a.get();
    e->m_AniCtrl = std::move(a);
    return raw;
  }
  int Count(int32_t id) const {
    int n = 0;
    for (const Shot& s : shots) n += s.id == id ? 1 : 0;
    return n;
  }
  std::vector<Shot> shots;
};
