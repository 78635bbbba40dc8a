/*
 * Runs an animator controller's states over time: each layer holds a current state and a
 * normalised time, and shared parameters decide when it moves on. Advance drives it in order: move
 * every layer's time and queue the clip events passed, call the listeners, then test transitions
 * against the values those listeners left. Game code steers it between or during those calls
 * through Play, the parameter setters and the per-state speed and clip changes. The controller is
 * shared and read only, so everything that changes lives here, in vectors indexed like the
 * controller's own lists. SetController or Rebind must size those vectors before states can play.
 */
#include "platform/anim/AnimatorStateMachine.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

// life_ is the only owning reference to its int, so a weak_ptr taken from it expires exactly when
// this object is destroyed. The value held is never read.
AnimatorStateMachine::AnimatorStateMachine() : life_(std::make_shared<int>(0)) {}

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Tweaks are kept by layer and state index and hold clip indices, which mean nothing in another
  // controller, so they go before Rebind sizes the new rows. Listeners, speed_ and the warnings
  // already given stay.
  tweaks_.clear();
  Rebind();
}

// Called alone, this keeps the state speed factors and clip overrides, since tweaks_ is only
// resized here. The layers are rebuilt, but serialCounter_ runs on, so events queued before the
// call can't match a new serial.
void AnimatorStateMachine::Rebind() {
  parameters_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    ParameterValue v;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    // A trigger starts unset whatever default the controller carries; otherwise a transition could
    // fire before SetTrigger was called.
    v.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
    parameters_.push_back(v);
  }
  const auto& layers = controller_->layers();
  layers_.resize(layers.size());
  tweaks_.resize(layers.size());
  for (size_t l = 0; l < layers.size(); ++l) {
    tweaks_[l].resize(layers[l].states.size());
    // A layer without states keeps state -1, which StateOf reports as null. The test also protects
    // the clamp, whose upper bound would be -1, below its lower bound.
    if (!layers[l].states.empty()) {
      int def = std::clamp(layers[l].defaultState, 0, static_cast<int>(layers[l].states.size()) - 1);
      Enter(static_cast<int>(l), def, 0);
    }
  }
}

// The key, not the text, decides what counts as a repeat. Prefixes such as "param:" and "type:"
// let one name be reported once for each kind of problem. warned_ is mutable so that const getters
// can report too.
void AnimatorStateMachine::WarnOnce(const std::string& key, const std::string& text) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Log::Warning(text);
}

// For writing: makes the entry if the row is too short. The layer must already be valid, and the
// reference holds only until the row is next resized.
AnimatorStateMachine::StateTweak& AnimatorStateMachine::Tweak(int layer, int state) {
  auto& row = tweaks_[static_cast<size_t>(layer)];
  if (static_cast<int>(row.size()) <= state) row.resize(static_cast<size_t>(state) + 1);
  return row[static_cast<size_t>(state)];
}

const AnimatorStateMachine::StateTweak* AnimatorStateMachine::TweakOf(int layer, int state) const {
  if (layer < 0 || layer >= static_cast<int>(tweaks_.size())) return nullptr;
  const auto& row = tweaks_[static_cast<size_t>(layer)];
  if (state < 0 || state >= static_cast<int>(row.size())) return nullptr;
  return &row[static_cast<size_t>(state)];
}

// Takes a new serial even when the state is the one already playing, so a restart also voids
// events still queued from the earlier run. The caller must pass a valid layer.
void AnimatorStateMachine::Enter(int layer, int state, float normalizedTime) {
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  run.state = state;
  run.normalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0;
  run.serial = ++serialCounter_;
}

const AnimatorStateDesc* AnimatorStateMachine::StateOf(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  int s = layers_[static_cast<size_t>(layer)].state;
  const auto& states = controller_->layers()[static_cast<size_t>(layer)].states;
  if (s < 0 || s >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<size_t>(s)];
}

// An override index of 0 or more wins over the state's own clip; -1 means no override. Layer and
// state must be valid, which callers ensure through StateOf, and they handle a null clip
// themselves.
const AnimationClip* AnimatorStateMachine::ClipOf(int layer, int state) const {
  const StateTweak* tweak = TweakOf(layer, state);
  if (tweak && tweak->clipOverride >= 0) return controller_->clip(tweak->clipOverride);
  const auto& states = controller_->layers()[static_cast<size_t>(layer)].states;
  return controller_->clip(states[static_cast<size_t>(state)].clipIndex);
}

