// Template fields that hold a resource: the template names it by resource
// path ("Game/Sprites/Coin"), the field gets what the loaded asset carries
// (its sprite, material, controller, clip). A layer makes its payload type a
// field kind by describing the asset class that carries it:
//
//   template <> struct AssetPayload<Material> {
//     using AssetType = MaterialAsset;       // has kAssetType
//     static std::shared_ptr<Material> Of(const MaterialAsset& a);
//     static std::string NameOf(const Material& m);  // written back for tools
//   };
//
// null leaves the field empty; a path that does not load is refused with the
// template's report.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/res/FieldCodec.h"
#include "platform/res/Resources.h"

namespace engine {

template <class X>
struct AssetPayload;  // no payload description: not a resource field

template <class X>
struct FieldCodec<std::shared_ptr<X>, std::void_t<typename AssetPayload<std::remove_const_t<X>>::AssetType>> {
  using Payload = AssetPayload<std::remove_const_t<X>>;
  using AssetType = typename Payload::AssetType;

  static bool Read(const nlohmann::json& j, std::shared_ptr<X>* out, std::string* error) {
    if (j.is_null()) {
      *out = nullptr;
      return true;
    }
    if (!j.is_string()) {
      *error = "expected a resource path";
      return false;
    }
    const std::string& path = j.get_ref<const std::string&>();
    AssetRef<AssetType> asset = Resources::Load<AssetType>(path);
    if (!asset) {
      *error = std::string("no ") + AssetType::kAssetType + " \"" + path + "\"";
      return false;
    }
    *out = Payload::Of(*asset);
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<X>& v) {
    return v ? nlohmann::json(Payload::NameOf(*v)) : nlohmann::json();
  }
};

}  // namespace engine
