// The room sequencer: leads the hero from room to room in one run. It keeps
// the run's rooms (number, layout, template, type), has the map builder
// build each one, finds a room clear, opens its door 2.5 s of game time
// later, carries the hero into the next room, writes the run snapshot that
// lets an interrupted run resume, and ends the run after the last room with
// "BATTLE_GAMEOVER". Every game mode changes the loop only through the
// virtual hooks. One per run, main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/clocks/SequencePool.h"
#include "framework/data/MapGoodData.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"

namespace engine {
class GameObject;
}
class RoomControlBase;
class XRandom;
namespace TableTool {
class Stage_Level_activitylevel;
}

class RoomGenerateBase {
 public:
  enum class RoomType : int32_t { eInvalid = 0, eNormal = 1, eEvent = 2, eBoss = 3 };

  struct Room {
    int32_t RoomID = 0;
    int32_t ResourcesID = 0;
    int32_t RoomHeight = 0;
    int32_t RoomWidth = 0;
    std::string TMXID;
    RoomType roomType = RoomType::eInvalid;
    float playery = 0;
    float playerx = 0;
    bool IsBossRoom() const { return roomType == RoomType::eBoss; }
    void SetBossRoom() { roomType = RoomType::eBoss; }
    // A numbered room whose layout is not known yet.
    void SetRoomID(int32_t id);
    // Fixes the layout (the save's test selection and the test preference
    // win over `id`) and reads type, template and size from it.
    void SetTmx(const std::string& id);
  };

  // A timed plan of waves inside one room: the first after `firstWaveTime`,
  // the others `waveTime` apart, each made by `OnCreateWave`.
  struct WaveData {
    WaveData(float firstWait, const std::vector<std::string>& args);
    ~WaveData() { Stop(); }
    WaveData(const WaveData&) = delete;
    WaveData& operator=(const WaveData&) = delete;
    void Start();
    void UpdateActiveData();
    void Stop();
    bool IsEnd() const;

    std::function<void()> OnCreateWave;
    float firstWaveTime = 0;
    int32_t maxWave = 1;
    float waveTime = 0;
    int32_t currentWave = 0;
    float wavealivetime = 0;
    engine::SequencePtr s_wave;
  };

  // What an in-room event window sends when it closes.
  struct EventCloseTransfer {
    int32_t windowid = 0;
    std::any data;
  };

  RoomGenerateBase();
  virtual ~RoomGenerateBase();
  RoomGenerateBase(const RoomGenerateBase&) = delete;
  RoomGenerateBase& operator=(const RoomGenerateBase&) = delete;

  // ---- The run ----
  void Init();
  void StartGame();
  void GotoNextDoor();
  void CheckOpenDoor();
  void OpenDoor() { OpenDoorDelay(2.5f); }
  void OpenDoorDelay(float seconds);
  bool IsBattleLoad();
  void EnterDoor();
  void UpdateBattleIn();
  void DeInit();
  void Clear() {}
  static void PreloadMap(int) {}

  // ---- Room number ----
  void SetCurrentRoomID(int32_t number);
  int32_t GetCurrentRoomID() const { return currentRoomID_; }
  int32_t GetMaxRoomID() const { return maxRoomID; }
  // The current room as the map values read it: its number, and the mode
  // data's map attributes and standard defence for it (none below room 1).
  MapGoodData::RunMap CurrentRunMap() const;
  void SetRoomIsBossRoom(int32_t number);
  bool GetRoomIsBossRoom(int32_t number) const;
  const Room* GetRoom(int32_t number) const;
  const std::map<int32_t, Room>& Rooms() const { return roomList; }

  // ---- Door and events ----
  bool CanOpenDoorToBool();
  bool IsDoorOpen() const;
  void PlayerHitted(int64_t change);
  void MonsterDead(engine::GameObject* entity) { OnMonsterDead(entity); }
  void EventClose(const EventCloseTransfer& t) { OnEventClose(t); }
  void SendEvent(const std::string& name, const std::any& data) { OnReceiveEvent(name, data); }
  std::any GetEvent(const std::string& name, const std::any& data) { return OnGetEvent(name, data); }
  void PlayerMove();
  float GetCurrentRoomTime() const { return mCurrentRoomTime; }
  void ShowBossDeadEvent();
  // The room hazards of challenge entries, from the enemy skills the
  // challenge set-up stored: with `onlyMonsters` the elites (while the room
  // is built), otherwise the debuff field, tornadoes, thunder cloud and
  // fireballs (after the hero has entered). Nothing outside a challenge, nothing in a room
  // whose object name holds a capital "S".
  void OnChallengeEvent(bool onlyMonsters);
  void OnCreatePowerMonsterEvent();
  void OnTornadoEvent();
  void OnCreateThunderCloudEvent();
  void OnCreateFireBallEvent();
  // One debuff field (bullet 1020005) at a random place inside the room.
  void OnCreateDebuffFieldEvent();

