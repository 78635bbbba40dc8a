// The window button: pointer handling, clips, click sound, analytics text,
// the delayed click and the gray look.
#include "ui/widgets/ButtonCtrl.h"

#include "battle/GameLogic.h"
#include "battle/HoldManager.h"
#include "battle/links/ServiceLink.h"
#include "framework/data/SoundManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/anim/AnimationClipAsset.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MaterialAsset.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/net/NetManager.h"

namespace {

// These are names of animator states, not of clips. They stay the same for every ButtonType, as
// PrepareAnimation changes the clips behind them.
constexpr const char* kDownState = "ButtonCtrl_Down";
constexpr const char* kUpState = "ButtonCtrl_Up";
// Also serves as the name of the template clip that the disabled clip replaces.
constexpr const char* kDisableState = "ButtonCtrl_Disable";

// Returned by reference so that GrayMaterial can fill the one shared slot.
std::shared_ptr<engine::Material>& SharedGray() {
  static std::shared_ptr<engine::Material> gray;
  return gray;
}

// The clip at `path`, renamed to the template's clip it stands in for.
bool SwapClip(engine::AnimatorController& controller, const std::string& replaced, const std::string& path) {
  // On a failed load the controller is left as it was. The clip is copied before it is renamed, so
  // the loaded asset keeps its own name.
  engine::AssetRef<engine::AnimationClipAsset> asset = ResourceManager1::Load<engine::AnimationClipAsset>(path);
  if (!asset || !asset->clip()) return false;
  engine::AnimationClip clip = *asset->clip();
  clip.SetName(replaced);
  controller.AddClip(std::move(clip));
  return true;
}

}  // namespace

// The result becomes part of the clip paths, so each string has to match the asset names as well
// as the enumerator.
std::string ButtonCtrl::TypeName(ButtonType type) {
  switch (type) {
    case ButtonType::ButtonCtrl_Scale:
      return "ButtonCtrl_Scale";
    case ButtonType::ButtonCtrl_Down20:
      return "ButtonCtrl_Down20";
    case ButtonType::ButtonCtrl_Down15:
      return "ButtonCtrl_Down15";
    case ButtonType::ButtonCtrl_Down10:
      return "ButtonCtrl_Down10";
    case ButtonType::ButtonCtrl_ScaleDown20:
      return "ButtonCtrl_ScaleDown20";
    case ButtonType::ButtonCtrl_ScaleDown15:
      return "ButtonCtrl_ScaleDown15";
    case ButtonType::ButtonCtrl_ScaleDown10:
      return "ButtonCtrl_ScaleDown10";
    case ButtonType::ButtonCtrl_Static:
      return "ButtonCtrl_Static";
  }
  return {};
}

// A failed load leaves the slot empty, and the next call tries again.
std::shared_ptr<engine::Material> ButtonCtrl::GrayMaterial() {
  std::shared_ptr<engine::Material>& gray = SharedGray();
  if (!gray) {
    engine::AssetRef<engine::MaterialAsset> asset = ResourceManager1::Load<engine::MaterialAsset>(kGrayPath);
    if (asset) gray = asset->material();
  }
  return gray;
}

// OnAwake comes last so that a subclass finds the animator prepared and the images and texts
// gathered.
void ButtonCtrl::Awake() {
  PrepareAnimation();
  Gather();
  OnAwake();
}

void ButtonCtrl::PrepareAnimation() {
  // A static button leaves ani null, which PlayDown, PlayUp and OnEnable test before playing
  // anything.
  if (mType == ButtonType::ButtonCtrl_Static) return;
  ani = GetComponent<engine::Animator>();
  // An animator already on the object loses its controller first, so if loading fails below,
  // hasController() is false and no unrelated clips play.
  if (ani != nullptr)
    ani->SetController(nullptr);
  else
    ani = gameObject()->AddComponent<engine::Animator>();
  const std::string type = TypeName(mType);
  engine::AssetRef<engine::AnimatorControllerAsset> asset =
      ResourceManager1::Load<engine::AnimatorControllerAsset>(kControllerPath);
  if (!asset || !asset->controller() || type.empty()) {
    engine::Log::Warning("ButtonCtrl: no button clips for " + name());
    return;
  }
  // Each button works on its own copy, since swapping clips in the loaded controller would change
  // the other buttons too.
  auto controller = std::make_shared<engine::AnimatorController>(*asset->controller());
  const std::string folder = kClipFolder;
  // For ButtonCtrl_Down20 the template's "ButtonCtrl_Scale_Down" is replaced by the clip at
  // "Game/UI/Button/ButtonCtrl_Down20_Down".
  SwapClip(*controller, ButtonCtrl_DownString, folder + type + "_Down");
  SwapClip(*controller, ButtonCtrl_UpString, folder + type + "_Up");
  SwapClip(*controller, kDisableState, folder + "ButtonCtrl_Disable");
  controller->SetName("ButtonPlayCtrlRunTime_" + type);
  ani->SetController(std::move(controller));
  // Press and release still animate while game time is paused.
  ani->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  ani->SetWritesTransform(true);
}