// Leaves out the machine-wide speed_, which Advance multiplies in. A state speed of 1.5 with
// factor 2 gives 3; a negative product plays the state backwards.
float AnimatorStateMachine::EffectiveSpeed(int layer, int state) const {
  const auto& states = controller_->layers()[static_cast<size_t>(layer)].states;
  const StateTweak* tweak = TweakOf(layer, state);
  return states[static_cast<size_t>(state)].speed * (tweak ? tweak->factor : 1.0f);
}

void AnimatorStateMachine::Advance(float dt) {
  // One non-finite step would turn the stored times non-finite, and later steps could not bring
  // them back.
  if (!controller_ || !std::isfinite(dt)) return;
  for (size_t l = 0; l < layers_.size(); ++l) {
    LayerRun& run = layers_[l];
    if (!StateOf(static_cast<int>(l))) continue;
    int layer = static_cast<int>(l);
    const AnimationClip* clip = ClipOf(layer, run.state);
    float rate = dt * speed_ * EffectiveSpeed(layer, run.state);
    // This also keeps the division by len below away from zero. With rate 0, as when speed_ is 0,
    // the time is left alone, so a paused state doesn't reach its exit time.
    if (!clip || clip->length() <= 0) {
      // No motion: the state counts as finished at once.
      if (rate != 0) run.normalizedTime = std::max(run.normalizedTime, 1.0f);
      continue;
    }
    // Event times are compared in seconds, so the step is made in seconds and turned back
    // afterwards. With a 2 s clip at 0.75 and a rate of 0.1, t0 is 1.5, t1 is 1.6 and the new time
    // is 0.8. The result is not wrapped or clamped: 2.25 means two cycles and a quarter, and
    // reverse play can go below 0.
    float len = clip->length();
    float t0 = run.normalizedTime * len;
    float t1 = t0 + rate;
    if (!clip->events().empty() && rate != 0) CollectEvents(layer, *clip, t0, t1);
    run.normalizedTime = t1 / len;
  }
  // Listeners run only after every layer has moved, so they see one consistent time, and before
  // the transitions, so a parameter set by an event can cause a transition in this same call.
  if (!pending_.empty()) {
    std::weak_ptr<int> alive = life_;
    FireEvents();
    // A listener may have destroyed this object, and then no member may be touched.
    if (alive.expired()) return;
  }
  // State and layer count are read afresh here, because a listener may have called Play or set
  // another controller, even none.
  for (size_t l = 0; l < layers_.size(); ++l) {
    const AnimatorStateDesc* desc = StateOf(static_cast<int>(l));
    if (!desc) continue;
    const AnimatorLayerDesc& layerDesc = controller_->layers()[l];
    const AnimatorTransition* chosen = nullptr;
    // These come before the state's own transitions, and the first match in list order wins. The
    // one leading to the current state is skipped, or a condition that stays true would restart
    // that state on every call.
    for (const AnimatorTransition& t : layerDesc.anyStateTransitions) {
      if (t.toIndex != layers_[l].state && ConditionsHold(t) &&
          (!t.hasExitTime || layers_[l].normalizedTime >= t.exitTime)) {
        chosen = &t;
        break;
      }
    }
    if (!chosen) {
      for (const AnimatorTransition& t : desc->transitions) {
        // Exit time is compared with the running total, not the position within a cycle. An
        // exitTime of 1 on a looping clip holds from the end of the first cycle until the state is
        // left.
        if (t.hasExitTime && layers_[l].normalizedTime < t.exitTime) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
        if (ConditionsHold(t)) {
          chosen = &t;
          break;
        }
      }
    }
    // Taken inside the loop, so a trigger used by layer 0 is already clear when layer 1 is tested.
    if (chosen) Take(static_cast<int>(l), *chosen);
  }
}

