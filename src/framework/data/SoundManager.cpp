/*
 * Plays sound effects on reusable scene objects, single sounds on the manager's own audio source
 * and background music on a separate one. An effect call goes from a table row to a path, then to
 * a "Sound/" key that selects both the cached clip in soundDictionary and the queue of idle
 * objects in soundObjDic. When an object's time is up, its AutoDespawnSound callback puts it back
 * in that queue. The stored settings bSound and bMusic decide whether effects start and whether
 * music is audible.
 */
#include "framework/data/SoundManager.h"

#include <charconv>
#include <vector>

#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sound/AutoDespawnSound.h"
#include "framework/sound/SoundClipAsset.h"
#include "framework/standin/GameNode.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Sound_soundModel.h"

const std::map<SoundManager::BackgroundMusicType, SoundManager::BGMusicData> SoundManager::mBGList = {
    {BackgroundMusicType::eMain, {"UI_Bg", 1.0f}},
    {BackgroundMusicType::eBattle, {"Battle_Bg", 0.5f}},
};

namespace {

// The battle scene places the sound component by its type name.
const bool kSoundManagerRegistered = [] {
  engine::ComponentTypes::Register<SoundManager>("SoundManager");
  return true;
}();

engine::AudioSource* MusicSource() { return Zek::link::GameNode::BackgroundMusic.Get(); }

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path) {
  auto asset = ResourceManager1::Load<SoundClipAsset>(path);
  return asset ? asset->clip() : nullptr;
}

// Null when the table or the row is absent, so callers must test the result before using it.
const TableTool::Sound_sound* Row(int32_t soundId) {
  auto* model = TableTool::LocalModelManager::Instance().Sound_sound();
  return model ? model->GetBeanById(soundId) : nullptr;
}

}  // namespace

void SoundManager::Awake() {
  (void)kSoundManagerRegistered;
  // Comes before any clip is requested, since LoadClip asks the resource manager for a
  // SoundClipAsset.
  SoundClipAsset::RegisterLoader();
  engine::Log::Info("SoundManager--Awake");
  Instance = this;
  bSound = PlayerPrefsEncrypt::GetBool("Sound", true);
  bMusic = PlayerPrefsEncrypt::GetBool("Music", true);
  UpdateMusicVolume();
  audioSourceEffect = gameObject()->GetComponent<engine::AudioSource>();
  if (audioSourceEffect == nullptr) audioSourceEffect = gameObject()->AddComponent<engine::AudioSource>();
}

void SoundManager::Start() { StartRoutine(FirstStart()); }

engine::Routine SoundManager::FirstStart() {
  co_await engine::WaitForSecondsRealtime(0.5f);
  // Volume 0 makes this play silent, but it still loads the clip into the cache, so a later play
  // of the same path finds it there.
  PlayAudioSource(walk_path, 0);
}

void SoundManager::OnDestroy() {
  // Clears the pointer only if it still names this object, so destroying an old manager does not
  // unhook one that woke after it.
  if (Instance == this) Instance = nullptr;
}

void SoundManager::Update() {
  if (!bSound || !walk_Start) return;
  float now = Zek::Util::Updater::AliveTime();
  // Limits footsteps to one per kWalkInterval, however often Update runs. A drawn number 3 gives
  // "walk/footstep03", which PlayAudioSource loads as "Sound/walk/footstep03".
  if (now - walk_Time <= kWalkInterval) return;
  walk_walk = Zek::link::GameLogic::Random(1, 8);
  walk_path = "walk/footstep0" + std::to_string(walk_walk);
  PlayAudioSource(walk_path, 0.5f);
  walk_Time = now;
}

// ---- Effects ------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> SoundManager::CachedClip(const std::string& key) {
  auto it = soundDictionary.find(key);
  if (it != soundDictionary.end()) return it->second;
  auto clip = LoadClip(key);
  // A missing clip is not cached, so it is looked for again next time.
  if (clip) soundDictionary[key] = clip;
  return clip;
}

