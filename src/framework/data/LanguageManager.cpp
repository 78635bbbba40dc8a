/*
 * Settles which language the game shows and turns text ids into texts in that language. The
 * constructor takes the stored language or else the device's, m_LanguageIDMap reduces it to a
 * column code, and GetString picks that column from a table row. ChangeLanguage switches the
 * language, saves it and tells the listeners. One instance is made on first use and reads the
 * device language only then, so SetDeviceLanguage has to come earlier to affect it.
 */
#include "framework/data/LanguageManager.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "framework/events/SaveNotifications.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Log.h"
#include "tables/TableLinks.h"
#include "tables/generated/Language_lauguageModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Skill_skillModel.h"

namespace {

std::unique_ptr<LanguageManager>& Slot() {
  static std::unique_ptr<LanguageManager> instance;
  return instance;
}

int32_t& DeviceLanguageSlot() {
  // -1 means not yet determined. The value is kept apart from the instance, so it survives
  // ResetInstance.
  static int32_t language = -1;
  return language;
}

// The device language from a POSIX locale name ("ru_RU.UTF-8").
LanguageManager::SystemLanguage FromLocale(std::string_view locale) {
  using L = LanguageManager;
  // The traditional Chinese locales must be tested before the bare "zh", which would match them
  // too.
  if (locale.rfind("zh_TW", 0) == 0 || locale.rfind("zh_HK", 0) == 0) return L::ChineseTraditional;
  if (locale.rfind("zh", 0) == 0) return L::ChineseSimplified;
  const std::pair<const char*, L::SystemLanguage> prefixes[] = {
      {"en", L::English},    {"ru", L::Russian},    {"be", L::Belarusian}, {"ja", L::Japanese},
      {"ko", L::Korean},     {"fr", L::French},     {"de", L::German},     {"es", L::Spanish},
      {"pt", L::Portuguese}, {"id", L::Indonesian}, {"it", L::Italian}};
  for (const auto& [prefix, language] : prefixes) {
    if (locale.rfind(prefix, 0) == 0) return language;
  }
  // Names such as "C" or "POSIX" end here, and m_LanguageIDMap gives them English texts.
  return L::Unknown;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` cannot loop.
  // `from` must not be empty, as an empty pattern matches at every position.
  for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
    text.replace(pos, from.size(), to);
  }
}

}  // namespace

const std::vector<std::pair<std::string, std::string>> LanguageManager::languagedic = {
    {"EN", "English"},          {"CN_s", "简体中文"}, {"KR", "한국어"},     {"JP", "日本語"},
    {"FR", "Français"},         {"DE", "Deutsch"},    {"ES_ES", "Español"}, {"PT_BR", "Português"},
    {"ID", "Bahasa Indonesia"}, {"RU", "русский"},    {"CN_t", "繁體中文"}};

// Order matters where languages share a code, because ChangeLanguage takes the first match: "EN"
// finds English since it stands before Afrikaans, and "RU" finds Belarusian, which reads the same
// column as Russian.
const std::vector<std::pair<LanguageManager::SystemLanguage, std::string>> LanguageManager::m_LanguageIDMap = {
    {Chinese, "CN_s"},
    {ChineseSimplified, "CN_s"},
    {ChineseTraditional, "CN_t"},
    {English, "EN"},
    {Afrikaans, "EN"},
    {Arabic, "EN"},
    {Basque, "EN"},
    {Belarusian, "RU"},
    {Bulgarian, "EN"},
    {Catalan, "EN"},
    {Czech, "EN"},
    {Danish, "EN"},
    {Dutch, "EN"},
    {Estonian, "EN"},
    {Faroese, "EN"},
    {Finnish, "EN"},
    {French, "EN"},
    {German, "EN"},
    {Greek, "EN"},
    {Hebrew, "EN"},
    {Hungarian, "EN"},
    {Icelandic, "EN"},
    {Indonesian, "EN"},
    {Italian, "EN"},
    {Japanese, "JP"},
    {Korean, "KR"},
    {Latvian, "EN"},
    {Lithuanian, "EN"},
    {Norwegian, "EN"},
    {Polish, "EN"},
    {Portuguese, "EN"},
    {Romanian, "EN"},
    {Russian, "RU"},
    {SerboCroatian, "EN"},
    {Slovak, "EN"},
    {Slovenian, "EN"},
    {Spanish, "EN"},
    {Swedish, "EN"},
    {Thai, "EN"},
    {Turkish, "EN"},
    {Ukrainian, "EN"},
    {Unknown, "EN"},
    {Vietnamese, "EN"}};

LanguageManager& LanguageManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<LanguageManager>();
  return *slot;
}

// References obtained from Instance are dead after this; the next Instance call builds a new
// object that reads the stored language again.
void LanguageManager::ResetInstance() { Slot().reset(); }

void LanguageManager::SetDeviceLanguage(SystemLanguage language) { DeviceLanguageSlot() = language; }

LanguageManager::SystemLanguage LanguageManager::DeviceLanguage() {
  if (DeviceLanguageSlot() < 0) {
    const char* locale = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset and LANG is tried. With neither variable set, "en" gives
    // English. The answer is kept, so later changes to the environment are not noticed.
    if (locale == nullptr || *locale == '\0') locale = std::getenv("LANG");
    DeviceLanguageSlot() = FromLocale(locale != nullptr ? locale : "en");
  }
  return static_cast<SystemLanguage>(DeviceLanguageSlot());
}

LanguageManager::LanguageManager() {
  const int32_t stored = PlayerPrefsEncrypt::GetInt("LocalLanguage", -1);
  // A stored choice wins over the device. The device language is not written back, so without a
  // stored choice each new instance follows the device.
  if (stored >= 0) {
    CurrentLanguage = static_cast<SystemLanguage>(stored);
  } else {
    const SystemLanguage device = DeviceLanguage();
    CurrentLanguage = device == Chinese ? ChineseSimplified : device;
  }
}

std::string LanguageManager::GetString(const TableTool::Language_lauguage& row) const {
  // A language that is not in the map keeps "EN". A new column needs both a code in the map and a
  // branch below, or its texts fall through to the English column.
  std::string code = "EN";
  for (const auto& [language, c] : m_LanguageIDMap) {
    if (language == CurrentLanguage) {
      code = c;
      break;
    }
  }
  if (code == "PT_BR") return row.PT_BR;
  if (code == "KR") return row.KR;
  if (code == "DE") return row.DE;
  if (code == "JP") return row.JP;
  if (code == "ID") return row.ID;
  if (code == "RU") return row.RU;
  if (code == "FR") return row.FR;
  if (code == "ES_ES") return row.ES_ES;
  if (code == "CN_s") return row.CN_s;
  if (code == "CN_t") return row.CN_t;
  return row.EN;
}

void LanguageManager::InstallTableLink() {
  // The instance is looked up at each call, not captured, so the link still works after
  // ResetInstance.
  TableTool::TableLinks::Get().GetLanguageByTID = [](std::string_view id) { return Instance().GetLanguageByTID(id); };
}

std::string LanguageManager::GetLanguageByTID(std::string_view id, const std::vector<std::string>& args) {
  argsLength = static_cast<int32_t>(args.size());
  const auto* row = TableTool::LocalModelManager::Instance().Language_lauguage()->GetBeanById(id);
  // An unknown id is shown as itself, and currentstring keeps the text of the last successful
  // lookup.
  if (row == nullptr) return std::string(id);
  std::string text = GetString(*row);
  // The table writes a line break as a backslash and an n. Converting before the arguments go in
  // leaves such a pair inside an argument untouched.
  ReplaceAll(text, "\\n", "\n");
  // The arguments go into the placeholders "%s1", "%s2", ... (from the last,
  // so "%s1" never eats the start of "%s10").
  for (size_t i = args.size(); i-- > 0;) ReplaceAll(text, "%s" + std::to_string(i + 1), args[i]);
  currentstring = text;
  return text;
}

void LanguageManager::ChangeLanguage(std::string_view code) {
  for (const auto& [language, c] : m_LanguageIDMap) {
    if (c != code) continue;
    // The language is set and saved before anyone is told, so listeners that fetch texts at once
    // get the new ones. The return after the first match keeps a shared code from notifying once
    // per language. A code absent from the map changes nothing and notifies nobody.
    CurrentLanguage = language;
    engine::Log::Info("change language -> " + std::to_string(static_cast<int32_t>(language)));
    PlayerPrefsEncrypt::SetInt("LocalLanguage", static_cast<int32_t>(language));
    onLocalize.Invoke();
    SaveNotifications::Send("PUB_LANGUAGE_UPDATE");
    return;
  }
}

std::string LanguageManager::GetLanguageString() const {
  for (const auto& [language, c] : m_LanguageIDMap) {
    if (language == CurrentLanguage) return c;
  }
  return "EN";
}

std::string LanguageManager::GetEquipSpecialInfo(int32_t equipId) const {
  const auto* row = TableTool::LocalModelManager::Instance().Language_lauguage()->GetBeanById("装备特性描述" +
                                                                                              std::to_string(equipId));
  // Unlike GetLanguageByTID, a missing row gives an empty text, and backslash-n pairs stay as the
  // table has them.
  return row != nullptr ? GetString(*row) : std::string();
}

std::string LanguageManager::GetRomanNumber(int32_t number) const {
  static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  // 4 reads entry 3, "IV"; 0, negative numbers and anything above 12 give an empty text.
  return number >= 1 && number <= 12 ? kRoman[number - 1] : "";
}

std::string LanguageManager::GetSecond(int64_t seconds) {
  std::string text;
  AppendSecond(text, CountdownText(), seconds);
  return text;
}

void LanguageManager::AppendSecond(std::string& out, std::string_view countdown, int64_t seconds) {
  // The longest int64_t, the minimum with its sign, takes 20 characters, so 24 are enough and
  // to_chars cannot run out of room.
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), seconds).ptr;
  const std::string_view number(digits.data(), static_cast<size_t>(written - digits.data()));
  // The search goes on after each placeholder replaced, so the digits put
  // in never form a new one, as in GetLanguageByTID.
  constexpr std::string_view kPlaceholder = "%s1";
  size_t from = 0;
  // For "in %s1 s" and 45 this appends "in " and "45", then the rest, " s", after the loop. Text
  // without a placeholder is copied whole. `out` is added to, not cleared, and `countdown` must
  // not point into it, as appending may move its storage.
  for (size_t at; (at = countdown.find(kPlaceholder, from)) != std::string_view::npos;
       from = at + kPlaceholder.size()) {
    out.append(countdown.substr(from, at - from)).append(number);
  }
  out.append(countdown.substr(from));
}

namespace {

// The text of prefix + the skill's icon number; empty for an unknown skill.
std::string SkillText(LanguageManager& lang, const char* prefix, int32_t skillId) {
  const auto* row = TableTool::LocalModelManager::Instance().Skill_skill()->GetBeanById(skillId);
  if (row == nullptr) return {};
  // The text id is built from the icon number, so skills that share an icon share their texts. If
  // the skill is known but the text is not, the id itself comes back.
  return lang.GetLanguageByTID(prefix + std::to_string(row->SkillIcon));
}

}  // namespace

// A SkillIcon of 1003 looks up "技能名称1003"; GetSkillContent uses the same number after its own
// prefix.
std::string LanguageManager::GetSkillName(int32_t skillId) { return SkillText(*this, "技能名称", skillId); }

std::string LanguageManager::GetSkillContent(int32_t skillId) { return SkillText(*this, "技能描述", skillId); }
