// The battle's service point: static members only, the one place through
// which every subsystem reaches the battle. It holds the pause counter (the
// only owner of the engine's time scale) and the game state, the two
// holders of battle services and the hero, the main-chapter run start, the
// live-enemy counter and the monster deaths, the game's seeded random draws
// and weighted picks, the sides of entities, the splitting of gold and
// experience into pickups, small settings and per-day counters, and the
// services the scripts call. Installing it fills the base's GameLogic link,
// so the framework's pause, random, in-run and quality calls land here.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "maps/BattleDropData.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class BattleModuleData;
class SelfAttributeData;
class EntityBase;
class GameManager;
struct HitStruct;
struct HitBulletStruct;
enum class HitType : int32_t;
enum class HitSourceType : int32_t;
enum class EElementType : int32_t;
namespace engine {
class AnimationCurve;
}
class HoldManager;
class MapCreator;
class ReleaseManager;
class RoomGenerateBase;

class GameLogic {
 public:
  enum class EGameState : int32_t { Main = 0, Gaming = 1, Pause = 2, Over = 3 };

  static constexpr float RoomScaleZ = 1.23f;
  static constexpr float laserHitHeight = 0.8f;
  static constexpr const char* QualityString = "SettingQuality";
  // The random generator's seed at first use.
  static constexpr uint64_t kFirstSeed = 20240601u;

  // ---- Installation --------------------------------------------------------------
  // Fills the base's GameLogic link with this service point (the game's
  // install step).
  static void Install();
  // Fills the stage tables' questions about the run in progress (part of
  // Install).
  static void InstallStageRun();
  // Fills the save's questions about the run record: its current chapter,
  // which a newly opened chapter or a new best layer moves (part of Install).
  static void InstallRunRecord();
  // Back to the values of a first use (the engine reset, tests).
  static void ResetState();

  // ---- Pause and state ---------------------------------------------------------------
  // +1 (true) or -1 (false), then the engine's time scale is 1 while the
  // counter is below 1, else 0. Nothing clamps the counter: each pausing
  // window takes away exactly what it added.
  static void SetPause(bool pause);
  // The same count, the time scale left alone (scripts).
  static void SetPauseOnlyActor(bool pause);
  static bool Paused() { return bPause > 0; }
  // The running time scale the slow motions set (1 otherwise): the engine
  // takes it at once while the counter is below 1, and again when the last
  // pause is taken away.
  static float TimeScale() { return mTimeScale; }
  static void SetTimeScale(float scale);
  static void SetGameState(EGameState state);
  static bool InGame() { return mInGame; }
  // Also shows or hides the battle camera's object.
  static void SetInGame(bool gaming);

  // ---- Holders and hero ---------------------------------------------------------------
  static HoldManager* Hold();
  static ReleaseManager* Release();
  static void SetHold(HoldManager* hold);
  static void SetRelease(ReleaseManager* release);
  // The running battle's room sequencer and room map; null outside a run or
  // before the run set-up made them.
  static RoomGenerateBase* RoomSequencer();
  static MapCreator* RoomMap();
  // The style text of the current room while a run is set up (its mode
  // manager with the room sequencer, the battle-scene holder and the run
  // record exist), from the chapter or activity row; empty otherwise.
  static std::string RoomStyle();
  // The room and stick state of the running battle; null without one.
  static GameManager* Game();
  // The run record (kept by the long-lived holder for the whole application).
  static BattleModuleData& BattleData();
  // The hero of the running battle, or null.
  static engine::GameObject* Self();
  // The long-lived hero attribute set, made on first use.
  static SelfAttributeData& SelfAttribute();
  // A new hero attribute set, already assembled, on every call (for the
  // display screens).
  static std::unique_ptr<SelfAttributeData> SelfAttributeShow();

  // ---- Run start -------------------------------------------------------------------------
  static void PlayBattle_Main();
  static void ResetInitData();
  // Plays the opening cut-scene (scenes 1 to 5), then `endAction`.
  static void CreateEnterAnimator(std::function<void()> endAction);
  static void SetDebugQualityLevel(int level);

