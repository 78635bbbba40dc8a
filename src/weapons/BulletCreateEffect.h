// The look a bullet leaves where it is made (its muzzle flash): the template
// a weapon row's `CreatePath` names, shared by the bullets that show it and
// the room preload that makes it ready, so both ask for the same template.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The template's path for a row's `CreatePath`. Each path is built once and
// kept: a bullet asks for it every time it is made, and a new string each
// time would ask the heap on every shot.
inline std::string_view BulletCreateEffect(std::string_view createPath) {
  static std::map<std::string, std::string, std::less<>> built;
  auto it = built.find(createPath);
  if (it == built.end())
    it = built.emplace(std::string(createPath), "Game/BulletCreate/BulletCreate_" + std::string(createPath)).first;
  return it->second;
}
