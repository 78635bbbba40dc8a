// Keeps the two scenery pieces of a parkour run under the hero: every frame
// the piece the hero is not on leap-frogs to the slot just ahead of the hero
// or just behind, and the run asks which piece the hero is on.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class ParkourMapScroll : public engine::Component {
 public:
  // The hero's x; none without a hero (the pieces then stay). By default
  // the run's hero.
  static std::function<std::optional<float>()>& HeroX();

  void Start() override;
  void Update() override;

  void SetMapObj(engine::GameObject* first, engine::GameObject* second);
  void InitMap1Pos();
  void InitFrontPos(engine::GameObject* front);
  engine::GameObject* GetCurrentMapObj() const;
  engine::GameObject* GetNextMapObj() const;
  // One frame's step for a hero standing at x.
  void Scroll(float heroX);

  engine::Ref<engine::GameObject> map1;
  engine::Ref<engine::GameObject> map2;
  bool isEnable = false;
  float initX = 0;
  float initZ = 0;
  float mapLen = 50;
  float minX1 = 0;
  float minX2 = 50;
  float xOffset = 0.5f;
};
