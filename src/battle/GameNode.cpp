/*
 * One static record holds references to the scene's nodes, and each accessor fills its slot on
 * demand: by a search of the scene, by a path below the UI root, or by making the object. The
 * battle's nodes nest, so a first request for the monster node makes the battle root and the room
 * on the way. The battle root, pool parent and sound node are also copied to the framework's own
 * GameNode. Camera shakes and slow motion build on these accessors and do nothing unless a room is
 * running.
 */
#include "battle/GameNode.h"

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/links/ServiceLink.h"
#include "entity_view/DeathSlowMotionEffect.h"
#include "framework/standin/GameNode.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {
using engine::GameObject;
using engine::Ref;

// Every remembered node, so that Reset forgets them all.
struct Remembered {
  Ref<GameObject> root, hp, joy, uiMain, inGame, inGame2, front, frontEvent, front2, front3, frontMask, frontNet,
      tipsUI, tips, light, cameraParent, net, battle, room, monster, surviveResRoot, mainMapRoot, poolParent,
      poolMapParent, playerBullet, bulletParent, soundNode, mapCache, slowMotion;
  Ref<engine::LegacyAnimation> cameraAni;
  Ref<engine::Camera> camera, uiCamera;
  Ref<engine::AudioSource> music;
};
// The record is built on the first call, so it is ready even for a caller that runs during static
// initialization.
Remembered& R() {
  static Remembered r;
  return r;
}

// A failed search leaves the slot empty, so null is not remembered: a node that appears in the
// scene later is found by a later call, at the cost of one search per call until then.
GameObject* SceneWide(Ref<GameObject>& slot, std::string_view nameOrPath) {
  if (!slot) slot = GameObject::Find(nameOrPath);
  return slot.Get();
}

// The path is relative to the UI root. Without the root or the child the slot stays empty and the
// next call tries again.
GameObject* BelowRoot(Ref<GameObject>& slot, std::string_view path) {
  if (!slot) {
    if (GameObject* root = GameNode::m_Root())
      if (engine::Transform* t = root->transform()->Find(path)) slot = t->gameObject();
  }
  return slot.Get();
}

// The scene is not searched before the object is made, so an object of the same name from
// elsewhere is not adopted.
GameObject* Made(Ref<GameObject>& slot, const char* name, GameObject* parent = nullptr) {
  if (!slot) {
    slot = parent ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
  }
  return slot.Get();
}

// Finding the object is not enough: if it lacks the component, the slot stays empty and the answer
// is null.
template <class T>
T* ComponentAt(Ref<T>& slot, std::string_view path) {
  if (!slot)
    if (GameObject* o = GameObject::Find(path)) slot = o->GetComponent<T>();
  return slot.Get();
}

// A missing game manager counts as not running.
bool RoomRunning() {
  GameManager* game = GameLogic::Game();
  return game != nullptr && game->GetRoomState() == GameManager::RoomState::Runing;
}
}  // namespace

GameObject* GameNode::m_Root() { return SceneWide(R().root, "UIRoot"); }
GameObject* GameNode::m_HP() { return BelowRoot(R().hp, "InGame/HPParent"); }
GameObject* GameNode::m_Joy() { return BelowRoot(R().joy, "InGame/Joy"); }
GameObject* GameNode::m_UIMain() { return BelowRoot(R().uiMain, "Main"); }
GameObject* GameNode::m_InGame() { return BelowRoot(R().inGame, "InGame/GameUI"); }
GameObject* GameNode::m_InGame2() { return BelowRoot(R().inGame2, "InGame/GameUI2"); }
GameObject* GameNode::m_Front() { return SceneWide(R().front, "Front"); }
GameObject* GameNode::m_FrontEvent() { return SceneWide(R().frontEvent, "FrontEvent"); }
GameObject* GameNode::m_Front2() { return SceneWide(R().front2, "Front2"); }
GameObject* GameNode::m_Front3() { return SceneWide(R().front3, "Front3"); }
GameObject* GameNode::m_FrontMask() { return SceneWide(R().frontMask, "FrontMask"); }
GameObject* GameNode::m_FrontNet() { return SceneWide(R().frontNet, "FrontNet"); }
GameObject* GameNode::m_TipsUI() { return SceneWide(R().tipsUI, "FrontTips"); }
GameObject* GameNode::m_Tips() { return SceneWide(R().tips, "InGame/Tips"); }
GameObject* GameNode::m_Light() { return SceneWide(R().light, "light"); }
GameObject* GameNode::m_CameraParent() { return SceneWide(R().cameraParent, "CameraControlM"); }

engine::LegacyAnimation* GameNode::m_CameraAni() { return ComponentAt(R().cameraAni, "CameraControlM"); }
engine::Camera* GameNode::m_Camera() { return ComponentAt(R().camera, "CameraControlM/Child/Camera"); }
engine::Camera* GameNode::m_UICamera() { return ComponentAt(R().uiCamera, "CameraControlM/Child/UICamera"); }
engine::Camera* GameNode::UICamera() {
  if (!R().uiCamera)
    if (GameObject* root = m_Root()) R().uiCamera = root->GetComponentInChildren<engine::Camera>();
  return R().uiCamera.Get();
}
engine::AudioSource* GameNode::BackgroundMusic() { return ComponentAt(R().music, "CameraControlM/backgroundmusic"); }