  // ---- Live enemies and monster deaths -----------------------------------------------
  // Never below 0.
  static int32_t EnemyCount() { return enemyCount; }
  // Adds `value` (it does not assign), then clamps at 0.
  static void EnemyCount(int32_t value);
  static void MonsterDead(const std::vector<std::string>& record);
  // The boss-room follow-up of a death.
  static void MonsterDead(engine::GameObject* monster);

  // ---- Pooled objects (null, or destroyed on return, without a battle) ---------------
  static engine::GameObject* EffectGet(std::string_view key);
  static void EffectCache(engine::GameObject* o);
  static engine::GameObject* MapEffectGet(std::string_view path);
  static void PlayEffect(int32_t fxId, engine::Vector3 position);
  static engine::GameObject* PlayEffectWithRet(int32_t fxId, engine::Vector3 position);
  static void PlayEffect(const std::string& path, engine::Transform* parent);
  static engine::GameObject* HoldGet(const std::string& key);
  static void HoldCache(engine::GameObject* o);
  static int32_t GetBulletID() { return BulletID++; }
  // The room hazard bullet 1020006 from the shared pool at a random place in
  // the room, heading for the hero, its capsule 0.7 wide; null without a
  // battle or a pooled bullet (GameLogicHazards.cpp).
  static engine::GameObject* CreateTornado();

  // ---- The run's entity pools (none, id 0 or nothing outside a run) ------------------
  static engine::GameObject* EntityGet(int32_t key, bool isForceNew);
  static engine::GameObject* EntityBodyGet(int32_t id, bool isForceNew);
  static void EntityCache(int32_t id, engine::GameObject* o, int32_t maxcount);
  static void EntityBodyCache(int32_t id, engine::GameObject* o, int32_t maxcount);
  // A parked entity object of any id, with its id; none and 0 when none.
  static engine::GameObject* EntityGetRandomExist(int32_t& id);
  static void ReleaseCacheEntity(int32_t id);
  static void ReleaseAllEntities();
  // The maximum HP a monster of that character id has under the current
  // mode's monster attributes (boss-bar totals); 0 for an id without a row.
  static int64_t GetMaxHP(int32_t charId);

  // ---- Random draws (the game's one seeded generator) --------------------------------
  // Uniform in [min, max], both ends included.
  static float Random(float min, float max);
  // Uniform in [min, max], both ends included, in 2^24 even steps of one
  // integer draw, so that every step is exact in a float.
  static float RandomFloat(float min, float max);
  // Uniform integer in [min, max); min when max <= min.
  static int32_t Random(int32_t min, int32_t max);
  // The same over the whole 64-bit range (bounds are not cut to 32 bits).
  static int64_t Random(int64_t min, int64_t max);
  // A uniform draw in [0, 1] below `percent`.
  static bool RandomPercent(float percent);
  static void SetRandomSeed(uint64_t seed);
  // -1 on bad input (reported) and when no element reaches the draw (all
  // weights 0).
  static int32_t GetRandomElementWithWight(const std::vector<int32_t>& A, const std::vector<int32_t>& B);
  static std::vector<int32_t> GetRandomElementsWithWeight(const std::vector<int32_t>& A, const std::vector<int32_t>& B,
                                                          int32_t N);
  static int32_t GetRandomElements(const std::vector<int32_t>& A);
  static std::vector<int32_t> GetRandomNumbers(int32_t N, int32_t m);

  // A free cell within `range` cells of the entity, as world x and z; the
  // entity's own x and z when there is none.
  static void RandomItem(engine::GameObject* entity, int range, float& endx, float& endz);

