// Alpha, interactivity and ray-cast blocking for a whole subtree. Groups
// multiply down the hierarchy until one that ignores its parents.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // When false, nothing in the subtree is hit by the pointer: events go to
  // what lies beneath.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined effect of the enabled groups on `object` and above it.
  static float AlphaAt(const GameObject* object);
  static bool InteractableAt(const GameObject* object);
  static bool BlocksRaycastsAt(const GameObject* object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
