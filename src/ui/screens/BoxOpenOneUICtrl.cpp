/*
 * Reveals a single reward and then closes its window. OnOpen takes the entry from the proxy, shows
 * the equipment or the currency part by its type, and nests the sequence that part's Init returns
 * in its own, whose last step starts the delayed close. A first click cuts the reveal short and a
 * second closes at once. OnClose stops both sequences and then runs the entry's close action. The
 * fields state and seq_close keep the click and the automatic path from scheduling two closes.
 */
#include "ui/screens/BoxOpenOneUICtrl.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
// One beat of the reveal: the length of each growth, each pause and the fade of the white overlay.
constexpr float kStep = 0.3f;

engine::GameObject* BoxOpenOneUICtrlNode(engine::Transform* root, const char* path) {
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}
template <class T>
T* BoxOpenOneUICtrlPart(engine::Transform* root, const char* path) {
  engine::GameObject* o = BoxOpenOneUICtrlNode(root, path);
  return o != nullptr ? o->GetComponent<T>() : nullptr;
}
void BoxOpenOneUICtrlActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
template <class T>
void BoxOpenOneUICtrlActive(T* part, bool on) {
  if (part != nullptr) part->gameObject()->SetActive(on);
}
void BoxOpenOneUICtrlSetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->SetText(s);
}
std::string Tid(const std::string& id) { return LanguageManager::Instance().GetLanguageByTID(id); }
void Scale(engine::Transform* t, float s) {
  if (t != nullptr) t->SetLocalScale(engine::Vector3::One() * s);
}
// The part's growth to full size, eased as `ease`; a pause without the part.
engine::TweenPtr Grow(engine::Transform* t, engine::Ease ease) {
  // Null tells AppendGrow to insert a pause of the same length.
  if (t == nullptr) return nullptr;
  auto tween = engine::Tweens::Scale(t, 1.0f, kStep);
  tween->SetEase(ease);
  return tween;
}
// Takes one beat with or without the part, so a missing text does not shift the steps after it.
void AppendGrow(const engine::SequencePtr& seq, engine::Transform* t, engine::Ease ease) {
  if (engine::TweenPtr g = Grow(t, ease))
    seq->Append(g);
  else
    seq->AppendInterval(kStep);
}
// Passes a missing part on as a null transform, which Scale and AppendGrow both accept.
template <class T>
engine::Transform* TransformOf(T* part) {
  return part != nullptr ? part->transform() : nullptr;
}
}  // namespace

// ---- The equipment part -----------------------------------------------------------------------

void BoxOpenOneEquipCtrl::Awake() {
  engine::Transform* t = transform();
  Text_Title = BoxOpenOneUICtrlPart<engine::Text>(t, "Text_Title");
  Text_Name = BoxOpenOneUICtrlPart<engine::Text>(t, "Text_Name");
  Text_Info = BoxOpenOneUICtrlPart<engine::Text>(t, "Text_Info");
  if (engine::GameObject* o = BoxOpenOneUICtrlNode(t, "equipparent")) equipparent = o->transform();
  Image_Icon = BoxOpenOneUICtrlPart<engine::Image>(t, "equipparent/Image_Icon");
  Image_BG = BoxOpenOneUICtrlPart<engine::Image>(t, "equipparent/Image_BG");
  mAddParent = BoxOpenOneUICtrlNode(t, "equipparent/mAddParent");
  Text_Count = BoxOpenOneUICtrlPart<engine::Text>(t, "equipparent/Text_Count");
  Image_White = BoxOpenOneUICtrlPart<engine::Image>(t, "equipparent/Image_White");
  fx_open = BoxOpenOneUICtrlNode(t, "fx_open");
}

// A count of 5 gives level 1, 6 and 10 give level 2, and 11 gives level 3. The level picks both
// the title's text and the colour of title and count.
int32_t BoxOpenOneEquipCtrl::TitleLevel(int32_t count) { return count < 6 ? 1 : count <= 10 ? 2 : 3; }