namespace {

// Lends a kept buffer, or the caller's own string while the buffer is in use.
class LentBuffer {
 public:
  // The order matters: lent_ reads the flag before the body sets it. The first user gets the kept
  // buffer, and a nested one finds the flag set and gets its own string, so the outer text is not
  // overwritten.
  LentBuffer(std::string& kept, bool& busy, std::string& own) : busy_(busy), lent_(!busy) {
    text = lent_ ? &kept : &own;
    busy_ = true;
  }
  ~LentBuffer() {
    // Only the holder that took the kept buffer frees it; a nested one leaves the flag set for the
    // outer user.
    if (lent_) busy_ = false;
  }
  LentBuffer(const LentBuffer&) = delete;
  LentBuffer& operator=(const LentBuffer&) = delete;
  std::string* text;

 private:
  bool& busy_;
  bool lent_;
};

}  // namespace

SoundManager::Obj SoundManager::PlayAtPoint(std::string_view name, engine::Vector3 position, float volume) {
  if (!bSound) return nullptr;
  std::string own;
  // The key must stay intact until PlayAudio returns, as it is passed on by reference; the loan
  // guarantees that even if another play starts meanwhile.
  LentBuffer buffer(keyBuffer_, keyBusy_, own);
  std::string& key = *buffer.text;
  key.assign("Sound/");
  key.append(name);
  // PlayAudio takes the clip from the cache without testing it, so a missing clip has to end the
  // call here.
  if (!CachedClip(key)) return nullptr;
  return PlayAudio(key, position, volume);
}

void SoundManager::ReserveRow(int32_t soundId, bool withId, int32_t count) {
  const TableTool::Sound_sound* row = Row(soundId);
  if (!row || !bSound) return;
  std::string key = "Sound/" + row->Path;
  // withId must match the later play call, because it is part of the queue's key. A row with path
  // "a/b" and id 7 reserves under "Sound/a/b7" with it and "Sound/a/b" without it.
  if (withId) key += std::to_string(soundId);
  auto clip = CachedClip(key);
  if (!clip) return;
  engine::RingQueue<SoundData>& queue = soundObjDic[key];
  // Counts idle objects only and tops the queue up to count: with 2 waiting and a count of 5 it
  // makes 3, and a repeated call makes none.
  while (static_cast<int32_t>(queue.size()) < count) {
    SoundData data = NewSoundObject(key, clip->length());
    data.obj->SetActive(false);
    queue.push_back(data);
  }
}

SoundData SoundManager::NewSoundObject(const std::string& key, float length) {
  SoundData data;
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create(key);
  if (engine::GameObject* node = Zek::link::GameNode::SoundNode.Get())
    obj->transform()->SetParent(node->transform(), true);
  data.obj = obj;
  data.audio = obj->AddComponent<engine::AudioSource>();
  auto* despawn = obj->AddComponent<AutoDespawnSound>();
  // The copy is taken once obj and audio are both set, because this is the data the callback hands
  // back to the queue.
  despawn->sounddata = data;
  despawn->callback = [](const std::string& name, const SoundData& d) {
    // Looks the manager up when the callback runs instead of capturing this, so an object that
    // outlives the manager does nothing.
    if (Instance) Instance->DespawnSoundCallback(name, d);
  };
  despawn->SetDespawnTime(length);
  return data;
}

SoundManager::Obj SoundManager::PlayAudio(const std::string& key, engine::Vector3 position, float volume) {
  auto clip = soundDictionary[key];
  engine::RingQueue<SoundData>& queue = soundObjDic[key];
  SoundData data;
  // Queued objects may have been destroyed since they were returned. Invalid ones are dropped
  // until a usable one turns up, and an empty queue leads to a new object.
  while (!queue.empty()) {
    SoundData front = queue.front();
    queue.pop_front();
    if (front.Valid()) {
      data = front;
      break;
    }
  }
  // Every object of one key plays the same clip, so a reused object keeps
  // the despawn time it was made with.
  if (!data.Valid()) data = NewSoundObject(key, clip->length());
  // A reused object was switched off when it was queued, so it must be active again before it is
  // placed and played.
  data.obj->SetActive(true);
  data.obj->transform()->SetPosition(position);
  data.audio->SetClip(clip);
  data.audio->SetVolume(volume);
  data.audio->Play();
  return data.obj;
}

