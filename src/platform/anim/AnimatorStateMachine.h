// The running side of an animator: parameter values, the current state and
// normalised time of each layer, per-state speed factors and clip overrides,
// transitions taken on conditions and exit times, and the clip events raised
// by name to listeners. No engine object: the Animator component feeds it
// frame time; tests drive it directly.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode : int { Normal = 0, UnscaledTime = 2 };

// A snapshot of a layer's current state.
struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  float length = 0;          // seconds of the state's clip (after any override)
  float normalizedTime = 0;  // integer part: completed cycles
  float speed = 1;           // the state's own speed times its factor
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
  bool IsTag(const std::string& t) const { return tag == t; }
};

class AnimatorStateMachine {
 public:
  using EventListener = std::function<void(const AnimationEvent&)>;
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  AnimatorStateMachine();
  virtual ~AnimatorStateMachine() = default;
  AnimatorStateMachine(const AnimatorStateMachine&) = delete;
  AnimatorStateMachine& operator=(const AnimatorStateMachine&) = delete;

  // Resets parameters to their defaults and enters each layer's default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  bool hasController() const { return controller_ != nullptr; }
  // Back to the default states and parameter values.
  void Rebind();

  // Advances every layer by dt seconds of the chosen clock, raises the clip
  // events crossed, then takes at most one transition per layer.
  void Advance(float dt);

  // Plays `state` on `layer` (-1: the first layer that has it). With
  // kKeepTime, a state already playing keeps its time and another starts at
  // 0; otherwise playback jumps to `normalizedTime`. An unknown state is
  // reported and changes nothing.
  bool Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, const std::string& state) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed);
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Parameters. Unknown names and wrong types are reported once and ignored.
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool GetBool(const std::string& name) const;  // also reads a trigger
  bool HasParameter(const std::string& name) const;

  // A multiplier on one state's speed (all layers with that state). 1 = none.
  void SetStateSpeed(const std::string& state, float factor);
  float GetStateSpeed(const std::string& state) const;
  // Plays `clip` instead of the state's own clip; empty restores it.
  void SetStateClip(const std::string& state, const std::string& clip);
  std::string GetStateClip(const std::string& state) const;

  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  // The clip `layer` plays now (after any override) and its normalised time
  // (integer part: completed cycles); none without one. Copies nothing, for
  // the per-frame pose.
  const AnimationClip* CurrentClip(int layer, float& normalizedTime) const;
  float GetCurrentClipLength(int layer = 0) const;
  // Length of a clip of the controller by name, 0 when absent.
  float GetClipLength(const std::string& clip) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Listeners for events raised by name. Several per name; an event with no
  // listener is reported once per name.
  int AddEventListener(const std::string& name, EventListener listener);
  void RemoveEventListener(int id);
  void RemoveEventListeners(const std::string& name);
  bool HasEventListener(const std::string& name) const;

 private:
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = -1;
    float normalizedTime = 0;
    unsigned serial = 0;  // bumped on every state change, so events stop when a listener switches state
  };
  struct StateTweak {
    float factor = 1;
    int clipOverride = -1;
  };
  struct Listener {
    int id;
    std::string name;
    EventListener fn;
  };
  struct Pending {
    int layer;
    unsigned serial;
    const AnimationEvent* event;
  };

  int ResolveParameter(const std::string& name, AnimatorParameterType type, bool forWrite) const;
  void Enter(int layer, int state, float normalizedTime);
  const AnimatorStateDesc* StateOf(int layer) const;
  const AnimationClip* ClipOf(int layer, int state) const;
  float EffectiveSpeed(int layer, int state) const;
  void CollectEvents(int layer, const AnimationClip& clip, float t0, float t1);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Take(int layer, const AnimatorTransition& t);
  void FireEvents();
  void WarnOnce(const std::string& key, const std::string& text) const;
  StateTweak& Tweak(int layer, int state);
  const StateTweak* TweakOf(int layer, int state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> parameters_;
  std::vector<LayerRun> layers_;
  std::vector<std::vector<StateTweak>> tweaks_;  // [layer][state]
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  unsigned serialCounter_ = 0;
  std::vector<Pending> pending_;
  mutable std::vector<std::string> warned_;
  std::shared_ptr<int> life_;  // lets the event loop notice its owner was destroyed by a listener
};

}  // namespace engine
