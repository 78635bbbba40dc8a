// The monster kinds' link to the battle, the rooms and the side modes: the
// room and door state, the game mode and its current wave, the run's kill
// counters, the survivor-mode drop counters, the pickup makers, the drop
// strategy and the tuning values of the scripts. Every hook has a safe
// default so that a monster lives on its own; the battle and the rooms fill
// them when they install. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maps/BattleDropData.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

class EntityBase;
class EntityManager;
class EntityMoveControl;
class EntityAttackControl;
namespace TableTool {
class Soldier_soldier;
}

// The kind of run as far as the monsters' drops and scaling tell apart.
enum class MonsterRunKind : int32_t {
  Main = 0,             // main chapters, challenges and the other modes
  MaterialDungeon = 8,  // entry source 8
  GoldDungeon = 9,      // entry source 9
  CrystalDungeon = 10,  // entry source 10
  Parkour = 11,         // entry source 11
  SurvivorChapter = 1,  // a survivor chapter within a main-chapter run
};

// The wave a monster belongs to: its prop caps and its attribute strings.
struct MonsterWave {
  int32_t DropHpMax = 0;
  int32_t DropBombMax = 0;
  int32_t DropAgentiaMax = 0;
  std::vector<std::string> Attributes;
};

// The survivor mode's run-wide counters.
struct SurvivorDropCounters {
  int32_t hpDropCount = 0;
  int32_t bombDropCount = 0;
  int32_t agentiaDropCount = 0;
  int32_t currentWave = 0;
};

// A monster's drop strategy (the rooms' drop rules): asked on every HP
// change and at death.
class MonsterDrop {
 public:
  enum class Kind { Default, Gold, Challenge101 };
  virtual ~MonsterDrop() = default;
  virtual void Init(const TableTool::Soldier_soldier* /*row*/, int64_t /*maxHP*/) {}
  virtual std::vector<BattleDropData> GetHittedList(int64_t /*hp*/) { return {}; }
  virtual std::vector<BattleDropData> GetDropDead() { return {}; }
};

class MonsterLink {
 public:
  struct Hooks {
    // ---- Controllers ------------------------------------------------------------
    // A new move controller and a new aim controller for an AI-driven entity;
    // none by default (the entity stands and keeps its facing).
    std::function<std::unique_ptr<EntityMoveControl>(EntityBase&)> MakeMoveControl;
    std::function<std::unique_ptr<EntityAttackControl>(EntityBase&)> MakeAttackControl;

    // ---- Registry --------------------------------------------------------------
    // The run's live registry, or none (the default).
    std::function<EntityManager*()> Registry;

    // The battle node part bodies are made under, and the bullet node balls
    // go back to; none (the scene root) by default.
    std::function<engine::Transform*()> BattleNode;
    std::function<engine::Transform*()> BulletNode;
    // The node parked pool objects wait under; none by default (the pools
    // then keep a hidden node of their own).
    std::function<engine::Transform*()> PoolNode;
    // The UI root node the fan indicator hangs under; none by default.
    std::function<engine::Transform*()> UIRootNode;
    // The run's room event: a subscription token, and its end; none.
    std::function<int32_t(std::function<void()>)> SubscribeRoomChange;
    std::function<void(int32_t)> UnsubscribeRoomChange;
    // Plays an effect of the effect table at a point; nothing by default.
    std::function<void(int32_t, engine::Vector3)> PlayEffectAt;
    // Fires one bullet of a weapon from a node at a yaw; nothing by default.
    std::function<void(EntityBase&, int32_t weaponId, engine::Transform* from, float yaw)> CreateBullet;

    // The entity template path of a character id (the room builder's node
    // path of the id's kind followed by the id); empty (none) by default.
    std::function<std::string(int32_t)> EntityPath;

