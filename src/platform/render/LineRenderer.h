// A polyline through positions (world space, or local to the transform),
// with start and end widths scaled by widthMultiplier and start and end
// colours. Drawn as a strip of the mean width.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Negative counts are reported and read as 0; new positions start at zero.
  void SetPositionCount(int count);
  // An index outside [0, positionCount) is reported and ignored (reads zero).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Sets the count to the list's size.
  void SetPositions(const std::vector<Vector3>& positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  float widthMultiplier = 1;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  bool loop = false;

  void AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
