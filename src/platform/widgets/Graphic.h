// Base of every drawn widget: a colour, whether the pointer can hit it, and
// the mesh it draws, filled by OnPopulateMesh and then edited by the mesh
// effects on its object. Drawing and hit tests follow hierarchy order.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/widgets/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // A colour multiplied into the drawn colour, set by button transitions.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) this object; null outside one.
  Canvas* canvas() const;

  // The material the widget draws with; null is the default look. A
  // material whose float "_Grayscale" is above 0 draws the widget's colours
  // as their grey levels.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The finished mesh in rectangle space: OnPopulateMesh, then the effects.
  void FillMesh(VertexHelper& mesh);
  // Whether a point (rectangle space) inside the rectangle counts as a hit;
  // custom shapes override it to leave holes.
  virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

  void Awake() override;

 protected:
  // Default: one quad covering the rectangle in the widget's colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  // The colour vertices are drawn with (colour x tint).
  Color drawColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
