// The body view: node reports, binding to the entity and its material
// strategy, scaling, draw order, hit flash, element looks, items over the
// head, animation events and the registration of the class for templates.
#include "entity_view/BodyMask.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "ai/AIProperties.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/HitEdit.h"
#include "entity_view/MonsterScaleAnimation.h"
#include "framework/driver/Updater.h"
#include "framework/links/EntityVisualLink.h"
#include "framework/links/SdkManager.h"
#include "framework/visual/OutlineDrawer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "tables/Character_Char.h"

using engine::Transform;
using engine::Vector3;

namespace {

// Runs the visible side of an entity. Templates fill the node pointers through the registration
// below, Awake finds the animation components, and SetEntity builds the material strategy and the
// screen check. From then on Hitted starts a clock, and each UpdateProcess step turns the elapsed
// time into a flash until the hit reaction reports its end. Flash and element effects share the
// body's look, so while bHittedColor is set the element calls change their counts and leave the
// look alone. Many calls bear a missing node, strategy or entity by doing nothing or by falling
// back on the root.
constexpr float kBodyMaskDeg2Rad = 0.017453292f;

// The quoted names are the keys of the template data and cannot be renamed along with the members;
// several already differ, such as "LeftBullet" for LeftBulletObj. Pointers to BodyMask members
// serve the derived types too, so one list covers the three classes. ZeroMask is not listed
// because Awake creates it.
template <class T>
void RegisterType(const char* name) {
  engine::ComponentTypes::Register<T>(name)
      .Field("LeftWeapon", &BodyMask::LeftWeapon)
      .Field("RightWeapon", &BodyMask::RightWeapon)
      .Field("LeftBullet", &BodyMask::LeftBulletObj)
      .Field("RightBullet", &BodyMask::RightBullet)
      .Field("Body", &BodyMask::BodyObj)
      .Field("EffectMask", &BodyMask::EffectMaskObj)
      .Field("HPMask", &BodyMask::HPMaskObj)
      .Field("FootMask", &BodyMask::FootMaskObj)
      .Field("HeadMask", &BodyMask::HeadMaskObj)
      .Field("RotateMask", &BodyMask::RotateMaskObj)
      .Field("BulletHitMask", &BodyMask::BulletHitMaskObj)
      .Field("HeadTopEffect", &BodyMask::HeadTopEffect)
      .Field("SpecialHitMask", &BodyMask::SpecialHitMaskObj)
      .Field("AnimatorBodyObj", &BodyMask::AnimatorBodyNode)
      .Field("BodyCenter", &BodyMask::BodyCenter);
}

void Register() {
  RegisterType<BodyMask>("BodyMask");
  RegisterType<BodyMask5001>("BodyMask5001");
  RegisterType<BodyMaskPartBody>("BodyMaskPartBody");
}

// The comma expression gives the call a value, so Register runs during static initialisation. The
// entry below hands the same function to the reset registry, so Register has to bear being run
// more than once.
const bool kBodyMaskRegistered = (Register(), true);
const engine::ResetRegistry::Entry kBodyMaskReset("entity_view.BodyMask", &Register);

}  // namespace

void BodyMask::Install() {  // The framework's beams and model builder reach an entity's thunder mark
  // and its body's nodes here.
  auto& visual = Zek::link::EntityVisualLink::Get();
  // The entity links take a plain component and cast it here: null, or a component that is not an
  // EntityBase, reads as false or as a null node, and setting the mark on it does nothing.
  visual.hasThunderLine = [](engine::Component* c) {
    auto* e = dynamic_cast<EntityBase*>(c);
    return e != nullptr && e->HasThunderLine();
  };
  visual.setThunderLine = [](engine::Component* c, bool has) {
    if (auto* e = dynamic_cast<EntityBase*>(c)) e->SetHasThunderLine(has);
  };
  visual.deadNode = [](engine::Component* c) -> engine::Transform* {
    auto* e = dynamic_cast<EntityBase*>(c);
    return e != nullptr && e->m_Body ? e->m_Body->DeadNode() : nullptr;
  };
  visual.effectNode = [](engine::Component* c) -> engine::Transform* {
    auto* e = dynamic_cast<EntityBase*>(c);
    return e != nullptr && e->m_Body ? e->m_Body->EffectMask() : nullptr;
  };
  // Hands out the raw field, so a model without a left weapon node yields null, where WeaponNode
  // would give the root.
  visual.leftWeaponNode = [](engine::GameObject* body) -> engine::Transform* {
    auto* mask = body != nullptr ? body->GetComponent<BodyMask>() : nullptr;
    return mask != nullptr ? mask->LeftWeapon : nullptr;
  };
}