// Queues the events between t0 and t1, in seconds counted from the state's start and not wrapped.
// The half-open range stops neighbouring steps from both raising an event: one at 0.5 is left out
// by a step from 0.4 to 0.5 and raised by the next step, starting at 0.5.
void AnimatorStateMachine::CollectEvents(int layer, const AnimationClip& clip, float t0, float t1) {
  float len = clip.length();
  unsigned serial = layers_[static_cast<size_t>(layer)].serial;
  bool forward = t1 > t0;
  float lo = forward ? t0 : t1;
  float hi = forward ? t1 : t0;
  // Forward playback raises events in [t0, t1); backward in (t1, t0].
  auto inside = [&](float at) { return forward ? (at >= lo && at < hi) : (at > lo && at <= hi); };
  const auto& events = clip.events();
  if (!clip.isLooping()) {
    size_t first = pending_.size();
    for (const AnimationEvent& e : events)
      if (inside(e.time)) pending_.push_back({layer, serial, &e});
    // Reverses only what this call added, so events queued by earlier layers keep their order.
    if (!forward) std::reverse(pending_.begin() + static_cast<long>(first), pending_.end());
    return;
  }
  // Cycle numbers touched by the step; floor keeps them right below zero too. With len 2 and a
  // step from 3.5 to 4.5, c0 is 1 and c1 is 2, so an event at 0.25 is tested at 2.25 and 4.25, and
  // only the second is raised.
  long c0 = static_cast<long>(std::floor(lo / len));
  long c1 = static_cast<long>(std::floor(hi / len));
  // A huge frame would raise thousands of cycles; one per cycle up to a bound is plenty.
  if (c1 - c0 > 64) c0 = c1 - 64;
  size_t first = pending_.size();
  for (long c = c0; c <= c1; ++c) {
    float base = static_cast<float>(c) * len;
    for (const AnimationEvent& e : events)
      if (inside(base + e.time)) pending_.push_back({layer, serial, &e});
  }
  if (!forward) std::reverse(pending_.begin() + static_cast<long>(first), pending_.end());
}

void AnimatorStateMachine::FireEvents() {
  std::weak_ptr<int> alive = life_;
  std::shared_ptr<const AnimatorController> keep = controller_;  // events point into its clips
  std::vector<Pending> batch;
  // The queue is moved out first, so a listener that calls Advance fills pending_ without
  // disturbing the batch being walked.
  batch.swap(pending_);
  std::vector<EventListener> targets;
  for (const Pending& p : batch) {
    // Tested once per event, not per listener: when the first listener switches state, the others
    // for that same event are still called. The size test covers a listener that set a controller
    // with fewer layers.
    if (layers_.size() <= static_cast<size_t>(p.layer) || layers_[static_cast<size_t>(p.layer)].serial != p.serial)
      continue;  // a listener switched the state: the old clip's later events are void
    // The functions are copied before any is called, so listeners can add or remove listeners
    // freely. One removed during an event still receives that event.
    targets.clear();
    for (const Listener& l : listeners_)
      if (l.name == p.event->functionName) targets.push_back(l.fn);
    if (targets.empty()) {
      WarnOnce("event:" + p.event->functionName, "AnimationEvent '" + p.event->functionName + "' has no listener");
      continue;
    }
    for (const EventListener& fn : targets) {
      fn(*p.event);
      if (alive.expired()) return;
    }
  }
  batch.clear();
  if (pending_.empty()) pending_.swap(batch);  // keep the capacity
}

