// LanguageText: shows the localised text of a key on the text element of
// its own scene object (the UI text, else the 3D text mesh), with "%s1",
// "%s2", ... filled from a JSON list of texts, and refreshes it whenever the
// language changes while it is enabled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

class LanguageText : public engine::Component {
 public:
  std::string key;
  std::string jsonStr;
  std::string oriJsonStr;
  std::vector<std::string> listValue;

  void SetKey(std::string_view value);
  const std::string& GetKey() const { return key; }
  void SetJsonStr(std::string_view value);
  const std::string& GetJsonStr() const { return jsonStr; }
  void Localize() { LocalizeValue(); }
  void LocalizeValue();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
};