GameObject* GameNode::m_Net() { return Made(R().net, "NetNode"); }
// The base's face sees the same nodes (the timers, pools and sounds of the
// framework place their objects there).
GameObject* GameNode::m_Battle() { return (Zek::link::GameNode::m_Battle = Made(R().battle, "BattleRoot")).Get(); }
// The battle root is asked for even when the room is remembered, which also refreshes the
// framework's reference to it. Its value is needed only as the parent of a new room.
GameObject* GameNode::m_Room() {
  GameObject* battle = m_Battle();
  if (!R().room) {
    R().room = GameObject::Create("Room", battle->transform());
  }
  return R().room.Get();
}
// The room is asked for only when the node has to be made, so a live monster node comes back
// without touching its parents.
GameObject* GameNode::m_Monster() {
  if (!R().monster) {
    GameObject* room = m_Room();
    R().monster = GameObject::Create("Monster", room->transform());
  }
  return R().monster.Get();
}
GameObject* GameNode::m_SurviveResRoot() {
  GameObject* battle = m_Battle();
  if (!R().surviveResRoot) {
    R().surviveResRoot = GameObject::Create("SurviveResRoot", battle->transform());
  }
  return R().surviveResRoot.Get();
}
GameObject* GameNode::m_MainMapRoot() { return Made(R().mainMapRoot, "MainMapRoot"); }
// Each call writes the reference to the framework's slot again, so a node made anew after a
// destroy replaces the old one there too.
GameObject* GameNode::m_PoolParent() {
  return (Zek::link::GameNode::m_PoolParent = Made(R().poolParent, "PoolParent")).Get();
}
GameObject* GameNode::m_PoolMapParent() { return Made(R().poolMapParent, "PoolMapParent"); }
GameObject* GameNode::m_PlayerBullet() { return Made(R().playerBullet, "PlayerBullet"); }
GameObject* GameNode::m_BulletParent() { return Made(R().bulletParent, "BulletParent"); }
GameObject* GameNode::SoundNode() { return (Zek::link::GameNode::SoundNode = Made(R().soundNode, "SoundNode")).Get(); }
GameObject* GameNode::MapCacheNode() { return Made(R().mapCache, "MapCache"); }
GameObject* GameNode::SlowMotionEffect() { return Made(R().slowMotion, "SlowMotionEffect"); }

void GameNode::CameraShake(CameraShakeType type) {
  // Both checks come before the switch, so with the shake setting off a Crit does not vibrate
  // either.
  if (!RoomRunning() || !GameLogic::GetShake()) return;
  // The start value covers a number outside the enum: 7 cast to the type would play the Crit clip
  // without the vibration.
  const char* clip = "CamShake_Crit";
  switch (type) {
    case CameraShakeType::Crit:
      ServiceLink::Get().Vibrate();
      clip = "CamShake_Crit";
      break;
    case CameraShakeType::BridgeDown:
      clip = "CamShake_BridgeDown";
      break;
    case CameraShakeType::FirstDrop:
      clip = "CamShake_FirstDrop";
      break;
    case CameraShakeType::EquipDrop:
      clip = "CamShake_EquipDrop";
      break;
  }
  if (engine::LegacyAnimation* ani = m_CameraAni()) ani->Play(clip);
}

void GameNode::ActivateDeathSlowMotion() {
  if (!RoomRunning()) return;
  // The camera goes over as a function and not as a pointer, so it is looked up when the effect
  // asks for it. The null pointer marks the variant without a point.
  DeathSlowMotionEffect::Activate(SlowMotionEffect(), nullptr, [] { return m_Camera(); });
}

void GameNode::ActivateDeathSlowMotion(engine::Vector3 point) {
  if (!RoomRunning()) return;
  // The pointer refers to this call's own parameter, so it is valid only until the call returns.
  DeathSlowMotionEffect::Activate(SlowMotionEffect(), &point, [] { return m_Camera(); });
}

void GameNode::DestroyMonsterNode() {
  // The slot is read directly, because m_Monster() would make a node just to destroy it.
  if (GameObject* monster = R().monster.Get()) engine::Destroy(monster);
  // Forgotten at once, so the next m_Monster() makes a new node whether or not the engine has
  // finished destroying the old one.
  R().monster = nullptr;
}

GameObject* GameNode::GetPoolByName(std::string_view name) {
  auto it = mPoolDict.find(name);
  // An entry whose node has been destroyed falls through to the making below. The new node is then
  // assigned to that entry, because emplace would leave an existing key as it is.
  if (it != mPoolDict.end() && it->second) return it->second.Get();
  Ref<GameObject> node = GameObject::Create("Pool_" + std::string(name));
  node->transform()->SetLocalPosition({0, 0, 0});
  if (it != mPoolDict.end())
    it->second = node;
  else
    mPoolDict.emplace(std::string(name), node);
  return node.Get();
}

// Drops the references without destroying the objects; a name asked for afterwards gets a new
// node.
void GameNode::ClearPoolNames() { mPoolDict.clear(); }

void GameNode::Reset() {
  R() = Remembered{};
  mPoolDict.clear();
}
