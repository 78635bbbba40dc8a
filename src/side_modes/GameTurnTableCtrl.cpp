// The lucky wheel's slots, its record checks and the rewards it pays.
#include "side_modes/GameTurnTableCtrl.h"

#include <fmt/format.h>
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/BattleModuleMediator.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/net/NetManager.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "services/SdkManager.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Room_eventgameturnModel.h"
#include "tables/generated/Skill_skillModel.h"
#include "ui/mvc/Facade.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/TipsManager.h"

namespace {

// Checks the wheel's records, shows them on the slots and pays the won one into the battle.
// InitGood tests the whole list first, then shuffles it over the slots; a refused list leaves
// IsLoaded false and the wheel must not be spun. When a spin ends, OnWin keeps the slot's record
// in resultData, pays it through Reward and puts the shared tick record in its place. Report later
// hands that same resultData to the owner's TurnEnd, so by then the reward has already been
// applied.
EntityHero* GameTurnTableCtrlHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

std::string GameTurnTableCtrlTid(std::string_view key, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(key, args);
}

// The skill an event slot names through its Room_eventgameturn row; 0 when
// the row is missing.
int32_t GameTurnTableCtrlEventSkill(int64_t eventId) {
  auto* model = TableTool::LocalModelManager::Instance().Room_eventgameturn();
  const auto* row = model != nullptr ? model->GetBeanById(static_cast<int32_t>(eventId)) : nullptr;
  // Reward tests for this 0 before it adds the skill, so a missing row never reaches the hero as a
  // skill id.
  return row != nullptr ? row->GetID : 0;
}

}  // namespace

int64_t TurnTableData::Number() const {
  // The pointer form of any_cast matches the exact stored type and gives null otherwise, without
  // throwing. An int64_t amount is therefore missed by the first test and found by the second; any
  // other type counts as 0.
  if (const auto* i = std::any_cast<int32_t>(&value)) return *i;
  if (const auto* l = std::any_cast<int64_t>(&value)) return *l;
  return 0;
}

// ---- One slot -------------------------------------------------------------------

void GameTurnTableOneCtrl::Init(const std::shared_ptr<TurnTableData>& data) {
  mData = data;
  // A slot is filled again for each new game and after a win, so the scale and text left by its
  // last content are undone first.
  if (child != nullptr) child->SetLocalScale({1, 1, 1});
  if (Text_Value != nullptr) {
    Text_Value->SetText("");
    // The quality indexes the colour table directly, hence both bounds; a value outside them
    // leaves the text in its previous colour.
    if (data && data->quality >= 0 && data->quality < static_cast<int32_t>(LocalSaveParts::QualityColors.size()))
      Text_Value->SetColor(LocalSaveParts::QualityColors[static_cast<size_t>(data->quality)]);
  }
  // A null record stops here: the text is already blank, but the icon stays as it was.
  if (!data) return;
  auto icon = [this](SpriteManager::SpritePtr sprite) { SetIcon(std::move(sprite)); };
  const int64_t n = data->Number();
  switch (data->type) {
    case TurnTableType::ExpBig:
      icon(SpriteManager::GetBattle("GameTurn_ExpBig"));
      break;
    case TurnTableType::ExpSmall:
      icon(SpriteManager::GetBattle("GameTurn_ExpSmall"));
      break;
    case TurnTableType::PlayerSkill:
      icon(SpriteManager::GetSkillIconByID(static_cast<int32_t>(n)));
      break;
    case TurnTableType::EventSkill:
      icon(SpriteManager::GetSkillIconByID(GameTurnTableCtrlEventSkill(n)));
      break;
    case TurnTableType::HPAdd:
      icon(SpriteManager::GetSkillIcon(static_cast<int32_t>(n)));
      break;
    case TurnTableType::Empty:
      icon(SpriteManager::GetBattle("GameTurn_Empty"));
      break;
    case TurnTableType::Gold:
      icon(SpriteManager::GetUICommon("Currency_Gold"));
      if (Text_Value != nullptr) Text_Value->SetText(fmt::format("x{0}", n));
      break;
    case TurnTableType::Diamond:
      icon(SpriteManager::GetUICommon("Currency_Diamond"));
      if (Text_Value != nullptr) Text_Value->SetText(fmt::format("x{0}", n));
      break;
    case TurnTableType::Get:
      // Reached through OnWin, which refills the won slot with resultGet; no icon is set on this
      // path.
      PlayWon();
      break;
    case TurnTableType::Reward_Gold2:
    case TurnTableType::Reward_Gold3:
    case TurnTableType::Reward_Item2:
    case TurnTableType::Reward_Item3:
    case TurnTableType::Reward_All2:
    case TurnTableType::Reward_All3: {
      static constexpr const char* kNames[] = {"Reward_Gold2", "Reward_Gold3", "Reward_Item2",
                                               "Reward_Item3", "Reward_All2",  "Reward_All3"};
      // The names are picked by position, so the six reward types must stay consecutive from 14
      // and in the order of kNames: type 16 gives index 2, "Reward_Item2". A type added between
      // them needs its name here too.
      icon(SpriteManager::GetBattle(kNames[static_cast<int32_t>(data->type) - 14]));
      break;
    }
    default:
      break;
  }
}

