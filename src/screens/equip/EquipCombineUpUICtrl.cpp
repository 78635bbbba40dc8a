#include "screens/equip/EquipCombineUpUICtrl.h"

#include <charconv>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/HubParts.h"
#include "tables/queries/GoodsData.h"
#include "ui/mvc/Facade.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::At;
using hubparts::Part;
std::string Tid(const std::string& id) { return LanguageManager::Instance().GetLanguageByTID(id); }
void Active(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
void SetText(engine::Text* t, const std::string& v) {
  if (t != nullptr) t->SetText(v);
}
size_t SkillCount(const LocalSave::EquipOne& item) {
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
  type = 0;
  filled = true;
  Active(baseatt, true);
  Active(skills, false);
  SetText(Text_Name, Tid("EquipUI_MaxLevel"));
  SetText(Text_Before, std::to_string(before.CurrentMaxLevel()));
  SetText(Text_After, std::to_string(after.CurrentMaxLevel()));
}

void EquipCombineAttCtrl::UpdateUI(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after, int32_t index) {
  const auto* row = before.data();
  const auto count = static_cast<int32_t>(row != nullptr ? row->Attributes.size() : 0);
  if (index < count) {
    type = 0;
    filled = true;
    Active(baseatt, true);
    Active(skills, false);
    SetText(Text_Name, after.GetAttName(index));
    SetText(Text_Before, before.GetCurrentAttributeString(index));
    SetText(Text_After, after.GetCurrentAttributeString(index));
    return;
  }
  if (SkillCount(after) <= SkillCount(before)) return;
  type = 1;
  filled = true;
  Active(baseatt, false);
  Active(skills, true);
  SetText(Text_Before, "");
  SetText(Text_After, "");
  SetText(Text_Name, Tid("equip_combine_unlock_newatt"));
  const std::string& e = after.data()->AdditionSkills.back();
  int32_t skill = 0;
  const auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), skill);
  if (!e.empty() && ec == std::errc() && end == e.data() + e.size())
    SetText(Text_Down, Tid("技能描述" + std::to_string(skill)));
  else
    SetText(Text_Down, TableTool::GoodsData::GetGoodShowData(e).ToString());
}

void EquipCombineUpUICtrl::Show(const LocalSave::EquipOne& merged, const LocalSave::EquipOne& before,
                                const LocalSave::DropList& refunds, std::function<void()> onClose) {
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
  engine::Transform* t = transform();
  Text_Name = Part<engine::Text>(t, "successparent/Text_Name");
  Text_Quality = Part<engine::Text>(t, "successparent/Text_Quality");
  Text_Success = Part<engine::Text>(t, "successparent/Text_Success");
  iconparent = At(t, "iconparent");
  successparent = At(t, "successparent");
  attributeparent = At(t, "attributeparent");
  beforeparent = At(t, "attributeparent/beforeparent");
  afterparent = At(t, "attributeparent/afterparent");
  attparent = At(t, "attributeparent/attparent");
  mCloseCtrl = Part<TapToCloseCtrl>(t, "TapToClose");
  if (mCloseCtrl != nullptr) mCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp); };
  if (engine::GameObject* templates = At(t, "copyitems")) templates->SetActive(false);
  if (beforeparent != nullptr) mEquipBefore = EquipOneCtrl::Create(beforeparent);
  if (afterparent != nullptr) mEquipAfter = EquipOneCtrl::Create(afterparent);
}

