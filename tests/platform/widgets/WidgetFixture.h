// A headless engine with the widget system, an 800 x 600 screen, and helpers
// to build rectangles and to press, move and release a finger between frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetSystem.h"

namespace widgets_test {

using namespace engine;

// Writes every pointer event it receives as "name:Kind".
class EventProbe : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  // The journal is borrowed, so it must outlive the probe. Probes given the same vector write into
  // one sequence, which shows the order of events across objects.
  explicit EventProbe(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

 private:
  // The name is read when the event arrives, so renaming the object changes later entries. A press
  // on an object called A is noted as "A:Down".
  void Note(const char* kind) { journal_->push_back(gameObject()->name() + ":" + kind); }
  std::vector<std::string>* journal_;
};

// Base for the widget tests. Engine, input and screen size are reached through static calls and
// outlive a test object, so SetUp puts them into a known state. It may be called again within a
// test to start over with an empty scene.
class WidgetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Engine::Instance().Reset();
    WidgetSystem::Install();
    Input::Reset();
    // Set for every test because TearDown does not restore it, and a test may have changed the
    // screen size.
    Canvas::SetScreenSize({800, 600});
  }
  void TearDown() override {
    Engine::Instance().Reset();
    Input::Reset();
  }

  // The fixture holds a reference to the latest canvas object only. A second call replaces it, so
  // a test that needs two canvases must hold the first one itself.
  Canvas* MakeCanvas(const std::string& name = "Canvas") {
    canvasObject_ = GameObject::Create(name);
    return canvasObject_->AddComponent<Canvas>();
  }

  // A child rectangle with point anchors at `anchor`, centred pivot.
  RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0},
                          Vector2 anchor = {0.5f, 0.5f}) {
    Ref<GameObject> go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on one point the size delta is simply the size. If a test spreads the
    // anchors afterwards, the same value becomes a difference from the parent: -40 x -40 in an 800
    // x 600 canvas gives 760 x 560.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
  }

  Image* MakeImage(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
    RectTransform* rt = MakeRect(name, parent, size, at);
    return rt->gameObject()->AddComponent<Image>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Engine::Instance().Step();
  }
  // Each touch helper injects one event and then runs one frame, so its effects can be checked as
  // soon as it returns. A Tap therefore takes two frames. Different finger numbers keep touches
  // apart.
  void Press(Vector2 p, int finger = 1) {
    Input::InjectTouch(finger, TouchPhase::Began, p);
    Step();
  }
  void MoveTo(Vector2 p, int finger = 1) {
    Input::InjectTouch(finger, TouchPhase::Moved, p);
    Step();
  }
  void Release(Vector2 p, int finger = 1) {
    Input::InjectTouch(finger, TouchPhase::Ended, p);
    Step();
  }
  void Tap(Vector2 p, int finger = 1) {
    Press(p, finger);
    Release(p, finger);
  }

  // Keeps the canvas object referenced while tests work with the raw pointer from MakeCanvas.
  Ref<GameObject> canvasObject_;
};

}  // namespace widgets_test
