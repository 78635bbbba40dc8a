// The fixture room with what the moves leave behind read back: the real
// bullets they fire (plain, aimed and held) from the pools, and the animation
// events and clip changes of a walker given a recording animator.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BulletWatch.h"
#include "MovesFixture.h"

using movestest::Shot;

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
    shots = movestest::BulletWatch();
  }
  static float Ground(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
  RecordingAnimator* Animate(EntityBase* e) {
    auto a = std::make_unique<RecordingAnimator>();
    RecordingAnimator* raw = a.get();
    e->m_AniCtrl = std::move(a);
    return raw;
  }
  int Count(int32_t id) {
    int n = 0;
    for (const Shot& s : shots) n += s.id == id ? 1 : 0;
    return n;
  }
  movestest::BulletWatch shots;
};
