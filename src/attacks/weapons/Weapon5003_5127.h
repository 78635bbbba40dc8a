// Queued and timed volleys of ids 5003 to 5127: bursts on the weapon's queue
// with waits between them, shots timed by tween sequences, sprays that keep
// the shooter turned toward its target, and a line of bullets laid ahead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Tweens.h"
#include "weapons/WeaponBase.h"

// n bursts on the queue, each a step and then a wait.
class WeaponQueuedBursts : public WeaponBase {
 public:
  using Burst = std::function<void(WeaponQueuedBursts&, int32_t)>;
  WeaponQueuedBursts(int32_t n, float wait, Burst burst) : n_(n), wait_(wait), burst_(std::move(burst)) {}
  // The shot sound of the id at the shooter's position.
  void Sound(int32_t id);

 protected:
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  int32_t n_;
  float wait_;
  Burst burst_;
};

class Weapon5003 : public WeaponQueuedBursts {
 public:
  Weapon5003();
};
class Weapon5004 : public WeaponQueuedBursts {
 public:
  Weapon5004();
};
class Weapon5006 : public WeaponQueuedBursts {
 public:
  Weapon5006();
};
class Weapon5007 : public WeaponQueuedBursts {
 public:
  Weapon5007();
};
class Weapon5022 : public WeaponQueuedBursts {
 public:
  Weapon5022();
};
class Weapon5023 : public WeaponQueuedBursts {
 public:
  Weapon5023();
};
class Weapon5024 : public WeaponQueuedBursts {
 public:
  Weapon5024();
};
class Weapon5026 : public WeaponQueuedBursts {
 public:
  Weapon5026();
};
class Weapon5027 : public WeaponQueuedBursts {
 public:
  Weapon5027();
};
class Weapon5067 : public WeaponQueuedBursts {
 public:
  Weapon5067();
};
class Weapon5068 : public WeaponQueuedBursts {
 public:
  Weapon5068();
};
class Weapon5069 : public WeaponQueuedBursts {
 public:
  Weapon5069();
};
class Weapon5078 : public WeaponQueuedBursts {
 public:
  Weapon5078();
};
class Weapon5079 : public WeaponQueuedBursts {
 public:
  Weapon5079();
};

// Three straight shots 0.3 s apart while the held skill is on the shooter.
class Weapon5014 : public WeaponQueuedBursts {
 public:
  Weapon5014();

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
};

// A straight shot, then one turned 3 to 10 degrees to a random side.
class Weapon5028 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// A sweep of four shots out and four back, 0.1 s apart.
class Weapon5040 : public WeaponBase {
 public:
  float allangle = 90;
  int32_t count = 3;
  float perangle = 0;

 protected:
  void OnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;
};

// Random shots while the shooter turns toward its target every frame; the
// turning stops after the last shot.
class WeaponTurningSpray : public WeaponBase {
 public:
  WeaponTurningSpray(std::string key, int32_t shots, float range, bool randomWaits)
      : range(range), count(shots), key_(std::move(key)), randomWaits_(randomWaits) {}
  ~WeaponTurningSpray() override { StopTurning(); }
  bool Turning() const { return turning_; }
  float range;
  int32_t count;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Turn(float delta);
  void StopTurning();
  std::string key_;
  bool randomWaits_;
  bool turning_ = false;
};

class Weapon5011 : public WeaponTurningSpray {
 public:
  Weapon5011() : WeaponTurningSpray("Weapon5011", 30, 45, true) {}
};
class Weapon5127 : public WeaponTurningSpray {
 public:
  Weapon5127() : WeaponTurningSpray("Weapon5127", 8, 45, true) {}
};
// Seven shots 0.2 s apart, no wait after the last.
class Weapon5044 : public WeaponTurningSpray {
 public:
  Weapon5044() : WeaponTurningSpray("Weapon5044", 7, 45, false) {}
};

// Five bullets laid 3.5 apart ahead of the facing of the attack moment; the
// shooter follows its target for the first half second of the weapon.
class Weapon5045 : public WeaponBase {
 public:
  ~Weapon5045() override { StopTurning(); }
  int32_t count = 7;
  engine::Vector3 dir;
  float starttime = 0;
  float attackprevtime = 0;

 protected:
  void OnInit() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void Turn(float delta);
  void StopTurning();
  bool turning_ = false;
};

class Weapon5072 : public Weapon5045 {};

// Bursts of six waving bullets on two curves; the shooter's attack end plays
// slower while the weapon is held.
class Weapon5047 : public WeaponBase {
 public:
  int32_t count = 4;

 protected:
  void OnInit() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  bool slowed_ = false;
};

// Two bursts of four waving bullets, the first on curve 100011, the second on 100012.
class Weapon5049 : public WeaponBase {
 public:
  int32_t count = 2;

 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Seven straight shots with a wait of 0.2 between two.
class Weapon5052 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// One shot per tick over a spread fan.
class Weapon5080 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
class Weapon5081 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};

// Two straight shots 0.4 s apart on a tween sequence of its own.
class Weapon5093 : public WeaponBase {
 public:
  ~Weapon5093() override { KillSequence(); }
  void KillSequence();
  engine::SequencePtr seq;

 protected:
  void OnInstall() override { KillSequence(); }
  void OnUnInstall() override { KillSequence(); }
  void OnAttack(const std::vector<std::any>& args) override;
};

class Weapon5103 : public Weapon5093 {};

// Three jittered streams of four rebounding shots, 0.2 s apart.
class Weapon5108 : public WeaponBase {
 public:
  ~Weapon5108() override { mPool.Clear(); }
  Zek::Util::SequencePool mPool;

 protected:
  void OnInstall() override { mPool.Clear(); }
  void OnUnInstall() override { mPool.Clear(); }
  void OnAttack(const std::vector<std::any>& args) override;
};

// A fan of seven swept from one side to the other, 0.07 s apart.
class Weapon5112 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<std::any>& args) override;
};
