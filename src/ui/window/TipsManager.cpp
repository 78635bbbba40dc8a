// The skill tips' queue and the placing of each tip.
#include "ui/window/TipsManager.h"

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/window/TipsCtrl.h"

namespace {
// Tip objects are gone with the engine reset; only the lists are forgotten.
const engine::ResetRegistry::Entry kTipsManagerReset("ui.TipsManager", [] { TipsManager::Instance() = TipsManager(); });
}  // namespace

TipsManager& TipsManager::Instance() {
  static TipsManager tips;
  return tips;
}

void TipsManager::Show(std::string value1, std::string value2) {
  // The count covers the tip on show and those waiting. Two calls in a row show the first and
  // queue the second, count 2; the first tip's release lowers it to 1 and shows the second, whose
  // release brings it to 0.
  if (tipsCount != 0)
    mCacheList.push_back({std::move(value1), std::move(value2)});
  else
    ShowMust(value1, value2);
  ++tipsCount;
}

void TipsManager::ShowSkill(int32_t skillId) {
  LanguageManager& language = LanguageManager::Instance();
  Show(language.GetSkillName(skillId), language.GetSkillContent(skillId));
}

void TipsManager::ShowMust(const std::string& value1, const std::string& value2) {
  engine::GameObject* tip = GameLogic::EffectGet(kTemplate);
  engine::GameObject* node = GameNode::m_Tips();
  if (tip == nullptr) return;
  if (node != nullptr) tip->transform()->SetParent(node->transform(), false);
  // A pooled object may carry values from earlier use, so scale and position are set again before
  // the tip starts.
  tip->transform()->SetLocalScale({1, 1, 1});
  if (auto* rect = tip->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  if (auto* ctrl = tip->GetComponent<TipsCtrl>()) ctrl->Init(value1, value2);
}

void TipsManager::CanShowNext() {
  // Tips shown directly through ShowMust also end up here without having been counted; the test
  // keeps the count from going below zero.
  if (tipsCount >= 1) --tipsCount;
  if (mCacheList.empty()) return;
  TipsData next = std::move(mCacheList.front());
  mCacheList.pop_front();
  ShowMust(next.value1, next.value2);
}

void TipsManager::Clear() {
  if (engine::GameObject* node = GameNode::m_Tips()) {
    engine::Transform* t = node->transform();
    // Runs from the last child down, so removing one does not shift those still to visit; with no
    // children the body is skipped.
    for (size_t i = t->childCount(); i-- > 0;) engine::Destroy(t->GetChild(i)->gameObject());
  }
  // Reset even when the node is missing. A count left above zero would make the next Show queue
  // its tip instead of showing it.
  tipsCount = 0;
  mCacheList.clear();
}

void TipsManager::Cache(engine::GameObject* tip) { GameLogic::EffectCache(tip); }
