// Boss 5013's bullets: the plain aimed shot, the shot that faces the way
// it moves, and the standing spawner that drops rock waves in diamond
// rings around where it was left.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

class EntityBase;

class Bullet5301 : public BulletBase {
 protected:
  void OnMove(float dis) override { BulletBase::OnMove(dis); }
};

class Bullet5302 : public BulletBase {
 protected:
  void OnMove(float dis) override;
};

// Stands where it was made; 1.5 s later, every waveFrequency seconds, drops
// rocks (bullet 5306) on the cells of two rings at once: rings (1, 3), then
// (2, 4), ..., up to ring maxWaveLength - 1. Ring L holds the grid offsets
// at Manhattan distance L, waveEdge apart. The shooter's death ends it.
class Bullet5303 : public BulletBase {
 public:
  float maxSkillMapLength = 35;
  int32_t maxWaveLength = 12;
  float waveEdge = 1;
  float waveFrequency = 0.5f;
  float fallDelayTime = 0.2f;
  int32_t soundIdFall = 2001095;
  engine::Vector3 initPos;
  std::map<int, std::vector<std::pair<int, int>>> sliceDict;
  // The rock positions of ring L around initPos (inside the room or not).
  std::vector<engine::Vector3> RingPoints(int L) const;
  using Rings = std::map<int, std::vector<std::pair<int, int>>>;
  // Every (i, j) with |i|, |j| up to half the length (cut to a whole number),
  // by its ring |i| + |j|, i outer and j inner.
  static Rings MakeRings(float length);
  // The points of a ring from `start`, `spacing` apart; none for a ring
  // with no list.
  static std::vector<engine::Vector3> Points(const Rings& rings, int L, engine::Vector3 start, float spacing);
  // Bullets of the id on the points that lie inside the room.
  static void CreateInsideRoom(EntityBase* shooter, int32_t id, const std::vector<engine::Vector3>& points);

 protected:
  void OnInit() override;
  void OnUpdate() override {}
  void OnDeInit() override;

 private:
  void DropRing(int L);
  engine::Routine Waves();
  engine::Routine FallSound();
  void Unsubscribe();
  engine::Ref<EntityBase> subscribed_;
};
