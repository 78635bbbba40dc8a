// GuideArrowCtrl: the arrow over an in-battle tutorial hint. It fades out
// while the hero stands next to the hint and comes back once the hero has
// walked off, with a one-unit band between the two so that it does not
// flicker at the edge.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class LegacyAnimation;
}

class GuideArrowCtrl : public engine::Component {
 public:
  static constexpr const char* kMiss = "guidearrow_miss";
  static constexpr const char* kShow = "guidearrow_show";

  void Awake() override;
  void Start() override;
  void Update() override;
  // One frame's check against the hero standing at `hero`.
  void Follow(engine::Vector3 hero);
  // The clip played last; empty before the first change.
  const std::string& lastClip() const { return lastClip_; }

  engine::LegacyAnimation* ani = nullptr;
  engine::Vector3 pos{0, 0, 0};
  bool bShow = true;
  float mindis = 5;  // world units

 private:
  void Play(const char* clip);
  std::string lastClip_;
};
