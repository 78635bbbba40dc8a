// The run's cache of effect objects by resource path (= object name): the
// first released is the first handed out, at most 99 wait per key, and keys
// left idle shrink on a slow trim loop (every 1.4 s of game time, at most
// one pass per 3.1 s): after 15 s idle to 5 objects (20 for
// "Game/Food/3001"), after 30 s one fewer every 7 s down to none. Created
// per run, released at its end. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RingQueue.h"
#include "platform/core/Transform.h"
#include "platform/res/Asset.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Sequence.h"

class EffectManager {
 public:
  // Waiting objects of one key; a ring, so a steady flow of effects asks the
  // heap for nothing.
  using Queue = engine::RingQueue<engine::Ref<engine::GameObject>>;

  EffectManager();
  ~EffectManager();
  EffectManager(const EffectManager&) = delete;
  EffectManager& operator=(const EffectManager&) = delete;

  // The manager of the run in progress, or null.
  static EffectManager* Current() { return current_; }

  // An active object at (10000, 0, 0), from the queue or new from the
  // template; null when the template does not load. parent: the pool node
  // when null.
  engine::Ref<engine::GameObject> Get(std::string_view key, engine::Transform* parent = nullptr);
  void Cache(engine::GameObject* obj, engine::Transform* parent = nullptr);
  void SetLastUseTime(std::string_view key);
  float GetLastUseTime(std::string_view key);
  engine::AssetRef<engine::ObjectTemplate> GetClone(std::string_view key);
  static void RemoveMoreEffects(Queue& queue, std::size_t count);
  void KillSequence();
  void Release();
  void ReleaseInBattle();
  // One trim pass (run by the trim loop).
  void OnUpdate();

  // The game clock the manager reads (seconds); the engine's scaled time.
  std::function<float()> clock;

  std::map<std::string, int, std::less<>> mEffectCounts{{"Game/Food/3001", 20}};
  int perCount = 99;
  int stCount = 5;
  float checkTime = 0;
  std::map<std::string, Queue, std::less<>> mEffectList;
  std::map<std::string, std::optional<engine::AssetRef<engine::ObjectTemplate>>, std::less<>> mCloneList;
  std::map<std::string, float, std::less<>> mTimeList;
  engine::SequencePtr seq_update;

 private:
  static engine::Transform* PoolNode();
  static inline EffectManager* current_ = nullptr;
};