void EquipCombineUpUICtrl::OnOpen() {
  auto proxy = Facade::Instance()->RetrieveProxy(EquipCombineUpProxy::NAME);
  const auto* data = proxy ? std::any_cast<EquipCombineUpProxy::Transfer>(&proxy->Data) : nullptr;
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
  mSeqPool.Clear();
  bShown = false;
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(false);
  for (auto& o : mMade)
    if (o) engine::Destroy(o.Get());
  mMade.clear();
  mAttList.clear();
  mIcons.clear();
  const LocalSave::EquipOne& merged = mTransfer.equip;
  const LocalSave::EquipOne& before = mTransfer.before;
  SetText(Text_Name, merged.NameOnlyString());
  SetText(Text_Quality, merged.QualityString());
  if (Text_Name != nullptr) Text_Name->SetColor(merged.qualityColor());
  if (Text_Quality != nullptr) Text_Quality->SetColor(merged.qualityColor());
  engine::Log::Info(" combine up success " + std::to_string(merged.EquipID) + " quality " +
                    std::to_string(merged.Quality()));
  Active(successparent, false);
  Active(attributeparent, false);
  mAttFills.clear();
  // Rows: the maximum level, each attribute, then a new skill.
  engine::AssetRef<engine::ObjectTemplate> rowSource =
      ResourceManager1::Load<engine::ObjectTemplate>(EquipCombineAttCtrl::kTemplate);
  auto addRow = [&](float y) -> EquipCombineAttCtrl* {
    if (!rowSource || attparent == nullptr) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(rowSource, attparent->transform());
    if (!made) return nullptr;
    mMade.push_back(made);
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
    made->SetActive(false);
    return made->GetComponent<EquipCombineAttCtrl>();
  };
  // Each row is filled at once (its kind gives its height) and again when
  // it shows: a row made inside the hidden panel wakes only then.
  auto keep = [this](EquipCombineAttCtrl* row, std::function<void(EquipCombineAttCtrl*)> fill) {
    fill(row);
    mAttFills.push_back([ref = engine::Ref<EquipCombineAttCtrl>(row), fill] {
      if (EquipCombineAttCtrl* r = ref.Get()) fill(r);
    });
    mAttList.push_back(row);
  };
  if (EquipCombineAttCtrl* row = addRow(0))
    keep(row, [before, merged](EquipCombineAttCtrl* r) { r->UpdateMaxLevel(before, merged); });
  float y = -100;
  const auto* prev = before.data();
  const auto attributes = static_cast<int32_t>(prev != nullptr ? prev->Attributes.size() : 0);
  const int32_t total = attributes + (SkillCount(merged) > SkillCount(before) ? 1 : 0);
  for (int32_t i = 0; i < total; ++i)
    if (EquipCombineAttCtrl* row = addRow(y)) {
      keep(row, [before, merged, i](EquipCombineAttCtrl* r) { r->UpdateUI(before, merged, i); });
      y -= row->Height();
    }
  // The shaking copies, then the merged item.
  const int32_t copies = prev != nullptr && prev->BreakNeed == 3 ? 3 : 2;
  const float xs[3] = {-200, 200, 0};
  for (int32_t i = 0; i < copies && iconparent != nullptr; ++i)
    if (EquipOneCtrl* icon = EquipOneCtrl::Create(iconparent)) {
      mMade.emplace_back(icon->gameObject());
      icon->Init(before);
      icon->ShowLevel(false);
      icon->SetButtonEnable(false);
      icon->transform()->SetLocalPosition({xs[i], 0, 0});
      mIcons.push_back(icon);
    }
  if (auto* rect = iconparent != nullptr ? iconparent->GetComponent<engine::RectTransform>() : nullptr)
    rect->SetAnchoredPosition({0, -380 + 380});
  engine::Ref<EquipCombineUpUICtrl> self(this);
  engine::SequencePtr seq = mSeqPool.Get();
  seq->AppendInterval(1.0f);
  for (EquipOneCtrl* icon : mIcons) seq->Join(engine::Tweens::LocalMoveX(icon->transform(), 0, 0.7f));
  seq->AppendCallback([self] {
    EquipCombineUpUICtrl* c = self.Get();
    if (c == nullptr) return;
    for (EquipOneCtrl* icon : c->mIcons) icon->gameObject()->SetActive(false);
    if (EquipOneCtrl* result = EquipOneCtrl::Create(c->iconparent)) {
      c->mMade.emplace_back(result->gameObject());
      result->Init(c->mTransfer.equip);
      result->SetButtonEnable(false);
      result->transform()->SetLocalScale({1.4f, 1.4f, 1});
    }
    Active(c->successparent, true);
    Active(c->attributeparent, true);
    c->FillComparison();
  });
  for (size_t r = 0; r < mAttList.size(); ++r) {
    engine::Ref<engine::GameObject> obj(mAttList[r]->gameObject());
    seq->AppendCallback([obj, fill = mAttFills[r]] {
      if (!obj) return;
      obj->SetActive(true);
      fill();
      obj->transform()->SetLocalScale({0.3f, 0.3f, 1});
      engine::Tweens::Scale(obj->transform(), 1.0f, 0.3f);
    });
    seq->AppendInterval(0.3f);
  }
  seq->AppendCallback([self] {
    if (EquipCombineUpUICtrl* c = self.Get()) c->FinishShow();
  });
}

void EquipCombineUpUICtrl::FillComparison() {
  for (auto [w, item] : {std::pair{mEquipBefore, &mTransfer.before}, std::pair{mEquipAfter, &mTransfer.equip}})
    if (w != nullptr) {
      w->Init(*item);
      w->SetButtonEnable(false);
    }
}

void EquipCombineUpUICtrl::FinishShow() {
  if (bShown) return;
  bShown = true;
  WindowUI::ShowRewardSimple(mTransfer.refunds);
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(true);
}

void EquipCombineUpUICtrl::OnClose() {
  mSeqPool.Clear();
  std::function<void()> close = std::move(mTransfer.onClose);
  mTransfer.onClose = nullptr;
  if (close) close();
}

void EquipCombineUpUICtrl::OnLanguageChange() { SetText(Text_Success, Tid("equip_combine_success")); }

UI_REGISTER_MEDIATOR(EquipCombineUpMediator)

namespace {
const bool registered = [] {
  engine::ComponentTypes::Register<EquipCombineAttCtrl>("EquipCombineAttCtrl");
  engine::ComponentTypes::Register<EquipCombineUpUICtrl>("EquipCombineUpUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
