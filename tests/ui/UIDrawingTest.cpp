// The battle screens in a real window (under xvfb-run; skipped without a
// display): the HUD panel with the stick, whose knob follows a mouse drag
// through the event system and walks the hero, and the pause window, whose
// continue button closes it on a click; a recycling list dragged by the
// mouse and a carousel flicked onto a card. Each screenshot is checked by
// pixel.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "UiFixture.h"
#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entity_view/MoveControlHero.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Window.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/WidgetRenderer.h"
#include "platform/widgets/WidgetSystem.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/snapshot/BattleInBase.h"
#include "support/RunHero.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Room_eventangelskillModel.h"
#include "ui/ScrollCircle.h"
#include "ui/screens/ChooseSkillUICtrl.h"
#include "ui/screens/EventAngelUICtrl.h"
#include "ui/screens/PauseUICtrl.h"
#include "ui/screens/RewardSimpleUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/InfinityScrollContent.h"
#include "ui/widgets/InfinityScrollGroup.h"
#include "ui/widgets/ProgressTextCtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/ScrollIntCtrl.h"
#include "ui/widgets/UILineCtrl.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
struct QuietDriver {
  QuietDriver() { __lsan_disable(); }
  ~QuietDriver() { __lsan_enable(); }
};
#else
struct QuietDriver {};
#endif

namespace {

using uitest::UiTest;
const std::filesystem::path kUIDrawingTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;
constexpr int kW = 1280, kH = 720;
constexpr engine::Color kKnob{1, 0.4f, 0.1f, 1};

// Pixels of colour `c` (within 40 per channel) in the screen box around
// (x, y) with origin bottom left.
int CountNear(SDL_Surface* s, int cx, int cy, int half, engine::Color c) {
  int n = 0;
  for (int y = cy - half; y < cy + half; ++y)
    for (int x = cx - half; x < cx + half; ++x) {
      const int row = s->h - 1 - y;
      if (x < 0 || row < 0 || x >= s->w || row >= s->h) continue;
      Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + row * s->pitch + x * 4);
      Uint8 r, g, b;
      SDL_GetRGB(p, s->format, &r, &g, &b);
      auto close = [](Uint8 v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 40; };
      if (close(r, c.r) && close(g, c.g) && close(b, c.b)) ++n;
    }
  return n;
}

class UIDrawingTest : public UiTest {
 protected:
  // The window tests share one X server: a window that opens under the real
  // pointer would read it. Only the injected pointer counts here.
  static void IgnoreServerPointer() {
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) SDL_EventState(type, SDL_IGNORE);
  }
  SDL_Surface* Shot(engine::Window& window, const char* name) {
    const auto file = std::filesystem::path(ROOMFALL_BINARY_DIR) / name;
    if (!window.SaveScreenshot(file.string())) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return image;
  }
};

