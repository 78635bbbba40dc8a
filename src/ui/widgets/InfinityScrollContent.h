// InfinityScrollContent: keeps a scroll view's content rectangle as long as
// the recycling grid inside it says the whole list is.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/widgets/RectTransform.h"
#include "ui/widgets/InfinityScrollGroup.h"

namespace Zek::UI {

class InfinityScrollContent : public engine::Component {
 public:
  // The grid; when not set, the first grid in the content's subtree.
  InfinityScrollGroup* mGroup = nullptr;
  DrivenRectRecord m_Tracker;
  engine::RectTransform* m_rectTransform = nullptr;

  void Awake() override;
  // Takes the grid's size along its scroll direction.
  void FitContent(engine::Vector2 size);
};

}  // namespace Zek::UI
