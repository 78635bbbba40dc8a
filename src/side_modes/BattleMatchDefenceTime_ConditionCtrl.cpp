// The match-defence score panel's texts and tug-of-war bar, and the revive
// countdown of the match's battle panel.
#include "side_modes/BattleMatchDefenceTime_ConditionCtrl.h"

#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "side_modes/BattleMatchDefenceTime_InfoCtrl.h"

namespace {
// Finds the component T on the child at the path. A null root or a missing child gives null, so a
// widget absent from the template is skipped by later null checks and does not stop the panel.
template <class T>
T* MatchDefencePart(engine::Transform* root, const char* path) {
  engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

void MatchDefenceSetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}
}  // namespace

void BattleMatchDefenceTime_ConditionCtrl::Awake() {
  engine::Transform* root = transform();
  Text_Time = MatchDefencePart<engine::Text>(root, "Text_Time");
  Text_Me_Name = MatchDefencePart<engine::Text>(root, "Text_Me_Name");
  Text_Me_Score = MatchDefencePart<engine::Text>(root, "Text_Me_Score");
  Text_Other_Name = MatchDefencePart<engine::Text>(root, "Text_Other_Name");
  Text_Other_Score = MatchDefencePart<engine::Text>(root, "Text_Other_Score");
  Progress_BG = MatchDefencePart<engine::RectTransform>(root, "Progress_BG");
  Progress_Me = MatchDefencePart<engine::RectTransform>(root, "Progress_BG/Progress_Me");
  Progress_Other = MatchDefencePart<engine::RectTransform>(root, "Progress_BG/Progress_Other");
  Progress_Light = MatchDefencePart<engine::RectTransform>(root, "Progress_BG/Progress_Light");
  mInfoCtrl = MatchDefencePart<BattleMatchDefenceTime_InfoCtrl>(root, "mInfoCtrl");
  // The template's own sizes are the measure for the bar: allwidth is what both sides share, and
  // height is kept because SetSizeDelta sets both dimensions. Both must be read before
  // update_progress() overwrites the sizes.
  if (Progress_BG != nullptr) allwidth = Progress_BG->sizeDelta().x;
  if (Progress_Me != nullptr) height = Progress_Me->sizeDelta().y;
  update_progress();
}

void BattleMatchDefenceTime_ConditionCtrl::SetTime(int32_t seconds) {
  MatchDefenceSetText(Text_Time, Zek::Util::Utils::GetSecond2String(seconds));
}
void BattleMatchDefenceTime_ConditionCtrl::SetMeName(const std::string& name) {
  MatchDefenceSetText(Text_Me_Name, name);
}
void BattleMatchDefenceTime_ConditionCtrl::SetOtherName(const std::string& name) {
  MatchDefenceSetText(Text_Other_Name, name);
}

void BattleMatchDefenceTime_ConditionCtrl::SetMeScore(int32_t score) {
  // Scores below 0 count as 0: the bar divides by their sum.
  score_me = std::max(score, 0);
  MatchDefenceSetText(Text_Me_Score, std::to_string(score_me));
  update_progress();
}

void BattleMatchDefenceTime_ConditionCtrl::SetOtherScore(int32_t score) {
  // Clamped like the own score, so the sum in update_progress() cannot be negative.
  score_other = std::max(score, 0);
  MatchDefenceSetText(Text_Other_Score, std::to_string(score_other));
  update_progress();
}

void BattleMatchDefenceTime_ConditionCtrl::ShowInfo(const std::string& eventName, const std::any& body) {
  if (mInfoCtrl != nullptr) mInfoCtrl->ShowInfo(eventName, body);
}

void BattleMatchDefenceTime_ConditionCtrl::KillSeq() {
  // Dropping the pointer as well makes Pulsing() false and a second call harmless.
  if (seq_name) seq_name->Kill(false);
  seq_name.reset();
}

// Splits the bar by each side's share of the summed scores and puts the light on the border,
// measured from the bar's centre. With allwidth 400 and scores 30 to 50, x is 30 / 80 * 400 = 150:
// the own part is 150 wide, the other 250, and the light stands at 150 - 200 = -50.
void BattleMatchDefenceTime_ConditionCtrl::update_progress() {
  if (Progress_Me == nullptr || Progress_Other == nullptr || Progress_Light == nullptr) return;
  // With no points on either side the share would be 0 / 0, so the bar is halved and the light
  // centred.
  if (score_me == 0 && score_other == 0) {
    Progress_Me->SetSizeDelta({allwidth / 2, height});
    Progress_Other->SetSizeDelta({allwidth / 2, height});
    Progress_Light->SetAnchoredPosition({0, Progress_Light->anchoredPosition().y});
    return;
  }
  if (score_me > 0 && score_other == 0) {
    Progress_Me->SetSizeDelta({allwidth, height});
    Progress_Other->SetSizeDelta({0, height});
    Progress_Light->SetAnchoredPosition({allwidth / 2, Progress_Light->anchoredPosition().y});
    return;
  }
  const float x = static_cast<float>(score_me) / static_cast<float>(score_me + score_other) * allwidth;
  Progress_Me->SetSizeDelta({x, height});
  Progress_Other->SetSizeDelta({allwidth - x, height});
  Progress_Light->SetAnchoredPosition({x - allwidth / 2, Progress_Light->anchoredPosition().y});
  // Stays null on equal scores, which tells Lead() to stop the pulse.
  engine::Transform* leader = nullptr;
  if (score_me < score_other && Text_Other_Name != nullptr) leader = Text_Other_Name->transform();
  if (score_other < score_me && Text_Me_Name != nullptr) leader = Text_Me_Name->transform();
  Lead(leader);
}

