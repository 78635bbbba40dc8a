/*
 * Finds the HUD's nodes by path when a component wakes, then turns battle values into label texts
 * and bar widths. Awake also measures the full bar widths, so it has to run before the code that
 * empties or scales them. The experience bar is driven by callbacks from the progress model, while
 * the boss bar's trail and the wave panel advance in their own Update on the Updater's clock. The
 * wave panel counts down on a record it shares with its sender and writes wave changes back into
 * it. A missing node leaves a null pointer, which the setters skip.
 */
#include "ui/screens/BattleHUDWidgets.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/data/LanguageManager.h"
#include "framework/driver/Updater.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/CompositeFormat.h"
#include "framework/util/Utils.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"

namespace {
using Zek::Util::Utils;

// The path is relative to the root's transform. A missing node and a node without a T both give
// null, so callers test the pointer before they use it.
template <class T>
T* Part(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}
engine::GameObject* PartObject(engine::Component* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
// Changes x alone, so the height set in the layout stays.
void SetWidth(engine::RectTransform* rect, float width) {
  if (rect == nullptr) return;
  engine::Vector2 size = rect->sizeDelta();
  size.x = width;
  rect->SetSizeDelta(size);
}
float Width(const engine::RectTransform* rect) { return rect != nullptr ? rect->sizeDelta().x : 0; }
EntityBase* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}
}  // namespace

// ---- Gold and diamonds ------------------------------------------------------------------

void BattleGoldCtrl::Awake() { Text_Gold = Part<engine::Text>(this, "Text_Gold"); }

void BattleGoldCtrl::SetGold(int64_t gold) {
  if (Text_Gold != nullptr) Text_Gold->SetText(std::to_string(gold));
}

void BattleDiamondCtrl::Awake() {
  child = Part<engine::RectTransform>(this, "child");
  Image_Diamond = Part<engine::Image>(this, "child/Image_Diamond");
  Text_Diamond = Part<engine::Text>(this, "child/Text_Diamond");
}

void BattleDiamondCtrl::SetValue(int64_t value) {
  if (Text_Diamond != nullptr) Text_Diamond->SetText(std::to_string(value));
}

void BattleDiamondCtrl::UpdateDiamond() { SetValue(GameLogic::BattleData().GetDiamond()); }

engine::Vector3 BattleDiamondCtrl::GetDiamondPosition() const {
  return Image_Diamond != nullptr ? Image_Diamond->transform()->position() : engine::Vector3{};
}

// ---- Level and experience ----------------------------------------------------------------

void BattleExpCtrl::Awake() {
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  Text_Level = Part<engine::Text>(this, "Text_Level");
  Ani_Exp = gameObject()->GetComponent<engine::LegacyAnimation>();
  Exp_BG = Part<engine::RectTransform>(this, "Exp_BG");
  Exp_FG = Part<engine::RectTransform>(this, "Exp_BG/Exp_FG");
  Exp_Add = Part<engine::RectTransform>(this, "Exp_BG/Exp_Add");
  Exp_Add1 = Part<engine::RectTransform>(this, "Exp_BG/Exp_Add1");
  // The full widths are read here because Init sets the same rects to 0; read later, they would be
  // lost. The cast drops fractions, so 300.7 becomes 300.
  ExpWidth = static_cast<int32_t>(Width(Exp_FG));
  ExpBGWidth = static_cast<int32_t>(Width(Exp_BG));
}

