// ScrollIntCtrl<T>: a horizontal carousel of item views of type T on the
// paging view. The item nearest the centre is the current one and views grow
// toward the centre; only the views within 600 canvas units of the view's
// position exist (from a local pool), and after a flick the carousel snaps
// onto the current item with a short overshoot.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/driver/Updater.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/scene/GameTools.h"
#include "platform/core/Callback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Asset.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "ui/widgets/ScrollRectBase.h"

// How far (canvas units) from the view's position an item keeps its view.
inline constexpr float kScrollIntViewRange = 600;
// A coasting carousel snaps once its speed changes by less than this in a frame.
inline constexpr float kScrollIntSnapSpeed = 50;

// Keeps one ScrollData per item, whose view is either taken from the pool or null. Init builds the
// list; after that drags, GotoInt and Snap move the content, and UpdateSize derives views, scales
// and mCurrentIndex from the scroll position. Callbacks may receive a null view.
template <class T>
class ScrollIntCtrl : public ScrollRectBase {
 public:
  // normalize is the item's place from 0 to 1 along the carousel, and normalize_range the
  // distance, in the same unit, over which its scale falls from maxScale to minScale. one and
  // transform are null while the item has no view.
  struct ScrollData {
    float maxScale = 1.5f;
    float minScale = 1;
    T* one = nullptr;
    engine::RectTransform* transform = nullptr;
    int32_t index = 0;
    float normalize = 0;
    float normalize_range = 0;
    float scale = 0;
    float scalex = 0;
  };

  engine::AssetRef<engine::ObjectTemplate> copyItem;
  engine::RectTransform* mScrollChild = nullptr;
  float Speed = 3;
  std::function<void(int32_t, T*)> OnUpdateOne;
  std::function<void(int32_t, T*)> OnUpdateSize;
  std::function<void(int32_t, T*)> OnScrollEnd;
  std::function<void()> OnBeginDragEvent;
  float maxScale = 1.5f;
  float minScale = 1;
  bool bInit = false;
  int32_t showCount = 10;
  int32_t count = 40;
  float allWidth = 0;
  float itemWidth = 0;
  // Half the view's width once Awake has run. It pads both ends of the content so that the first
  // and last items can reach the centre.
  float offsetx = 360;
  float lastscrollpos = 0;
  float lastspeed = 0;
  int32_t mCurrentIndex = 0;
  LocalSceneObjectPool* mObjPool = nullptr;
  std::vector<ScrollData> mList;
  engine::SequencePtr seq;
  int32_t mGotoIntIndex = 0;

  void Awake() override {
    if (auto* rect = gameObject()->template GetComponent<engine::RectTransform>()) offsetx = rect->size().x / 2;
    BeginDrag = [this](engine::PointerEventData&) { OnCarouselBeginDrag(); };
    Drag = [this](engine::PointerEventData&) { UpdateSize(); };
    EndDrag = [this](engine::PointerEventData&) { OnCarouselEndDrag(); };
  }
  void OnDestroy() override { DeInit(); }

  // Init copies the limits into each entry, so a change shows only after the next Init.
  void SetScale(float min, float max) {
    minScale = min;
    maxScale = max;
  }

  void Init(int32_t itemCount) {
    if (!bInit) {
      bInit = true;
      mObjPool = LocalSceneObjectPool::Create(gameObject());
      if (mObjPool != nullptr) mObjPool->template CreateCache<T>(copyItem);
      // Borrows a view just to measure it. The width is read once, so all item views must share
      // it.
      if (T* probe = Take()) {
        if (auto* rect = probe->gameObject()->template GetComponent<engine::RectTransform>())
          itemWidth = rect->size().x;
        Give(probe);
      }
    }
    // Must come before the clear below: mList tracks the views in use, and without it they could
    // not go back to the pool.
    for (ScrollData& data : mList) Give(data.one);
    SetNormalized(0);
    StopMovement();
    mCurrentIndex = 0;
    // Outside 0..1, so that the UpdateSize at the end does not take position 0 for unmoved and
    // return.
    lastscrollpos = -1;
    lastspeed = 0;
    mList.clear();
    count = itemCount;
    // The distance from the first item's position to the last's, not the content's width: 5 items
    // of 200 give 800. No items give a negative number, hence the floor for AllWidth.
    allWidth = itemWidth * static_cast<float>(count - 1);
    AllWidth = std::max(0.0f, allWidth);
    // With 800 and an offsetx of 360 the content is 1520 wide.
    if (m_Content != nullptr) m_Content->SetSizeDelta({allWidth + 2 * offsetx, m_Content->sizeDelta().y});
    mList.reserve(static_cast<size_t>(std::max(0, count)));
    for (int32_t i = 0; i < count; ++i) {
      ScrollData data;
      data.maxScale = maxScale;
      data.minScale = minScale;
      mList.push_back(data);
      T* view = nullptr;
      // The first showCount items get views whatever their distance; the UpdateSize after the loop
      // gives back those out of range.
      if (i < showCount) {
        view = Take();
        if (view != nullptr && OnUpdateOne) OnUpdateOne(i, view);
      }
      // Needed without a view too, since it sets the normalized place that UpdateSize works from.
      Place(i, view);
    }
    UpdateSize();
    if (OnScrollEnd) OnScrollEnd(mCurrentIndex, Current());
  }