// ---- The wheel ------------------------------------------------------------------

void GameTurnTableCtrl::Bind() {
  // One tick record serves every won slot. It must exist before the first win, because a null
  // record would make Init return without showing the tick.
  if (!resultGet) {
    resultGet = std::make_shared<TurnTableData>();
    resultGet->type = TurnTableType::Get;
  }
  TurnTableSlotWheel::Bind();
}

void GameTurnTableCtrl::InitGood(std::vector<std::shared_ptr<TurnTableData>> goods) {
  // Bind comes first because it finds the slots, and the next checks read mList.
  Bind();
  if (GameTurnTableCtrlHero() == nullptr) return;
  // An empty fault string means the list can be paid. The slots are tested before the records, so
  // a wheel without slots reports that fault alone.
  std::string fault = mList.empty() ? "the wheel has no slots." : CheckRecords(goods);
  loaded_ = fault.empty();
  if (!loaded_) {
    // A refused list changes neither the slots nor the previous list; the owner learns of it by
    // asking IsLoaded.
    SdkManager::Bugly_Report(kReportName, "InitGood " + fault, {});
    return;
  }
  playCount = 0;
  list = std::move(goods);
  StartQueue();
  // The member list is shuffled, since goods was moved from above. The owner's order therefore
  // says nothing about which slot holds which record.
  GameTools::RandomSort(list);
  // The shorter of the two lengths ends the loop, so with six slots and five records the sixth
  // slot keeps its old content.
  for (size_t i = 0; i < mList.size() && i < list.size(); ++i) mList[i]->Init(list[i]);
}

// Stops at the first fault found, so one call names one bad record even when several are wrong.
std::string GameTurnTableCtrl::CheckRecords(const std::vector<std::shared_ptr<TurnTableData>>& goods) {
  if (goods.empty()) return "no records.";
  auto& tables = TableTool::LocalModelManager::Instance();
  for (const auto& d : goods) {
    if (!d) return "a record is missing.";
    const int32_t id = static_cast<int32_t>(d->Number());
    switch (d->type) {
      case TurnTableType::PlayerSkill:
      case TurnTableType::HPAdd:
        // Both kinds carry a Skill_skill id, which Reward later uses for the hero and for the
        // tip's name and text.
        if (tables.Skill_skill() == nullptr || tables.Skill_skill()->GetBeanById(id) == nullptr)
          return fmt::format("skill [{0}] has no row.", id);
        break;
      case TurnTableType::EventSkill:
        // An event slot carries the id of a wheel event, not of a skill, so it is looked up in its
        // own table.
        if (tables.Room_eventgameturn() == nullptr || tables.Room_eventgameturn()->GetBeanById(id) == nullptr)
          return fmt::format("wheel event [{0}] has no row.", id);
        break;
      // The other kinds carry an amount or nothing at all, so they have no row to look up.
      default:
        break;
    }
  }
  return {};
}

void GameTurnTableCtrl::DeInit() {
  StopQueue();
  mSeqPool.Clear();
}

// The index must lie within mList, as it is used unchecked.
void GameTurnTableCtrl::OnWin(int32_t index) {
  GameTurnTableOneCtrl* best = mList[static_cast<size_t>(index)];
  // The record is taken before the slot is refilled, because Init replaces mData with the tick
  // record and the prize would be lost.
  resultData = best->mData;
  // 4.2 The reward, with its tip; 4.3 the won slot shows the tick from now on.
  if (resultData) Reward(*resultData);
  best->Init(resultGet);
}

void GameTurnTableCtrl::Report() {
  // resultData holds a single record, so after several wins in a row the owner hears of the latest
  // one.
  if (TurnEnd) TurnEnd(resultData);
}