engine::Color BoxOpenOneEquipCtrl::GetColor(int32_t level) {
  const auto& colors = LocalSaveParts::QualityColors;
  // Clamped to the table, so -1 reads the first colour and a level past the end reads the last.
  return colors[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(colors.size()) - 1))];
}

void BoxOpenOneEquipCtrl::DeInit() { BoxOpenOneUICtrlActive(fx_open, false); }

// Prepares the part in its hidden state and returns the reveal for the window to nest. In beats of
// 0.3 s: the title grows from 0, the name from 0.6, the info from 0.9; the effect and the item
// start at 1.2, the white overlay fades from 1.8, and the whole ends at 2.1 s.
engine::SequencePtr BoxOpenOneEquipCtrl::Init(const LocalSaveParts::EquipOne& item, int32_t count) {
  DeInit();
  // Kept as a copy, since the caller's record is a local that is gone when the reveal plays.
  equipdata = item;
  BoxOpenOneUICtrlSetText(Text_Count, "x" + std::to_string(count));
  BoxOpenOneUICtrlActive(mAddParent, false);
  BoxOpenOneUICtrlActive(fx_open, false);
  // The item and the three texts start at scale 0, because the growth tweens set only the target
  // of 1 and start from the current scale.
  Scale(equipparent, 0);
  const int32_t level = TitleLevel(count);
  const engine::Color colour = GetColor(level);
  if (Text_Title != nullptr) Text_Title->SetColor(colour);
  if (Text_Count != nullptr) Text_Count->SetColor(colour);
  BoxOpenOneUICtrlSetText(Text_Title, Tid("BoxOpenOne_EquipTitle" + std::to_string(level)) + "!");
  BoxOpenOneUICtrlSetText(Text_Name, equipdata.NameString());
  BoxOpenOneUICtrlSetText(Text_Info, equipdata.InfoString());
  Scale(TransformOf(Text_Title), 0);
  Scale(TransformOf(Text_Name), 0);
  Scale(TransformOf(Text_Info), 0);
  // The frame follows the item's own quality, not the title level, which comes from the count.
  if (Image_BG != nullptr)
    Image_BG->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(equipdata.Quality())));
  if (Image_Icon != nullptr) Image_Icon->SetSprite(equipdata.Icon());
  // The overlay starts at alpha 0.7, also on a second use after an earlier reveal has faded it to
  // 0.
  if (Image_White != nullptr) Image_White->SetColor({1, 1, 1, 0.7f});

  seq = engine::Tweens::NewSequence();
  AppendGrow(seq, TransformOf(Text_Title), engine::Ease::OutBack);
  seq->AppendInterval(kStep);
  AppendGrow(seq, TransformOf(Text_Name), engine::Ease::OutBack);
  AppendGrow(seq, TransformOf(Text_Info), engine::Ease::OutBack);
  engine::Ref<BoxOpenOneEquipCtrl> self(this);
  seq->AppendCallback([self] {
    if (BoxOpenOneEquipCtrl* c = self.Get()) BoxOpenOneUICtrlActive(c->fx_open, true);
  });
  AppendGrow(seq, equipparent, engine::Ease::Linear);
  seq->AppendInterval(kStep);
  seq->AppendCallback([self] {
    BoxOpenOneEquipCtrl* c = self.Get();
    if (c == nullptr || c->Image_White == nullptr) return;
    engine::Ref<engine::Image> white(c->Image_White);
    // Started from a callback, this fade is not part of the sequence, so it needs its own
    // SetUpdate(true). The Ref covers the image being destroyed during the fade.
    engine::Tweens::To([white] { return white ? white->color().a : 0.0f; },
                       [white](const float& a) {
                         if (!white) return;
                         engine::Color col = white->color();
                         col.a = a;
                         white->SetColor(col);
                       },
                       0.0f, kStep)
        ->SetUpdate(true);
  });
  // Holds the sequence open for as long as the fade runs, so that what follows waits for it.
  seq->AppendInterval(kStep);
  return seq;
}

// ---- The currency part ------------------------------------------------------------------------

