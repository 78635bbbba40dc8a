// SoundManager: plays the sound effects by sound-table id or clip name on
// pooled sound objects that return to their pool when the clip ends, the
// hero's footsteps on its own source, throttled shot sounds and the two
// background-music tracks on the scene's music source; keeps the player's
// sound and music switches. One instance in the scene; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/sound/SoundData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/RingQueue.h"

class SoundManager : public engine::Component {
 public:
  enum class BackgroundMusicType : int32_t { eMain = 0, eBattle = 1 };
  struct BGMusicData {
    std::string path;
    float volume = 1;
  };
  using SoundData = ::SoundData;
  using videoCallBack = engine::Event<>;
  using Obj = engine::Ref<engine::GameObject>;

  // Frames within which one shot sound id starts at most once.
  static constexpr int kBulletCreateFrames = 4;
  // Battle-clock seconds between footsteps.
  static constexpr float kWalkInterval = 0.3f;

  static inline SoundManager* Instance = nullptr;
  static const std::map<BackgroundMusicType, BGMusicData> mBGList;

  bool bSound = true;
  bool bMusic = true;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> soundDictionary;
  std::map<std::string, engine::RingQueue<SoundData>> soundObjDic;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> battleSoundDictionary;
  std::map<int32_t, int32_t> bulletCreateAudioFrameDict;
  engine::Ref<engine::AudioSource> audioSourceEffect;
  bool walk_Start = false;
  float walk_Time = 0;
  int32_t walk_walk = 0;
  std::string walk_path;
  // Kept buffers for the clip keys and row names a play builds, so a steady
  // frame's sounds allocate nothing for them; a play started while one is
  // being built uses a string of its own.
  std::string keyBuffer_;
  std::string rowBuffer_;
  bool keyBusy_ = false;
  bool rowBusy_ = false;
  videoCallBack VideoCallEnergyEvent;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Effects (none with sound off, a missing clip or row) ----------------
  Obj PlayAtPoint(std::string_view name, engine::Vector3 position, float volume);
  Obj PlayEntityDead(int32_t soundId, engine::Vector3 position);
  Obj PlayBodyHit(int32_t soundId, engine::Vector3 position);
  Obj PlayGetGoods(int32_t soundId, engine::Vector3 position);
  Obj PlayBulletHitWall(int32_t soundId, engine::Vector3 position);
  Obj PlayBulletDead(int32_t soundId, engine::Vector3 position);
  Obj PlayBulletCreate(int32_t soundId, engine::Vector3 position);
  Obj PlayBulletCreate(int32_t soundId, engine::Vector3 position, float volume);
  Obj PlayBattleSpecial(int32_t soundId, engine::Vector3 position);
  Obj PlayMonsterSkill(int32_t soundId, engine::Vector3 position);
  // A volume below 0 takes the row's volume.
  Obj PlayHitted(int32_t soundId, engine::Vector3 position, float volume);
  Obj PlayUI(int32_t soundId);
  Obj PlayAudioAttack(std::string_view path, engine::Vector3 position, float volume);
  // On the component's own source, cutting off what it played before.
  void PlayAudioSource(std::string_view name, float volume);
  bool IsBulletCreateAudioPlayLegal(int32_t soundId);
  void DespawnSoundCallback(const std::string& key, const SoundData& data);

  void PlayWalk() { walk_Start = true; }
  void StopWalk() { walk_Start = false; }

  // ---- Settings -------------------------------------------------------------
  bool GetSound() const { return bSound; }
  void SetSound(bool on);
  bool ChangeSound();
  bool GetMusic() const { return bMusic; }
  void SetMusic(bool on);
  bool ChangeMusic();
  void InitSound();
  void InitMusic();
  void UpdateMusicVolume();

  // ---- Background music (the scene's music source) --------------------------
  void PlayBackgroundMusic(BackgroundMusicType type);
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();
  void StopBackgroundMusic();
  void SetBackgroundVolume(float volume);

  // ---- Tear-down --------------------------------------------------------------
  void DeInit();
  void Release();
  void ReleaseAUdioClips() {}
  void PreloadSound(std::string_view) {}
  // Makes sound objects of the row's key (with the id appended for the
  // bullet, death and hit-wall sounds) until `count` wait idle, so a fight's
  // sounds take from the pool; plays nothing. Nothing when the clip does
  // not load or sound is off.
  void ReserveRow(int32_t soundId, bool withId, int32_t count);
  void videoReward();

 private:
  Obj PlayAudio(const std::string& key, engine::Vector3 position, float volume);
  Obj PlayRow(int32_t soundId, engine::Vector3 position, bool withId, float volume);
  std::shared_ptr<engine::AudioClip> CachedClip(const std::string& key);
  SoundData NewSoundObject(const std::string& key, float length);
  static void DestroySoundObjects();
  engine::Routine FirstStart();
};
