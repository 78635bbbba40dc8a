// The base of everything drawn: its materials (shared until code asks for
// its own copy), its sorting layer and order, and the enabled flag of the
// component. Each kind appends its shapes to the frame's draw list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

class DrawList;
struct CameraProjection;

class Renderer : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Materials as assigned, shared with other renderers.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material, made on first call; later
  // changes through it touch no other renderer. Null without a material.
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // Own copies of all materials.
  const std::vector<std::shared_ptr<Material>>& materials();
  int materialCount() const { return static_cast<int>(materials_.size()); }

  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id);
  std::string sortingLayerName() const;
  // An unknown name gives the first layer.
  void SetSortingLayerName(const std::string& name);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Whether the renderer casts and receives shadows (kept for the quality
  // settings; the top-down view draws no shadows).
  bool castShadows = true;
  bool receiveShadows = true;

  // Whether the frame draws it: enabled, object active, something to draw.
  bool IsDrawn() const { return isActiveAndEnabled(); }

  // Adds this renderer's shapes, in window pixels, to the frame's list.
  virtual void AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const = 0;

 protected:
  // "_Color" of the first material (white without one).
  Color MaterialColor() const;
  int LayerValue() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopy_;
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