void BattleExpCtrl::Init() {
  // Empties the bar and hides the front by scale as well; the callback below brings it back after
  // half a second.
  for (engine::RectTransform* r : {Exp_FG, Exp_Add, Exp_Add1, Exp_BG}) SetWidth(r, 0);
  if (Exp_FG != nullptr) Exp_FG->transform()->SetLocalScale({0, 0, 0});
  if (Text_Level != nullptr) Text_Level->SetText("");
  // The callback holds a Ref and not a bare pointer, because the component may be gone when the
  // interval ends.
  engine::Ref<BattleExpCtrl> self(this);
  // A second Init within the half second drops the first timer, so the show animation is not
  // started twice by it.
  if (initSeq_) initSeq_->Kill();
  initSeq_ = engine::Tweens::NewSequence();
  initSeq_->AppendInterval(0.5f);
  initSeq_->AppendCallback([self] {
    BattleExpCtrl* c = self.Get();
    if (c == nullptr) return;
    // Exp_FG is not widened here: it keeps the width 0, or what progress has set since, and only
    // its scale returns.
    SetWidth(c->Exp_BG, static_cast<float>(c->ExpBGWidth));
    SetWidth(c->Exp_Add, static_cast<float>(c->ExpWidth));
    SetWidth(c->Exp_Add1, static_cast<float>(c->ExpWidth));
    if (EntityBase* hero = Hero(); hero != nullptr && hero->m_EntityData) c->SetLevel(hero->m_EntityData->Level);
    if (c->Ani_Exp != nullptr) c->Ani_Exp->Play(c->ExpAnimationName);
    if (c->Exp_FG != nullptr) c->Exp_FG->transform()->SetLocalScale({1, 1, 1});
  });
}

// Stops a pending intro, so that its callback does not run after the HUD has closed.
void BattleExpCtrl::DeInit() {
  if (initSeq_) initSeq_->Kill();
  initSeq_.reset();
}

void BattleExpCtrl::SetLevel(int32_t level) {
  if (Text_Level == nullptr) return;
  EntityBase* hero = Hero();
  // The top level shows a fixed label instead of its number. Without a hero or its data the number
  // is written.
  if (hero != nullptr && hero->m_EntityData && level == hero->m_EntityData->MaxLevel)
    Text_Level->SetText("满级");
  else
    Text_Level->SetText(Utils::FormatString("等级.{0}", level));
}

// With ExpWidth 300, a fraction of 0.25 gives a front bar 75 wide. The fraction is not limited
// here; update_ui clamps it first.
void BattleExpCtrl::progress(float fraction) { SetWidth(Exp_FG, static_cast<float>(ExpWidth) * fraction); }

void BattleExpCtrl::ExpUP(ProgressAniManager& model) {
  engine::Ref<BattleExpCtrl> self(this);
  model.SetUpdate([self](const ProgressAniManager::TransferData& step) {
    if (BattleExpCtrl* c = self.Get()) c->update_ui(step);
  });
}

void BattleExpCtrl::update_ui(const ProgressAniManager::TransferData& step) {
  SetLevel(step.currentlevel);
  // A value past the top level's need fills the bar, no more.
  progress(std::clamp(step.percent(), 0.0f, 1.0f));
  if (rectTransform != nullptr) {
    // The last step puts the bar back at the origin, or it would stay 2 units off after the shake.
    // Earlier steps pick each axis's sign on its own, which gives four corner positions.
    if (step.isend) {
      rectTransform->SetAnchoredPosition({0, 0});
    } else {
      const float x = shake_.nextBoolean() ? 2.0f : -2.0f;
      const float y = shake_.nextBoolean() ? 2.0f : -2.0f;
      rectTransform->SetAnchoredPosition({x, y});
    }
  }
  // HasCore is asked first, so a step that plays without a facade core sends nothing.
  if (step.islevelup && Facade::HasCore(Facade::DEFAULT_KEY))
    Facade::Instance()->SendNotification("BATTLE_LEVEL_UP", std::any{});
}

void BattleExpCtrl::SetFringe() {
  if (rectTransform == nullptr) return;
  const engine::Vector2 at = rectTransform->anchoredPosition();
  rectTransform->SetAnchoredPosition({at.x, at.y - ServiceLink::Get().GetFringeHeight()});
}

void BattleExpCtrl::Show(bool show) {
  engine::GameObject* bar = Ani_Exp != nullptr ? Ani_Exp->gameObject() : gameObject();
  // With the experience drop turned off the bar stays hidden whatever the caller asks, so
  // Show(true) hides it too.
  if (!bDropExp) {
    if (bar->activeSelf()) bar->SetActive(false);
    return;
  }
  bar->SetActive(show);
  if (show && Ani_Exp != nullptr) Ani_Exp->Play(ExpAnimationName);
}

// ---- Boss HP -----------------------------------------------------------------------------

