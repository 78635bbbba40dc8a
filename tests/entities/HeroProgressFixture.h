// Shared set-up of the hero's progress tests: extra fixture tables (the
// skill-slot pool, talents, roles, lab talents, equipment, pass, role
// skills), an in-memory preference store, the game's save in a folder of
// its own, the window notifications as text, and a hero that records the
// drone weapon skills handed to it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "EntitiesFixture.h"
#include "TempSave.h"
#include "battle/BattleModuleData.h"
#include "entities/EntityHero.h"
#include "entities/SelfAttributeData.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "tables/queries/CompiledTables.h"

namespace entitytest {

class ProbeHero : public EntityHero {
 public:
  // Replaces the base handling instead of adding to it, so a routed skill is only noted here.
  void AddWeaponSkill(int32_t skillId) override { weaponSkills.push_back(skillId); }
  // Keeps call order and repeats; tests compare the whole list, so an unexpected second call fails
  // them too.
  std::vector<int32_t> weaponSkills;
};

// Maps a table name to its full text, with the column names as the first line. Row order counts:
// the skill pool is expected in file order. Of the 19 Skill_slotin rows, stage 1 without card
// unlocks drops 2003 (weight 0), 2004 (stage 5) and 2005 (locked card), which leaves the 16 the
// tests expect.
inline const std::map<std::string, std::string>& ProgressTables() {
  // Neighbouring literals join into one text, so each row must end in its own \n or it runs into
  // the next. Empty fields between commas hold a column's place, and semicolons separate entries
  // inside one field: row 9102 has Former 9100;0 and so waits for skill 9100.
  static const std::map<std::string, std::string> tables = {
      {"Skill_slotin",
       "SkillID,Team,FirstWeight,Weight,UnlockStage,Index,Prices,Special,des,Group\n"
       "2001,0,10,20,1,0,0,0,loose a,1\n"
       "2002,0,10,20,1,0,0,0,loose b,1\n"
       "2003,0,0,0,1,0,0,0,never,1\n"
       "2004,0,10,20,5,0,0,0,late,1\n"
       "2005,0,10,20,1,0,0,0,card,4\n"
       "2701,7,10,20,1,1,0,0,seven 1,1\n"
       "2702,7,10,20,1,2,0,0,seven 2,1\n"
       "2703,7,10,20,1,3,0,0,seven 3,1\n"
       "2706,7,10,20,1,6,0,0,seven final,1\n"
       "2709,7,10,20,1,4,0,3,seven once a,1\n"
       "2710,7,10,20,1,5,0,3,seven once b,1\n"
       "2801,8,10,20,1,1,0,0,eight 1,1\n"
       "2802,8,10,20,1,2,0,0,eight 2,1\n"
       "2902,9,10,20,1,2,0,0,nine 2,1\n"
       "2906,9,10,20,1,6,0,0,nine final,1\n"
       "3101,31,10,20,1,1,0,0,a 1,1\n"
       "3201,32,10,20,1,1,0,0,b 1,1\n"
       "3301,33,10,20,1,1,0,0,c 1,1\n"
       "3401,34,10,20,1,1,0,0,d 1,1\n"},
      {"Skill_slotin_survivor",
       "SkillID,Team,FirstWeight,Weight,UnlockStage,Index,Prices,Special,des,Group\n2001,0,10,20,1,0,0,0,only,1\n"},
      {"Skill_babyslotin",
       "SkillID,Weight,UnlockStage,Former,Repulsion,Special,MaxCount\n"
       "9100,10,1,0;0,0;0,0,2\n9101,10,5,0;0,0;0,0,5\n9102,10,1,9100;0,0;0,0,5\n"
       "9103,10,1,0;0,9100;0,0,5\n9104,10,1,0;0,0;0,2,5\n9105,0,1,0;0,0;0,0,5\n"},
      {"Skill_slotfirst", "SkillID\n2001\n2002\n2701\n2801\n2906\n2702\n2802\n2902\n2703\n2706\n"},
      {"Skill_slotout",
       "GroupID,Quality,BaseAttributes,AddAttributes,LevelLimit\n"
       "1,1,Attack + 1000,0,10\n2,1,Attack + 1000,0,10\n"
       "3,1,Attack + 10,5,10\n4,1,HPMax + 100,50,10\n5,1,Global_UP_HeroAll% + 10,0,10\n"
       "6,1,LevelUp:HPRecoverFixed + 20,0,10\n7,1,CritRate% + 2,1,10\n8,1,Attack + 1,0,10\n"
       "9,1,Attack + 1,0,10\n10,1,Attack + 1,0,10\n11,1,Attack + 1,0,10\n12,1,Attack + 1,0,10\n"
       "13,1,Global_UP_EquipAll% + 50,0,10\n14,1,HPMax + 7,3,10\n15,1,Attack + 999,0,10\n"},
      {"Role_role",
       "RoleId,Name,Role_des,Overlying,Type,Camp,RoleIcon,RoleMod,Quality,Attack,HP,Attack_add,HP_add,Skills,SkillsUp,"
       "UnlockCondition,Unlock_num,MaxLevel,SkillVideoReward,UpgradeNeed,UpstarNeed\n"
       "1001,hero,,0,0,3,0,m,0,0,0,0,0,,,,,0,0,0,0\n"
       "111010,first,,0,0,3,0,m,0,100,500,10,50,,,,,0,0,0,0\n"
       "111020,second,,0,0,3,0,m,0,200,800,20,80,,,,,0,0,0,0\n"},
      {"Role_talent",
       "ID,role_id,star_lv,talent_0,talent_1,data,gold,talent_type\n"
       "1,111020,0,Attack + 5,HPMax + 50,0,0,0\n2,111020,0,Attack% + 10,HPMax% + 10,0,0,0\n"},
      {"Role_Upstar",
       "ID,role_id,Lv_star,UpMaterials,type,AttributesUp,AttributesUp_S\n"
       "1,111020,1,0,0,5101,\n2,111020,2,0,0,0,\n3,111010,3,0,1,Attack + 7,HPMax + 70\n"},
      {"Role_Uplevel",
       "ID,role_id,level,type,AttributesUp,AttributesUp_S\n"
       "1,111020,2,0,0,\n2,111020,3,0,HPMax + 40,Attack + 4\n3,111010,4,0,5102,\n"},
      {"Lab_talent",
       "TalentID,GroupID,BaseAttributes,AddAttributes,LevelLimit,Precondition,Skills\n"
       "301,1,Global_UP_HeroAll% + 20,0,10,,5201\n"
       "302,1,SP:LabTag + 5%;SP:LabCount + 2,0.01;1,10,,\n"},
      {"Equip_equip",
       "Id,Name,Desc,PropType,Overlying,Position,Type,EquipIcon,Quality,FinalSkillPre,FinalSkillExtend,Attributes,"
       "AttributesUp,Critratio,PetEnergy,PetEnergyBig,SkillCD,Skills,SkillsUp,AdditionSkills,AdditionSkillsCounts,"
       "UnlockCondition,InitialPower,AddPower,Powerratio,SuperID,BreakNeed,MaxLevel,UpgradeNeed,Score,SellPrice,"
       "CritSellProb,SellDiamond,CardCost,CoinCost\n"
       "145003,bow,,0,0,1,0,0,1,,,Attack + 50;HPMax + 999,10,0,0,0,0,6001,,CritRate% + 3;6001;SP:EquipTag + 1,0,,,,,,0,"
       "10,0,0,0,,,,\n"
       "120001,coat,,0,0,2,0,0,1,,,HPMax + 200,20,0,0,0,0,,,,0,,,,,,0,10,0,0,0,,,,\n"
       "145004,drone bow,,0,0,1,0,0,1,,,,0,0,0,0,0,9030015;6001,,,0,,,,,,0,10,0,0,0,,,,\n"
       "145005,drone coat,,0,0,2,0,0,1,,,,0,0,0,0,0,9030016;6002,,,0,,,,,,0,10,0,0,0,,,,\n"
       "145006,plain bow,,0,0,1,0,0,1,,,,0,0,0,0,0,2001,,,0,,,,,,0,10,0,0,0,,,,\n"
       "190001,collar,,0,0,6,0,0,1,,,HPMax + 10,0,0,0,0,0,,,SP:PetTag + 2;6004,0,,,,,,0,10,0,0,0,,,,\n"
       "160001,gene,,0,0,0,0,0,4,2706,final text,Attack + 30;HPMax + 999,0,0,0,0,0,6002,,9030015;SP:TechTag + 3;6003,0,"
       ",,,,,0,10,0,0,0,,,,\n"
       "160002,low gene,,0,0,0,0,0,3,2706,low text,Attack + 1,0,0,0,0,0,,,,0,,,,,,0,10,0,0,0,,,,\n"
       "170001,card,,0,0,0,0,0,1,,,Attack + 11;HPMax + 22,0,0,0,0,0,6100,,6200;SP:CardTag + 1,0,,,,,,0,10,0,0,0,,,,\n"
       "170002,card two,,0,0,0,0,0,1,,,Attack + 1,0,0,0,0,0,6110,,,0,,,,,,0,10,0,0,0,,,,\n"},
      {"Pass_Buy",
       "ID,Icon,Level,Type,Values,Des,Notes,Attribute\n"
       "1,,1;2,0,,,,HPMax + 100\n2,,2,0,,,,Attack + 10\n3,,1,0,,,,\n"},
      {"Skill_Role", "RoleId,CharId,energy,SurvivorEnergy,skillID,time,passiveSkillId\n111010,1001,100,50,0,0,5301\n"},
  };
  return tables;
}

// Extra skill rows the progress tests install (all plain).
inline std::string ExtraSkillRows() {
  // Rows only, without a column line, so they have to follow a table text that already ends its
  // last line.
  std::string rows;
  // Each id gives one line of twelve fields, for example 2001,0,,0,0,0,,,,,0, where the last field
  // is empty. A new column in the skill table needs another comma here.
  for (int id : {2001, 2002, 2701, 2702, 2703, 2706, 2709, 2710, 2801, 2802, 2902, 2906, 3101, 3201, 3301, 3401,
                 5101, 5102, 5201, 5301, 6001, 6002, 6003, 6004, 6100, 6101, 6102, 6103, 6104, 6105, 6110, 6200})
    rows += std::to_string(id) + ",0,,0,0,0,,,,,0,\n";
  return rows;
}

// The encrypted preference store as the tests read and write it: texts by
// key name; assigning a map replaces the whole store.
class StoredPrefs {
 public:
  // Stands for one key and holds no value, so a write and a read through the same brackets both
  // reach the store.
  class Slot {
   public:
    explicit Slot(std::string key) : key_(std::move(key)) {}
    // Writes at once; nothing is held back until the slot goes away.
    Slot& operator=(const std::string& value) {
      PlayerPrefsEncrypt::SetString(key_, value);
      return *this;
    }
    // Reads at the moment of conversion, so a slot made before the hero starts up still gives what
    // the hero stored later.
    operator std::string() const { return PlayerPrefsEncrypt::GetString(key_, ""); }
    // Needed because the string comparison in the standard library is a template and does not look
    // through a slot's conversion.
    friend bool operator==(const Slot& slot, const std::string& value) { return std::string(slot) == value; }
    friend bool operator==(const Slot& slot, const char* value) { return std::string(slot) == value; }
    // GoogleTest finds this by argument lookup and uses it to show the stored text when an
    // expectation fails.
    friend void PrintTo(const Slot& slot, std::ostream* os) { *os << '"' << std::string(slot) << '"'; }

