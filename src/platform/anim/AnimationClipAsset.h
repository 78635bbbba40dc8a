// An animation clip as a resource (type tag "animationclip", .json): one clip
// object as the animation fields write it (see AnimationFields.h). Code that
// builds controllers at run time loads clips by path and swaps them in.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/res/Asset.h"
#include "platform/res/AssetFieldCodec.h"

namespace engine {

class AnimationClipAsset : public Asset {
 public:
  static constexpr const char* kAssetType = "animationclip";

  AnimationClipAsset(std::string name, std::shared_ptr<const AnimationClip> clip);
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }

  // The clip described by `json`; null with the cause in `error`. A clip
  // without a name takes the file's.
  static std::shared_ptr<AnimationClip> FromJson(const std::string& name, const nlohmann::json& json,
                                                 std::string* error);
  static void RegisterLoader();

 private:
  std::shared_ptr<const AnimationClip> clip_;
};

}  // namespace engine
