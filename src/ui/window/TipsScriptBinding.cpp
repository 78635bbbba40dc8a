// The scripts' face of the floating tips: the skill tips' queue and the text
// tips by text, by tip id with argument texts, and by server status code.
#include <string>
#include <vector>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "ui/window/TipsManager.h"
#include "ui/window/TipsUIManager.h"

namespace {

struct TipsScript {
  static void Show(std::string value1, std::string value2) { TipsManager::Instance().Show(value1, value2); }
  static void ShowSkill(int32_t skillId) { TipsManager::Instance().ShowSkill(skillId); }
  static void Clear() { TipsManager::Instance().Clear(); }
};

struct TipsUIScript {
  // A tip id the enumeration does not name shows nothing; the argument
  // texts come as a list (a table of strings, or nil for none).
  static void Show(int32_t tip, engine::LuaRef args) {
    if (!ETipsName(tip)) return;
    std::vector<std::string> texts;
    engine::LuaState* state = LuaClient::GetMainState();
    if (state != nullptr && args.isTable()) {
      lua_State* L = state->L();
      args.Push(L);
      for (int i = 1;; ++i) {
        lua_rawgeti(L, -1, i);
        if (lua_isnil(L, -1)) {
          lua_pop(L, 1);
          break;
        }
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        texts.emplace_back(text != nullptr ? std::string(text, length) : std::string());
        lua_pop(L, 1);
      }
      lua_pop(L, 1);
    }
    TipsUIManager::Instance().Show(static_cast<ETips>(tip), texts);
  }
  static void ShowText(std::string text) { TipsUIManager::Instance().Show(text); }
  static void ShowCode(int32_t code, int32_t type) { TipsUIManager::Instance().ShowCode(code, type); }
  static void ShowPotion(int32_t potionId, int32_t quality) { TipsUIManager::Instance().ShowPotion(potionId, quality); }
};

const bool kTipsBindings = ScriptBindings::Add("Tips", [] {
  engine::LuaBinding::Class<TipsScript>("TipsManager")
      .Static("Show", &TipsScript::Show)
      .Static("ShowSkill", &TipsScript::ShowSkill)
      .Static("Clear", &TipsScript::Clear);
  engine::LuaBinding::Class<TipsUIScript>("TipsUIManager")
      .Static("Show", &TipsUIScript::Show)
      .Static("ShowText", &TipsUIScript::ShowText)
      .Static("ShowCode", &TipsUIScript::ShowCode)
      .Static("ShowPotion", &TipsUIScript::ShowPotion);
});

}  // namespace
