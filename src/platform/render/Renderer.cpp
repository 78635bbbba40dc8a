/*
 * Holds a renderer's materials and sorting, and keeps it in RenderSystem's list while it is
 * enabled. Materials stay shared until material() or materials() is called, which swaps in a
 * private copy and marks that slot in ownCopy_.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"

namespace engine {

void Renderer::Awake() {
  RenderSystem::Ensure();
  // Fields may have set no layer, or the default 0 may not exist, so an invalid id falls back to
  // the first layer.
  if (!SortingLayers::IsValid(sortingLayerID_)) sortingLayerID_ = SortingLayers::firstLayerID();
}

void Renderer::OnEnable() { RenderSystem::Ensure().renderers().Add(this); }
void Renderer::OnDisable() { RenderSystem::Ensure().renderers().Remove(this); }

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // ownCopy_ runs parallel to materials_ and must keep the same length. False marks a slot as
  // shared, so the next material() call copies it.
  ownCopy_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.push_back(false);
  } else {
    materials_.front() = std::move(material);
    ownCopy_.front() = false;
  }
}

// A shared "Hit" is replaced by a copy named "Hit (Instance)"; the flag makes later calls return
// that same copy instead of adding another suffix.
std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  if (!ownCopy_.front()) {
    auto copy = std::make_shared<Material>(*materials_.front());
    copy->SetName(materials_.front()->name() + " (Instance)");
    materials_.front() = std::move(copy);
    ownCopy_.front() = true;
  }
  return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (ownCopy_[i] || !materials_[i]) continue;
    auto copy = std::make_shared<Material>(*materials_[i]);
    copy->SetName(materials_[i]->name() + " (Instance)");
    materials_[i] = std::move(copy);
    ownCopy_[i] = true;
  }
  return materials_;
}

void Renderer::SetSortingLayerID(int id) {
  sortingLayerID_ = SortingLayers::IsValid(id) ? id : SortingLayers::firstLayerID();
}

std::string Renderer::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(const std::string& name) { sortingLayerID_ = SortingLayers::NameToID(name); }

Color Renderer::MaterialColor() const {
  // The conditional yields a temporary shared_ptr, which the const reference keeps alive to the
  // end of the function.
  const auto& m = materials_.empty() ? nullptr : materials_.front();
  return m ? m->color() : Color::White();
}

int Renderer::LayerValue() const { return SortingLayers::GetLayerValueFromID(sortingLayerID_); }

}  // namespace engine
