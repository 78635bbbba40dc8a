/*
 * Plays the result of a merge as one timed sequence. Show puts both states of the item and the
 * refunds in a record, OnOpen copies it into mTransfer, and InitUI returns the window to its
 * starting state and lines up the steps, whose callbacks lead to ShowMerged, FillComparison and
 * FinishShow. Rows and icons come from mPool and go back to it at the next InitUI, so no pointer
 * to them may be used past that point. The merge itself is already in the save when this window
 * opens.
 */
#include "screens/equip/EquipCombineUpUICtrl.h"

#include <charconv>
#include <memory>
#include <optional>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "tables/queries/CurveQueries.h"
#include "tables/queries/GoodsData.h"
#include "ui/mvc/Facade.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
std::string CombineUpTid(const std::string& id) { return LanguageManager::Instance().GetLanguageByTID(id); }
// A part the template lacks is passed over, here and in CombineUpSetText, so the show goes on
// without it.
void CombineUpActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
void CombineUpSetText(engine::Text* t, const std::string& v) {
  if (t != nullptr) t->SetText(v);
}
// A float tween from its value when it starts to `end`, eased by a design
// curve (linear without one).
std::shared_ptr<engine::ValueTween<float>> CombineUpCurveTo(std::function<float()> get, std::function<void(float)> set,
                                                            float end, float seconds,
                                                            const engine::AnimationCurve* curve) {
  // The start value is read on the first update, not when the tween is built, so a late step
  // starts from where earlier ones left things. Copies of the closure share it, and further loops
  // do not read it again.
  auto from = std::make_shared<std::optional<float>>();
  // The tween only counts evenly from 0 to 1 and the curve does the easing, hence Ease::Linear
  // below. From -200 to 0 with the curve at 0.25 gives -200 + 200 * 0.25 = -150.
  auto tween = engine::Tweens::To([] { return 0.0f; },
                                  [get, set, end, curve, from](const float& t) {
                                    if (!*from) *from = get();
                                    const float k = curve != nullptr ? curve->Evaluate(t) : t;
                                    set(**from + (end - **from) * k);
                                  },
                                  1.0f, seconds);
  tween->SetEase(engine::Ease::Linear);
  return tween;
}
size_t CombineUpSkillCount(const LocalSave::EquipOne& item) {
  const auto* row = item.data();
  return row != nullptr ? row->AdditionSkills.size() : 0;
}
}  // namespace

void EquipCombineAttCtrl::Awake() {
  engine::Transform* t = transform();
  Text_Name = Part<engine::Text>(t, "Text_Name");
  Text_Before = Part<engine::Text>(t, "baseatt/Text_Before");
  Text_After = Part<engine::Text>(t, "baseatt/Text_After");
  Text_Down = Part<engine::Text>(t, "skills/Text_Down");
  baseatt = At(t, "baseatt");
  skills = At(t, "skills");
}

void EquipCombineAttCtrl::UpdateMaxLevel(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after) {
  mBefore = before;
  mAfter = after;
  type = 0;
  filled = true;
  CombineUpActive(baseatt, true);
  CombineUpActive(skills, false);
  CombineUpSetText(Text_Name, CombineUpTid("EquipUI_MaxLevel"));
  CombineUpSetText(Text_Before, std::to_string(before.CurrentMaxLevel()));
  CombineUpSetText(Text_After, std::to_string(after.CurrentMaxLevel()));
}

// The index runs over the attributes of the item before, then one further for a new skill: with
// two attributes, 0 and 1 are attribute rows and 2 is the skill row. If no skill was gained, an
// index past the attributes leaves the row untouched.
void EquipCombineAttCtrl::UpdateUI(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after, int32_t index) {
  mBefore = before;
  mAfter = after;
  const auto* row = before.data();
  const auto count = static_cast<int32_t>(row != nullptr ? row->Attributes.size() : 0);
  if (index < count) {
    type = 0;
    filled = true;
    CombineUpActive(baseatt, true);
    CombineUpActive(skills, false);
    CombineUpSetText(Text_Name, after.GetAttName(index));
    CombineUpSetText(Text_Before, before.GetCurrentAttributeString(index));
    CombineUpSetText(Text_After, after.GetCurrentAttributeString(index));
    return;
  }
  if (CombineUpSkillCount(after) <= CombineUpSkillCount(before)) return;
  type = 1;
  filled = true;
  CombineUpActive(baseatt, false);
  CombineUpActive(skills, true);
  CombineUpSetText(Text_Before, "");
  CombineUpSetText(Text_After, "");
  CombineUpSetText(Text_Name, CombineUpTid("equip_combine_unlock_newatt"));
  // The count check above means that the merged item has a table row with at least one skill, so
  // back() has an entry. Only this last one is shown.
  const std::string& e = after.data()->AdditionSkills.back();
  int32_t skill = 0;
  // An entry that is a number to its last character is a skill id and picks a description text.
  // Anything else, such as 12a, where parsing stops at the a, is read as a goods entry.
  const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), skill);
  if (!e.empty() && ec == std::errc() && end == e.data() + e.size())
    CombineUpSetText(Text_Down, CombineUpTid("技能描述" + std::to_string(skill)));
  else
    CombineUpSetText(Text_Down, TableTool::GoodsData::GetGoodShowData(e).ToString());
}

