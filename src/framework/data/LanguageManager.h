// LanguageManager: chooses the game's language and answers localised texts
// by text id from the language table (one column per language code). The
// choice starts from the stored preference "LocalLanguage", else the
// device's language; ChangeLanguage stores it and tells every listener.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace TableTool {
class Language_lauguage;
}

class LanguageManager {
 public:
  // The platform's language numbers.
  enum SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
  };

  // Code and display name, in the order offered to the player.
  static const std::vector<std::pair<std::string, std::string>> languagedic;
  // Device language to code, in search order.
  static const std::vector<std::pair<SystemLanguage, std::string>> m_LanguageIDMap;

  static LanguageManager& Instance();
  // Answers the tables' text lookups (TableLinks::GetLanguageByTID) from this
  // manager; the program calls it after each engine reset.
  static void InstallTableLink();
  // Drops the instance; the next Instance() chooses the language again.
  static void ResetInstance();
  // The device's language (taken from the environment's locale unless set).
  static void SetDeviceLanguage(SystemLanguage language);
  static SystemLanguage DeviceLanguage();

  LanguageManager();

  // The text of `id` in the current language with "\n" turned into line
  // breaks and "%s1", "%s2", ... replaced by the arguments; the id itself
  // when the table has no such row.
  std::string GetLanguageByTID(std::string_view id, const std::vector<std::string>& args = {});
  std::string GetString(const TableTool::Language_lauguage& row) const;
  void ChangeLanguage(std::string_view code);
  SystemLanguage GetLanguage() const { return CurrentLanguage; }
  void SetLanguage(SystemLanguage language) { CurrentLanguage = language; }
  std::string GetLanguageString() const;
  std::string GetEquipSpecialInfo(int32_t equipId) const;
  std::string GetRomanNumber(int32_t number) const;
  std::string GetSecond(int64_t seconds);
  // The countdown text GetSecond fills in, without its number: read once
  // and kept by a text rewritten every second, then filled by AppendSecond.
  std::string CountdownText() { return GetLanguageByTID(kCountdownTID); }
  // Appends `countdown` (a CountdownText) to `out` with every "%s1" in it
  // replaced by the seconds, as GetSecond gives it. Takes no new storage
  // once `out` has room for the result.
  static void AppendSecond(std::string& out, std::string_view countdown, int64_t seconds);
  // The name and description texts of a skill, by the skill row's icon
  // number; the empty text when the skill table has no such skill.
  std::string GetSkillName(int32_t skillId);
  std::string GetSkillContent(int32_t skillId);
  // "stagelist_stage_layer" with the chapter and the layer within it of an
  // overall level, as the stage progress counts them.
  std::string GetStageLayer(int32_t level);
  // The texts of "EquipUI_Level" and "EquipUI_Count".
  std::string Level() { return GetLanguageByTID("EquipUI_Level"); }
  std::string Count() { return GetLanguageByTID("EquipUI_Count"); }

  engine::Event<> onLocalize;
  int32_t argsLength = 0;
  std::string currentstring;

 private:
  static constexpr const char* kCountdownTID = "倒计时_s";
  SystemLanguage CurrentLanguage = English;
};