namespace {

bool SurvivorStyle() { return GameLogic::BattleData().isEnterSurvivor(); }
bool GoldDungeon() { return GameLogic::BattleData().IsEnterGoldDungeon(); }

}  // namespace

BodyMask::BodyMask() {
  // The entries made here decide which elements are counted: AddElement and RemoveElement look the
  // type up and ignore one without an entry.
  ElementColor[EElementType::eFire] = {engine::Color(1, 58 / 255.0f, 0, 1), 0};
  ElementColor[EElementType::eIce] = {engine::Color(0, 181 / 255.0f, 1, 1), 0};
}

void BodyMask::Report(std::string_view tag, std::string_view message) const {
  Zek::link::SdkManager::Bugly_Report(tag, message);
}

// ---- Life cycle ----------------------------------------------------------------------

void BodyMask::Awake() {
  // A missing node is reported and Awake goes on; accessors such as EffectMask() then hand out the
  // root in its place.
  if (BulletHitMaskObj == nullptr) Report("BodyMask", " BulletHitMask == null");
  if (BodyObj == nullptr) Report("BodyMask", " Body == null");
  if (EffectMaskObj == nullptr) Report("BodyMask", " EffectMask == null");
  if (HPMaskObj == nullptr) Report("BodyMask", " HPMask == null");
  if (HeadMaskObj == nullptr) Report("BodyMask", " HeadMask == null");
  if (AnimatorBodyNode != nullptr) {
    ani = AnimatorBodyNode->gameObject()->GetComponent<engine::LegacyAnimation>();
    anmt = AnimatorBodyNode->gameObject()->GetComponent<engine::Animator>();
    animatorEvent = anmt;
  }
  // ZeroMask is a child of the root with no offset or turn of its own. AddScale later changes its
  // scale alone.
  auto zero = engine::GameObject::Create("Zero");
  ZeroMask = zero->transform();
  ZeroMask->SetParent(transform(), false);
  ZeroMask->SetLocalPosition(Vector3());
  ZeroMask->SetLocalRotation(engine::Quaternion::Identity());
  ZeroMask->SetLocalScale(Vector3::One());
  if (aiProperty == nullptr) aiProperty = GetComponent<AIProperties::BaseAIProperty>();
  // Comes last so that a derived class's hook finds the animation components, ZeroMask and
  // aiProperty already looked up.
  AwakeInit();
}

// Quality levels below 1 switch shadows off for the meshes under the model at this moment; a
// renderer added later keeps its own setting.
void BodyMask::Start() {
  if (GameLogic::EffectQualityLevel >= 1) return;
  for (engine::MeshRenderer* mesh : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    mesh->castShadows = false;
    mesh->receiveShadows = false;
  }
}

void BodyMask::OnEnable() {
  if (ani != nullptr) ani->SetEnabled(true);
  if (anmt != nullptr) anmt->SetEnabled(true);
  if (aiProperty != nullptr) aiProperty->SetEnabled(true);
}

void BodyMask::OnDisable() {
  if (ani != nullptr) ani->SetEnabled(false);
  if (anmt != nullptr) anmt->SetEnabled(false);
  if (aiProperty != nullptr) aiProperty->SetEnabled(false);
}

