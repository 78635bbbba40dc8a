// BoxOpenGetCtrl: the summary of received items at the end of a chest or a
// reward reveal: a title that settles from a larger scale, then the items'
// icons one after another, on unscaled time.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "tables/Drop_DropModel.h"

namespace engine {
class Text;
}  // namespace engine
class PropOneEquip;

class BoxOpenGetCtrl : public engine::Component {
 public:
  static constexpr float kTitleScale = 1.6f;
  static constexpr float kTitleSeconds = 0.3f;
  static constexpr float kItemSeconds = 0.2f;
  static constexpr float kItemStep = 140.0f;
  static constexpr int kColumns = 4;

  // Finds "child", "child/Text_Title" and "child/itemparent".
  void Awake() override;
  void OnDestroy() override;

  // Shows or hides the content.
  void Show(bool show);
  // Drops the previous icons and starts the summary of `list`; the returned
  // sequence ends after the last item's 0.2 s.
  engine::SequencePtr Init(const std::vector<TableTool::Drop_DropModel::DropData>& list);

  engine::GameObject* child = nullptr;
  engine::Text* Text_Title = nullptr;
  engine::GameObject* itemparent = nullptr;
  std::vector<engine::Ref<PropOneEquip>> mItems;
  engine::SequencePtr mSeq;
};
