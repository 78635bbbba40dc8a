// The scripts' face of the tuning panel's plain preferences: the five
// getters gameplay reads, and the plain preference text by key (the scripts
// open the panel, window 49, by its id, and read their own developer
// settings the same way).
#include <string>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "screens/setting/SettingDebugMediator.h"

namespace {

const bool kSettingDebugFace = ScriptBindings::Face("SettingDebugMediator", R"(
  DoubleClick AbsorbDelay JoyScaleBG JoyScaleTouch JoyRadius GetValue SetValue
)");

const bool kSettingDebugBindings = ScriptBindings::Add("SettingDebugMediator", [] {
  using S = SettingDebugMediator;
  engine::LuaBinding::Class<S>("SettingDebugMediator")
      .Static("DoubleClick", &S::DoubleClick)
      .Static("AbsorbDelay", &S::AbsorbDelay)
      .Static("JoyScaleBG", &S::JoyScaleBG)
      .Static("JoyScaleTouch", &S::JoyScaleTouch)
      .Static("JoyRadius", &S::JoyRadius)
      .Static("GetValue", &S::GetValue)
      .Static("SetValue", &S::SetValue);
});

}  // namespace