   private:
    std::string key_;
  };
  // Returns a slot by value and leaves the store alone, unlike the brackets of a std::map, which
  // insert a missing key.
  Slot operator[](const std::string& key) const { return Slot(key); }
  StoredPrefs& operator=(const std::map<std::string, std::string>& values) {
    // Clearing first drops keys absent from the new map: after assigning only SkillRanNum = 70, a
    // SkillNum left by an earlier run is gone.
    clear();
    for (const auto& [key, value] : values) PlayerPrefsEncrypt::SetString(key, value);
    return *this;
  }
  // Also removes keys the hero itself wrote, not just those set through this class.
  void clear() { PlayerPrefsEncrypt::DeleteAll(); }
  bool Has(const std::string& key) const { return PlayerPrefsEncrypt::HasKey(key); }
};

// GoogleTest builds a new fixture object for each test, so these members start fresh, while
// singletons such as the battle data outlive it. Tests that change those set them back themselves.
class HeroProgressTest : public EntitiesTest {
 protected:
  // Runs before each test body; a derived suite with its own version has to call this one.
  void SetUp() override;
  // Runs even when a fatal assertion ended the test body early.
  void TearDown() override;
  // The hero of the fixture's template, started up.
  EntityHero* MakeHero();
  // A bare hero component that records the drone weapon skills it gets.
  ProbeHero* MakeProbe();
  // The run's source and chapter.
  static void SetRun(BattleModuleData::BattleSource source, int32_t stage);

  // The game's own save object, which tests edit directly; the member save below is the helper
  // that fills the bag.
  static LocalSave& Save() { return LocalSave::Instance(); }
  // The save's bag becomes these items.
  void SetBag(const std::vector<HeroBagItem>& items) { save->SetBag(items); }

  StoredPrefs prefs;
  // SetBag goes through this pointer, so it must be filled before a test sets a bag.
  std::unique_ptr<TempSave> save;
  // Each notification as its name and its text or whole-number body.
  std::vector<std::string> notes;
};

}  // namespace entitytest
