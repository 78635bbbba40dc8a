// Components that templates and scenes may name and that do nothing: kept so
// that such objects load. Each is a separate empty class.
#pragma once

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Holds an animation that nothing plays.
class Suspended : public engine::Component {
 public:
  engine::Ref<engine::LegacyAnimation> animation;
};

class TestGameLaunch : public engine::Component {};
class Test_TextCtrl : public engine::Component {};
class InputSystemWarning : public engine::Component {};

enum class TestEnum : int {};