  // ---- Targets, teams and lines --------------------------------------------------------
  static engine::GameObject* FindTarget(engine::GameObject* self);
  // Whether a shot from `me` reaches `other` without an inner or outer wall
  // between (the answer is also stored on `other`).
  static bool GetCanHit(engine::GameObject* me, engine::GameObject* other);
  // Whether stones or water stand between two entities.
  static bool CheckLine(engine::GameObject* self, engine::GameObject* other);
  // 0 missing; 1 the hero and its pets and part bodies; 2 every other entity.
  static int32_t GetTeam(const engine::GameObject* entity);
  static bool IsSameTeam(const engine::GameObject* me, const engine::GameObject* other);

  // ---- Drops ----------------------------------------------------------------------------
  static std::vector<BattleDropData> GetGoldList(int32_t gold);
  static std::vector<BattleDropData> GetExpList(int32_t exp);

  // The death mark of skill 1023 at the entity, registered as its goods.
  static void DeadAction(engine::GameObject* entity);

  // ---- The room sequencer's and the dungeons' answers ------------------------------------
  static void SetBossAreaEnable(bool isEnable);
  static bool IsBossAreaEnable();
  static std::pair<engine::Vector3, engine::Vector3> GetBossAreaCoordinate();
  static void genGreenscreen();
  // The parkour controller's distance run and countdown, each the largest
  // integer not above it.
  static int32_t GetParkourMoveDis();
  static int32_t GetParkourRemainTime();
  static void CallPetEquip(int32_t equipId);

  // ---- Active-skill energy ------------------------------------------------------------
  static void AddIntegral(int32_t value, int64_t max);
  static void SetIntegral(float percent);
  // Spends one activation after the active skill fired.
  static void ClearIntegral();
  static void ActiveSkill();

  // ---- Settings and counters -------------------------------------------------------
  static int32_t AdventureMode();
  static void SetAdventureMode(int32_t value);
  static int32_t Main_Stage();
  static void SetMain_Stage(int32_t value);
  static int32_t QualityID();
  static void SetQualityID(int32_t value);
  static bool GetShake();
  static void SetShake(bool shake);
  static void UpdateDiffcultValue(const std::string& key, int32_t value);
  // Day of the year (1..366) of 1970-01-01 00:00 UTC plus `timeStamp` seconds.
  static int32_t GetDayInYearFromTimeStamp(int64_t timeStamp);
  static int32_t GetDailyPassCount();

  // ---- Services the scripts call ------------------------------------------------------
  static void RegApplicationEvent(const engine::Callback<void(bool)>& action);
  // A value of 1024 characters or more keeps its first 1000.
  static void SetCrashReportMeta(const std::string& key, const std::string& value);
  static void OpenURL(const std::string& url);
  static void OpenURLToAppStore();
  static void updateFPS(int32_t fps) { FPS = fps; }
  static void showFPS(int32_t status) { ShowFPS = status == 1; }
  static void setDebugLogView(bool enable);
  static void HeroStealth() { Stealth = !Stealth; }
  // Folder name -> level names (files starting with "L", not ending in "a",
  // without their last 4 characters) below the level folder of
  // `streamingAssetsPath`.
  static std::map<std::string, std::vector<std::string>> HandleStageNameList();
  static void SaveDamageTrack();
  static std::string GetDamageTrackDotInfo();
  static void ResetRectTransform(engine::RectTransform* t);
  // Instantiates "UIPanel/MainUI/PowerUpdate" under the front event layer and
  // shows the change.
  static void ShowPowerUpdate(int64_t before, int64_t after);
  // Only when assets load from bundles: the bundle configuration.
  static void LoadAssetBundleConfig();

