// BoxOpenGetCtrl: the result grid at the end of a chest or a reward reveal:
// a title that settles from a larger scale, then the items popping in one
// every 0.2 s, in one centred row of up to four or rows of four from the top.
// BoxOpenGetOne is one grid item: a currency amount or an equipment piece.
// Items come from a pool and go back to it at the next layout.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "tables/Drop_DropModel.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class LocalSceneObjectPool;

class BoxOpenGetOne : public engine::Component {
 public:
  void Awake() override;
  // Fills the item: equipment (type 3) with its icon, quality frame and
  // count; a currency (type 1) with its icon, or the revive word for id 4;
  // any other type shows neither layout.
  void Init(const TableTool::Drop_DropModel::DropData& entry);

  engine::GameObject* currencyparent = nullptr;
  engine::GameObject* equipparent = nullptr;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  engine::Image* Currency_ImageIcon = nullptr;
  engine::Text* Currency_TextCount = nullptr;
  engine::GameObject* Currency_Gift = nullptr;
  engine::Text* Text_Gift = nullptr;
  engine::Image* Equip_ImageIcon = nullptr;
  engine::Image* Equip_ImageBG = nullptr;
  engine::Text* Text_Count = nullptr;
  engine::Text* Text_Content = nullptr;
  TableTool::Drop_DropModel::DropData mData;
};

class BoxOpenGetCtrl : public engine::Component {
 public:
  static constexpr const char* kItemTemplate = "UIPanel/BoxGetUI/BoxGetResult";
  static constexpr float kTitleScale = 1.6f;
  static constexpr float kTitleSeconds = 0.3f;
  static constexpr float kItemSeconds = 0.2f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kItemStep = 150.0f;
  static constexpr int kColumns = 4;

  // The anchored place of item `i` of `n`.
  static engine::Vector2 ItemPosition(int n, int i);

  // Finds "child", "child/Text_Title" and "child/itemparent" (the items'
  // parent) and makes the item pool.
  void Awake() override;
  void OnDestroy() override;

  // Shows or hides the content.
  void Show(bool show);
  // Hands the earlier items back and starts laying out `list`; the returned
  // sequence ends 0.3 + 0.2 x n seconds later (each item's own pop-in runs
  // 0.1 s past the last step).
  engine::SequencePtr Init(const std::vector<TableTool::Drop_DropModel::DropData>& list);

  engine::GameObject* child = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::GameObject* getparent = nullptr;
  LocalSceneObjectPool* mPool = nullptr;
  // The items shown by the last layout, in order.
  std::vector<engine::Ref<BoxOpenGetOne>> mItems;
  engine::SequencePtr mSeq;

 private:
  // The hidden item template under getparent, made on first use.
  engine::GameObject* copyitem();
  void ShowItem(int n, int i, const TableTool::Drop_DropModel::DropData& entry);
  engine::Ref<engine::GameObject> copyitem_;
};
