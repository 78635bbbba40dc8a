// The per-frame driver that nearly every timed behaviour runs on: subsystems
// register callbacks in its sets and it runs them each frame in three passes
// (the set that ignores the time scale, the scaled set, the UI set), each over
// a copy, throttled on low effect quality and stopped while the game is
// paused; the late and physics-step sets run at their own moments. It also
// publishes the game clocks and the explosion throttle.
#pragma once

#include <string_view>
#include <vector>

#include "framework/callback/CallbackSet.h"
#include "platform/core/Component.h"

namespace Zek::Util {

class Updater : public engine::Component {
 public:
  using UpdateCallback = engine::Callback<void(float)>;
  using PlainCallback = engine::Callback<void()>;

  // ---- Lifetime ------------------------------------------------------------
  // The driver; creates the kept object "Updater" and the driver when none
  // exists. Its throttle follows the effect quality of that moment.
  static Updater* GetUpdater();
  static Updater* Instance() { return GetUpdater(); }
  // Destroys the driver's object and drops every registered callback; the
  // next registration creates a fresh, empty driver. Safe inside a pass.
  static void UpdaterDeinit();
  // Run set-up hook; nothing to do.
  void Init() {}
  // Run tear-down hook.
  static void OnRelease();

  // ---- Registration (identity = owner and method; the key is a label) -------
  static void AddUpdate(std::string_view key, const UpdateCallback& cb, bool ignoreTimeScale = false);
  static void RemoveUpdate(std::string_view key, const UpdateCallback& cb);
  // Room for `more` time-scaled updates beyond the live ones (objects set
  // aside in a pool that each add one while in use).
  static void ReserveUpdates(size_t more);
  static void AddUpdateUI(const UpdateCallback& cb, bool ignoreTimeScale = false);
  static void RemoveUpdateUI(const UpdateCallback& cb);
  static void AddLateUpdate(const PlainCallback& cb);
  static void RemoveLateUpdate(const PlainCallback& cb);
  static void AddFixedUpdate(const PlainCallback& cb);
  static void RemoveFixedUpdate(const PlainCallback& cb);

  // ---- Clocks (seconds) -------------------------------------------------------
  // The battle clock: the engine's scaled time since start.
  static float AliveTime();
  // The engine's unscaled time since start.
  static float unscaleAliveTime();
  // The engine's current unscaled frame delta.
  static float deltaIgnoreTime();
  // Sum of the unscaled deltas of every frame on which the passes ran.
  static float GetAliveTime() { return _unscaleAliveTime; }
  // The current frame's scaled delta (0.016 before the first frame, and
  // again once UpdaterDeinit has let the driver go).
  static float delta() { return delta_; }

  // ---- Explosion throttle ---------------------------------------------------------
  // At most 5 explosion bullets per 1.2 s of scaled time: true (and counted)
  // while fewer than 5 were created in the current window.
  static bool TakeBombBullet();

  static inline bool bCreate = false;
  static inline float _deltatime = 0;
  static inline float _unscaledeltatime = 0;
  static inline float _unscaleAliveTime = 0;
  static inline int bombBulletNum = 0;
  static inline float bombFreq = 1.2f;
  static inline float bombTimer = 0;

  float checkFrequence() const { return checkFrequence_; }
  int count = 0;

  // Callback counts of the sets, for tools and tests.
  size_t UpdateCount() const { return onUpdateSet.Count(); }
  size_t UpdateIgnoreTimeCount() const { return onUpdateIgnoreTimeSet.Count(); }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  using UpdateSet = CallbackSet<float>;
  using PlainSet = CallbackSet<>;

  static void RunPass(const UpdateSet& set, std::vector<UpdateSet::Entry>& list, float dt);
  void DropAll();

  // The live driver; cleared by UpdaterDeinit and when its object dies.
  static inline Updater* current_ = nullptr;
  static constexpr float kDeltaBeforeTheFirstFrame = 0.016f;
  static inline float delta_ = kDeltaBeforeTheFirstFrame;

  UpdateSet onUpdateSet, onUpdateIgnoreTimeSet, onUpdateUISet, onUpdateUIIgnoreTimeSet;
  PlainSet onLateUpdateSet, onFixedUpdateSet;
  std::vector<UpdateSet::Entry> onUpdateIgnoreTimeList, onUpdateList, onUpdateUIList;
  float timer = 0;
  float checkFrequence_ = 0;
  bool released_ = false;
};

}  // namespace Zek::Util
