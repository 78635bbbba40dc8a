// One floating number: the kind routines, the element texts, the drift from
// the hit point and the 0.6 s countdown on the game clock.
#include "entity_view/HpChangerMono.h"

#include <cstdlib>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/HpChangerFlow.h"
#include "framework/data/LanguageManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/util/NumberText.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

// An engine reset starts the clock anew: numbers shown after it owe nothing
// to those shown before.
const engine::ResetRegistry::Entry kHpChangerMonoReset("entity_view.HpChangerMono",
                                                       [] { HpChangerMono::ForgetSameStart(); });

const bool kHpChangerMonoRegistered = [] {
  engine::ComponentTypes::Register<HpChangerMono>("HpChangerMono");
  return true;
}();

template <class T>
T* Part(engine::Transform* root, std::string_view name) {
  std::string path = "offset/HpChangerObj/";
  path += name;
  engine::Transform* t = root->Find(path);
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

std::string Localised(std::string_view key) {
  return LanguageManager::Instance().GetLanguageByTID(key, {std::string()});
}

}  // namespace

void HpChangerMono::Awake() {
  (void)kHpChangerMonoRegistered;
  if (found_) return;
  engine::Transform* root = transform();
  engine::Transform* obj = root->Find("offset/HpChangerObj");
  if (obj == nullptr) return;  // the parts are looked for again on the first show
  found_ = true;
  HpChangerObj = engine::Ref<engine::GameObject>(obj->gameObject());
  baojiImg = Part<engine::Image>(root, "baojiImg");
  baotouImg = Part<engine::Image>(root, "baotouImg");
  desTxt = Part<engine::Text>(root, "desTxt");
  baojiTxt = Part<engine::Text>(root, "baojiTxt");
  baotouTxt = Part<engine::Text>(root, "baotouTxt");
  gongjiTxt = Part<engine::Text>(root, "gongjiTxt");
  ThunderTxt = Part<engine::Text>(root, "ThunderTxt");
  FireTxt = Part<engine::Text>(root, "FireTxt");
  IceTxt = Part<engine::Text>(root, "IceTxt");
  PoisonTxt = Part<engine::Text>(root, "PoisonTxt");
  AddTxt = Part<engine::Text>(root, "AddTxt");
  HideAll();
  for (const char* key : {"eThunder", "eFire", "eIce", "ePoison", "eThunderFire", "Normal"}) realHitDict[key] = 0;
  actionDictionary = {
      {"Normal", &HpChangerMono::ShowNormal},
      {"Crit", &HpChangerMono::ShowCrit},
      {"PlayerSkill", &HpChangerMono::ShowCrit},
      {"HeadShot", &HpChangerMono::ShowHeadShot},
      {"Add", &HpChangerMono::ShowAdd},
      {"Miss", &HpChangerMono::ShowMiss},
      {"HPMaxChange", &HpChangerMono::ShowHPMaxChange},
  };
}

void HpChangerMono::HideAll() {
  ExActive(baojiImg, false);
  ExActive(baotouImg, false);
  for (engine::Text* t : {baojiTxt, baotouTxt, gongjiTxt, desTxt, ThunderTxt, FireTxt, IceTxt, PoisonTxt, AddTxt}) {
    ExActive(t, false);
  }
}

void HpChangerMono::ExActive(engine::Component* part, bool isActive, float scale) {
  if (part == nullptr) return;
  part->transform()->SetLocalScale(isActive ? engine::Vector3(scale, scale, scale) : engine::Vector3());
}

bool HpChangerMono::IsSameWithCacheHit(std::string_view key, int64_t value) const {
  auto it = realHitDict.find(key);
  return it != realHitDict.end() && it->second == value;
}

void HpChangerMono::CacheHit(std::string_view key, int64_t value) {
  auto it = realHitDict.find(key);
  if (it != realHitDict.end()) {
    it->second = value;
  } else {
    realHitDict.emplace(std::string(key), value);
  }
}

void HpChangerMono::WriteValue(engine::Text* text, int64_t value) {
  if (text == nullptr) return;
  char buf[32];
  const int n = Zek::Util::NumberText::General(static_cast<float>(std::llabs(value)), buf, sizeof buf);
  text->SetText(std::string(buf, static_cast<size_t>(n)));
}

void HpChangerMono::WritePlus(engine::Text* text, int64_t value) {
  if (text == nullptr) return;
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "+%lld", static_cast<long long>(value));
  text->SetText(std::string(buf, static_cast<size_t>(n > 0 ? n : 0)));
}

void HpChangerMono::SetElementText(engine::Text* text, int64_t value, std::string_view elementName) {
  ExActive(text, true);
  if (IsSameWithCacheHit(elementName, value)) return;
  WriteValue(text, value);
  CacheHit(elementName, value);
}

// ---- Kinds -------------------------------------------------------------------------------------

void HpChangerMono::ShowNormal() {
  if (realHit < 1) {
    ExActive(gongjiTxt, true);
    if (IsSameWithCacheHit("Normal", realHit)) return;
    WriteValue(gongjiTxt, realHit);
    CacheHit("Normal", realHit);
  } else {
    ExActive(AddTxt, true);
    WritePlus(AddTxt, realHit);
  }
}

