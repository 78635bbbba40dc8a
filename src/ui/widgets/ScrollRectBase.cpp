// ScrollRectBase: the paging view's drags, page choice, settling and moves.
#include "ui/widgets/ScrollRectBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/driver/Updater.h"
#include "platform/core/Time.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"

// Turns drag events and move requests into positions of the content along x, then runs the
// remaining motion frame by frame. Positions are written through SetContentX, which refreshes
// scrollpercent before it tells ValueChanged. In page mode a release runs ChoosePage, which stores
// a target in scrollendpos, and Settle eases towards it from Update until the finish callback is
// due; out of page mode LateUpdate coasts on velocity_ instead. SetWhole has to come before
// SetPage, since page targets are computed from its lengths.
void ScrollRectBase::SetUseDrag(bool on) {
  _usegrag = on;
  if (!on) _dragging = false;
}

void ScrollRectBase::SetbDragging(bool on) {
  _dragging = on;
  if (on) _sendfinish = false;
}

void ScrollRectBase::SetWhole(const engine::GridLayoutGroup* grid, int count) {
  SetWhole(grid != nullptr ? grid->cellSize.x : 0.0f, count);
}

void ScrollRectBase::SetWhole(float perOne, int count) {
  UseWhole = true;
  Whole_PerOne = perOne;
  Whole_Count = std::max(0, count);
  // The travel from the first page to the last, not the length of all pages: 5 pages of 200 give
  // 800. A count of 0 makes it negative, so its users test for > 0 or raise it to 0.
  AllWidth = Whole_PerOne * static_cast<float>(Whole_Count - 1);
}

// With 5 pages of 200, page 2 gives 400 / 800 = 0.5. The page is not clamped here.
float ScrollRectBase::EndPosOf(int page) const {
  // A single page (no length to scroll) stays at the start.
  return AllWidth > 0 ? Whole_PerOne * static_cast<float>(page) / AllWidth : 0.0f;
}

void ScrollRectBase::UpdateScrollEndPos() { scrollendpos = EndPosOf(currentPage); }

void ScrollRectBase::SetPage(int page, bool animate, std::function<void()> onFinish) {
  mPageAniFinish = std::move(onFinish);
  currentPage = page;
  if (animate) {
    // Both flags have to drop: a set _sendfinish keeps Settle from running, and a bUpdateEnd left
    // from the last settling would raise the callback on the first frame.
    _sendfinish = false;
    bUpdateEnd = false;
  } else {
    SetNormalized(EndPosOf(page));
  }
  // Needed after a jump too, or a later Settle would pull the content back to the old target.
  UpdateScrollEndPos();
}

int ScrollRectBase::GetPage() const {
  // Splits the range into equal bands, one per page: with 5 pages 0.5 gives 2, while 1.0 gives 5
  // and is clamped to 4.
  const int page = static_cast<int>(scrollpercent * static_cast<float>(Whole_Count));
  return std::clamp(page, 0, std::max(0, Whole_Count - 1));
}

// With no locks the result may be -1 or the page count, which ChoosePage clamps. With locks {open,
// locked, open}, going right from 0 gives 2; when no open page lies that way, the index comes back
// unchanged.
int ScrollRectBase::GetNextUnlock(int currentindex, bool left) const {
  if (mLocks.empty()) return left ? currentindex - 1 : currentindex + 1;
  const int step = left ? -1 : 1;
  for (int i = currentindex + step; i >= 0 && i < static_cast<int>(mLocks.size()); i += step)
    if (!mLocks[static_cast<size_t>(i)]) return i;
  return currentindex;
}

void ScrollRectBase::Goto(float value, bool playanimation) {
  if (playanimation) {
    mGotoValue = value;
    mGotoTemp = ContentX();
    bGotoStart = true;
    return;
  }
  SetContentX(value);
  mGotoTemp = ContentX();
}

void ScrollRectBase::OnBeginDrag(engine::PointerEventData& data) {
  // Cleared before the test, so that the later events of a refused drag are ignored as well.
  viewDragging_ = false;
  if (!bUseScrollEvent || !UseDrag()) return;
  // A running Goto would otherwise pull the content against the pointer.
  bGotoStart = false;
  viewDragging_ = true;
  OnBeginDragInternal(data);
}

void ScrollRectBase::OnDrag(engine::PointerEventData& data) {
  if (!bUseScrollEvent || !UseDrag() || !viewDragging_) return;
  OnDragInternal(data);
}

void ScrollRectBase::OnEndDrag(engine::PointerEventData& data) {
  if (!bUseScrollEvent || !UseDrag() || !viewDragging_) return;
  viewDragging_ = false;
  OnEndDragInternal(data);
}

void ScrollRectBase::OnBeginDragInternal(engine::PointerEventData& data) {
  velocity_ = 0;
  dragFrom_ = ContentX();
  if (UseWhole) {
    _dragging = true;
    _sendfinish = false;
  }
  if (BeginDrag) BeginDrag(data);
}

void ScrollRectBase::OnDragInternal(engine::PointerEventData& data) {
  // The view follows the pointer along the pages, held between the ends.
  SetContentX(std::clamp(ContentX() + data.delta.x, -std::max(0.0f, AllWidth), 0.0f));
  // Overwritten by each event, so ChoosePage judges the last movement before the release, not the
  // whole drag.
  if (UseWhole) speed = data.delta.x;
  if (Drag) Drag(data);
}

