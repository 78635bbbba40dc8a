/*
 * Runs the skill choice from pause to resume. OnOpen pauses the battle and InitUI loads nine skill
 * ids, saved or freshly drawn, into three reels of three symbols. A landed symbol that is tapped
 * goes through Pick, which learns the skill and sends a notification; OnHandleNotification then
 * adds the skill and closes the window. mTransfer marks an open choice: it is set in OnOpen, read
 * for the type of choice, and cleared at the end of OnClose.
 */
#include "ui/screens/ChooseSkillUICtrl.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/ads/GGManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/window/TipsManager.h"
#include "ui/window/WindowUI.h"

namespace {
using Type = ChooseSkillProxy::ChooseSkillType;

EntityHero* ChooseSkillHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}
std::string Lang(const char* key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}
// Gives null when the node or its animator is absent; SetAnimators skips those entries.
engine::Animator* AnimatorAt(engine::Component* root, const char* path) {
  engine::GameObject* o = PanelParts::ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void ChooseSkillUICtrl::OnInit() {
  // The lookups run once, while the click handlers and the hidden name panels below are set up
  // again on each call.
  if (!found_) {
    found_ = true;
    cantclickObj = PanelParts::ObjectAt(this, "cantclick");
    Text_Level = PanelParts::TextAt(this, "level/Text_Level");
    Text_Content = PanelParts::TextAt(this, "level/Text_Content");
    levelparent = PanelParts::ObjectAt(this, "level");
    Ani_bg = AnimatorAt(this, "bg");
    Ani_skill = AnimatorAt(this, "skills");
    Ani_level = AnimatorAt(this, "level");
    Ani_content = AnimatorAt(this, "level/Text_Content");
    Button_Info = PanelParts::ButtonAt(this, "Button_Info");
    for (int i = 0; i < 3; ++i) {
      const std::string reel = "skills/" + std::to_string(i);
      skillnameList[i] = PanelParts::TextAt(this, (reel + "/name/Text_Name").c_str());
      skillbutton[i] = PanelParts::ButtonAt(this, reel.c_str());
      engine::GameObject* reelObject = PanelParts::ObjectAt(this, reel.c_str());
      chooseskillbutton[i] = reelObject != nullptr ? reelObject->GetComponent<ChooseSkillButtonCtrl>() : nullptr;
      engine::GameObject* column = PanelParts::ObjectAt(this, (reel + "/fg/child/columnctrl").c_str());
      columns[i] = column != nullptr ? column->GetComponent<ChooseSkillColumnCtrl>() : nullptr;
      // The nine symbols are stored flat, so symbol 1 of reel 1 is entry 4. The column's list is
      // filled in its Awake, which must have run before this copy.
      for (int j = 0; j < 3; ++j)
        chooseones[3 * i + j] = columns[i] != nullptr ? columns[i]->list[static_cast<size_t>(j)] : nullptr;
    }
  }
  for (int i = 0; i < 3; ++i) {
    ChooseSkillButtonCtrl* reel = chooseskillbutton[i];
    PanelParts::OnClick(skillbutton[i], [reel] {
      if (reel != nullptr) reel->OnClick();
    });
    if (skillnameList[i] != nullptr) skillnameList[i]->transform()->parent()->gameObject()->SetActive(false);
  }
  PanelParts::OnClick(Button_Info, [this] {
    try {
      for (engine::Text* name : skillnameList) {
        engine::GameObject* panel = name->transform()->parent()->gameObject();
        panel->SetActive(!panel->activeSelf());
      }
    } catch (...) {
      Zek::link::SdkManager::Bugly_Report("ChooseSkillUICtrl", "skillnameList error");
    }
  });
}

void ChooseSkillUICtrl::SetAnimators(bool enabled) {
  for (engine::Animator* a : {Ani_bg, Ani_skill, Ani_level, Ani_content})
    if (a != nullptr) a->SetEnabled(enabled);
}

void ChooseSkillUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy("ChooseSkillProxy");
  if (!proxy) return;
  // The pointer form of any_cast yields null instead of throwing when Data holds another type.
  const auto* transfer = std::any_cast<ChooseSkillProxy::Transfer>(&proxy->Data);
  mTransfer = transfer != nullptr ? std::optional<ChooseSkillProxy::Transfer>(*transfer) : std::nullopt;
  // The pause comes before InitUI because InitUI may close the window at once, and that close
  // releases the pause. The reels step on unscaled time.
  GameLogic::SetPause(true);
  InitUI();
}

