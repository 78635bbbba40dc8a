/*
 * Turns a JSON file into a Material wrapped as an asset. The registered loader parses the bytes,
 * FromJson walks the keys, and each value is decoded by the FieldCodec of its type. The first
 * unknown key or bad value ends the load with a cause, and the partly filled material is
 * discarded. The error pointer must not be null, since failures write through it.
 */
#include "platform/render/MaterialAsset.h"

#include <filesystem>
#include <utility>

#include "platform/render/SpriteAsset.h"
#include "platform/res/AssetLoaders.h"
#include "platform/res/FieldCodec.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Puts the place in front of the codec's cause, so a message names the property that failed.
template <class T>
bool Value(const Json& j, const std::string& where, T* out, std::string* error) {
  std::string cause;
  if (FieldCodec<T>::Read(j, out, &cause)) return true;
  *error = where + ": " + cause;
  return false;
}

// Scale, offset and texture may come in any order, since each setter creates the entry if needed.
// An empty object sets nothing, so the property stays unknown to the material.
bool ReadTexture(Material& m, const std::string& property, const Json& j, std::string* error) {
  if (!j.is_object()) {
    *error = "texture \"" + property + "\": expected an object";
    return false;
  }
  for (const auto& [key, v] : j.items()) {
    if (key == "texture") {
      // The reference is read as a sprite, but only its texture is kept; a null sprite sets a null
      // texture.
      std::shared_ptr<const Sprite> sprite;
      if (!Value(v, "texture \"" + property + "\"", &sprite, error)) return false;
      m.SetTexture(property, sprite ? sprite->texture : nullptr);
    } else if (key == "scale" || key == "offset") {
      Vector2 s;
      if (!Value(v, "texture \"" + property + "\" " + key, &s, error)) return false;
      if (key == "scale") {
        m.SetTextureScale(property, s);
      } else {
        m.SetTextureOffset(property, s);
      }
    } else {
      *error = "texture \"" + property + "\": unknown key \"" + key + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace

MaterialAsset::MaterialAsset(std::string name, std::shared_ptr<Material> material)
    : Asset(kAssetType, std::move(name)), material_(std::move(material)) {}

std::shared_ptr<Material> MaterialAsset::FromJson(const std::string& name, const Json& json, std::string* error) {
  if (!json.is_object()) {
    *error = "the top level is not an object";
    return nullptr;
  }
  // The file name is the default until a "name" key replaces it: "units/tank.json" gives
  // "tank.json", extension included.
  auto m = std::make_shared<Material>(std::filesystem::path(name).filename().string());
  for (const auto& [key, v] : json.items()) {
    if (key == "name" || key == "shader") {
      std::string s;
      if (!Value(v, key, &s, error)) return nullptr;
      if (key == "name") {
        m->SetName(s);
      } else {
        m->SetShader(s);
      }
    } else if (key == "renderQueue") {
      int q = 0;
      if (!Value(v, key, &q, error)) return nullptr;
      m->SetRenderQueue(q);
    } else if (key == "floats" || key == "colors" || key == "textures") {
      if (!v.is_object()) {
        *error = key + ": expected an object";
        return nullptr;
      }
      // One loop serves the three sections; the outer key decides how each value is read.
      for (const auto& [property, pv] : v.items()) {
        if (key == "floats") {
          float f = 0;
          if (!Value(pv, "float \"" + property + "\"", &f, error)) return nullptr;
          m->SetFloat(property, f);
        } else if (key == "colors") {
          Color c;
          if (!Value(pv, "colour \"" + property + "\"", &c, error)) return nullptr;
          m->SetColor(property, c);
        } else if (!ReadTexture(*m, property, pv, error)) {
          return nullptr;
        }
      }
    } else {
      *error = "unknown key \"" + key + "\"";
      return nullptr;
    }
  }
  return m;
}

void MaterialAsset::RegisterLoader() {
  AssetLoaders::Register(kAssetType, {".json"}, [](AssetSource& source, std::string* error) -> std::shared_ptr<Asset> {
    // The last argument turns exceptions off, so bad text comes back as a discarded value to test
    // for.
    Json json = Json::parse(source.bytes.begin(), source.bytes.end(), nullptr, false);
    if (json.is_discarded()) {
      *error = "not valid JSON";
      return nullptr;
    }
    auto material = FromJson(source.name, json, error);
    if (!material) return nullptr;
    return std::make_shared<MaterialAsset>(source.name, std::move(material));
  });
}

namespace {
// The comma expression calls RegisterLoader during static initialisation and yields true for the
// constant.
const bool kMaterialAssetRegistered = (MaterialAsset::RegisterLoader(), true);
}  // namespace

}  // namespace engine
