/*
 * Converts a clip to and from its JSON object. Read fills a local clip member by member and hands
 * it over only when the whole object was accepted, so a failure leaves the caller's clip as it
 * was. Members may come in any order, and absent ones keep the defaults of a new clip. Write emits
 * the same five members that Read knows.
 */
#include "platform/anim/AnimationFields.h"

#include <vector>

namespace engine {

bool FieldCodec<AnimationClip>::Read(const nlohmann::json& j, AnimationClip* out, std::string* error) {
  if (!j.is_object()) {
    *error = "expected a clip object";
    return false;
  }
  AnimationClip clip;
  std::vector<AnimationEvent> events;
  for (const auto& [key, v] : j.items()) {
    bool ok = true;
    if (key == "name") {
      std::string name;
      ok = FieldCodec<std::string>::Read(v, &name, error);
      clip.SetName(name);
    } else if (key == "length") {
      float length = 0;
      ok = FieldCodec<float>::Read(v, &length, error);
      // A negative length is an error in a file, whereas SetLength alone would only log it and use
      // 0.
      if (ok && length < 0) {
        *error = "a negative length";
        ok = false;
      }
      clip.SetLength(length);
    } else if (key == "wrapMode") {
      WrapMode mode = WrapMode::Once;
      ok = FieldCodec<WrapMode>::Read(v, &mode, error);
      clip.SetWrapMode(mode);
    } else if (key == "events") {
      // Added once the length is known (it may come later in the file).
      ok = FieldCodec<std::vector<AnimationEvent>>::Read(v, &events, error);
    } else if (key == "channels") {
      if (!v.is_array()) {
        *error = "expected a list of channels";
        ok = false;
      }
      for (size_t i = 0; ok && i < v.size(); ++i) {
        const auto& c = v[i];
        std::string property;
        std::vector<Keyframe> keys;
        // The size test rejects extra members: with keys there must be exactly two, and a property
        // alone gives an empty curve.
        if (!c.is_object() || !c.contains("property") ||
            !FieldCodec<std::string>::Read(c["property"], &property, error) ||
            !FieldCodec<std::vector<Keyframe>>::Read(c.value("keys", nlohmann::json::array()), &keys, error) ||
            c.size() != (c.contains("keys") ? 2u : 1u)) {
          *error = "channel " + std::to_string(i) + ": " + (error->empty() ? "expected {property, keys}" : *error);
          ok = false;
          break;
        }
        clip.SetChannel(property, AnimationCurve(keys));
      }
    } else {
      *error = "unexpected member \"" + key + "\"";
      return false;
    }
    if (!ok) {
      // Errors from the channels branch already say what they are about, so only the others get
      // the member name in front.
      if (key != "channels") *error = "\"" + key + "\": " + *error;
      return false;
    }
  }
  // AddEvent clamps to the current length: an event at 0.25 added while the length was still 0
  // would end up at 0.
  for (auto& e : events) clip.AddEvent(std::move(e));
  *out = std::move(clip);
  return true;
}

nlohmann::json FieldCodec<AnimationClip>::Write(const AnimationClip& clip) {
  nlohmann::json j = {{"name", clip.name()},
                      {"length", clip.length()},
                      {"wrapMode", static_cast<int>(clip.wrapMode())},
                      {"events", FieldCodec<std::vector<AnimationEvent>>::Write(clip.events())}};
  nlohmann::json channels = nlohmann::json::array();
  for (const auto& c : clip.channels())
    channels.push_back({{"property", c.property}, {"keys", FieldCodec<std::vector<Keyframe>>::Write(c.curve.keys())}});
  j["channels"] = std::move(channels);
  return j;
}

}  // namespace engine
