/*
 * Registers component types by name during static initialisation, so that they can be created from
 * scene and template data.
 */
#include "framework/startup/PlaceholderComponents.h"

#include "framework/startup/FPSDisplay.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kPlaceholderComponentsRegistered = [] {
  engine::ComponentTypes::Register<Suspended>("Suspended");
  engine::ComponentTypes::Register<TestGameLaunch>("TestGameLaunch");
  engine::ComponentTypes::Register<Test_TextCtrl>("Test_TextCtrl");
  engine::ComponentTypes::Register<InputSystemWarning>("InputSystemWarning");
  // Registered without its namespace; the text must match the name used in the data.
  engine::ComponentTypes::Register<FC::Tool::FPSDisplay>("FPSDisplay");
  return true;
}();
}  // namespace