// Pads a short draw to nine by repeating it. Example: {11, 12} becomes 11, 12, 11, 12 and so on;
// slot 4 then takes 12 and slot 8 stays 11, because both ids are already offered. An empty draw
// returns early, which also keeps k % n from dividing by zero.
std::vector<int32_t> ChooseSkillUICtrl::FillNine(std::vector<int32_t> drawn) {
  const size_t n = drawn.size();
  if (n == 0 || n >= 9) return drawn;
  for (size_t k = n; k < 9; ++k) drawn.push_back(drawn[k % n]);
  // The landings of the second and third reels (slots 4 and 8) that were not
  // drawn take, where the pool allows, a skill no earlier reel offers.
  std::vector<int32_t> offered{drawn[0]};
  // Slots 0, 4 and 8 are symbol i of reel i. They land in the middle only while (steps + i) % 3 is
  // 1 for reel i, so a change to the step constants must keep that.
  for (size_t slot : {size_t{4}, size_t{8}}) {
    if (slot >= n)
      for (size_t k = 0; k < n; ++k)
        if (std::find(offered.begin(), offered.end(), drawn[k]) == offered.end()) {
          drawn[slot] = drawn[k];
          break;
        }
    // A slot that was really drawn is kept but still recorded, so slot 8 also avoids the id in
    // slot 4.
    offered.push_back(drawn[slot]);
  }
  return drawn;
}

void ChooseSkillUICtrl::InitUI() {
  EntityHero* hero = ChooseSkillHero();
  if (hero == nullptr) {
    // Nobody to choose for: the window closes at once instead of holding the
    // game paused over empty reels; its close gives the pause back.
    Zek::link::SdkManager::Bugly_Report("ChooseSkillUICtrl", "InitUI: no hero; the skill choice closes");
    if (mTransfer) WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);
    return;
  }
  SetAnimators(true);
  // Fixed once per opening, so the level text and the OnLevelUpEvent call in OnClose use the same
  // number. With no skills learned it is 2.
  level = hero->GetLearnSkillCount() + 2;
  if (GameManager* game = GameLogic::Game()) game->JoyEnable(false);
  LocalSave& save = LocalSave::Instance();
  std::vector<int32_t> ids;
  // A resumed run gets the same nine ids back instead of a new draw. They skip FillNine because
  // they were stored after it.
  std::optional<std::vector<int32_t>> saved = save.BattleIn_GetIn() ? save.BattleIn_GetLevelUpSkills() : std::nullopt;
  if (saved) {
    ids = *saved;
  } else {
    const Type type = mTransfer ? mTransfer->type : Type::eLevel;
    ids = FillNine(type == Type::eFirst ? hero->GetFirstSkill9() : hero->GetSkill9());
    save.BattleIn_UpdateLevelUpSkills(static_cast<int32_t>(type), ids);
  }
  // The loops below read indices 0 to 8. An empty draw becomes nine zeros, which Pick treats as no
  // skill.
  ids.resize(9, 0);
  for (int i = 0; i < 3; ++i) {
    if (columns[i] == nullptr) continue;
    engine::Text* name = skillnameList[i];
    columns[i]->text = name;
    for (int j = 0; j < 3; ++j) {
      ChooseSkillOneCtrl* one = chooseones[3 * i + j];
      if (one == nullptr) continue;
      one->skillid = ids[static_cast<size_t>(3 * i + j)];
      one->text = name;
      if (one->image != nullptr) one->image->SetSprite(SpriteManager::GetSkillIconByID(one->skillid));
      // The last spin leaves a remainder in allspeed, and AddAction keeps it; without this reset
      // the new spin would count its first step too early and land off its slot.
      one->allspeed = 0;
      one->SetY(ChooseSkillOneCtrl::SlotY(one->index));
      one->onLanded = [this](ChooseSkillOneCtrl& landed) {
        PanelParts::SetText(landed.text, LanguageManager::Instance().GetSkillName(landed.skillid));
        // Reel 2 alone reports the end of the spin, which lifts the click block set at the end of
        // InitUI.
        if (landed.mColumn == 2) Facade::Instance()->SendNotification("BATTLE_CHOOSESKILL_ACTION_END");
      };
      one->onPicked = [this](ChooseSkillOneCtrl& picked) { Pick(picked.skillid); };
    }
    // The flicker shows random skill texts while spinning; onLanded replaces them with the landed
    // skill's name. It looks the hero up on each call instead of holding a pointer across frames.
    columns[i]->Init(kBaseSteps + kStepsPerReel * i, [name] {
      EntityHero* h = ChooseSkillHero();
      if (h != nullptr) PanelParts::SetText(name, LanguageManager::Instance().GetSkillContent(h->GetRandomSkill()));
    });
  }
  for (engine::Text* name : skillnameList) PanelParts::SetText(name, "");
  if (cantclickObj != nullptr) cantclickObj->SetActive(true);
}

