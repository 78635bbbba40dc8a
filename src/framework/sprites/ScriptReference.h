// ScriptReference: a serialisable reference to a script given either as a
// text asset or as a file name; the unused form is dropped before writing
// and after reading.
#pragma once

#include <cstdint>
#include <string>

#include "platform/res/Asset.h"
#include "platform/res/TextAsset.h"

enum class ScriptReferenceType : int32_t { TextAsset = 0, Filename = 1 };

class ScriptReference {
 public:
  ScriptReferenceType Type() const { return type; }
  const engine::AssetRef<engine::TextAsset>& Text() const { return text; }
  const std::string& Filename() const { return filename; }

  void Clear();
  void OnBeforeSerialize() { Clear(); }
  void OnAfterDeserialize() { Clear(); }

  ScriptReferenceType type = ScriptReferenceType::TextAsset;
  engine::AssetRef<engine::TextAsset> text;
  std::string filename;
};
