// Beam components: a line renderer stretched between two points whose
// texture repeats once every 3 units and scrolls from the end toward the
// start, with an end effect placed at the far point; a beam from a point to
// an entity's effect node; and a thunder beam, a mesh stretched between two
// entities' dead nodes while both keep their thunder mark.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
class ParticleSystem;
}

// Draws one beam from s to e on a line renderer; `delta` is the frame's
// delta time (the scroll speed is 8 texture units per second).
void DrawBeam(engine::LineRenderer* line, engine::Transform* endEffect, engine::Vector3 s, engine::Vector3 e,
              float delta);

// A beam between two points, drawn each frame by its owner.
class FireLineCtrl : public engine::Component {
 public:
  void Awake() override;
  void UpdateLine(engine::Vector3 start, engine::Vector3 end);
  engine::LineRenderer* child = nullptr;
  engine::Transform* endeffect = nullptr;
};

// A beam from a start transform to an entity's effect node, redrawn each
// frame while both exist.
class LightingLineCtrl : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void Init(engine::Transform* start, engine::Component* targetEntity);
  engine::LineRenderer* child = nullptr;
  engine::Transform* endeffect = nullptr;
  std::vector<engine::ParticleSystem*> ps;
  engine::Ref<engine::Transform> ball_child;
  engine::Ref<engine::Component> target;

 private:
  void Draw();
};

// A thunder beam between two entities: the "line" child stretched from one
// dead node (raised by 0.5) to the other, while both entities exist and keep
// their thunder mark.
class ThunderLineCtrl : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void UpdateEntity(engine::Component* fromEntity, engine::Component* toEntity);
  engine::Transform* child = nullptr;
  engine::Ref<engine::Component> from, to;
  engine::Vector3 frompos, topos;
  std::vector<engine::MeshRenderer*> meshes;

 private:
  void Draw();
};

// Two points of a line; data only.
class Line : public engine::Component {
 public:
  engine::Vector3 p0, p1;
};

// An empty marker component.
class GravityController : public engine::Component {};
