// The texture scroll: the renderer's material taken when made, its offset
// moved each frame.
#include "entity_view/AnimationScrollTexture.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/res/ComponentTypes.h"

namespace {
// Registers the component under its name with both speed fields at static initialisation; Awake
// then fetches the material once, and each Update advances two stored offsets and writes them to
// it.
const bool kAnimationScrollTextureRegistered = [] {
  engine::ComponentTypes::Register<AnimationScrollTexture>("AnimationScrollTexture")
      .Field("SpeedX", &AnimationScrollTexture::SpeedX)
      .Field("SpeedY", &AnimationScrollTexture::SpeedY);
  return true;
}();

// Floor rounds down, so backward scrolling wraps too: 1.25 becomes 0.25 and -0.25 becomes 0.75.
float Wrap(float v) { return v - std::floor(v); }
}  // namespace

void AnimationScrollTexture::Awake() {
  if (auto* r = GetComponent<engine::Renderer>()) mRenderMat = r->material();
}

void AnimationScrollTexture::Update() {
  const float dt = engine::Time::deltaTime();
  offsetX = Wrap(offsetX + dt * SpeedX);
  offsetY = Wrap(offsetY + dt * SpeedY);
  offset = engine::Vector2(offsetX, offsetY);
  // Without a renderer the offsets still advance, but nothing is written.
  if (mRenderMat) mRenderMat->SetMainTextureOffset(offset);
}
