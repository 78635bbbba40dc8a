// The two shared confirmation pop-ups: the two-button question (window 22)
// and the one-button notice (window 66). Each reads its record from its
// proxy when it opens and closes itself by id; a missing record is reported
// and the window keeps its previous content.
#pragma once

#include <string>
#include <vector>

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ButtonCtrl;

// Finds the named parts of a panel below a controller's node, once.
class PanelParts {
 public:
  static engine::Text* TextAt(engine::Component* root, const char* path);
  static engine::Button* ButtonAt(engine::Component* root, const char* path);
  static ButtonCtrl* ButtonCtrlAt(engine::Component* root, const char* path);
  static engine::GameObject* ObjectAt(engine::Component* root, const char* path);
  // Makes `listener` the button's only click listener (controllers bind their
  // buttons again at every access).
  static void OnClick(engine::Button* button, std::function<void()> listener);
  static void OnClick(ButtonCtrl* button, std::function<void()> listener);
  static void SetText(engine::Text* text, const std::string& value);
};

class PopWindowMediator : public MediatorBase {
 public:
  PopWindowMediator() : MediatorBase("PopWindowUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/Text_Title", "offset/Text_Content", "offset/Button_Sure/Text_Sure",
            "offset/Button_Refuse/Text_Refuse"};
  }
};

class PopWindowOneMediator : public MediatorBase {
 public:
  PopWindowOneMediator() : MediatorBase("PopWindowOneUIPanel") {}
  std::vector<std::string> RequiredNodes() const override {
    return {"offset/Text_Title", "offset/Text_Content", "offset/Button_Sure/Text_Sure", "offset/Button_Close"};
  }
};

class PopWindowUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  engine::Text *Text_Title = nullptr, *Text_Content = nullptr, *Text_Sure = nullptr, *Text_Refuse = nullptr;
  engine::Button *Button_Sure = nullptr, *Button_Refuse = nullptr;
  PopWindowProxy::Transfer mTransfer;
};

class PopWindowOneUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override {}

  engine::Text *Text_Title = nullptr, *Text_Content = nullptr, *Text_Sure = nullptr;
  engine::Button *Button_Sure = nullptr, *Button_Close = nullptr;
  PopWindowOneProxy::Transfer mTransfer;
};
