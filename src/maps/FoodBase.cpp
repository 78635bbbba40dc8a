/*
 * Carries a floor pickup from its drop to its return to the pool. Init stores the payload and lets
 * the subclass dress itself, SetEndPosition starts the landing hop, and the GoodsDrop component
 * calls back through DropEnd. A touch on the right layer, or AutoAbsorb, then starts the absorb,
 * and UpdateProcess moves it on until the hero collects it. The shared absorb steps are in
 * FoodAbsorb; the classes here supply the hooks around them. FoodEquipBase uses those hooks to
 * manage its icon or model, drop effect and name tag, all of which must be renewed when a pooled
 * object is used again.
 */
#include "maps/FoodBase.h"

#include <typeinfo>

#include "battle/BattleResourceCreator.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityHero.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "maps/EquipNameTag.h"
#include "maps/FoodAbsorb.h"
#include "maps/GoodsDrop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "save/equip/EquipOne.h"
#include "tables/generated/Equip_equip.h"
#include "tables/generated/LocalModels.h"

using Zek::Util::Updater;

namespace {
// The types are registered as a side effect of initialising this constant. FoodID is exposed as a
// field so that a template can set it.
const bool kFoodBaseRegistered = [] {
  engine::ComponentTypes::Register<FoodBase>("FoodBase").Field("FoodID", &FoodBase::FoodID);
  engine::ComponentTypes::Register<Food1001>("Food1001");
  engine::ComponentTypes::Register<Food3001>("Food3001");
  engine::ComponentTypes::Register<Food3002>("Food3002");
  engine::ComponentTypes::Register<FoodEquipBase>("FoodEquipBase");
  return true;
}();
}  // namespace

void FoodBase::Awake() {
  (void)kFoodBaseRegistered;
  // The plain pickup is told its id by its template; the numbered ones know
  // theirs.
  if (typeid(*this) == typeid(FoodBase)) ClassID = FoodID;
  // An existing GoodsDrop is reused, so the object does not gain a second one. The callback is
  // bound to this pickup and reaches the subclass through the virtual OnDropEnd.
  GoodsDrop* drop = gameObject()->GetComponent<GoodsDrop>();
  if (drop == nullptr) drop = gameObject()->AddComponent<GoodsDrop>();
  drop->mDropEndAction = [this] { DropEnd(); };
}

const TableTool::Goods_food* FoodBase::Row() const { return FoodAbsorb::Row(ClassID); }

int32_t FoodBase::GetSound() const {
  const auto* row = Row();
  return row != nullptr ? row->GetSound : 0;
}

void FoodBase::Init(BattleDropData::Data payload) {
  data = std::move(payload);
  // Init clears the start delay, so a caller that wants one has to set it after Init. The payload
  // is stored before OnInit because subclasses read it there.
  flight.flyStartDelayTime = 0;
  OnInit();
}

void FoodBase::SetEndPosition(engine::Vector3 start, engine::Vector3 end) {
  EndPosition = end;
  // Without a GoodsDrop component only the end position is recorded and no hop starts.
  if (auto* drop = gameObject()->GetComponent<GoodsDrop>()) drop->DropInitLast(start, end);
}

void FoodBase::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr) return;
  TouchedBy(engine::LayerMask::LayerToName(other->gameObject()->layer()));
}

void FoodBase::TouchedBy(std::string_view layerName) {
  // A pickup answers exactly one of the two layers, and a touch from the other one does nothing.
  const bool starts = bAbsorbImme ? layerName == kImmediateLayer : layerName == kMagnetLayer;
  if (starts) BeAbsorb(GameLogic::Self());
}

// Skips the layer test, but Begin still refuses a pickup that is already absorbing or a missing
// hero.
void FoodBase::AutoAbsorb() { BeAbsorb(GameLogic::Self()); }

void FoodBase::BeAbsorb(engine::GameObject* hero) { FoodAbsorb::BeAbsorb(*this, hero); }

void FoodBase::Absorbing() { FoodAbsorb::Absorbing(*this); }

void FoodBase::AbsorbEnd() { FoodAbsorb::AbsorbEnd(*this); }

std::vector<std::string> FoodBase::GoodsStrings() const { return FoodAbsorb::RowStrings(ClassID); }

void FoodBase::OnGetGoods(EntityHero& hero) { FoodAbsorb::Apply(hero, GoodsStrings()); }

FoodEquipBase::FoodEquipBase() {
  // Both times count from the start of the absorb: it rises until 0.4 s, hovers until 0.7 s, then
  // flies. At speed 0.3 a step reaches the one-unit cut after about 1.33 s of flying (1 / (2.5 *
  // 0.3)), against 0.4 s at the default speed of 1.
  flight.flyTime = 0.4f;
  flight.flyDelayTime = 0.7f;
  flight.flySpeed = 0.3f;
}

void FoodEquipBase::Awake() {
  FoodBase::Awake();
  // A missing node gives null rather than an error, which is why the later uses of both sprites
  // test for null.
  auto renderer = [this](std::string_view path) -> engine::SpriteRenderer* {
    engine::Transform* t = transform()->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  };
  spriteBg = renderer("child/rotate/spriteBg");
  sprite = renderer("child/rotate/sprite");
}

