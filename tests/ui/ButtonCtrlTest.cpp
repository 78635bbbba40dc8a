// The window button on real engine objects with the game's button clips:
// the per-type controller it builds, the press/release/click order with the
// click two frames after the release, the cases that raise no click, the
// gray look over the whole subtree, the switch faces and the toggle flag.
#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "battle/links/ServiceLink.h"
#include "framework/data/LanguageManager.h"
#include "platform/anim/Animator.h"
#include "platform/net/Reachability.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ButtonSwitchCtrl.h"
#include "ui/widgets/ToggleCtrl.h"

namespace {

using uitest::UiTest;
using Type = ButtonCtrl::ButtonType;
const std::filesystem::path kButtonCtrlTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// The members are public because the case functions further down reach the fixture through a
// ButtonCtrlTest pointer, and C++ refuses protected access through a base class pointer from the
// derived test class.
class ButtonCtrlTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    // Set after the base SetUp so that this root is the one in force: the button controllers are
    // built from the game's own clips.
    engine::Resources::SetContentRoot(kButtonCtrlTestContent);
    // Each log call becomes one string: the code, the text, and " force" when that flag is set.
    // Releasing the button from MakeButton gives code 8019 with the name Btn_OK_OK3, which is the
    // object's name, an underscore, then the caption "OK" and the badge's "3".
    ServiceLink::Get().dotLogJsonMsg = [this](int code, const std::string& text, bool force) {
      logs.push_back(std::to_string(code) + " " + text + (force ? " force" : ""));
    };
  }
  void TearDown() override {
    // A fatal assertion can leave a test before its own reset, so the override is cleared here too
    // and cannot reach the next test.
    engine::Reachability::SetOverride(std::nullopt);
    UiTest::TearDown();
  }

  // A button "Btn_OK" with an image, a caption "OK" and a hidden badge
  // "3" below it, its callbacks writing into `events`.
  ButtonCtrl* MakeButton(Type type = Type::ButtonCtrl_Scale) {
    // Replaces `object`, which Event and the tests use, so only the newest button can be driven
    // through the fixture.
    object = engine::GameObject::Create("Btn_OK");
    // Inactive while it is put together: the type decides which controller is built on waking, so
    // mType has to be set before the object becomes active.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Image>()->SetColor({0.8f, 0.2f, 0.2f, 1});
    caption = engine::GameObject::Create("Text", object->transform())->AddComponent<engine::Text>();
    caption->SetText("OK");
    engine::Ref<engine::GameObject> badge = engine::GameObject::Create("Badge", object->transform());
    badge->AddComponent<engine::Image>();
    badge->AddComponent<engine::Text>()->SetText("3");
    // The badge stays inactive to show that the button gathers images and texts from hidden
    // children as well.
    badge->SetActive(false);
    auto* button = object->AddComponent<ButtonCtrl>();
    button->mType = type;
    button->onClick = [this] { events.push_back("click"); };
    button->onDown = [this] { events.push_back("down"); };
    button->onUp = [this] { events.push_back("up"); };
    button->onDisable = [this] { events.push_back("disable"); };
    object->SetActive(true);  // wakes with its fields set, as from a template
    return button;
  }
  engine::PointerEventData Event(bool dragging = false) {
    engine::PointerEventData e;
    // The event names the button as the pressed object, as a real press on it would.
    e.pointerPress = object;
    e.dragging = dragging;
    return e;
  }
  // Names the state the animator's first layer is in, or "?" when it is none of the three. It
  // needs an animator, so it can't be used on a static button, whose `ani` is null.
  std::string State(ButtonCtrl* b) {
    engine::AnimatorStateInfo info = b->ani->GetCurrentStateInfo(0);
    for (const char* s : {"ButtonCtrl_Up", "ButtonCtrl_Down", "ButtonCtrl_Disable"})
      if (info.IsName(s)) return s;
    return "?";
  }

  engine::Ref<engine::GameObject> object;
  engine::Text* caption = nullptr;
  std::vector<std::string> events, logs;
};

