/*
 * Turns the text of a key script into a list of steps, then feeds those steps to the engine's
 * input frame by frame. Parse cuts the text at blanks, hands a word with an '@' after its colon to
 * ParsePointer and reads the rest as keys; the first bad word gives up the whole script. The steps
 * keep the order of the text and need not be sorted by frame, since the other methods scan the
 * full list on each call. Apply acts only on an exact frame match, so a caller that skips a frame
 * number loses its events. Window sizes go out through WindowSizeAt, not Apply.
 */
#include "app/KeyScript.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/input/Input.h"

namespace app {
namespace {

using engine::KeyCode;

// Names match exactly, case included. The list of keys in Parse's error text is written by hand,
// so a key added here belongs there too.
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

// True only when the whole text is one number: "12x" stops at the x and fails, though `out` may
// already hold 12.
template <typename T>
bool Number(std::string_view text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H.
bool KeyScript::ParsePointer(const std::string& word, size_t colon, std::vector<Step>& steps, std::string& error) {
  const std::string_view text(word);
  // Parse calls this only for a word with an '@' after the colon, so this search succeeds. The
  // comma may still be absent, which the long check below catches before cutting out x.
  const size_t atSign = text.find('@', colon);
  const size_t comma = text.find(',', atSign);
  Step step;
  // "300:Touch+@200,180" has its colon at 3 and its '@' at 10, so the name is the 6 characters
  // "Touch+".
  std::string_view name = text.substr(colon + 1, atSign - colon - 1);
  if (name == "Click" || name == "Window") {
    step.kind = name == "Click" ? Kind::Click : Kind::Window;
  } else {
    if (!name.empty() && (name.back() == '+' || name.back() == '-')) {
      step.motion = name.back() == '+' ? Motion::Press : Motion::Release;
      name.remove_suffix(1);
    } else {
      step.motion = Motion::Move;
    }
    // Key marks an unknown name here and is refused below. "Click+" ends up there as well, because
    // its sign is cut off only after the test for Click.
    step.kind = name == "Mouse" ? Kind::Mouse : name == "Touch" ? Kind::Touch : Kind::Key;
  }
  if (step.kind == Kind::Key || !Number(text.substr(0, colon), step.frame) || step.frame < 0 ||
      comma == std::string::npos || !Number(text.substr(atSign + 1, comma - atSign - 1), step.at.x) ||
      !Number(text.substr(comma + 1), step.at.y) || (step.kind == Kind::Window && (step.at.x < 1 || step.at.y < 1))) {
    error =
        "--keys: '" + word + "' is not FRAME:Click@X,Y, FRAME:Mouse[+-]@X,Y, FRAME:Touch[+-]@X,Y or FRAME:Window@W,H";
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
    // The last test asks for at least one character between colon and sign: "0:D+" has 4
    // characters and passes, "0:+" has 3 and fails.
    if (colon == std::string::npos || colon == 0 || ec != std::errc() || ptr != last || step.frame < 0 ||
        (sign != '+' && sign != '-') || word.size() < colon + 3) {
      error = "--keys: '" + word + "' is not FRAME:KEY+ or FRAME:KEY-";
      return std::nullopt;
    }
    const std::string name = word.substr(colon + 1, word.size() - colon - 2);
    for (const auto& [keyName, key] : kKeys)
      if (name == keyName) step.key = key;
    // None is the value a step starts with, so it still stands when no name in the table matched.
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
    // A click spans two frames: at 200 the pointer moves there and the button goes down, at 201 it
    // comes up. It is handled before the frame test below, which would drop the release.
    if (step.kind == Kind::Click) {
      if (step.frame == frame) {
        Input::InjectMouseMove(step.at);
        Input::InjectMouseButton(0, true, step.at);
      } else if (step.frame + 1 == frame) {
        Input::InjectMouseButton(0, false, step.at);
      }
      continue;
    }
    if (step.frame != frame) continue;
    switch (step.kind) {
      case Kind::Key:
        Input::InjectKey(step.key, step.down);
        break;
      case Kind::Mouse:
        Input::InjectMouseMove(step.at);
        if (step.motion != Motion::Move) Input::InjectMouseButton(0, step.motion == Motion::Press, step.at);
        break;
      case Kind::Touch:
        Input::InjectTouch(kFinger,
                           step.motion == Motion::Press  ? engine::TouchPhase::Began
                           : step.motion == Motion::Move ? engine::TouchPhase::Moved
                                                         : engine::TouchPhase::Ended,
                           step.at);
        break;
      case Kind::Click:
      case Kind::Window:
        break;
    }
  }
}

std::optional<engine::Vector2> KeyScript::WindowSizeAt(int64_t frame) const {
  std::optional<engine::Vector2> size;
  for (const Step& step : steps_)
    if (step.kind == Kind::Window && step.frame == frame) size = step.at;
  return size;
}

int64_t KeyScript::LastFrame() const {
  int64_t last = -1;
  // A click lets go a frame after its press.
  for (const Step& step : steps_) last = std::max(last, step.frame + (step.kind == Kind::Click ? 1 : 0));
  return last;
}

}  // namespace app