    // ---- Room and door ---------------------------------------------------------
    // The room state is Runing; true by default.
    std::function<bool()> RoomRunning;
    // The room sequencer found the room clear (its door is open); false.
    std::function<bool()> DoorOpen;
    // A mode manager with a room sequencer exists; false by default.
    std::function<bool()> HasRoomSequencer;
    // The sequencer's clear test; nothing by default.
    std::function<void()> CheckOpenDoor;
    // A breadcrumb of the crash reporter (code, message); nothing by default.
    std::function<void(int32_t, const std::string&)> dotLogStrMsg;
    // The current room number of the run; 0 by default.
    std::function<int32_t()> CurrentRoomID;

    // ---- Game mode --------------------------------------------------------------
    std::function<MonsterRunKind()> RunKind;
    // The run record has mode data (scaling runs only then); true.
    std::function<bool()> HasModeData;
    // Experience drops are allowed; true by default.
    std::function<bool()> ChallengeDropExp;
    // The mode's monster attribute strings outside survivor-style runs.
    std::function<std::vector<std::string>()> MonsterTmxAttributes;
    // The current wave of the run's mode (drops); none by default.
    std::function<std::optional<MonsterWave>()> CurrentWave;
    // The attribute strings of the current wave or parkour room (scaling);
    // none by default.
    std::function<std::optional<std::vector<std::string>>()> WaveAttributes;
    // The final wave of the map builder is running; false by default.
    std::function<bool()> IsFinalWave;
    // The gold dungeon's output rate, when its row exists; none by default.
    std::function<std::optional<float>()> GoldOutputRate;
    // The survivor mode's run-wide counters (kept here by default).
    std::function<SurvivorDropCounters&()> SurvivorCounters;
    // The bomb and potion prop kinds of the current chapter and wave.
    std::function<std::vector<int32_t>()> DropBombs;
    std::function<std::vector<int32_t>()> DropAgentias;

    // ---- Pickups and kills -------------------------------------------------------
    // Gold and experience split into pickups; none by default.
    std::function<std::vector<BattleDropData>(int32_t)> GetGoldList;
    std::function<std::vector<BattleDropData>(int32_t)> GetExpList;
    // Scatters the drops at a point within a radius; nothing by default.
    std::function<void(const std::vector<BattleDropData>&, engine::Vector3, float)> CreateGoods;
    // The drop strategy of a kind; one that drops nothing by default.
    std::function<std::unique_ptr<MonsterDrop>(MonsterDrop::Kind)> MakeDrop;
    // The run record counts a killed boss / monster by character id.
    std::function<void(int32_t)> AddKillBoss;
    std::function<void(int32_t)> AddKillMonsters;
    // Adds to the live-enemy count; nothing by default.
    std::function<void(int32_t)> AddEnemyCount;
    // Maximum HP a monster of that id would have in the current mode.
    std::function<int64_t(int32_t)> GetMaxHP;
    // A hit of the body kind from the source, with a sound; a skill hit.
    std::function<void(EntityBase* target, EntityBase* source, int64_t value, int32_t soundId)> SendHitBody;
    std::function<void(EntityBase* target, EntityBase* source, int64_t value)> SendHitSkill;

    // The run's boss bar grows by a boss's total (the battle also sends its
    // boss-bar notification with the entity); nothing by default.
    std::function<void(int64_t, EntityBase&)> AddBossMaxHP;
    // Makes the strengthened aura emit from the monster's mesh; nothing.
    std::function<void(engine::GameObject& effect, EntityBase&)> InitStrenghMesh;

    // ---- Death looks -----------------------------------------------------------------
    // Flings the body of a dying survivor soldier when it carries the fling;
    // the seconds to wait before the body goes, or a negative value when it
    // has none (the default).
    std::function<float(EntityBase&)> PlayDeathFling;
    // Gives a survivor soldier's body its squash loop when it has none.
    std::function<void(EntityBase&)> EnsureSquash;
    // Puts the flung body back in its normal pose.
    std::function<void(EntityBase&)> ResetDeathFling;
  };
  static Hooks& Get();
  static void Reset();
};
