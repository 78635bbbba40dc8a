// The entity's effects and nodes: effects of the effect table placed at the
// body's key nodes within the survivor runs' budget, the bullet nodes, the
// HP bar's show counter and messages, and the body's show counter.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/scene/GameUtility.h"
#include "framework/standin/GameNode.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "tables/generated/LocalModels.h"

namespace {

constexpr int32_t kNeverShownEffect = 2000001;
constexpr int kSurvivorPoolLimit = 30;
constexpr std::string_view kHeadHitEffect = "Effect/WeaponHit/Hitted_HitHead";

// The nodes whose effects are dropped in a survivor run when the effect quality level is below 1.
bool BudgetNode(int32_t node) { return node == 2 || node == 8 || node == 10; }

engine::Vector3 Mul(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

engine::Ref<engine::GameObject> EntityBase::PlayEffect(int32_t fxId, engine::Vector3 pos, engine::Quaternion rota,
                                                       HitType hType, bool isIgnoreOpt) {
  // 1. The effect's row
  if (fxId == kNeverShownEffect) return {};
  const auto* row = TableTool::LocalModelManager::Instance().Fx_fx()->GetBeanById(fxId);
  // An id without a row plays nothing; callers get an empty reference and have to test it.
  if (row == nullptr) return {};
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  const bool boss = m_Type == EntityType::Boss;
  // 2, 3. The survivor runs' budget.
  if (!boss && !isIgnoreOpt && survivor && Zek::link::GameLogic::EffectQualityLevel() < 1 && BudgetNode(row->Node))
    return {};
  engine::Ref<engine::GameObject> pool = GameNode::GetPoolByName(row->Path);
  // The pool's children stand for the effects of this path now in it. At 30 children a new one
  // still starts, at 31 it is refused. Bosses, survivor elites and calls with isIgnoreOpt pass
  // this limit.
  if (!isIgnoreOpt && !IsSurvivorElite() && !boss && survivor && pool != nullptr &&
      pool->transform()->childCount() > static_cast<size_t>(kSurvivorPoolLimit)) {
    return {};
  }
  // 4. A head shot's own effect
  const bool headShot = hType == HitType::HeadShot;
  // A head shot swaps only the object that is shown; the row still supplies the node and the pool.
  engine::Ref<engine::GameObject> effect =
      GameLogic::MapEffectGet(headShot ? std::string_view(kHeadHitEffect) : std::string_view(row->Path));
  if (effect == nullptr) return {};
  engine::Transform* t = effect->transform();
  engine::Transform* poolT = pool != nullptr ? pool->transform() : nullptr;
  engine::Transform* node = GetKetNode(row->Node);
  engine::Transform* parentFrame =
      Zek::link::GameNode::m_PoolParent != nullptr ? Zek::link::GameNode::m_PoolParent->transform() : nullptr;
  engine::Transform* effectMask = m_Body != nullptr ? m_Body->EffectMask() : nullptr;
  engine::Quaternion rotation = rota;
  // 5. Placed on its node
  auto inFrame = [&](engine::Transform* from) {
    // The effect goes under the pool and not under the body, so it does not follow later moves.
    // Position and scale of the node are therefore converted into the pool parent's frame by hand.
    t->SetParent(poolT, false);
    const engine::Vector3 at =
        parentFrame != nullptr ? parentFrame->InverseTransformPoint(from->position()) : from->position();
    engine::Vector3 scale = from->lossyScale();
    if (parentFrame != nullptr) {
      const engine::Vector3 ps = parentFrame->lossyScale();
      // Dividing by the frame's scale cancels it out: a node of world scale 2 under a frame of
      // scale 4 gives 0.5. An axis of scale 0 is left undivided to avoid a division by zero.
      scale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
               ps.z != 0 ? scale.z / ps.z : scale.z};
    }
    t->SetLocalPosition(at);
    // The effect's own scale is kept as a factor, so 0.5 from the node and 3 on the effect give
    // 1.5.
    t->SetLocalScale(Mul(scale, t->localScale()));
  };
  // The one case in which pos is used; when a node is found, the node decides the place.
  if (node == nullptr) {
    t->SetParent(poolT, false);
    t->SetPosition(pos);
  } else if (headShot) {
    t->SetParent(poolT, false);
    t->SetPosition(effectMask != nullptr ? effectMask->position() : node->position());
  } else if (row->Node == 4) {
    inFrame(node);
    // Effects at node 4 take the node's rotation, and the caller's rota is ignored.
    rotation = node->rotation();
  } else if (row->Node == 8) {
    inFrame(effectMask != nullptr ? effectMask : node);
  } else if (row->Node == 10) {
    t->SetParent(poolT, false);
    t->SetPosition(effectMask != nullptr ? effectMask->position() : node->position());
  } else {
    // These effects hang on the node itself, so they move with the body and inherit its scale.
    t->SetParent(node, false);
    t->SetLocalPosition(engine::Vector3());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
  }
  // 6. Turned
  t->SetRotation(rotation);
  return effect;
}

engine::Transform* EntityBase::PlayEffectSpecial(int32_t fxId, engine::Vector3 /*pos*/, engine::Quaternion rota) {
  const auto* row = TableTool::LocalModelManager::Instance().Fx_fx()->GetBeanById(fxId);
  if (row == nullptr) return nullptr;
  engine::Ref<engine::GameObject> effect = GameLogic::MapEffectGet(row->Path);
  if (effect == nullptr) return nullptr;
  engine::Transform* t = effect->transform();
  // The effect is first hung on the mask with zero offset and unit scale to take over the mask's
  // place and size. The move to the pool parent then keeps the world pose, so the effect stays
  // there when the body moves on.
  if (m_Body != nullptr) t->SetParent(m_Body->EffectMask(), false);
  t->SetLocalPosition(engine::Vector3());
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  if (Zek::link::GameNode::m_PoolParent != nullptr) t->SetParent(Zek::link::GameNode::m_PoolParent->transform(), true);
  t->SetRotation(rota);
  return t;
}

void EntityBase::RecycleEffect(engine::Ref<engine::GameObject> object) {
  if (object != nullptr) GameLogic::EffectCache(object.Get());
}

engine::Transform* EntityBase::GetKetNode(int32_t index) {
  BodyMaskBase* body = m_Body.Get();
  switch (index) {
    case 1:
      return body != nullptr ? body->Body() : nullptr;
    case 2:
    case 8:
    case 10:
      return body != nullptr ? body->EffectMask() : nullptr;
    case 3:
      return body != nullptr ? body->HPMask() : nullptr;
    case 4:
      return body != nullptr ? body->FootMask() : nullptr;
    case 5:
      return body != nullptr ? body->HeadMask() : nullptr;
    case 6:
      return body != nullptr ? body->BulletHitMask() : nullptr;
    case 7: {
      engine::Log::Info("--*--m_HPSlider.transform");
      if (!m_LuaHpSlider.valid()) return nullptr;
      engine::Transform* node = nullptr;
      // The script function fills node through the out argument; it stays null if nothing is
      // written.
      LuaClient::loadLuaFunc("{\"funcid\":14}", m_LuaHpSlider, node);
      return node;
    }
    case 9:
      return transform();
    default:
      return nullptr;
  }
}

engine::Transform* EntityBase::GetBulletCreateNode(int32_t index) {
  BodyMaskBase* body = m_Body.Get();
  if (index == 1) return body != nullptr ? body->FootMask() : nullptr;
  if (index == 2) return transform();
  // Index 0, like other values below kBodyBulletIndex except 1 and 2, means the left bullet node.
  if (index < kBodyBulletIndex) return body != nullptr ? body->LeftBullet() : nullptr;
  if (body == nullptr) return nullptr;
  // The index is at least kBodyBulletIndex here, so the difference cannot be negative and the cast
  // is sound. An offset past the end of BulletList gives null.
  const auto i = static_cast<size_t>(index - kBodyBulletIndex);
  return i < body->BulletList.size() ? body->BulletList[i] : nullptr;
}

void EntityBase::AddBulletCreateNodes(std::vector<engine::Transform*>& into) {
  auto add = [&into](engine::Transform* node) {
    // Nodes already in the caller's list are skipped as well, so several calls can fill one list
    // without doubles.
    if (node != nullptr && std::find(into.begin(), into.end(), node) == into.end()) into.push_back(node);
  };
  for (int32_t index : {0, 1, 2}) add(GetBulletCreateNode(index));
  BodyMaskBase* body = m_Body.Get();
  const auto bodyNodes = static_cast<int32_t>(body != nullptr ? body->BulletList.size() : 0);
  // A list of three nodes is reached as kBodyBulletIndex + 0, + 1 and + 2, the same numbering
  // GetBulletCreateNode undoes.
  for (int32_t i = 0; i < bodyNodes; ++i) add(GetBulletCreateNode(kBodyBulletIndex + i));
}

engine::Vector3 EntityBase::GetBulletEulerAngles(engine::Transform* start, engine::Transform* end) {
  if (start == nullptr || end == nullptr) return {};
  return engine::Quaternion::LookRotation(end->position() - start->position()).EulerAngles();
}

engine::Transform* EntityBase::GetHittedMask() {
  // This version has no node to give: it reports the entity type and answers null.
  Zek::link::SdkManager::Bugly_Report(
      "EntityBase", "EntityBase " + std::string(EntityTypeName(m_Type)) + " don't achieve GetHittedTransform");
  return nullptr;
}

void EntityBase::CreateHP() {
  // Survivor runs give bars only to the hero and survivor elites.
  if (GameLogic::BattleData().isEnterSurvivor() && !IsSelf() && !IsSurvivorElite()) return;
  LuaClient::loadLuaFunc("{\"funcid\":5}", this);
}

void EntityBase::ShowHP(bool show) {
  // Calls are counted, so hides and shows must balance. From 1, two hides give -1 and a single
  // show gives 0, which still hides. The count moves even while no bar exists.
  showhpcount += show ? 1 : -1;
  if (!m_LuaHpSlider.valid()) return;
  LuaClient::loadLuaFunc(showhpcount > 0 ? "{\"funcid\":12,\"show\":true}" : "{\"funcid\":12,\"show\":false}",
                         m_LuaHpSlider);
}

void EntityBase::ShowMesh(bool show) {
  if (m_Body == nullptr) return;
  // Unlike the bar's counter, this one stands still while there is no body.
  showmeshcount += show ? 1 : -1;
  const int layer = engine::Physics::layers().NameToLayer(showmeshcount > 0 ? "Player" : "Hide");
  // An unknown layer name gives a negative number, and the body then stays on its current layer.
  if (layer >= 0) GameUtility::ChangeChildLayer(m_Body->gameObject(), layer);
}

bool EntityBase::GetIsInCamera() const { return m_Body != nullptr && m_Body->bVisible; }

engine::Vector3 EntityBase::GetLocalPosToLua(engine::Vector3 world) const {
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen(world);
  // The two axes have their own factors: a screen point (100, 100) becomes (180, 178, 0).
  return {screen.x * 1.8f, screen.y * 1.78f, 0};
}

engine::Vector3 EntityBase::GetGameLogicLocalPosToLua() const {
  const engine::Vector3 screen = Zek::Util::Utils::World2Screen(position());
  return {screen.x, screen.y, 0};
}

void EntityBase::Initalize(engine::GameObject* /*targetObject*/) {
  auto texture = std::make_shared<engine::RenderTexture>();
  texture->name = "EntityPortrait";
  texture->width = 256;
  texture->height = 256;
  texture->depth = 24;
  texture->filterMode = engine::FilterMode::Bilinear;
  // Antialiasing that is switched off reads 0 in the quality settings, but a render texture needs
  // at least one sample.
  texture->antiAliasing = std::max(1, engine::QualitySettings::current().antiAliasing);
  Texture = texture;
  // The camera and the member share one texture, so what the camera draws is what the scripts see
  // described under Texture.
  if (engine::Camera* camera = _camera.Get()) camera->targetTexture = texture;
}
