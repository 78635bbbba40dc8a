// HPChanger: one older floating HP-change text, from its start to its
// return to the effect pool.
#include "entity_view/HPChanger.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/data/LanguageManager.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"

namespace {
// Puts one hit number on screen and moves it until its time runs out. Init copies everything the
// number needs (curves, start time, random drift, entity, text) and sets running_, and from then
// on LateUpdate works out the number's place, scale and opacity from the battle clock. Despawn
// clears running_ and hands the object to the effect cache, so it stays idle until another Init.
// Awake has to run before Init, because the transform, text part and base font size are found
// there.
const bool kHPChangerRegistered = [] {
  engine::ComponentTypes::Register<HPChanger>("HPChanger");
  return true;
}();

// Counted in LateUpdate calls, not in seconds, so the drift takes less time at a higher frame
// rate. At 60 frames a second it ends after about 0.23 s, well inside the shortest life of 0.6 s.
constexpr int kHPChangerDriftFrames = 14;
}  // namespace

const std::map<HitType, float> HPChanger::mTimes = {
    {HitType::Normal, 0.6f}, {HitType::Crit, 0.83f}, {HitType::HeadShot, 1.33f}, {HitType::Rebound, 0.6f},
    {HitType::Add, 0.6f},    {HitType::Block, 0.6f}, {HitType::Miss, 0.6f},      {HitType::HPMaxChange, 1.33f},
};

// FontSize keeps the size the text had at this moment. Init scales from it and not from the
// current size, so repeated crits on one object do not grow the text further each time.
void HPChanger::Awake() {
  mTransform = transform();
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (engine::Transform* child = mTransform->Find("Text")) text = child->gameObject()->GetComponent<engine::Text>();
  if (text != nullptr) FontSize = text->fontSize();
}

