#include "framework/driver/Updater.h"

#include "framework/driver/EngineClock.h"
#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Zek::Util {

Updater* Updater::GetUpdater() {
  if (current_ != nullptr) return current_;
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("Updater");
  engine::DontDestroyOnLoad(go.Get());
  Updater* u = go->AddComponent<Updater>();
  current_ = u;
  bCreate = true;
  return u;
}

void Updater::Awake() { checkFrequence_ = Zek::link::GameLogic::EffectQualityLevel() == 0 ? 0.032f : 0.0f; }

void Updater::UpdaterDeinit() {
  Updater* u = current_;
  if (u == nullptr) return;
  // The object goes at the end of the frame (this may run inside one of its
  // own passes); its sets are emptied now and it steps no more.
  u->DropAll();
  u->released_ = true;
  current_ = nullptr;
  bCreate = false;
  // No driver steps the frame delta any more: the last one's (0 when the run
  // ended with the time stopped, as at its game over) would freeze whatever
  // steps by it between runs, so it goes back to its value before the first
  // frame.
  delta_ = kDeltaBeforeTheFirstFrame;
  engine::Destroy(u->gameObject());
}

void Updater::OnRelease() {
  if (current_ != nullptr) current_->count = 0;
}

void Updater::DropAll() {
  onUpdateSet.Clear();
  onUpdateIgnoreTimeSet.Clear();
  onUpdateUISet.Clear();
  onUpdateUIIgnoreTimeSet.Clear();
  onLateUpdateSet.Clear();
  onFixedUpdateSet.Clear();
}

void Updater::OnDestroy() {
  if (current_ == this) {
    current_ = nullptr;
    bCreate = false;
  }
  DropAll();
}

// ---- Registration ---------------------------------------------------------------

void Updater::AddUpdate(std::string_view, const UpdateCallback& cb, bool ignoreTimeScale) {
  Updater* u = GetUpdater();
  (ignoreTimeScale ? u->onUpdateIgnoreTimeSet : u->onUpdateSet).Add(cb);
}

void Updater::RemoveUpdate(std::string_view, const UpdateCallback& cb) {
  if (!bCreate) return;
  if (Updater* u = current_) {
    u->onUpdateSet.Remove(cb);
    u->onUpdateIgnoreTimeSet.Remove(cb);
  }
}

namespace {
// Passes under way: a pass walks its list, so the list is not grown then.
int passDepth = 0;
}  // namespace

void Updater::ReserveUpdates(size_t more) {
  Updater* u = GetUpdater();
  u->onUpdateSet.Reserve(more);
  // Pools are often filled from inside an update (a monster made mid-pass):
  // the pass's own list then keeps its storage, and grows at the next pass
  // if it must.
  if (passDepth == 0) u->onUpdateList.reserve(u->onUpdateSet.Count() + more);
}

void Updater::AddUpdateUI(const UpdateCallback& cb, bool ignoreTimeScale) {
  Updater* u = GetUpdater();
  (ignoreTimeScale ? u->onUpdateUIIgnoreTimeSet : u->onUpdateUISet).Add(cb);
}

void Updater::RemoveUpdateUI(const UpdateCallback& cb) {
  if (!bCreate) return;
  if (Updater* u = current_) {
    u->onUpdateUISet.Remove(cb);
    u->onUpdateUIIgnoreTimeSet.Remove(cb);
  }
}

void Updater::AddLateUpdate(const PlainCallback& cb) { GetUpdater()->onLateUpdateSet.Add(cb); }

void Updater::RemoveLateUpdate(const PlainCallback& cb) {
  if (!bCreate) return;
  if (Updater* u = current_) u->onLateUpdateSet.Remove(cb);
}

void Updater::AddFixedUpdate(const PlainCallback& cb) { GetUpdater()->onFixedUpdateSet.Add(cb); }

void Updater::RemoveFixedUpdate(const PlainCallback& cb) {
  if (!bCreate) return;
  if (Updater* u = current_) u->onFixedUpdateSet.Remove(cb);
}

// ---- Clocks -------------------------------------------------------------------------

float Updater::AliveTime() { return EngineClock::Time(); }
float Updater::unscaleAliveTime() { return EngineClock::UnscaledTime(); }
float Updater::deltaIgnoreTime() { return EngineClock::UnscaledDeltaTime(); }

bool Updater::TakeBombBullet() {
  if (bombBulletNum > 4) return false;
  bombBulletNum++;
  return true;
}

// ---- Frame steps ------------------------------------------------------------------------

void Updater::RunPass(const UpdateSet& set, std::vector<UpdateSet::Entry>& list, float dt) {
  set.CopyTo(list);
  ++passDepth;
  struct Leave {
    ~Leave() { --passDepth; }
  } leave;
  for (const UpdateSet::Entry& e : list) {
    // A callback removed earlier in this pass is not called: its owner may
    // already be gone. Additions wait for the next pass.
    if (!set.StillRegistered(e)) continue;
    e.callback(dt);
  }
}

void Updater::Update() {
  if (released_) return;
  _deltatime = delta_ = EngineClock::DeltaTime();
  const float u = EngineClock::UnscaledDeltaTime();

  timer += _deltatime;
  bombTimer += _deltatime;
  if (bombTimer > bombFreq) {
    bombTimer = 0;
    bombBulletNum = 0;
  }
  if (timer > checkFrequence_) {
    if (!Zek::link::GameLogic::Paused()) {
      _unscaledeltatime = u;
      _unscaleAliveTime += u;
      onUpdateIgnoreTimeList.clear();
      onUpdateList.clear();
      onUpdateUIList.clear();
      RunPass(onUpdateIgnoreTimeSet, onUpdateIgnoreTimeList, u);
      if (!released_) RunPass(onUpdateSet, onUpdateList, _deltatime);
      if (!released_) RunPass(onUpdateUISet, onUpdateUIList, _deltatime);
    }
    timer = 0;
  }
}

void Updater::LateUpdate() {
  if (!released_) onLateUpdateSet.RunInPlace();
}

void Updater::FixedUpdate() {
  if (!released_) onFixedUpdateSet.RunInPlace();
}

}  // namespace Zek::Util
