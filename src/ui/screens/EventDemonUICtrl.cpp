// The demon's window: a skill for a part of the maximum HP.
#include "ui/screens/EventDemonUICtrl.h"

#include <cstdlib>

#include <fmt/format.h>

#include "battle/GameFormManager.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "tables/generated/Goods_foodModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Room_eventdemontext2loseModel.h"
#include "tables/generated/Room_eventdemontext2skillModel.h"
#include "tables/queries/GoodsData.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/TipsManager.h"
#include "ui/window/WindowUI.h"

namespace {
engine::Image* EventDemonImageAt(engine::Component* root, const char* path) {
  engine::GameObject* o = PanelParts::ObjectAt(root, path);
  return o != nullptr ? o->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

// Multiplies before dividing, since the integer division would otherwise lose small values: 999 at
// 2500 gives 2497500 / 10000 = 249, while 999 / 10000 first would give 0. The sign is dropped
// because the text already says "lose": 1000 at -2000 shows 200.
int64_t EventDemonUICtrl::PriceAmount(int64_t maxHP, int64_t valuePer10000) {
  return std::llabs(maxHP * valuePer10000 / 10000);
}

void EventDemonUICtrl::OnInit() {
  texttitle = PanelParts::TextAt(this, "texttitle");
  texttitle2 = PanelParts::TextAt(this, "texttitle2");
  buttonok = PanelParts::ButtonCtrlAt(this, "buttonok");
  textok = PanelParts::TextAt(this, "buttonok/textok");
  buttoncancel = PanelParts::ButtonCtrlAt(this, "buttoncancel");
  textcancel = PanelParts::TextAt(this, "buttoncancel/textcancel");
  text_content1 = PanelParts::TextAt(this, "text_content1");
  text_content2 = PanelParts::TextAt(this, "text_content2");
  image_1 = EventDemonImageAt(this, "image_1");
  image_2 = EventDemonImageAt(this, "image_2");
}

// Puts a bargain together from a chain of lookups: the drawn id gives a skill row, one of its
// Loses gives a price row, and that row's LoseID gives the food whose first value sets the amount.
// The ids that Sign and Price depend on are stored only once the chain is complete.
void EventDemonUICtrl::OnOpen() {
  EventRoomWindow::OpenAndPause();
  PanelParts::OnClick(buttonok, [this] { Sign(); });
  PanelParts::OnClick(buttoncancel, [] { WindowUI::CloseWindow(WindowID::WindowID_EventDemon); });
  OnLanguageChange();
  // With all three ids at 0 there is no bargain, so an offer from an earlier opening cannot be
  // signed.
  mLoseid = mGetid = mFormid = 0;
  ReleaseManager* release = GameLogic::Release();
  mFormid = release != nullptr ? release->Form().GetRandomID(GameFormManager::DemonSkill) : 0;
  TableTool::LocalModelManager& tables = TableTool::LocalModelManager::Instance();
  auto* skills = tables.Room_eventdemontext2skill();
  const TableTool::Room_eventdemontext2skill* skill = skills != nullptr ? skills->GetBeanById(mFormid) : nullptr;
  const TableTool::Room_eventdemontext2lose* lose = nullptr;
  if (skill != nullptr && !skill->Loses.empty()) {
    // Relies on the integer Random leaving out its upper bound, as the pick indexes Loses
    // directly: three entries allow 0 to 2. The emptiness check above keeps the range from being
    // empty.
    const int32_t pick = GameLogic::Random(0, static_cast<int32_t>(skill->Loses.size()));
    auto* loses = tables.Room_eventdemontext2lose();
    lose = loses != nullptr ? loses->GetBeanById(skill->Loses[static_cast<size_t>(pick)]) : nullptr;
  }
  auto* foods = tables.Goods_food();
  const TableTool::Goods_food* food = lose != nullptr && foods != nullptr ? foods->GetBeanById(lose->LoseID) : nullptr;
  // A break at any point of the chain withdraws the whole offer, so a skill is not shown without
  // its price. mGetid and mLoseid are still 0 here, which makes Sign return at once and Price give
  // 0.
  if (skill == nullptr || lose == nullptr || food == nullptr || food->Values.empty()) {
    // No bargain to offer: the demon can only be refused.
    Zek::link::SdkManager::Bugly_Report(
        "EventDemonUICtrl", fmt::format("DemonSkill offers nothing whole (drawn id {0}, price {1})", mFormid,
                                        lose != nullptr ? lose->LoseID : 0));
    // Cleared after the report, which still needs the drawn id.
    mFormid = 0;
    if (buttonok != nullptr) buttonok->gameObject()->SetActive(false);
    PanelParts::SetText(text_content1, "");
    PanelParts::SetText(text_content2, "");
    if (image_2 != nullptr) image_2->gameObject()->SetActive(false);
    return;
  }
  // Undoes the hiding that an earlier opening without a bargain may have done; image_2 is switched
  // back on below for the same reason.
  if (buttonok != nullptr) buttonok->gameObject()->SetActive(true);
  LanguageManager& language = LanguageManager::Instance();
  mGetid = skill->GetID;
  PanelParts::SetText(text_content2,
                      fmt::format("{0} : {1}", EventRoomWindow::Lang("获得技能"), language.GetSkillName(mGetid)));
  if (image_2 != nullptr) {
    image_2->gameObject()->SetActive(true);
    image_2->SetSprite(SpriteManager::GetSkillIconByID(mGetid));
    if (engine::RectTransform* rect = image_2->rectTransform()) rect->SetSizeDelta({kIconSize, kIconSize});
  }
  // Has to be set before the text below is built, because Price() finds the food through mLoseid
  // and would return 0 without it.
  mLoseid = lose->LoseID;
  PanelParts::SetText(text_content1, fmt::format("{0} {1} {2}", EventRoomWindow::Lang("失去"), Price(),
                                                 language.GetLanguageByTID(lose->Content1)));
}

// Worked out afresh on each call and used for display only. A missing hero or attribute set counts
// as a maximum HP of 0, so the price is 0 too.
int64_t EventDemonUICtrl::Price() const {
  auto* foods = TableTool::LocalModelManager::Instance().Goods_food();
  const TableTool::Goods_food* food = foods != nullptr && mLoseid != 0 ? foods->GetBeanById(mLoseid) : nullptr;
  if (food == nullptr || food->Values.empty()) return 0;
  const TableTool::GoodsData::GoodData price = TableTool::GoodsData::GetGoodData(food->Values.front());
  EntityHero* hero = EventRoomWindow::Hero();
  const EntityData* data = hero != nullptr ? hero->m_EntityData.get() : nullptr;
  const int64_t maxHP = data != nullptr && data->attribute ? data->attribute->HPValue.ValueLong() : 0;
  return PriceAmount(maxHP, price.value);
}

// Gives the skill first and takes the price last. RemoveID gets mFormid, the row id the pool deals
// in, not the skill id in mGetid.
void EventDemonUICtrl::Sign() {
  if (mGetid == 0) return;
  EntityHero* hero = EventRoomWindow::Hero();
  if (hero != nullptr) hero->AddSkill(mGetid);
  if (ReleaseManager* release = GameLogic::Release()) release->Form().RemoveID(GameFormManager::DemonSkill, mFormid);
  TipsManager::Instance().ShowSkill(mGetid);
  // The charge goes through the food item itself, not through the number Price() showed, so a
  // change to one calculation must be matched in the other.
  if (hero != nullptr) hero->GetGoods(mLoseid);
  WindowUI::CloseWindow(WindowID::WindowID_EventDemon);
}

// Signing and refusing both close the window and so both arrive here; OnMissDemon is raised in
// either case when there is a hero.
void EventDemonUICtrl::OnClose() {
  EventRoomWindow::CloseToRooms(WindowID::WindowID_EventDemon);
  if (EntityHero* hero = EventRoomWindow::Hero()) hero->OnMissDemon.Invoke();
}

// Covers the fixed labels only. The two bargain lines are composed in OnOpen and keep their
// wording until the next opening.
void EventDemonUICtrl::OnLanguageChange() {
  PanelParts::SetText(texttitle, EventRoomWindow::Lang("恶魔房标题"));
  PanelParts::SetText(texttitle2, EventRoomWindow::Lang("恶魔房标题2"));
  PanelParts::SetText(textok, EventRoomWindow::Lang("签订"));
  PanelParts::SetText(textcancel, EventRoomWindow::Lang("拒绝"));
}

UI_REGISTER_MEDIATOR(EventDemonMediator)

namespace {
const bool kEventDemonUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventDemonUICtrl>("EventDemonUICtrl");
  return true;
}();
}  // namespace
