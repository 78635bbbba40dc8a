// Loading one animation clip from its JSON file.
#include "platform/anim/AnimationClipAsset.h"

#include "platform/anim/AnimationFields.h"
#include "platform/res/AssetLoaders.h"

namespace engine {

AnimationClipAsset::AnimationClipAsset(std::string name, std::shared_ptr<const AnimationClip> clip)
    : Asset(kAssetType, std::move(name)), clip_(std::move(clip)) {}

// Decodes into a fresh clip, so a failed read hands out nothing half-built.
std::shared_ptr<AnimationClip> AnimationClipAsset::FromJson(const std::string& name, const nlohmann::json& json,
                                                            std::string* error) {
  auto clip = std::make_shared<AnimationClip>();
  if (!FieldCodec<AnimationClip>::Read(json, clip.get(), error)) return nullptr;
  // A name that is absent or empty falls back to the part after the last slash: "anim/hero/Run"
  // gives "Run", and a name without a slash is used whole.
  if (clip->name().empty()) {
    const auto slash = name.find_last_of('/');
    clip->SetName(slash == std::string::npos ? name : name.substr(slash + 1));
  }
  return clip;
}

void AnimationClipAsset::RegisterLoader() {
  AssetLoaders::Register(kAssetType, {".json"}, [](AssetSource& source, std::string* error) -> std::shared_ptr<Asset> {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // turns into an error.
    nlohmann::json json = nlohmann::json::parse(source.bytes.begin(), source.bytes.end(), nullptr, false);
    if (json.is_discarded()) {
      *error = "not valid JSON";
      return nullptr;
    }
    auto clip = FromJson(source.name, json, error);
    if (!clip) return nullptr;
    return std::make_shared<AnimationClipAsset>(source.name, std::move(clip));
  });
}

namespace {
// The comma expression runs the registration while this constant is initialised and leaves it
// true.
const bool kAnimationClipAssetRegistered = (AnimationClipAsset::RegisterLoader(), true);
}  // namespace

}  // namespace engine
