// The tween system: makes tweens and sequences, advances them once per frame
// and kills them by target or id. Main thread only.
//
// Each frame's Update phase calls Update with the frame's scaled and unscaled
// deltas (TweenSystem does this when installed). Tweens are advanced in the
// order they were made; a tween made during an advance waits for the next
// frame (see Tween.h for where steps land).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/MathTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

namespace engine {

class Transform;

// How a rotation tween reaches its end angles: Fast takes the short way on
// each axis, FastBeyond360 turns by the full difference (0 to 720 spins
// twice), LocalAxisAdd turns by the given angles about the object's own axes
// from where it starts.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

class Tweens {
 public:
  static SequencePtr NewSequence();

  // A tween of a value by getter and setter, from its value when it first
  // plays to `end` over `duration` seconds.
  static std::shared_ptr<ValueTween<float>> To(std::function<float()> get, std::function<void(const float&)> set,
                                               float end, float duration);
  static std::shared_ptr<ValueTween<Vector2>> To(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                                                 Vector2 end, float duration);
  static std::shared_ptr<ValueTween<Vector3>> To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                                                 Vector3 end, float duration);
  static std::shared_ptr<ValueTween<Color>> To(std::function<Color()> get, std::function<void(const Color&)> set,
                                               Color end, float duration);
  // The colour of an image or text, or only its alpha, through the widget's
  // accessors; `target` is the widget, for Kill and IsTweening.
  static std::shared_ptr<ValueTween<Color>> ColorTo(const void* target, std::function<Color()> get,
                                                    std::function<void(const Color&)> set, Color end, float duration);
  static std::shared_ptr<ValueTween<float>> FadeTo(const void* target, std::function<Color()> get,
                                                   std::function<void(const Color&)> set, float endAlpha,
                                                   float duration);
  // A canvas group's alpha (or any alpha held as a float).
  static std::shared_ptr<ValueTween<float>> AlphaTo(const void* target, std::function<float()> get,
                                                    std::function<void(const float&)> set, float endAlpha,
                                                    float duration);

  // Transform tweens. The tween's target is the transform; it is killed,
  // without completing, once the transform's object is destroyed. The axis
  // forms move one coordinate and leave the others to whatever else moves
  // the object.
  static std::shared_ptr<ValueTween<Vector3>> Move(Transform* transform, Vector3 end, float duration);
  static std::shared_ptr<ValueTween<float>> MoveX(Transform* transform, float end, float duration);
  static std::shared_ptr<ValueTween<float>> MoveY(Transform* transform, float end, float duration);
  static std::shared_ptr<ValueTween<float>> MoveZ(Transform* transform, float end, float duration);
  static std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform* transform, Vector3 end, float duration);
  static std::shared_ptr<ValueTween<float>> LocalMoveX(Transform* transform, float end, float duration);
  static std::shared_ptr<ValueTween<float>> LocalMoveY(Transform* transform, float end, float duration);
  static std::shared_ptr<ValueTween<float>> LocalMoveZ(Transform* transform, float end, float duration);
  // Local scale.
  static std::shared_ptr<ValueTween<Vector3>> Scale(Transform* transform, Vector3 end, float duration);
  static std::shared_ptr<ValueTween<Vector3>> Scale(Transform* transform, float end, float duration);
  // Euler degrees, world or local.
  static std::shared_ptr<ValueTween<Vector3>> Rotate(Transform* transform, Vector3 endEuler, float duration,
                                                     RotateMode mode = RotateMode::Fast);
  static std::shared_ptr<ValueTween<Vector3>> LocalRotate(Transform* transform, Vector3 endEuler, float duration,
                                                          RotateMode mode = RotateMode::Fast);

  // Kills the top-level tweens with this target or id (tweens inside a
  // sequence go with their sequence). Returns how many were killed.
  static int Kill(const void* target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
  static int KillAll(bool complete = false);
  // Whether an active top-level tween has this target or id (a tween still
  // in its delay counts).
  static bool IsTweening(const void* target);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const char* id) { return IsTweening(std::string_view(id)); }

  // Advances every tween by one frame.
  static void Update(float deltaTime, float unscaledDeltaTime);
  // Drops every tween without callbacks (engine reset, tests).
  static void Clear();
  static int ActiveCount();

  // The frame number new tweens are stamped with. By default it counts the
  // calls to Update; the tween system points it at the engine's frame count.
  static void SetFrameSource(std::function<long long()> source);

  // Adds a tween made elsewhere (the transform shortcuts, other layers'
  // helpers) to the system.
  static void Track(const TweenPtr& tween);
};

}  // namespace engine
