// A tween of one value through a getter and a setter: the start value is read
// when the tween first plays, and each advance writes the eased value
// between start and end. Used for floats, vectors and colours (image, text
// and canvas-group colours and alphas plug in through their own accessors).
#pragma once

#include <functional>

#include "platform/core/MathTypes.h"
#include "platform/tween/Tween.h"

namespace engine {

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Runs once when the start value has been read; may adjust both ends
  // (rotations take the short way round this way).
  using StartHook = std::function<void(T& start, T& end)>;

  ValueTween(Getter get, Setter set, T end, float duration)
      : Tween(Ease::OutQuad), get_(std::move(get)), set_(std::move(set)), end_(end), duration_(duration) {}

  float Duration() const override { return duration_; }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }
  void SetStartHook(StartHook hook) { startHook_ = std::move(hook); }

 protected:
  void Render(double /*a*/, double b, bool /*fresh*/, bool /*fire*/) override {
    if (!Alive()) return;
    if (!captured_) {
      start_ = get_ ? get_() : T{};
      if (startHook_) startHook_(start_, end_);
      captured_ = true;
    }
    const float t = duration_ > 0 ? static_cast<float>(b / duration_) : 1.0f;
    if (set_) set_(TweenLerp(start_, end_, t));
  }

 private:
  Getter get_;
  Setter set_;
  StartHook startHook_;
  T start_{};
  T end_;
  float duration_;
  bool captured_ = false;
};

}  // namespace engine