  // ---- Screen metrics, render resolution and UI placement (GameLogicScreen.cpp) -----
  // Computes the UI metrics below from the engine's screen size; later calls
  // keep them while the screen keeps its size (a resized desktop window is
  // followed) or a fixed size was set (SetScreenSize of the link).
  static void InitScreenMetrics();
  // The quality setting's render width (a stored quality outside 1..6 counts
  // as 6).
  static void UpdateResolution();
  static void ResetMaxResolution();
  // Applies (res, matching height) when the screen is at least that large and
  // returns true; else applies the screen's own size and returns false.
  static bool SetResolution(int32_t res);
  // Applies a render size: nothing for the width applied last; below 1920 both
  // values are raised by 1.5.
  static void SetResolution(int32_t width, int32_t height);
  static engine::Vector2 GetScreenPoint(engine::Vector3 worldPos);
  // The screen point of `worldPos` in `rectTrans`'s local space through the UI
  // camera, plus (0, 50).
  static engine::Vector2 GetTipPos(engine::RectTransform* rectTrans, engine::Vector3 worldPos);
  static engine::Rect CalRectByCanvas(engine::Canvas* c, engine::Vector2 uiSize);
  // The tip kept inside the canvas; the arrow (when given) points at the
  // off-screen point, or is hidden when the tip was not moved.
  static engine::Vector2 GetClampPos(engine::Vector3 worldPos, engine::Canvas* canvas, engine::RectTransform* rectTrans,
                                     engine::Transform* arrow);

  static constexpr int32_t DesignWidth = 1334;
  static constexpr int32_t DesignHeight = 750;
  static constexpr float DesignRatio = static_cast<float>(DesignWidth) / static_cast<float>(DesignHeight);
  static inline int32_t ScreenWidth = 0;
  static inline int32_t ScreenHeight = 0;
  static inline float ScreenRatio = 0;
  static inline int32_t ResolutionWidth = 0;
  static inline int32_t ResolutionHeight = 0;
  static inline int32_t Width = 0;
  static inline int32_t Height = 0;
  static inline float WidthScale = 0;
  static inline float HeightScale = 0;
  static inline float OffW = 0;
  static inline float OffH = 0;
  static inline engine::Vector2 ScreenSize;
  static inline float WidthScaleAll = 1;
  static inline const std::map<int32_t, int32_t> mQualitys = {{1, 480},  {2, 720},  {3, 1080},
                                                              {4, 1920}, {5, 2160}, {6, 4096}};
  static inline int32_t mBeforeWidth = -1;
  // A fixed UI size was set (tools and tests): the screen's size is not followed.
  static inline bool screenSizeFixed = false;