void GameTurnTableCtrl::Reward(const TurnTableData& data) {
  EntityHero* hero = GameTurnTableCtrlHero();
  const int64_t n = data.Number();
  std::string title, content;
  switch (data.type) {
    case TurnTableType::ExpBig:
    case TurnTableType::ExpSmall:
      // Experience is dropped as pickups at the hero's position rather than added directly, so it
      // needs both a hero and a release manager. No title is set, hence no tip.
      if (hero != nullptr)
        if (ReleaseManager* release = GameLogic::Release())
          release->Mode().CreateGoods(hero->position(), GameLogic::GetExpList(static_cast<int32_t>(n)), 2);
      break;
    case TurnTableType::PlayerSkill:
      // The three skill kinds reach the hero by different calls: LearnExtraSkill here, AddSkill
      // for an event and AddSkillAttribute for HPAdd. They are not interchangeable.
      if (hero != nullptr) hero->LearnExtraSkill(static_cast<int32_t>(n));
      title = LanguageManager::Instance().GetSkillName(static_cast<int32_t>(n));
      content = LanguageManager::Instance().GetSkillContent(static_cast<int32_t>(n));
      break;
    case TurnTableType::EventSkill: {
      const int32_t skill = GameTurnTableCtrlEventSkill(n);
      if (hero != nullptr && skill != 0) hero->AddSkill(skill);
      title = LanguageManager::Instance().GetSkillName(skill);
      content = LanguageManager::Instance().GetSkillContent(skill);
      break;
    }
    case TurnTableType::HPAdd:
      if (hero != nullptr) hero->AddSkillAttribute(static_cast<int32_t>(n));
      title = LanguageManager::Instance().GetSkillName(static_cast<int32_t>(n));
      content = LanguageManager::Instance().GetSkillContent(static_cast<int32_t>(n));
      break;
    case TurnTableType::Empty:
      title = GameTurnTableCtrlTid("GameTurn_EmptyTitle");
      content = GameTurnTableCtrlTid("GameTurn_EmptyContent");
      break;
    case TurnTableType::Gold: {
      title = GameTurnTableCtrlTid("GameTurn_GoldTitle");
      content = GameTurnTableCtrlTid("GameTurn_GoldContent", {std::to_string(n)});
      std::shared_ptr<Facade> facade = Facade::Instance();
      // Leaving here adds no gold, but the title is already set, so the tip still shows.
      if (n < 1 || !facade->HasMediator(BattleModuleMediator::NAME)) break;
      auto* mediator = dynamic_cast<WindowMediator*>(facade->RetrieveMediator(BattleModuleMediator::NAME).get());
      const std::any answer =
          mediator != nullptr ? mediator->GetEvent(BattleModuleMediator::Event_GetGoldPosition) : std::any{};
      // The battle window is asked where its gold counter stands. Only an answer holding a Vector3
      // starts the flight; an empty one takes the direct branch below.
      if (const auto* at = std::any_cast<engine::Vector3>(&answer)) {
        const engine::Vector3 from{static_cast<float>(GameLogic::Width) / 2, static_cast<float>(GameLogic::Height) / 2,
                                   0};
        // On this branch gold is added solely by the callback, one share at a time. Adding n here
        // as well would pay it twice.
        CurrencyFlyCtrl::PlayGet(
            CurrencyType::BattleGold, n, from, *at,
            [](int64_t share) { GameLogic::BattleData().AddGold(static_cast<float>(share)); }, nullptr, false);
      } else {
        GameLogic::BattleData().AddGold(static_cast<float>(n));
      }
      break;
    }
    case TurnTableType::Diamond: {
      title = GameTurnTableCtrlTid("GameTurn_DiamondTitle");
      content = GameTurnTableCtrlTid("GameTurn_DiamondContent", {std::to_string(n)});
      Zek::Net::ItemGrant grant;
      grant.diamond = n;
      auto packet = Zek::Net::NetManager::GetItemPacket(&grant, false);
      // The saved balance changes at once and does not wait for the request below, whose reply
      // handler is empty.
      if (LocalSave::HasInstance()) LocalSave::Instance().Modify_Diamond(n, false);
      if (packet) {
        packet->m_nPacketType = 1;
        Zek::Net::NetManager::SendInternal(packet, Zek::Net::SendType::eUDP, [](Zek::Net::NetResponse&) {});
      }
      const engine::Vector3 from{static_cast<float>(GameLogic::Width) / 2, static_cast<float>(GameLogic::Height) / 2,
                                 0};
      // No share callback, unlike the gold flight: the diamonds are already in the save, so this
      // is display only.
      CurrencyFlyCtrl::PlayGet(CurrencyType::Diamond, n, from, nullptr, nullptr, false);
      break;
    }
    case TurnTableType::Reward_Gold2:
    case TurnTableType::Reward_Gold3:
    case TurnTableType::Reward_Item2:
    case TurnTableType::Reward_Item3:
    case TurnTableType::Reward_All2:
    case TurnTableType::Reward_All3:
      // Nothing is paid at this point; the type's number is stored in the battle data, and no tip
      // appears.
      GameLogic::BattleData().SetRewardType(static_cast<int32_t>(data.type));
      break;
    default:
      break;
  }
  // The title doubles as the flag for a tip, so a kind that leaves it empty stays silent.
  if (!title.empty()) TipsManager::Instance().Show(title, content);
}

namespace {
// The constant exists for its initialiser, which registers both components during static
// initialisation without a call from elsewhere.
const bool kGameTurnTableCtrlRegistered = [] {
  engine::ComponentTypes::Register<GameTurnTableCtrl>("GameTurnTableCtrl");
  engine::ComponentTypes::Register<GameTurnTableOneCtrl>("GameTurnTableOneCtrl");
  return true;
}();
}  // namespace
