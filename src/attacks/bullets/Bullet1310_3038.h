// The colossus's bullets and their relatives: bombs that fall from the sky
// onto a marked spot and burst into curving shards, the mine that lands as a
// turret firing four beams along the world axes, two coloured spinning
// shots, a short-lived straight shot, and the beam of the bomb-dodging trial.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "attacks/bullets/BulletBeam.h"
#include "platform/core/Ref.h"
#include "weapons/BulletBase.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine
class BulletBombDodge_effect;

// Gives the model's "bullet" node the texture of the named colour
// ("Game/BulletModelTexture/" + name) as main and emission map of its
// renderer's first material; logs and changes nothing when one is missing.
namespace BulletColour {
constexpr const char* kTexturePath = "Game/BulletModelTexture/";
void Set(BulletBase& bullet, std::string_view name);
}  // namespace BulletColour

// A shard that curves +0.8 degrees a step and ends after runTime seconds.
class Bullet1310 : public BulletBase {
 public:
  float startTime = 0;
  float runTime = 1.5f;
  bool needRun = false;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  virtual float TurnPerStep() const { return 0.8f; }
};

// A straight shot that ends after three seconds.
class Bullet1316 : public Bullet1310 {
 public:
  Bullet1316() { runTime = 3; }

 protected:
  float TurnPerStep() const override { return 0; }
};

// A shot in the colossus's blue whose model spins 10 degrees a step.
class Bullet1311 : public BulletBase {
 public:
  engine::Transform* mMesh = nullptr;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// The blue shot that keeps its model still and rebounds three walls more.
class Bullet1314 : public Bullet1311 {
 protected:
  void OnInit() override;
  void OnSetBulletAttribute() override;
};

// A bomb that falls from height 18 onto its target point, ever faster.
class BulletFallingBomb : public BulletBase {
 public:
  static constexpr float kDropHeight = 18;
  static constexpr float kGroundHeight = 0.2f;
  static constexpr float kRestHeight = 0.1f;
  static constexpr float kDropGrowth = 1.06f;
  // Contacts are found on the ground plane: a bomb that may hit as it falls
  // meets bodies only once it is down among them, within a body's height.
  static constexpr float kReachHeight = 2;

  float startTime = 0;
  float runTime = 1;
  bool needRun = false;
  float dropSpeed = 0;
  bool isGround = false;
  bool isDead = false;

  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void OnInit() override;
  // One fall step; true when it touched down in this step.
  bool FallStep(bool countDistance);
  virtual int32_t SearchSize() const = 0;
  // Where it falls, drawn when it is aimed.
  virtual engine::Vector3 DropPoint() { return TargetPosition; }
  virtual float DropSpeedBonus() const { return 2; }
};

// The mine that carries the turret: it cannot hit while it falls, turns as
// it goes and leaves turret 1315 where it lands.
class Bullet1312 : public BulletFallingBomb {
 public:
  static constexpr int32_t kTurretId = 1315;
  float ownRota = 5;

  bool bFlyCantHit() const override { return true; }

 protected:
  void OnInit() override;
  void OnUpdate() override;
  int32_t SearchSize() const override { return 5; }
  float DropSpeedBonus() const override { return 3; }
};

// A bomb that hurts as it falls, rests a second where it lands and bursts
// into shards 1310 when it goes back to its pool.
class Bullet1313 : public BulletFallingBomb {
 public:
  static constexpr int32_t kShardId = 1310;
  static constexpr int32_t kLandSound = 2001097;
  static constexpr int32_t kLandEffect = 1002002;

 protected:
  void OnUpdate() override;
  void OnDeInit() override;
  int32_t SearchSize() const override { return 4; }
  virtual int32_t ShardCount() const { return 6; }
};

// The red bomb that falls on a random point near the hero: six shards from
// an elite, four from a plain shooter.
class Bullet3038 : public Bullet1313 {
 public:
  static constexpr float kHeroRadius = 7;

 protected:
  void OnInit() override;
  engine::Vector3 DropPoint() override;
  int32_t ShardCount() const override;
};

// The turret: it bounces twice off walls, spins, warns with four lines along
// the world axes half a second before each salvo of four beams 1318, and
// fires every runTime + 1 seconds.
class Bullet1315 : public BulletBase {
 public:
  static constexpr int32_t kBeamId = 1318;
  static constexpr float kLineLength = 20;
  static constexpr float kLineHeight = 0.3f;
  static constexpr float kWarnAhead = 0.5f;

  float startTime = 0;
  float runTime = 1.2f;
  bool needRun = false;
  bool isInAttack = false;
  bool isShowRedLine = false;
  std::vector<engine::Ref<engine::GameObject>> RedLineList;
  std::vector<engine::Ref<BulletBase>> BulletList;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnSetBulletAttribute() override;
  void OnDeInit() override;

 private:
  void CreateRedLines();
  void ShowRedLines(bool show);
  void Salvo();
  void UpdateLineYaws();
};

// The turret's beam: 30 long when anything stands within 100 along it, else
// 100; opens over line_update_time and closes over the last of its life.
class Bullet1318 : public BulletBeam {
 public:
  static constexpr std::size_t kMaxLines = 3;
  static constexpr float kRayLength = 100;
  static constexpr float kBlockedLength = 30;
  static constexpr float kLift = 0.4f;

  // Measures, places the ends and the lines and sizes the hit box.
  float CheckBulletLength();

  std::vector<engine::LineRenderer*> lines;
  std::array<float, kMaxLines> startwidthArray{};
  float startwidth = 1;

 protected:
  void OnInit() override;
  void SetLineWidths(float share) override;
};

// The bomb-dodging trial's beam: as long as the way to the first blocking
// wall (100 at most), its effect stretched to match.
class Bullet3035 : public BulletBase {
 public:
  static constexpr float kRayLength = 100;
  static constexpr float kEffectUnit = 13;

  float CheckBulletLength();
  float Length() const { return length_; }

  engine::Transform* effect = nullptr;
  BulletBombDodge_effect* effectctrl = nullptr;
  int32_t layerMask = 0;

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  float length_ = 0;
};
