// The scripts' class "LanguageManager": the current manager
// (LanguageManager.Instance(), a handle to whichever manager is current),
// its text lookups and language changes, its localise event, and the two
// language lists as lists of {code, name} and {language, code} pairs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaEvent.h"
#include "platform/script/LuaVectorValue.h"

namespace {

using LM = LanguageManager;

// These names match, one for one, the members bound to the class at the end, so a member added or
// renamed there needs the same change here.
const bool kLanguageFace = ScriptBindings::Face("LanguageManager", R"(
  Instance GetLanguageByTID ChangeLanguage GetLanguage SetLanguage GetLanguageString GetEquipSpecialInfo
  GetSkillName GetSkillContent GetRomanNumber GetSecond GetStageLayer Level Count
  onLocalize languagedic m_LanguageIDMap
)");

// Empty marker types: they carry no data, and their type alone selects the LuaValue specialisation
// that pushes the real handle.
struct CurrentManager {};
struct LocalizeEvent {};
// A list of pairs as a list of two-entry lists.
template <typename A, typename B>
struct Pairs {
  // Not owned and must be set, since Push dereferences it without a test. The bindings below point
  // it at the manager's static lists.
  const std::vector<std::pair<A, B>>* list = nullptr;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<CurrentManager> {
  static void Push(lua_State* L, const CurrentManager&) {
    // The handle gets a function instead of a pointer, so a script that keeps it across
    // ResetInstance reaches the new manager and not the dropped one.
    LuaBinding::PushHandle<LM>(L, []() -> LM* { return &LM::Instance(); });
  }
};
template <>
struct LuaValue<LocalizeEvent> {
  static void Push(lua_State* L, const LocalizeEvent&) {
    LuaBinding::PushHandle<Event<>>(L, []() -> Event<>* { return &LM::Instance().onLocalize; });
  }
  // Refusing every read means a script can use the event but cannot assign another value over it.
  static bool Read(lua_State*, int, LocalizeEvent&, std::string& problem) {
    problem = "the field is read-only";
    return false;
  }
};
template <typename A, typename B>
struct LuaValue<Pairs<A, B>> {
  static void Push(lua_State* L, const Pairs<A, B>& p) {
    // Each push builds a new table, so a script that edits it changes its own copy and leaves the
    // C++ list as it was.
    lua_createtable(L, static_cast<int>(p.list->size()), 0);
    int i = 0;
    for (const auto& [a, b] : *p.list) {
      // lua_rawseti pops the value it stores, so the inner table is back on top after both entries
      // and the outer one is at -2. The index is raised before use because Lua lists start at 1:
      // the first pair lands in list[1], as list[1][1] and list[1][2].
      lua_createtable(L, 2, 0);
      LuaValue<A>::Push(L, a);
      lua_rawseti(L, -2, 1);
      LuaValue<B>::Push(L, b);
      lua_rawseti(L, -2, 2);
      lua_rawseti(L, -2, ++i);
    }
  }
  static bool Read(lua_State*, int, Pairs<A, B>&, std::string& problem) {
    problem = "the field is read-only";
    return false;
  }
};

}  // namespace engine

namespace {

const bool kLanguageBindings = ScriptBindings::Add("LanguageManager", [] {
  engine::LuaEvent<>::Declare("Event()");
  // Level and Count are properties, so scripts read them without a call, and each read looks the
  // text up again in the language then current.
  engine::LuaBinding::Class<LM>("LanguageManager")
      .Static(
          "Instance", +[] { return CurrentManager{}; })
      .Overloads(
          "GetLanguageByTID", +[](LM& m, std::string id) { return m.GetLanguageByTID(id); },
          +[](LM& m, std::string id, std::vector<std::string> args) { return m.GetLanguageByTID(id, args); })
      .Function(
          "ChangeLanguage", +[](LM& m, std::string code) { m.ChangeLanguage(code); })
      .Method("GetLanguage", &LM::GetLanguage)
      .Method("SetLanguage", &LM::SetLanguage)
      .Method("GetLanguageString", &LM::GetLanguageString)
      .Method("GetEquipSpecialInfo", &LM::GetEquipSpecialInfo)
      .Method("GetSkillName", &LM::GetSkillName)
      .Method("GetSkillContent", &LM::GetSkillContent)
      .Method("GetRomanNumber", &LM::GetRomanNumber)
      .Method("GetSecond", &LM::GetSecond)
      .Method("GetStageLayer", &LM::GetStageLayer)
      .Property<std::string>(
          "Level", +[](LM& m) { return m.Level(); })
      .Property<std::string>(
          "Count", +[](LM& m) { return m.Count(); })
      .Property<LocalizeEvent>(
          "onLocalize", +[](LM&) { return LocalizeEvent{}; })
      .StaticProperty<Pairs<std::string, std::string>>(
          "languagedic", +[] { return Pairs<std::string, std::string>{&LM::languagedic}; })
      .StaticProperty<Pairs<LM::SystemLanguage, std::string>>(
          "m_LanguageIDMap", +[] { return Pairs<LM::SystemLanguage, std::string>{&LM::m_LanguageIDMap}; });
});

}  // namespace
