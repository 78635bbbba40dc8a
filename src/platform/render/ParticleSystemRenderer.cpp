/*
 * Turns the live particles of a sibling ParticleSystem into a single Dots item, so one colour and
 * one size cover them all.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/RendererFields.h"
#include "platform/render/ViewMapping.h"

namespace engine {

void ParticleSystemRenderer::AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const {
  const ParticleSystem* ps = GetComponent<ParticleSystem>();
  if (!ps || ps->particles().empty()) return;
  // Measured once, at the system's origin; a far system that works out at 0.4 pixels is still
  // drawn at 2.
  float px = std::max(2.0f, PixelsFor(camera, ps->origin, ps->main.startSize));
  list.Begin(DrawKind::Dots, LayerValue(), sortingOrder(), ps->main.startColor * MaterialColor(), px);
  Vector2 w;
  // A particle that fails to project is left out alone; the others still draw.
  for (const Particle& p : ps->particles())
    if (ToWindow(camera, p.position, windowHeight, w)) list.Point(w);
}

namespace {
const bool kParticleSystemRendererRegistered = [] {
  auto type = ComponentTypes::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  RendererFields(type);
  return true;
}();
}  // namespace

}  // namespace engine
