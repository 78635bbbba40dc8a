// The chest wheel's slots, its six records and what its wins do.
#include "side_modes/EventChest1TurnCtrl.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "battle/RoomGenerateChest1.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/SpriteManager.h"
#include "framework/scene/GameTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/LocalModelManager.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/UIResourceCreator.h"

namespace {
// Gives null both when the battle has no own object and when that object carries no EntityHero, so
// callers test a single pointer.
EntityHero* EventChest1TurnCtrlHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

std::shared_ptr<TurnTableData> EventChest1TurnCtrlRecord(TurnTableType type, std::any value = {}) {
  auto d = std::make_shared<TurnTableData>();
  d->type = type;
  d->value = std::move(value);
  return d;
}

const char* EventChest1TurnCtrlTypeName(TurnTableType type) {
  switch (type) {
    case TurnTableType::BigEquip:
      return "BigEquip";
    case TurnTableType::SmallEquip:
      return "SmallEquip";
    case TurnTableType::Boss:
      return "Boss";
    case TurnTableType::Hitted:
      return "Hitted";
    case TurnTableType::Get:
      return "Get";
    default:
      return "eInvalid";
  }
}

// The pointer form of any_cast gives null for an empty value or another type, so boss, hit and
// empty equipment records log an empty text instead of throwing.
std::string EventChest1TurnCtrlValueText(const TurnTableData& d) {
  if (const auto* drop = std::any_cast<TableTool::Drop_DropModel::DropData>(&d.value))
    return fmt::format("{0},{1},{2}", static_cast<int32_t>(drop->type), drop->id, drop->count);
  return {};
}
}  // namespace

// ---- One slot -------------------------------------------------------------------

