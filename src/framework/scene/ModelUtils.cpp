/*
 * Loads and instantiates a body, then optionally a weapon that is hung on it and has its material
 * adjusted. Only a missing body makes the result null; a weapon that fails to load is logged and
 * the body returned without it.
 */
#include "framework/scene/ModelUtils.h"

#include "framework/links/EntityVisualLink.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

namespace {

engine::Ref<engine::GameObject> Make(std::string_view path) {
  auto tmpl = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!tmpl) {
    engine::Log::Error("ModelUtils.GenerateModel: no template " + std::string(path));
    return nullptr;
  }
  return engine::Instantiate(tmpl);
}

}  // namespace

engine::Ref<engine::GameObject> ModelUtils::GenerateModel(std::string_view bodyPath, std::string_view weaponPath) {
  engine::Ref<engine::GameObject> body = Make(bodyPath);
  if (!body || weaponPath.empty()) return body;
  engine::Ref<engine::GameObject> weapon = Make(weaponPath);
  if (!weapon) return body;
  if (engine::Transform* node = Zek::link::EntityVisualLink::Get().leftWeaponNode(body.Get()))
    GameTools::SetParentNormal(weapon.Get(), node);
  const auto meshes = weapon->GetComponentsInChildren<engine::MeshRenderer>(true);
  if (!meshes.empty()) {
    // The shared material is checked first, so material() is asked for only when there is a
    // "_Factor" to set. Renderers after the first are left as they are.
    if (auto material = meshes.front()->sharedMaterial(); material && material->HasProperty("_Factor"))
      meshes.front()->material()->SetFloat("_Factor", 0);
  }
  return body;
}