  // ---- Layouts ----
  std::string RandomTmx(const std::vector<std::string>& list, XRandom* random = nullptr);
  bool CanRandomTmx(const std::string& id) const;
  void AddUsedTmx(const std::string& id) { mUsedMaps.push_back(id); }
  const std::vector<std::string>& UsedMaps() const { return mUsedMaps; }

  // ---- Room objects ----
  engine::GameObject* CreateMapObject(int32_t templateNumber);
  engine::GameObject* CreateMapObject(const std::string& path);
  engine::GameObject* CreateMapObject2(const std::string& path);
  engine::GameObject* CreateMapObjectSurvivor();
  static void CacheMap(engine::GameObject* object);
  engine::GameObject* CurrentMap() const { return currentMap.Get(); }
  RoomControlBase* RoomCtrl() const;
  void AddGuildToMap(engine::GameObject* hint);
  void SetBossAreaEnable(bool enable);
  bool IsBossAreaEnable() const;
  std::pair<engine::Vector3, engine::Vector3> GetBossAreaCoordinate() const;
  void setGreenscreen();

  void SetGuideEndAction(std::function<void()> action) { mGuidEndAction = std::move(action); }
  int32_t DemonRatio() const { return mDemonRatio; }
  int32_t OpenDoorIndex() const { return opendoorIndex; }

  // ---- Hooks, in slot order (the game modes override them) ----
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual bool IsLastRoom() { return true; }
  virtual void PlayerDead() {}
  virtual void OnStartGame() {}
  virtual std::string OnGetFirstRoomTMX() { return "firstroom"; }
  virtual void OnStartGameEnd() {}
  virtual bool gotonextdoor_canopen();
  virtual void OnEnterDoorBefore() {}
  virtual void OnEnterDoorAfter() {}
  virtual std::string OnGetTmxID(int32_t roomNumber);
  virtual bool CanOpenDoor();
  virtual void OnOpenDoor() {}
  virtual void OnEventClose(const EventCloseTransfer&) {}
  virtual void OnMonsterDead(engine::GameObject*) {}
  virtual void OnPlayerHitted(int64_t) {}
  virtual void OnEnd();
  virtual void OnReceiveEvent(const std::string&, const std::any&) {}
  virtual std::any OnGetEvent(const std::string&, const std::any&) { return {}; }

  // The sequencer's class name in reports.
  virtual const char* ClassName() const { return "RoomGenerateBase"; }

  bool HadCreateRoller = false;
  bool openDoorStatus = false;
  std::function<void()> mGuidEndAction;
  std::function<void()> onOpenDoorAction;

 protected:
  void RandomNextRoom();
  void RandomNextRoomSurvivor();
  // The chapter has no rooms: noted as the content's fault for the runner.
  void NoteNoRooms();
  // The room number with its breadcrumb; every assignment clears the boss HP record.
  void SetRoomNumber(int32_t number, const std::string& breadcrumb);
  void OpenDoorNow();
  // A resumed run's snapshot that fits this chapter; false (reported) when
  // it names another chapter, a room outside it or a layout that is missing.
  bool SnapshotFits(int32_t room, const std::string& tmx);

  // The activity level row of a room or wave number (null, reported by the
  // run record, when missing).
  static const TableTool::Stage_Level_activitylevel* LevelRow(int32_t number);
  // Has the map builder build one wave into the current room from a layout.
  void CreateWaveMap(const std::string& tmxid, int32_t resourcesid, RoomType type = RoomType::eInvalid);
  // Shuts the current room's door.
  void CloseDoor();
  // An event name the sequencer does not expect: reported, not handled.
  void ReportUnexpectedEvent(const std::string& name);

  std::vector<std::string> mUsedMaps;
  std::map<std::string, engine::Ref<engine::GameObject>> mapList;
  std::map<int32_t, Room> roomList;
  int32_t maxRoomID = 0;
  int32_t opendoorIndex = -1;
  engine::Ref<RoomControlBase> roomCtrl;
  engine::Ref<engine::GameObject> currentMap;
  float mCurrentRoomTime = 0;
  Zek::Util::SequencePool mSequencePool;
  int32_t mDemonRatio = 100;

 private:
  int32_t currentRoomID_ = 0;
  // The run has ended through the last door: later contacts with that door
  // end nothing more (the run's tasks, snapshot and game over go out once).
  bool runEnded_ = false;
};
