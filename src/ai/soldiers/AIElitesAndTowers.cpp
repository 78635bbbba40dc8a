// The tether elite, the wave tower and the button towers.
#include "ai/soldiers/AIElitesAndTowers.h"

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/links/GameLogic.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "ui/mvc/Facade.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

void Fire(AIBase& ai, int32_t bulletId, engine::Vector3 from, float heading) {
  BulletPools::Bullet().CreateBullet(ai.GetEntity(), bulletId, from, heading);
}

// An entity without a body fires from its own position.
engine::Vector3 LeftBullet(EntityBase* e) { return e->m_Body ? e->m_Body->LeftBullet()->position() : e->position(); }

}  // namespace

// ---- Tether elite ------------------------------------------------------------------------

void AI4001::OnInitOnce() {
  if (m_Entity != nullptr) m_Entity->isHitWithoutBack = true;
}

void AI4001::OnInit() {
  if (m_Entity == nullptr) return;
  engine::Ref<engine::GameObject> fx = m_Entity->PlayEffect(6000050, m_Entity->position());
  lineGo = fx.Get();
  // The renderers are collected once, so that the update needs no search through the effect's
  // children.
  if (lineGo != nullptr) lines = lineGo->GetComponentsInChildren<engine::LineRenderer>(true);
}

void AI4001::OnUpdate(float /*delta*/) {
  if (m_Entity == nullptr) return;
  // Its step is the lines' follow (it has no list to step); one made ahead
  // and waiting in the pool does not count.
  if (m_Entity->gameObject() != nullptr && m_Entity->gameObject()->activeInHierarchy()) MarkActed();
  engine::GameObject* hero = GameLogic::Self();
  // Without a hero the lines keep their last points.
  if (hero == nullptr) return;
  for (engine::LineRenderer* line : lines) {
    if (line == nullptr) continue;
    line->SetPosition(0, m_Entity->position());
    line->SetPosition(1, hero->transform()->position());
  }
}

// Fires bullet 5382 from the foot in four directions, a quarter turn apart. Without a body the
// entity's position serves as the foot.
void AI4001::OnDeadBefore() {
  if (m_Entity == nullptr) return;
  const engine::Vector3 foot = m_Entity->m_Body ? m_Entity->m_Body->FootMask()->position() : m_Entity->position();
  for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) Fire(*this, 5382, foot, heading);
}

// The lines belong to the effect object. Once that goes to the effect cache, both the pointer and
// the list must be emptied, or a later update would write to lines this AI no longer holds.
void AI4001::OnAIDeInit() {
  if (lineGo != nullptr) GameLogic::EffectCache(lineGo);
  lineGo = nullptr;
  lines.clear();
}

// ---- Wave tower --------------------------------------------------------------------------

void AI8001::OnInitOnce() {
  action.Init(m_Entity);
  // The handler travels with the notification, and each call to it stores the wave number before
  // asking for a new action list. That order matters, because OnInit picks its list by waveid.
  onWaveUpdate = [this](int32_t wave) { OnWaveUpdate(wave); };
  Facade::Instance()->SendNotification("UpdateWave", onWaveUpdate);
}

void AI8001::OnWaveUpdate(int32_t wave) {
  waveid = wave;
  ReRandomAI();
}

// Wave 0, the starting value, adds no action and leaves bReRandom alone. A number above 3 adds no
// action either, but still sets bReRandom.
void AI8001::OnInit() {
  switch (waveid) {
    case 1:
      CreateWave1();
      break;
    case 2:
      CreateWave2();
      break;
    case 3:
      CreateWave3();
      break;
    default:
      break;
  }
  if (waveid != 0) bReRandom = true;
}

void AI8001::CreateWave1() {
  AddAction(GetActionWaitDelegate(500, [this] { CreateBullets1_0(); }));
}
void AI8001::CreateWave2() {
  AddAction(GetActionWaitDelegate(500, [this] { CreateBullets2_0(); }));
}
void AI8001::CreateWave3() {
  AddAction(GetActionWaitDelegate(500, [this] { CreateBullets3_0(); }));
}

// One random offset is shared by the whole ring, which keeps the bullets evenly spaced. With n = 4
// and an offset of 30 the headings are 30, 120, 210 and 300; with n = 16 the step is 22.5 degrees.
void AI8001::Ring(int32_t n) {
  if (m_Entity == nullptr) return;
  const float r = Zek::link::GameLogic::Random(0, 10000) / 100.0f;
  for (int32_t k = 0; k < n; ++k)
    Fire(*this, 1038, LeftBullet(m_Entity), r + static_cast<float>(k) * 360.0f / static_cast<float>(n));
}

// ---- Button towers -------------------------------------------------------------------------

void AI8002::OnInit() {
  action.Init(false);
  // The handler put in the map's list may outlast this AI, so it holds only a weak reference to
  // the flag and tests it before touching `this`. A new OnInit replaces the flag, which silences
  // the handler of the previous one, so a press is not answered twice.
  alive_ = std::make_shared<bool>(true);
  if (MapCreator* map = RoomMap())
    map->Event_Button1101.push_back([this, alive = std::weak_ptr<bool>(alive_)] {
      if (auto a = alive.lock(); a && *a) OnAttack();
    });
}

// The first shot leaves during the press itself. The other two are queued on `action`, which
// therefore has to be initialised before the handler can run.
void AI8002::OnAttack() {
  CreateBullet();
  action.AddActionWaitDelegate(0.2f, [this] { CreateBullet(); });
  action.AddActionWaitDelegate(0.2f, [this] { CreateBullet(); });
}

void AI8002::CreateBullet() {
  if (m_Entity != nullptr) Fire(*this, 4003, LeftBullet(m_Entity), BulletAngle());
}

void AI8002::OnAIDeInit() {
  action.DeInit();
  // The flag is missing if OnInit has not run, hence the test.
  if (alive_) *alive_ = false;
  alive_.reset();
}

// The four button towers run the same code and differ only in the angle they fire at: 270, 90, 180
// and 0.
AI_REGISTER(AI4001, "AI4001")
AI_REGISTER(AI8001, "AI8001")
AI_REGISTER(AI8002, "AI8002")
AI_REGISTER(AI8003, "AI8003")
AI_REGISTER(AI8004, "AI8004")
AI_REGISTER(AI8005, "AI8005")
