/*
 * Animates currency icons flying across the screen. PlayGet splits an amount into shares and sends
 * one icon per share to the currency bar or a given point; each landing passes its share to Land,
 * and the last one ends the burst. UseAction scatters a few icons for one controller and runs a
 * single callback after the last, without touching the save. Bursts keep their state in what their
 * sequences capture and in a file-wide counter, while the state of UseAction lives in the object
 * and ends with DeInit.
 */
#include "screens/currency/CurrencyFlyCtrl.h"

#include <algorithm>
#include <any>
#include <memory>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "save/LocalSave.h"
#include "screens/currency/CurrencyUICtrl.h"
#include "tables/queries/CurveQueries.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace {

constexpr const char* kFolder = "UIPanel/CurrencyUI/";
// Bursts in progress, not icons: PlayGet raises it once and the burst's last icon lowers it.
int running = 0;
// Source of the number that makes each controller's tween id distinct.
int flights = 0;

// A fade of the icon's canvas group from `from` to `to`; null without one.
engine::TweenPtr Fade(engine::GameObject* icon, float from, float to, float time) {
  auto* group = icon->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) return nullptr;
  group->SetAlpha(from);
  // Tested at each step, so the tween copes with a group that is destroyed on the way.
  engine::Ref<engine::CanvasGroup> g(group);
  return engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                            [g](const float& a) {
                              if (g) g->SetAlpha(a);
                            },
                            to, time);
}

}  // namespace

CurrencyFlyCtrl::~CurrencyFlyCtrl() { DeInit(); }

// Built on the first call, so the scatter range stays fixed from the width at that moment; a width
// of 700 gives 100 to either side. The battle types reuse the gold and diamond icons.
const std::map<CurrencyType, CurrencyFlyCtrl::CurrencyFlyData>& CurrencyFlyCtrl::mList() {
  static const std::map<CurrencyType, CurrencyFlyData> list = [] {
    const float w = static_cast<float>(GameLogic::Width);
    return std::map<CurrencyType, CurrencyFlyData>{
        {CurrencyType::Gold, {"CurrencyFly_Gold", w / 7}},
        {CurrencyType::Diamond, {"CurrencyFly_Diamond", w / 7}},
        {CurrencyType::Key, {"CurrencyFly_Key", w / 7}},
        {CurrencyType::LevelExp, {"CurrencyFly_LevelExp", w / 7}},
        {CurrencyType::BattleGold, {"CurrencyFly_Gold", w / 7}},
        {CurrencyType::BattleDiamond, {"CurrencyFly_Diamond", w / 7}},
    };
  }();
  return list;
}

int CurrencyFlyCtrl::Running() { return running; }

// Works on running totals: each share is the total due after this icon minus the total before it,
// so rounding is carried along instead of being lost per icon. With 10 over 3 icons the totals are
// 3, 6 and 10, the shares 3, 3 and 4. An amount no larger than kMaxBurst gives shares of 1, and
// one below 1 gives no shares.
std::vector<int64_t> CurrencyFlyCtrl::Shares(int64_t allcount) {
  std::vector<int64_t> shares;
  if (allcount < 1) return shares;
  const int64_t c = std::min<int64_t>(allcount, kMaxBurst);
  int64_t before = 0;
  for (int64_t i = 0; i < c; ++i) {
    int64_t t = 0;
    // Large amounts go the integer way, as a float could not hold them exactly. Dividing before
    // multiplying keeps the product from overflowing, the remainder is spread separately, and the
    // last total is set to allcount. For 11 over 4 the totals are 2, 5, 8 and 11.
    if (allcount < kExactShares)
      t = static_cast<int64_t>(static_cast<float>(allcount) / static_cast<float>(c) * static_cast<float>(i + 1));
    else
      t = i + 1 == c ? allcount : allcount / c * (i + 1) + allcount % c * (i + 1) / c;
    shares.push_back(t - before);
    before = t;
  }
  return shares;
}

