// ActionUpdateCtrl: the action queue of the battle HUD and of its experience
// bar; a plain action queue that those owners fill.
#pragma once

#include "framework/actions/ActionBasic.h"

class ActionUpdateCtrl : public ActionBasic {};
