// EntityMonsterBase: the base of every opposing fighter (soldiers, elites,
// bosses, summoned monsters, split copies). On top of the AI-driven base it
// keeps its soldier row, registers with the live registry, picks its drop
// strategy, scales its numbers by difficulty when its model is built, is
// pushed back when hit, hurts the hero's side on contact every 1.2 s, owns
// six attack-shape warning indicators, and dies with kill counting, the
// door check and its drops (EntityMonsterBaseDrops.cpp holds the drop lists
// and the scaling).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entities/EntityCallBase.h"
#include "framework/clocks/SequencePool.h"
#include "maps/BattleDropData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class DropBase;
namespace TableTool {
class Soldier_soldier;
class Character_Survivor;
}  // namespace TableTool

class EntityMonsterBase : public EntityCallBase {
 public:
  static constexpr float HittedMax = 30;
  static constexpr int HittedArgsLength = 3;
  // Battle-clock seconds between two contact hits.
  static constexpr float kContactInterval = 1.2f;

  struct SkillListBase {
    std::vector<int32_t> skilllist;
  };
  struct DropData {
    int32_t GoodID = 0;
    int32_t Weight = 0;
  };
  // A weighted goods draw; nothing in the game uses it.
  struct DropRandomData {
    int32_t DropWeight = 0;
    std::vector<DropData> mDropList;
    // Each text is "goods id,weight".
    void InitDrop(const std::vector<std::string>& list);
    int32_t GetRandom() const;
  };

  // The kind of run as far as the monsters' drops and scaling tell apart.
  enum class RunKind : int32_t {
    Main = 0,             // main chapters, challenges and the other modes
    SurvivorChapter = 1,  // a survivor chapter within a main-chapter run
    MaterialDungeon = 8,  // entry source 8
    GoldDungeon = 9,      // entry source 9
    CrystalDungeon = 10,  // entry source 10
    Parkour = 11,         // entry source 11
  };
  // The kind of the run the record is in: a dungeon or parkour by its entry
  // source, else a survivor-style run is a survivor chapter.
  static RunKind CurrentRunKind();

  EntityMonsterBase();
  ~EntityMonsterBase() override;

  const TableTool::Soldier_soldier* m_SoldierData = nullptr;

  // ---- Life cycle ------------------------------------------------------------------
  std::string ModelPath() const override { return "Game/Soldier/Soldier"; }
  void OnInitBefore() override;
  void OnCreateModel() override;
  void OnInit() override;
  void StartInit() override;
  void UpdateChallengeValue() override;
  void OnDeInitLogic() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;

  // ---- Hits and contact --------------------------------------------------------------
  bool SetHitted(const HittedData& data) override;
  // A push as a hit gives it, without the hit reaction.
  void StartHittedBack(float backRatio);
  void UpdateHittedBack();
  // Puts a monster that a step took beyond the room's corners back on them.
  void KeepInsideRoom();
  void CollisionEnterExtra(engine::GameObject* o) override { TriggerEnter(o); }
  void CollisionExitExtra(engine::GameObject* o) override { TriggerExit(o); }
  void OnOverlapEnterExtra(engine::GameObject* o) override;
  void OnOverlapExitExtra(engine::GameObject* o) override;
  void TriggerEnter(engine::GameObject* o);
  void TriggerExit(engine::GameObject* o);
  void TriggerUpdate();
  void HitEntity(EntityBase* e);
  void TriggerStart() { isinTrigger = true; }
  void TriggerEnd() { isinTrigger = false; }

