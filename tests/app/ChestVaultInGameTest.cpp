// The chest vault in the running game: every room the hero enters by a door
// holds the chest wheel, an event object the room builder makes from its
// content template. The wheel's window comes up when the hero walks into the
// object and not before, with the level row of the room it stands in; the
// landing room, entered by no door, holds none.
#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "ui/window/EventWindowCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

// The chest wheel standing in the live room, or none.
EventTurnTableCtrl* ChestWheelObject() {
  for (EventTurnTableCtrl* w : engine::FindObjectsOfType<EventTurnTableCtrl>())
    if (w->windowID == WindowID::WindowID_EventChect1) return w;
  return nullptr;
}

bool ChestWindowOpen() { return WindowUI::IsWindowOpened(WindowID::WindowID_EventChect1); }

class ChestVaultInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "chest"}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }, 1200));
  }
};

TEST_F(ChestVaultInGameTest, EachRoomsWheelObjectOpensTheWindowWhenTheHeroWalksIntoIt) {
  RoomGenerateBase* rooms = GameLogic::RoomSequencer();
  ASSERT_NE(rooms, nullptr);
  EXPECT_EQ(ChestWheelObject(), nullptr) << "the landing room holds no wheel";

  ASSERT_TRUE(StepUntil([] { return ChestWheelObject() != nullptr; }, 3000)) << "the hero reaches a chest room";
  engine::Ref<engine::GameObject> object(ChestWheelObject()->gameObject());
  // Held where it came in, well past the time the window once took to come
  // up on its own: the window stays shut and the door too.
  const engine::Vector3 entry = Hero()->transform()->position();
  for (int frame = 0; frame < 180; ++frame) {
    Hero()->transform()->SetPosition(entry);
    Step();
  }
  EXPECT_FALSE(ChestWindowOpen());
  EXPECT_TRUE(object);
  EXPECT_FALSE(rooms->IsDoorOpen());

  // Let go, the auto-pilot walks on into the wheel: its window opens with the
  // room's wheel loaded, and the object goes.
  ASSERT_TRUE(StepUntil(ChestWindowOpen, 1200));
  Step(2);
  EXPECT_FALSE(object);
  EXPECT_EQ(Problems("EventChest1UICtrl"), 0);

  // The rest of the vault the same way: each room that a door leads into
  // holds one wheel object, which brings up one window.
  int objects = 1;
  int windows = 1;
  bool wasOpen = true;
  bool wasObject = false;
  for (int frame = 0; frame < 20000 && !WindowUI::IsWindowOpened(WindowID::WindowID_GameOver); ++frame) {
    const bool open = ChestWindowOpen();
    const bool standing = ChestWheelObject() != nullptr;
    if (standing && !wasObject) ++objects;
    if (open && !wasOpen) {
      ++windows;
      EXPECT_EQ(windows, objects) << "room " << rooms->GetCurrentRoomID() << ": a window without its object";
    }
    wasOpen = open;
    wasObject = standing;
    Step();
  }
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GameOver)) << "the run ends after the last room";
  EXPECT_GE(windows, 2);
  EXPECT_EQ(windows, objects);
  // Every room's wheel found its level row, the last room's too.
  EXPECT_EQ(Problems("ActiveLevelData"), 0);
  EXPECT_EQ(Problems("EventChest1UICtrl"), 0);
}

}  // namespace