void BoxOpenOneCurrencyCtrl::Awake() {
  engine::Transform* t = transform();
  if (engine::GameObject* o = BoxOpenOneUICtrlNode(t, "child")) child = o->transform();
  Image_Icon = BoxOpenOneUICtrlPart<engine::Image>(t, "child/Image_Icon");
  Text_Count = BoxOpenOneUICtrlPart<engine::Text>(t, "child/Text_Count");
  Text_Content = BoxOpenOneUICtrlPart<engine::Text>(t, "child/Text_Content");
  fx_open = BoxOpenOneUICtrlNode(t, "fx_open");
  gift = BoxOpenOneUICtrlNode(t, "child/gift");
  Text_Gift = BoxOpenOneUICtrlPart<engine::Text>(t, "child/gift/Text_Gift");
}

// Also shrinks the content to 0, the scale from which the growth in Init starts.
void BoxOpenOneCurrencyCtrl::DeInit() {
  BoxOpenOneUICtrlActive(fx_open, false);
  Scale(child, 0);
}

engine::SequencePtr BoxOpenOneCurrencyCtrl::Init(const TableTool::Drop_DropModel::DropData& entry) {
  DeInit();
  BoxOpenOneUICtrlActive(gift, false);
  BoxOpenOneUICtrlSetText(Text_Gift, Tid("Box_Gift"));
  BoxOpenOneUICtrlSetText(Text_Content, "");
  // Off by default and shown again only in the icon branch, so a revive entry shows its word
  // without an icon left from an earlier one.
  BoxOpenOneUICtrlActive(Image_Icon, false);
  BoxOpenOneUICtrlSetText(Text_Count, "x" + std::to_string(entry.count));
  if (entry.id == static_cast<int>(CurrencyType::Reborn)) {
    BoxOpenOneUICtrlSetText(Text_Content, Tid("currency_reborn"));
  } else {
    BoxOpenOneUICtrlActive(Image_Icon, true);
    if (Image_Icon != nullptr)
      Image_Icon->SetSprite(SpriteManager::GetUICommonCurrency(static_cast<CurrencyType>(entry.id)));
  }
  // Here the effect starts at once, before the growth, and the whole reveal lasts one beat of 0.3
  // s.
  BoxOpenOneUICtrlActive(fx_open, true);
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  AppendGrow(seq, child, engine::Ease::Linear);
  return seq;
}

// ---- The window -------------------------------------------------------------------------------

void BoxOpenOneUICtrl::Report(const std::string& message) const {
  Zek::link::SdkManager::Bugly_Report("BoxOpenOneCtrl", message);
}

void BoxOpenOneUICtrl::OnInit() {
  Button_Close = BoxOpenOneUICtrlPart<ButtonCtrl>(transform(), "Button_Close");
  mCurrencyCtrl = BoxOpenOneUICtrlPart<BoxOpenOneCurrencyCtrl>(transform(), "currency");
  mEquipCtrl = BoxOpenOneUICtrlPart<BoxOpenOneEquipCtrl>(transform(), "equip");
  engine::Ref<BoxOpenOneUICtrl> self(this);
  if (Button_Close != nullptr)
    Button_Close->onClick = [self] {
      if (BoxOpenOneUICtrl* c = self.Get()) c->OnClickButton();
    };
}

