/*
 * Plays one animated scene and hands over to the next. PlayScene instantiates a template and Play
 * starts its animator, which OnEnable has found and switched off; from then on the animation's
 * events drive waitClick, cutSceneEnd and PlayEnd. The end callback is moved from scene to scene,
 * so only the newest one holds it. `btn` gets a new handler at each stage, and the taps it acts on
 * are reported with the number of the scene they were made in.
 */
#include "screens/cutscene/CutSceneCtrl.h"

#include <nlohmann/json.hpp>

#include "framework/resources/ResourceManager1.h"
#include "framework/util/Utils.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Canvas.h"
#include "screens/hub/HubParts.h"
#include "services/SdkManager.h"
#include "ui/widgets/ButtonCtrl.h"

namespace {
using hubparts::Part;
}  // namespace

// Ratios under 1.5 scale by width, the rest by height: 1024x768 gives 1024 * 0.9 / 1920 = 0.48,
// 2560x1440 gives 1080 / 1440 = 0.75, 1280x720 gives 720 / 828, about 0.87, and heights from 828
// to 1080 give 1.
float CutSceneCtrl::ScaleFactor(int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  if (fw / fh < 1.5f) return fw * 0.9f / 1920.0f;
  if (h >= 1081) return 1080.0f / fh;
  if (h < 828) return fh / 828.0f;
  return 1;
}

std::string CutSceneCtrl::MakeJson(const std::string& eventName, int32_t step, bool skip, float scale) {
  // The ordered type writes the keys as inserted; plain json would sort them by name.
  nlohmann::ordered_json j;
  j["eventName"] = eventName;
  j["step"] = step;
  j["skip"] = skip;
  j["scale"] = scale;
  return j.dump();
}

CutSceneCtrl* CutSceneCtrl::PlayScene(int32_t index, std::function<void()> end, int32_t last) {
  const std::string path =
      Zek::Util::Utils::FormatString(kScenePath, Zek::Util::Utils::FormatString("scene{0}", index));
  auto asset = ResourceManager1::Load<engine::ObjectTemplate>(path);
  if (!asset) return nullptr;
  engine::Ref<engine::GameObject> scene = engine::Instantiate(asset);
  if (!scene) return nullptr;
  scene->transform()->SetLocalScale({2, 2, 2});
  CutSceneCtrl* ctrl = scene->GetComponent<CutSceneCtrl>();
  if (ctrl == nullptr) ctrl = scene->AddComponent<CutSceneCtrl>();
  ctrl->Play(std::move(end), index, last);
  return ctrl;
}

void CutSceneCtrl::OnEnable() {
  // Wiring happens once: a second enable would otherwise register every animation listener again.
  if (wired_) return;
  wired_ = true;
  _animator = gameObject()->GetComponent<engine::Animator>();
  if (_animator != nullptr) {
    // Held still until Play, so no animation event can arrive before the callback and scene
    // numbers are set.
    _animator->SetEnabled(false);
    listeners_.push_back(
        _animator->AddEventListener("waitClick", [this](const engine::AnimationEvent&) { waitClick(); }));
    listeners_.push_back(
        _animator->AddEventListener("cutSceneEnd", [this](const engine::AnimationEvent&) { cutSceneEnd(); }));
    listeners_.push_back(_animator->AddEventListener("PlayEnd", [this](const engine::AnimationEvent&) { PlayEnd(); }));
  }
  _canvasScaler = gameObject()->GetComponent<engine::Canvas>();
  skipbtn = Part<ButtonCtrl>(transform(), "skipButton");
  if (skipbtn != nullptr) {
    skipbtn->gameObject()->SetActive(false);
    skipbtn->onClick = [this] {
      PlayEnd();
      Report("clickBtn1", true);
    };
  }
  btn = Part<ButtonCtrl>(transform(), "Button");
  maskbtn = Part<ButtonCtrl>(transform(), "maskButton");
  if (maskbtn != nullptr)
    maskbtn->onClick = [this] {
      if (skipbtn != nullptr) skipbtn->gameObject()->SetActive(true);
    };
  if (_canvasScaler != nullptr) {
    _canvasScaler->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    _canvasScaler->SetConstantScaleFactor(ScaleFactor(engine::Screen::width(), engine::Screen::height()));
  }
}

// The listeners capture `this`, so they must be gone before the component is.
void CutSceneCtrl::OnDestroy() {
  if (_animator != nullptr)
    for (int id : listeners_) _animator->RemoveEventListener(id);
  listeners_.clear();
}

void CutSceneCtrl::Play(std::function<void()> end, int32_t index, int32_t last) {
  endAction = std::move(end);
  curIndex = index;
  maxIndex = last;
  engine::Log::Info("CutSceneCtrl: scene " + std::to_string(index) + " of " + std::to_string(last) + " plays");
  if (_animator != nullptr) _animator->SetEnabled(true);
  IsStop = false;
}

void CutSceneCtrl::waitClick() {
  if (_animator != nullptr) _animator->SetSpeed(0);
  IsStop = true;
  if (btn == nullptr) return;
  btn->onClick = [this] {
    // The handler stays on the button after the scene resumes; IsStop makes further taps do
    // nothing until the next pause.
    if (!IsStop) return;
    if (_animator != nullptr) _animator->SetSpeed(1);
    IsStop = false;
    Report("clickBtn4", false);
  };
}

// With scenes 1 to 3, scenes 1 and 2 wait here for a tap and start their successor; scene 3 takes
// the path below.
void CutSceneCtrl::cutSceneEnd() {
  if (curIndex < maxIndex) {
    if (btn == nullptr) return;
    btn->onClick = [this] {
      if (btn != nullptr) btn->onClick = nullptr;
      gameObject()->SetActive(false);
      PlayScene(curIndex + 1, std::move(endAction), maxIndex);
      Report("clickBtn2", false);
    };
    return;
  }
  // The last scene calls the end callback at once, without a tap; the tap only hides the scene.
  RunEnd();
  if (btn == nullptr) return;
  btn->onClick = [this] {
    if (btn != nullptr) btn->onClick = nullptr;
    gameObject()->SetActive(false);
    Report("clickBtn3", false);
  };
}

void CutSceneCtrl::PlayEnd() {
  RunEnd();
  gameObject()->SetActive(false);
}

void CutSceneCtrl::RunEnd() {
  // Emptied before the call, so a skip after the last scene's end, or a re-entrant call, finds
  // nothing left to run.
  std::function<void()> end = std::move(endAction);
  endAction = nullptr;
  if (!end) return;
  engine::Log::Info("CutSceneCtrl: the intro ends at scene " + std::to_string(curIndex));
  end();
}

void CutSceneCtrl::Report(const char* eventName, bool skip) {
  const float scale = _canvasScaler != nullptr ? _canvasScaler->scaleFactor() : 1.0f;
  SdkManager::dotLogJsonMsg(kStepCode, MakeJson(eventName, curIndex, skip, scale), true);
}

namespace {
const bool kCutSceneCtrlRegistered = [] {
  engine::ComponentTypes::Register<CutSceneCtrl>("CutSceneCtrl");
  return true;
}();
}  // namespace
