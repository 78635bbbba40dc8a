/*
 * Looks up the text for a key, fills in its numbered arguments and hands the result to the UI text
 * or, failing that, the text mesh. Setting the key or the JSON, starting, enabling and the
 * manager's localise event all lead to LocalizeValue, which does nothing while the key is empty.
 */
#include "framework/data/LanguageText.h"

#include <nlohmann/json.hpp>

#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMesh.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the pattern cannot
  // loop forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void LanguageText::SetKey(std::string_view value) {
  key = std::string(value);
  LocalizeValue();
}

void LanguageText::SetJsonStr(std::string_view value) {
  jsonStr = std::string(value);
  LocalizeValue();
}

void LanguageText::LocalizeValue() {
  if (key.empty()) return;
  // Parsing happens only when the string has changed. A bad string is remembered too, so it warns
  // once and leaves no arguments.
  if (!jsonStr.empty() && jsonStr != oriJsonStr) {
    oriJsonStr = jsonStr;
    listValue.clear();
    nlohmann::json doc = nlohmann::json::parse(jsonStr, nullptr, false);
    if (doc.is_array()) {
      for (const auto& item : doc) listValue.push_back(item.is_string() ? item.get<std::string>() : item.dump());
    } else {
      engine::Log::Warning("LanguageText: \"" + jsonStr + "\" is not a JSON list of texts");
    }
  }
  std::string text = LanguageManager::Instance().GetLanguageByTID(key);
  // From the highest number down, so that "%s1" does not eat into "%s10".
  for (size_t i = listValue.size(); i >= 1; --i) ReplaceAll(text, "%s" + std::to_string(i), listValue[i - 1]);
  if (auto* ui = gameObject()->GetComponent<engine::Text>()) {
    ui->SetText(std::move(text));
  } else if (auto* mesh = gameObject()->GetComponent<engine::TextMesh>()) {
    mesh->SetText(std::move(text));
  }
}

void LanguageText::Start() { LocalizeValue(); }

void LanguageText::OnEnable() {
  // The flag keeps a repeated enable from adding a second listener.
  if (!subscribed_) {
    LanguageManager::Instance().onLocalize.Add(engine::Callback<void()>(this, &LanguageText::Localize));
    subscribed_ = true;
  }
  LocalizeValue();
}

void LanguageText::OnDisable() {
  if (!subscribed_) return;
  LanguageManager::Instance().onLocalize.Remove(engine::Callback<void()>(this, &LanguageText::Localize));
  subscribed_ = false;
}
