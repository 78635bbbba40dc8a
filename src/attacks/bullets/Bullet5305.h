// Monster 3033's marker: 1 s after it is left, strikes (bullet 5307) on its
// point and the four next to it, then 0.5 s later on the eight of the next
// diamond ring. The shooter's death ends it.
#pragma once

#include "attacks/bullets/Bullet5301_5303.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

class Bullet5305 : public BulletBase {
 public:
  float attackDelay = 0.5f;
  int32_t maxSkillMapLength = 35;
  float waveEdge = 1;
  float waveFrequency = 0.5f;
  float fallDelayTime = 0.2f;
  int32_t soundIdFall = 2001095;
  engine::Vector3 initPos;
  Bullet5303::Rings sliceDict;
  void InitSlicesByRadius();
  std::vector<engine::Vector3> GetSlices(int ring, engine::Vector3 start, float spacing) const;
  void CreateBullets(int ring);

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine AttackDalay();
  engine::Routine PlayFallAudioDelay();
  void Unsubscribe();
  engine::Ref<EntityBase> subscribed_;
};