TEST_F(UIDrawingTest, TheStickFollowsADragAndThePauseWindowClosesOnContinue) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "battle screens test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  TableTool::TableSource::SetContentRoot(kUIDrawingTestContent.string());
  engine::InputSystem::Install();
  engine::Input::Reset();
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);

  // The UI root: a screen canvas with its layer nodes.
  MakeScene(true);
  engine::GameObject* gameUI = GameNode::m_InGame();
  ASSERT_NE(gameUI, nullptr);
  Game().SetGameState(GameManager::GameState::eGaming);

  // The HUD panel and the stick, whose look the scripts draw through its
  // hooks: here a base and a knob that follow them the same way.
  auto hudSource = engine::Resources::Load<engine::ObjectTemplate>("UIPanel/BattleUI/BattleLevelPanel");
  ASSERT_TRUE(hudSource);
  engine::Ref<engine::GameObject> hud = engine::Instantiate(hudSource, gameUI->transform());
  ASSERT_TRUE(hud);
  engine::Ref<engine::GameObject> joy = engine::GameObject::Create("Joy", gameUI->transform());
  Stretch(joy.Get());
  joy->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  auto* stick = joy->AddComponent<ScrollCircle>();
  auto knobRect = [&](const char* name, engine::Vector2 size, engine::Color color) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, joy->transform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return rt;
  };
  engine::RectTransform* base = knobRect("base", {160, 160}, {0.2f, 0.25f, 0.35f, 0.8f});
  engine::RectTransform* knob = knobRect("knob", {60, 60}, kKnob);
  engine::Vector3 origin;
  stick->onPointerDown = [&](engine::Vector3 p) {
    origin = p;
    base->SetAnchoredPosition({p.x, p.y});
    knob->SetAnchoredPosition({p.x, p.y});
  };
  stick->onDrag = [&](engine::Vector3 k, engine::Quaternion) {
    knob->SetAnchoredPosition({origin.x + k.x, origin.y + k.y});
  };
  stick->onPointerUp = [&] { knob->SetAnchoredPosition({origin.x, origin.y}); };
  // The hero that the stick steers, with its move controller listening to
  // the stick's events as in a run.
  engine::Ref<engine::GameObject> heroObject = engine::GameObject::Create("Hero");
  auto* hero = heroObject->AddComponent<EntityHero>();
  hero->m_EntityData = std::make_unique<EntityData>();
  hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP = 1000;
  hero->m_EntityData->attribute->MoveSpeed.InitValueCount(500);
  auto move = std::make_unique<MoveControlHero>();
  move->Init(hero);
  hero->m_MoveCtrl = std::move(move);
  hero->m_MoveCtrl->Start();
  const engine::Vector3 heroStart = hero->position();
  int moves = 0;
  float lastAngle = -1;
  ScrollCircle::On_JoyTouching().Add(engine::Event<JoyData>::Handler(this, "move", [&](JoyData d) {
    ++moves;
    lastAngle = d.angle;
  }));

  auto frame = [&] {
    window->PollEvents();
    engine::Engine::Instance().Step();
    window->Present();
  };
  frame();
  // A drag from (300, 200) to the right: the knob leaves the base's centre.
  const engine::Vector2 press{300, 200};
  engine::Input::InjectMouseButton(0, true, press);
  frame();
  for (int i = 1; i <= 6; ++i) {
    engine::Input::InjectMouseMove({press.x + 15.0f * i, press.y});
    frame();
  }
  // The knob eases after the pointer over wall-clock frames: let it settle.
  for (int i = 0; i < 30; ++i) frame();
  SDL_Surface* hudShot = Shot(*window, "ui_hud_stick.png");
  ASSERT_NE(hudShot, nullptr);
  EXPECT_GT(moves, 0);
  EXPECT_FLOAT_EQ(lastAngle, 90);
  // The knob (60 x 60) sits 60 units right of the press point (its small
  // radius), not on it.
  EXPECT_GT(CountNear(hudShot, 360, 200, 20, kKnob), 1000);
  EXPECT_LT(CountNear(hudShot, 290, 200, 6, kKnob), 10);
  SDL_FreeSurface(hudShot);
  // The drag walked the hero to the right (heading 90) and nowhere else.
  // (The hero turns toward the stick over a few frames, and frames follow
  // the wall clock here, so a little sideways drift may come first.)
  const float dx = hero->position().x - heroStart.x;
  EXPECT_GT(dx, 0.1f);
  EXPECT_LT(std::abs(hero->position().z - heroStart.z), 0.5f * dx);
  engine::Input::InjectMouseButton(0, false, {press.x + 90, press.y});
  frame();

  // The pause window over the HUD; its continue button closes it.
  WindowUI::ShowWindow(WindowID::WindowID_Pause);
  for (int i = 0; i < 20; ++i) frame();
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Pause));
  SDL_Surface* pauseShot = Shot(*window, "ui_pause.png");
  ASSERT_NE(pauseShot, nullptr);
  // The panel's colour fills the middle of the screen.
  EXPECT_GT(CountNear(pauseShot, kW / 2, kH / 2 - 150, 30, {0.16f, 0.18f, 0.24f, 1}), 1500);
  SDL_FreeSurface(pauseShot);
  auto* cont = engine::GameObject::Find("Button_Continue")->GetComponent<engine::RectTransform>();
  engine::Vector3 c[4];
  cont->GetWorldCorners(c);
  const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  engine::Input::InjectMouseButton(0, true, at);
  frame();
  engine::Input::InjectMouseButton(0, false, at);
  // Frames run on the wall clock here: give the close its frames however
  // busy the machine is.
  for (int i = 0; i < 120 && WindowUI::IsWindowOpened(WindowID::WindowID_Pause); ++i) frame();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Pause));
  ScrollCircle::ClearEvents();
  engine::WidgetRenderer::ReleaseTextures();
}

}  // namespace

