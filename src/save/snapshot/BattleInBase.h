// The run snapshot: what a chapter run has reached (room, layout, hero
// level, experience, HP and shield, gathered currencies, skills, goods and
// equipment, a pending level-up offer, revive and task counters) so that an
// interrupted run can be resumed at the next start, plus per-run
// bookkeeping that survives clearing (try counts, skill weight bonuses) and
// the ends of runs whose loot is still on its way to disk.
// Its own file "{serveruserid}-battle.txt", written on the main thread at
// most once per 10 s of wall-clock time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"
#include "save/equip/EquipOne.h"

// Values a skill that grows over a run keeps in the snapshot.
struct LocalSaveParts::SkillDataOne {
  int32_t SkillId = 0;
  std::vector<int32_t> intValues;
  std::vector<float> floatValues;
  std::vector<bool> boolValues;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("SkillId", s.SkillId);
    v("intValues", s.intValues);
    v("floatValues", s.floatValues);
    v("boolValues", s.boolValues);
  }
};

// A run that ended, with the loot it paid into the main file (gold) and the
// bag (items), kept until both files are on disk with it (RunEndPayment).
struct LocalSaveParts::RunEnd {
  std::string run;  // a token of the run's end, unique
  int64_t gold = 0;
  std::vector<EquipOne> equips;  // each with its unique id

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("run", s.run);
    v("gold", s.gold);
    v("equips", s.equips);
  }
};

class LocalSaveParts::BattleInBase : public SavePart<LocalSaveParts::BattleInBase> {
 public:
  static constexpr const char* kSaveName = "BattleInBase";

  static constexpr double kWriteSpacing = 10.0;  // seconds between writes
  static constexpr double kWriteDelay = 0.1;     // seconds from request to write

  bool bHaveBattle = false;
  uint64_t serveruserid = 0;
  int32_t attackNum = 0;
  int32_t starNum = 0;
  int32_t talentStars = 0;
  int32_t heroLevel = 0;
  float heroExp = 0;
  int64_t diamond = 0;
  float gold = 0;
  float crystal = 0;
  int64_t hp = 0;
  int64_t shield = 0;
  int32_t shieldCount = 0;
  float battleInTime = 0;
  int32_t curHeroIndex = 0;
  int32_t stage = 0;
  int32_t RoomID = 0;
  int32_t ResourcesID = 0;
  std::optional<std::string> TmxID;
  int32_t reborn_skill_count = 0;
  int32_t reborn_ui_count = 0;
  float reborn_hp_percent = 0;
  int32_t leveluptype = 0;
  bool bGoldTurn = false;
  float integral = 0;
  int32_t Noinjury = 0;
  int32_t Rifleman = 0;
  int32_t Freeze = 0;
  int64_t Weapondamage = 0;
  int32_t skillscount = 0;
  std::vector<int32_t> skillids;
  std::vector<int32_t> goodids;
  std::vector<EquipOne> equips;
  std::optional<std::vector<int32_t>> levelupskills;
  std::vector<int32_t> learnskills;
  std::optional<std::vector<bool>> firstshopbuy;
  std::optional<std::vector<int32_t>> potions;
  std::map<int32_t, int32_t> dic_Task;
  std::vector<std::vector<std::string>> var_entityList;
  std::vector<SkillDataOne> skilldataList;
  std::map<int32_t, int32_t> stageTryCountList;
  std::map<int32_t, int32_t> skillWeightPlusList;
  int32_t survivorWave = 0;
  int32_t battleSource = 0;
  float heroSurvivorGold = 0;
  std::map<int32_t, int32_t> survivorExpDict;
  bool hasFinishLevel = false;
  // Runs that ended whose loot is not known to be on disk yet; kept by
  // clearing (DeInit), emptied once the loot is.
  std::vector<RunEnd> runEnds;