void SoundManager::DespawnSoundCallback(const std::string& key, const SoundData& data) {
  engine::RingQueue<SoundData>& queue = soundObjDic[key];
  if (data.obj == nullptr) return;
  // Only objects that have finished are queued, so PlayAudio cannot take one that is still
  // sounding.
  queue.push_back(data);
  data.obj->SetActive(false);
}

SoundManager::Obj SoundManager::PlayRow(int32_t soundId, engine::Vector3 position, bool withId, float volume) {
  const TableTool::Sound_sound* row = Row(soundId);
  if (!row) return nullptr;
  std::string own;
  // Uses a different buffer from PlayAtPoint, which reads this name while it writes its own key.
  LentBuffer buffer(rowBuffer_, rowBusy_, own);
  std::string& name = *buffer.text;
  name.assign(row->Path);
  if (withId) {
    // Sixteen characters hold any int32_t, whose longest form has 11 with the sign. std::to_chars
    // writes no terminator, so the end pointer marks the length.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, soundId).ptr;
    name.append(digits, end);
  }
  // A negative volume means the row's own volume; 0 is a real value and plays silently.
  return PlayAtPoint(name, position, volume < 0 ? row->Volumn : volume);
}

// These five append the id to the row's path, so each id has its own clip and queue.
SoundManager::Obj SoundManager::PlayEntityDead(int32_t id, engine::Vector3 p) { return PlayRow(id, p, true, -1); }
SoundManager::Obj SoundManager::PlayBodyHit(int32_t id, engine::Vector3 p) { return PlayRow(id, p, true, -1); }
SoundManager::Obj SoundManager::PlayGetGoods(int32_t id, engine::Vector3 p) { return PlayRow(id, p, true, -1); }
SoundManager::Obj SoundManager::PlayBulletHitWall(int32_t id, engine::Vector3 p) { return PlayRow(id, p, true, -1); }
SoundManager::Obj SoundManager::PlayBulletDead(int32_t id, engine::Vector3 p) { return PlayRow(id, p, true, -1); }
// From here the path is used alone, so rows that share a path share one clip and one queue.
SoundManager::Obj SoundManager::PlayBattleSpecial(int32_t id, engine::Vector3 p) { return PlayRow(id, p, false, -1); }
SoundManager::Obj SoundManager::PlayMonsterSkill(int32_t id, engine::Vector3 p) { return PlayRow(id, p, false, -1); }
SoundManager::Obj SoundManager::PlayHitted(int32_t id, engine::Vector3 p, float volume) {
  return PlayRow(id, p, false, volume);
}
SoundManager::Obj SoundManager::PlayUI(int32_t id) { return PlayRow(id, engine::Vector3{}, false, -1); }

SoundManager::Obj SoundManager::PlayBulletCreate(int32_t id, engine::Vector3 p) { return PlayBulletCreate(id, p, -1); }

SoundManager::Obj SoundManager::PlayBulletCreate(int32_t id, engine::Vector3 p, float volume) {
  // The check also records the frame, so it must run once per request and not as a mere query.
  if (!IsBulletCreateAudioPlayLegal(id)) return nullptr;
  return PlayRow(id, p, true, volume);
}

bool SoundManager::IsBulletCreateAudioPlayLegal(int32_t soundId) {
  int32_t frame = engine::Time::frameCount();
  auto it = bulletCreateAudioFrameDict.find(soundId);
  // A refused request leaves the stored frame alone, so steady requests still get through. After a
  // play in frame 100, the next one is accepted from frame 100 + kBulletCreateFrames.
  if (it != bulletCreateAudioFrameDict.end() && frame - it->second < kBulletCreateFrames) return false;
  bulletCreateAudioFrameDict[soundId] = frame;
  return true;
}

SoundManager::Obj SoundManager::PlayAudioAttack(std::string_view path, engine::Vector3 position, float volume) {
  if (!bSound) return nullptr;
  return PlayAtPoint("attack/" + std::string(path), position, volume);
}

void SoundManager::PlayAudioSource(std::string_view name, float volume) {
  if (!bSound || name.empty()) return;
  std::string own;
  LentBuffer buffer(keyBuffer_, keyBusy_, own);
  std::string& key = *buffer.text;
  key.assign("Sound/");
  key.append(name);
  auto clip = CachedClip(key);
  if (!clip || audioSourceEffect == nullptr) return;
  // There is one source for all these plays, so a new sound takes the place of the one before it.
  audioSourceEffect->SetClip(clip);
  audioSourceEffect->SetVolume(volume);
  audioSourceEffect->Play();
}

