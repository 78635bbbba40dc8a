// The HP bar over an entity: binding, the fill and shield, the trailing bar
// and the flash mark, the 200-HP marks with their reuse, the width rule for
// the hero's maximum HP, and the placing over the entity each frame.
#include "entity_view/HpSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

const bool kHpSliderRegistered = [] {
  engine::ComponentTypes::Register<HpSlider>("HpSlider");
  return true;
}();

template <class T>
T* HpSliderPart(engine::Transform* root, std::string_view path) {
  engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
  return t != nullptr ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::Transform* Node(engine::Transform* root, std::string_view path) {
  return root != nullptr ? root->Find(path) : nullptr;
}

// The fill of the hero's bar (the bar kind the entity base keeps, "HPSlider"):
// green, so the player tells it from the monsters' bars, which keep the
// template's red.
constexpr engine::Color kHeroFill(0.3f, 0.82f, 0.3f, 1.0f);

float ScaleX(const engine::Transform* t) { return t != nullptr ? t->localScale().x : 0.0f; }

void SetScaleX(engine::Transform* t, float x) {
  if (t == nullptr) return;
  engine::Vector3 s = t->localScale();
  s.x = x;
  t->SetLocalScale(s);
}

void SetWidth(engine::RectTransform* rect, float width) {
  if (rect == nullptr) return;
  rect->SetSizeDelta(engine::Vector2(width, rect->sizeDelta().y));
}

}  // namespace

void HpSlider::Awake() {
  (void)kHpSliderRegistered;
  mTransform = transform();
  engine::Transform* bar = Node(mTransform, "HPSlider");
  child = bar != nullptr ? engine::Ref<engine::GameObject>(bar->gameObject()) : engine::Ref<engine::GameObject>();
  HP_Parent = bar != nullptr ? bar->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  HP_BG = HpSliderPart<engine::RectTransform>(bar, "HP_BG");
  HP_FG_Reduce = HpSliderPart<engine::RectTransform>(bar, "HP_FG_Reduce");
  HP_FG = HpSliderPart<engine::RectTransform>(bar, "HP_FG");
  HP_FG_Blue = HpSliderPart<engine::RectTransform>(bar, "HP_FG_Blue");
  FG_Width = HP_FG != nullptr ? HP_FG->sizeDelta().x : 0.0f;
  restY_ = HP_Parent != nullptr ? HP_Parent->anchoredPosition().y : 0.0f;
  // The template's parts, where the template did not bind them.
  if (Image_Fg == nullptr) Image_Fg = Node(bar, "HP_FG");
  if (Image_Fg_Reduce == nullptr) Image_Fg_Reduce = Node(bar, "HP_FG_Reduce");
  if (Image_Fg_Blue == nullptr) Image_Fg_Blue = Node(bar, "HP_FG_Blue");
  if (Text_HP == nullptr) Text_HP = HpSliderPart<engine::Text>(bar, "Text_HP");
  if (Line == nullptr) Line = HpSliderPart<engine::Image>(bar, "Line");
  if (LineParent == nullptr) LineParent = Node(bar, "LineParent");
  if (LineParent == nullptr) LineParent = bar;
}

// ---- Binding ---------------------------------------------------------------------------------

void HpSlider::Init(EntityBase* bound) {
  entity = engine::Ref<EntityBase>(bound);
  if (bound == nullptr || bound->m_EntityData == nullptr) return;
  maxHP = static_cast<float>(bound->m_EntityData->MaxHP) * 0.25f * 7.0f;
  if (bound->HPSliderName == "HPSlider") {
    engine::Image* fill = Image_Fg != nullptr ? Image_Fg->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (fill != nullptr) fill->SetColor(kHeroFill);
  }
  PlaceOverHead(bound);
  if (bound->IsSelf()) {
    bound->OnMaxHpUpdate.AddUnique(engine::Callback<void(int64_t, int64_t)>(this, &HpSlider::OnMaxHPUpdate));
    subscribed_ = true;
    OnMaxHPUpdateInternal();
  }
  UpdateHP();
}

