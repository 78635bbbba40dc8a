// The hero's narrow link to the battle flow, the run snapshot, the room
// sequencer, the screens and the scripts. Every hook has a safe default so
// that a hero works on its own; the battle fills them when it installs.
// Reset() restores the defaults.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MathTypes.h"

class EntityHero;
class EntityManager;
struct JoyData;
namespace engine {
class GameObject;
}

// One item of the player's bag as the start of a run reads it.
struct HeroBagItem {
  std::string UniqueID;
  int32_t EquipID = 0;
  uint64_t RowID = 0;
  int32_t EquipLevel = 1;
  int32_t Location = 0;  // wear slot + 1; 0 when not worn
};

// A double-tap super skill installed on the hero.
class HeroSuperSkill {
 public:
  virtual ~HeroSuperSkill() = default;
  virtual void Init(EntityHero& hero) = 0;
  virtual void DeInit() = 0;
  virtual bool CanUseSkill() const = 0;
  virtual void UseSkill() = 0;
};

// The hero's autopilot while it is switched on.
class HeroAutoPilot {
 public:
  virtual ~HeroAutoPilot() = default;
  virtual void DeInit() = 0;
};

class HeroLink {
 public:
  struct Hooks {
    // ---- Scripts, screens and notifications ---------------------------------------
    // A script message without value, with a bool and with a whole number; by
    // default sent to the scripts' entry.
    std::function<void(std::string_view json)> ScriptMessage;
    std::function<void(std::string_view json, bool)> ScriptMessageBool;
    std::function<void(std::string_view json, int32_t)> ScriptMessageInt;
    // A notification through the facade; nothing by default.
    std::function<void(const std::string& name, const std::any& body)> SendNotification;
    // The ad hook's log; nothing by default.
    std::function<void(std::string_view)> AdLog;
    // The loading screen with its type and its three actions (while covered,
    // first end, second end); nothing by default.
    std::function<void(int32_t type, const std::function<void()>& covered, const std::function<void()>& firstEnd,
                       const std::function<void()>& secondEnd)>
        ShowLoading;
    std::function<void()> ShowGuideUI;

    // ---- Registry and controllers -------------------------------------------------
    // The run's live registry; by default the component of the scene object
    // "EntityManager", when there is one.
    std::function<EntityManager*()> Registry;
    // A fresh autopilot for the hero, started; none by default.
    std::function<std::unique_ptr<HeroAutoPilot>(EntityHero&)> MakeAutoPilot;

    // ---- Start of the run --------------------------------------------------------------
    // One named step of other concerns: the start-up steps
    // ("InitBabyEquipSkills", ..., "InitSkillList", "AddStarSkills",
    // "InitPassiveSkill", "initEditorSkills") and, at the logic tear-down,
    // "RemoveSuperSkill"; nothing by default.
    std::function<void(EntityHero&, std::string_view step)> RunStartStep;
    // The worn weapon's id; 0 (none) by default.
    std::function<int32_t()> WornWeapon;
    // The drone energy cap of the current stage; 100 by default.
    std::function<int32_t(bool big)> PetEnergyByChapter;
    // The run's active-skill energy; 0 by default.
    std::function<float()> Integral;
    // The run allows extra pets to attack on their own (the preference).
    std::function<void(bool)> SetExtBabyAutoAttack;

    // ---- Stored progress, the skill pool and the start skills -------------------------
    // The role id of the hero about to fight; the stored "heroId" (111010)
    // by default.
    std::function<int32_t()> CurHeroId;
    // The run is in the gold dungeon; false by default.
    std::function<bool()> IsGoldDungeon;
    // The player's current stage of the main chapters; the save's, 1 without one.
    std::function<int32_t()> PlayerStage;
    // Raises the stored try count of the stage by 1 and answers it.
    std::function<int32_t(int32_t stage)> AddStageTry;
    // Empties the saved extra skill weights and, for tries above 0, draws
    // them anew for that try count and kind of run.
    std::function<void(int32_t tries, bool survivor)> InitSkillWeightPlus;
    // The saved extra weight of a level-up skill; 0 by default.
    std::function<int32_t(int32_t skillId)> SkillWeightPlus;
    // The three narrowing texts of the stage's chapter row; none without a row.
    std::function<std::vector<std::string>(int32_t stage)> SkillRanInfo;
    // The drone skill roll before an ordinary choice; nothing by default.
    std::function<void(EntityHero&)> EquipSkillInBattle;
    // The bag in bag order; the save's bag by default.
    std::function<std::vector<HeroBagItem>()> BagItems;
    // The skill ids of all worn equipment, fresh each call; the save's by default.
    std::function<std::vector<int32_t>()> EquipSkills;
    // The worn treasure cards as (card id, level); none by default.
    std::function<std::vector<std::pair<int32_t, int32_t>>()> WearCards;
    // The level-editor test map and hero level; none by default.
    std::function<std::pair<std::string, int32_t>()> EditorTest;
    // The stick's double-tap handler set (an empty one clears it).
    std::function<void(std::function<void()>)> SetDoubleClick;
    // The super skill behaviour of that id; none by default.
    std::function<std::unique_ptr<HeroSuperSkill>(int32_t id)> MakeSuperSkill;
    // The run's copies of the assembled breakdown text and of the worn
    // look-changing item; nothing and 0 by default.
    std::function<void(const std::string&)> SetHeroDetailData;
    std::function<int32_t()> MyEquipID;
    std::function<void(int32_t)> SetMyEquipID;
  };
  static Hooks& Get();
  static void Reset();
};
