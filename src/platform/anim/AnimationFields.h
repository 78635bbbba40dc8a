// Clips, curves and bursts as data, for object templates and the animator
// controller files: the field codecs of the animation types.
//
//   clip:  { "name": "Run", "length": 0.5, "wrapMode": 2,
//            "events": [ { "time": 0.25, "functionName": "Step", "stringParameter": "",
//                          "floatParameter": 0, "intParameter": 0 } ],
//            "channels": [ { "property": "localPosition.y", "keys": [[0, 0], [0.25, 1, 0, 0], [0.5, 0]] } ] }
//   key:   [time, value] or [time, value, inTangent, outTangent] or an object of those names
//   burst: { "time": 0, "minCount": 30, "maxCount": 30, "cycleCount": 1, "repeatInterval": 0.01 }
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ParticleEmitter.h"
#include "platform/res/FieldCodec.h"

namespace engine {

// A key has two file forms, the short array and the object with named members; Read takes either,
// Write gives the array of four.
template <>
struct FieldCodec<Keyframe> : StructCodec<Keyframe> {
  // Pairs each JSON member name with its field; the strings belong to the file format, so renaming
  // one breaks existing files.
  static auto Members() {
    return std::make_tuple(Member("time", &Keyframe::time), Member("value", &Keyframe::value),
                           Member("inTangent", &Keyframe::inTangent), Member("outTangent", &Keyframe::outTangent));
  }
  static bool Read(const nlohmann::json& j, Keyframe* out, std::string* error) {
    // This Read hides the inherited one, so the object form is passed on to the base explicitly.
    if (!j.is_array()) return StructCodec<Keyframe>::Read(j, out, error);
    if ((j.size() != 2 && j.size() != 4)) {
      *error = "a key is [time, value] or [time, value, inTangent, outTangent]";
      return false;
    }
    // The zeros stand for tangents left out: [0.25, 1] becomes time 0.25, value 1 and flat
    // tangents, while [0.25, 1, 0, 2] leaves the key with slope 2.
    float v[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldCodec<float>::Read(j[i], &v[i], error)) return false;
    }
    *out = Keyframe(v[0], v[1], v[2], v[3]);
    return true;
  }
  static nlohmann::json Write(const Keyframe& k) { return {k.time, k.value, k.inTangent, k.outTangent}; }
};

// Events, like the bursts below, have no short form: the member list is all that is added to
// StructCodec.
template <>
struct FieldCodec<AnimationEvent> : StructCodec<AnimationEvent> {
  static auto Members() {
    return std::make_tuple(Member("time", &AnimationEvent::time), Member("functionName", &AnimationEvent::functionName),
                           Member("stringParameter", &AnimationEvent::stringParameter),
                           Member("floatParameter", &AnimationEvent::floatParameter),
                           Member("intParameter", &AnimationEvent::intParameter));
  }
};

template <>
struct FieldCodec<ParticleBurst> : StructCodec<ParticleBurst> {
  static auto Members() {
    return std::make_tuple(Member("time", &ParticleBurst::time), Member("minCount", &ParticleBurst::minCount),
                           Member("maxCount", &ParticleBurst::maxCount),
                           Member("cycleCount", &ParticleBurst::cycleCount),
                           Member("repeatInterval", &ParticleBurst::repeatInterval));
  }
};

// Not built on StructCodec: the clip's fields are private and its setters clamp, sort and replace,
// so the bodies in the .cpp go through those.
template <>
struct FieldCodec<AnimationClip> {
  static bool Read(const nlohmann::json& j, AnimationClip* out, std::string* error);
  static nlohmann::json Write(const AnimationClip& clip);
};

// Lets a field hold a clip inline. Each read makes a clip of its own, and the pointer is set only
// after the read succeeded, so a failure leaves the old clip in place.
template <>
struct FieldCodec<std::shared_ptr<const AnimationClip>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<const AnimationClip>* out, std::string* error) {
    auto clip = std::make_shared<AnimationClip>();
    if (!FieldCodec<AnimationClip>::Read(j, clip.get(), error)) return false;
    *out = std::move(clip);
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<const AnimationClip>& c) {
    // A null pointer is written as JSON null.
    return c ? FieldCodec<AnimationClip>::Write(*c) : nlohmann::json();
  }
};

}  // namespace engine
