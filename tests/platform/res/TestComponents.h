// Component classes the resource tests' templates name, registered with
// their fields, and a fixture with an empty engine, the test content root and
// the log collected by kind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MathTypes.h"
#include "platform/res/Resources.h"

enum class BulletKind { Straight = 0, Curve = 1, Bounce = 2 };

struct TestBullet : engine::Component {
  float speed = 1;
  int damage = 0;
  bool pierce = false;
  std::string hitEffect;
  engine::Vector3 offset;
  engine::Color tint;
  BulletKind kind = BulletKind::Straight;
  std::vector<int> hitCounts;
  std::vector<std::string> names;
  // What the hooks saw: the template's values must be in place by then.
  float speedAtAwake = -1;
  bool activeAtAwake = false;
  void Awake() override;
};

struct TestMarker : engine::Component {
  std::string label;
};

class ResTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
  int Errors() const { return static_cast<int>(errors_.size()); }
  bool ErrorMentions(const std::string& a, const std::string& b = {}) const;

  std::vector<std::string> errors_;
  int listener_ = 0;
};