PropOneEquip* EventChest1OneCtrl::equipone() {
  // The view is built once and kept in equipone_. Without an icon there is no parent for it, so
  // the result is null; a failed creation is not remembered, and the next call tries again.
  if (equipone_ != nullptr || Image_Icon == nullptr) return equipone_;
  equipone_ = UIResourceCreator::Instance().GetPropOneEquip(Image_Icon->gameObject());
  if (equipone_ == nullptr) return nullptr;
  GameTools::SetParentNormal(equipone_->transform(), Image_Icon->transform());
  if (auto* rect = equipone_->gameObject()->GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({kEquipSize, kEquipSize});
  return equipone_;
}

// Also runs on a slot that has already been used, so it first undoes the scale, text and icon
// state left by the previous record. InitGood calls it with the shuffled records, and OnWin calls
// it again with a Get record to turn the won slot into its tick.
void EventChest1OneCtrl::Init(const std::shared_ptr<TurnTableData>& data) {
  // 9. Slot display.
  mData = data;
  if (child != nullptr) child->SetLocalScale({1, 1, 1});
  if (Text_Value != nullptr) Text_Value->SetText("");
  if (Image_Icon != nullptr) {
    Image_Icon->gameObject()->SetActive(true);
    Image_Icon->SetEnabled(true);
  }
  if (!data) return;
  // A Get record leaves the item view alone here, because the win display starts from what the
  // slot was showing; ShowTick hides the view later.
  if (data->type != TurnTableType::Get && equipone_ != nullptr) equipone_->gameObject()->SetActive(false);
  auto icon = [this](SpriteManager::SpritePtr sprite) { SetIcon(std::move(sprite)); };
  switch (data->type) {
    case TurnTableType::BigEquip:
    case TurnTableType::SmallEquip: {
      const auto* drop = std::any_cast<TableTool::Drop_DropModel::DropData>(&data->value);
      // A table that rolled nothing leaves the slot's plain icon.
      if (drop == nullptr) break;
      // Only the image component is switched off, not its object: the item view is a child of that
      // object and would vanish with it.
      if (Image_Icon != nullptr) Image_Icon->SetEnabled(false);
      if (PropOneEquip* view = equipone()) {
        view->gameObject()->SetActive(true);
        view->InitEquip(drop->id, drop->count);
      }
      auto* equips = TableTool::LocalModelManager::Instance().Equip_equip();
      if (const auto* row = equips != nullptr ? equips->GetBeanById(drop->id) : nullptr)
        icon(SpriteManager::GetEquip(row->EquipIcon));
      break;
    }
    case TurnTableType::Boss:
      icon(SpriteManager::GetBattle("GameTurn_Monster"));
      break;
    case TurnTableType::Hitted:
      icon(SpriteManager::GetBattle("GameTurn_Hitted"));
      break;
    case TurnTableType::Get:
      PlayWon();
      break;
    default:
      break;
  }
}

void EventChest1OneCtrl::ShowTick() {
  // Reads the field rather than calling equipone(), so a slot that never held equipment does not
  // build a view just to hide it.
  if (equipone_ != nullptr) equipone_->gameObject()->SetActive(false);
  if (Image_Icon != nullptr) Image_Icon->SetEnabled(true);
  TurnTableSlot::ShowTick();
}

// ---- The wheel ------------------------------------------------------------------

void EventChest1TurnCtrl::InitGood(const std::array<std::optional<DropData>, 2>& drops) {
  // 4. The six records, shuffled over the slots.
  Bind();
  equips = drops;
  // Without a hero the method stops before the queue starts, and the records and slots stay as
  // they were.
  if (EventChest1TurnCtrlHero() == nullptr) return;
  playCount = 0;
  list.clear();
  StartQueue();
  // A missing drop becomes an empty std::any, which Init recognises by its failed cast. The record
  // still takes its place, so the wheel has six records even when both tables rolled nothing.
  auto drop = [](const std::optional<DropData>& d) { return d ? std::any(*d) : std::any{}; };
  list.push_back(EventChest1TurnCtrlRecord(TurnTableType::Boss));
  list.push_back(EventChest1TurnCtrlRecord(TurnTableType::Boss));
  list.push_back(EventChest1TurnCtrlRecord(TurnTableType::Boss));
  // The order is swapped on purpose of the indexes: entry 1 feeds BigEquip and entry 0 feeds
  // SmallEquip.
  list.push_back(EventChest1TurnCtrlRecord(TurnTableType::BigEquip, drop(equips[1])));
  list.push_back(EventChest1TurnCtrlRecord(TurnTableType::SmallEquip, drop(equips[0])));
  list.push_back(EventChest1TurnCtrlRecord(TurnTableType::Hitted));
  GameTools::RandomSort(list);
  for (size_t i = 0; i < mList.size() && i < list.size(); ++i) mList[i]->Init(list[i]);
}

void EventChest1TurnCtrl::DeInit() { StopQueue(); }

// The index must be a valid position in mList, as it is used unchecked. Equipment wins have no
// branch here; their type is only stored and logged.
void EventChest1TurnCtrl::OnWin(int32_t index) {
  // 6. The result.
  EventChest1OneCtrl* won = mList[static_cast<size_t>(index)];
  // Holds its own reference to the record, since the Init call at the end replaces the slot's
  // mData.
  const std::shared_ptr<TurnTableData> data = won->mData;
  resultType = data ? data->type : TurnTableType::eInvalid;
  engine::Log::Info(fmt::format("result : {0} {1} {2}", index, EventChest1TurnCtrlTypeName(resultType),
                                data ? EventChest1TurnCtrlValueText(*data) : std::string()));
  if (resultType == TurnTableType::Hitted) {
    EntityHero* hero = EventChest1TurnCtrlHero();
    if (hero != nullptr && hero->m_EntityData) {
      // The product is negative and is cut towards zero, so a fraction of a point is not taken: a
      // MaxHP of 999 gives about -299.7 and the hero loses 299.
      const double change = static_cast<double>(-hero->m_EntityData->MaxHP) * kHitShare;
      hero->ChangeHP(nullptr, static_cast<int64_t>(std::trunc(change)));
    }
  } else if (resultType == TurnTableType::Boss) {
    if (RoomGenerateBase* room = GameLogic::RoomSequencer())
      room->SendEvent(RoomGenerateChest1::Event_TurnTable_Boss, {});
  }
  // The won slot shows the tick; the won record keeps its type for the report.
  won->Init(EventChest1TurnCtrlRecord(TurnTableType::Get));
}

// Passes on the type stored by OnWin, not the slot's record, which has become Get by then. OnWin
// must therefore have run first.
void EventChest1TurnCtrl::Report() {
  if (TurnEnd) TurnEnd(resultType);
}

namespace {
const bool kEventChest1TurnCtrlRegistered = [] {
  engine::ComponentTypes::Register<EventChest1TurnCtrl>("EventChest1TurnCtrl");
  engine::ComponentTypes::Register<EventChest1OneCtrl>("EventChest1OneCtrl");
  return true;
}();
}  // namespace