  // The wall clock starts the first 10 s window at construction.
  BattleInBase();

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("bHaveBattle", s.bHaveBattle);
    v("serveruserid", s.serveruserid);
    v("attackNum", s.attackNum);
    v("starNum", s.starNum);
    v("talentStars", s.talentStars);
    v("heroLevel", s.heroLevel);
    v("heroExp", s.heroExp);
    v("diamond", s.diamond);
    v("gold", s.gold);
    v("crystal", s.crystal);
    v("hp", s.hp);
    v("shield", s.shield);
    v("shieldCount", s.shieldCount);
    v("battleInTime", s.battleInTime);
    v("curHeroIndex", s.curHeroIndex);
    v("stage", s.stage);
    v("RoomID", s.RoomID);
    v("ResourcesID", s.ResourcesID);
    v("TmxID", s.TmxID);
    v("reborn_skill_count", s.reborn_skill_count);
    v("reborn_ui_count", s.reborn_ui_count);
    v("reborn_hp_percent", s.reborn_hp_percent);
    v("leveluptype", s.leveluptype);
    v("bGoldTurn", s.bGoldTurn);
    v("integral", s.integral);
    v("Noinjury", s.Noinjury);
    v("Rifleman", s.Rifleman);
    v("Freeze", s.Freeze);
    v("Weapondamage", s.Weapondamage);
    v("skillscount", s.skillscount);
    v("skillids", s.skillids);
    v("goodids", s.goodids);
    v("equips", s.equips);
    v("levelupskills", s.levelupskills);
    v("learnskills", s.learnskills);
    v("firstshopbuy", s.firstshopbuy);
    v("potions", s.potions);
    v("dic_Task", s.dic_Task);
    v("var_entityList", s.var_entityList);
    v("skilldataList", s.skilldataList);
    v("stageTryCountList", s.stageTryCountList);
    v("skillWeightPlusList", s.skillWeightPlusList);
    v("survivorWave", s.survivorWave);
    v("battleSource", s.battleSource);
    v("heroSurvivorGold", s.heroSurvivorGold);
    v("survivorExpDict", s.survivorExpDict);
    v("hasFinishLevel", s.hasFinishLevel);
    v("runEnds", s.runEnds);
  }

  static std::string GetFileName(uint64_t serveruserid);
  // Reads the current user's file (a missing or unreadable one gives a new
  // snapshot) and clears it when it holds no run of this user.
  static std::unique_ptr<BattleInBase> Get(LocalSaveParts& parts);

  void LevelInit();
  bool GetHaveBattle() const;
  void SetHaveBattle(bool value, bool refresh);
  void CheckDifferentID();
  void DeInit();
  // Schedules a write without the 10 s rule.
  void ForceRefresh();
  void AddEquip(EquipOne item);
  // Appends to the potions (made when absent) without saving.
  void AddPotion(int32_t id);
  void AddRebornSkill();
  void AddRebornUI();
  void SetRebornHpPercent(float percent);
  void RefreshEquips(const std::vector<EquipOne>& items) { equips = items; }
  // Copies the battle's task dictionary and saves.
  void Task();
  // Copies the battle's no-injury, freeze and weapon-damage counters and
  // its entity records.
  void ChangeTask();
  void InitSkillWeightPlusList(int32_t tryCount, bool survivor);
  std::string ToString() const;

  // Writes when a scheduled write is due; answers whether it wrote.
  bool Pump();
  // Writes a scheduled write now, due or not (the game is ending); answers
  // whether there was one.
  bool WritePending();
  bool HasPendingWrite() const { return pendingAt_.has_value(); }
  // A run to resume that no write since its start has offered yet: its
  // first write goes at once, so that from its first room on a kill leaves
  // the run to resume.
  bool AwaitsFirstWrite() const { return Resumable() && !offeredOnDisk_; }
  bool Resumable() const { return GetHaveBattle() && TmxID && !TmxID->empty(); }
  int32_t WriteCount() const { return writes_; }

 protected:
  void OnRefresh() override;
  // Run at the end of DeInit.
  virtual void OnDeInit() {}

 private:
  double Now() const;
  void WriteNow();

  double preDateTime_ = 0;
  std::optional<double> pendingAt_;
  bool pendingTrailing_ = false;  // the pending write ends a 10 s window
  int32_t writes_ = 0;
  bool offeredOnDisk_ = false;  // the last write made held a run to resume
};
