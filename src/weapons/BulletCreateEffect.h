// The look a bullet leaves where it is made (its muzzle flash): the template
// a weapon row's `CreatePath` names, shared by the bullets that show it and
// the room preload that makes it ready, so both ask for the same template.
#pragma once

#include <string>
#include <string_view>

inline std::string BulletCreateEffect(std::string_view createPath) {
  return "Game/BulletCreate/BulletCreate_" + std::string(createPath);
}