void EquipCombineUpUICtrl::Show(const LocalSave::EquipOne& merged, const LocalSave::EquipOne& before,
                                const LocalSave::DropList& refunds, std::function<void()> onClose) {
  // The record holds copies, so the window does not depend on the caller's objects.
  EquipCombineUpProxy::Transfer t;
  t.equip = merged;
  t.before = before;
  t.refunds = refunds;
  t.onClose = std::move(onClose);
  Facade::Instance()->RegisterProxy(std::make_shared<EquipCombineUpProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipCombineUp);
}

void EquipCombineUpUICtrl::OnInit() {
  if (mSetUp) return;
  mSetUp = true;
  // The curves are members because the tweens built in InitUI hold pointers to them while they
  // run.
  curve_move = TableTool::CurveQueries::GetCurve(200001);
  curve_sin = TableTool::CurveQueries::GetSin();
  engine::Transform* t = transform();
  Text_Name = Part<engine::Text>(t, "successparent/Text_Name");
  Text_Quality = Part<engine::Text>(t, "successparent/Text_Quality");
  Text_Success = Part<engine::Text>(t, "successparent/Text_Success");
  iconparent = At(t, "iconholder/iconparent");
  successparent = At(t, "successparent");
  attributeparent = At(t, "attributeparent");
  beforeparent = At(t, "attributeparent/beforeparent");
  afterparent = At(t, "attributeparent/afterparent");
  attparent = At(t, "attributeparent/attparent");
  effect_thunder = At(t, "iconholder/iconparent/effect_thunder");
  effect_rotate = At(t, "iconholder/iconparent/effect_rotate");
  effect_bomb = At(t, "iconholder/iconparent/effect_bomb");
  mCloseCtrl = Part<TapToCloseCtrl>(t, "TapToClose");
  if (mCloseCtrl != nullptr) mCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp); };
  if (engine::GameObject* templates = At(t, "copyitems")) templates->SetActive(false);
  mPool = LocalSceneObjectPool::Create(gameObject());
  mPool->CreateCache<EquipCombineAttCtrl>(
      ResourceManager1::Load<engine::ObjectTemplate>(EquipCombineAttCtrl::kTemplate));
  mPool->CreateCache<EquipOneCtrl>(ResourceManager1::Load<engine::ObjectTemplate>(EquipOneCtrl::kTemplate));
  // Made once and kept for all openings, unlike the icons that InitUI takes from mPool each time.
  if (beforeparent != nullptr) mEquipBefore = EquipOneCtrl::Create(beforeparent);
  if (afterparent != nullptr) mEquipAfter = EquipOneCtrl::Create(afterparent);
}

void EquipCombineUpUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy(EquipCombineUpProxy::NAME);
  const auto* data = proxy ? std::any_cast<EquipCombineUpProxy::Transfer>(&proxy->Data) : nullptr;
  // Without a usable record InitUI must not run, as it would play the show with whatever an
  // earlier merge left in mTransfer.
  if (data == nullptr) {
    Zek::link::SdkManager::Bugly_Report("EquipCombineUpUICtrl", "Proxy is null.");
    WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp);
    return;
  }
  mTransfer = *data;
  OnLanguageChange();
  InitUI();
}

