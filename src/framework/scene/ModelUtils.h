// Builds a display model from object templates: a body and, when asked, a
// weapon hung under the body's left-weapon node.
#pragma once

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ModelUtils {
 public:
  // Instantiates the body template; with a weapon path also the weapon,
  // placed under the body's left-weapon node when it has one (else it stays
  // where it was made), its first mesh renderer's "_Factor" set to 0.
  // Answers the body; null when the body template does not load.
  static engine::Ref<engine::GameObject> GenerateModel(std::string_view bodyPath, std::string_view weaponPath);
};