// Only gold, diamonds and keys change the save here; for the other types the flight is just for
// show, apart from the caller's callbacks.
void CurrencyFlyCtrl::Land(CurrencyType type, int64_t share) {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  switch (type) {
    case CurrencyType::Gold:
      save.Modify_ShowGold(share);
      break;
    case CurrencyType::Diamond:
      save.Modify_ShowDiamond(share);
      break;
    case CurrencyType::Key:
      save.Modify_Key(share, true);
      break;
    default:
      break;
  }
}

engine::Vector3 CurrencyFlyCtrl::Centre() {
  return {static_cast<float>(GameLogic::Width) * 0.5f, static_cast<float>(GameLogic::Height) * 0.5f, 0};
}

bool CurrencyFlyCtrl::HasBar() { return CurrencyModuleMediator::Open() != nullptr; }

void CurrencyFlyCtrl::PlayGet(CurrencyType type, int64_t allcount, OverOne onOverOne, Finish onFinish, bool mask) {
  PlayGet(type, allcount, Centre(), std::move(onOverOne), std::move(onFinish), mask);
}

// Without an open currency bar this returns before anything starts: no share lands and neither
// callback runs. HasBar lets a caller ask beforehand.
void CurrencyFlyCtrl::PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, OverOne onOverOne,
                              Finish onFinish, bool mask) {
  if (allcount < 1) return;
  auto bar = CurrencyModuleMediator::Open();
  if (!bar) return;
  // Fallback target, kept when the type has no query or the bar's answer holds no position.
  engine::Vector3 endpos{static_cast<float>(GameLogic::Width), static_cast<float>(GameLogic::Height), 0};
  const char* query = type == CurrencyType::Gold      ? "GetEvent_GetGoldPosition"
                      : type == CurrencyType::Diamond ? "GetEvent_GetDiamondPosition"
                      : type == CurrencyType::Key     ? "GetEvent_GetKeyPosition"
                                                      : nullptr;
  if (query != nullptr) {
    std::any answer = bar->GetEvent(query);
    if (const auto* p = std::any_cast<engine::Vector3>(&answer)) endpos = *p;
  }
  PlayGet(type, allcount, startpos, endpos, std::move(onOverOne), std::move(onFinish), mask);
}

void CurrencyFlyCtrl::PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, engine::Vector3 endpos,
                              OverOne onOverOne, Finish onFinish, bool mask) {
  if (allcount < 1) return;
  auto row = mList().find(type);
  if (row == mList().end()) return;
  const std::vector<int64_t> shares = Shares(allcount);
  const int c = static_cast<int>(shares.size());
  const float range = row->second.range;
  // Raised only after the early returns, because nothing but the last icon's callback lowers the
  // mask and the counter again.
  if (mask) WindowUI::ShowMask(true);
  ++running;
  engine::GameObject* layer = GameNode::m_Front3();
  for (int i = 0; i < c; ++i) {
    const float rx = GameLogic::Random(-range, range);
    const float ry = GameLogic::Random(-range, range);
    engine::Transform* t =
        GetObject(row->second.path, {startpos.x, startpos.y, 0}, layer != nullptr ? layer->transform() : nullptr);
    engine::Ref<engine::GameObject> icon(t != nullptr ? t->gameObject() : nullptr);
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->SetUpdate(true);
    // Staggers the burst: icon 0 starts at once, icon 3 after three steps.
    seq->AppendInterval(static_cast<float>(i) * kBurstStep);
    if (icon) {
      seq->Append(engine::Tweens::Move(icon->transform(), {startpos.x + rx, startpos.y + ry, 0}, kScatterTime));
      if (auto fade = Fade(icon.Get(), 0, 1, kFadeTime)) seq->Join(fade);
      auto fly = engine::Tweens::Move(icon->transform(), {endpos.x, endpos.y, 0}, kFlyTime);
      fly->SetEase(engine::Ease::InBack);
      seq->Append(fly);
    } else {
      // A missing icon still takes up time, and its callback below still runs, so its share lands
      // and the burst can finish.
      seq->AppendInterval(kFadeTime + kFlyTime);
    }
    const int64_t share = shares[static_cast<size_t>(i)];
    const bool last = i + 1 == c;
    // Captures everything by value and no controller, so a burst goes on after the code that
    // started it has gone. The share lands before onOverOne, which can therefore read the updated
    // save.
    seq->AppendCallback([icon, type, share, onOverOne, onFinish, mask, last] {
      if (icon) engine::Destroy(icon.Get());
      Land(type, share);
      if (onOverOne) onOverOne(share);
      if (!last) return;
      --running;
      if (mask) WindowUI::ShowMask(false);
      if (onFinish) onFinish();
    });
  }
}

