/*
 * Flings a model along a three-point curve with one tween and rolls it with another. PathPoint
 * walks the curve by length, so the tween's value from 0 to 1 is a share of the distance
 * travelled. PlayDeathAnimation stores the model's pose before it starts both tweens, and
 * ResetPosition stops them and writes that pose back.
 */
#include "entity_view/MeshMonsterDeath.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace {
const bool kMeshMonsterDeathRegistered = [] {
  engine::ComponentTypes::Register<MeshMonsterDeath>("MeshMonsterDeath").Field("dur", &MeshMonsterDeath::dur);
  return true;
}();

// Runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 only shape the bend: at t = 1 their terms
// cancel and 2 * p2 is halved.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}
}  // namespace

engine::Vector3 MeshMonsterDeath::PathPoint(const std::vector<engine::Vector3>& path, float t) {
  if (path.empty()) return {};
  if (path.size() == 1) return path.front();
  // The end points are repeated as their own control points.
  std::vector<engine::Vector3> samples;
  for (size_t s = 0; s + 1 < path.size(); ++s) {
    const engine::Vector3 p0 = s == 0 ? path[0] : path[s - 1];
    const engine::Vector3 p3 = s + 2 < path.size() ? path[s + 2] : path.back();
    for (int i = 0; i < kSamplesPerSegment; ++i)
      samples.push_back(CatmullRom(p0, path[s], path[s + 1], p3, static_cast<float>(i) / kSamplesPerSegment));
  }
  // Each segment stops one sample short of its end, so the last point is added here: three points
  // give 2 * 10 + 1 = 21 samples.
  samples.push_back(path.back());
  std::vector<float> length(samples.size(), 0);
  for (size_t i = 1; i < samples.size(); ++i) length[i] = length[i - 1] + (samples[i] - samples[i - 1]).Magnitude();
  const float want = std::clamp(t, 0.0f, 1.0f) * length.back();
  for (size_t i = 1; i < samples.size(); ++i) {
    if (length[i] >= want) {
      const float span = length[i] - length[i - 1];
      // Repeated path points can give a zero span, which must not be divided by.
      const float f = span > 0 ? (want - length[i - 1]) / span : 0;
      return samples[i - 1] + (samples[i] - samples[i - 1]) * f;
    }
  }
  return samples.back();
}

void MeshMonsterDeath::PlayDeathAnimation() {
  if (monsterPreb == nullptr) return;
  engine::Transform* model = monsterPreb->transform();
  mInitPosition = model->position();
  mInitRotation = model->rotation();
  const engine::Vector3 p = mInitPosition;
  const engine::Vector3 f = model->forward();
  const engine::Vector3 u(0, 1, 0);
  // From the origin, facing +z, the points are (0, 0, 0), (0, 5, -3) and (0, 1, -6).
  const std::vector<engine::Vector3> path{p, p - f * 3 + u * 5, p - f * 6 + u};
  engine::Ref<engine::GameObject> target = monsterPreb;
  auto move = engine::Tweens::To([] { return 0.0f; },
                                 [target, path](const float& t) {
                                   if (target != nullptr) target->transform()->SetPosition(PathPoint(path, t));
                                 },
                                 1.0f, dur);
  // Both tweens name the model as their target, which is what ResetPosition kills them by.
  move->SetEase(engine::Ease::OutSine).SetTarget(model);
  engine::Tweens::LocalRotate(model, {0, 0, 180}, dur, engine::RotateMode::LocalAxisAdd)
      ->SetEase(engine::Ease::OutSine)
      .SetTarget(model);
}

// Needs an earlier PlayDeathAnimation, which stores the pose. The tweens are killed first, since a
// running one would overwrite the restored pose.
void MeshMonsterDeath::ResetPosition() {
  if (monsterPreb == nullptr) return;
  engine::Transform* model = monsterPreb->transform();
  engine::Tweens::Kill(model, false);
  model->SetPosition(mInitPosition);
  model->SetRotation(mInitRotation);
}

// ---- The entities' death road finds the fling on the body ---------------------------

MeshMonsterDeath* MeshMonsterDeath::Of(EntityBase& e) {
  engine::GameObject* body = e.Child();
  return body != nullptr ? body->GetComponentInChildren<MeshMonsterDeath>(true) : nullptr;
}