void BattleUIBossHPCtrl::Init(engine::RectTransform* a, engine::RectTransform* b, int32_t w) {
  t1 = a;
  t2 = b;
  width = w;
}

void BattleUIBossHPCtrl::Reduce(float endX) {
  // The delay counts from the first hit of a series. A hit during the wait or the shrinking moves
  // only the target, so quick hits cannot hold the trail back.
  if (!bStart) starttime = Zek::Util::Updater::AliveTime();
  bStart = true;
  mEndX = endX;
}

void BattleUIBossHPCtrl::Step(float delta) {
  if (!bStart || t1 == nullptr || t2 == nullptr) return;
  if (Zek::Util::Updater::AliveTime() - starttime < 0.2f) return;
  // At speed 70 a frame of 0.02 s takes off 1.4 units. From 100 with a target of 99 the result
  // 98.6 is below the target, so the width becomes 99 and the motion ends.
  float w = Width(t1) - delta * speed;
  if (w < mEndX) {
    w = mEndX;
    bStart = false;
  }
  SetWidth(t1, w);
  // The second bar copies the whole size, height included, so both trails stay equal.
  t2->SetSizeDelta(t1->sizeDelta());
}

void BattleBossHPCtrl::Awake() {
  child = PartObject(this, "child");
  BossHP_FG = Part<engine::RectTransform>(this, "child/BossHP_FG");
  BossHP_FGReduce = Part<engine::RectTransform>(this, "child/BossHP_FGReduce");
  BossHP_FGReduce1 = Part<engine::RectTransform>(this, "child/BossHP_FGReduce1");
  Ani_Boss = gameObject()->GetComponent<engine::LegacyAnimation>();
  BossHPWidth = static_cast<int32_t>(Width(BossHP_FG));
}

void BattleBossHPCtrl::Init() {
  // Runs from the panel's setup and again from each UpdateBossHP; the early return keeps the
  // existing trail and its motion.
  if (mBossHPCtrl) return;
  mBossHPCtrl = std::make_unique<BattleUIBossHPCtrl>();
  mBossHPCtrl->Init(BossHP_FGReduce1, BossHP_FGReduce, BossHPWidth);
}

void BattleBossHPCtrl::Update() {
  if (mBossHPCtrl) mBossHPCtrl->Step(Zek::Util::Updater::delta());
}

// Only stops the motion. The trail object stays and the next Reduce starts it again.
void BattleBossHPCtrl::DeInit() {
  if (mBossHPCtrl) mBossHPCtrl->DeInit();
}

void BattleBossHPCtrl::Show(bool show) {
  // bShow starts true, so the first Show(false) passes this test and really hides the child.
  // Repeated calls do not restart the animation.
  if (bShow == show) return;
  bShow = show;
  if (child == nullptr) return;
  child->SetActive(show);
  if (show && Ani_Boss != nullptr) Ani_Boss->Play(BossAnimationName);
}

void BattleBossHPCtrl::UpdateBossHP(float fraction) {
  // Makes sure the trail exists before Reduce is called on it below.
  Init();
  if (fraction > 0) {
    // The front bar jumps to its new width at once and the trail follows: with a full width of
    // 400, a fraction of 0.5 sends both to 200. At zero or less the bar is hidden and the widths
    // stay as they were.
    const float w = static_cast<float>(BossHPWidth) * fraction;
    SetWidth(BossHP_FG, w);
    mBossHPCtrl->Reduce(w);
  } else {
    Show(false);
  }
}

// ---- Waves -------------------------------------------------------------------------------

void BattleLevelWaveCtrl::Awake() {
  child = PartObject(this, "child");
  Text_Wave = Part<engine::Text>(this, "child/Text_Wave");
}

BattleLevelWaveCtrl* BattleLevelWaveCtrl::Attach(engine::Transform* parent) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(kTemplate);
  if (!source) return nullptr;
  engine::Ref<engine::GameObject> made = engine::Instantiate(source);
  if (!made) return nullptr;
  GameTools::SetParentNormal(made.Get(), parent);
  auto* wave = made->GetComponent<BattleLevelWaveCtrl>();
  // Hides the child node, not the panel's own object, so SetInfo can show it again later.
  if (wave != nullptr) wave->SetActive(false);
  return wave;
}

