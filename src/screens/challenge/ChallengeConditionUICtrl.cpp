// The condition list of a challenge's card and its lines.
#include "screens/challenge/ChallengeConditionUICtrl.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"

namespace {
using hubparts::At;
using hubparts::Part;
constexpr const char* kLineTemplate = "UIPanel/ChallengeUI/ChallengeConditionOne";
}  // namespace

void ChallengeConditionOneCtrl::Awake() { Text_Condition = Part<engine::Text>(transform(), "Text_Condition"); }

void ChallengeConditionOneCtrl::Init(const std::string& text) {
  if (Text_Condition != nullptr) Text_Condition->SetText(text);
}

// Only hides copyitem; the lines themselves are made from the template in Init.
void ChallengeConditionUICtrl::Awake() {
  child = At(transform(), "child");
  copyitem = At(transform(), "copyitem");
  Text_ConditionContent = Part<engine::Text>(transform(), "child/Text_ConditionContent");
  if (copyitem != nullptr) copyitem->SetActive(false);
}

// Reads the challenge held in the run record, so Challenge_Init must have run first, as
// ChallengeInfoCtrl::Init sees to. Lines are reused: all are hidden, then as many as needed are
// shown again. Going from two conditions to four makes two new lines.
void ChallengeConditionUICtrl::Init() {
  if (Text_ConditionContent != nullptr)
    Text_ConditionContent->SetText(LanguageManager::Instance().GetLanguageByTID("Challenge_Condition"));
  for (auto& line : mPool)
    if (line) line->SetActive(false);
  used_ = 0;
  const std::vector<std::string> texts = GameLogic::BattleData().Challenge_GetConditions();
  if (child != nullptr) child->SetActive(!texts.empty());
  // used_ is already 0 here, so Lines() gives an empty list as well.
  if (texts.empty()) return;
  for (size_t i = 0; i < texts.size(); ++i) {
    // The pool grows only when all its lines are in use. If the template does not load, the lines
    // placed so far stay.
    if (used_ == mPool.size()) {
      engine::AssetRef<engine::ObjectTemplate> source = ResourceManager1::Load<engine::ObjectTemplate>(kLineTemplate);
      if (!source) return;
      mPool.push_back(engine::Instantiate(source, child != nullptr ? child->transform() : transform()));
    }
    engine::GameObject* o = mPool[used_].Get();
    // Counted before the null test, so a line that no longer exists keeps its index and the next
    // text gets the next pool entry.
    ++used_;
    if (o == nullptr) continue;
    o->SetActive(true);
    // Positions follow the text's index: 0, -40, -80 and so on downwards.
    o->transform()->SetLocalPosition({0, -kLineStep * static_cast<float>(i), 0});
    if (auto* line = o->GetComponent<ChallengeConditionOneCtrl>()) line->Init(texts[i]);
  }
}

// Stops at used_, which leaves out pooled lines hidden since a longer list.
std::vector<ChallengeConditionOneCtrl*> ChallengeConditionUICtrl::Lines() const {
  std::vector<ChallengeConditionOneCtrl*> out;
  for (size_t i = 0; i < used_ && i < mPool.size(); ++i)
    if (mPool[i]) out.push_back(mPool[i]->GetComponent<ChallengeConditionOneCtrl>());
  return out;
}

namespace {
const bool kChallengeConditionUICtrlRegistered = [] {
  engine::ComponentTypes::Register<ChallengeConditionOneCtrl>("ChallengeConditionOneCtrl");
  engine::ComponentTypes::Register<ChallengeConditionUICtrl>("ChallengeConditionUICtrl");
  return true;
}();
}  // namespace