  // ---- Death and drops -----------------------------------------------------------------
  void OnChangeHP(EntityBase* entity, int64_t HP) override;
  void CreateGoods();
  void CreateDeadGoods(const std::vector<BattleDropData>& list);
  virtual std::vector<BattleDropData> OnGetGoodList() { return goodsList(); }
  void DeadCallBack(bool isShowEff = true, bool isCount = true, bool isClear = false) override;
  // The death drops of the run's mode.
  std::vector<BattleDropData> goodsList();
  void DropProps(std::vector<BattleDropData>& list, const TableTool::Character_Survivor& info, int32_t dropHpMax,
                 int32_t dropBombMax, int32_t dropAgentiaMax);
  void AddParkourBossDrop(std::vector<BattleDropData>& list);
  void SetCrystalDropList(std::vector<int32_t> dropList) { crystalDropList = std::move(dropList); }
  // The difficulty scaling outside and inside survivor-style runs.
  void ExcuteSoldierUp();
  void ExcuteSoldierUpInSurvivor();
  // Multiplies the holder's (1 + percent) by (1 + f), logging before and after.
  void RaiseHP(float f, const std::string& before, const std::string& after);
  void RaiseAttack(float f, const std::string& before, const std::string& after);

  // ---- Other ---------------------------------------------------------------------------------
  // The monster's maximum HP; bosses whose bar counts their copies add them.
  std::optional<int64_t> GetBossHP() override;
  // The HP bar hidden for 0.3 s (summoned monsters).
  void StartCall();
  // Starts a split family named by this monster's instance id.
  void InitDivideID();
  DropBase* GetDrop() const { return mDrop.get(); }

  // ---- Warning indicators ----------------------------------------------------------------
  engine::GameObject* TargetDistence();
  engine::GameObject* TargetCircle();
  engine::GameObject* TargetQuad();
  engine::GameObject* TargetAdjustableFan();
  engine::GameObject* TargetAdjustableRing();
  engine::GameObject* TargetFan();
  void CreateTargetDistence();
  void CreateTargetCircle();
  void CreateTargetFan();
  void CreateTargetQuad();
  void CreateAdjustableFan();
  void CreateAdjustableRing();
  void updateTargetDistence(bool active, float scale, engine::Vector3 pos) override;
  void updateTargetDistenceScale(bool active, engine::Vector3 scale, engine::Vector3 pos) override;
  void updateTargetDistanceNoFollow(bool active, float scale, engine::Vector3 pos, engine::Vector3 rota) override;
  void updateTargetCircle(bool active, float scale, engine::Vector3 pos) override;
  void updateTargetFan(bool active, float scale, engine::Vector3 pos) override;
  void updateTargetQuad(bool active, float scale, engine::Vector3 pos, engine::Vector3 rotation) override;
  void updateTargetAdjustableFan(bool active, float angle, float scale, engine::Vector3 pos,
                                 engine::Vector3 rotation) override;
  void updateTargetAdjustableRing(bool active, float inner, float scale, engine::Vector3 pos,
                                  engine::Vector3 rotation) override;

  // ---- New hooks -------------------------------------------------------------------------------
  // Just before the death drops are made.
  virtual void OnCreateDeadGoods() {}
  // After each contact hit on `e`.
  virtual void OnHitEntity(EntityBase* /*e*/) {}

  float initAngle = 180;
  engine::Ref<engine::GameObject> m_TargetDistenceP, m_TargetCircleP, m_TargetQuadP, m_TargetAdjustableFanP,
      m_TargetAdjustableRingP, m_TargetFanP;
  std::unique_ptr<DropBase> mDrop;
  Zek::Util::SequencePool mSequencePool;
  float HittedReal = 0;
  int32_t HittedBackIndex = 0;
  engine::Ref<EntityBase> triggerentity;
  float triggertime = 0;
  bool isinTrigger = false;
  std::vector<int32_t> crystalDropList;

 private:
  // An indicator made from its template on first use (none without one).
  engine::GameObject* Indicator(engine::Ref<engine::GameObject>& field, const char* path, const char* name,
                                int placement);
  void RaiseHolder(bool hp, float f, const std::string& before, const std::string& after);
  // Survivor coins for an amount: tens, then fives, then ones.
  static void SurvivorCoins(std::vector<BattleDropData>& list, int32_t g);
};