void FoodEquipBase::OnInit() {
  // The background starts hidden on every use; only the type 4 icon turns it on again.
  if (spriteBg != nullptr) spriteBg->gameObject()->SetActive(false);
  // What an earlier use of the pooled object left behind.
  if (meshparent != nullptr) GameTools::DestroyChildren(meshparent);
  if (effectparent != nullptr) GameTools::DestroyChildren(effectparent);
  const auto* item = std::get_if<LocalSaveParts::EquipOne>(&data);
  if (item == nullptr) {
    Zek::link::SdkManager::Bugly_Report("FoodEquipBase.cs", "[data] is not [LocalSave.EquipOne] type.");
    // A wrong payload is reported and leaves the pickup without icon, model or name tag.
    return;
  }
  // Only type 0 at position 1 takes the weapon branch. Type 0 at position 2, for example, still
  // gets a flat icon.
  if (item->PropType() != 0 || item->Position() != 1) {
    transform()->SetLocalEulerAngles({0, 0, 0});
    ShowIcon(*item);
  } else {
    // A weapon shows its hand model.
    auto source =
        ResourceManager1::Load<engine::ObjectTemplate>("Game/WeaponHand/WeaponHand" + std::to_string(item->EquipID));
    engine::Transform* parent = meshparent != nullptr ? meshparent : transform();
    if (source) {
      if (engine::Ref<engine::GameObject> model = engine::Instantiate(source, parent)) {
        model->transform()->SetLocalPosition({0.67f, 2, -0.06f});
        model->transform()->SetLocalScale({3.5f, 3.5f, 3.5f});
        model->transform()->SetLocalEulerAngles({-25, 45, -12});
      }
    }
    // Hides an icon that an earlier use may have left showing; ShowIcon switches the node back on
    // when it is needed.
    if (sprite != nullptr) sprite->gameObject()->SetActive(false);
    transform()->SetLocalEulerAngles({0, 45, 0});
    transform()->SetLocalScale({1, 1, 1});
  }
  HideDropEffect();
  CreateName();
}

void FoodEquipBase::CreateName() {
  // Gives back a tag still held from before, so a pickup holds at most one at a time.
  ReleaseName();
  engine::GameObject* tag = GameLogic::EffectGet(EquipNameTag::kTemplate);
  engine::GameObject* hp = GameNode::m_HP();
  if (tag == nullptr) return;
  if (hp != nullptr) tag->transform()->SetParent(hp->transform(), false);
  // The tag comes from a pool, so its local placement is set afresh after the parent is chosen.
  tag->transform()->SetLocalPosition({0, 0, 0});
  tag->transform()->SetLocalScale({1, 1, 1});
  tag->transform()->SetLocalRotation(engine::Quaternion::Identity());
  tag->SetActive(true);
  nameTag = engine::Ref<engine::GameObject>(tag);
  if (auto* ctrl = tag->GetComponent<EquipNameTag>()) ctrl->Init(*this);
}

void FoodEquipBase::ReleaseName() {
  if (nameTag) GameLogic::EffectCache(nameTag.Get());
  // Emptying the reference makes a second release harmless: the same tag is not put into the cache
  // twice.
  nameTag = engine::Ref<engine::GameObject>();
}

void FoodEquipBase::OnAbsorbStart() {
  HideDropEffect();
  // The tag names a pickup lying in the room; one on its way to the hero
  // needs none.
  ReleaseName();
}

void FoodEquipBase::ShowIcon(const LocalSaveParts::EquipOne& item) {
  if (sprite == nullptr) return;
  sprite->gameObject()->SetActive(true);
  const auto* row = item.data();
  // An item without a table row falls back to icon number 0.
  const int32_t icon = row != nullptr ? row->EquipIcon : 0;
  switch (item.PropType()) {
    case 2:
      sprite->sprite = SpriteManager::GetUIRes(std::to_string(icon));
      break;
    case 3:
      sprite->sprite = SpriteManager::GetUIRes("currency_8");
      break;
    case 4:
      if (spriteBg != nullptr) {
        spriteBg->gameObject()->SetActive(true);
        const int32_t id = row != nullptr ? row->Id : 0;
        // The last digit of the id picks the background: an id ending in 3 gives tech_bg_4, one
        // ending in 9 gives tech_bg_10, and a missing row gives tech_bg_1.
        spriteBg->sprite = SpriteManager::GetUITech("tech_bg_" + std::to_string(id % 10 + 1));
      }
      sprite->sprite = SpriteManager::GetUIRes(std::to_string(icon));
      break;
    default:
      sprite->sprite = item.Icon();
      break;
  }
}

void FoodEquipBase::OnDropEnd() {
  const auto* item = std::get_if<LocalSaveParts::EquipOne>(&data);
  if (item == nullptr) return;
  // Type 4 lands without the drop effect, but the landing sound below is still played for it.
  if (item->PropType() != 4) ShowDropEffect();
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayBattleSpecial(5000013, transform()->position());
}

void FoodEquipBase::ShowDropEffect() {
  if (effectparent == nullptr) return;
  effectparent->gameObject()->SetActive(true);
  const auto* item = std::get_if<LocalSaveParts::EquipOne>(&data);
  BattleResourceCreator& creator = BattleResourceCreator::Instance();
  // Overlying items get the EquipExp effect; the others, and a payload that is no equip item, get
  // the plain one.
  effect = item != nullptr && item->Overlying() ? creator.GetFoodEquipEffect_EquipExp(effectparent)
                                                : creator.GetFoodEquipEffect_Equip(effectparent);
}

void FoodEquipBase::HideDropEffect() {
  // Only switches the parent node off. The effect under it stays until the next OnInit destroys
  // the children.
  if (effectparent != nullptr) effectparent->gameObject()->SetActive(false);
}

std::any FoodEquipBase::EquipItem() const {
  // Hands out a copy of the item, or an empty value when the payload is something else.
  if (const auto* one = std::get_if<LocalSaveParts::EquipOne>(&data)) return *one;
  return {};
}
