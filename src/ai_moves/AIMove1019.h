// Move 1019: the high leap to a point near the hero, announced by a red
// warning circle where it will land, with a bullet wherever it ends.
#pragma once

#include "ai_moves/AIMoveBase.h"

class AIMove1019 : public AIMoveBase {
 public:
  explicit AIMove1019(EntityBase* entity, std::string className = "AIMove1019");

  EntityBase* target = nullptr;
  float g = 10;
  float endx = 0, endz = 0;
  float perendx = 0, perendz = 0;
  float delaytime = 0;
  float starttime = 0;  // seconds added up since the start
  float alltime = 1.3f;
  float halftime = 0;
  engine::Vector3 startpos;
  float speedratio = 1;
  // The bullet laid where the leap ends.
  int32_t attackId = 1219;

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveNormal(); }
  void OnEnd() override;
  virtual void MoveNormal();
  void OnFly(float sinceTakeOff);
  // A point within 4 of the hero inside the room (outside coordinates
  // mirrored back in); the entity's own point without a hero or a room.
  engine::Vector3 GetRandomPosition() const;
};