void BoxOpenOneUICtrl::OnOpen() {
  state = 0;
  // Clears the earlier entry first: a refused open closes the window, and OnClose must not find an
  // old close action then.
  mTransfer = {};
  auto proxy = Facade::Instance()->RetrieveProxy("BoxOpenOneProxy");
  // Names the first check that fails: no proxy, no data, or data of another type. The last test
  // also sets `data`, so with no refusal it is not null.
  const char* refusal = nullptr;
  const BoxOpenOneProxy::Transfer* data = nullptr;
  if (!proxy) {
    refusal = "BoxOpenOneProxy is null.";
  } else if (!proxy->Data.has_value()) {
    refusal = "BoxOpenOneProxy.Data is null.";
  } else if ((data = std::any_cast<BoxOpenOneProxy::Transfer>(&proxy->Data)) == nullptr) {
    refusal = "BoxOpenOneProxy is not Drop_DropModel.DropData.";
  }
  if (refusal != nullptr) {
    Report(refusal);
    WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
    return;
  }
  mTransfer = *data;
  const TableTool::Drop_DropModel::DropData& entry = mTransfer.data;
  BoxOpenOneUICtrlActive(mCurrencyCtrl, false);
  BoxOpenOneUICtrlActive(mEquipCtrl, false);
  seq = engine::Tweens::NewSequence();
  seq->SetUpdate(true);
  if (entry.type == TableTool::PropType::eEquip && mEquipCtrl != nullptr) {
    BoxOpenOneUICtrlActive(mEquipCtrl, true);
    // A display record built from the id alone, at level 1. The number won is not stored in it but
    // passed to Init beside it.
    LocalSaveParts::EquipOne view;
    view.EquipID = entry.id;
    view.Level = 1;
    view.Count = 1;
    seq->Append(mEquipCtrl->Init(view, entry.count));
  } else if (entry.type == TableTool::PropType::eCurrency && mCurrencyCtrl != nullptr) {
    BoxOpenOneUICtrlActive(mCurrencyCtrl, true);
    seq->Append(mCurrencyCtrl->Init(entry));
  } else {
    // An unsupported type or a missing part is only reported. The sequence then holds nothing but
    // the step below, so the delayed close starts without a reveal.
    Report("InitUI " + std::to_string(entry.id) + ":" + std::to_string(entry.count) + "!");
  }
  engine::Ref<BoxOpenOneUICtrl> self(this);
  // Appended after the part's sequence, so for equipment the close delay starts 2.1 s after the
  // opening.
  seq->AppendCallback([self] {
    if (BoxOpenOneUICtrl* c = self.Get()) c->StartDelayedClose();
  });
}

void BoxOpenOneUICtrl::StartDelayedClose() {
  // Both the end of the reveal and a click come here; the first call sets the delay and later ones
  // neither restart nor double it.
  if (seq_close) return;
  seq_close = engine::Tweens::NewSequence();
  seq_close->SetUpdate(true);
  seq_close->AppendInterval(kCloseDelay);
  seq_close->AppendCallback([] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne); });
}

void BoxOpenOneUICtrl::OnClickButton() {
  // 0 means no click yet, 1 means the reveal was already cut short. A first click after the reveal
  // has ended also just sets 1, and the running close delay goes on.
  if (state == 1) {
    WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
    return;
  }
  state = 1;
  // The rest of the reveal at once, then the delayed close.
  if (seq) seq->Kill(true);
  StartDelayedClose();
}

void BoxOpenOneUICtrl::OnClose() {
  if (seq) seq->Kill();
  seq = nullptr;
  if (seq_close) seq_close->Kill();
  // Must be null again, or the guard in StartDelayedClose would block the automatic close at the
  // next opening.
  seq_close = nullptr;
  // Taken out first: the close action may open this window again.
  std::function<void()> onClose = std::move(mTransfer.data.onClose);
  // A moved-from std::function has no guaranteed value, so it is emptied by hand; a second OnClose
  // then cannot run the action again.
  mTransfer.data.onClose = nullptr;
  // Last, when the sequences are stopped and the fields cleared, so an opening made by the action
  // does not have its new state wiped here.
  if (onClose) onClose();
}

UI_REGISTER_MEDIATOR(BoxOpenOneMediator)

namespace {
// Registers the window's controller and its two parts by name during static initialization; OnInit
// looks the parts up as components of these types.
const bool kBoxOpenOneUICtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxOpenOneEquipCtrl>("BoxOpenOneEquipCtrl");
  engine::ComponentTypes::Register<BoxOpenOneCurrencyCtrl>("BoxOpenOneCurrencyCtrl");
  engine::ComponentTypes::Register<BoxOpenOneUICtrl>("BoxOpenOneUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
