// ScrollCircle: the on-screen stick. It turns presses and drags on the left
// half of the screen, and the keyboard's axes, into the stick record
// (JoyData) and raises the class-wide stick events that the hero's move and
// aim controllers listen to. While the hero has a super skill, presses are
// its double-tap input instead. The scripts draw the stick through the
// three hooks.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "entity_view/JoyData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/PointerEventData.h"

class ScrollCircle : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler,
                     public engine::IEndDragHandler,
                     public engine::IInitializePotentialDragHandler {
 public:
  enum class JoyNameType : int { MoveJoy = 0, AttackJoy = 1 };
  static constexpr float kDirectionScaleZ = 1.23f;
  static constexpr const char* kTouchEffect = "Game/UI/ScreenTouch";

  ScrollCircle();

  // ---- Class-wide events -----------------------------------------------------------
  static engine::Event<JoyData>& On_JoyTouchStart();
  static engine::Event<JoyData>& On_JoyTouching();
  static engine::Event<JoyData>& On_JoyTouchEnd();
  static engine::Event<>& On_DashPress();
  // While set, presses are double-tap input and never start the stick.
  static std::function<void()>& OnDoubleClick();
  // Drops every subscriber and the double-tap action (tests, run tear-down).
  static void ClearEvents();

  // ---- Stick -----------------------------------------------------------------------
  // A screen position in canvas units from the screen centre (x right, y up).
  engine::Vector3 GetPos(engine::Vector2 screen) const;
  void DealDrag(engine::Vector3 p, bool updateui);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override { OnPointerUp(data); }
  void OnInitializePotentialDrag(engine::PointerEventData& /*data*/) override {}

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Settings.
  JoyNameType JoyType = JoyNameType::MoveJoy;
  float mRadius = 100;
  float mRadiusSmall = 60;
  float ClickDelayTime = 0.2f;
  // Script hooks that draw the stick.
  std::function<void(engine::Vector3)> onPointerDown;
  std::function<void(engine::Vector3, engine::Quaternion)> onDrag;
  std::function<void()> onPointerUp;

  // State.
  JoyData m_Data;
  engine::Vector3 Origin;
  bool disable = false, touchdown = false, bDrag = false;
  engine::Vector3 touchdownpos;
  int mTouchID = -1;
  float fClickTime = 0;
  std::string KeyBoard_State;
  engine::Vector2 DealDrag_touchpos, DealDrag_touchpos1;
  std::map<JoyNameType, std::string> JoyDic;

 private:
  void PressAt(engine::Vector3 p);
  void Drag(const engine::PointerEventData& data);

  bool hasLastED_ = false, hasLastDragED_ = false;
  engine::PointerEventData lastED_, lastDragED_;
  engine::Vector3 lastOriginPos_;
};
