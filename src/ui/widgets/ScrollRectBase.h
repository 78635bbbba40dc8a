// ScrollRectBase: a horizontal paging view. Its content holds pages of one
// length side by side (page p at p lengths from the content's origin). It
// reports drags, clicks and its normalised position (0 on the first page,
// 1 on the last), moves to a position at once or step by step, and in page
// mode settles a released drag on a whole page: a flick goes one page on,
// a slow release takes the page under the view, locked pages are skipped.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/widgets/EventHandlers.h"

namespace engine {
class RectTransform;
class GridLayoutGroup;
}  // namespace engine

class ScrollRectBase : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IPointerClickHandler {
 public:
  // How close (canvas units) a settling or a move comes before it stops.
  static constexpr float kSettleUnits = 2;
  static constexpr float kGotoUnits = 3;

  std::function<void(engine::PointerEventData&)> BeginDrag, Drag, EndDrag;
  std::function<void()> OnClick;
  std::function<void(int)> EndDragItem;
  std::function<void(engine::Vector2)> ValueChanged;
  float scrollpercent = 0;
  bool UseWhole = false;
  bool _usegrag = true;
  bool DragDisableForce = false;
  bool bUseScrollEvent = true;
  // Pointer movement (screen pixels along x) of one drag event from which a
  // release counts as a flick.
  float SpeedCritical = 20;
  float Whole_PerOne = 0;
  int Whole_Count = 0;
  float AllWidth = 0;
  bool _dragging = false;
  bool _sendfinish = false;
  bool bUpdateEnd = false;
  float speed = 0;
  int currentPage = 0;
  float scrollendpos = 0;
  std::function<void()> mPageAniFinish;
  // Per page, true = locked; empty for none.
  std::vector<bool> mLocks;
  bool bGotoStart = false;
  float mGotoValue = 0;
  float mGotoTemp = 0;
  // The content the pages stand in.
  engine::RectTransform* m_Content = nullptr;
  // Out of page mode a released drag coasts on: the content's speed along
  // the pages (canvas units per second) and the part of it kept after one
  // second.
  bool inertia = true;
  float decelerationRate = 0.135f;
  engine::Vector2 velocity() const { return {velocity_, 0}; }
  void SetVelocity(engine::Vector2 v) { velocity_ = v.x; }
  void StopMovement() { velocity_ = 0; }

  bool UseDrag() const { return !DragDisableForce && _usegrag; }
  void SetUseDrag(bool on);
  void SetDragDisableForce(bool disable) { DragDisableForce = disable; }
  bool bDragging() const { return _dragging; }
  void SetbDragging(bool on);

  void Update() override;
  void LateUpdate() override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  // The drag steps themselves, also for views inside a page that hand their
  // drags on.
  void OnBeginDragInternal(engine::PointerEventData& data);
  void OnDragInternal(engine::PointerEventData& data);
  void OnEndDragInternal(engine::PointerEventData& data);

  // Drops every value-change listener (ValueChanged stays set but is no
  // longer told).
  void RemoveAllListeners() { listening_ = false; }
  void SetLocks(std::vector<bool> locks) { mLocks = std::move(locks); }
  int GetNextUnlock(int currentindex, bool left) const;
  // Moves the content to `value` along the pages, at once or step by step.
  void Goto(float value, bool playanimation);
  // Page mode with `count` pages of the grid's cell width.
  void SetWhole(const engine::GridLayoutGroup* grid, int count);
  void SetWhole(float perOne, int count);
  void SetPage(int page, bool animate, std::function<void()> onFinish = nullptr);
  void UpdateScrollEndPos();
  int GetPage() const;

  // Normalised position of the content: 0 on the first page, 1 on the last.
  float Normalized() const;
  void SetNormalized(float value);
  int CurrentPage() const { return currentPage; }
  int PageCount() const { return Whole_Count; }
  float PageWidth() const { return Whole_PerOne; }
  bool Dragging() const { return _dragging; }

 protected:
  float ContentX() const;
  void SetContentX(float x);

 private:
  float EndPosOf(int page) const;
  void ChoosePage();
  void Settle();
  void GotoStep();
  bool listening_ = true;
  bool viewDragging_ = false;
  float velocity_ = 0;
  float dragFrom_ = 0;
};
