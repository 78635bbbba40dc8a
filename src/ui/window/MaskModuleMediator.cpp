/*
 * Moves the mask's panel behind its last sibling at each registration, and registers the three
 * mediators.
 */
#include "ui/window/MaskModuleMediator.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Transform.h"

void MaskModuleMediator::OnRegisterEvery() {
  if (engine::GameObject* panel = Panel()) panel->transform()->SetAsLastSibling();
}

UI_REGISTER_MEDIATOR(MaskModuleMediator)
UI_REGISTER_MEDIATOR(LoadingModuleMediator)
UI_REGISTER_MEDIATOR(VideoMediator)
