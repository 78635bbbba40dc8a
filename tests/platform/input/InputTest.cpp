/*
 * Drives the static Input state by hand, through the Inject calls or through SDL events passed to
 * InputFeed::Feed, and checks what the getters answer before and after Input::EndFrame. That state
 * outlives a single test, so the fixture resets it on both sides of each one. EndFrame stands for
 * the frame boundary: key edges end there and touches move on to their next phase. A test
 * therefore has to read an edge before it calls EndFrame and a follow-up phase after it.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/InputFeed.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Input::Reset();
  }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrameAndHeldStays) {
  Input::InjectKey(KeyCode::J, true);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
  EXPECT_TRUE(Input::GetKey(KeyCode::J));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::J));
  EXPECT_TRUE(Input::GetKey(KeyCode::J));
  Input::InjectKey(KeyCode::J, true);  // a repeat is no new press
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::J));
  Input::InjectKey(KeyCode::J, false);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
  EXPECT_FALSE(Input::GetKey(KeyCode::J));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::J));
}

// Edges are kept apart from the held state. The release adds an up edge without wiping the down
// edge, so a tap shorter than a frame is not lost, while GetButton already reads the final,
// released state. Return acts here as a key behind the name "Submit".
TEST_F(InputTest, PressAndReleaseInOneFrameStillReadsDown) {
  Input::InjectKey(KeyCode::Return, true);
  Input::InjectKey(KeyCode::Return, false);
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetButtonUp("Submit"));
  EXPECT_FALSE(Input::GetButton("Submit"));
}

TEST_F(InputTest, AxesFromArrowsAndLetters) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  // Opposite keys cancel (A with D gives -1 + 1 = 0), and two keys for the same direction do not
  // add up (LeftArrow with A stays at -1). Arrows and letters mix freely: S against UpArrow is 0
  // as well.
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::A, KeyCode::D}, 0, 0},
      {{KeyCode::LeftArrow, KeyCode::A}, -1, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow, KeyCode::D}, 1, -1},
      {{KeyCode::S, KeyCode::UpArrow}, 0, 0},
  };
  for (const auto& c : cases) {
    // Without this the keys of the earlier rows would stay held, and RightArrow from the second
    // row would cancel A in the third.
    Input::Reset();
    for (KeyCode k : c.held) Input::InjectKey(k, true);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
  }
}

TEST_F(InputTest, UnknownNamesAreReportedOnceAndReadNeutral) {
  std::vector<std::string> warnings;
  int id = Log::AddListener([&](const std::string& text, const std::string&, LogKind kind) {
    if (kind == LogKind::Warning) warnings.push_back(text);
  });
  // A key is down, so the false for "Jump" below comes from the name being unknown and not from an
  // idle keyboard.
  Input::InjectKey(KeyCode::Space, true);
  EXPECT_EQ(Input::GetAxisRaw("Strafe"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Strafe"), 0.0f);
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  // The listener captures the local vector by reference, so it has to go before the test returns.
  Log::RemoveListener(id);
  // "Strafe" is asked for twice but warned about once, and "Jump" adds the second warning.
  EXPECT_EQ(warnings.size(), 2u);
  // An index with no touch behind it gives a neutral touch instead of failing.
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

TEST_F(InputTest, MouseLeftButtonIsTouchZero) {
  Input::InjectMouseButton(0, true, {10, 20});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::EndFrame();
  // Began lasts for one frame. A press that is held without moving then reads as Stationary until
  // a move arrives.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::InjectMouseMove({15, 26});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the new position minus the old one: (15 - 10, 26 - 20) = (5, 6).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 6}));
  Input::EndFrame();
  Input::InjectMouseButton(0, false, {15, 26});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays readable for the rest of its frame and is removed only by this call.
  Input::EndFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  // The right button is no touch.
  Input::InjectMouseButton(1, true, {1, 1});
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, TapBetweenTwoFramesIsSeenAsBeganThenEnded) {
  Input::InjectTouch(1, TouchPhase::Began, {5, 5});
  Input::InjectTouch(1, TouchPhase::Ended, {7, 5});
  ASSERT_EQ(Input::touchCount(), 1);
  // The end has already arrived but is held back for a frame. If it replaced Began at once, code
  // that waits for Began would miss the tap.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::EndFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{7, 5}));
  Input::EndFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, SdlEventsFeedKeysMouseAndFingers) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LEFT;
  InputFeed::Feed(e, 800, 600);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // J was never pressed before this event, so it would read as held if the repeat were passed on.
  e.key.repeat = 1;
  e.key.keysym.sym = SDLK_j;
  InputFeed::Feed(e, 800, 600);  // key repeats are ignored
  EXPECT_FALSE(Input::GetKey(KeyCode::J));

  SDL_Event b{};
  b.type = SDL_MOUSEBUTTONDOWN;
  b.button.button = SDL_BUTTON_LEFT;
  b.button.x = 100;
  b.button.y = 50;
  InputFeed::Feed(b, 800, 600);
  ASSERT_EQ(Input::touchCount(), 1);
  // With a window 600 high, 50 from the top becomes 600 - 50 = 550.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 550}));  // y flipped to bottom-left origin

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 987654321;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  InputFeed::Feed(f, 800, 600);
  ASSERT_EQ(Input::touchCount(), 2);
  // SDL's large finger id is replaced by a small one. The mouse touch, still held from above, has
  // 0, so the finger gets 1.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  // SDL gives finger positions as fractions of the window: x is 0.5 * 800 = 400, and y is 0.25 *
  // 600 = 150 from the top, so 600 - 150 = 450.
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{400, 450}));
  f.type = SDL_FINGERUP;
  InputFeed::Feed(f, 800, 600);
  // The finger went down and up within one frame, so the first EndFrame brings its Ended phase and
  // the second removes it. The mouse touch is what remains.
  Input::EndFrame();
  Input::EndFrame();
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, SdlKeysMapToTheirCodes) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // The rows take both ends of the letter, digit and function key ranges, where an offset error
  // would show. F13 lies just past the last mapped function key and gives None.
  for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
                        Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_F1, KeyCode::F1},
                        Case{SDLK_F3, KeyCode::F3}, Case{SDLK_F12, KeyCode::F12}, Case{SDLK_F13, KeyCode::None},
                        Case{SDLK_RALT, KeyCode::RightAlt}}) {
    EXPECT_EQ(InputFeed::FromSdlKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
  }
  // A function key goes down and up like any other.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F3;
  InputFeed::Feed(e, 800, 600);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
  Input::EndFrame();
  e.type = SDL_KEYUP;
  InputFeed::Feed(e, 800, 600);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F3));
  EXPECT_FALSE(Input::GetKey(KeyCode::F3));
}

}  // namespace
}  // namespace engine