TEST_F(ButtonCtrlTest, EachTypeGetsItsOwnControllerAndTheStaticTypeNone) {
  struct Case {
    Type type;
    const char* name;
    float pressedScale;  // end of the press clip of that type
  };
  // The pressed scale is checked twice for each type: as the last value of the clip, and as the
  // object's scale after a real press has played out.
  for (const Case& c : {Case{Type::ButtonCtrl_Scale, "ButtonCtrl_Scale", 0.9f},
                        Case{Type::ButtonCtrl_Down20, "ButtonCtrl_Down20", 0.8f},
                        Case{Type::ButtonCtrl_ScaleDown15, "ButtonCtrl_ScaleDown15", 0.85f},
                        Case{Type::ButtonCtrl_Down10, "ButtonCtrl_Down10", 0.9f}}) {
    SCOPED_TRACE(c.name);
    ButtonCtrl* b = MakeButton(c.type);
    EXPECT_EQ(ButtonCtrl::TypeName(c.type), c.name);
    ASSERT_NE(b->ani, nullptr);
    ASSERT_TRUE(b->ani->hasController());
    EXPECT_EQ(b->ani->controller()->name(), std::string("ButtonPlayCtrlRunTime_") + c.name);
    // Unscaled time keeps the press animation running when the game's time scale is 0.
    EXPECT_EQ(b->ani->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    // The clip is looked up under one name for all four types, yet its end value differs between
    // them, so each controller has to carry the clip of its own type.
    const engine::AnimationClip* down =
        b->ani->controller()->clip(b->ani->controller()->FindClip("ButtonCtrl_Scale_Down"));
    ASSERT_NE(down, nullptr);
    ASSERT_FALSE(down->channels().empty());
    EXPECT_FLOAT_EQ(down->channels()[0].curve.Evaluate(down->length()), c.pressedScale);
    // At rest on the end of the release clip.
    EXPECT_EQ(State(b), "ButtonCtrl_Up");
    engine::PointerEventData e = Event();
    b->OnPointerEnter(e);
    b->OnPointerDown(e);
    // 20 frames let the press clip run to its end; a reading taken earlier would catch a scale
    // between 1 and the pressed one.
    Steps(20);
    EXPECT_NEAR(object->transform()->localScale().x, c.pressedScale, 1e-3f);
    b->OnPointerUp(e);
    Steps(20);
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-3f);
    engine::Destroy(object.Get());
    // One frame passes after Destroy before the next button takes over `object`.
    Steps(1);
  }
  // The four animated buttons wrote into the same list, so it is emptied before the static one is
  // judged.
  events.clear();
  ButtonCtrl* still = MakeButton(Type::ButtonCtrl_Static);
  EXPECT_EQ(still->ani, nullptr);
  EXPECT_EQ(object->GetComponent<engine::Animator>(), nullptr);
  // Without clips the click still comes.
  engine::PointerEventData e = Event();
  still->OnPointerEnter(e);
  still->OnPointerDown(e);
  still->OnPointerUp(e);
  Steps(2);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(ButtonCtrlTest, AReleaseOverThePressedButtonClicksTwoFramesLater) {
  ButtonCtrl* b = MakeButton();
  engine::PointerEventData e = Event();
  b->OnPointerEnter(e);
  b->OnPointerDown(e);
  // bDown is true only between press and release, and the animator changes state within the same
  // call, with no frame in between.
  EXPECT_TRUE(b->bDown);
  EXPECT_EQ(State(b), "ButtonCtrl_Down");
  b->OnPointerUp(e);
  EXPECT_FALSE(b->bDown);
  EXPECT_EQ(State(b), "ButtonCtrl_Up");
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  // The hidden badge's text is gathered too.
  EXPECT_EQ(logs, (std::vector<std::string>{"8019 { \"ButtonName\":\"Btn_OK_OK3\"}"}));
  // One frame after the release there is still no click; it must come on the second.
  Steps(1);
  EXPECT_EQ(events.size(), 2u);
  Steps(1);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
  // Five more frames show that the click is raised once and not repeated.
  Steps(5);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(ButtonCtrlTest, ReleasesThatMustNotClick) {
  struct Case {
    const char* what;
    // Gets the fixture as an argument, so the lambdas need no capture and can still build events
    // and reach `object`.
    std::function<void(ButtonCtrl*, ButtonCtrlTest*)> act;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"released after sliding off",
       [](ButtonCtrl* b, ButtonCtrlTest* t) {
         engine::PointerEventData e = t->Event();
         b->OnPointerEnter(e);
         b->OnPointerDown(e);
         // Leaving the button plays the release clip at once, but "up" is raised only by the later
         // release.
         b->OnPointerExit(e);
         EXPECT_EQ(t->State(b), "ButtonCtrl_Up");
         b->OnPointerUp(e);
       },
       {"down", "up"}},
      {"a drag ending on it",
       [](ButtonCtrl* b, ButtonCtrlTest* t) {
         engine::PointerEventData e = t->Event();
         b->OnPointerEnter(e);
         b->OnPointerDown(e);
         // No OnPointerUp is sent here: the end of the drag alone has to raise "up", without a
         // click after it.
         engine::PointerEventData drag = t->Event(true);
         b->OnEndDrag(drag);
       },
       {"down", "up"}},
      {"disabled: down and up ignored",
       [](ButtonCtrl* b, ButtonCtrlTest* t) {
         // Disabled before the press, so nothing at all is recorded and bDown is never set.
         b->SetEnable(false);
         engine::PointerEventData e = t->Event();
         b->OnPointerEnter(e);
         b->OnPointerDown(e);
         b->OnPointerUp(e);
         EXPECT_FALSE(b->bDown);
       },
       {}},
      {"hidden before the click is due",
       [](ButtonCtrl* b, ButtonCtrlTest* t) {
         engine::PointerEventData e = t->Event();
         b->OnPointerEnter(e);
         b->OnPointerDown(e);
         b->OnPointerUp(e);
         // The release has queued a click for two frames later; hiding the object in between must
         // drop it.
         t->object->SetActive(false);
       },
       {"down", "up"}},
      {"needs the net, none there",
       [](ButtonCtrl* b, ButtonCtrlTest* t) {
         b->SetDepondNet(true);
         // The net is made unreachable before the press. Both callbacks still run; only the click
         // is held back.
         engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
         engine::PointerEventData e = t->Event();
         b->OnPointerEnter(e);
         b->OnPointerDown(e);
         b->OnPointerUp(e);
       },
       {"down", "up"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    ButtonCtrl* b = MakeButton();
    c.act(b, this);
    // Four frames are twice the click's delay, so a click that was wrongly queued would have shown
    // up by now.
    Steps(4);
    EXPECT_EQ(events, c.events);
    // Clears the override within the loop, so a case placed after the net one would not inherit an
    // unreachable network.
    engine::Reachability::SetOverride(std::nullopt);
    engine::Destroy(object.Get());
    Steps(1);
  }
}

TEST_F(ButtonCtrlTest, DisablingGraysTheWholeSubtreeAndAPendingPressPlaysTheDisabledClip) {
  ButtonCtrl* b = MakeButton();
  // Two of each: the button's own image and the badge's, the caption and the badge's text. The
  // badge counts although it is inactive.
  ASSERT_EQ(b->mImages.size(), 2u);
  ASSERT_EQ(b->mTexts.size(), 2u);
  EXPECT_EQ(b->mTextsColor.size(), 2u);
  std::shared_ptr<engine::Material> gray = ButtonCtrl::GrayMaterial();
  ASSERT_NE(gray, nullptr);
  // Both calls must return the same material object, since `looks` compares pointers.
  EXPECT_EQ(gray, ButtonCtrl::GrayMaterial());
  auto looks = [&](const std::shared_ptr<engine::Material>& m) {
    for (engine::Image* i : b->mImages) EXPECT_EQ(i->material(), m);
    for (engine::Text* t : b->mTexts) EXPECT_EQ(t->material(), m);
  };
  // On an enabled button SetGray(true) changes no material; the gray appears with
  // SetEnable(false).
  b->SetGray(true);
  looks(nullptr);
  // Pressed, then disabled before the release: the release is ignored and
  // the press stays; coming back over the button plays the disabled clip.
  engine::PointerEventData e = Event();
  b->OnPointerEnter(e);
  b->OnPointerDown(e);
  b->SetEnable(false);
  looks(gray);
  // Disabling twice must leave the same look; the single SetEnable(true) below has to bring back
  // the null materials.
  b->SetEnable(false);
  looks(gray);
  b->OnPointerUp(e);
  EXPECT_TRUE(b->bDown);
  b->OnPointerExit(e);
  b->OnPointerEnter(e);
  EXPECT_EQ(State(b), "ButtonCtrl_Disable");
  // The release while disabled raised neither "up" nor a click.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "disable"}));
  b->SetEnable(true);
  looks(nullptr);
  // A child added later is grayed once the button gathers again.
  auto* late = engine::GameObject::Create("Late", object->transform())->AddComponent<engine::Image>();
  b->updataAwake();
  b->SetEnable(false);
  EXPECT_EQ(late->material(), gray);
}

TEST_F(ButtonCtrlTest, TheSwitchShowsItsFacesAndTheToggleSetsItsFlag) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Switch");
  o->SetActive(false);
  auto* sw = o->AddComponent<ButtonSwitchCtrl>();
  sw->mType = Type::ButtonCtrl_Static;
  sw->Image_Icon = engine::GameObject::Create("Icon", o->transform())->AddComponent<engine::Image>();
  sw->Text_Value = engine::GameObject::Create("Value", o->transform())->AddComponent<engine::Text>();
  // Two separate sprites, empty but with different addresses, are enough to tell the faces apart,
  // as the checks compare pointers.
  sw->Sprite_Open = std::make_shared<engine::Sprite>();
  sw->Sprite_Close = std::make_shared<engine::Sprite>();
  sw->LanguageTID_Open = "switch_on";
  sw->LanguageTID_Close = "switch_off";
  o->SetActive(true);
  sw->SetSwitch(true);
  EXPECT_EQ(sw->Image_Icon->sprite(), sw->Sprite_Open);
  // The expected text comes from the language manager, so the check holds in whichever language is
  // active.
  EXPECT_EQ(sw->Text_Value->text(), LanguageManager::Instance().GetLanguageByTID("switch_on"));
  sw->SetSwitch(false);
  EXPECT_EQ(sw->Image_Icon->sprite(), sw->Sprite_Close);
  EXPECT_EQ(sw->Text_Value->text(), LanguageManager::Instance().GetLanguageByTID("switch_off"));

  engine::Ref<engine::GameObject> t = engine::GameObject::Create("Toggle");
  t->SetActive(false);
  auto* toggle = t->AddComponent<engine::Toggle>();
  auto controller = std::make_shared<engine::AnimatorController>("ToggleAni");
  controller->AddParameter({"IsOn", engine::AnimatorParameterType::Bool});
  // A single state without a clip is enough: only the IsOn parameter is examined, not any motion.
  controller->AddState({"Idle", ""});
  auto* animator = t->AddComponent<engine::Animator>();
  animator->SetController(controller);
  // Added after the Toggle and the Animator, and before the object is activated, so both are
  // present when it wakes.
  auto* ctrl = t->AddComponent<ToggleCtrl>();
  t->SetActive(true);
  EXPECT_EQ(ctrl->toggle(), toggle);
  EXPECT_EQ(animator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
  toggle->SetIsOn(true);
  EXPECT_TRUE(animator->GetBool("IsOn"));
  // Without animation the animator is disabled and the flag is no longer written: the toggle goes
  // off below while IsOn keeps its earlier true.
  ctrl->SetUseAnimation(false);
  EXPECT_FALSE(animator->enabled());
  toggle->SetIsOn(false);
  EXPECT_TRUE(animator->GetBool("IsOn"));
  ctrl->SetUseAnimation(true);
  // The toggle is already off while the flag still reads true, so it is switched on first; the
  // step back to off is then a real change that has to reach the animator.
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_FALSE(animator->GetBool("IsOn"));
}

}  // namespace
