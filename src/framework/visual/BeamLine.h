// Beam components: a line renderer stretched between two points whose
// texture repeats once every 3 units and scrolls from the end toward the
// start, with an end effect placed at the far point.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/render/LineRenderer.h"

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

// Two points of a line; data only.
class Line : public engine::Component {
 public:
  engine::Vector3 p0, p1;
};

// An empty marker component.
class GravityController : public engine::Component {};