void EquipCombineUpUICtrl::InitUI() {
  // The old sequence goes first, since its tweens hold plain pointers to icons that are about to
  // return to the pool.
  mSeqPool.Clear();
  bShown = false;
  // 2.1. The close button and the burst hidden
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(false);
  CombineUpActive(effect_bomb, false);
  CombineUpActive(effect_rotate, false);
  CombineUpActive(effect_thunder, true);
  if (effect_thunder != nullptr) effect_thunder->transform()->SetLocalScale({1, 1, 1});
  // The rays leave the merged item's widget before it goes back to the pool.
  if (effect_rotate != nullptr && iconparent != nullptr)
    effect_rotate->transform()->SetParent(iconparent->transform(), false);
  mAttList.clear();
  mIcons.clear();
  mResult = nullptr;
  if (mPool != nullptr) {
    mPool->Collect(Zek::Util::TypeName<EquipCombineAttCtrl>());
    mPool->Collect(Zek::Util::TypeName<EquipOneCtrl>());
  }
  // 2.2. The merged item and the one before
  const LocalSave::EquipOne& merged = mTransfer.equip;
  const LocalSave::EquipOne& before = mTransfer.before;
  CombineUpSetText(Text_Name, merged.NameOnlyString());
  CombineUpSetText(Text_Quality, merged.QualityString());
  const engine::Color colour = merged.qualityColor();
  if (Text_Name != nullptr) Text_Name->SetColor(colour);
  if (Text_Quality != nullptr) Text_Quality->SetColor(colour);
  engine::Log::Info(" combine up success " + std::to_string(merged.EquipID) + " quality " +
                    std::to_string(merged.Quality()) + " color " + std::to_string(colour.r) + "," +
                    std::to_string(colour.g) + "," + std::to_string(colour.b));
  // 2.4. The success and attribute parts hidden
  CombineUpActive(successparent, false);
  CombineUpActive(attributeparent, false);
  // (The two comparison widgets are drawn when their panel shows: they wake
  // only then.)
  mAttFills.clear();
  // 2.5 Rows: the maximum level, each attribute, then a new skill.
  auto keep = [this](EquipCombineAttCtrl* row, std::function<void(EquipCombineAttCtrl*)> fill) {
    // Filled now and once more when the row appears: an inactive row may not have run Awake, and
    // its text pointers are then null and skipped. mAttFills and mAttList grow together, so an
    // index means the same row in both.
    fill(row);
    mAttFills.push_back([ref = engine::Ref<EquipCombineAttCtrl>(row), fill] {
      if (EquipCombineAttCtrl* r = ref.Get()) fill(r);
    });
    mAttList.push_back(row);
  };
  if (EquipCombineAttCtrl* row = TakeRow(0))
    keep(row, [before, merged](EquipCombineAttCtrl* r) { r->UpdateMaxLevel(before, merged); });
  // The maximum level sits at 0, the other rows start at -100, and each moves the next one down by
  // its own height; with a height of 60 they lie at -100, -160 and -220. A row the pool cannot
  // give leaves no gap.
  float y = -100;
  const auto* prev = before.data();
  const auto attributes = static_cast<int32_t>(prev != nullptr ? prev->Attributes.size() : 0);
  const int32_t total = attributes + (CombineUpSkillCount(merged) > CombineUpSkillCount(before) ? 1 : 0);
  for (int32_t i = 0; i < total; ++i)
    if (EquipCombineAttCtrl* row = TakeRow(y)) {
      keep(row, [before, merged, i](EquipCombineAttCtrl* r) { r->UpdateUI(before, merged, i); });
      y -= row->Height();
    }
  // 2.6. The icon's place
  if (auto* rect = iconparent != nullptr ? iconparent->GetComponent<engine::RectTransform>() : nullptr)
    rect->SetAnchoredPosition({0, -380});
  if (Text_Name != nullptr) Text_Name->SetEnabled(false);
  if (Text_Quality != nullptr) Text_Quality->SetEnabled(false);
  // 2.7 The shaking copies: left, right and, for a merge of three, the centre.
  const int32_t copies = prev != nullptr && prev->BreakNeed == 3 ? 3 : 2;
  // Start places by index: two copies use -200 and 200, and a third starts at 0, where it stays as
  // the others slide in.
  const float xs[3] = {-200, 200, 0};
  for (int32_t i = 0; i < copies; ++i)
    if (EquipOneCtrl* icon = TakeIcon()) {
      icon->Init(before);
      icon->ShowLevel(false);
      icon->SetButtonEnable(false);
      update_canvas(icon->gameObject(), true);
      icon->transform()->SetLocalPosition({xs[i], 0, 0});
      icon->transform()->SetLocalRotation(engine::Quaternion::Identity());
      mIcons.push_back(icon);
    }

  // 4. The show.
  const engine::AnimationCurve* sine = &curve_sin;
  const engine::AnimationCurve* move = &curve_move;
  engine::Ref<EquipCombineUpUICtrl> self(this);
  engine::SequencePtr seq = mSeqPool.Get();
  // 4.1 Shake: ten swings of 0.1 s.
  for (size_t i = 0; i < mIcons.size(); ++i) {
    // The first turn is appended and the others joined, so all shake together, the first towards 5
    // degrees and the others towards -5. Ten loops of 0.1 s fill the first second, which is why
    // the next steps are inserted at 1.0.
    engine::Transform* icon = mIcons[i]->transform();
    auto turn = CombineUpCurveTo([icon] { return icon->localEulerAngles().z; },
                                 [icon](float z) {
                                   icon->SetLocalEulerAngles({0, 0, z});
                                 },
                                 i == 0 ? 5.0f : -5.0f, 0.1f, sine);
    turn->SetLoops(10, engine::LoopType::Yoyo);
    if (i == 0)
      seq->Append(turn);
    else
      seq->Join(turn);
  }
  // 4.2 The flash closes while the copies slide together.
  if (effect_thunder != nullptr) {
    engine::Transform* flash = effect_thunder->transform();
    seq->Insert(1.0f, CombineUpCurveTo([flash] { return flash->localScale().x; },
                                       [flash](float x) {
                                         flash->SetLocalScale({x, 1, 1});
                                       },
                                       0, 0.7f, move));
  }
  for (EquipOneCtrl* icon : mIcons) {
    engine::Transform* t = icon->transform();
    seq->Insert(1.0f, CombineUpCurveTo([t] { return t->localPosition().x; },
                                       [t](float x) {
                                         t->SetLocalPosition({x, t->localPosition().y, 0});
                                       },
                                       0, 0.7f, move));
  }
  // 4.3 When they meet, the merged item.
  seq->AppendCallback([self] {
    if (EquipCombineUpUICtrl* c = self.Get()) c->ShowMerged();
  });
  // 4.4 It rises.
  seq->AppendInterval(0.7f);
  // ShowMerged runs at 1.7 s, the wait ends at 2.4 and the rise from -380 to -120 at 3.0. The
  // comparison opens at 3.3 and each row adds 0.3, so with four rows FinishShow comes at 4.5 s.
  if (iconparent != nullptr)
    if (auto* rect = iconparent->GetComponent<engine::RectTransform>())
      seq->Append(CombineUpCurveTo([rect] { return rect->anchoredPosition().y; },
                                   [rect](float v) {
                                     rect->SetAnchoredPosition({0, v});
                                   },
                                   -120.0f, 0.6f, nullptr));
  // 4.5 The banner, then the comparison row by row.
  seq->AppendCallback([self] {
    EquipCombineUpUICtrl* c = self.Get();
    if (c == nullptr) return;
    CombineUpActive(c->successparent, true);
    if (c->Text_Name != nullptr) c->Text_Name->SetEnabled(true);
    if (c->Text_Quality != nullptr) c->Text_Quality->SetEnabled(true);
  });
  seq->AppendInterval(0.3f);
  seq->AppendCallback([self] {
    EquipCombineUpUICtrl* c = self.Get();
    if (c == nullptr) return;
    CombineUpActive(c->attributeparent, true);
    c->FillComparison();
  });
  for (size_t r = 0; r < mAttList.size(); ++r) {
    engine::Ref<engine::GameObject> obj(mAttList[r]->gameObject());
    seq->AppendCallback([obj, fill = mAttFills[r]] {
      if (!obj) return;
      // Active first, then filled, so that Awake has found the text fields. The growth takes 0.3
      // s, as long as the wait before the next row.
      obj->SetActive(true);
      fill();
      obj->transform()->SetLocalScale({0.3f, 0.3f, 1});
      engine::Tweens::Scale(obj->transform(), 1.0f, 0.3f);
    });
    seq->AppendInterval(0.3f);
  }
  // 4.6 The end of the show.
  seq->AppendCallback([self] {
    if (EquipCombineUpUICtrl* c = self.Get()) c->FinishShow();
  });
}

