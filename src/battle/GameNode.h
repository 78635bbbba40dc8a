// The directory of the scene's well-known nodes: the UI root and its layers,
// the cameras, and the parents under which the battle places rooms,
// monsters, pooled objects, bullets and sounds. Each node is found or made
// on first use under a fixed name and remembered; a remembered node that has
// been destroyed counts as absent, so the next use finds or makes it again.
// It also carries the camera shakes, the last-kill slow motion and the named
// pool parents. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class LegacyAnimation;
}  // namespace engine

class GameNode {
 public:
  enum class CameraShakeType { Crit = 0, BridgeDown = 1, FirstDrop = 2, EquipDrop = 3 };

  // ---- Found in the scene (null while the scene has none) ------------------
  static engine::GameObject* m_Root();     // "UIRoot"
  static engine::GameObject* m_HP();       // "InGame/HPParent" below the UI root
  static engine::GameObject* m_Joy();      // "InGame/Joy" below the UI root
  static engine::GameObject* m_UIMain();   // "Main" below the UI root
  static engine::GameObject* m_InGame();   // "InGame/GameUI" below the UI root
  static engine::GameObject* m_InGame2();  // "InGame/GameUI2" below the UI root
  static engine::GameObject* m_Front();    // "Front"
  static engine::GameObject* m_FrontEvent();
  static engine::GameObject* m_Front2();
  static engine::GameObject* m_Front3();
  static engine::GameObject* m_FrontMask();
  static engine::GameObject* m_FrontNet();
  static engine::GameObject* m_TipsUI();          // "FrontTips"
  static engine::GameObject* m_Tips();            // "InGame/Tips"
  static engine::GameObject* m_Light();           // "light"
  static engine::GameObject* m_CameraParent();    // "CameraControlM"
  static engine::LegacyAnimation* m_CameraAni();  // the animation of "CameraControlM"
  static engine::Camera* m_Camera();              // "CameraControlM/Child/Camera"
  // "CameraControlM/Child/UICamera"; shares its remembered value with
  // UICamera, so whichever is asked first decides.
  static engine::Camera* m_UICamera();
  // The first camera below the UI root (shares m_UICamera's value).
  static engine::Camera* UICamera();
  static engine::AudioSource* BackgroundMusic();  // "CameraControlM/backgroundmusic"

  // ---- Made on first use -------------------------------------------------------
  static engine::GameObject* m_Net();             // "NetNode"
  static engine::GameObject* m_Battle();          // "BattleRoot"
  static engine::GameObject* m_Room();            // "Room" under "BattleRoot"
  static engine::GameObject* m_Monster();         // "Monster" under "Room"
  static engine::GameObject* m_SurviveResRoot();  // "SurviveResRoot" under "BattleRoot"
  static engine::GameObject* m_MainMapRoot();
  static engine::GameObject* m_PoolParent();
  static engine::GameObject* m_PoolMapParent();
  static engine::GameObject* m_PlayerBullet();
  static engine::GameObject* m_BulletParent();
  static engine::GameObject* SoundNode();
  static engine::GameObject* MapCacheNode();  // "MapCache"
  // The object "SlowMotionEffect" that carries the last-kill slow motion.
  static engine::GameObject* SlowMotionEffect();

  // ---- Services ----------------------------------------------------------------
  // Nothing unless the room state is running and the shake setting is on;
  // Crit first vibrates the device. Plays "CamShake_" + the kind's name on
  // the camera's animation.
  static void CameraShake(CameraShakeType type);
  // Only while the room state is running.
  static void ActivateDeathSlowMotion();
  static void ActivateDeathSlowMotion(engine::Vector3 point);
  // Destroys "Monster" with every monster below it and forgets it.
  static void DestroyMonsterNode();
  // The node "Pool_" + name, remembered by name; made at the origin.
  static engine::GameObject* GetPoolByName(std::string_view name);
  // Forgets the named pool nodes (the map-effect pool's tear-down).
  static void ClearPoolNames();

  // Forgets every remembered node (tests; a new scene finds them again anyway).
  static void Reset();

 private:
  static inline std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> mPoolDict;
};