namespace {

TEST_F(UIDrawingTest, TheSkillChoiceShowsThreeReelsAndTheirLandedSkills) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "skill choice test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  TableTool::TableSource::SetContentRoot(kUIDrawingTestContent.string());
  SaveFiles::SetDataFolder(dir_ / "data");
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);
  MakeScene(true);
  Game().SetGameState(GameManager::GameState::eGaming);
  engine::Ref<engine::GameObject> hero = engine::GameObject::Create("hero");
  auto* heroEntity = hero->AddComponent<EntityHero>();
  heroEntity->m_EntityData = std::make_unique<EntityData>();
  heroEntity->m_EntityData->MaxLevel = 30;
  roomfall::test::SetRunHero(hero.Get());
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  save.BattleIn_CheckInit();
  ASSERT_NE(save.mBattleIn, nullptr);
  save.mBattleIn->TmxID = "Lv_01_N01";
  save.BattleIn_In = true;
  save.BattleIn_UpdateLevelUpSkills(0, std::vector<int32_t>{1001, 1002, 1003, 1004, 1005, 1006, 1001, 1002, 1003});
  Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(ChooseSkillProxy::Transfer{}));
  WindowUI::ShowWindow(WindowID::WindowID_ChooseSkill);
  for (int i = 0; i < 150; ++i) {
    window->PollEvents();
    engine::Engine::Instance().Step(0.02f);
    window->Present();
  }
  SDL_Surface* shot = Shot(*window, "ui_choose_skill.png");
  ASSERT_NE(shot, nullptr);
  // The three reels' frames, red, blue and green, left to right.
  const engine::Color frames[3] = {{0.85f, 0.35f, 0.3f, 1}, {0.3f, 0.6f, 0.85f, 1}, {0.45f, 0.8f, 0.4f, 1}};
  for (int i = 0; i < 3; ++i) {
    // The left side of reel i: the reels sit at 0.8 scale in the design, one
    // design unit being the UI canvas's scale factor in pixels.
    const float unit = engine::Canvas::AllCanvases().front()->rootCanvas()->scaleFactor();
    const int x = kW / 2 + static_cast<int>(std::lround(0.8f * (-230 + 230 * i - 90) * unit));
    EXPECT_GT(CountNear(shot, x, kH / 2, 3, frames[i]), 10) << "reel " << i;
  }
  SDL_FreeSurface(shot);
  WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);
  LocalSave::Shutdown();
  engine::WidgetRenderer::ReleaseTextures();
}

}  // namespace