// The row is handed out inactive and stays hidden until its step in the sequence. Null when the
// pool, the parent or a widget is missing; InitUI then leaves the row out.
EquipCombineAttCtrl* EquipCombineUpUICtrl::TakeRow(float y) {
  if (mPool == nullptr || attparent == nullptr) return nullptr;
  EquipCombineAttCtrl* row = mPool->DeQueue<EquipCombineAttCtrl>();
  if (row == nullptr) return nullptr;
  engine::GameObject* o = row->gameObject();
  o->transform()->SetParent(attparent->transform(), false);
  if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
  o->SetActive(false);
  return row;
}

EquipOneCtrl* EquipCombineUpUICtrl::TakeIcon() {
  if (mPool == nullptr || iconparent == nullptr) return nullptr;
  EquipOneCtrl* icon = mPool->DeQueue<EquipOneCtrl>();
  if (icon == nullptr) return nullptr;
  // A pooled icon may still have the place and tilt of its last use, for instance from the shake,
  // so position, rotation and scale are all set back.
  engine::Transform* t = icon->transform();
  t->SetParent(iconparent->transform(), false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale({1, 1, 1});
  icon->SetButtonEnable(false);
  return icon;
}

// The copies are only hidden, not returned, so TakeIcon gives a widget other than these; they go
// back to the pool at the next InitUI. If it gives none, the sequence goes on without rays and
// burst.
void EquipCombineUpUICtrl::ShowMerged() {
  for (EquipOneCtrl* icon : mIcons) icon->gameObject()->SetActive(false);
  EquipOneCtrl* result = TakeIcon();
  if (result == nullptr) return;
  // The widget may have been a shaking copy in an earlier show and still carry a canvas, which
  // would sort it apart from the effects around it.
  update_canvas(result->gameObject(), false);
  result->transform()->SetSiblingIndex(0);
  CombineUpActive(effect_rotate, true);
  CombineUpActive(effect_bomb, true);
  if (effect_rotate != nullptr) {
    // As a child of the icon the rays move with it, and as the first child they lie beneath the
    // other ones. The icon belongs to the pool, which is why InitUI and OnClose put the rays back
    // under iconparent.
    effect_rotate->transform()->SetParent(result->transform(), false);
    effect_rotate->transform()->SetSiblingIndex(0);
  }
  result->Init(mTransfer.equip);
  result->SetButtonEnable(false);
  mResult = result;
}

// Adds or removes a canvas with its own sorting, which draws the widget by its order of 233 and
// not by its place in the hierarchy. Repeated calls do no harm: an existing canvas is kept and a
// missing one ignored.
void EquipCombineUpUICtrl::update_canvas(engine::GameObject* object, bool add) {
  if (object == nullptr) return;
  auto* canvas = object->GetComponent<engine::Canvas>();
  if (add) {
    if (canvas != nullptr) return;
    canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(233);
  } else if (canvas != nullptr) {
    engine::DestroyImmediate(canvas);
  }
}

void EquipCombineUpUICtrl::FillComparison() {
  // Pairs each widget with its state of the item; either widget may be null if its parent was not
  // found in OnInit.
  for (auto [w, item] : {std::pair{mEquipBefore, &mTransfer.before}, std::pair{mEquipAfter, &mTransfer.equip}})
    if (w != nullptr) {
      w->Init(*item);
      w->SetButtonEnable(false);
    }
}

// bShown lets the refunds come up once per show; the merge reply has already added them to the
// save. The close control appears only here, so it cannot be tapped while the show is running.
void EquipCombineUpUICtrl::FinishShow() {
  if (bShown) return;
  bShown = true;
  WindowUI::ShowRewardSimple(mTransfer.refunds);
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(true);
}

void EquipCombineUpUICtrl::OnClose() {
  mSeqPool.Clear();
  // The callback is moved out and cleared before it runs, so a further close, even one from within
  // the callback, finds none. A moved-from std::function has no defined content, hence the
  // explicit nullptr.
  std::function<void()> close = std::move(mTransfer.onClose);
  mTransfer.onClose = nullptr;
  if (close) close();
  if (effect_rotate != nullptr && iconparent != nullptr)
    effect_rotate->transform()->SetParent(iconparent->transform(), false);
}

void EquipCombineUpUICtrl::OnLanguageChange() { CombineUpSetText(Text_Success, CombineUpTid("equip_combine_success")); }

UI_REGISTER_MEDIATOR(EquipCombineUpMediator)

namespace {
// Registered as the globals are set up. The row type is listed as well as the window, since its
// template carries it as a component.
const bool equipCombineUpRegistered = [] {
  engine::ComponentTypes::Register<EquipCombineAttCtrl>("EquipCombineAttCtrl");
  engine::ComponentTypes::Register<EquipCombineUpUICtrl>("EquipCombineUpUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
