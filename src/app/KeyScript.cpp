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

// FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y or FRAME:Touch[+-]@X,Y.
bool KeyScript::ParsePointer(const std::string& word, size_t colon, std::vector<Step>& steps, std::string& error) {
  const std::string_view text(word);
  const size_t atSign = text.find('@', colon);
  const size_t comma = text.find(',', atSign);
  Step step;
  std::string_view name = text.substr(colon + 1, atSign - colon - 1);
  if (name == "Click") {
    step.pointer = Pointer::Click;
  } else {
    if (!name.empty() && (name.back() == '+' || name.back() == '-')) {
      step.motion = name.back() == '+' ? Motion::Press : Motion::Release;
      name.remove_suffix(1);
    } else {
      step.motion = Motion::Move;
    }
    step.pointer = name == "Mouse" ? Pointer::Mouse : name == "Touch" ? Pointer::Touch : Pointer::None;
  }
  if (step.pointer == Pointer::None || !Number(text.substr(0, colon), step.frame) || step.frame < 0 ||
      comma == std::string::npos || !Number(text.substr(atSign + 1, comma - atSign - 1), step.at.x) ||
      !Number(text.substr(comma + 1), step.at.y)) {
    error = "--keys: '" + word + "' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y or FRAME:Touch[+-]@X,Y";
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
    if (colon != std::string::npos && word.find('@', colon) != std::string::npos) {
      if (!ParsePointer(word, colon, script.steps_, error)) return std::nullopt;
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
  using engine::Input;
  for (const Step& step : steps_) {
    if (step.pointer == Pointer::Click) {
      if (step.frame == frame) {
        Input::InjectMouseMove(step.at);
        Input::InjectMouseButton(0, true, step.at);
      } else if (step.frame + 1 == frame) {
        Input::InjectMouseButton(0, false, step.at);
      }
      continue;
    }
    if (step.frame != frame) continue;
    switch (step.pointer) {
      case Pointer::None:
        Input::InjectKey(step.key, step.down);
        break;
      case Pointer::Mouse:
        Input::InjectMouseMove(step.at);
        if (step.motion != Motion::Move) Input::InjectMouseButton(0, step.motion == Motion::Press, step.at);
        break;
      case Pointer::Touch:
        Input::InjectTouch(kFinger,
                           step.motion == Motion::Press  ? engine::TouchPhase::Began
                           : step.motion == Motion::Move ? engine::TouchPhase::Moved
                                                         : engine::TouchPhase::Ended,
                           step.at);
        break;
      case Pointer::Click:
        break;
    }
  }
}

}  // namespace app
