/*
 * Moves a row of equally wide pages by writing the content's anchored x, where page p rests at -p
 * * width. SetPage jumps there or starts a slide that Update advances; a drag stops the slide,
 * moves the content itself and on release snaps through SetPage. SetWhole has to come first,
 * because page bounds and targets depend on its width and count.
 */
#include "screens/hub/ScrollRectBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Time.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"

void ScrollRectBase::SetWhole(float width, int count) {
  width_ = width;
  count_ = std::max(0, count);
  // Locks already set are kept; added pages start unlocked.
  mLocks.resize(static_cast<size_t>(count_), false);
  page_ = std::clamp(page_, 0, std::max(0, count_ - 1));
}

void ScrollRectBase::SetPage(int page, bool animated, std::function<void()> finish) {
  page_ = std::clamp(page, 0, std::max(0, count_ - 1));
  const float target = -static_cast<float>(page_) * width_;
  if (!animated) {
    sliding_ = false;
    SetContentX(target);
    if (finish) finish();
    return;
  }
  // A slide already under way is replaced from where the content now stands, and its finish
  // callback is dropped without running.
  sliding_ = true;
  from_ = ContentX();
  to_ = target;
  elapsed_ = 0;
  finish_ = std::move(finish);
}

void ScrollRectBase::Update() {
  if (!sliding_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float t = std::min(1.0f, elapsed_ / kSlideSeconds);
  // Out-quad: fast at first, settling on the page.
  const float eased = 1 - (1 - t) * (1 - t);
  // Halfway through the time, t = 0.5 gives 0.75 of the distance.
  SetContentX(from_ + (to_ - from_) * eased);
  if (t >= 1) {
    sliding_ = false;
    // The callback is moved out after sliding_ is cleared, so it can itself start a new slide with
    // its own finish.
    if (std::function<void()> finish = std::move(finish_)) finish();
  }
}

void ScrollRectBase::OnBeginDrag(engine::PointerEventData&) {
  if (!useDrag_ || dragDisabled_ || count_ < 2) return;
  dragging_ = true;
  sliding_ = false;
}

void ScrollRectBase::OnDrag(engine::PointerEventData& data) {
  if (!dragging_) return;
  const float min = -static_cast<float>(count_ - 1) * width_;
  SetContentX(std::clamp(ContentX() + data.delta.x, min, 0.0f));
}

void ScrollRectBase::OnEndDrag(engine::PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  const int page = Snap(ContentX());
  SetPage(page, true);
  if (EndDragItem) EndDragItem(page);
}

// With width 700, x = -900 rounds to page 1. If that is locked, page 0 is tried before page 2; if
// all are locked, page 1 is returned anyway.
int ScrollRectBase::Snap(float x) const {
  if (width_ <= 0 || count_ < 1) return 0;
  const int nearest = std::clamp(static_cast<int>(std::lround(-x / width_)), 0, count_ - 1);
  // A locked page gives way to the closest open one.
  for (int d = 0; d < count_; ++d)
    for (int p : {nearest - d, nearest + d})
      if (p >= 0 && p < count_ && !(static_cast<size_t>(p) < mLocks.size() && mLocks[static_cast<size_t>(p)])) return p;
  return nearest;
}

float ScrollRectBase::Normalized() const {
  if (count_ < 2 || width_ <= 0) return 0;
  return std::clamp(-ContentX() / (static_cast<float>(count_ - 1) * width_), 0.0f, 1.0f);
}

float ScrollRectBase::ContentX() const { return m_Content != nullptr ? m_Content->anchoredPosition().x : 0.0f; }

void ScrollRectBase::SetContentX(float x) {
  if (m_Content == nullptr) return;
  engine::Vector2 p = m_Content->anchoredPosition();
  p.x = x;
  m_Content->SetAnchoredPosition(p);
  if (ValueChanged) ValueChanged(Normalized(), 0);
}

namespace {
const bool kScrollRectBaseRegistered = [] {
  engine::ComponentTypes::Register<ScrollRectBase>("ScrollRectBase");
  return true;
}();
}  // namespace