void HpSlider::PlaceOverHead(EntityBase* bound) {
  if (HP_Parent == nullptr) return;
  // Bars come from a pool: every binding sets the height afresh.
  float y = restY_;
  BodyMaskBase* body = bound->m_Body.Get();
  engine::Transform* head = body != nullptr ? body->HPMask() : nullptr;
  if (bound->m_Type == EntityType::Boss && head != nullptr && head != body->transform()) {
    // The distance of the "hp" point from the entity, upward on the screen,
    // in the units the bar is placed in (Place's factor on the screen y).
    const engine::Vector3 at = bound->position(), mark = head->position();
    const float h = std::hypot(mark.x - at.x, mark.z - at.z);
    const float screen =
        Zek::Util::Utils::World2Screen(at + engine::Vector3(0, 0, h)).y - Zek::Util::Utils::World2Screen(at).y;
    y = std::max(y, screen * 1.78f);
  }
  HP_Parent->SetAnchoredPosition(engine::Vector2(HP_Parent->anchoredPosition().x, y));
}

void HpSlider::DeInit() {
  if (subscribed_ && entity != nullptr)
    entity->OnMaxHpUpdate.Remove(engine::Callback<void(int64_t, int64_t)>(this, &HpSlider::OnMaxHPUpdate));
  subscribed_ = false;
  entity = engine::Ref<EntityBase>();
  engine::Destroy(gameObject());
}

void HpSlider::ShowHP(bool show) {
  ShowHPCount += show ? 1 : -1;
  ApplyShown();
}

bool HpSlider::IsShown() const {
  // A skill of the entity may hide its bar while it holds it.
  const bool hidden = entity != nullptr && entity->m_EntityData != nullptr && entity->m_EntityData->GetMissHP();
  return ShowHPCount > 0 && !hidden;
}

void HpSlider::ApplyShown() {
  if (child == nullptr) return;
  const bool shown = IsShown();
  if (child->activeSelf() != shown) child->SetActive(shown);
}

// ---- Fill, text and shield -------------------------------------------------------------------------

void HpSlider::UpdateHP() {
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  // 1. The HP share
  const float p = entity->m_EntityData->GetHPPercent();
  // 2. Only a fall of HP starts the trailing bar and the flash.
  if (ScaleX(Image_Fg) > p) {
    bReducingHP = true;
    LineAnimationStart();
  }
  // 3. The bar and its text
  SetScaleX(Image_Fg, p);
  UpdateHPText();
  UpdateShield();
}

void HpSlider::UpdateHPText() {
  if (Text_HP == nullptr || entity == nullptr || entity->m_EntityData == nullptr) return;
  Text_HP->SetText(std::to_string(entity->m_EntityData->CurrentHP));
}

void HpSlider::UpdateShield() {
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  const EntityData& data = *entity->m_EntityData;
  // An entity without maximum HP shows no shield.
  const float ratio =
      data.MaxHP > 0 ? static_cast<float>(data.Shield_CurrentHitValue) / static_cast<float>(data.MaxHP) : 0.0f;
  SetScaleX(Image_Fg_Blue, ratio);
}

// ---- Layout for the maximum HP ------------------------------------------------------------------------

void HpSlider::OnMaxHPUpdate(int64_t before, int64_t after) {
  GameLogic::ShowHPMaxChange(after - before);
  OnMaxHPUpdateInternal();
}

void HpSlider::OnMaxHPUpdateInternal() {
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  const EntityData& data = *entity->m_EntityData;
  const int64_t m = data.MaxHP;
  // 1, 2. One line per HP block
  const int64_t n = m > 0 ? m / mPerHP : 0;
  while (static_cast<int64_t>(mHPLineList.size()) < n) {
    engine::Image* line = GetHPLine();
    if (line == nullptr) break;
    mHPLineList.push_back(line);
  }
  while (static_cast<int64_t>(mHPLineList.size()) > n) {
    CacheHPLine(mHPLineList.back());
    mHPLineList.pop_back();
  }
  // 3. A base HP of 0 counts as 1 so the width stays finite.
  const int64_t base = data.attribute != nullptr ? std::max<int64_t>(data.attribute->GetHPBase(), 1) : 1;
  const float w = std::min(maxHP, static_cast<float>(m)) / (static_cast<float>(base) * 0.25f) * 30.0f;
  // 4. The bar's width
  SetWidth(HP_Parent, w);
  for (engine::RectTransform* part : {HP_FG, HP_FG_Reduce, HP_FG_Blue}) {
    SetWidth(part, w - 6);
    if (part != nullptr) part->SetAnchoredPosition(engine::Vector2(3, 0));
  }
  if (HP_FG_Blue != nullptr) HP_FG_Blue->transform()->SetLocalScale(engine::Vector3(0, 1, 1));
  SetWidth(HP_BG, w);
  // 5. The block lines placed
  for (std::size_t i = 0; i < mHPLineList.size(); ++i) {
    const float at = static_cast<float>(static_cast<int64_t>(i + 1) * mPerHP) / static_cast<float>(m);
    mHPLineList[i]->transform()->SetLocalPosition(engine::Vector3(w * at - w / 2, 0, 0));
  }
  // 6. The bar filled
  UpdateHP();
}

