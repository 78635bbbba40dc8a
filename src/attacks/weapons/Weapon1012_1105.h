// Timed volleys: bursts spread over a fraction of a second on the weapon's
// queue or on a tween sequence the weapon keeps, so that every shot after
// the first leaves on a later tick and a removal cuts the rest off.
#pragma once

#include <utility>
#include <vector>

#include "platform/tween/Sequence.h"
#include "weapons/WeaponBase.h"

// Eight shots turning -45 each, 0.037 s apart.
class Weapon1012 : public WeaponBase {
 protected:
  bool RearmsAsNew() const override { return typeid(*this) == typeid(Weapon1012); }
  void OnAttack(const std::vector<std::any>& args) override;
};

// An elite on heads: 4 over 90 at once; otherwise three straight shots 0.1 s apart.
class Weapon1016 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// 36 rings of 4, each turned 10 degrees from the last, 0.01 s apart.
class Weapon1030 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Three bullets dropped at random points around the target, 0.2 s apart.
class Weapon1037 : public WeaponBase {
 public:
  float range = 3;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Drop();
};

// Shots on a tween sequence: each entry is a yaw range drawn when the shot
// leaves, and the interval after it.
class WeaponTweenBurst : public WeaponBase {
 public:
  struct Step {
    float min, max, after;
  };
  explicit WeaponTweenBurst(std::vector<Step> steps, bool outward = false)
      : steps_(std::move(steps)), outward_(outward) {}
  engine::SequencePtr seq;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  std::vector<Step> steps_;
  // Shots start 1 out along their own direction.
  bool outward_;
};

// -30; 0.05 s; -180; 0.03 s; 20, each 1 out along its direction.
class Weapon1054 : public WeaponTweenBurst {
 public:
  Weapon1054() : WeaponTweenBurst({{-30, -30, 0.05f}, {-180, -180, 0.03f}, {20, 20, 0}}, true) {}
};

class Weapon1071 : public WeaponTweenBurst {
 public:
  Weapon1071() : WeaponTweenBurst({{-30, 0, 0.33f}, {0, 30, 0.33f}, {-15, 15, 0.33f}}) {}
};

class Weapon1097 : public WeaponTweenBurst {
 public:
  Weapon1097()
      : WeaponTweenBurst({{-30, 0, 0.22f}, {0, 30, 0.22f}, {-15, 15, 0.22f}, {-20, 20, 0.22f}, {-30, 30, 0.22f}}) {}
};

class Weapon1105 : public Weapon1071 {};

// Not elite: the default volley; elite on heads: 4 straight shots 0.18 s
// apart; elite on tails: 4 diagonal shots at once.
class Weapon1063 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A fan of 3 over 120; an elite fires it three times 0.1 s apart.
class Weapon1078 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// The shooter keeps turning to its target from install to its last shot;
// shots at random turns with random short waits between them.
class Weapon1090 : public WeaponBase {
 public:
  float range = 45;
  int32_t bulletcount = 5;
  bool Tracking() const { return tracking_; }

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Track(float delta);
  void StopTracking();
  bool tracking_ = false;
};

class Weapon1089 : public Weapon1090 {
 protected:
  void OnInit() override {
    Weapon1090::OnInit();
    bulletcount = 8;
  }
};
