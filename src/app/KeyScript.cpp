#include "app/KeyScript.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/input/Input.h"

namespace app {
namespace {

using engine::KeyCode;

constexpr std::pair<const char*, KeyCode> kKeys[] = {{"W", KeyCode::W},
                                                     {"A", KeyCode::A},
                                                     {"S", KeyCode::S},
                                                     {"D", KeyCode::D},
                                                     {"J", KeyCode::J},
                                                     {"K", KeyCode::K},
                                                     {"G", KeyCode::G},
                                                     {"Up", KeyCode::UpArrow},
                                                     {"Down", KeyCode::DownArrow},
                                                     {"Left", KeyCode::LeftArrow},
                                                     {"Right", KeyCode::RightArrow},
                                                     {"Escape", KeyCode::Escape},
                                                     {"F3", KeyCode::F3}};

template <typename T>
bool Number(std::string_view text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// FRAME:Click@X,Y
bool KeyScript::ParseClick(const std::string& word, size_t colon, std::vector<Step>& steps, std::string& error) {
  const std::string_view text(word);
  const size_t comma = text.find(',', colon);
  Step step;
  step.click = true;
  if (!Number(text.substr(0, colon), step.frame) || step.frame < 0 || comma == std::string::npos ||
      !Number(text.substr(colon + 7, comma - colon - 7), step.at.x) || !Number(text.substr(comma + 1), step.at.y)) {
    error = "--keys: '" + word + "' is not FRAME:Click@X,Y";
    return false;
  }
  steps.push_back(step);
  return true;
}

std::optional<KeyScript> KeyScript::Parse(const std::string& text, std::string& error) {
  KeyScript script;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const auto colon = word.find(':');
    if (colon != std::string::npos && word.compare(colon + 1, 6, "Click@") == 0) {
      if (!ParseClick(word, colon, script.steps_, error)) return std::nullopt;
      continue;
    }
    const char sign = word.empty() ? '\0' : word.back();
    Step step;
    const char* first = word.data();
    const char* last = first + (colon == std::string::npos ? 0 : colon);
    auto [ptr, ec] = std::from_chars(first, last, step.frame);
    if (colon == std::string::npos || colon == 0 || ec != std::errc() || ptr != last || step.frame < 0 ||
        (sign != '+' && sign != '-') || word.size() < colon + 3) {
      error = "--keys: '" + word + "' is not FRAME:KEY+ or FRAME:KEY-";
      return std::nullopt;
    }
    const std::string name = word.substr(colon + 1, word.size() - colon - 2);
    for (const auto& [keyName, key] : kKeys)
      if (name == keyName) step.key = key;
    if (step.key == KeyCode::None) {
      error = "--keys: unknown key '" + name + "' (W A S D J G Up Down Left Right Escape F3)";
      return std::nullopt;
    }
    step.down = sign == '+';
    script.steps_.push_back(step);
  }
  return script;
}

void KeyScript::Apply(int64_t frame) const {
  for (const Step& step : steps_) {
    if (step.click) {
      if (step.frame == frame) {
        engine::Input::InjectMouseMove(step.at);
        engine::Input::InjectMouseButton(0, true, step.at);
      } else if (step.frame + 1 == frame) {
        engine::Input::InjectMouseButton(0, false, step.at);
      }
    } else if (step.frame == frame) {
      engine::Input::InjectKey(step.key, step.down);
    }
  }
}

}  // namespace app