// Returns null when the template cannot be loaded or instantiated; callers have to cope with that.
engine::Transform* CurrencyFlyCtrl::GetObject(const std::string& path, engine::Vector3 startpos,
                                              engine::Transform* parent) {
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(kFolder + path);
  if (!source) return nullptr;
  engine::Ref<engine::GameObject> o = engine::Instantiate(source, parent);
  if (!o) return nullptr;
  engine::Transform* t = o->transform();
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
  // Comes last because it sets the world position, which the local reset above would otherwise
  // overwrite.
  t->SetPosition(startpos);
  return t;
}

// Only sends a notification; the callback travels inside the payload, so running it is up to
// whoever handles the message.
void CurrencyFlyCtrl::UseCurrency(CurrencyType type, int64_t count, engine::Vector3 endpos,
                                  std::function<void()> callback) {
  Facade::Instance()->SendNotification("UseCurrency", CurrencyUseStruct{type, count, endpos, std::move(callback)},
                                       std::nullopt);
}

void CurrencyFlyCtrl::GetCurrency(CurrencyType type, int32_t count, engine::Vector3 startpos) {
  Facade::Instance()->SendNotification("GetCurrency", CurrencyGetStruct{type, count, startpos}, std::nullopt);
}

engine::GameObject* CurrencyFlyCtrl::GetGameobject(const std::string& name, engine::Transform* parent,
                                                   engine::Vector3 startpos) {
  engine::Transform* t = GetObject(name, startpos, parent);
  if (t == nullptr) return nullptr;
  // Icons that spin start their spin at a random point, out of step.
  if (auto* spin = t->gameObject()->GetComponent<engine::LegacyAnimation>()) {
    // An icon whose animation lacks this clip is still returned, just without the spin.
    if (engine::LegacyClipState* state = spin->GetState("CurrencyFlyRotate")) {
      spin->Play("CurrencyFlyRotate");
      state->time = GameLogic::Random(0.0f, state->length());
    }
  }
  return t->gameObject();
}