  // ---- Hits and buffs (GameLogicHits.cpp) -----------------------------------------------
  // Each sender builds the hit record by its source's rules and hands it to
  // the target as command 0; the builders return the record unsent. The type
  // rule: a value of 1 or more is a heal (Add), else the given type.
  static HitStruct GetHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                const HitBulletStruct* bulletdata, HitSourceType sourcetype, EElementType element,
                                int32_t buffid, int32_t soundid);
  static HitStruct GetBulletHitStruct(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                                      const HitBulletStruct* bulletdata, EElementType elementType);
  static HitStruct GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                      const HitBulletStruct* bulletdata, int32_t soundid, EElementType elementType);
  static HitStruct GetTrapHitStruct(EntityBase* target, int64_t beforehit);
  static HitStruct GetTrapHitStruct(int64_t beforehit, int32_t soundid);
  static HitStruct GetBodyHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid = 4100001);
  static HitStruct GetBuffHitStruct(EntityBase* source, int64_t beforehit, EElementType element, int32_t buffid);
  static HitStruct GetReboundHitStruct(EntityBase* source, const HitStruct& hs);
  static HitStruct GetSkillHitStruct(EntityBase* target, EntityBase* source, int64_t beforehit, EElementType element);
  static HitStruct GetSkillHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid);
  static HitStruct GetRecoverStruct(int64_t value);
  static void SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                             const HitBulletStruct* bulletdata, EElementType elementType);
  static void SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                             const HitBulletStruct* bulletdata, int32_t soundid, EElementType elementType);
  static void SendHit_Trap(EntityBase* target, int64_t beforehit);
  static void SendHit_Trap(EntityBase* target, int64_t beforehit, int32_t soundid);
  static void SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit);
  // Nothing unless beforehit is below 0.
  static void SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit, int32_t soundid);
  static void SendHit_Buff(EntityBase* target, EntityBase* source, int64_t beforehit, EElementType element,
                           int32_t buffid);
  static void SendHit_Rebound(EntityBase* target, EntityBase* source, const HitStruct& hs);
  static void SendHit_Skill(EntityBase* source, EntityBase* target, int64_t beforehit);
  static void SendHit_Skill(EntityBase* source, EntityBase* target, int64_t beforehit, EElementType element);
  static void SendHit_Skill(EntityBase* target, int64_t beforehit);
  static void SendHit_Skill(EntityBase* target, int64_t beforehit, int32_t soundid);
  // Always Add, whatever the sign.
  static void Send_Recover(EntityBase* target, int64_t value);
  static void SendBuff(EntityBase* target, EntityBase* source, int32_t buffid, std::vector<float> args);
  static void SendBuff(EntityBase* target, int32_t buffid, std::vector<float> args);
  static void SendBuffInternal(EntityBase* target, EntityBase* source, int32_t buffid,
                               std::optional<std::vector<float>> args);
  static void RemoveBuff(EntityBase* target, int32_t buffid, std::vector<float> args);
  // "Att_Fire", "Att_Poison", "Att_Thunder", "Att_Ice"; eNone otherwise.
  static EElementType GetElement(const std::string& value);
  static std::string GetHitTypeStr(HitType hType);
  static std::string GetElementTypeStr(EElementType eType);
  // The floating text of an applied hit, then the Crit camera shake for hits
  // of enemies' bullets and bodies and for traps.
  static void CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs);
  // Nothing while more than 150 texts are in use.
  static void CreateHpChanger(EntityBase* target, const std::string& element, int64_t realHit, const std::string& type);
  static void ShowHPMaxChange(int64_t change);
  static engine::GameObject* HpChangerCanvas();
  static engine::GameObject* CreateHpSlider();
  // Curve `curve` (0..2) of the hit type's floating-number animation.
  static const engine::AnimationCurve* GetHPChangerAnimation(HitType type, int32_t curve);

  // ---- Fields (the scripts read and write most of them) ---------------------------------
  static inline int32_t FPS = 60;
  static inline bool ShowFPS = false;
  static inline EGameState GameState = EGameState::Main;
  static inline int32_t My_EquipID = 0;
  static inline bool mInGame = false;
  static inline int32_t BulletID = 0;
  static inline int32_t Noinjury = 0;
  static inline int32_t Freeze = 0;
  static inline int32_t Rifleman = 0;
  static inline int64_t Weapondamage = 0;
  static inline float integral = 0;
  static inline std::map<int32_t, int32_t> dic_Task;
  static inline std::vector<std::vector<std::string>> var_entitylist;
  // Everyone who hears each counted monster death, in the order added.
  static inline engine::Event<> entityDeadAction;
  static inline bool Stealth = false;
  static inline int32_t killMonsterCount = 0;
  static inline int32_t EffectQualityLevel = 2;
  static inline int32_t FPSLowCount = 0;
  static inline bool IsLongPhone = false;
  static inline bool IsShowDamageDisplay = false;
  static inline bool IsRemoveOutSideMonsterClose = false;
  static inline std::string HeroDetailData;
  static inline bool IsExtBabyAutoAttack = true;
  static inline float bossDiffHpFx = 0;
  static inline float monsterDiffHpAdd = 0;
  static inline float CrystalVipSpeed = 0;
  static inline bool IsWaveClearMonster = false;
  static inline int32_t PreParkourRank = 1;
  static inline int32_t NewParkourRank = 100;
  static inline std::string ParkourRankData;
  // The engine's streaming-assets folder (a setting of the program).
  static inline std::string streamingAssetsPath;

 private:
  static inline int32_t bPause = 0;
  static inline float mTimeScale = 1;
  static inline int32_t enemyCount = 0;
  static inline engine::Ref<HoldManager> _Hold;
  static inline engine::Ref<ReleaseManager> _Release;
  static inline bool screenMetricsReady = false;
};