namespace {

TEST_F(UIDrawingTest, TheRewardListDrawsItsIconsInOneCentredRow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "reward list test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  TableTool::TableSource::SetContentRoot(kUIDrawingTestContent.string());
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);
  MakeScene(true);
  std::vector<RewardEntry> list(3);
  for (RewardEntry& e : list) e.count = 10;
  WindowUI::ShowRewardSimple(list);
  for (int i = 0; i < 30; ++i) {
    window->PollEvents();
    engine::Engine::Instance().Step(0.02f);
    window->Present();
  }
  SDL_Surface* shot = Shot(*window, "ui_reward_list.png");
  ASSERT_NE(shot, nullptr);
  // Each icon's quality frame shows around its picture, where the layout put it.
  std::vector<float> xs;
  int icons = 0;
  auto mediator = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("RewardSimpleMediator"));
  ASSERT_NE(mediator, nullptr);
  auto* ctrl = dynamic_cast<RewardSimpleUICtrl*>(mediator->ctrl());
  ASSERT_NE(ctrl, nullptr);
  engine::Transform* parent = ctrl->itemparent->transform();
  for (size_t i = 0; i < parent->childCount(); ++i) {
    auto* icon = parent->GetChild(i)->gameObject()->GetComponent<PropOneEquip>();
    if (icon == nullptr || !icon->gameObject()->activeSelf()) continue;
    ++icons;
    engine::Vector3 c[4];
    icon->Image_BG->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    xs.push_back((c[0].x + c[2].x) / 2);
    // A corner inside the frame, outside the picture.
    EXPECT_GT(CountNear(shot, static_cast<int>(c[0].x) + 5, static_cast<int>(c[0].y) + 5, 3, {0.5f, 0.52f, 0.58f, 1}),
              20);
  }
  EXPECT_EQ(icons, 3);
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[1], kW / 2.0f, 2);
  EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 1);
  SDL_FreeSurface(shot);
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  engine::WidgetRenderer::ReleaseTextures();
}

}  // namespace

namespace {

// The angel's window drawn: with its pool emptied, only the heal (the green
// option right of the middle) stands; the skill option is gone.
TEST_F(UIDrawingTest, TheAngelWindowWithAnEmptyPoolShowsOnlyTheHeal) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "angel window test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  TableTool::TableSource::SetContentRoot(kUIDrawingTestContent.string());
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);
  MakeScene(true);
  Game().SetGameState(GameManager::GameState::eGaming);
  // The run's angel pool gives up every offer of the content's table.
  auto* offers = TableTool::LocalModelManager::Instance().Room_eventangelskill();
  ASSERT_NE(offers, nullptr);
  ASSERT_FALSE(offers->GetAllBeans().empty());
  if (ReleaseManager* release = GameLogic::Release())
    for (const auto& row : offers->GetAllBeans()) release->Form().RemoveID(GameFormManager::AngelSkill, row->EventID);
  WindowUI::ShowWindow(WindowID::WindowID_EventAngel);
  for (int i = 0; i < 10; ++i) {
    window->PollEvents();
    engine::Engine::Instance().Step(0.02f);
    window->Present();
  }
  auto mediator = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("EventAngelMediator"));
  ASSERT_NE(mediator, nullptr);
  auto* ctrl = dynamic_cast<EventAngelUICtrl*>(mediator->ctrl());
  ASSERT_NE(ctrl, nullptr);
  ASSERT_NE(ctrl->buttonok1, nullptr);
  EXPECT_FALSE(ctrl->buttonok1->gameObject()->activeSelf());
  SDL_Surface* shot = Shot(*window, "ui_angel_window.png");
  ASSERT_NE(shot, nullptr);
  auto middle = [](ButtonCtrl* b) {
    engine::Vector3 c[4];
    b->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return std::pair<int, int>{static_cast<int>((c[0].x + c[2].x) / 2), static_cast<int>(c[0].y) + 12};
  };
  const auto [hx, hy] = middle(ctrl->buttonok2);
  const auto [sx, sy] = middle(ctrl->buttonok1);
  EXPECT_GT(hx, kW / 2);
  EXPECT_GT(CountNear(shot, hx, hy, 6, {0.3f, 0.7f, 0.35f, 1}), 60) << "the heal option is drawn";
  EXPECT_LT(CountNear(shot, sx, sy, 6, {0.3f, 0.55f, 0.85f, 1}), 5) << "the skill option is not";
  SDL_FreeSurface(shot);
  WindowUI::CloseWindow(WindowID::WindowID_EventAngel);
  engine::WidgetRenderer::ReleaseTextures();
}

}  // namespace