// One flight at a time per controller: a call made while icons are still out is dropped, and its
// callback with it.
void CurrencyFlyCtrl::UseAction(const std::string& name, engine::Transform* parent, engine::Vector3 startpos,
                                engine::Vector3 endpos, int64_t count, std::function<void()> callback) {
  if (parent == nullptr || pending_ > 0) return;
  if (id_.empty()) id_ = "CurrencyFlyCtrl." + std::to_string(++flights);
  // A count of 0 or less still flies one icon, so the callback is always reached through a
  // landing.
  const int k = static_cast<int>(std::clamp<int64_t>(count, 1, kMaxUse));
  pending_ = k;
  callback_ = std::move(callback);
  icons_.clear();
  const engine::AnimationCurve curve = TableTool::CurveQueries::GetCurve(kUseCurve);
  for (int i = 0; i < k; ++i) {
    engine::Ref<engine::GameObject> icon(GetGameobject(name, parent, startpos));
    icons_.push_back(icon);
    // These ranges fit together: the fade starts by 0.2 and takes 0.3, so it is over by 0.5, the
    // shortest scatter time. That also keeps the divisor s - 0.1 at 0.4 or more.
    const float a = GameLogic::Random(0.0f, 0.2f);
    const float s = GameLogic::Random(0.5f, 0.8f);
    const float f = GameLogic::Random(0.6f, 0.9f);
    const float u = GameLogic::Random(-70.0f, 70.0f);
    const float v = GameLogic::Random(-70.0f, 70.0f);
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->SetId(id_);
    if (icon) {
      engine::Ref<engine::Image> image(icon->GetComponentInChildren<engine::Image>(true));
      const engine::Vector3 from = icon->transform()->position();
      const engine::Vector3 scatter{from.x + u, from.y + v, from.z};
      // Scattering: the clock of the step runs from 0 to s; the image fades
      // in from a on, and the icon reaches the scatter point at s - 0.1.
      auto scattering =
          engine::Tweens::To([] { return 0.0f; },
                             [icon, image, curve, from, scatter, a, s](const float& t) {
                               if (!icon) return;
                               if (image && t > a) {
                                 engine::Color c = image->color();
                                 // With a = 0.1 the alpha is 0.5 at t = 0.25 and 1 from t = 0.4.
                                 c.a = std::min(1.0f, (t - a) / 0.3f);
                                 image->SetColor(c);
                               }
                               // With s = 0.6, t = 0.25 gives p = 0.5; the clamp then holds the
                               // icon at the scatter point for the last 0.1.
                               const float p = std::clamp(t / (s - 0.1f), 0.0f, 1.0f);
                               icon->transform()->SetPosition(from + (scatter - from) * curve.Evaluate(p));
                             },
                             s, s);
      // Linear, so that t is elapsed time and the curve alone shapes the movement.
      scattering->SetEase(engine::Ease::Linear);
      seq->Append(scattering);
      auto flying =
          engine::Tweens::To([] { return 0.0f; },
                             [icon, curve, scatter, endpos](const float& q) {
                               if (icon)
                                 icon->transform()->SetPosition(scatter + (endpos - scatter) * curve.Evaluate(q));
                             },
                             1.0f, f);
      flying->SetEase(engine::Ease::Linear);
      seq->Append(flying);
    }
    CurrencyFlyCtrl* self = this;
    // The raw pointer holds because the destructor calls DeInit, which kills these sequences by
    // id. The callback is appended for a missing icon too, otherwise pending_ would never get back
    // to 0.
    seq->AppendCallback([self, icon] {
      if (icon) engine::Destroy(icon.Get());
      if (--self->pending_ > 0) return;
      self->icons_.clear();
      // Moved into a local and called last, with pending_ at 0 and the icons cleared, so the
      // callback may itself start a new UseAction on this controller.
      if (auto cb = std::move(self->callback_)) cb();
    });
  }
}

// Flies a single key whatever the count, and leaves the save alone. The mask stays up for the
// whole second, with or without an icon, and is lowered before onFinish runs.
void CurrencyFlyCtrl::PlayKeyUse(int64_t /*count*/, engine::Vector3 startpos, engine::Vector3 endpos,
                                 std::function<void()> onFinish) {
  engine::GameObject* layer = GameNode::m_FrontEvent();
  engine::Transform* t = GetObject("CurrencyFly_Key", startpos, layer != nullptr ? layer->transform() : nullptr);
  engine::Ref<engine::GameObject> icon(t != nullptr ? t->gameObject() : nullptr);
  WindowUI::ShowMask(true);
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->SetUpdate(true);
  if (icon) {
    auto move = engine::Tweens::Move(icon->transform(), endpos, 1.0f);
    move->SetEase(engine::Ease::OutQuad);
    seq->Append(move);
  } else {
    seq->AppendInterval(1.0f);
  }
  seq->AppendCallback([icon, onFinish = std::move(onFinish)] {
    WindowUI::ShowMask(false);
    if (icon) engine::Destroy(icon.Get());
    if (onFinish) onFinish();
  });
}

// Abandons a running UseAction: its callback is dropped, not called, and the controller can be
// used again. Bursts from PlayGet carry no id, so they are not stopped here.
void CurrencyFlyCtrl::DeInit() {
  if (!id_.empty()) engine::Tweens::Kill(id_);
  pending_ = 0;
  callback_ = nullptr;
  icons_.clear();
}