void BodyMask::OnDestroy() {
  mCamera.reset();
  // A tween may still be moving the turning node, for example the drop begun in DeadDown, so it is
  // stopped before the node goes away.
  engine::Tweens::Kill(RotateMaskObj);
}

// ---- Binding -------------------------------------------------------------------------

void BodyMask::SetEntity(EntityBase* entity) {
  m_Entity = entity;
  // A reused entity keeps the strategy built at its first binding: only the texture and the
  // default look are renewed, and the choice between gold and default below is not made again.
  if (mShaderBase && entity != nullptr && entity->isReuse) {
    mShaderBase->RefreshTexture();
    mShaderBase->OnReturnToDefault();
    return;
  }
  // The hero keeps the default strategy even in the gold mode; the other entity types get the gold
  // one.
  const bool gold = entity != nullptr && entity->m_Type != EntityType::Hero &&
                    GameLogic::BattleData().GetMode() == BattleModuleData::GameMode::eGold1;
  if (gold) {
    mShaderBase = std::make_unique<BodyShaderGold>();
  } else {
    mShaderBase = std::make_unique<BodyShaderDefault>();
  }
  mShaderBase->Init(entity);
  mCamera = std::make_unique<BodyMaskCamera>(entity);
  if (entity != nullptr && entity->m_Data != nullptr) mShaderBase->SetTexture(entity->m_Data->TextureID);
  mShaderBase->RefreshTexture();
  mShaderBase->OnReturnToDefault();
  // Adding 0 leaves the total unchanged and just applies it, now that the entity and its BodyScale
  // are known.
  AddScale(0);
}

void BodyMask::DeInit() {
  if (mCamera) mCamera->DeInit();
  if (mShaderBase) mShaderBase->ReturnToDefault();
  // Takes back what SetBodyScale wrote to the root. The scale AddScale gives the inner nodes is
  // separate and stays.
  transform()->SetLocalScale(Vector3::One());
}

void BodyMask::SetTexture(std::string_view name) {
  if (mShaderBase) mShaderBase->SetTexture(name);
}
void BodyMask::RefreshTexture() {
  if (mShaderBase) mShaderBase->RefreshTexture();
}
void BodyMask::SetStrengh() {
  if (mShaderBase) mShaderBase->SetStrengh();
}

// Writes the texture straight into the body mesh's material, past the strategy, which is not told
// of the change. An empty name is reported; a failed load or a body without a mesh leaves the
// picture as it is.
void BodyMask::SetTextureWithoutInit(std::string_view name) {
  if (name.empty()) {
    Report("SetTextureWithoutInit", "BodyMask SetTextureWithoutInit value is NUll");
    return;
  }
  auto texture = BodyShaderBase::LoadTexture(name, "SetTextureWithoutInit");
  engine::MeshRenderer* mesh = BodyMesh();
  if (!texture || mesh == nullptr) return;
  if (auto m = mesh->material()) m->SetMainTexture(texture);
}