namespace {

// A red window button in the middle of the screen, pressed and released by
// the injected mouse through the event system: it shrinks while held, clicks
// after the release and draws gray once disabled.
TEST_F(UIDrawingTest, TheWindowButtonShrinksWhileHeldClicksAndGraysWhenDisabled) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "button test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  engine::InputSystem::Install();
  engine::Input::Reset();
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);
  MakeScene(true);
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Btn_Test", GameNode::m_InGame()->transform());
  o->SetActive(false);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta({200, 100});
  const engine::Color red{0.8f, 0.2f, 0.2f, 1};
  o->AddComponent<engine::Image>()->SetColor(red);
  auto* button = o->AddComponent<ButtonCtrl>();
  int clicks = 0;
  button->onClick = [&] { ++clicks; };
  o->SetActive(true);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window->PollEvents();
      engine::Engine::Instance().Step(0.02f);
      window->Present();
    }
  };
  frames(3);
  engine::Vector3 c[4];
  rt->GetWorldCorners(c);
  const int cx = static_cast<int>((c[0].x + c[2].x) / 2), cy = static_cast<int>((c[0].y + c[2].y) / 2);
  const int halfWidth = static_cast<int>((c[2].x - c[0].x) / 2);
  // Just inside the resting edge, outside the pressed one (0.9 of the size).
  const int rim = cx + halfWidth - halfWidth / 20 - 2;
  SDL_Surface* rest = Shot(*window, "ui_button_rest.png");
  ASSERT_NE(rest, nullptr);
  EXPECT_GT(CountNear(rest, rim, cy, 2, red), 10);
  SDL_FreeSurface(rest);

  engine::Input::InjectMouseButton(0, true, {static_cast<float>(cx), static_cast<float>(cy)});
  frames(15);
  SDL_Surface* held = Shot(*window, "ui_button_held.png");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(CountNear(held, rim, cy, 2, red), 0);
  EXPECT_GT(CountNear(held, cx, cy, 10, red), 300);
  SDL_FreeSurface(held);
  EXPECT_EQ(clicks, 0);

  engine::Input::InjectMouseButton(0, false, {static_cast<float>(cx), static_cast<float>(cy)});
  frames(15);
  EXPECT_EQ(clicks, 1);
  button->SetEnable(false);
  frames(2);
  SDL_Surface* gray = Shot(*window, "ui_button_gray.png");
  ASSERT_NE(gray, nullptr);
  const float grey = 0.299f * red.r + 0.587f * red.g + 0.114f * red.b;
  EXPECT_EQ(CountNear(gray, cx, cy, 10, red), 0);
  EXPECT_GT(CountNear(gray, cx, cy, 10, {grey, grey, grey, 1}), 300);
  EXPECT_GT(CountNear(gray, rim, cy, 2, {grey, grey, grey, 1}), 10);
  SDL_FreeSurface(gray);
  // A disabled button takes no click.
  engine::Input::InjectMouseButton(0, true, {static_cast<float>(cx), static_cast<float>(cy)});
  frames(2);
  engine::Input::InjectMouseButton(0, false, {static_cast<float>(cx), static_cast<float>(cy)});
  frames(5);
  EXPECT_EQ(clicks, 1);
  engine::WidgetRenderer::ReleaseTextures();
}

