// An animator controller as a resource (type tag "animatorcontroller",
// .json), read into the engine's AnimatorController:
//
//   { "name": "Hero",
//     "clips": [ <clip, see AnimationFields.h> ],
//     "parameters": [ { "name": "Speed", "type": "Float", "default": 0 },
//                     { "name": "Attack", "type": "Trigger" } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//                   "states": [ { "name": "Idle", "clip": "Idle", "speed": 1, "tag": "",
//                                 "transitions": [ { "to": "Run", "hasExitTime": false, "exitTime": 1,
//                                                    "conditions": [ { "mode": "Greater", "parameter": "Speed",
//                                                                      "threshold": 0.1 } ] } ] } ],
//                   "anyStateTransitions": [ ... ] } ] }
//
// Parameter types: Float, Int, Bool, Trigger; condition modes: If, IfNot,
// Greater, Less, Equals, NotEqual. A file with an unknown key, a value of the
// wrong kind, or a transition or default naming a state or parameter that is
// not there is refused with its cause.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"
#include "platform/res/Asset.h"
#include "platform/res/AssetFieldCodec.h"

namespace engine {

class AnimatorControllerAsset : public Asset {
 public:
  static constexpr const char* kAssetType = "animatorcontroller";

  AnimatorControllerAsset(std::string name, std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const nlohmann::json& json,
                                                      std::string* error);
  static void RegisterLoader();

 private:
  std::shared_ptr<const AnimatorController> controller_;
};

template <>
struct AssetPayload<AnimatorController> {
  using AssetType = AnimatorControllerAsset;
  static std::shared_ptr<const AnimatorController> Of(const AnimatorControllerAsset& a) { return a.controller(); }
  static std::string NameOf(const AnimatorController& c) { return c.name(); }
};

}  // namespace engine
