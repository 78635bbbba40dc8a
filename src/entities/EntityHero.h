// EntityHero: the entity the player steers, the one hero of a run and the
// battle's self. It records where it walked, takes knock-backs and frontal
// shield hits, applies level-up attributes, decides what its death means
// (revive, next hero, end of run), collects pickups, keeps the magnet and
// the move callbacks, and passes doors into the next room.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entities/EntityBase.h"
#include "entities/LabTalentBase.h"
#include "entities/PickupFaces.h"

namespace TableTool {
class Skill_babyslotin;
class Pass_Task;
class Event_Newbie_task;
class Event_7Grow_task;
}  // namespace TableTool

struct JoyData;
class AIHeroAuto;
class SuperSkillBase;
class EntityBabyBase;
class EntityExtBabyBase;
class HeroAttackControl;
class MoveControl;
namespace engine {
class Sequence;
}

class EntityHero : public EntityBase {
 public:
  struct LevelUpData {
    std::string name;
    int64_t value = 0;
  };
  // Script-made move callback records; a record is registered once.
  struct EventMoveStartData {
    std::function<void()> mEvent;
    float delay = 0;
  };
  struct EventMovingData {
    std::function<void(const JoyData&)> mEvent;
    float delay = 0;
  };
  struct EventMoveEndData {
    std::function<void()> mEvent;
    float delay = 0;
  };

  // Food id to the effect played when such a food is collected.
  static const std::map<int32_t, int32_t> AbsorbDic;
  // The candidate colour buffs of each colour skill.
  static const std::map<int32_t, std::vector<int32_t>> ColorSkillBuffs;
  static constexpr int32_t kEquipAbsorbKey = 9999;
  static constexpr int32_t kEquipAbsorbEffect = 1200003;
  static constexpr float kNoRange = 2147483648.0f;

  // A notification through the window system's default core; nothing while
  // there is none.
  static void SendNotification(const std::string& name, const std::any& body = {});
  // The role id of the hero about to fight: the run's line-up, the stored
  // choice before a run.
  static int32_t CurHeroId();

  EntityHero();
  ~EntityHero() override;

