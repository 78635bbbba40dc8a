// The angel's window: the offered skill or the heal.
#include "ui/screens/EventAngelUICtrl.h"

#include <fmt/format.h>

#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/ads/GGManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Room_eventangelskillModel.h"
#include "tables/generated/Skill_skillModel.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsManager.h"
#include "ui/window/WindowUI.h"

namespace {
engine::Image* EventAngelImageAt(engine::Component* root, const char* path) {
  engine::GameObject* o = PanelParts::ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<engine::Image>() : nullptr;
}

// An icon without a sprite is hidden rather than left showing the picture of an earlier offer.
void EventAngelShowIcon(engine::Image* target, const SpriteManager::SpritePtr& sprite) {
  if (target == nullptr) return;
  target->gameObject()->SetActive(sprite != nullptr);
  if (sprite != nullptr) target->SetSprite(sprite);
}
}  // namespace

void EventAngelUICtrl::OnInit() {
  texttitle = PanelParts::TextAt(this, "texttitle");
  texttitle2 = PanelParts::TextAt(this, "texttitle2");
  buttonok1 = PanelParts::ButtonCtrlAt(this, "buttonok1");
  buttonok2 = PanelParts::ButtonCtrlAt(this, "buttonok2");
  // Index 0 is the skill option and index 1 the heal, here and in the image array; OnOpen fills
  // them by these positions.
  text_content = {PanelParts::TextAt(this, "buttonok1/text_content"),
                  PanelParts::TextAt(this, "buttonok2/text_content")};
  image = {EventAngelImageAt(this, "buttonok1/image"), EventAngelImageAt(this, "buttonok2/image")};
  PanelParts::OnClick(buttonok1, [this] { ChooseSkill(); });
  PanelParts::OnClick(buttonok2, [this] { ChooseHeal(); });
}

void EventAngelUICtrl::OnOpen() {
  EventRoomWindow::OpenAndPause();
  OnLanguageChange();
  // Cleared before the draw, so that when no row is found getid stays 0, which ChooseSkill reads
  // as "no offer".
  mData = {};
  ReleaseManager* release = GameLogic::Release();
  // The drawn number is the id of a table row, not of a skill: the row's GetID names the skill,
  // while the drawn id is kept as formid for removal from the pool.
  const int32_t drawn = release != nullptr ? release->Form().GetRandomID(GameFormManager::AngelSkill) : 0;
  auto* rows = TableTool::LocalModelManager::Instance().Room_eventangelskill();
  const TableTool::Room_eventangelskill* row = rows != nullptr ? rows->GetBeanById(drawn) : nullptr;
  LanguageManager& language = LanguageManager::Instance();
  if (row != nullptr) {
    mData.eventID = row->EventID;
    mData.getid = row->GetID;
    mData.formid = drawn;
    PanelParts::SetText(text_content[0], language.GetSkillName(row->GetID));
    EventAngelShowIcon(image[0], SpriteManager::GetSkillIconByID(row->GetID));
  } else {
    // Nothing left to offer: only the heal stands.
    Zek::link::SdkManager::Bugly_Report("EventAngelUICtrl",
                                        fmt::format("AngelSkill offers nothing (drawn id {0})", drawn));
  }
  // Set in both directions, so a button hidden by an empty offer comes back when the next opening
  // has one.
  if (buttonok1 != nullptr) buttonok1->gameObject()->SetActive(row != nullptr);
  PanelParts::SetText(text_content[1], language.GetSkillName(mRecoverHPId));
  EventAngelShowIcon(image[1], SpriteManager::GetSkillIconByID(mRecoverHPId));
}

// Grants the skill, then takes its row out of the pool so the run does not draw it again. Hero and
// release are checked separately: if either is missing, its step is skipped and the window still
// closes.
void EventAngelUICtrl::ChooseSkill() {
  if (mData.getid == 0) return;
  GGManager::showAD(kAdHook);
  if (EntityHero* hero = EventRoomWindow::Hero()) hero->AddSkill(mData.getid);
  if (ReleaseManager* release = GameLogic::Release())
    release->Form().RemoveID(GameFormManager::AngelSkill, mData.formid);
  TipsManager::Instance().ShowSkill(mData.getid);
  WindowUI::CloseWindow(WindowID::WindowID_EventAngel);
}

void EventAngelUICtrl::ChooseHeal() {
  GGManager::showAD(kAdHook);
  // At a rate of 0.3, a draw of 0.2 heals 80 percent, while 0.3 or more heals 40, as the
  // comparison is strict. A hero without attributes has rate 0, which no draw falls below, so the
  // small heal applies.
  const float r = GameLogic::Random(0.0f, 1.0f);
  if (EntityHero* hero = EventRoomWindow::Hero()) {
    EntityData* data = hero->m_EntityData.get();
    const float rate = data != nullptr && data->attribute ? data->attribute->AngelR2Rate.Value : 0.0f;
    // The heal is applied as attribute text, for example "HPRecoverFixed% + 80", which the hero's
    // data parses and executes.
    if (data != nullptr) data->ExcuteAttributes(fmt::format("{0} + {1}", "HPRecoverFixed%", HealFor(r, rate)));
  }
  TipsManager::Instance().ShowSkill(mRecoverHPId);
  WindowUI::CloseWindow(WindowID::WindowID_EventAngel);
}

// Both options end in CloseWindow, so this runs after a choice as well. OnMissAngel is therefore
// raised on each close with a hero present, not just when the offer was passed up.
void EventAngelUICtrl::OnClose() {
  EventRoomWindow::CloseToRooms(WindowID::WindowID_EventAngel);
  if (EntityHero* hero = EventRoomWindow::Hero()) hero->OnMissAngel.Invoke();
}

// Only the titles are redone here; the names of the two options are written by OnOpen.
void EventAngelUICtrl::OnLanguageChange() {
  PanelParts::SetText(texttitle, EventRoomWindow::Lang("天使房标题"));
  PanelParts::SetText(texttitle2, EventRoomWindow::Lang("天使房标题2"));
}

UI_REGISTER_MEDIATOR(EventAngelMediator)

namespace {
const bool kEventAngelUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventAngelUICtrl>("EventAngelUICtrl");
  return true;
}();
}  // namespace