// All conditions must hold, and an empty list holds. An index outside the parameters fails the
// transition, which is what lets Take use the indices unchecked.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    if (c.parameterIndex < 0 || c.parameterIndex >= static_cast<int>(parameters_.size())) return false;
    const ParameterValue& v = parameters_[static_cast<size_t>(c.parameterIndex)];
    AnimatorParameterType type = controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type;
    // Every type is brought to a float to compare with the threshold: an Int of 3 passes Greater
    // 2.5, and a set Bool or Trigger counts as 1. If and IfNot read the flag instead.
    float value = type == AnimatorParameterType::Float ? v.f
                  : type == AnimatorParameterType::Int ? static_cast<float>(v.i)
                                                       : (v.b ? 1.0f : 0.0f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = value > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = value < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = value == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = value != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Call only after ConditionsHold has accepted t, since the parameter indices are not checked again
// here.
void AnimatorStateMachine::Take(int layer, const AnimatorTransition& t) {
  // A trigger is used up by the transition that reads it.
  for (const AnimatorCondition& c : t.conditions)
    if (controller_->parameters()[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
      parameters_[static_cast<size_t>(c.parameterIndex)].b = false;
  Enter(layer, t.toIndex, 0);
}

bool AnimatorStateMachine::Play(const std::string& state, int layer, float normalizedTime) {
  if (!controller_) {
    WarnOnce("nocontroller", "Animator: Play('" + state + "') without a controller");
    return false;
  }
  int found = -1;
  // A negative layer searches all layers from 0 and stops at the first match; otherwise the range
  // is that one layer. The match is written back to layer for the code below.
  int l0 = layer < 0 ? 0 : layer;
  int l1 = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
  for (int l = l0; l <= l1 && found < 0; ++l) {
    int s = controller_->FindState(l, state);
    if (s >= 0) {
      found = s;
      layer = l;
    }
  }
  if (found < 0) {
    Log::Warning("Animator: state '" + state + "' not found");
    return false;
  }
  LayerRun& run = layers_[static_cast<size_t>(layer)];
  // This must be tested before Enter, which would turn the infinite marker into 0 and restart a
  // state that is already playing.
  if (normalizedTime == kKeepTime) {
    if (run.state != found) Enter(layer, found, 0);
  } else {
    // Restarts even the current state. A time of 0.5 on a 2 s clip starts 1 s in.
    Enter(layer, found, normalizedTime);
  }
  return true;
}

bool AnimatorStateMachine::HasState(int layer, const std::string& state) const {
  return controller_ && controller_->FindState(layer, state) >= 0;
}

// Zero freezes every layer and a negative speed plays backwards. A refused value leaves the
// previous speed in place.
void AnimatorStateMachine::SetSpeed(float speed) {
  if (!std::isfinite(speed)) {
    Log::Warning("Animator: non-finite speed ignored");
    return;
  }
  speed_ = speed;
}

// Returns an index valid for both parameters_ and the controller's list, or -1 after a warning.
// Writing needs the exact type, while reading lets Bool and Trigger stand for each other, so
// GetBool can read a trigger but SetBool can't set one.
int AnimatorStateMachine::ResolveParameter(const std::string& name, AnimatorParameterType type, bool forWrite) const {
  int at = controller_ ? controller_->FindParameter(name) : -1;
  if (at < 0 || at >= static_cast<int>(parameters_.size())) {
    WarnOnce("param:" + name, "Animator: parameter '" + name + "' does not exist");
    return -1;
  }
  AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(at)].type;
  bool boolish = actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
  bool wantBoolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  bool match = actual == type || (!forWrite && boolish && wantBoolish);
  if (!match) {
    WarnOnce("type:" + name, "Animator: parameter '" + name + "' has another type");
    return -1;
  }
  return at;
}

void AnimatorStateMachine::SetFloat(const std::string& name, float value) {
  int at = ResolveParameter(name, AnimatorParameterType::Float, true);
  if (at >= 0) parameters_[static_cast<size_t>(at)].f = value;
}

void AnimatorStateMachine::SetInteger(const std::string& name, int value) {
  int at = ResolveParameter(name, AnimatorParameterType::Int, true);
  if (at >= 0) parameters_[static_cast<size_t>(at)].i = value;
}

void AnimatorStateMachine::SetBool(const std::string& name, bool value) {
  int at = ResolveParameter(name, AnimatorParameterType::Bool, true);
  if (at >= 0) parameters_[static_cast<size_t>(at)].b = value;
}

// The flag stays set until a transition that names it is taken, ResetTrigger is called or the
// machine is rebound. Several calls before then count as one.
void AnimatorStateMachine::SetTrigger(const std::string& name) {
  int at = ResolveParameter(name, AnimatorParameterType::Trigger, true);
  if (at >= 0) parameters_[static_cast<size_t>(at)].b = true;
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) {
  int at = ResolveParameter(name, AnimatorParameterType::Trigger, true);
  if (at >= 0) parameters_[static_cast<size_t>(at)].b = false;
}

float AnimatorStateMachine::GetFloat(const std::string& name) const {
  int at = ResolveParameter(name, AnimatorParameterType::Float, false);
  return at >= 0 ? parameters_[static_cast<size_t>(at)].f : 0.0f;
}

int AnimatorStateMachine::GetInteger(const std::string& name) const {
  int at = ResolveParameter(name, AnimatorParameterType::Int, false);
  return at >= 0 ? parameters_[static_cast<size_t>(at)].i : 0;
}

bool AnimatorStateMachine::GetBool(const std::string& name) const {
  int at = ResolveParameter(name, AnimatorParameterType::Bool, false);
  return at >= 0 && parameters_[static_cast<size_t>(at)].b;
}

bool AnimatorStateMachine::HasParameter(const std::string& name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// Replaces the earlier factor rather than multiplying it. Without a controller layerCount() is 0,
// so the loop never reaches the null pointer and the state is reported as not found.
void AnimatorStateMachine::SetStateSpeed(const std::string& state, float factor) {
  if (!std::isfinite(factor)) {
    Log::Warning("Animator: non-finite speed for state '" + state + "' ignored");
    return;
  }
  bool any = false;
  for (int l = 0; l < layerCount(); ++l) {
    int s = controller_->FindState(l, state);
    if (s < 0) continue;
    Tweak(l, s).factor = factor;
    any = true;
  }
  if (!any) WarnOnce("state:" + state, "Animator: state '" + state + "' not found");
}

// The first layer with the state is enough, because SetStateSpeed writes the same factor to all of
// them. An unknown state gives 1 without a warning.
float AnimatorStateMachine::GetStateSpeed(const std::string& state) const {
  for (int l = 0; l < layerCount(); ++l) {
    int s = controller_->FindState(l, state);
    if (s < 0) continue;
    const StateTweak* t = TweakOf(l, s);
    return t ? t->factor : 1.0f;
  }
  return 1.0f;
}

void AnimatorStateMachine::SetStateClip(const std::string& state, const std::string& clip) {
  if (!controller_) return;
  // -1 is also the "no override" value, so an empty clip name passes straight through and clears
  // the override. A wrong name returns before any layer is changed.
  int clipIndex = -1;
  if (!clip.empty()) {
    clipIndex = controller_->FindClip(clip);
    if (clipIndex < 0) {
      Log::Warning("Animator: clip '" + clip + "' not found; state '" + state + "' keeps its clip");
      return;
    }
  }
  bool any = false;
  for (int l = 0; l < layerCount(); ++l) {
    int s = controller_->FindState(l, state);
    if (s < 0) continue;
    // The normalised time is not touched, so a state halfway through a 2 s clip goes on at 2 s of
    // a 4 s replacement.
    Tweak(l, s).clipOverride = clipIndex;
    any = true;
  }
  if (!any) WarnOnce("state:" + state, "Animator: state '" + state + "' not found");
}

// Gives the override only; a state playing its own clip yields an empty string, as does an unknown
// state. The stored index fits controller_, because SetController clears the tweaks.
std::string AnimatorStateMachine::GetStateClip(const std::string& state) const {
  for (int l = 0; l < layerCount(); ++l) {
    int s = controller_->FindState(l, state);
    if (s < 0) continue;
    const StateTweak* t = TweakOf(l, s);
    if (t && t->clipOverride >= 0) return controller_->clip(t->clipOverride)->name();
    return {};
  }
  return {};
}

// normalizedTime is written only when the layer has a current state, and then even if that state
// has no clip.
const AnimationClip* AnimatorStateMachine::CurrentClip(int layer, float& normalizedTime) const {
  if (StateOf(layer) == nullptr) return nullptr;
  const LayerRun& run = layers_[static_cast<size_t>(layer)];
  normalizedTime = run.normalizedTime;
  return ClipOf(layer, run.state);
}

// A layer without a state gives the struct's defaults, with an empty name. Without a clip, length
// stays 0 and loop false, while name, tag, time and speed are still filled in.
AnimatorStateInfo AnimatorStateMachine::GetCurrentStateInfo(int layer) const {
  AnimatorStateInfo info;
  const AnimatorStateDesc* desc = StateOf(layer);
  if (!desc) return info;
  int state = layers_[static_cast<size_t>(layer)].state;
  info.name = desc->name;
  info.tag = desc->tag;
  info.normalizedTime = layers_[static_cast<size_t>(layer)].normalizedTime;
  info.speed = EffectiveSpeed(layer, state);
  if (const AnimationClip* clip = ClipOf(layer, state)) {
    info.length = clip->length();
    info.loop = clip->isLooping();
  }
  return info;
}

float AnimatorStateMachine::GetCurrentClipLength(int layer) const {
  const AnimatorStateDesc* desc = StateOf(layer);
  if (!desc) return 0;
  const AnimationClip* clip = ClipOf(layer, layers_[static_cast<size_t>(layer)].state);
  return clip ? clip->length() : 0.0f;
}

float AnimatorStateMachine::GetClipLength(const std::string& clip) const {
  if (!controller_) return 0;
  const AnimationClip* c = controller_->clip(controller_->FindClip(clip));
  return c ? c->length() : 0.0f;
}

// Ids count up from 1 and are not reused after a removal, so an old id can't remove a newer
// listener.
int AnimatorStateMachine::AddEventListener(const std::string& name, EventListener listener) {
  int id = nextListenerId_++;
  listeners_.push_back({id, name, std::move(listener)});
  return id;
}

void AnimatorStateMachine::RemoveEventListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void AnimatorStateMachine::RemoveEventListeners(const std::string& name) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.name == name; });
}

bool AnimatorStateMachine::HasEventListener(const std::string& name) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.name == name; });
}

}  // namespace engine
