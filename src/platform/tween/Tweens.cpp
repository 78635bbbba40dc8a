/*
 * Keeps the one list of playing tweens and offers the static calls that add to it, advance it and
 * kill from it. New tweens are stamped with a frame number and appended, and Update advances those
 * stamped in an earlier frame. Killing sets a flag on the tween, and the sweep at the end of
 * Update takes it off the list, so every search has to skip dead entries. Tweens that have joined
 * a sequence count as dead here too, which keeps them from being advanced both by the list and by
 * their sequence.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Log.h"

namespace engine {

// Holds the live top-level tweens and walks them each frame.
class TweenRunner {
 public:
  std::vector<TweenPtr> tweens;
  // Stands in for the frame number while no frame source is set.
  long long passes = 0;
  std::function<long long()> frameSource;

  long long Frame() const { return frameSource ? frameSource() : passes; }

  // Does not look for duplicates: a tween added twice would be advanced twice per frame.
  void Add(const TweenPtr& tween) {
    tween->createdFrame_ = Frame();
    tweens.push_back(tween);
  }

  static bool Dead(const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }

  void Update(float dt, float unscaledDt) {
    // Counted before the frame is read. A tween made after pass 5 is stamped 5 and plays in pass
    // 6, while one made during pass 6 is stamped 6 and waits for pass 7.
    ++passes;
    const long long frame = Frame();
    // Tweens made during this walk are appended and wait for the next frame;
    // kills only mark, and the sweep below removes.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
      // A copy, not a reference: advancing can run code that makes tweens, and the push_back may
      // move the vector's storage.
      TweenPtr t = tweens[i];
      if (Dead(t) || t->createdFrame_ >= frame) continue;
      try {
        t->Advance(t->IsUnscaled() ? unscaledDt : dt);
      } catch (const std::exception& e) {
        Log::Exception(std::string("Tween advance failed, tween killed: ") + e.what());
        // The update and completion callbacks are already guarded in Tween, so what arrives here
        // was thrown elsewhere, such as by the alive check. The tween ends without completing, and
        // the walk goes on with the next one.
        t->MarkKilled();
      } catch (...) {
        Log::Exception("Tween advance failed, tween killed");
        t->MarkKilled();
      }
    }
    // remove_if keeps the order of what stays, so tweens go on being advanced in the order they
    // were made.
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), Dead), tweens.end());
  }

  template <class Match>
  int KillWhere(Match match, bool complete) {
    // Completing may run callbacks that make or kill tweens: pick first.
    std::vector<TweenPtr> picked;
    // Tweens that a completion callback makes are not in the picked list, so they survive this
    // call even if they match. The count is of tweens picked, including one that an earlier
    // callback has already ended.
    for (const auto& t : tweens) {
      if (!Dead(t) && match(*t)) picked.push_back(t);
    }
    for (const auto& t : picked) t->Kill(complete);
    return static_cast<int>(picked.size());
  }
};

namespace {
TweenRunner& Runner() {
  // Built on first use, so it is ready even when another file's static initializer sets the frame
  // source before main.
  static TweenRunner runner;
  return runner;
}

template <class T>
std::shared_ptr<ValueTween<T>> Make(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
  // From the block pools: tweens are made and dropped every few frames.
  auto tween = MakePooledShared<ValueTween<T>>(std::move(get), std::move(set), end,
                                               std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f);
  // Listed before the caller has set target, ease or delay; the frame stamp leaves the rest of
  // this frame for that. Negative, infinite or NaN durations have become 0, which Tween::Advance
  // plays as one whole loop per frame.
  Runner().Add(tween);
  return tween;
}
}  // namespace

SequencePtr Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  Runner().Add(sequence);
  return sequence;
}

std::shared_ptr<ValueTween<float>> Tweens::To(std::function<float()> get, std::function<void(const float&)> set,
                                              float end, float duration) {
  return Make<float>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ValueTween<Vector2>> Tweens::To(std::function<Vector2()> get, std::function<void(const Vector2&)> set,
                                                Vector2 end, float duration) {
  return Make<Vector2>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ValueTween<Vector3>> Tweens::To(std::function<Vector3()> get, std::function<void(const Vector3&)> set,
                                                Vector3 end, float duration) {
  return Make<Vector3>(std::move(get), std::move(set), end, duration);
}
std::shared_ptr<ValueTween<Color>> Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set,
                                              Color end, float duration) {
  return Make<Color>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<ValueTween<Color>> Tweens::ColorTo(const void* target, std::function<Color()> get,
                                                   std::function<void(const Color&)> set, Color end, float duration) {
  auto tween = Make<Color>(std::move(get), std::move(set), end, duration);
  tween->SetTarget(target);
  return tween;
}

// Drives a float tween through a colour accessor. Both closures need the getter, so each holds its
// own copy, and the setter reads the colour again on every write. With the colour now (1, 0, 0, 1)
// and alpha at 0.4, it writes (1, 0, 0, 0.4).
std::shared_ptr<ValueTween<float>> Tweens::FadeTo(const void* target, std::function<Color()> get,
                                                  std::function<void(const Color&)> set, float endAlpha,
                                                  float duration) {
  // Only the alpha moves; the colour's other channels are read fresh each
  // time, so a colour change made meanwhile is kept.
  auto tween = Make<float>([get] { return get().a; },
                           [get, set](const float& a) {
                             Color c = get();
                             c.a = a;
                             set(c);
                           },
                           endAlpha, duration);
  tween->SetTarget(target);
  return tween;
}

std::shared_ptr<ValueTween<float>> Tweens::AlphaTo(const void* target, std::function<float()> get,
                                                   std::function<void(const float&)> set, float endAlpha,
                                                   float duration) {
  auto tween = Make<float>(std::move(get), std::move(set), endAlpha, duration);
  tween->SetTarget(target);
  return tween;
}

int Tweens::Kill(const void* target, bool complete) {
  // Tweens without a target hold null, so a null key would otherwise match all of them.
  if (!target) return 0;
  return Runner().KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
  // Tweens without an id are left out for the same reason. The view is read only while picking,
  // before any completion callback runs.
  return Runner().KillWhere([id](const Tween& t) { return !t.id().empty() && t.id() == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  return Runner().KillWhere([](const Tween&) { return true; }, complete);
}

bool Tweens::IsTweening(const void* target) {
  if (!target) return false;
  for (const auto& t : Runner().tweens) {
    // Killed tweens stay listed until the next sweep, so without the Dead test a tween killed this
    // frame would still be reported.
    if (!TweenRunner::Dead(t) && t->target() == target) return true;
  }
  return false;
}

bool Tweens::IsTweening(std::string_view id) {
  for (const auto& t : Runner().tweens) {
    if (!TweenRunner::Dead(t) && !t->id().empty() && t->id() == id) return true;
  }
  return false;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) { Runner().Update(deltaTime, unscaledDeltaTime); }

void Tweens::Clear() {
  TweenRunner& r = Runner();
  std::vector<TweenPtr> all;
  // The list is emptied first, then the tweens are marked through MarkKilled rather than Kill, so
  // handles held elsewhere turn inactive and no completion callback runs.
  all.swap(r.tweens);
  for (auto& t : all) t->MarkKilled();
  // The count can restart because no tween with an older, higher stamp is left on the list. The
  // frame source stays as it was.
  r.passes = 0;
}

int Tweens::ActiveCount() {
  int n = 0;
  // Counts instead of taking the list's size, which includes dead tweens until the next sweep.
  for (const auto& t : Runner().tweens) n += TweenRunner::Dead(t) ? 0 : 1;
  return n;
}

// Existing stamps are not changed. If the count goes from 500 to a source that stands at 10, a
// tween stamped 500 waits until the new source passes 500. An empty function goes back to counting
// passes.
void Tweens::SetFrameSource(std::function<long long()> source) { Runner().frameSource = std::move(source); }

// For tweens built without To or NewSequence, which add their own. Null is ignored.
void Tweens::Track(const TweenPtr& tween) {
  if (tween) Runner().Add(tween);
}

}  // namespace engine