  void DeInit() {
    if (mObjPool != nullptr)
      for (ScrollData& data : mList) {
        Give(data.one);
        data.one = nullptr;
        data.transform = nullptr;
      }
    // The check is built on this object's address, so it must be unregistered before the object
    // goes.
    Zek::Util::Updater::RemoveUpdateUI(SnapCheck());
    if (seq) seq->Kill();
    seq.reset();
  }

  // The scale pass: views for the items near the view, their sizes, and
  // the current item (the largest, drawn on top).
  void UpdateSize() {
    const float position = Normalized();
    // The saved position is clamped, so while the content is pulled beyond either end the pass
    // runs on every call.
    if (position == lastscrollpos) return;
    lastscrollpos = std::clamp(position, 0.0f, 1.0f);
    // Below the 0 that items without a view get, so a list with items always yields a valid index.
    // Ties go to the lower index.
    float largest = -1;
    for (size_t i = 0; i < mList.size(); ++i) {
      ScrollData& data = mList[i];
      // Turns the normalized distance into canvas units: with an allWidth of 2000, an item 0.25
      // away is 500 off and keeps its view, while one 0.35 away is 700 off and gives it up.
      if (std::fabs((lastscrollpos - data.normalize) * allWidth) > kScrollIntViewRange) {
        Give(data.one);
        data.one = nullptr;
        data.transform = nullptr;
      } else if (data.one == nullptr) {
        T* view = Take();
        // Writes the view into this same entry, so data.one is already set for the scaling below.
        Place(static_cast<int32_t>(i), view);
        if (view != nullptr && OnUpdateOne) OnUpdateOne(static_cast<int32_t>(i), view);
      }
      if (data.one == nullptr) {
        data.scalex = 0;
      } else {
        // 0 at the item's own place and 1 from one item's width away. With scales 1.5 and 1, an
        // item half a width off has t = 0.5 and a scale of 1.25. A lone item has a range of 0 and
        // keeps the full scale.
        const float t = data.normalize_range > 0
                            ? std::clamp(std::fabs(data.normalize - lastscrollpos) / data.normalize_range, 0.0f, 1.0f)
                            : 0.0f;
        data.scale = t;
        data.scalex = data.maxScale - t * (data.maxScale - data.minScale);
        engine::Transform* t3 = data.one->transform();
        if (t3->localScale().x != data.scalex) t3->SetLocalScale({data.scalex, data.scalex, data.scalex});
      }
      if (data.scalex > largest) {
        largest = data.scalex;
        mCurrentIndex = static_cast<int32_t>(i);
      }
    }
    if (T* current = Current()) current->transform()->SetAsLastSibling();
    if (OnUpdateSize) OnUpdateSize(mCurrentIndex, Current());
  }

  void GotoInt(int32_t index, bool playanimation) {
    if (index < 0 || index >= static_cast<int32_t>(mList.size())) return;
    const float from = mList[static_cast<size_t>(mCurrentIndex)].normalize;
    const float to = mList[static_cast<size_t>(index)].normalize;
    if (!playanimation) {
      // The content moves left as the position grows, hence the minus: a target of 0.5 with an
      // allWidth of 800 gives x = -400.
      SetContentX(-to * allWidth);
      // Set before UpdateSize, which recomputes it but returns early when the position has not
      // changed.
      mCurrentIndex = index;
      UpdateSize();
      if (OnScrollEnd) OnScrollEnd(index, Current());
      return;
    }
    mGotoIntIndex = index;
    const float startX = -from * allWidth;
    const float endX = -to * allWidth;
    SetContentX(startX);
    // The callbacks may outlive the carousel, so they hold a Ref they can test instead of a bare
    // pointer.
    engine::Ref<ScrollIntCtrl> self(this);
    auto move = engine::Tweens::To([self] { return self ? self->ContentX() : 0.0f; },
                                   [self](const float& x) {
                                     if (self) self->SetContentX(x);
                                   },
                                   endX, 0.5f);
    move->SetEase(engine::Ease::OutQuad);
    move->SetLink(engine::Ref<engine::Object>(this));
    move->OnUpdate([self, startX, endX, from, to] {
      ScrollIntCtrl* c = self.Get();
      if (c == nullptr) return;
      // Forces the scale pass even if the position equals the last one.
      c->lastscrollpos = -1;
      // A move to the item already current stays on it.
      const float f = endX != startX ? std::fabs((c->ContentX() - startX) / (endX - startX)) : 1.0f;
      // Maps the share of the way covered onto the normalized range: halfway from 0.25 to 0.75
      // gives 0.5.
      c->SetNormalized(from + f * (to - from));
      c->UpdateSize();
    });
    move->OnComplete([self] {
      ScrollIntCtrl* c = self.Get();
      if (c == nullptr) return;
      // Makes the requested item current, whichever one the last scale pass chose.
      c->mCurrentIndex = c->mGotoIntIndex;
      if (c->OnScrollEnd) c->OnScrollEnd(c->mCurrentIndex, c->Current());
    });
  }

