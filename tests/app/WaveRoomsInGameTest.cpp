// The chapter of wave rooms in the running game (`--mode wave`): the first
// room's "layer1" meets the hero, the waves come once it has walked in, the
// builder's wave panel record counts them, and the door opens
// only after the last wave, into the next room.
#include <gtest/gtest.h>

#include <set>

#include "InGameFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityHero.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "ui/screens/BattleHUDWidgets.h"

namespace {

class WaveRoomsInGameTest : public InGameFixture {
 protected:
  void SetUp() override { StartGame({"--mode", "wave"}); }

  static MapCreator* Map() {
    ReleaseManager* run = GameLogic::Release();
    return run != nullptr ? run->MapCreatorIfAny() : nullptr;
  }
  static RoomGenerateBase* Rooms() { return ReleaseManager::CurrentRoomGenerate(); }
};

TEST_F(WaveRoomsInGameTest, TheRoomsWavesComeWithThePanelAndTheDoorWaitsForTheLast) {
  ASSERT_TRUE(StepUntil([] {
    return Rooms() != nullptr && Rooms()->GetCurrentRoomID() == 1 && Map() != nullptr &&
           Map()->GetMapId().rfind("C01R", 0) == 0;
  }));
  MapCreator& map = *Map();
  EXPECT_GT(map.Layout().layers.size(), 2u) << map.GetMapId();
  std::set<int> waves;
  bool panelShown = false, doorBeforeLastWave = false;
  const int last = map.waveroom_get_maxwave();
  EXPECT_EQ(last, 2) << "the chapter plans three monster waves";
  const bool reached = StepUntil(
      [&] {
        RoomGenerateBase* rooms = Rooms();
        MapCreator* m = Map();
        if (rooms == nullptr || m == nullptr || Hero() == nullptr) return true;
        if (m->GetWaveroomCurrentWave() >= 0 && rooms->GetRoom(1) != nullptr &&
            m->GetMapId() == rooms->GetRoom(1)->TMXID)
          waves.insert(m->GetWaveroomCurrentWave());
        if (const auto& panel = m->GetWaveData(); panel && panel->showui && panel->maxwave == 3) panelShown = true;
        if (rooms->IsDoorOpen() && rooms->GetCurrentRoomID() == 2 && !m->waveroom_is_clear()) doorBeforeLastWave = true;
        return rooms->GetCurrentRoomID() >= 2 && rooms->IsDoorOpen();
      },
      30000);
  ASSERT_NE(Hero(), nullptr) << "the hero fell in the first wave room";
  EXPECT_TRUE(reached);
  EXPECT_EQ(waves, (std::set<int>{0, 1, 2}));
  EXPECT_TRUE(panelShown) << "the wave panel's record counts three waves";
  EXPECT_FALSE(doorBeforeLastWave);
  EXPECT_EQ(Problems("MapCreator_WaveRoom"), 0);
}

}  // namespace