void ButtonCtrl::Gather() {
  mImages = gameObject()->GetComponentsInChildren<engine::Image>(true);
  mTexts = gameObject()->GetComponentsInChildren<engine::Text>(true);
  // Refilled together with mTexts, so the same index in both lists means the same text.
  mTextsColor.clear();
  for (engine::Text* text : mTexts) mTextsColor.push_back(text->color());
}

// Needed after children are added or removed, because SetGray and ClickLogText work from the
// gathered lists alone.
void ButtonCtrl::updataAwake() { Gather(); }

void ButtonCtrl::OnEnable() {
  if (!bEnable || ani == nullptr || !ani->hasController()) return;
  // Starting at normalized time 1 puts the release clip at its end, so the button shows at rest at
  // once instead of in a pose left from before.
  for (int layer = 0; layer < ani->layerCount(); ++layer) ani->Play(kUpState, layer, 1);
  ani->ApplyTransformPose();
}

void ButtonCtrl::SetEnable(bool value) {
  // An unchanged value does not apply the look again; images gathered since then need a direct
  // SetGray call.
  if (value == bEnable) return;
  bEnable = value;
  SetGray(value);
}

void ButtonCtrl::SetGray(bool value) {
  std::shared_ptr<engine::Material> material = value ? nullptr : GrayMaterial();
  for (engine::Image* image : mImages)
    if (image != nullptr) image->SetMaterial(material);
  for (engine::Text* text : mTexts)
    if (text != nullptr) text->SetMaterial(material);
}

// Since OnPointerDown ignores a disabled button, the disabled branch is reached when onDown itself
// disables it, or when the pointer re-enters a button disabled while held.
void ButtonCtrl::PlayDown() {
  if (ani == nullptr || !ani->hasController()) return;
  if (bEnable) {
    ani->Play(kDownState);
    return;
  }
  ani->Play(kDisableState);
  if (onDisable) onDisable();
}

void ButtonCtrl::PlayUp() {
  if (ani == nullptr || !ani->hasController() || !bEnable) return;
  ani->Play(kUpState);
}

void ButtonCtrl::OnPointerDown(engine::PointerEventData& /*event*/) {
  if (!bEnable) return;
  bDown = true;
  if (onDown) {
    onDown();
    OnDownVirtual();
  }
  PlayDown();
}

// A pressed object "BtnBuy" with the texts "Buy" and "100" gives { "ButtonName":"BtnBuy_Buy100"}.
std::string ButtonCtrl::ClickLogText(const engine::PointerEventData& event) const {
  std::string value;
  if (engine::GameObject* pressed = event.pointerPress.Get(); pressed != nullptr && !pressed->name().empty())
    value = pressed->name() + "_";
  for (engine::Text* text : mTexts)
    if (text != nullptr) value += text->text();
  return "{ \"ButtonName\":\"" + value + "\"}";
}

void ButtonCtrl::OnPointerUp(engine::PointerEventData& event) {
  if (!bEnable) return;
  // A press released outside the button is no click, and neither is one that became a drag; onUp
  // runs in both cases.
  if (bEnter && bDown) {
    PlayUp();
    if (bEnable && !event.dragging) {
      if (Button_ClickSound != SoundButtonType::eNone)
        if (HoldManager* hold = GameLogic::Hold())
          if (SoundManager* sound = hold->Sound()) sound->PlayUI(static_cast<int32_t>(Button_ClickSound));
      if (onClick) {
        // Logged at the release, so a click that DelayClick later drops for lack of a connection
        // is still reported.
        ServiceLink::Get().dotLogJsonMsg(kClickLogCode, ClickLogText(event), false);
        StartRoutine(DelayClick());
      }
    }
  }
  if (onUp) {
    onUp();
    OnUpVirtual();
  }
  bDown = false;
}

// If a release was already handled, bDown is false by now and no second click starts, though onUp
// runs again.
void ButtonCtrl::OnEndDrag(engine::PointerEventData& event) { OnPointerUp(event); }

engine::Routine ButtonCtrl::DelayClick() {
  co_await engine::WaitOneFrame();
  co_await engine::WaitOneFrame();
  // The connection is tested when the click is delivered, not at the release. onClick is tested
  // again as well, since it may have been cleared during the two frames.
  if (bDepondNet && !Zek::Net::NetManager::IsNetConnect()) co_return;
  if (onClick) onClick();
}

// Enter and exit do not test bEnable, so bEnter is already right when a button is enabled under a
// resting pointer. With the press still held, re-entering shows the pressed clip again.
void ButtonCtrl::OnPointerEnter(engine::PointerEventData& event) {
  bEnter = true;
  if (onEnter) onEnter(event);
  if (bDown) PlayDown();
}

void ButtonCtrl::OnPointerExit(engine::PointerEventData& event) {
  bEnter = false;
  if (onExit) onExit(event);
  if (bDown) PlayUp();
}

namespace {
// mType is read for the clips only during Awake, so a value set later does not change them.
const bool kButtonCtrlRegistered = [] {
  engine::ComponentTypes::Register<ButtonCtrl>("ButtonCtrl")
      .Field("mType", &ButtonCtrl::mType)
      .Field("Button_ClickSound", &ButtonCtrl::Button_ClickSound)
      .Field("bDepondNet", &ButtonCtrl::bDepondNet);
  return true;
}();
}  // namespace