void HpChangerMono::ShowCrit() {
  ExActive(baojiTxt, true);
  WriteValue(baojiTxt, realHit);
}

void HpChangerMono::ShowHeadShot() {
  ExActive(baotouTxt, true);
  WriteValue(baotouTxt, realHit);
}

void HpChangerMono::ShowAdd() {
  ExActive(AddTxt, true);
  WritePlus(AddTxt, realHit);
}

void HpChangerMono::ShowMiss() {
  ExActive(desTxt, true);
  if (desTxt == nullptr) return;
  desTxt->SetText(Localised("Skill_1000114"));
  desTxt->SetColor(engine::Color(255.0f / 255.0f, 225.0f / 255.0f, 30.0f / 255.0f, 1));
}

void HpChangerMono::ShowHPMaxChange() {
  ExActive(desTxt, true);
  if (desTxt == nullptr) return;
  std::string text = Localised("ResUI_RoleHpMax");
  text += realHit > 0 ? "+" : "-";
  text += Zek::Util::NumberText::General(static_cast<float>(std::llabs(realHit)));
  desTxt->SetText(std::move(text));
  desTxt->SetColor(realHit < 1 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
}

void HpChangerMono::RunKind(std::string_view kind) {
  auto it = actionDictionary.find(kind);
  if (it != actionDictionary.end()) (this->*(it->second))();
}

// ---- Showing, motion and lifetime -----------------------------------------------------------------

void HpChangerMono::SetHpChanger(EntityBase* hitTarget, std::string_view elementName, int64_t value,
                                 std::string_view kind) {
  if (!found_) Awake();
  // 1. Its target and element
  target = engine::Ref<EntityBase>(hitTarget);
  element.assign(elementName);
  realHit = value;
  type.assign(kind);
  focusPoint = hitTarget != nullptr ? hitTarget->transform()->position() : engine::Vector3();
  // 2. Its number placed
  if (HpChangerObj != nullptr) {
    if (auto* rect = HpChangerObj->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  }
  // 3. An element hit shows in its element's text only.
  if (element.empty()) {
  } else if (element != "eNone") {
    engine::Text* text = nullptr;
    if (element == "eThunder") text = ThunderTxt;
    if (element == "eFire" || element == "eThunderFire") text = FireTxt;
    if (element == "eIce") text = IceTxt;
    if (element == "ePoison") text = PoisonTxt;
    if (text != nullptr) SetElementText(text, realHit, element);
  } else {
    RunKind(type);
  }
  // 4 to 6.
  offx = static_cast<float>(Zek::link::GameLogic::Random(-600, 1000));
  offy = static_cast<float>(Zek::link::GameLogic::Random(-100, 1000));
  startTime = engine::Time::time();
  // Numbers shown at one and the same game time (one frame, or a stretch
  // while the clock stands still) would all start on the very same point:
  // each one after the first starts as if shown a little earlier, so its
  // own drift sets it apart from the others at once.
  if (startTime == sameStartTime) {
    ++sameStartCount;
    const float earlier = static_cast<float>(sameStartCount) * (allTime / kStaggerSteps);
    startTime -= earlier < allTime ? earlier : allTime;
  } else {
    sameStartTime = startTime;
    sameStartCount = 0;
  }
  const float s = GameLogic::BattleData().isEnterSurvivor() ? 0.7f : 1.0f;
  transform()->SetLocalScale(engine::Vector3(s, s, s));
  // Placed at once: a number shown while the game is paused stands on its
  // spot, not where the pooled object last was. A fresh object's rectangle
  // is laid out first, or its first layout would put the number back on its
  // anchor rather than keep the place written here.
  if (auto* rect = engine::RectTransform::Of(this)) rect->Sync();
  if (target != nullptr) Place();
}

void HpChangerMono::Place() {
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen(focusPoint);
  const float sx = screen.x * 1.8f;
  const float sy = screen.y * 1.78f;
  float t = engine::Time::time() - startTime;
  t = t < 0 ? 0 : (t > allTime ? allTime : t);
  float y = sy + 50 + t * offy;
  const int32_t h = Zek::link::GameLogic::Height();
  const bool longPhone = h > 0 && static_cast<float>(Zek::link::GameLogic::Width()) / static_cast<float>(h) > 2.05f;
  if (GameLogic::BattleData().isEnterSurvivor()) {
    y -= 200;
  } else if (longPhone) {
    y -= 100;
  }
  transform()->SetLocalPosition(engine::Vector3(sx + t * offx, y, 0));
}

void HpChangerMono::Step() {
  const engine::Vector3 scale = transform()->localScale();
  // A pooled number (scale zero) neither moves nor counts down.
  if (scale == engine::Vector3()) return;
  // Motion, anchored to the spot of the hit.
  if (target != nullptr && !Zek::link::GameLogic::Paused()) Place();
  // Lifetime on the game clock (its step is 0 while paused).
  if (!isShow) return;
  LifeTime -= Zek::Util::Updater::delta();
  if (LifeTime > 0) return;
  HideAll();
  isShow = false;
  HpChangerFlow::HpChangerEffectCache(gameObject());
}
