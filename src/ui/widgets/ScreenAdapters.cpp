// adeptContent, AdeptContentForUIBg and UIWidthScaler: screen-sized layout.
#include "ui/widgets/ScreenAdapters.h"

#include "battle/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/GridLayoutGroup.h"

void adeptContent::Start() {
  engine::Transform* content = transform()->Find("Viewport/Content");
  if (content == nullptr) return;
  // The grid gives its cells one common size, so this single assignment covers all the pages.
  if (auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>())
    grid->cellSize = {static_cast<float>(GameLogic::Width), static_cast<float>(GameLogic::Height)};
}

void AdeptContentForUIBg::Start() {
  // Builds on the scale the object already has: an x of 2 with a HeightScale of 1.5 becomes 3.
  // Running it twice would therefore scale twice. z keeps its value.
  engine::Vector3 scale = transform()->localScale();
  scale.x *= GameLogic::HeightScale;
  scale.y *= GameLogic::HeightScale;
  transform()->SetLocalScale(scale);
}

void UIWidthScaler::Start() {
  const float s = GameLogic::WidthScaleAll;
  // Replaces the object's own scale instead of multiplying it, so a scale set in the template is
  // lost.
  transform()->SetLocalScale({s, s, s});
  // The work is done after one assignment, so the component switches itself off.
  SetEnabled(false);
}

namespace {
const bool kScreenAdaptersRegistered = [] {
  engine::ComponentTypes::Register<adeptContent>("adeptContent");
  engine::ComponentTypes::Register<AdeptContentForUIBg>("AdeptContentForUIBg");
  engine::ComponentTypes::Register<UIWidthScaler>("UIWidthScaler");
  return true;
}();
}  // namespace
