// A material as a resource (type tag "material", .json), read into the
// engine's Material:
//
//   { "name": "Hit", "shader": "Sprites/Default", "renderQueue": 3000,
//     "floats": { "_Cutoff": 0.5 },
//     "colors": { "_Color": [1, 0.5, 0.5, 1] },
//     "textures": { "_MainTex": { "texture": "Game/Fx/Spark", "scale": [1, 1], "offset": [0, 0] } } }
//
// Every key is optional; the name defaults to the file's. A texture names a
// sprite resource and takes its texture. An unknown key or a value of the
// wrong kind refuses the file with its cause.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "platform/res/Asset.h"
#include "platform/res/AssetFieldCodec.h"

namespace engine {

class MaterialAsset : public Asset {
 public:
  static constexpr const char* kAssetType = "material";

  MaterialAsset(std::string name, std::shared_ptr<Material> material);
  // Shared by every renderer that names this resource, as assigned materials are.
  const std::shared_ptr<Material>& material() const { return material_; }

  // The material described by `json`; null with the cause in `error`.
  static std::shared_ptr<Material> FromJson(const std::string& name, const nlohmann::json& json, std::string* error);
  static void RegisterLoader();

 private:
  std::shared_ptr<Material> material_;
};

template <>
struct AssetPayload<Material> {
  using AssetType = MaterialAsset;
  static std::shared_ptr<Material> Of(const MaterialAsset& a) { return a.material(); }
  static std::string NameOf(const Material& m) { return m.name(); }
};

}  // namespace engine
