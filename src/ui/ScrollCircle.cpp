/*
 * Turns pointer events and keyboard axes into one stick record, m_Data, and hands it to listeners
 * through events shared by every stick. A press fixes Origin, each drag is measured from it by
 * DealDrag, and the release ends the gesture; touchdown and mTouchID tie the three together.
 * Update writes the same record from the keyboard on each pass, so its contents belong to
 * whichever input wrote last. The last press and drag are kept so that OnEnable can replay a held
 * stick.
 */
#include "ui/ScrollCircle.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"

namespace {
engine::Event<JoyData> touchStart, touching, touchEnd;
engine::Event<> dashPress;
std::function<void()> doubleClick;

// Shortens a vector to the radius and keeps its direction: {300, 400} with radius 100 has length
// 500 and becomes {60, 80}.
engine::Vector2 Clamp(engine::Vector2 v, float radius) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length > radius && length > 0) return {v.x * radius / length, v.y * radius / length};
  return v;
}
}  // namespace

engine::Event<JoyData>& ScrollCircle::On_JoyTouchStart() { return touchStart; }
engine::Event<JoyData>& ScrollCircle::On_JoyTouching() { return touching; }
engine::Event<JoyData>& ScrollCircle::On_JoyTouchEnd() { return touchEnd; }
engine::Event<>& ScrollCircle::On_DashPress() { return dashPress; }
std::function<void()>& ScrollCircle::OnDoubleClick() { return doubleClick; }

// The event objects are assigned to, not replaced, so references taken from the accessors stay
// valid.
void ScrollCircle::ClearEvents() {
  touchStart = {};
  touching = {};
  touchEnd = {};
  dashPress = {};
  doubleClick = nullptr;
}

ScrollCircle::ScrollCircle() {
  JoyDic[JoyNameType::MoveJoy] = "MoveJoy";
  JoyDic[JoyNameType::AttackJoy] = "AttackJoy";
}

void ScrollCircle::Awake() {
  m_Data.name = JoyDic[JoyType];
  if (JoyType == JoyNameType::MoveJoy) m_Data.action = "Run";
  m_Data.direction = {0, 0, 0};
}

// The centre is subtracted before scaling: viewport x 0.25 on a canvas 1000 wide gives -250.
engine::Vector3 ScrollCircle::GetPos(engine::Vector2 screen) const {
  engine::Vector3 viewport;
  if (engine::Camera* camera = GameNode::m_Camera()) {
    viewport = camera->ScreenToViewportPoint({screen.x, screen.y, 0});
  } else {
    viewport = {screen.x / static_cast<float>(engine::Screen::width()),
                screen.y / static_cast<float>(engine::Screen::height()), 0};
  }
  return {(viewport.x - 0.5f) * static_cast<float>(Zek::link::GameLogic::Width()),
          (viewport.y - 0.5f) * static_cast<float>(Zek::link::GameLogic::Height()), 0};
}

// With the default radii, a pull of (0, 200) gives an offset of (0, 100), a knob at (0, 60),
// length 100 and direction z 1.23. The direction is therefore not always of unit length.
void ScrollCircle::DealDrag(engine::Vector3 p, bool updateui) {
  const engine::Vector2 offset = Clamp({p.x - Origin.x, p.y - Origin.y}, mRadius);
  const engine::Vector2 knob = Clamp(offset, mRadiusSmall);
  DealDrag_touchpos = offset;
  DealDrag_touchpos1 = knob;
  m_Data.length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  // A zero offset keeps a zero direction instead of dividing by zero.
  const engine::Vector2 n =
      m_Data.length > 0 ? engine::Vector2{offset.x / m_Data.length, offset.y / m_Data.length} : engine::Vector2{0, 0};
  m_Data.direction.x = n.x;
  m_Data.direction.z = n.y * kDirectionScaleZ;
  m_Data.angle = Zek::Util::Utils::getAngle(m_Data.direction.x, m_Data.direction.z);
  if (updateui && onDrag) onDrag({knob.x, knob.y, 0}, engine::Quaternion::AngleAxis(-m_Data.angle, {0, 0, 1}));
}

void ScrollCircle::OnPointerDown(engine::PointerEventData& data) {
  const engine::Vector3 p = GetPos(data.position);
  if (p.x > 0) {
    if (!bDrag) disable = true;
    return;
  }
  // Must come before PressAt, which returns at once while disable is set.
  disable = false;
  mTouchID = data.pointerId;
  PressAt(p);
  lastED_ = data;
  hasLastED_ = true;
  lastOriginPos_ = p;
}