void ChooseSkillUICtrl::Pick(int32_t skillId) {
  EntityHero* hero = ChooseSkillHero();
  if (hero == nullptr) return;
  if (hero->m_EntityData && (hero->m_EntityData->Level == 5 || hero->m_EntityData->Level == 10)) GGManager::showAD(2);
  // A reel that the run's pool left empty (id 0: the pool has run dry)
  // offers no skill: the choice closes and nothing is learned.
  if (skillId != 0) {
    hero->LearnSkill(skillId);
    LocalSave::Instance().BattleIn_UpdateLearnSkill(skillId);
  }
  // The body must be exactly an int32_t: the receiver's any_cast gives null for any other integer
  // type, and the window would then close without adding the skill.
  Facade::Instance()->SendNotification("BATTLE_CHOOSESKILL_SKILL_CHOOSE", skillId);
}

void ChooseSkillUICtrl::OnHandleNotification(const Notification& n) {
  if (n.Name == "BATTLE_CHOOSESKILL_ACTION_END") {
    if (cantclickObj != nullptr) cantclickObj->SetActive(false);
  } else if (n.Name == "BATTLE_CHOOSESKILL_SKILL_CHOOSE") {
    // Drops the stored offer once a choice is made, so a later choice in a resumed run does not
    // show these ids again.
    LocalSave::Instance().BattleIn_UpdateLevelUpSkills(0, std::nullopt);
    // Id 0 skips the skill and its tip, but the window still closes.
    if (const auto* id = std::any_cast<int32_t>(&n.Body); id != nullptr && *id != 0) {
      if (EntityHero* hero = ChooseSkillHero()) hero->AddSkill(*id);
      TipsManager::Instance().ShowSkill(*id);
    }
    WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);
  }
}

void ChooseSkillUICtrl::OnLanguageChange() {
  if (!mTransfer) return;
  if (mTransfer->type == Type::eFirst) {
    PanelParts::SetText(Text_Level, Lang("LevelUpSkill_初始"));
    PanelParts::SetText(Text_Content, "");
  } else if (mTransfer->type == Type::eLevel) {
    EntityHero* hero = ChooseSkillHero();
    // At the top level the text names no number; otherwise it shows the level computed in InitUI.
    const bool top = hero != nullptr && hero->m_EntityData && hero->m_EntityData->IsMaxLevel();
    PanelParts::SetText(Text_Level,
                        top ? Lang("LevelUpSkill_MaxLevel") : Lang("LevelUpSkill_升到了", {std::to_string(level)}));
    PanelParts::SetText(Text_Content, Lang("LevelUpSkill_选择"));
  }
}

void ChooseSkillUICtrl::OnClose() {
  // Without an open choice there is nothing to undo, so a repeated close does not release the
  // pause twice or repeat the level-up event.
  if (!mTransfer) return;
  GameLogic::SetPause(false);
  SetAnimators(false);
  if (GameManager* game = GameLogic::Game()) game->JoyEnable(true);
  Facade::Instance()->SendNotification("BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE");
  // Only a level-up choice raises the hero's event and tells the room generator which window
  // closed; the first choice of a run does neither.
  if (mTransfer->type == Type::eLevel) {
    if (EntityHero* hero = ChooseSkillHero()) hero->OnLevelUpEvent(level);
    if (ReleaseManager* release = GameLogic::Release()) {
      if (RoomGenerateBase* rooms = release->Mode().RoomGenerate()) {
        RoomGenerateBase::EventCloseTransfer close;
        close.windowid = static_cast<int32_t>(WindowID::WindowID_ChooseSkill);
        rooms->EventClose(close);
      }
    }
  }
  // Cleared last because the type is still read above.
  mTransfer.reset();
}

UI_REGISTER_MEDIATOR(ChooseSkillModuleMediator)

namespace {
// Registers the class by name during static initialisation, with bInitSize as its one registered
// field.
const bool kChooseSkillUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ChooseSkillUICtrl>("ChooseSkillUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
