// ButtonCtrl: the button component of the windows. It takes the pointer's
// down, up, enter, exit and end-of-drag events, plays its press, release and
// disabled clips, sounds the click, reports it for analytics and hands it to
// its owner two frames after the release; it also gives the gray look.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"
#include "platform/widgets/EventHandlers.h"

namespace engine {
class Animator;
class Graphic;
class Image;
class Material;
class Text;
}  // namespace engine

// Sound table ids of the button clicks.
enum class SoundButtonType : int32_t {
  eNone = 0,
  eButton_Big = 1001,
  eButton_Small = 1000001,
  eButton_MainPage = 1101
};

class ButtonCtrl : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IEndDragHandler {
 public:
  // Selects the press and release clips.
  enum class ButtonType : int32_t {
    ButtonCtrl_Scale = 0,
    ButtonCtrl_Down20 = 11,
    ButtonCtrl_Down15 = 12,
    ButtonCtrl_Down10 = 13,
    ButtonCtrl_ScaleDown20 = 51,
    ButtonCtrl_ScaleDown15 = 52,
    ButtonCtrl_ScaleDown10 = 53,
    ButtonCtrl_Static = 100,
  };
  // The enumerator's name ("ButtonCtrl_Down20"); empty for a value outside
  // the enumeration.
  static std::string TypeName(ButtonType type);
  static constexpr const char* kGrayPath = "Materials/UIMaterial/GrayMaterial1";
  static constexpr const char* kControllerPath = "Game/UI/Button/ButtonPlayCtrl";
  static constexpr const char* kClipFolder = "Game/UI/Button/";
  static constexpr int32_t kClickLogCode = 8019;

  // The shared gray material, loaded on first use and kept.
  static std::shared_ptr<engine::Material> GrayMaterial();

  void Awake() override;
  void OnEnable() override;

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerEnter(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  // Hook for subclasses, run at the end of waking.
  virtual void OnAwake() {}
  // Stores a changed state and gives the matching look.
  virtual void SetEnable(bool value);
  // Hooks for subclasses after onDown and after onUp.
  virtual void OnDownVirtual() {}
  virtual void OnUpVirtual() {}

  // True gives the normal look, false the gray one, on every gathered image
  // and text.
  void SetGray(bool value);
  void SetDepondNet(bool value) { bDepondNet = value; }
  void SetDisableTips(std::string tips) { disable_tips = std::move(tips); }
  // Gathers the subtree's images and texts and their colours again.
  void updataAwake();
  // The analytics text of a click on this button by `event`.
  std::string ClickLogText(const engine::PointerEventData& event) const;

  std::string ButtonCtrl_DownString = "ButtonCtrl_Scale_Down";
  std::string ButtonCtrl_UpString = "ButtonCtrl_Scale_Up";
  ButtonType mType = ButtonType::ButtonCtrl_Scale;
  std::function<void()> onClick, onDisableClick, onDown, onUp, onDisable;
  std::function<void(engine::PointerEventData&)> onEnter, onExit;
  bool bDown = false;
  bool bEnter = false;
  engine::Animator* ani = nullptr;
  SoundButtonType Button_ClickSound = SoundButtonType::eButton_Small;
  bool bEnable = true;
  std::vector<engine::Image*> mImages;
  std::vector<engine::Text*> mTexts;
  std::vector<engine::Color> mTextsColor;
  bool bDepondNet = false;
  std::string disable_tips;

 private:
  void PrepareAnimation();
  void Gather();
  void PlayDown();
  void PlayUp();
  engine::Routine DelayClick();
};