void ScrollCircle::PressAt(engine::Vector3 p) {
  if (disable) return;
  bDrag = false;
  // This branch returns before touchdown is set, so OnDrag ignores a finger that only taps.
  if (doubleClick) {
    if (engine::GameObject* touch = GameLogic::EffectGet(kTouchEffect)) {
      if (engine::GameObject* joy = GameNode::m_Joy()) touch->transform()->SetParent(joy->transform(), false);
      touch->transform()->SetLocalPosition(p);
    }
    const float now = Zek::Util::Updater::AliveTime();
    if (now - fClickTime < ClickDelayTime) {
      // With a delay of 0.2, taps at 5.00 and 5.15 make a pair. The -1 then puts the stored time
      // far enough back that a tap at 5.25 starts a new pair.
      fClickTime = -1;
      if (GameLogic::Self() != nullptr && doubleClick) doubleClick();
    } else {
      fClickTime = now;
    }
    return;
  }
  touchdownpos = p;
  touchdown = true;
  if (onPointerDown) onPointerDown(p);
  // Set before DealDrag, so the stick starts with zero length and direction.
  Origin = p;
  DealDrag(p, true);
  touchStart.Invoke(m_Data);
}

void ScrollCircle::OnDrag(engine::PointerEventData& data) {
  if (disable || data.pointerId != mTouchID || !touchdown) return;
  Drag(data);
}

void ScrollCircle::Drag(const engine::PointerEventData& data) {
  bDrag = true;
  DealDrag(GetPos(data.position), true);
  touching.Invoke(m_Data);
  lastDragED_ = data;
  hasLastDragED_ = true;
}

void ScrollCircle::OnPointerUp(engine::PointerEventData& data) {
  lastOriginPos_ = {0, 0, 0};
  hasLastED_ = hasLastDragED_ = false;
  if (disable || data.pointerId != mTouchID) return;
  touchdown = false;
  // A press that became a drag must not count as the first tap of a pair.
  if (bDrag) fClickTime = -1;
  if (!touchEnd.empty()) {
    if (onPointerUp) onPointerUp();
    touchEnd.Invoke(m_Data);
  }
}

void ScrollCircle::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::J)) dashPress.Invoke();
  const float h = engine::Input::GetAxisRaw("Horizontal");
  const float v = engine::Input::GetAxisRaw("Vertical");
  m_Data.direction = {h, 0, v};
  m_Data.angle = Zek::Util::Utils::getAngle(h, v);
  // Both axes at 1 give about 1.41; the length is in axis units here, not canvas units.
  m_Data.length = std::sqrt(h * h + v * v);
  if (m_Data.length > 0) {
    if (touchdown) {
      touching.Invoke(m_Data);
      KeyBoard_State = "Moving";
    } else {
      touchdown = true;
      touchStart.Invoke(m_Data);
      KeyBoard_State = "Start";
    }
  } else if (KeyBoard_State != "End") {
    // KeyBoard_State starts empty, so the first idle pass also comes here and raises touchEnd
    // once. After that "End" keeps an idle keyboard from ending a finger's press.
    touchdown = false;
    try {
      touchEnd.Invoke(m_Data);
    } catch (...) {  // a listener's failure does not stop the pass
    }
    // Reached even when a listener threw, so the end is not raised again on the next pass.
    KeyBoard_State = "End";
  }
}

void ScrollCircle::OnEnable() {
  if (engine::Transform* parent = transform()->parent()) parent->SetAsFirstSibling();
  const int touches = engine::Input::touchCount();
  // Resumes only a drag that was under way, with exactly one finger down and its press still
  // remembered.
  if (touches == 1 && !disable && bDrag && touchdown && hasLastED_) {
    mTouchID = lastED_.pointerId;
    touchdownpos = lastOriginPos_;
    if (onPointerDown) onPointerDown(lastOriginPos_);
    Origin = lastOriginPos_;
    DealDrag(Origin, true);
    touchStart.Invoke(m_Data);
    if (hasLastDragED_) {
      // A copy, because OnDrag takes a mutable reference and Drag writes lastDragED_ itself.
      engine::PointerEventData again = lastDragED_;
      OnDrag(again);
    }
  } else if (touches != 1 && hasLastED_) {
    // Recentres the drawn stick without raising any stick event.
    touchdownpos = Origin = {0, 0, 0};
    DealDrag({0, 0, 0}, true);
  }
}

namespace {
const bool kScrollCircleRegistered = [] {
  engine::ComponentTypes::Register<ScrollCircle>("ScrollCircle")
      .Field("mRadius", &ScrollCircle::mRadius)
      .Field("mRadiusSmall", &ScrollCircle::mRadiusSmall)
      .Field("ClickDelayTime", &ScrollCircle::ClickDelayTime);
  return true;
}();
}  // namespace
