// An animator controller as data: clips, parameters and layers of states with
// the transitions between them. Built by code or from templates; an animator
// holds a shared controller and its own runtime values. Names are resolved to
// indices as they are added, so the per-frame step compares no strings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
  AnimatorParameter() = default;
  AnimatorParameter(std::string n, AnimatorParameterType t, float f = 0, int i = 0, bool b = false)
      : name(std::move(n)), type(t), defaultFloat(f), defaultInt(i), defaultBool(b) {}
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode : int { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorCondition() = default;
  AnimatorCondition(AnimatorConditionMode m, std::string p, float t = 0)
      : mode(m), parameter(std::move(p)), threshold(t) {}
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
  int parameterIndex = -1;  // resolved by the controller
};

struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  int toIndex = -1;    // resolved by the controller
};

struct AnimatorStateDesc {
  AnimatorStateDesc() = default;
  AnimatorStateDesc(std::string n, std::string c, float s = 1) : name(std::move(n)), clip(std::move(c)), speed(s) {}
  std::string name;
  std::string clip;  // clip name in the controller; empty = no motion
  float speed = 1;
  std::string tag;
  std::vector<AnimatorTransition> transitions;
  int clipIndex = -1;  // resolved by the controller
};

struct AnimatorLayerDesc {
  std::string name;
  std::vector<AnimatorStateDesc> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Replaces a clip of the same name. Returns its index.
  int AddClip(AnimationClip clip);
  int AddParameter(AnimatorParameter parameter);
  int AddLayer(const std::string& name);
  // Adds a state to a layer (made when missing); the first state of a layer is
  // its default. Returns the state's index in the layer.
  int AddState(int layer, AnimatorStateDesc state);
  int AddState(AnimatorStateDesc state) { return AddState(0, std::move(state)); }
  // From state `from` (empty = any state) of `layer`. False when a name does not resolve.
  bool AddTransition(int layer, const std::string& from, AnimatorTransition transition);
  void SetDefaultState(int layer, const std::string& state);

  const std::vector<AnimationClip>& clips() const { return clips_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerDesc>& layers() const { return layers_; }

  int FindClip(const std::string& name) const;
  int FindParameter(const std::string& name) const;
  int FindState(int layer, const std::string& name) const;
  const AnimationClip* clip(int index) const;

 private:
  bool Resolve(AnimatorTransition& transition, int layer);
  void EnsureLayer(int layer);

  std::string name_;
  std::vector<AnimationClip> clips_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerDesc> layers_;
};

}  // namespace engine