engine::MeshRenderer* BodyMask::BodyMesh() const {
  return BodyObj != nullptr ? BodyObj->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

// ---- Scale, order, visibility --------------------------------------------------------

void BodyMask::AddScale(float s) {
  // The step joins a running total before the checks, so a change made before binding is kept and
  // shows with a later call. With a BodyScale of 1.2, calls of 0.5 and -0.2 end at 1.5.
  m_fAddScale += s;
  if (EffectMaskObj == nullptr || RotateMaskObj == nullptr || m_Entity == nullptr || m_Entity->m_Data == nullptr)
    return;
  float b = m_Entity->m_Data->BodyScale;
  Transform* parent = EffectMaskObj->parent();
  // Outside survivor runs, and in the gold dungeon, the parent of the effect mask is scaled and
  // its result copied to the turning node and ZeroMask. Other survivor runs leave that parent
  // alone and scale just those two.
  if (!SurvivorStyle() || GoldDungeon()) {
    if (parent == nullptr) return;
    parent->SetLocalScale(Vector3::One() * (b + m_fAddScale));
    RotateMaskObj->SetLocalScale(parent->localScale());
    if (ZeroMask != nullptr) ZeroMask->SetLocalScale(parent->localScale());
    return;
  }
  // The factor acts on the table scale and not on the added part: BodyScale 1.0 with 0.3 added
  // gives 0.7 + 0.3 = 1.0, not 0.91.
  if (m_Entity->m_Type == EntityType::Soldier && GameLogic::BattleData().IsEnterParkourMode()) b = 0.7f * b;
  RotateMaskObj->SetLocalScale(Vector3::One() * (b + m_fAddScale));
  if (ZeroMask != nullptr) ZeroMask->SetLocalScale(Vector3::One() * (b + m_fAddScale));
}

// The scale is the same on all three axes, which is why GetBodyScale can read x alone. A view
// without a body node is left unscaled.
void BodyMask::SetBodyScale(float v) {
  if (BodyObj == nullptr) return;
  if (HPMaskObj != nullptr && HPMaskObj->parent() != nullptr) HPMaskObj->parent()->SetLocalScale(Vector3::One() * v);
  transform()->SetLocalScale(Vector3::One() * v);
}

float BodyMask::GetBodyScale() const { return transform()->localScale().x; }

// A smaller z gives a higher order, so nearer bodies are drawn over farther ones. The cut is
// towards zero: z = -10 gives 8.334 and order 8, while z = 5 gives -6.666 and order -6. Bodies
// less than one unit apart can therefore share an order.
int BodyMask::OrderOf(float z, bool flyStone) {
  if (flyStone) return kFlyStoneOrder;
  return static_cast<int>(std::trunc(-z - 1.0f - 0.666f));
}

// Body and weapon get the same order, and an existing flash one more, so that a flash in progress
// stays above the body when its depth changes.
void BodyMask::SetOrder() {
  if (m_Entity == nullptr) return;
  const int order = OrderOf(transform()->position().z, bFlyStone);
  if (mShaderBase) mShaderBase->SetOrder(order);
  if (m_Entity->m_Weapon) m_Entity->m_Weapon->SetOrder(order);
  if (flash_ != nullptr)
    if (auto* r = flash_->GetComponent<engine::MeshRenderer>()) r->SetSortingOrder(order + 1);
}

// Switches the renderers only; the on-screen flag bVisible is a separate matter and is not
// touched.
void BodyMask::SetBodyVisible(bool visible) {
  engine::MeshRenderer* mesh = BodyMesh();
  if (mesh != nullptr) mesh->SetEnabled(visible);
  for (const auto& extra : Body_Extra)
    if (extra != nullptr) extra->SetEnabled(visible);
}

void BodyMask::CheckAndRemoveHighEffect() {
  for (OutlineDrawer* outline : gameObject()->GetComponentsInChildren<OutlineDrawer>(true)) engine::Destroy(outline);
}

void BodyMask::SetLocalPosition(float x, float z) { transform()->SetLocalPosition(Vector3(x, 0, z)); }

// ---- Hit flash ---------------------------------------------------------------------------

void BodyMask::Hitted(Vector3 /*direction*/, int32_t /*hitType*/) {
  // Only starts the clock; the flash itself is drawn by OnHittedColor in the following steps. A
  // hit during a flash overwrites the time, so the flash begins again from zero.
  bHittedColor = true;
  mHittedTime = Zek::Util::Updater::AliveTime();
  OnHittedColorBefore();
  // Survivor-run soldiers (but for 3401 to 3499, and not in the gold
  // dungeon) also squash: a short push of their squash loop.
  if (m_Entity == nullptr) return;
  if (MonsterScaleAnimation* squash = MonsterScaleAnimation::PushSoldier(*m_Entity)) _monsterScaleAnimation = squash;
}

void BodyMask::OnHittedColor() {
  if (!bHittedColor) return;
  const float t = Zek::Util::Updater::AliveTime() - mHittedTime;
  auto* hit = m_Entity != nullptr ? dynamic_cast<HitEdit*>(m_Entity->m_HitEdit.Get()) : nullptr;
  // Without a hit reaction the flash ends at once.
  const float w = hit != nullptr ? hit->GetHittedWhiteByTime(t) : 0.0f;
  const bool over = hit == nullptr || hit->IsHittedWhiteEnd(t);
  ShowFlash(over ? 0.0f : w);
  if (over) {
    bHittedColor = false;
    UpdateElement();
  }
  // The test is on the strength and not on the end of the flash, so a strength that touches zero
  // early sets the action off there. The action is moved out and the field cleared before the
  // call, so an action set from inside it is kept.
  if (w <= 0 && HittedEndAction) {
    // Called once: a later flash runs it only when it is set again.
    auto action = std::move(HittedEndAction);
    HittedEndAction = nullptr;
    action(m_Entity);
  }
}

// Zero or less hides the flash but keeps its node for the next hit. mHittedWhite holds the raw
// strength while the drawn alpha stops at 1: a strength of 1.4 is stored as 1.4 and drawn as 1.
void BodyMask::ShowFlash(float white) {
  mHittedWhite = white;
  engine::MeshRenderer* mesh = BodyMesh();
  // A drawn body (a flat sprite, no mesh) brings its own flash: a white
  // silhouette of its picture in a "flash" node below the body, kept hidden
  // and shown over the picture with the flash's strength as its alpha.
  engine::Transform* drawn = mesh == nullptr && BodyObj != nullptr ? BodyObj->Find("flash") : nullptr;
  if (white <= 0) {
    if (flash_ != nullptr) flash_->SetActive(false);
    if (drawn != nullptr) drawn->gameObject()->SetActive(false);
    return;
  }
  if (drawn != nullptr) {
    drawn->gameObject()->ForEachComponentInChildren<engine::SpriteRenderer>(
        true, [white](engine::SpriteRenderer& r) { r.color = engine::Color(1, 1, 1, std::fmin(1.0f, white)); });
    drawn->gameObject()->SetActive(true);
    return;
  }
  if (mesh == nullptr) return;
  if (flash_ == nullptr) {
    // The top-down view draws the flash as a white copy of the body's
    // footprint above it; the body's own material is left alone.
    flash_ = engine::GameObject::Create("HitFlash");
    flash_->transform()->SetParent(mesh->transform(), false);
    auto* r = flash_->AddComponent<engine::MeshRenderer>();
    r->sharedMesh = mesh->sharedMesh;
    r->SetSharedMaterial(std::make_shared<engine::Material>("HitFlash", "Unlit/Color"));
  }
  auto* r = flash_->GetComponent<engine::MeshRenderer>();
  // Mesh, layer and order are copied again at each step because the body's may have changed since
  // the flash node was made.
  r->sharedMesh = mesh->sharedMesh;
  r->SetSortingLayerID(mesh->sortingLayerID());
  r->SetSortingOrder(mesh->sortingOrder() + 1);
  r->sharedMaterial()->SetColor(engine::Color(1, 1, 1, std::fmin(1.0f, white)));
  flash_->SetActive(true);
}

// ---- Element looks -----------------------------------------------------------------------

int BodyMask::ElementCount(EElementType type) const {
  auto it = ElementColor.find(type);
  return it != ElementColor.end() ? it->second.count : 0;
}

void BodyMask::AddElement(EElementType type) {
  auto it = ElementColor.find(type);
  if (it == ElementColor.end()) return;
  it->second.count++;
  if (!bHittedColor) UpdateElement();
}

// Goes back to the default look only when no element is counted; a single one above zero leaves
// the look as it is.
void BodyMask::UpdateElement() {
  for (const auto& [type, data] : ElementColor)
    if (data.count > 0) return;
  if (mShaderBase) mShaderBase->OnReturnToDefault();
}

// Fire ranks before ice. With a fire count of 1 the loop stops at fire and the ice is merely
// counted; with fire at 0 it reaches ice and sets the ice texture.
void BodyMask::AddIceElement() {
  ElementColor[EElementType::eIce].count++;
  if (bHittedColor) return;
  for (EElementType type : {EElementType::eFire, EElementType::eIce}) {
    if (ElementColor[type].count <= 0) continue;
    if (type == EElementType::eIce && mShaderBase)
      mShaderBase->SetElementTexture("vfx_ice", ElementColor[EElementType::eIce].color);
    return;
  }
}

void BodyMask::RemoveElement(EElementType type) {
  auto it = ElementColor.find(type);
  if (it == ElementColor.end()) return;
  it->second.count--;
  if (it->second.count == 0 && !bHittedColor && mShaderBase) mShaderBase->OnReturnToDefault();
}

// Ends the flash without running HittedEndAction and forgets the counted elements. A turning node
// raised above 0 has its running tween stopped first, since that would pull against the drop to
// the ground.
void BodyMask::DeadDown() {
  bHittedColor = false;
  ShowFlash(0);
  for (auto& [type, data] : ElementColor) data.count = 0;
  if (RotateMaskObj != nullptr && RotateMaskObj->localPosition().y > 0) {
    engine::Tweens::Kill(RotateMaskObj);
    engine::Tweens::LocalMoveY(RotateMaskObj, 0, 0.3f);
  }
}

// ---- Nodes ---------------------------------------------------------------------------------

void BodyMask::CacheEffect() {
  for (Transform* mask : {EffectMaskObj, FootMaskObj}) {
    if (mask == nullptr) continue;
    // Runs from the last child to the first, so a child that leaves the mask on being cached does
    // not shift the ones still to come.
    for (size_t i = mask->childCount(); i-- > 0;) {
      Transform* c = mask->GetChild(i);
      if (c == nullptr) continue;
      engine::Ref<engine::GameObject> o(c->gameObject());
      GameLogic::EffectCache(o.Get());
    }
  }
}

// An index outside BulletList, or an empty slot in it, falls back on the left muzzle and then on
// the effect mask, which can itself be null.
Transform* BodyMask::GetBullet(int index) const {
  if (index >= 0 && index < static_cast<int>(BulletList.size()) && BulletList[static_cast<size_t>(index)] != nullptr)
    return BulletList[static_cast<size_t>(index)];
  if (LeftBulletObj != nullptr) return LeftBulletObj;
  return EffectMaskObj;
}

// Nodes are made on first request and kept by index. The given node sets the world position only
// at that moment: a later call with the same index returns the kept node and ignores the argument.
Transform* BodyMask::GetWeaponNode(int index, Transform* node) {
  auto it = mWeaponPosList.find(index);
  if (it != mWeaponPosList.end() && it->second != nullptr) return it->second;
  if (EffectMaskObj == nullptr) return nullptr;
  auto made = engine::GameObject::Create(fmt::format("WeaponNode_{0}", index));
  Transform* t = made->transform();
  t->SetParent(EffectMaskObj->parent(), false);
  t->SetLocalPosition(Vector3());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(Vector3::One());
  if (node != nullptr) t->SetPosition(node->position());
  mWeaponPosList[index] = t;
  return t;
}

// Node 1 is the right hand and any other number the left; a missing hand gives the root.
Transform* BodyMask::WeaponNode(int32_t node) {
  Transform* hand = node == 1 ? RightWeapon : LeftWeapon;
  return hand != nullptr ? hand : transform();
}

engine::GameObject* BodyMask::BodyExtra() {
  if (Body_Extra.empty() || Body_Extra.front() == nullptr) return nullptr;
  return Body_Extra.front()->gameObject();
}

Transform* BodyMask::DeadNode() { return BodyCenter != nullptr ? BodyCenter : transform(); }

// ---- Items over the head -----------------------------------------------------------------------

void BodyMask::AddHeadTop(int32_t skillId, engine::GameObject* object) {
  // One item per skill id: a second object under the same id is neither stored nor attached, and
  // the first stays. mHeadTopList and mHeadIDs must change together, as ArrangeHeadTop looks up
  // each id of the one in the other.
  if (object == nullptr || mHeadTopList.count(skillId) > 0) return;
  mHeadTopList[skillId] = engine::Ref<engine::GameObject>(object);
  mHeadIDs.push_back(skillId);
  Transform* t = object->transform();
  t->SetParent(HeadTopEffect != nullptr ? HeadTopEffect : transform(), false);
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(Vector3::One());
  ArrangeHeadTop();
}

// The remaining ids keep their order and are spread anew. The item is taken off the lists with no
// call here to hide or destroy it.
void BodyMask::RemoveHeadTop(int32_t skillId) {
  auto it = mHeadTopList.find(skillId);
  if (it == mHeadTopList.end()) return;
  mHeadTopList.erase(it);
  mHeadIDs.erase(std::remove(mHeadIDs.begin(), mHeadIDs.end(), skillId), mHeadIDs.end());
  ArrangeHeadTop();
}

// Spreads the items evenly about the forward direction, angle 0. One item sits at (0, 0, 1.5); two
// stand at -60 and 60 degrees, about (-1.3, 0, 0.75) and (1.3, 0, 0.75); three at -120, 0 and 120.
// An item that is gone still takes up its angle until its id is removed.
void BodyMask::ArrangeHeadTop() {
  const float n = static_cast<float>(mHeadIDs.size());
  for (size_t i = 0; i < mHeadIDs.size(); ++i) {
    engine::GameObject* o = mHeadTopList[mHeadIDs[i]].Get();
    if (o == nullptr) continue;
    const float a = (kHeadTopStep * static_cast<float>(i) - kHeadTopStep * (n - 1) / 2) * kBodyMaskDeg2Rad;
    o->transform()->SetLocalPosition(Vector3(std::sin(a) * kHeadTopRadius, 0, std::cos(a) * kHeadTopRadius));
  }
}

// An unknown id or a vanished item is reported and answered with the root's position, so the
// caller gets a usable point either way.
Vector3 BodyMask::GetHeadPosition(int32_t skillId) {
  auto it = mHeadTopList.find(skillId);
  if (it == mHeadTopList.end() || it->second == nullptr) {
    Report("BodyMask_HeadTop", fmt::format("GetHeadPosition[{0}] dont have!", skillId));
    return transform()->position();
  }
  return it->second->transform()->position();
}

// ---- Animation events -----------------------------------------------------------------------------

bool BodyMask::HasAnimatorEvent(const std::string& eventName) const {
  // The clip player is asked only when there is no animator at all; an animator without a
  // controller counts as having no events.
  if (animatorEvent != nullptr && animatorEvent->controller()) {
    for (const auto& clip : animatorEvent->controller()->clips())
      for (const auto& e : clip.events())
        if (e.functionName == eventName) return true;
  }
  return animatorEvent == nullptr && ani != nullptr && ani->ClipsRaise(eventName);
}

void BodyMask::AddAnimatorEvents(const std::string& eventName, std::function<void()> callback) {
  if (animatorEvent == nullptr && ani == nullptr) return;
  if (!HasAnimatorEvent(eventName)) {
    // Moves bind their events each time they start, so a body without the
    // event reports it again and again: the line is built in kept storage.
    static std::string report;
    report.assign("传入的事件名称").append(eventName).append("有误,面板中找不到对应的事件");
    engine::Log::Info(report);
    return;
  }
  auto fire = [cb = std::move(callback)](const engine::AnimationEvent&) {
    if (cb) cb();
  };
  // A body with an animator raises its events from there; a body with only
  // the clip player raises them from its clips.
  if (animatorEvent != nullptr) {
    // Earlier listeners of that name are dropped first, so binding again at each start of a move
    // does not make the callback fire several times. It also means one callback per event name.
    animatorEvent->RemoveEventListeners(eventName);
    animatorEvent->AddEventListener(eventName, std::move(fire));
    return;
  }
  ani->RemoveEventListeners(eventName);
  ani->AddEventListener(eventName, std::move(fire));
}