// ---- Settings -------------------------------------------------------------------

void SoundManager::SetSound(bool on) {
  // Stops new effects only; those already sounding run to their end.
  bSound = on;
  PlayerPrefsEncrypt::SetBool("Sound", on);
}

bool SoundManager::ChangeSound() {
  SetSound(!bSound);
  return bSound;
}

void SoundManager::SetMusic(bool on) {
  bMusic = on;
  PlayerPrefsEncrypt::SetBool("Music", on);
  UpdateMusicVolume();
}

bool SoundManager::ChangeMusic() {
  SetMusic(!bMusic);
  return bMusic;
}

void SoundManager::InitSound() { bSound = PlayerPrefsEncrypt::GetBool("Sound", true); }

void SoundManager::InitMusic() {
  bMusic = PlayerPrefsEncrypt::GetBool("Music", true);
  UpdateMusicVolume();
}

void SoundManager::UpdateMusicVolume() {
  if (engine::AudioSource* music = MusicSource()) music->SetVolume(bMusic ? 1.0f : 0.0f);
}

// ---- Background music -----------------------------------------------------------

void SoundManager::PlayBackgroundMusic(BackgroundMusicType type) {
  auto found = mBGList.find(type);
  engine::AudioSource* music = MusicSource();
  if (found == mBGList.end() || music == nullptr) return;
  const BGMusicData& data = found->second;
  // Music is cached under its bare path and effects under keys that start with "Sound/", so both
  // share the dictionary without clashing.
  auto cached = soundDictionary.find(data.path);
  std::shared_ptr<engine::AudioClip> clip;
  if (cached != soundDictionary.end()) {
    clip = cached->second;
  } else {
    clip = LoadClip("Sound/BG/" + data.path);
    if (!clip) {
      // Without a clip the previous track is stopped, so it does not run on in the wrong place.
      music->Stop();
      return;
    }
    soundDictionary[data.path] = clip;
  }
  music->SetClip(clip);
  // Each track plays at its own volume, also when its clip was cached by an
  // earlier play (otherwise it would keep the other track's volume).
  music->SetVolume(bMusic ? data.volume : 0.0f);
  music->Play();
}

void SoundManager::PauseBackgroundMusic() {
  if (engine::AudioSource* music = MusicSource()) music->Pause();
}
void SoundManager::ResumeBackgroundMusic() {
  if (engine::AudioSource* music = MusicSource()) music->UnPause();
}
void SoundManager::StopBackgroundMusic() {
  if (engine::AudioSource* music = MusicSource()) music->Stop();
}
void SoundManager::SetBackgroundVolume(float volume) {
  if (engine::AudioSource* music = MusicSource()) music->SetVolume(volume);
}

// ---- Tear-down ------------------------------------------------------------------

void SoundManager::DestroySoundObjects() {
  engine::GameObject* node = Zek::link::GameNode::SoundNode.Get();
  if (!node) return;
  std::vector<engine::GameObject*> children;
  engine::Transform* t = node->transform();
  // The children are gathered first, so destroying them cannot shift the indices of the list being
  // walked.
  for (std::size_t i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i)->gameObject());
  for (engine::GameObject* child : children) engine::Destroy(child);
}

void SoundManager::DeInit() {
  soundDictionary.clear();
  // Emptying the queues along with the objects keeps later plays from searching through destroyed
  // ones.
  soundObjDic.clear();
  battleSoundDictionary.clear();
  bulletCreateAudioFrameDict.clear();
  DestroySoundObjects();
}

void SoundManager::Release() {
  // Unlike DeInit, this keeps battleSoundDictionary and the bullet frames, so the limit on
  // repeated bullet sounds carries on across it.
  soundDictionary.clear();
  soundObjDic.clear();
  DestroySoundObjects();
}

void SoundManager::videoReward() {
  // With no listener the call ends before the log line.
  if (VideoCallEnergyEvent.empty()) return;
  engine::Log::Info("SoundManager.videoReward");
  VideoCallEnergyEvent.Invoke();
}
