// The reward list (window 53): the received entries as item icons in rows
// of up to four, placed one after another on unscaled time, after which a
// tap anywhere closes the window.
#pragma once

#include <string>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "platform/core/GameObject.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class LocalSceneObjectPool;
class PropOneEquip;
class TapToCloseCtrl;

class RewardSimpleMediator : public MediatorBase {
 public:
  RewardSimpleMediator() : MediatorBase("RewardSimpleUIPanel") {}
  std::vector<std::string> RequiredNodes() const override;
};

class RewardSimpleUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kCell = 140.0f;
  static constexpr float kBackgroundMargin = 50.0f;
  static constexpr float kPlaceSeconds = 0.03f;
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kGrowFrom = 0.3f;
  static constexpr int kColumns = 4;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  // The grid of n entries: its columns and rows, and where entry i sits.
  static int Columns(int n) { return n <= 3 ? n : kColumns; }
  static int Rows(int n) { return (n + kColumns - 1) / kColumns; }
  static engine::Vector2 IconPosition(int n, int i);

  engine::RectTransform* child = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::GameObject* itemparent = nullptr;
  TapToCloseCtrl* mTapCloseCtrl = nullptr;
  engine::RectTransform* itembg = nullptr;
  RewardSimpleProxy::Transfer mTransfer;
  Zek::Util::SequencePool mSeqPool;
  LocalSceneObjectPool* mPool = nullptr;

 private:
  void PlaceIcon(int i);
  bool made_ = false;
};
