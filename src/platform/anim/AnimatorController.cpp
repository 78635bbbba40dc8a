/*
 * Builds the controller's tables and turns names into indices while they are filled. Adding a
 * clip, parameter or state under a name already present overwrites that slot, and nothing is
 * removed, so indices resolved earlier stay valid. A clip may arrive after the states that use it,
 * but a transition needs its layer, its states and its parameters to be there first. Transitions
 * that do not resolve are logged and leave the tables unchanged.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

namespace engine {

int AnimatorController::AddClip(AnimationClip clip) {
  int at = FindClip(clip.name());
  if (at >= 0) {
    clips_[static_cast<size_t>(at)] = std::move(clip);
    return at;
  }
  clips_.push_back(std::move(clip));
  // States added before their clip pick it up now.
  int index = static_cast<int>(clips_.size()) - 1;
  for (AnimatorLayerDesc& layer : layers_)
    for (AnimatorStateDesc& s : layer.states)
      if (s.clipIndex < 0 && s.clip == clips_.back().name()) s.clipIndex = index;
  return index;
}

int AnimatorController::AddParameter(AnimatorParameter parameter) {
  int at = FindParameter(parameter.name);
  if (at >= 0) {
    parameters_[static_cast<size_t>(at)] = std::move(parameter);
    return at;
  }
  parameters_.push_back(std::move(parameter));
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddLayer(const std::string& name) {
  layers_.push_back({name, {}, {}, 0});
  return static_cast<int>(layers_.size()) - 1;
}

// Fills the gap up to `layer`: asking for 2 on an empty controller makes "Base Layer", "Layer" and
// "Layer".
void AnimatorController::EnsureLayer(int layer) {
  while (static_cast<int>(layers_.size()) <= layer) AddLayer(layers_.empty() ? "Base Layer" : "Layer");
}

int AnimatorController::AddState(int layer, AnimatorStateDesc state) {
  if (layer < 0) layer = 0;
  EnsureLayer(layer);
  // A clip not yet known leaves -1, which AddClip fills in when a clip of that name is added.
  state.clipIndex = state.clip.empty() ? -1 : FindClip(state.clip);
  auto& states = layers_[static_cast<size_t>(layer)].states;
  int existing = FindState(layer, state.name);
  // The new description replaces the old one whole, its outgoing transitions included; transitions
  // that lead here keep the same index.
  if (existing >= 0) {
    states[static_cast<size_t>(existing)] = std::move(state);
    return existing;
  }
  states.push_back(std::move(state));
  return static_cast<int>(states.size()) - 1;
}

// Fills in toIndex and each condition's parameterIndex, and stops at the first name that is not
// found. AddTransition runs it on its own copy, so a partly resolved transition is dropped.
bool AnimatorController::Resolve(AnimatorTransition& transition, int layer) {
  transition.toIndex = FindState(layer, transition.to);
  if (transition.toIndex < 0) {
    Log::Warning("AnimatorController '" + name_ + "': transition to unknown state '" + transition.to + "'");
    return false;
  }
  for (AnimatorCondition& c : transition.conditions) {
    c.parameterIndex = FindParameter(c.parameter);
    if (c.parameterIndex < 0) {
      Log::Warning("AnimatorController '" + name_ + "': condition on unknown parameter '" + c.parameter + "'");
      return false;
    }
  }
  return true;
}

bool AnimatorController::AddTransition(int layer, const std::string& from, AnimatorTransition transition) {
  // FindState tolerates a bad layer, but the indexing of layers_ below does not.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    Log::Warning("AnimatorController '" + name_ + "': transition on a missing layer");
    return false;
  }
  if (!Resolve(transition, layer)) return false;
  AnimatorLayerDesc& l = layers_[static_cast<size_t>(layer)];
  if (from.empty()) {
    l.anyStateTransitions.push_back(std::move(transition));
    return true;
  }
  int source = FindState(layer, from);
  if (source < 0) {
    Log::Warning("AnimatorController '" + name_ + "': transition from unknown state '" + from + "'");
    return false;
  }
  l.states[static_cast<size_t>(source)].transitions.push_back(std::move(transition));
  return true;
}

void AnimatorController::SetDefaultState(int layer, const std::string& state) {
  // FindState also returns -1 for a layer out of range, so past the check the indexing is valid.
  int at = FindState(layer, state);
  if (at < 0) {
    Log::Warning("AnimatorController '" + name_ + "': unknown default state '" + state + "'");
    return;
  }
  layers_[static_cast<size_t>(layer)].defaultState = at;
}

int AnimatorController::FindClip(const std::string& name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name() == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, const std::string& name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer goes into clips_, so an AddClip that grows the vector can leave it dangling.
const AnimationClip* AnimatorController::clip(int index) const {
  if (index < 0 || index >= static_cast<int>(clips_.size())) return nullptr;
  return &clips_[static_cast<size_t>(index)];
}

}  // namespace engine
