// The text tips: one note per text, the tip keys and the status-code table.
#include "ui/window/TipsUIManager.h"

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "save/LocalSaveParts.h"
#include "ui/window/TipsUICtrl.h"

namespace {
// Note objects are gone with the engine reset; the list of them goes too.
const engine::ResetRegistry::Entry kTipsUIManagerReset("ui.TipsUIManager",
                                                       [] { TipsUIManager::Instance().mList.clear(); });

struct TipName {
  ETips tip;
  const char* name;
};
// A new ETips value needs a row here. Without one ETipsName returns nothing, Show(tip) displays
// nothing, and TipOfCode answers its number with Tips_NetError unless a case of its own handles
// it.
constexpr TipName kNames[] = {
    {ETips::Tips_ScoreNotEnough, "Tips_ScoreNotEnough"},
    {ETips::Tips_EquipMaterialNotEnough, "Tips_EquipMaterialNotEnough"},
    {ETips::Tips_GoldNotEnough, "Tips_GoldNotEnough"},
    {ETips::Tips_DiamondNotEnough, "Tips_DiamondNotEnough"},
    {ETips::Tips_KeyNotEnough, "Tips_KeyNotEnough"},
    {ETips::Tips_PurchaseSuccess, "Tips_PurchaseSuccess"},
    {ETips::Tips_StageDiscountChange, "Tips_StageDiscountChange"},
    {ETips::Tips_DiamondNotEnoughBuy, "Tips_DiamondNotEnoughBuy"},
    {ETips::Tips_GameCenter_Login, "Tips_GameCenter_Login"},
    {ETips::Tips_ShopNotReady, "Tips_ShopNotReady"},
    {ETips::Tips_MailAlreadyGot, "Tips_MailAlreadyGot"},
    {ETips::Tips_BlackShopBuy, "Tips_BlackShopBuy"},
    {ETips::Tips_AlreadyBuy, "Tips_AlreadyBuy"},
    {ETips::Tips_NetError, "Tips_NetError"},
    {ETips::Tips_NetReconnect, "Tips_NetReconnect"},
    {ETips::Tips_AdNotReady, "Tips_AdNotReady"},
    {ETips::Tips_SameEquipWeared, "Tips_SameEquipWeared"},
    {ETips::Tips_NeedNet, "Tips_NeedNet"},
    {ETips::Tips_CombineError, "Tips_CombineError"},
};
}  // namespace

std::optional<std::string> ETipsName(int32_t value) {
  for (const TipName& n : kNames)
    if (static_cast<int32_t>(n.tip) == value) return std::string(n.name);
  return std::nullopt;
}

TipsUIManager& TipsUIManager::Instance() {
  static TipsUIManager tips;
  return tips;
}

// Fetches a note from the effect pool, activates it and resets its parent, scale and position.
// Null when the pool gives no object or the object has no TipsUICtrl, so callers test the result.
TipsUICtrl* TipsUIManager::Take() {
  engine::GameObject* note = GameLogic::EffectGet(kTemplate);
  if (note == nullptr) return nullptr;
  note->SetActive(true);
  if (engine::GameObject* node = GameNode::m_TipsUI()) note->transform()->SetParent(node->transform(), false);
  note->transform()->SetLocalScale({1, 1, 1});
  if (auto* rect = note->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  return note->GetComponent<TipsUICtrl>();
}

// mList is keyed by the displayed text, so two tips that resolve to the same words share one note.
void TipsUIManager::Show(const std::string& text, engine::Color color) {
  if (auto it = mList.find(text); it != mList.end()) {
    if (TipsUICtrl* shown = it->second.Get()) {
      // Cache deactivated the note after its last run, so it is switched on before replaying. The
      // note keeps its first colour; `color` applies to newly taken notes.
      shown->gameObject()->SetActive(true);
      shown->Play();
      return;
    }
    mList.erase(it);  // its object went with its scene
  }
  TipsUICtrl* note = Take();
  if (note == nullptr) return;
  mList[text] = engine::Ref<TipsUICtrl>(note);
  note->SetColor(color);
  note->SetText(text);
  note->Play();
}

void TipsUIManager::Show(ETips tip, engine::Color color, const std::vector<std::string>& args) {
  // The enumerator's name doubles as the language key; a value outside kNames ends here without a
  // note.
  const std::optional<std::string> key = ETipsName(static_cast<int32_t>(tip));
  if (!key) return;
  Show(LanguageManager::Instance().GetLanguageByTID(*key, args), color);
}

// Unlike the other text overload, this one does not enter the note in mList, so repeating a text
// takes another note.
void TipsUIManager::Show(const std::string& text, float height) {
  TipsUICtrl* note = Take();
  if (note == nullptr) return;
  note->SetText(text);
  note->PlayStill(kStillSeconds);
  // Replaces the zero position set by Take. PlayStill does not move the note, so it stays here
  // until it is hidden.
  note->transform()->SetPosition({static_cast<float>(GameLogic::Width) / 2, height, 0});
}

void TipsUIManager::ShowPotion(int32_t potionId, int32_t quality) {
  const auto& colors = LocalSaveParts::QualityColors;
  // The sign is tested before the cast, since -1 as size_t would be a huge index. Qualities
  // outside the table fall back to white.
  const engine::Color color = quality >= 0 && static_cast<size_t>(quality) < colors.size()
                                  ? colors[static_cast<size_t>(quality)]
                                  : engine::Color::White();
  // The id is appended to the key prefix, so potion 3 looks up "药水效果描述3".
  Show(LanguageManager::Instance().GetLanguageByTID("药水效果描述" + std::to_string(potionId)), color);
}

std::optional<ETips> TipsUIManager::TipOfCode(int32_t code, int32_t type) {
  // The code is cut to 16 bits before matching, so 65544 is handled as 8.
  switch (static_cast<int16_t>(code)) {
    case 1:
      return type == 1 ? ETips::Tips_MailAlreadyGot : ETips::Tips_NetError;
    case 10:
      return ETips::Tips_EquipMaterialNotEnough;
    case 8:
      // Here the type says which currency ran short; other types give no tip, and ShowCode then
      // shows nothing.
      switch (type) {
        case 1:
          return ETips::Tips_GoldNotEnough;
        case 2:
          return ETips::Tips_DiamondNotEnough;
        case 3:
          return ETips::Tips_KeyNotEnough;
        default:
          return std::nullopt;
      }
    default: {
      const int16_t value = static_cast<int16_t>(code);
      // Remaining codes may be tip numbers themselves: 1003 gives Tips_PurchaseSuccess, while 7,
      // which has no row in kNames, gives Tips_NetError.
      if (ETipsName(value)) return static_cast<ETips>(value);
      return ETips::Tips_NetError;
    }
  }
}

void TipsUIManager::ShowCode(int32_t code, int32_t type) {
  if (std::optional<ETips> tip = TipOfCode(code, type)) Show(*tip);
}

void TipsUIManager::Cache(engine::GameObject* note) {
  // The note is hidden but not handed back to the effect pool, so its mList entry stays valid and
  // Show can activate the same object again.
  if (note != nullptr) note->SetActive(false);
}
