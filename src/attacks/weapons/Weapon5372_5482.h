// Late boss skills whose steps run after the attack: the two short lunges
// of boss 5021 that each throw a bullet riding on its body, the falling
// feathers of boss 5011 and the laser of boss 5024 that the outer walls
// reflect.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ai/AIProperties.h"
#include "attacks/weapons/TunedWeapon.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"
#include "weapons/WepaonSprint.h"

namespace engine {
class GameObject;
class Sequence;
class Transform;
}  // namespace engine

// Two lunges, each started by an event of the attack clip: a short dash at
// the hatred target that throws a bullet from a body point toward it. The
// dash is cast once against stones and the outer wall together.
class Weapon5372 : public TunedWeapon<WepaonSprint, AIProperties::Comps::AIProperty5021> {
 public:
  static constexpr int32_t kFirstBullet = 5372;
  static constexpr int32_t kSecondBullet = 53722;
  static constexpr int32_t kFirstEffect = 6100003;
  static constexpr int32_t kSecondEffect = 6100002;

  ~Weapon5372() override;
  // sprintWay 0 dashes to the target point, 1 over sprintDistance; any other
  // way throws std::out_of_range naming "sprintWay".
  void SprintAttack(int32_t bulletId, int32_t sprintWay, engine::Vector3 targetPos, engine::Transform* startNode,
                    bool isFly, float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                    std::function<void()> onSprintFinished);

 protected:
  void OnInit() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  // The lunge of one clip event: its body point, look and bullet.
  void Lunge(size_t node, int32_t effect, int32_t bullet);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Eighteen feathers fall in three waves a second apart on points drawn
// about the room's middle; each leaves a bullet that blasts where it fell.
class Weapon5468 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5011> {
 public:
  static constexpr int32_t kPoints = 18;
  static constexpr int32_t kPerWave = 6;
  static constexpr float kMinApart = 3;
  static constexpr float kMaxExtent = 20;
  static constexpr int32_t kFallEffect = 6310020;
  static constexpr int32_t kFeatherBullet = 5469;
  static constexpr float kFallHeight = 20;
  static constexpr float kFallTime = 0.58f;

  std::shared_ptr<engine::Sequence> seq;
  std::vector<engine::Ref<engine::GameObject>> fxs;

  // The feather points of an attack: kPoints points in the box of x within
  // +-xExtent/2 and z within +-zExtent/2 (each extent capped at kMaxExtent),
  // each at least kMinApart from the points drawn before it. A point that
  // cannot be placed so after a bounded number of draws keeps its last draw.
  static std::vector<engine::Vector3> FeatherPoints(float xExtent, float zExtent);
  void KillSequence();

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void FallWave(const std::vector<engine::Vector3>& points, int32_t wave);
};

// A beam from the left weapon point at where the hero was 0.2 s ago, then
// one beam 0.3 s apart from each wall contact back across the room.
class Weapon5482 : public TunedWeapon<WeaponBase, AIProperties::Comps::AIProperty5024> {
 public:
  static constexpr int32_t kBullet = 5482;
  static constexpr int32_t kMaxRefractions = 13;
  static constexpr int32_t kDefaultRefractions = 2;
  static constexpr float kCastLength = 100;
  static constexpr float kWallHeight = 0.8f;
  static constexpr float kBack = 3;
  static constexpr float kWait = 0.3f;
  // Hits nearer than this to a ray's start are the wall the ray starts on.
  static constexpr float kOnWall = 1e-3f;

  std::array<engine::Vector3, 14> linePos{};
  std::shared_ptr<engine::Sequence> seq;

  // The beams of an attack: refractionNum of the boss's tuning, at most
  // kMaxRefractions, kDefaultRefractions without one, at least one.
  int32_t Refractions();

 protected:
  void OnInstall() override;
  void OnUnInstall() override;
  void OnAttack(const std::vector<std::any>& args) override;

 private:
  void FireSegment(size_t j);
};
