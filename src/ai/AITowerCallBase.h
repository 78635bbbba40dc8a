// AITowerCallBase: a tower that, once per cycle, flies preview markers from
// itself to spots on the floor (one room quarter after another) and summons
// a monster on each spot a second after its marker left.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/AIBase.h"
#include "framework/clocks/SequencePool.h"
#include "platform/core/MathTypes.h"

namespace engine {
class GameObject;
}

class AITowerCallBase : public AIBase {
 public:
  int32_t callid = 0;
  int32_t callcount = 0;
  int32_t calldelay = 6000;
  float prev_scale = 1;
  Zek::Util::SequencePool mSeqPool;
  float delay = 0.25f;
  std::vector<engine::Vector3> poslist;
  std::vector<engine::GameObject*> prevs;

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;
  void StartCycle();
};

class AI3108 : public AITowerCallBase {
 protected:
  void OnInitOnce() override {
    callid = 3109;
    callcount = 1;
    AITowerCallBase::OnInitOnce();
  }
};

class AI3110 : public AITowerCallBase {
 protected:
  void OnInitOnce() override {
    callid = 3111;
    callcount = 1;
    AITowerCallBase::OnInitOnce();
  }
};
