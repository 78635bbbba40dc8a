/*
 * Clears the form that the type does not select and leaves the selected one untouched.
 */
#include "framework/sprites/ScriptReference.h"

void ScriptReference::Clear() {
  if (type == ScriptReferenceType::Filename) text = nullptr;
  if (type == ScriptReferenceType::TextAsset) filename.clear();
}
