// What the run set-up, the room sequencer and the tear-down ask of the
// subsystems that land later: the hero's attribute set and its room
// callbacks, the skills' spawned objects, the tutorial, the survivor state,
// the hero's landing and buffs, the battle camera, the loading window and
// the snapshot hand-over to the scripts. Each hook has a default that does
// what a run without that subsystem would (mostly nothing); the subsystems
// fill them when they install.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/RoomGenerateBase.h"

namespace engine {
class GameObject;
}

class RunFlowLink {
 public:
  struct Hooks {
    // ---- Cut-scene ----
    // Battle entry reported to the scripts' callback.
    std::function<void(int)> EnterBattleCallBack;

    // ---- The hero's attribute set and entity ----
    std::function<void()> ClearBattleAttributes;
    std::function<void()> InitSelfAttributes;
    std::function<void()> InitBabies;
    // The hero (or partner) object's entity initialised with a model id: by
    // default the object's entity component, when it has one.
    std::function<void(engine::GameObject*, int32_t model)> InitEntity;
    // Shows the entity's render texture on the object's "Fake3DSprite".
    std::function<void(engine::GameObject*)> ShowRenderTexture;
    std::function<void(engine::GameObject*, float)> SetCollidersScale;
    std::function<void(engine::GameObject*)> SetPartnerAI;
    // A forced HP change of the entity (kills it with a large negative value).
    std::function<void(engine::GameObject*, int64_t)> ChangeHPMust;
    // The saved run is applied to the new hero (when there is a snapshot).
    std::function<void(engine::GameObject*)> RestoreSnapshot;
    // The hero's drop into the first room (by default the landing of
    // HeroDropCtrl).
    std::function<void(engine::GameObject*)> StartDrop;
    // The level-up type of a resumed run's snapshot when it holds pending
    // level-up skills; none by default.
    std::function<std::optional<int32_t>()> PendingLevelUpType;
    // Registers the skill-choice window's proxy for a choice of `type`.
    std::function<void(int32_t type)> OpenChooseSkill;
    // A buff from the hero to the hero, with no arguments.
    std::function<void(engine::GameObject*, int32_t)> SendBuff;
    // The hero's drop attraction on or off.
    std::function<void(engine::GameObject*, bool)> SetAbsorb;
    std::function<void(engine::GameObject*)> OnInBossRoom;
    std::function<void(engine::GameObject*)> HeroOnGotoNextRoom;
    // The hero's wave-completed callback with the finished number; nothing
    // when the callback is not set.
    std::function<void(engine::GameObject*, int32_t)> WaveCompleted;
    // The hero's run tasks are evaluated at the end of the run.
    std::function<void(engine::GameObject*)> HeroTask;
    // The hero's experience, level, attack value and HP for the snapshot.
    struct HeroState {
      float exp = 0;
      int32_t level = 0;
      int64_t attack = 0;
      int64_t hp = 0;
    };
    std::function<bool(engine::GameObject*, HeroState&)> ReadHeroState;

    // ---- Skills' spawned objects and the survivor state ----
    std::function<void()> SkillGoodsInitData;
    std::function<void()> SkillGoodsDeInitData;
    std::function<void(const RoomGenerateBase::Room&)> SkillGoodsOnGotoNextRoom;
    std::function<void()> SurvivorInit;
    std::function<void()> SurvivorDeInit;
    // The number a survivor-style run is at (the parkour room, else the
    // survivor wave); none by default, and then the sequencer's number.
    std::function<std::optional<int32_t>()> SurvivorCurrentRoomID;

    // ---- Chapters of wave rooms ----
    // Whether the run's chapter is one of wave rooms (false by default), and
    // whether the map builder's wave room is clear (true by default).
    std::function<bool()> IsWaveRoomChapter;
    std::function<bool()> WaveRoomIsClear;
    // The map builder's wave data, sent with the door's opening.
    std::function<std::any()> WaveData;

    // ---- Camera, bullets, sounds, windows ----
    std::function<void()> ResetCameraPosition;
    std::function<void()> ResetCameraSize;
    std::function<void()> PlayCameraStartAnimate;
    std::function<void()> SetCameraSettleMaxBound;
    std::function<void()> SetCameraBattleMaxBound;
    // The shared bullet pool takes back every bullet it handed out.
    std::function<void()> BulletCacheAll;
    // The bullet pools of the run (shared and the hero's): take an object of a
    // bullet id (the shared pool can be made to build a new one) and give it
    // back; null without pools.
    std::function<engine::GameObject*(int32_t id, bool forceNew)> BulletGet;
    std::function<void(int32_t id, engine::GameObject*)> BulletCache;
    std::function<engine::GameObject*(int32_t id)> PlayerBulletGet;
    std::function<void(int32_t id, engine::GameObject*)> PlayerBulletCache;
    // The battle-time objects of the shared bullet pool and of the goods
    // spawners are released (the pools stay).
    std::function<void()> BulletReleaseInBattle;
    // Run tear-down: the shared pool, then the hero's, released for good.
    std::function<void()> BulletRelease;
    std::function<void()> GoodsReleaseInBattle;
    // The largest wave of the current room; 0 for a room without waves.
    std::function<int32_t()> RoomMaxWave;
    std::function<void(int32_t)> PlayUISound;
    // The loading window, whose covered step runs `covered`.
    std::function<void(std::function<void()> covered)> ShowLoading;
    // The run snapshot handed to the scripts with a status (-1 a room was
    // built, 1 the run is over).
    std::function<void(int32_t)> SnapshotSendData;
  };
  static Hooks& Get();
  static void Reset();
};
