// Name searches in a hierarchy and loose text values (integers, floats,
// flags), and handing a file to the desktop's default opener.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

class Tools {
 public:
  static inline const std::string kDigits = "^[0-9]+$";

  // The root itself when its name matches, else the first match depth first.
  static engine::Transform* FindRecursively(engine::Transform* root, std::string_view name);
  template <class T>
  static T* FindBehaviour(engine::Transform* root, std::string_view name) {
    engine::Transform* t = FindRecursively(root, name);
    if (t == nullptr) return nullptr;
    T* c = t->gameObject()->template GetComponent<T>();
    if (c == nullptr) engine::Log::Error(std::string(name) + " is not has component ");
    return c;
  }
  // 0 unless the whole text is ASCII digits (and fits 32 bits).
  static int Str2Int(std::string_view text);
  // 0 for empty text or text that is not a number ("." decimal point).
  static float Str2Float(std::string_view text);
  static bool Str2Boolean(std::string_view text);
  // Starts the desktop opener with the file as its one argument (no shell).
  static bool OpenFolderAndSelectFile(const std::string& fullFileName);
};