  // ---- Hero entity (EntityHero.cpp) ------------------------------------------------
  void OnInitBefore() override;
  void OnInit() override;
  void StartInit() override;
  void OnCreateModel() override;
  void InitCharacter() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  bool SetHitted(const HittedData& data) override;
  void StartHittedBack(float ratio);
  HittedData OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) override;
  void OnDeInitLogic() override;
  void OnDeadBefore() override {}
  void OnSetFlying(bool /*fly*/) override {}
  void SetCollider(bool enable) override { EntityBase::SetCollider(enable); }
  bool IsHeroObject() const override { return true; }
  void LevelUp();
  void OnLevelUpEvent(int32_t level);
  void ExcuteLevelUpAttributes(std::string_view name, int64_t value) override;
  void UnInstallskillsOverlyingList();
  void SetPoints(engine::Vector3 pos);
  engine::Vector3 GetPassbyPoint(float time) const;
  int32_t HittedArgsLength() const { return 3; }

  // ---- Death, revival and hero switch (EntityHeroDeath.cpp) -----------------------------
  void OnChangeHP(EntityBase* entity, int64_t HP) override;
  void Reborn_Dead();
  void FellGround();
  void DeadCallBack(bool isShowEff = true, bool isCount = true, bool isClear = false) override;
  void DoReborn();
  // Refused (false, reported) unless the hero is down and a revive is left.
  bool DoRebornInternal();
  void Reborn_DeadEnd();
  void Reborn_DeadEndInternal();
  void Switch_Dead();
  void OnDeInit() override;

  // ---- Pickups and move callbacks (EntityHeroPickups.cpp) -------------------------------
  void AbsorbFoods(PickupFood& food);
  void AbsorbFoods(PickupSurvivorFood& food);
  void AbsorbEquips(PickupEquip& equip);
  float GetAbsorbTime(int32_t foodId) const;
  void UpdateAbsorbTime(int32_t foodId);
  void SetAbsorb(bool enable, int32_t source);
  bool GetAbsorbEnable() const { return mAbsorb > 0; }
  void SetAbsorbRangeMax(bool /*max*/) {}
  void AddMoveStart(std::shared_ptr<EventMoveStartData> data);
  void AddMoving(std::shared_ptr<EventMovingData> data);
  void AddMoveEnd(std::shared_ptr<EventMoveEndData> data);
  // Callbacks compare by identity: the record's callback of that target.
  void RemoveMoveStart(const std::shared_ptr<EventMoveStartData>& data);
  void RemoveMoving(const std::shared_ptr<EventMovingData>& data);
  void RemoveMoveEnd(const std::shared_ptr<EventMoveEndData>& data);
  void DoMoveStart();
  void DoMoving(const JoyData& data);
  void DoMoveEnd();

  // ---- The run's task counters (EntityHeroTask.cpp) -----------------------------------
  // One task row of the pass, newcomer or growth tables, as the counting
  // reads it.
  struct taskData {
    int32_t TaskID = 0;
    std::string CompletionConditions;
    std::string ConditionsType;
    int32_t Buff = 0;
    int32_t EquipType = 0;
    int32_t GeneType = 0;
    std::string Status;
    int32_t SoldierType = 0;
    std::string StageType;
    int32_t kills = 0;
    int32_t Times = 0;
    static taskData FromPassTask(const TableTool::Pass_Task& row);
    static taskData FromNewbieTask(const TableTool::Event_Newbie_task& row);
    static taskData FromSevenGrowTask(const TableTool::Event_7Grow_task& row);
  };
  // At the end of a run: adds this run's share of every task of the three
  // tables to the battle's task counters.
  void Task();
  // Adds the run's share of every task in `list` (read from the battle's
  // hero, whichever hero it is called on).
  static void HandleTaskData(const std::vector<taskData>& list);

  // ---- Room passage and small extras (EntityHeroRooms.cpp) -----------------------------
  void OnOverlapEnterExtra(engine::GameObject* o) override;
  void TriggerDoor(engine::GameObject* door);
  void OnGotoNextRoom();
  virtual void Action_OngotoNextRoom();
  void CheckColorSkill();
  void setAutoPass(bool on);
  void UpdateChallengeValue() override;
  void OnSetPositionBy(engine::Vector3 pos) override;
  void DoRunBubble(float distance);
  void SetSprintEffectEnable(bool on);
  void NoAttackTest();

  // ---- Level-up skill choice (EntityHeroSkillChoice.cpp) -------------------------------
  void InitSkillList();
  // Nine ids for an ordinary choice and for the first choice of a run.
  std::vector<int32_t> GetSkill9();
  std::vector<int32_t> GetFirstSkill9();
  void checkUpdateSkill();
  void GetTotalSkillList(std::vector<int32_t>& list);
  void GetRandomSkills(std::vector<int32_t>& list, std::vector<int32_t>& result);
  // A uniformly drawn pool skill; 0 for an empty pool.
  int32_t GetRandomSkill();
  void LearnSkill(int32_t skillId);
  void LearnExtraSkill(int32_t skillId);
  void OnLearnSkill(int32_t skillId);
  int32_t GetLearnSkillCount() const { return static_cast<int32_t>(mLearnSkillList.size()); }
  bool GetCurHeroSkill(int32_t skillId) const;
  const std::vector<int32_t>& GetEquipSkills() const { return equipskills; }
  // Changes the drone energy by n, up to the total and not below 0; a change
  // refreshes the energy display at the next step.
  void UpdateCurPetEnergy(int32_t n);
  bool IsCardSkillUnlock(int32_t group, int32_t skillId) const;

  // ---- The pets' drone skills (EntityHeroDroneSkills.cpp) --------------------------------
  // At a level-up each pet carrying the buff 10006 may get a drone skill.
  void GetEquipSkillInBattle();
  // One drone skill drawn for the pet from the pool; 0 for none.
  int32_t GetBabyEquipSkill(const std::string& petId);
  // Brings the pool up to date for that pet.
  void CheckUpdateBabySkill(const std::string& petId);
  // The draw weight of a pool skill in the current stage.
  int32_t SkillWeight(int32_t skillId) const;

  // ---- The hero's drones (EntityHeroDrones.cpp) -------------------------------------------
  // A permanent drone for a learned drone weapon skill (when drones may fight).
  void AddWeaponSkill(int32_t skillId) override;
  // The timed drone of an equipment item, paid with drone energy.
  void CallAutoEquip(int32_t equipId);
  // The slot of a weapon family, -1 when it has none.
  int32_t GetWeaponSlotIdBySkill(int32_t familyId) const;
  // A drone entity of the character id beside the hero; none without a hero,
  // template or pet component.
  EntityBabyBase* CreateExtBaby(int32_t charId);
  // The script layer's test button: the skill for every pet with the drone buff.
  void GetEquipSkillInBattle_Test(int32_t skillId);
  // A next-level drone weapon skill (0 for none), and all of them as text.
  int32_t GetLearnWeaponSkill();
  std::string GetLearnWeaponSkillInfo() const;
  static constexpr int32_t kMaxDrones = 6;
  static constexpr int32_t kDroneCharId = 2030;
  // Slot -> drone; slot -> weapon family id (slots live for the run).
  std::map<int32_t, engine::Ref<EntityExtBabyBase>> mSurvivorBabys;
  std::vector<int32_t> mSurvivorWeaponSlotIds;

  // ---- Lab talents on demand (EntityHeroStartSkills.cpp) ---------------------------------
  // Installs the talent at the level, or re-levels it when installed; an id
  // without a lab talent row does nothing.
  void AddLabTalentTest(int32_t talentId, int32_t level);
  // The installed level, 0 when not installed.
  int32_t GetCurLabTalent(int32_t talentId) const;
  // Uninstalls an installed talent; the level is not used.
  void RemoveTalent(int32_t talentId, int32_t level);
  std::map<int32_t, std::unique_ptr<LabTalentBase>> mLabTalentList;

  // ---- Start-of-run skills (EntityHeroStartSkills.cpp) ----------------------------------
  void InitBabyEquipSkills();
  void InitLabTalents();
  void InitLabTalentSkills();
  void InitEquipSkills();
  void InitTechSkills();
  void InitTechSPAttr();
  void InitCardSkills();
  void InitCards();
  void InitCard() {}
  void AddStarSkills();
  void InitPassiveSkill();
  void initEditorSkills();
  void InitLabTalent() {}
  void InitSuperSkill(int32_t superSkillId);
  void RemoveOldSuperSkill();
  void DeInitSuperSkill();
  void OnDoubleClick();
  // The final-skill text of a technology item for that skill, if any.
  std::optional<std::string> GetFinalSkillProSkill(int32_t skillId) const;

  // ---- Fields --------------------------------------------------------------------------
  engine::Ref<engine::GameObject> Coin_Absorb;
  int32_t mAbsorb = 1;
  std::vector<int32_t> equipskills;
  // The pets' drone skill pool (table rows), its summed weight, and per pet
  // how often each drone skill was given.
  std::vector<const TableTool::Skill_babyslotin*> mBabySkillList;
  int32_t babyWeightAll = 0;
  std::map<std::string, std::map<int32_t, int32_t>> babyLearnSkillsCount;
  std::map<int32_t, float> mAbsorbTimes;
  float mAbsorbInterval = 0.1f;
  std::vector<std::shared_ptr<engine::Sequence>> mSequenceList;
  std::vector<std::shared_ptr<EventMoveStartData>> mMoveStartList;
  std::vector<std::shared_ptr<EventMovingData>> mMovingList;
  std::vector<std::shared_ptr<EventMoveEndData>> mMoveEndList;
  std::vector<LevelUpData> mLevelUps;
  float mBubbleDistance = 0;
  bool bFrontShield = false;
  std::vector<int32_t> mLearnSkillList;
  std::vector<int32_t> mHeroSkillList;
  std::vector<int32_t> mExtraLearnSkillList;
  std::map<int32_t, int32_t> mUnlockCardSkills;
  float HittedReal = 0;
  int32_t HittedBackIndex = 0;
  int32_t lastBuffID = -1;
  float pointFrequency = 0.1f;
  float pointTimer = 1;
  int32_t maxCount = 15;
  std::unique_ptr<AIHeroAuto> m_AIBase;
  // The run's level-up pool, skill ids in table order as added.
  std::vector<int32_t> mSkillList;
  // Drone weapon skills may be learned (the run's start read the preference).
  bool mExtBabyAutoAttack = false;
  std::unique_ptr<SuperSkillBase> mSuperSkill;
  int32_t CurPetEnergy = 0;
  int32_t mTotalPetEnergy = 100;
  bool isIntegralDirty = false, isPetEnergyDirty = false, isGoldDirty = false, isCrystalDirty = false;
  float skillEnergy = 0;
  float initSkillEnergy = 0;
  float attackRange = kNoRange;
  engine::Ref<engine::GameObject> sprintEffect;
  std::vector<engine::Vector3> passByPoints;  // newest first
  engine::Ref<engine::GameObject> FootDirection;
  engine::Ref<engine::GameObject> AttackRangeCircle;
  int32_t lastSourceWay = -1;
  // The target markers under the body centre.
  engine::Ref<engine::GameObject> TargetBlue, TargetBlueBase;

 private:
  // The hero's own automatic attack and move controller, when it has them.
  HeroAttackControl* HeroAttack() const;
  MoveControl* HeroMove() const;
  void CreateTarget();
  void ShowFoot(bool show);
  void StepHittedBack();
  void AddBubbleDistance(float distance);
  // Starts a battle-time delay kept in mSequenceList.
  void Delay(float seconds, std::function<void()> callback);
  bool IntervalPassed(int32_t key) const;
  void PlayEffectAt(int32_t fxId);
  void GiveSelfBuff(int32_t buffId);
  // The door passage's three loading actions, made once and reused.
  std::function<void()> doorCovered_, doorFirstEnd_, doorSecondEnd_;
};