void ScrollRectBase::OnEndDragInternal(engine::PointerEventData& data) {
  if (UseWhole) ChoosePage();
  if (EndDrag) EndDrag(data);
}

void ScrollRectBase::OnPointerClick(engine::PointerEventData&) {
  if (OnClick) OnClick();
}

void ScrollRectBase::ChoosePage() {
  // With SpeedCritical at 20, a last movement of -25 goes to the next open page, while 8 takes the
  // page from GetPage. If that page is locked, currentPage stays as it was.
  if (std::fabs(speed) < SpeedCritical) {
    const int page = GetPage();
    if (mLocks.empty()) {
      currentPage = page;
    } else if (page >= 0 && page < static_cast<int>(mLocks.size()) && !mLocks[static_cast<size_t>(page)]) {
      currentPage = page;
    }
  } else {
    // A rightward flick goes to the previous page.
    currentPage = std::clamp(GetNextUnlock(currentPage, speed > 0), 0, std::max(0, Whole_Count - 1));
  }
  scrollendpos = EndPosOf(currentPage);
  bUpdateEnd = false;
  _dragging = false;
  speed = 0;
  // Told last, when the target is set and _dragging is down, so a listener finds the new state
  // complete.
  if (EndDragItem) EndDragItem(currentPage);
}

void ScrollRectBase::Update() {
  if (UseWhole) Settle();
  GotoStep();
}

void ScrollRectBase::LateUpdate() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (dt <= 0 || UseWhole) return;
  if (viewDragging_) {
    // The speed the pointer moved the content at, smoothed over frames.
    const float fresh = (ContentX() - dragFrom_) / dt;
    // At a dt of 0.02 the weight is 0.2: 10 units in that frame are 500 per second, which lifts a
    // velocity of 0 to 100.
    velocity_ += (fresh - velocity_) * std::min(1.0f, dt * 10);
    dragFrom_ = ContentX();
    return;
  }
  if (velocity_ == 0) return;
  if (!inertia) {
    velocity_ = 0;
    return;
  }
  // The power of dt makes the decay over a second the same however many frames divide it.
  velocity_ *= std::pow(decelerationRate, dt);
  if (std::fabs(velocity_) < 1) velocity_ = 0;
  const float x = ContentX() + velocity_ * dt;
  const float held = std::clamp(x, -std::max(0.0f, AllWidth), 0.0f);
  // Running into either end stops the coasting.
  if (held != x) velocity_ = 0;
  SetContentX(held);
}

void ScrollRectBase::Settle() {
  if (_dragging || _sendfinish) return;
  const float now = Normalized();
  // Covers a share of the remaining gap: at a delta of 0.02 it is 14%, so 0 moves to 0.07 on the
  // way to 0.5.
  float next = now + (scrollendpos - now) * 7 * Zek::Util::Updater::delta();
  // The gap is measured in canvas units: 0.002 of 800 is 1.6 and snaps. With no length to scroll
  // it is 0, so settling ends at once.
  if (std::fabs(next - scrollendpos) * std::max(0.0f, AllWidth) < kSettleUnits) {
    next = scrollendpos;
    bUpdateEnd = true;
  }
  if (next != now) SetNormalized(next);
  if (bUpdateEnd) {
    // Kept: raised again at the end of later settlings.
    if (mPageAniFinish) mPageAniFinish();
    _sendfinish = true;
  }
}

void ScrollRectBase::GotoStep() {
  if (!bGotoStart) return;
  // The step below still runs in the frame that ends the move, and the content comes to rest near
  // the value, not exactly on it.
  if (std::fabs(mGotoTemp - mGotoValue) < kGotoUnits) bGotoStart = false;
  const float at = ContentX();
  // A fifth of the gap per call, whatever the frame time: 100 units shrink to 80, then 64.
  mGotoTemp = at + (mGotoValue - at) * 0.2f;
  SetContentX(mGotoTemp);
}

float ScrollRectBase::Normalized() const {
  if (AllWidth <= 0) return 0;
  return -ContentX() / AllWidth;
}

void ScrollRectBase::SetNormalized(float value) { SetContentX(-value * std::max(0.0f, AllWidth)); }

float ScrollRectBase::ContentX() const { return m_Content != nullptr ? m_Content->anchoredPosition().x : 0.0f; }

void ScrollRectBase::SetContentX(float x) {
  if (m_Content == nullptr) return;
  engine::Vector2 p = m_Content->anchoredPosition();
  // An unchanged position returns here, so ValueChanged is not raised for it.
  if (p.x == x) return;
  p.x = x;
  m_Content->SetAnchoredPosition(p);
  scrollpercent = Normalized();
  if (listening_ && ValueChanged) ValueChanged({scrollpercent, 0});
}

namespace {
const bool kScrollRectBaseRegistered = [] {
  engine::ComponentTypes::Register<ScrollRectBase>("ScrollRectBase")
      .Field("SpeedCritical", &ScrollRectBase::SpeedCritical)
      .Field("bUseScrollEvent", &ScrollRectBase::bUseScrollEvent)
      .Field("m_Content", &ScrollRectBase::m_Content);
  return true;
}();
}  // namespace