// A panel of widgets: a counter bar, a red dot on the button that fills it,
// and a title line. Each click adds half the bar and reads the dot away.
TEST_F(UIDrawingTest, TheWidgetPanelFillsItsBarOnAClickAndClearsTheDot) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "widget panel test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  TableTool::TableSource::SetContentRoot(kUIDrawingTestContent.string());
  engine::InputSystem::Install();
  engine::Input::Reset();
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);
  MakeScene(true);
  engine::Transform* ui = GameNode::m_InGame()->transform();
  auto node = [](const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o.Get();
  };
  const engine::Color green{0.2f, 0.8f, 0.3f, 1}, blue{0.25f, 0.45f, 0.85f, 1}, gold{0.95f, 0.78f, 0.25f, 1};
  const engine::Color dot{232 / 255.0f, 51 / 255.0f, 46 / 255.0f, 1};
  // The bar: 400 x 30 at (0, 0); its fill grows from the left edge.
  engine::GameObject* bar = node("Bar", ui, {400, 30}, {0, 0});
  bar->SetActive(false);
  bar->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.15f, 1});
  engine::GameObject* slider = node("Slider", bar->transform(), {0, 0}, {0, 0});
  Stretch(slider);
  engine::GameObject* fill = node("Fill", slider->transform(), {400, 30}, {0, 0});
  auto* fillRect = fill->GetComponent<engine::RectTransform>();
  fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  fillRect->SetPivot({0, 0.5f});
  fill->AddComponent<engine::Image>()->SetColor(green);
  auto* counter = bar->AddComponent<ProgressTextCtrl>();
  bar->SetActive(true);
  counter->SetCurrent(0);
  // The button below it, with its red dot at the top right.
  engine::GameObject* button = node("Btn_Add", ui, {160, 80}, {0, -150});
  button->SetActive(false);
  button->AddComponent<engine::Image>()->SetColor(blue);
  node("child", button->transform(), {36, 36}, {80, 40});
  auto* press = button->AddComponent<ButtonCtrl>();
  auto* redDot = button->AddComponent<RedNodeCtrl>();
  button->SetActive(true);
  redDot->SetType(RedNodeType::eRedEmpty);
  redDot->SetValue(1);
  press->onClick = [&] {
    counter->SetCurrent(counter->current() + 5);
    redDot->SetValue(0);
  };
  // The title line above, 500 wide.
  engine::GameObject* slot = node("Line", ui, {500, 40}, {0, 150});
  auto* line = slot->AddComponent<UILineCtrl>();
  line->SetText("Skills");

  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window->PollEvents();
      engine::Engine::Instance().Step(0.02f);
      window->Present();
    }
  };
  frames(3);
  const int cx = kW / 2, cy = kH / 2;
  SDL_Surface* before = Shot(*window, "ui_widgets_before.png");
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(CountNear(before, cx - 100, cy, 8, green), 0);
  EXPECT_GT(CountNear(before, cx + 80, cy - 150 + 40, 6, dot), 50);
  // The line's bars: left of the text, each side.
  EXPECT_GT(CountNear(before, cx - 200, cy + 150, 3, gold), 5);
  EXPECT_GT(CountNear(before, cx + 200, cy + 150, 3, gold), 5);
  EXPECT_EQ(CountNear(before, cx, cy + 150, 3, gold), 0);
  SDL_FreeSurface(before);

  engine::Input::InjectMouseButton(0, true, {static_cast<float>(cx), static_cast<float>(cy - 150)});
  frames(3);
  engine::Input::InjectMouseButton(0, false, {static_cast<float>(cx), static_cast<float>(cy - 150)});
  frames(10);
  EXPECT_EQ(counter->current(), 5);
  SDL_Surface* after = Shot(*window, "ui_widgets_after.png");
  ASSERT_NE(after, nullptr);
  EXPECT_GT(CountNear(after, cx - 100, cy, 8, green), 200);  // the left half filled
  EXPECT_EQ(CountNear(after, cx + 100, cy, 8, green), 0);    // the right half not
  EXPECT_EQ(CountNear(after, cx + 80, cy - 150 + 40, 6, dot), 0);
  SDL_FreeSurface(after);
  engine::WidgetRenderer::ReleaseTextures();
}

}  // namespace

