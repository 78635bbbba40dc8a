// The scripts' face of the HP bar: the class "HpSlider". A script makes a bar
// for an entity with HpSlider.Create(entity) (on the battle canvas, from the
// bar template), sets it up once the entity's numbers are ready (Setup),
// refreshes, shows and hides it, answers its node and releases it.
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/HpSlider.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/script/LuaBinding.h"

namespace {

constexpr const char* kBarTemplate = "uipanel/battleui/BattleHpOneUI";

// A bar for `entity` on the battle canvas, bound to it at Setup; nil without
// the canvas or the template. An entity's bar lives as long as the entity
// keeps it (the map-effect pool, which takes back every room's effects at
// the next room, is for the goods' bars), and its release destroys it.
HpSlider* Create(EntityBase* entity) {
  engine::GameObject* canvas = GameLogic::HpChangerCanvas();
  auto source = ResourceManager1::Load<engine::ObjectTemplate>(kBarTemplate);
  if (canvas == nullptr || source == nullptr) return nullptr;
  engine::Ref<engine::GameObject> o = engine::Instantiate(source, canvas->transform());
  HpSlider* bar = o != nullptr ? o->GetComponent<HpSlider>() : nullptr;
  if (bar == nullptr) {
    if (o != nullptr) engine::Destroy(o.Get());
    return nullptr;
  }
  bar->entity = engine::Ref<EntityBase>(entity);
  bar->ShowHPCount = 1;
  if (bar->child != nullptr) bar->child->SetActive(true);
  return bar;
}

void Setup(HpSlider& bar) { bar.Init(bar.entity.Get()); }

// The entity tells whether its bar is shown (its own counter decides).
void Show(HpSlider& bar, bool show) {
  bar.ShowHPCount = show ? 1 : 0;
  if (bar.child != nullptr) bar.child->SetActive(show);
}

// The node over the bar (the red target marker sits there).
engine::Transform* Node(HpSlider& bar) { return bar.child != nullptr ? bar.child->transform() : bar.transform(); }

void RegisterHpSliderLuaBindings() {
  engine::LuaBinding::Class<HpSlider>("HpSlider")
      .Static("Create", &Create)
      .Function("Setup", &Setup)
      .Function("Node", &Node)
      .Function("Show", &Show)
      .Method("DeInit", &HpSlider::DeInit)
      .Method("ShowHP", &HpSlider::ShowHP)
      .Method("UpdateHP", &HpSlider::UpdateHP);
}

const bool kHpSliderBindings = ScriptBindings::Add("HpSlider", [] { RegisterHpSliderLuaBindings(); });

}  // namespace