engine::Image* HpSlider::GetHPLine() {
  if (!mHPLineCacheList.empty()) {
    engine::Image* line = mHPLineCacheList.front();
    mHPLineCacheList.pop_front();
    line->gameObject()->SetActive(true);
    return line;
  }
  engine::Ref<engine::GameObject> made;
  if (auto source = engine::Resources::Load<engine::ObjectTemplate>(kLineTemplate)) made = engine::Instantiate(source);
  // Without the mark template a plain mark stands in.
  if (made == nullptr) made = engine::GameObject::Create("HPLine");
  if (made == nullptr) return nullptr;
  made->transform()->SetParent(LineParent, false);
  made->transform()->SetLocalScale(engine::Vector3::One());
  made->transform()->SetLocalRotation(engine::Quaternion::Identity());
  auto* image = made->GetComponent<engine::Image>();
  return image != nullptr ? image : made->AddComponent<engine::Image>();
}

void HpSlider::CacheHPLine(engine::Image* line) {
  if (line == nullptr) return;
  mHPLineCacheList.push_back(line);
  line->gameObject()->SetActive(false);
}

// ---- Trailing bar and flash -----------------------------------------------------------------------

void HpSlider::LineAnimationStart() {
  if (Line == nullptr || entity == nullptr || entity->m_EntityData == nullptr) return;
  bReducingHP_PosX = entity->m_EntityData->GetHPPercent() * 90 - 45;
  Line->transform()->SetLocalPosition(engine::Vector3(bReducingHP_PosX, 0, 0));
  Line->SetColor(engine::Color::White());
  Line->transform()->SetLocalScale(engine::Vector3(1, 3, 1));
  LineIndex = 8;
}

void HpSlider::LineAnimation() {
  if (!bUpdateLine || Line == nullptr) return;
  engine::Vector3 s = Line->transform()->localScale();
  s.y += 2;
  Line->transform()->SetLocalScale(s);
  Line->SetColor(engine::Color(1, 1, 1, static_cast<float>(LineIndex) * 0.125f));
  --LineIndex;
  if (LineIndex < 0) LineAniationEnd();
}

void HpSlider::LineAniationEnd() {
  if (Line == nullptr) return;
  bUpdateLine = false;
  Line->SetColor(LineColor);
  Line->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void HpSlider::Step() {
  ApplyShown();
  // 1. The trailing bar catches up
  if (bReducingHP) {
    const float gap = ScaleX(Image_Fg_Reduce) - ScaleX(Image_Fg);
    reducesHP = std::max(gap / 70.0f, minReduceScale);
    if (ScaleX(Image_Fg) > ScaleX(Image_Fg_Reduce) - reducesHP) {
      SetScaleX(Image_Fg_Reduce, ScaleX(Image_Fg));
      reducesHP = gap;
      bReducingHP = false;
      bUpdateLine = true;
      return;
    }
    if (Image_Fg_Reduce != nullptr)
      Image_Fg_Reduce->SetLocalScale(engine::Vector3(ScaleX(Image_Fg_Reduce) - reducesHP, 1, 1));
  }
  // 2. The lines' animation
  LineAnimation();
}

void HpSlider::Place() {
  if (entity == nullptr || entity->GetIsDead()) return;
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen(entity->position());
  mTransform->SetLocalPosition(engine::Vector3(screen.x * 1.8f, screen.y * 1.78f, 0));
}