void BattleLevelWaveCtrl::SetInfo(std::shared_ptr<BattleLevelWaveData> data) {
  mData = std::move(data);
  starttime = Zek::Util::Updater::AliveTime();
  // Resetting these to -1 forces the next Refresh to write the text and read the labels again,
  // even if the numbers match the previous wave's.
  shownSeconds_ = shownWave_ = shownMaxWave_ = labelsLanguage_ = -1;
  SetActive(mData && mData->showui);
  if (mData && mData->showui) Refresh();
}

void BattleLevelWaveCtrl::SetActive(bool active) {
  if (child != nullptr) child->SetActive(active);
}

void BattleLevelWaveCtrl::Refresh() {
  // Seconds left, rounded up. With lasttime 10, 9.5 s in gives 1 and 10.4 s in gives 0; the value
  // falls below zero only at 11 s, so the 0 stays visible for about a second.
  const float t = std::ceil(starttime - Zek::Util::Updater::AliveTime() + static_cast<float>(mData->lasttime));
  if (t < 0) {
    // The record is shared, so its sender sees the new wave number too.
    mData->currentwave += 1;
    if (mData->currentwave < mData->maxwave) {
      // Restarts the clock for the next wave and refreshes from within, which is why this call
      // returns afterwards. With maxwave 3, wave 1 leads to a countdown for wave 2, and the end of
      // that one hides the panel, as 3 is not below 3.
      SetInfo(mData);
    } else {
      mData->showui = false;
      SetActive(false);
    }
    return;
  }
  if (Text_Wave == nullptr) return;
  // The text changes once a second; every frame in between keeps it.
  const auto seconds = static_cast<int64_t>(t);
  if (seconds == shownSeconds_ && mData->currentwave == shownWave_ && mData->maxwave == shownMaxWave_) return;
  shownSeconds_ = seconds;
  shownWave_ = mData->currentwave;
  shownMaxWave_ = mData->maxwave;
  LanguageManager& lang = LanguageManager::Instance();
  // The label lookups run only after a reset or a language change, not on each second's update.
  if (const auto language = static_cast<int32_t>(lang.GetLanguage()); language != labelsLanguage_) {
    labelsLanguage_ = language;
    waveLabel_ = lang.GetLanguageByTID("battle_level_wave");
    nextLabel_ = lang.GetLanguageByTID("battle_level_nexttime");
    countdown_ = lang.CountdownText();
  }
  // "{0}:{1}/{2}     {3}:{4}": the wave label, the wave and the number of
  // waves, five blanks, the next-time label and the seconds text.
  std::string unused;
  // Assigning into the member reuses its storage; the appends below then build the line from left
  // to right.
  text_.assign(waveLabel_).append(":");
  Zek::Util::CompositeFormat::AppendArg(text_, mData->currentwave, {}, unused);
  text_.append("/");
  Zek::Util::CompositeFormat::AppendArg(text_, mData->maxwave, {}, unused);
  text_.append("     ").append(nextLabel_).append(":");
  LanguageManager::AppendSecond(text_, countdown_, seconds);
  Text_Wave->SetText(text_);
}

void BattleLevelWaveCtrl::Update() {
  if (mData && mData->showui) Refresh();
}

namespace {
// The constant exists for its initialiser, which registers the components under their names at
// static initialisation.
const bool kBattleHUDWidgetsRegistered = [] {
  engine::ComponentTypes::Register<BattleGoldCtrl>("BattleGoldCtrl");
  engine::ComponentTypes::Register<BattleDiamondCtrl>("BattleDiamondCtrl");
  engine::ComponentTypes::Register<BattleExpCtrl>("BattleExpCtrl")
      .Field("ExpAnimationName", &BattleExpCtrl::ExpAnimationName)
      .Field("ExpScaleName", &BattleExpCtrl::ExpScaleName);
  engine::ComponentTypes::Register<BattleBossHPCtrl>("BattleBossHPCtrl")
      .Field("BossAnimationName", &BattleBossHPCtrl::BossAnimationName);
  engine::ComponentTypes::Register<BattleLevelWaveCtrl>("BattleLevelWaveCtrl");
  return true;
}();
}  // namespace