void BattleMatchDefenceTime_ConditionCtrl::Lead(engine::Transform* leader) {
  if (leader == nullptr) {
    // A tie: the pulse stops where it is.
    KillSeq();
    return;
  }
  if (leader == t_name) return;
  KillSeq();
  // The stopped pulse leaves the former leader's name at whatever scale it had reached, so it is
  // put back to normal before the new name takes over.
  if (t_name != nullptr) {
    t_name->SetLocalScale(engine::Vector3::One());
    t_name->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
  }
  t_name = leader;
  // The pulse starts from this scale: the name swings between 1.35 and 1.5, a tenth of a second
  // each way.
  t_name->SetLocalScale(engine::Vector3(kLeaderScale, kLeaderScale, kLeaderScale));
  seq_name = engine::Tweens::NewSequence();
  seq_name->Append(engine::Tweens::Scale(t_name, kPulseScale, kPulseSeconds));
  seq_name->SetEase(engine::Ease::OutQuad);
  // Endless, so it must be killed on a change of leader and in OnDestroy, or it would go on
  // scaling a name that is no longer leading or no longer exists.
  seq_name->SetLoops(-1, engine::LoopType::Yoyo);
  // Runs on unscaled time, so the name keeps pulsing while a revive has the game paused.
  seq_name->SetUpdate(true);
}

// ---- The revive countdown ---------------------------------------------------------------------

void BattleMatchDefenceTime_DeadCtrl::Awake() {
  engine::Transform* root = transform();
  // Show() switches this child and not the object carrying the component, so hiding the countdown
  // leaves the component itself active.
  if (engine::Transform* c = root->Find("child")) child = c->gameObject();
  Text_DeadContent = MatchDefencePart<engine::Text>(root, "child/Text_DeadContent");
  Text_DeadTime = MatchDefencePart<engine::Text>(root, "child/Text_DeadTime");
  OnLanguageChange();
}

// Counts down in one-second loops. With 3 seconds the text shows 3 at once, then 2 and 1 after the
// first two loops; the third brings mCurrentTime to 0 and ends the countdown. A new call drops the
// earlier countdown together with its callback, which then never runs.
void BattleMatchDefenceTime_DeadCtrl::SetTime(int32_t seconds, std::function<void()> callback) {
  KillSequence();
  mTime = mCurrentTime = seconds;
  mCallback = std::move(callback);
  SetTime(mCurrentTime);
  engine::SequencePtr seq = mPool.Get();
  seq->AppendInterval(1.0f).AppendCallback([this] {
    --mCurrentTime;
    if (mCurrentTime >= 1) {
      SetTime(mCurrentTime);
      return;
    }
    KillSequence();
    // Moved out before it is called, so mCallback is already empty while the callback runs and
    // cannot be run a second time.
    std::function<void()> done = std::move(mCallback);
    mCallback = nullptr;
    if (done) done();
    Show(false);
  });
  seq->SetLoops(seconds);
  // The battle panel pauses the game before starting this countdown; on the scaled clock it would
  // stand still and the hero would never revive.
  seq->SetUpdate(true);
}

void BattleMatchDefenceTime_DeadCtrl::SetTime(int32_t seconds) {
  MatchDefenceSetText(Text_DeadTime, std::to_string(seconds));
}

void BattleMatchDefenceTime_DeadCtrl::Show(bool show) {
  if (child != nullptr) child->SetActive(show);
}

// The label says "revive countdown". Awake calls this too, so the text is set before any language
// change.
void BattleMatchDefenceTime_DeadCtrl::OnLanguageChange() { MatchDefenceSetText(Text_DeadContent, "复活倒计时"); }

namespace {
// The constant exists for its initialiser, which registers both component types by name during
// static initialisation.
const bool kMatchDefenceRegistered = [] {
  engine::ComponentTypes::Register<BattleMatchDefenceTime_ConditionCtrl>("BattleMatchDefenceTime_ConditionCtrl");
  engine::ComponentTypes::Register<BattleMatchDefenceTime_DeadCtrl>("BattleMatchDefenceTime_DeadCtrl");
  return true;
}();
}  // namespace
