/*
 * Builds the position, scale and rotation tweens of a Transform on top of Tweens::To, which
 * already puts each new tween on the list that is advanced every frame. Each public method passes
 * a world or local choice to a helper, which wraps the transform in a Ref, makes a getter and
 * setter around it, and ends in Bind. Bind adds the target and the alive check after the tween is
 * listed, which works because a new tween is not advanced before the next frame. The getters and
 * setters test the handle themselves, since a kill that completes draws the end state without
 * asking the alive check.
 */
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace engine {

namespace {

// Ties a transform tween to its transform: grouped under it for Kill and
// IsTweening, and killed once the transform's object is destroyed.
template <class T>
std::shared_ptr<ValueTween<T>> Bind(std::shared_ptr<ValueTween<T>> tween, Transform* transform) {
  // The check holds a handle rather than the raw pointer, so it can still be asked after the
  // object is gone. The raw pointer given to SetTarget serves only as a key to compare.
  Ref<Transform> ref(transform);
  tween->SetTarget(transform).SetAlive([ref] { return ref != nullptr; });
  return tween;
}

enum class Space3 { World, Local };

// Falls back to a default vector when the transform is gone; SetPos then drops the write, so that
// value goes nowhere.
Vector3 GetPos(const Ref<Transform>& ref, Space3 s) {
  Transform* t = ref.Get();
  if (!t) return {};
  return s == Space3::World ? t->position() : t->localPosition();
}
void SetPos(const Ref<Transform>& ref, Space3 s, const Vector3& v) {
  Transform* t = ref.Get();
  if (!t) return;
  if (s == Space3::World) {
    t->SetPosition(v);
  } else {
    t->SetLocalPosition(v);
  }
}

// The getters and setters hold the transform's handle only (the space and
// axis are part of their type), which the function wrapper keeps without the
// heap.
template <Space3 S>
std::shared_ptr<ValueTween<Vector3>> MoveTweenIn(Transform* transform, Vector3 end, float duration) {
  Ref<Transform> ref(transform);
  return Bind(
      Tweens::To([ref] { return GetPos(ref, S); }, [ref](const Vector3& v) { SetPos(ref, S, v); }, end, duration),
      transform);
}

// Turns the runtime space into a template argument, so the closures need not carry it.
std::shared_ptr<ValueTween<Vector3>> MoveTween(Transform* transform, Space3 space, Vector3 end, float duration) {
  return space == Space3::World ? MoveTweenIn<Space3::World>(transform, end, duration)
                                : MoveTweenIn<Space3::Local>(transform, end, duration);
}

// One axis only: the other two are read afresh each frame, so other motion
// of the transform is kept.
template <Space3 S, int Axis>
std::shared_ptr<ValueTween<float>> AxisTweenIn(Transform* transform, float end, float duration) {
  // The tween animates a single float, but the transform is read and written as a whole vector.
  // The setter therefore reads the position, replaces one coordinate and writes all three back.
  // With MoveX at 5 and a transform now at (4, 2, 7), it writes (5, 2, 7), whatever y and z were
  // on the frame before.
  Ref<Transform> ref(transform);
  auto get = [ref] {
    Vector3 p = GetPos(ref, S);
    return Axis == 0 ? p.x : Axis == 1 ? p.y : p.z;
  };
  auto set = [ref](const float& value) {
    Vector3 p = GetPos(ref, S);
    (Axis == 0 ? p.x : Axis == 1 ? p.y : p.z) = value;
    SetPos(ref, S, p);
  };
  return Bind(Tweens::To(get, set, end, duration), transform);
}

// Maps the runtime axis to a template argument: 0 is x, 1 is y, and any other value ends up as z.
template <Space3 S>
std::shared_ptr<ValueTween<float>> AxisTweenIn(Transform* transform, int axis, float end, float duration) {
  if (axis == 0) return AxisTweenIn<S, 0>(transform, end, duration);
  if (axis == 1) return AxisTweenIn<S, 1>(transform, end, duration);
  return AxisTweenIn<S, 2>(transform, end, duration);
}

std::shared_ptr<ValueTween<float>> AxisTween(Transform* transform, Space3 space, int axis, float end, float duration) {
  return space == Space3::World ? AxisTweenIn<Space3::World>(transform, axis, end, duration)
                                : AxisTweenIn<Space3::Local>(transform, axis, end, duration);
}

// Signed turn in degrees from one angle to the other, in the range above -180 up to and including
// 180. fmod keeps the sign of its first argument, so both corrections are needed: 350 to 10 gives
// -340, then 20; 10 to 350 gives 340, then -20. An exact half turn comes out as +180 in either
// direction.
float ShortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

std::shared_ptr<ValueTween<Vector3>> RotateTween(Transform* transform, Space3 space, Vector3 end, float duration,
                                                 RotateMode mode) {
  Ref<Transform> ref(transform);
  // This mode works on the local rotation whatever `space` says, so Rotate and LocalRotate give
  // the same tween here.
  if (mode == RotateMode::LocalAxisAdd) {
    // Turns by `end` about the object's own axes, from the rotation it has
    // when the tween starts.
    auto start = std::make_shared<Quaternion>();
    // The getter has a side effect: it records the starting rotation and reports zero, so the
    // tween runs from no turn to `end`. The quaternion is shared because getter and setter are
    // separate closures and the setter must see what the getter stored. Each frame composes the
    // whole turn so far with that fixed start, so rounding does not build up, but rotation applied
    // by others meanwhile is overwritten.
    auto tween = Tweens::To(
        [ref, start] {
          if (Transform* t = ref.Get()) *start = t->localRotation();
          return Vector3::Zero();
        },
        [ref, start](const Vector3& turned) {
          if (Transform* t = ref.Get()) t->SetLocalRotation(*start * Quaternion::Euler(turned));
        },
        end, duration);
    return Bind(tween, transform);
  }
  // The other two modes interpolate the three Euler angles as plain numbers; they differ only in
  // the hook below.
  auto tween = Tweens::To(
      [ref, space] {
        Transform* t = ref.Get();
        if (!t) return Vector3::Zero();
        return space == Space3::World ? t->eulerAngles() : t->localEulerAngles();
      },
      [ref, space](const Vector3& euler) {
        Transform* t = ref.Get();
        if (!t) return;
        if (space == Space3::World) {
          t->SetEulerAngles(euler);
        } else {
          t->SetLocalEulerAngles(euler);
        }
      },
      end, duration);
  if (mode == RotateMode::Fast) {
    // Moves the end value to the equivalent angle nearest the start, per axis. From 350 to 10 the
    // end becomes 370, so the tween turns 20 degrees forward instead of 340 back. Without the hook
    // the end stays as given, which is what lets FastBeyond360 make full spins.
    tween->SetStartHook([](Vector3& from, Vector3& to) {
      to = {from.x + ShortestDelta(from.x, to.x), from.y + ShortestDelta(from.y, to.y),
            from.z + ShortestDelta(from.z, to.z)};
    });
  }
  return Bind(tween, transform);
}

}  // namespace

std::shared_ptr<ValueTween<Vector3>> Tweens::Move(Transform* t, Vector3 end, float duration) {
  return MoveTween(t, Space3::World, end, duration);
}
std::shared_ptr<ValueTween<float>> Tweens::MoveX(Transform* t, float end, float duration) {
  return AxisTween(t, Space3::World, 0, end, duration);
}
std::shared_ptr<ValueTween<float>> Tweens::MoveY(Transform* t, float end, float duration) {
  return AxisTween(t, Space3::World, 1, end, duration);
}
std::shared_ptr<ValueTween<float>> Tweens::MoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, Space3::World, 2, end, duration);
}
std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
  return MoveTween(t, Space3::Local, end, duration);
}
std::shared_ptr<ValueTween<float>> Tweens::LocalMoveX(Transform* t, float end, float duration) {
  return AxisTween(t, Space3::Local, 0, end, duration);
}
std::shared_ptr<ValueTween<float>> Tweens::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTween(t, Space3::Local, 1, end, duration);
}
std::shared_ptr<ValueTween<float>> Tweens::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, Space3::Local, 2, end, duration);
}

// Both overloads end here. The getter answers One when the transform is gone, and the setter then
// writes nothing.
std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(Transform* t, Vector3 end, float duration) {
  Ref<Transform> ref(t);
  return Bind(Tweens::To(
                  [ref] {
                    Transform* tr = ref.Get();
                    return tr ? tr->localScale() : Vector3::One();
                  },
                  [ref](const Vector3& s) {
                    if (Transform* tr = ref.Get()) tr->SetLocalScale(s);
                  },
                  end, duration),
              t);
}
std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(Transform* t, float end, float duration) {
  // The single number becomes the scale of all three axes, so an uneven scale is evened out by the
  // end.
  return Scale(t, Vector3{end, end, end}, duration);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return RotateTween(t, Space3::World, endEuler, duration, mode);
}
std::shared_ptr<ValueTween<Vector3>> Tweens::LocalRotate(Transform* t, Vector3 endEuler, float duration,
                                                         RotateMode mode) {
  return RotateTween(t, Space3::Local, endEuler, duration, mode);
}

}  // namespace engine
