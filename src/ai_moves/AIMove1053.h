// Move 1053: a flat dash along the entity's own row or column to a free cell
// within a range of grid distances, over stones and water, that lands with
// a volley of four and stands a while before it ends.
#pragma once

#include <cstdint>

#include "ai_moves/AIMoveTimedArc.h"

class AIMove1053 : public AIMoveTimedArc {
 public:
  AIMove1053(EntityBase* entity, int32_t rangemin, int32_t rangemax);

  bool bAttack = false;
  int32_t rangemin = 0, rangemax = 0;

 protected:
  // The class name and the stand after landing, for the dash at the target.
  AIMove1053(EntityBase* entity, std::string className, float delay, float airTime, float stand);

  void OnInitBase() override;
  void OnLanding() override;
  void OnEnd() override;
  // The offset's record and the dash's start, once the end point is set.
  void StartDash();

 private:
  float stand_;
};
