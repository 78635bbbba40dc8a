// Shader property names and the global shader values. A property name maps
// to a stable integer id for the life of the process, so hot code can set
// material values without hashing strings; globals are read by every
// material that does not set the property itself.
#pragma once

#include <string>

#include "platform/core/MathTypes.h"

namespace engine {

class Shader {
 public:
  static int PropertyToID(const std::string& name);
  // The name behind an id; empty for an id never handed out.
  static const std::string& PropertyName(int id);

  static void SetGlobalFloat(const std::string& name, float value);
  static void SetGlobalFloat(int id, float value);
  static float GetGlobalFloat(const std::string& name);
  static float GetGlobalFloat(int id);
  static void SetGlobalColor(const std::string& name, Color value);
  static Color GetGlobalColor(const std::string& name);
  static bool HasGlobal(const std::string& name);
  // Drops every global value (tests).
  static void ClearGlobals();
};

}  // namespace engine
