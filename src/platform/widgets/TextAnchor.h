// Where a text block (or a layout group's children) sits inside a rectangle.
#pragma once

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// 0 left / 0.5 centre / 1 right, and 0 bottom / 0.5 middle / 1 top.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) {
  const int row = static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
  return 1.0f - static_cast<float>(row) * 0.5f;
}

}  // namespace engine