// Restarts all per-number state, so one object can serve many hits in turn. With a null entity the
// earlier entitypos and entitybodypos stay in use.
void HPChanger::Init(EntityBase* entity, const HitStruct& hit) {
  // 1. The curves of the hit type.
  mHitType = hit.type;
  curve_pos = GameLogic::GetHPChangerAnimation(mHitType, 0);
  curve_scale = GameLogic::GetHPChangerAnimation(mHitType, 1);
  curve_alpha = GameLogic::GetHPChangerAnimation(mHitType, 2);
  // 2. Start time on the battle clock.
  starttime = Zek::Util::Updater::AliveTime();
  // 3. The drift over 14 frames.
  OffsetX = GameLogic::Random(-50.0f, 50.0f);
  OffsetY = GameLogic::Random(0.0f, 30.0f);
  // One frame's share of the offset. An OffsetX of 28 and an OffsetY of 14 give steps of 2 and 1,
  // and after 14 frames MoveAll has reached (28, 14).
  MovePer = {OffsetX / kHPChangerDriftFrames, OffsetY / kHPChangerDriftFrames, 0};
  CurrentMoveCount = kHPChangerDriftFrames;
  // Without this a reused object would start from where its last drift ended.
  MoveAll = {};
  // 4. The entity and its HP node.
  m_Entity = engine::Ref<EntityBase>(entity);
  if (entity != nullptr) {
    entitypos = entity->position();
    if (BodyMaskBase* body = entity->m_Body.Get())
      if (engine::Transform* node = body->HPMask()) entitybodypos = node->localPosition();
  }
  // Set before the text check below, so an object without a text part still times out and goes
  // back to the cache.
  running_ = true;
  // 5. The text by element or type.
  if (text == nullptr) return;
  const std::string value = std::to_string(hit.real_hit);
  // An element takes precedence over the hit type: the plain value is shown in the element's
  // colour and the switch is skipped, so an elemental crit gets neither the "!" nor the larger
  // size. An element without a row keeps the current colour.
  if (hit.element != EElementType::eNone) {
    const auto& elements = EntityData::ElementData();
    if (auto row = elements.find(hit.element); row != elements.end()) text->SetColor(row->second.color);
    text->SetText(value);
    return;
  }
  LanguageManager& language = LanguageManager::Instance();
  switch (mHitType) {
    case HitType::Crit:
      text->SetText(value + "!");
      text->SetColor({1, 0, 0, 1});
      // The cast drops the fraction: a FontSize of 25 gives 50 here, and 37 for a head shot (25 *
      // 1.5 = 37.5).
      text->SetFontSize(static_cast<int>(static_cast<float>(FontSize) * CritFontScale));
      break;
    case HitType::HeadShot:
      text->SetText(language.GetLanguageByTID("爆头"));
      text->SetColor({241.0f / 255, 37.0f / 255, 9.0f / 255, 1});
      text->SetFontSize(static_cast<int>(static_cast<float>(FontSize) * HeadShotFontScale));
      break;
    case HitType::Add:
      text->SetText("+" + value);
      text->SetColor({0, 1, 0, 1});
      break;
    case HitType::Block:
      text->SetText(value);
      text->SetColor({0.5f, 0.5f, 0.5f, 1});
      break;
    case HitType::Miss:
      text->SetText("闪避");
      text->SetColor({1, 0.92f, 0.016f, 1});
      break;
    case HitType::HPMaxChange:
      // The sign is written separately and llabs removes the number's own minus, so -30 reads
      // "-30" and not "--30". Zero counts as a gain and reads "+0" in green.
      text->SetText(language.GetLanguageByTID("生命上限") + (hit.real_hit < 0 ? "-" : "+") +
                    std::to_string(std::llabs(hit.real_hit)));
      text->SetColor(hit.real_hit < 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
      break;
    default:  // Normal and Rebound
      text->SetText(value);
      text->SetColor({1, 1, 1, 1});
      text->SetFontSize(FontSize);
      break;
  }
}

void HPChanger::LateUpdate() {
  if (!running_) return;
  // 1. The life fraction.
  const auto life = mTimes.find(mHitType);
  // A hit type without an entry in mTimes lives 0.6 s.
  const float duration = life != mTimes.end() ? life->second : 0.6f;
  // A normal hit started at 10.0 has percent 0.5 at 10.3, since 0.3 / 0.6 = 0.5. The clamp keeps
  // the curves' input within 0 to 1.
  percent = std::clamp((Zek::Util::Updater::AliveTime() - starttime) / duration, 0.0f, 1.0f);
  // Returns before anything is placed, so the curves are not evaluated at 1.
  if (percent >= 1) {
    Despawn();
    return;
  }
  // 2. Follow the entity and its HP node.
  if (EntityBase* entity = m_Entity.Get()) {
    entitypos = entity->position();
    if (BodyMaskBase* body = entity->m_Body.Get())
      if (engine::Transform* node = body->HPMask()) entitybodypos = node->localPosition();
  }
  // 3. The drift.
  if (CurrentMoveCount > 0) {
    MoveAll = MoveAll + MovePer;
    CurrentMoveCount -= 1;
  }
  // 4. The screen point, raised by the HP node and the height curve.
  screens = Zek::Util::Utils::World2Screen(entitypos);
  // The HP node's rise depends on the height curve being present; without the curve both are left
  // out. With a node y of 1.5, a HeightScale of 1 and a curve value of 40, the point rises by 1.5
  // * 23 + 40 = 74.5.
  if (curve_pos != nullptr) screens.y += entitybodypos.y * 23 * GameLogic::HeightScale + curve_pos->Evaluate(percent);
  // 5. Place, scale and fade.
  mTransform->SetPosition(screens + MoveAll);
  if (curve_scale != nullptr) {
    const float s = curve_scale->Evaluate(percent);
    mTransform->SetLocalScale({s, s, s});
  }
  if (curve_alpha != nullptr && mCanvasGroup != nullptr) mCanvasGroup->SetAlpha(curve_alpha->Evaluate(percent));
}

void HPChanger::Despawn() {
  running_ = false;
  GameLogic::EffectCache(gameObject());
}