namespace {

class ListCarousel : public ScrollIntCtrl<engine::Image> {};

// A list of a hundred rows coloured by index in a scroll view, dragged up by
// the mouse, and a carousel of cards flicked to the left.
TEST_F(UIDrawingTest, TheListScrollsUnderADragAndTheCarouselSnapsAfterAFlick) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  [[maybe_unused]] QuietDriver quiet;
  std::string error;
  std::unique_ptr<engine::Window> window = engine::Window::Open(kW, kH, "lists test", &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  engine::Resources::SetContentRoot(kUIDrawingTestContent);
  engine::InputSystem::Install();
  engine::Input::Reset();
  ASSERT_TRUE(engine::WidgetSystem::Instance().AttachToWindow(*window));
  IgnoreServerPointer();
  Zek::link::GameLogic::SetScreenSize(kW, kH);
  Zek::Util::Updater::GetUpdater();
  MakeScene(true);
  const engine::Color colours[4] = {
      {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.8f, 0.2f, 1}};
  auto cellTemplate = [](float width, float height) {
    const std::string json = R"({"name": "Cell", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [)" +
                             std::to_string(width) + ", " + std::to_string(height) +
                             R"(]}}, {"type": "Image", "fields": {"raycastTarget": false}}]})";
    std::string why;
    return engine::AssetRef<engine::ObjectTemplate>(
        engine::ObjectTemplate::Read("Cell", "test", std::vector<std::uint8_t>(json.begin(), json.end()), &why));
  };

  // The list: 300 x 400, rows of 100.
  engine::Ref<engine::GameObject> list = engine::GameObject::Create("List", GameNode::m_InGame()->transform());
  list->SetActive(false);
  auto* listRect = list->AddComponent<engine::RectTransform>();
  listRect->SetSizeDelta({300, 400});
  listRect->SetAnchoredPosition({-300, 80});
  list->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
  auto* view = list->AddComponent<engine::ScrollRect>();
  view->SetHorizontal(false);
  view->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  view->SetInertia(false);
  engine::Ref<engine::GameObject> content = engine::GameObject::Create("Content", list->transform());
  auto* contentRect = content->AddComponent<engine::RectTransform>();
  contentRect->SetAnchors({0, 1}, {0, 1});
  contentRect->SetPivot({0, 1});
  view->SetContent(contentRect);
  auto* grid = content->AddComponent<Zek::UI::InfinityScrollGroup>();
  grid->cellSize = {300, 100};
  grid->BindScrollRect(view);
  content->AddComponent<Zek::UI::InfinityScrollContent>();
  list->SetActive(true);
  grid->RegUpdateCallback(Zek::UI::InfinityScrollGroup::ChildCallback(
      this, "colour",
      [&](int32_t k, engine::GameObject* o) { o->GetComponent<engine::Image>()->SetColor(colours[k % 4]); }));
  grid->Init(10, 100, cellTemplate(300, 100));

  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window->PollEvents();
      engine::Engine::Instance().Step(0.02f);
      window->Present();
    }
  };
  frames(3);
  engine::Vector3 c[4];
  listRect->GetWorldCorners(c);
  const float row = (c[1].y - c[0].y) / 4;  // one row on the screen
  const int lx = static_cast<int>((c[0].x + c[2].x) / 2);
  const int firstRow = static_cast<int>(c[1].y - row / 2);
  SDL_Surface* before = Shot(*window, "ui_list_top.png");
  ASSERT_NE(before, nullptr);
  EXPECT_GT(CountNear(before, lx, firstRow, 10, colours[0]), 300);
  SDL_FreeSurface(before);
  // Up by fourteen rows, in small steps: row 14 (colour 2) is on top.
  const engine::Vector2 press{static_cast<float>(lx), c[0].y + row};
  engine::Input::InjectMouseButton(0, true, press);
  frames(1);
  for (int i = 1; i <= 28; ++i) {
    engine::Input::InjectMouseMove({press.x, press.y + row * 0.5f * static_cast<float>(i)});
    frames(1);
  }
  engine::Input::InjectMouseButton(0, false, {press.x, press.y + row * 14});
  frames(3);
  // The pointer's first pixels only start the drag: the list moved a little
  // less than the pointer did.
  const float moved = contentRect->anchoredPosition().y;
  const int top = static_cast<int>(moved / 100);
  EXPECT_GE(top, 13);
  EXPECT_EQ(grid->lastRowIndex, top);
  SDL_Surface* after = Shot(*window, "ui_list_scrolled.png");
  ASSERT_NE(after, nullptr);
  // The middles of the rows below the top one, where the drag left them.
  for (int k = top + 1; k <= top + 2; ++k) {
    const int y = static_cast<int>(c[1].y - ((static_cast<float>(k) + 0.5f) * 100 - moved) * row / 100);
    EXPECT_GT(CountNear(after, lx, y, 10, colours[k % 4]), 300) << k;
  }
  SDL_FreeSurface(after);
  EXPECT_EQ(grid->displayItemCount(), 10);

  // The carousel: 700 wide, cards of 200, five of them.
  engine::Ref<engine::GameObject> row2 = engine::GameObject::Create("Row", GameNode::m_InGame()->transform());
  row2->SetActive(false);
  auto* rowRect = row2->AddComponent<engine::RectTransform>();
  rowRect->SetSizeDelta({700, 240});
  rowRect->SetAnchoredPosition({250, 0});
  row2->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
  auto* carousel = row2->AddComponent<ListCarousel>();
  engine::Ref<engine::GameObject> strip = engine::GameObject::Create("Content", row2->transform());
  auto* stripRect = strip->AddComponent<engine::RectTransform>();
  stripRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  stripRect->SetPivot({0, 0.5f});
  carousel->m_Content = stripRect;
  engine::Ref<engine::GameObject> items = engine::GameObject::Create("Items", strip->transform());
  auto* itemsRect = items->AddComponent<engine::RectTransform>();
  itemsRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  carousel->mScrollChild = itemsRect;
  carousel->copyItem = cellTemplate(200, 100);
  carousel->SetScale(0.6f, 1);
  carousel->OnUpdateOne = [&](int32_t k, engine::Image* card) { card->SetColor(colours[k % 4]); };
  std::vector<int32_t> ends;
  carousel->OnScrollEnd = [&](int32_t k, engine::Image*) { ends.push_back(k); };
  row2->SetActive(true);
  carousel->Init(5);
  frames(2);
  rowRect->GetWorldCorners(c);
  const int rx = static_cast<int>((c[0].x + c[2].x) / 2), ry = static_cast<int>((c[0].y + c[2].y) / 2);
  SDL_Surface* start = Shot(*window, "ui_carousel_start.png");
  ASSERT_NE(start, nullptr);
  EXPECT_GT(CountNear(start, rx, ry, 15, colours[0]), 500);
  SDL_FreeSurface(start);
  // A fast flick to the left: it coasts and comes to rest on a later card.
  ends.clear();
  const engine::Vector2 from{static_cast<float>(rx + 100), static_cast<float>(ry)};
  engine::Input::InjectMouseButton(0, true, from);
  frames(1);
  for (int i = 1; i <= 4; ++i) {
    engine::Input::InjectMouseMove({from.x - 30.0f * static_cast<float>(i), from.y});
    frames(1);
  }
  engine::Input::InjectMouseButton(0, false, {from.x - 120, from.y});
  for (int i = 0; i < 300 && ends.empty(); ++i) frames(1);
  ASSERT_EQ(ends.size(), 1u);
  frames(30);  // the overshoot
  const int32_t at = ends[0];
  EXPECT_GT(at, 0);
  SDL_Surface* rest = Shot(*window, "ui_carousel_rest.png");
  ASSERT_NE(rest, nullptr);
  EXPECT_GT(CountNear(rest, rx, ry, 15, colours[at % 4]), 500);
  SDL_FreeSurface(rest);
  engine::WidgetRenderer::ReleaseTextures();
}

}  // namespace
