// InfinityScrollContent: the scroll view's content sized by its grid.
#include "ui/widgets/InfinityScrollContent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/res/ComponentTypes.h"

namespace Zek::UI {

void InfinityScrollContent::Awake() {
  m_rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  if (mGroup == nullptr) mGroup = gameObject()->GetComponentInChildren<InfinityScrollGroup>(true);
  if (mGroup == nullptr) return;
  // The grid keeps this callback and may outlive the content, hence the Ref looked up at each
  // call. The assignment replaces whatever onSizeChange held before.
  engine::Ref<InfinityScrollContent> self(this);
  mGroup->onSizeChange = [self](engine::Vector2 size) {
    if (InfinityScrollContent* content = self.Get()) content->FitContent(size);
  };
}

// Only the scrolling axis is taken over. For a reported size of {1200, 300}, a Vertical grid,
// which scrolls sideways, sets the width to 1200, and a Horizontal one sets the height to 300. The
// record is cleared first so that repeated calls don't pile up entries.
void InfinityScrollContent::FitContent(engine::Vector2 size) {
  if (m_rectTransform == nullptr || mGroup == nullptr) return;
  m_Tracker.Clear();
  if (mGroup->sortAxis == InfinityScrollGroup::Axis::Vertical) {
    m_Tracker.Add(m_rectTransform, DrivenRectRecord::SizeDelta);
    m_rectTransform->SetSizeWithCurrentAnchors(0, size.x);
  } else {
    m_Tracker.Add(m_rectTransform, DrivenRectRecord::SizeDelta);
    m_rectTransform->SetSizeWithCurrentAnchors(1, size.y);
  }
}

namespace {
const bool kInfinityScrollContentRegistered = [] {
  engine::ComponentTypes::Register<InfinityScrollContent>("InfinityScrollContent")
      .Field("mGroup", &InfinityScrollContent::mGroup);
  return true;
}();
}  // namespace

}  // namespace Zek::UI
