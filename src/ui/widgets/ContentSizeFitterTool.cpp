// ContentSizeFitterTool: the delayed re-fit and the nested layout rebuild.
#include "ui/widgets/ContentSizeFitterTool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/LayoutGroup.h"

// A call while a re-fit is waiting does nothing, so two routines never switch the same fitter off
// and on across each other.
void ContentSizeFitterTool::ReferModel() {
  if (referRunning) return;
  referRunning = true;
  refer = StartRoutine(Refit());
}

// Without a fitter the routine still waits and then clears the flag, so ReferModel stays usable.
engine::Routine ContentSizeFitterTool::Refit() {
  auto* fitter = gameObject()->GetComponent<engine::ContentSizeFitter>();
  if (fitter != nullptr) fitter->SetEnabled(false);
  co_await engine::WaitForSeconds(kRefitSeconds);
  if (fitter != nullptr) {
    fitter->SetEnabled(true);
    // Switched on again, it computes at once.
    fitter->SetLayout();
  }
  // Cleared last, which lets the next ReferModel start a new routine.
  referRunning = false;
}

// Looks at direct children only. With five children, two of them switched off, it gives 3, or 5
// when Type is set.
int32_t ContentSizeFitterTool::GetActiveCount() const {
  int32_t n = 0;
  for (size_t i = 0; i < transform()->childCount(); ++i)
    if (Type || transform()->GetChild(i)->gameObject()->activeSelf()) ++n;
  return n;
}

// The parent's own layout is left alone, and so is the layout group of a child that is walked
// into. Below a child without a fitter the walk stops.
void ContentSizeFitterTool::TestFunc(engine::Transform* parent) {
  if (parent == nullptr) return;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    if (child->GetComponent<engine::ContentSizeFitter>() != nullptr) {
      TestFunc(child->transform());
      continue;
    }
    if (auto* group = child->GetComponent<engine::LayoutGroup>()) group->SetLayout();
  }
}

namespace {
const bool kContentSizeFitterToolRegistered = [] {
  engine::ComponentTypes::Register<ContentSizeFitterTool>("ContentSizeFitterTool")
      .Field("Type", &ContentSizeFitterTool::Type);
  return true;
}();
}  // namespace