  T* Current() const {
    return mCurrentIndex >= 0 && mCurrentIndex < static_cast<int32_t>(mList.size())
               ? mList[static_cast<size_t>(mCurrentIndex)].one
               : nullptr;
  }

 private:
  T* Take() {
    if (mObjPool == nullptr) return nullptr;
    T* view = mObjPool->template DeQueue<T>();
    if (view != nullptr) view->gameObject()->SetActive(true);
    return view;
  }
  void Give(T* view) {
    if (view != nullptr && mObjPool != nullptr) mObjPool->EnQueue(Zek::Util::TypeName<T>(), view->gameObject());
  }
  void Place(int32_t i, T* view) {
    ScrollData& data = mList[static_cast<size_t>(i)];
    data.index = i;
    data.one = view;
    data.transform = nullptr;
    if (view != nullptr) {
      GameTools::SetParentNormal(view->transform(), mScrollChild != nullptr ? mScrollChild->transform() : transform());
      data.transform = view->gameObject()->template GetComponent<engine::RectTransform>();
      if (data.transform != nullptr)
        data.transform->SetAnchoredPosition({itemWidth * static_cast<float>(i) + offsetx, 0});
    }
    if (count > 1) {
      // With 5 items of equal width, item 2 sits at 2 / 4 = 0.5 and the range is 0.25, the step to
      // its neighbour.
      data.normalize = static_cast<float>(i) / static_cast<float>(count - 1);
      data.normalize_range = allWidth > 0 ? itemWidth / allWidth : 0;
    } else {
      data.normalize = 0;
      data.normalize_range = 0;
    }
  }
  void OnCarouselBeginDrag() {
    if (OnBeginDragEvent) OnBeginDragEvent();
    // Stops the check from snapping the carousel while it is being dragged.
    Zek::Util::Updater::RemoveUpdateUI(SnapCheck());
  }
  void OnCarouselEndDrag() {
    // With a Speed of 3, a release at 100 coasts on at 300; vertical motion is dropped.
    SetVelocity({velocity().x * Speed, 0});
    // Removed first, so that the check is not registered twice.
    Zek::Util::Updater::RemoveUpdateUI(SnapCheck());
    Zek::Util::Updater::AddUpdateUI(SnapCheck(), false);
  }
  // Adding and removing must name the same object and method, so the pair is built in one place.
  Zek::Util::Updater::UpdateCallback SnapCheck() { return {this, &ScrollIntCtrl::SnapStep}; }
  void SnapStep(float) {
    UpdateSize();
    const float speedNow = velocity().x;
    // Tests the change in speed, not the speed itself: a drop from 400 to 330 keeps coasting, one
    // from 330 to 300 snaps.
    if (std::fabs(speedNow - lastspeed) < kScrollIntSnapSpeed) Snap();
    lastspeed = speedNow;
  }
  void Snap() {
    // Read before SetNormalized moves the content, because shift needs the place the carousel came
    // from.
    const float old = Normalized();
    const float target = mList.empty() ? 0.0f : mList[static_cast<size_t>(mCurrentIndex)].normalize;
    // The carousel comes to rest on the item.
    StopMovement();
    SetNormalized(target);
    const float shift = (target - old) * allWidth;
    // Offsets the child by the content's jump so that the items appear not to move: from 0.4 to
    // 0.5 with an allWidth of 800 the content goes 80 left and the child 80 right. The tweens then
    // bring the child back to 0.
    if (mScrollChild != nullptr) mScrollChild->transform()->SetLocalPosition({shift, 0, 0});
    Zek::Util::Updater::RemoveUpdateUI(SnapCheck());
    // An earlier sequence would otherwise move the same child against the new one.
    if (seq) seq->Kill();
    seq = engine::Tweens::NewSequence();
    if (mScrollChild != nullptr) {
      engine::Ref<ScrollIntCtrl> self(this);
      // Runs 10 units past 0 in the direction of travel, and the second tween returns to 0.
      auto there = engine::Tweens::LocalMoveX(mScrollChild->transform(), shift > 0 ? -10.0f : 10.0f, 0.2f);
      auto back = engine::Tweens::LocalMoveX(mScrollChild->transform(), 0.0f, 0.2f);
      for (auto* tween : {there.get(), back.get()})
        tween->OnUpdate([self] {
          if (ScrollIntCtrl* c = self.Get()) c->UpdateSize();
        });
      seq->Append(there);
      seq->Append(back);
      seq->SetLink(engine::Ref<engine::Object>(this));
    }
    // Raised as the overshoot begins, not when it ends.
    if (OnScrollEnd) OnScrollEnd(mCurrentIndex, Current());
  }
};
