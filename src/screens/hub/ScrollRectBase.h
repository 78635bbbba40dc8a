// ScrollRectBase: a horizontal pager. Its content holds pages of one width
// side by side; it moves to a page at once or slides there, reports its
// normalised position while it moves and the page a drag settled on, and
// skips locked pages when a drag snaps.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/widgets/EventHandlers.h"

namespace engine {
class RectTransform;
}

class ScrollRectBase : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  static constexpr float kSlideSeconds = 0.3f;

  // Page mode with `count` pages of `width`.
  void SetWhole(float width, int count);
  // To `page` at once, or sliding there (then `finish` runs).
  void SetPage(int page, bool animated, std::function<void()> finish = nullptr);
  void UseDrag(bool on) { useDrag_ = on; }
  void DragDisableForce(bool disable) { dragDisabled_ = disable; }

  void Update() override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  // A drag handed on by a view inside one of the pages.
  void OnBeginDragInternal(engine::PointerEventData& data) { OnBeginDrag(data); }
  void OnDragInternal(engine::PointerEventData& data) { OnDrag(data); }
  void OnEndDragInternal(engine::PointerEventData& data) { OnEndDrag(data); }

  // Normalised position: 0 on the first page, 1 on the last.
  float Normalized() const;
  int CurrentPage() const { return page_; }
  int PageCount() const { return count_; }
  float PageWidth() const { return width_; }
  bool Dragging() const { return dragging_; }

  engine::RectTransform* m_Content = nullptr;
  std::vector<bool> mLocks;
  std::function<void(float, float)> ValueChanged;
  std::function<void(int)> EndDragItem;

 private:
  float ContentX() const;
  void SetContentX(float x);
  int Snap(float x) const;
  float width_ = 0;
  int count_ = 0;
  int page_ = 0;
  bool useDrag_ = true;
  bool dragDisabled_ = false;
  bool dragging_ = false;
  bool sliding_ = false;
  float from_ = 0, to_ = 0, elapsed_ = 0;
  std::function<void()> finish_;
};
