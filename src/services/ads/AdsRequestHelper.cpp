/*
 * Keeps rewarded and interstitial ads requested, and routes shows and their outcomes between
 * callers and network drivers. A caller gets an adapter, which passes Show to its driver; a
 * CombinedDriver picks among several by order or weight. Outcomes return through WrappedDriver,
 * which queues them, and reach listeners through CallbackRouter when Update runs the queue. Update
 * also drives the request loops, which ask again after failures and timeouts. The live instance
 * owns queue, loops and adapters, so MakeLive has to come before a WrappedDriver is initialised;
 * until adapters exist, placeholders collect listeners and configuration.
 */
#include "services/ads/AdsRequestHelper.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "battle/GameLogic.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"

namespace {

using Helper = AdsRequestHelper;

// A function-local static is made on first use, so it is ready whatever the order of static
// initialisation. The reference to the pointer lets AdapterOf fill it and Reset empty it.
std::unique_ptr<Helper::DummyAdapter>& RewardedDummy() {
  static std::unique_ptr<Helper::DummyAdapter> dummy;
  return dummy;
}
std::unique_ptr<Helper::DummyAdapter>& InterstitialDummy() {
  static std::unique_ptr<Helper::DummyAdapter> dummy;
  return dummy;
}

// A float's steps widen as the value grows: from 131072 on they are 1/64, which limits how finely
// the loops can compare times.
float RealTime() { return static_cast<float>(engine::Time::realtimeAsDouble()); }

// For a sum of 100, a random 250,000 gives 25.
float SeededDraw(float sum) {
  // Both ends possible: 0 .. 1,000,000 millionths of the sum.
  return sum * static_cast<float>(GameLogic::Random(0, 1'000'001)) / 1'000'000.0f;
}

void LogException(std::string_view where, const std::exception& e) {
  engine::Log::Exception(std::string("AdsRequestHelper ") + std::string(where) + ": " + e.what());
}

// The adapter of a kind: the live instance's, with the placeholder bound to
// it first; the placeholder while there is none.
Helper::AdsAdapter& AdapterOf(std::unique_ptr<Helper::DummyAdapter>& dummy, Helper::AdsAdapter* live) {
  // The placeholder is made even when a live adapter exists, so that references handed out earlier
  // and new calls end at the same adapter.
  if (!dummy) dummy = std::make_unique<Helper::DummyAdapter>();
  if (live == nullptr) return *dummy;
  try {
    // Binds once per live adapter. A changed adapter, for example that of a new instance, is bound
    // again on the next call.
    if (dummy->adapter != live) dummy->SetAdapter(live);
  } catch (const std::exception& e) {
    LogException("binding the placeholder", e);
    return *dummy;
  }
  return *live;
}

const engine::ResetRegistry::Entry kAdsRequestHelperReset("services.AdsRequestHelper", &AdsRequestHelper::Reset);

}  // namespace

std::function<float()> AdsRequestHelper::Now = RealTime;
std::function<float(float)> AdsRequestHelper::Draw = SeededDraw;

// Deletes the placeholders, so adapter references obtained earlier must not be used afterwards.
// The instance itself is not destroyed, and its destructor will then find that it is no longer the
// live one.
void AdsRequestHelper::Reset() {
  inst = nullptr;
  RewardedDummy().reset();
  InterstitialDummy().reset();
  Now = RealTime;
  Draw = SeededDraw;
}

// ---- MsgQueue ---------------------------------------------------------------

void AdsRequestHelper::MsgQueue::Run(std::function<void()> action) {
  // The lock lets drivers report from any thread, while the action itself runs on the thread that
  // calls Update.
  std::lock_guard<std::mutex> guard(lock_);
  _executionQueue.push_back(std::move(action));
}

void AdsRequestHelper::MsgQueue::Update() {
  std::function<void()> action;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (_executionQueue.empty()) return;
    // The action leaves the queue before it runs, so one that throws is not repeated. One action
    // is taken per call: three waiting callbacks need three frames.
    action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
  }
  // Run outside the lock: an action may queue further actions.
  action();
}

size_t AdsRequestHelper::MsgQueue::Pending() {
  std::lock_guard<std::mutex> guard(lock_);
  return _executionQueue.size();
}

// ---- RequestLoop ------------------------------------------------------------

void AdsRequestHelper::RequestLoop::Request() {
  // Time and status are set only after the request went out. If doRequest throws, both keep their
  // old values and the next check tries again.
  doRequest();
  lastRequestTime = Now();
  status = Status::REQUESTING;
}

void AdsRequestHelper::RequestLoop::onLoad() {
  lastLoadedTime = Now();
  status = Status::LOADED;
}

void AdsRequestHelper::RequestLoop::onOpen() {
  // lastLoadedTime also serves as the start of the show: the SHOWING case measures
  // MAX_SHOW_INTERVAL from it.
  lastLoadedTime = Now();
  status = Status::SHOWING;
}

// Called each frame. A status stays until a queued callback changes it or its time runs out, and a
// timeout is reported before the new request is made.
void AdsRequestHelper::RequestLoop::checkRequest() {
  const float now = Now();
  switch (status) {
    case Status::UNINITIALIZED:
      return;
    case Status::REQUESTING:
      if (now >= lastRequestTime + MAX_REQUEST_INTERVAL) {
        reportError("ADS Requesting Timeout");
        Request();
      }
      return;
    case Status::FAILED:
      // Measured from the last request and not from the failure, so a failure that took longer
      // than the interval is followed by a new request at the next check.
      if (now >= lastRequestTime + MIN_REQUEST_INTERVAL) Request();
      return;
    case Status::LOADED:
      // Age alone does not discard an ad. Past the interval the driver is asked on each check, and
      // only when it no longer has the ad is a new one requested.
      if (now >= lastLoadedTime + MAX_LOADED_INTERVAL && !checkLoaded()) {
        reportError("ADS Expired");
        Request();
      }
      return;
    case Status::SHOWING:
      if (now >= lastLoadedTime + MAX_SHOW_INTERVAL) {
        reportError("ADS Showing too long");
        Request();
      }
      return;
  }
}

// ---- WrappedDriver ----------------------------------------------------------

void AdsRequestHelper::WrappedDriver::Init(AdsCallback* cb) {
  callback = cb;
  // Started only with a live instance: it holds the queue and the loops.
  if (inst == nullptr) {
    engine::Log::Error("AdsRequestHelper: a wrapped driver needs a live instance");
    return;
  }
  // Queue and loop are set before the driver is initialised, because the driver may report during
  // its Init and Queue drops what arrives without a queue.
  queue = &inst->queue;
  BaseDriver* network = driver.get();
  auto made =
      std::make_unique<RequestLoop>([network] { network->doRequest(); }, [network] { return network->isLoaded(); },
                                    [this](const std::string& error) { reportError(error); });
  // A plain pointer: the instance's list owns the loop. Moving the unique_ptr into the list leaves
  // the loop's address unchanged.
  loop = made.get();
  driver->Init(this);
  loop->Init();
  inst->loops.push_back(std::move(made));
}

bool AdsRequestHelper::WrappedDriver::isLoaded() {
  engine::Log::Info(getName() + ".isLoaded");
  return false;
}

bool AdsRequestHelper::WrappedDriver::Show() {
  engine::Log::Info(getName() + ".Show");
  if (isLoaded() && loop != nullptr) loop->onOpen();
  return driver->Show();
}

// GCC 12 with the sanitisers takes the member pointers copied into the
// queued closure for uninitialised (they are always set); the warning is
// false here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void AdsRequestHelper::WrappedDriver::Queue(std::string name, std::string text,
                                            void (AdsCallback::*call)(AdsDriver*, const std::string&),
                                            void (RequestLoop::*after)()) {
  // Without a queue, as after an Init that found no live instance, the callback is dropped.
  if (queue == nullptr) return;
  // The closure owns copies of the texts but holds this as a plain pointer, so the driver has to
  // outlive its queued actions.
  queue->Run([this, name = std::move(name), text = std::move(text), call, after] {
    LogFunc(name + " " + text);
    // The listener hears of the event before the loop changes status. The sender passed on is this
    // wrapper and not the network driver, which is what lets CombinedDriver::Configured find it in
    // its list.
    if (callback != nullptr) (callback->*call)(this, text);
    if (after != nullptr && loop != nullptr) (loop->*after)();
  });
}
#pragma GCC diagnostic pop

// Needs no loop step, since RequestLoop::Request sets REQUESTING itself.
void AdsRequestHelper::WrappedDriver::onRequest(AdsDriver*, const std::string& t) {
  Queue("onRequest", t, &AdsCallback::onRequest, nullptr);
}
void AdsRequestHelper::WrappedDriver::onLoad(AdsDriver*, const std::string& t) {
  Queue("onLoad", t, &AdsCallback::onLoad, &RequestLoop::onLoad);
}
void AdsRequestHelper::WrappedDriver::onFail(AdsDriver*, const std::string& t) {
  Queue("onFail", t, &AdsCallback::onFail, &RequestLoop::onFail);
}
void AdsRequestHelper::WrappedDriver::onOpen(AdsDriver*, const std::string& t) {
  Queue("onOpen", t, &AdsCallback::onOpen, nullptr);
}
void AdsRequestHelper::WrappedDriver::onClose(AdsDriver*, const std::string& t) {
  Queue("onClose", t, &AdsCallback::onClose, &RequestLoop::onClose);
}
void AdsRequestHelper::WrappedDriver::onClick(AdsDriver*, const std::string& t) {
  Queue("onClick", t, &AdsCallback::onClick, nullptr);
}
void AdsRequestHelper::WrappedDriver::onReward(AdsDriver*, const std::string& t) {
  Queue("onReward", t, &AdsCallback::onReward, nullptr);
}

// ---- CombinedDriver ---------------------------------------------------------

AdsRequestHelper::CombinedDriver::CombinedDriver(std::map<char, std::unique_ptr<BaseDriver>> list,
                                                 const std::optional<std::string>& defaultConfig)
    : driverList(std::move(list)) {
  updateConfig(defaultConfig);
}

void AdsRequestHelper::CombinedDriver::Init(AdsCallback* cb) {
  callback = cb;
  // Initialises the whole list and not only the configured drivers, so that a later updateConfig
  // can bring in any of them.
  for (auto& [key, driver] : driverList) driver->Init(this);
}

// Keys select drivers from driverList. "a,b" tries a first and then b; "a30,b70" draws between
// them by weight. Unknown keys and empty pieces are ignored, and a key named twice is entered
// twice. A null text keeps the present setup, while an empty one leaves no drivers configured.
void AdsRequestHelper::CombinedDriver::updateConfig(const std::optional<std::string>& text) {
  // 1. Nothing to apply.
  if (!text) return;
  std::vector<BaseDriver*> found;
  std::vector<int32_t> weights;
  bool weighted = false;
  // 2.-3. Pieces between commas: a key, then an optional weight of at least 1.
  std::string_view rest = *text;
  for (;;) {
    const auto comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (!piece.empty()) {
      auto it = driverList.find(piece[0]);
      if (it != driverList.end()) {
        if (piece.size() == 1) {
          found.push_back(it->second.get());
          weights.push_back(0);
        } else {
          int32_t weight = 0;
          const char* end = piece.data() + piece.size();
          auto [ptr, ec] = std::from_chars(piece.data() + 1, end, weight);
          // The digits must fill the rest of the piece and fit an int32_t, so "a0", "a-5", "a3x"
          // and an overflowing number are all skipped.
          if (ec == std::errc() && ptr == end && weight >= 1) {
            found.push_back(it->second.get());
            weights.push_back(weight);
            weighted = true;
          } else {
            DebugLog("updateConfig: piece skipped");
          }
        }
      }
    }
    if (comma == std::string_view::npos) break;
  }
  // 4. The new list and strategy.
  drivers = std::move(found);
  rates = std::move(weights);
  // One valid weight switches the whole list to RANDOM. Bare keys next to it keep weight 0, as b
  // does in "a30,b".
  strategy = weighted ? Strategy::RANDOM : Strategy::PRIORITIZED;
  configured = true;
}

bool AdsRequestHelper::CombinedDriver::isLoaded() {
  if (!configured) return false;
  for (size_t i = 0; i < drivers.size(); ++i) {
    // A driver without a weight does not count as loaded under RANDOM.
    if (strategy == Strategy::RANDOM && rates[i] == 0) continue;
    if (drivers[i]->isLoaded()) return true;
  }
  return false;
}

bool AdsRequestHelper::CombinedDriver::isBusy() {
  return configured && std::any_of(drivers.begin(), drivers.end(), [](BaseDriver* d) { return d->isBusy(); });
}

bool AdsRequestHelper::CombinedDriver::isPlaying() {
  return configured && std::any_of(drivers.begin(), drivers.end(), [](BaseDriver* d) { return d->isPlaying(); });
}

bool AdsRequestHelper::CombinedDriver::Show() {
  if (!configured) return false;
  std::vector<size_t> candidates;
  // Summed in 64 bits, because several weights near the int32_t limit would overflow 32.
  int64_t sum = 0;
  for (size_t i = 0; i < drivers.size(); ++i) {
    if (!drivers[i]->isLoaded()) continue;
    // Under PRIORITIZED the first loaded driver in configured order is shown. The true returned
    // here and below says that a driver was picked, not what its Show answered.
    if (strategy == Strategy::PRIORITIZED) {
      drivers[i]->Show();
      return true;
    }
    candidates.push_back(i);
    sum += rates[i];
  }
  if (strategy == Strategy::PRIORITIZED || sum < 1) return false;
  float r = Draw(static_cast<float>(sum));
  // Takes the weights off the draw until it is used up. With 30 and 70 loaded and a draw of 50,
  // the first leaves 20 and the second -50, so the second is shown; draws up to 30 choose the
  // first.
  for (size_t i : candidates) {
    r -= static_cast<float>(rates[i]);
    if (r <= 0) {
      drivers[i]->Show();
      return true;
    }
  }
  return false;
}

void AdsRequestHelper::CombinedDriver::doRequest() {
  DebugLog("doRequest() This shouldn't be called.");
  for (auto& [key, driver] : driverList) driver->doRequest();
}

// Drivers outside the configuration are initialised too and may report. This test keeps their
// request, load and fail events from the listeners.
bool AdsRequestHelper::CombinedDriver::Configured(AdsDriver* sender) const {
  return std::find(drivers.begin(), drivers.end(), sender) != drivers.end();
}

void AdsRequestHelper::CombinedDriver::onRequest(AdsDriver* sender, const std::string& text) {
  // Passes itself as the sender, so listeners see one driver whichever network reported. The
  // callback comes from Init, which has to run before drivers report.
  if (Configured(sender)) callback->onRequest(this, text);
}
void AdsRequestHelper::CombinedDriver::onLoad(AdsDriver* sender, const std::string& text) {
  if (Configured(sender)) callback->onLoad(this, text);
}
void AdsRequestHelper::CombinedDriver::onFail(AdsDriver* sender, const std::string& text) {
  if (Configured(sender)) callback->onFail(this, text);
}

// ---- CallbackRouter ---------------------------------------------------------

void AdsRequestHelper::CallbackRouter::RemoveCallback(AdsCallback* cb) {
  // Removes one entry only, so a listener that was added twice stays registered once.
  auto it = std::find(callbacks.begin(), callbacks.end(), cb);
  if (it != callbacks.end()) callbacks.erase(it);
}

template <class F>
void AdsRequestHelper::CallbackRouter::ToShowListeners(F&& call) {
  if (exclusiveCallback == nullptr) {
    // Goes through a copy, since a listener may add or remove callbacks while it is being called.
    // One removed during the round is still called in that round.
    for (AdsCallback* cb : std::vector<AdsCallback*>(callbacks)) call(cb);
    return;
  }
  // The exclusive listener is called only while it is still registered, so RemoveCallback also
  // ends its show events. In that case nobody else receives them either.
  if (std::find(callbacks.begin(), callbacks.end(), exclusiveCallback) != callbacks.end()) call(exclusiveCallback);
}

void AdsRequestHelper::CallbackRouter::onRequest(AdsDriver* s, const std::string& t) {
  // Request, load and fail events concern everyone, so the exclusive listener of a show does not
  // narrow them.
  for (AdsCallback* cb : std::vector<AdsCallback*>(callbacks)) cb->onRequest(s, t);
}
void AdsRequestHelper::CallbackRouter::onLoad(AdsDriver* s, const std::string& t) {
  for (AdsCallback* cb : std::vector<AdsCallback*>(callbacks)) cb->onLoad(s, t);
}
void AdsRequestHelper::CallbackRouter::onFail(AdsDriver* s, const std::string& t) {
  for (AdsCallback* cb : std::vector<AdsCallback*>(callbacks)) cb->onFail(s, t);
}
void AdsRequestHelper::CallbackRouter::onOpen(AdsDriver* s, const std::string& t) {
  ToShowListeners([&](AdsCallback* cb) { cb->onOpen(s, t); });
}
void AdsRequestHelper::CallbackRouter::onClose(AdsDriver* s, const std::string& t) {
  ToShowListeners([&](AdsCallback* cb) { cb->onClose(s, t); });
}
void AdsRequestHelper::CallbackRouter::onClick(AdsDriver* s, const std::string& t) {
  ToShowListeners([&](AdsCallback* cb) { cb->onClick(s, t); });
}
void AdsRequestHelper::CallbackRouter::onReward(AdsDriver* s, const std::string& t) {
  ToShowListeners([&](AdsCallback* cb) { cb->onReward(s, t); });
}

// ---- Adapters -----------------------------------------------------------------

AdsRequestHelper::WrappedAdapter::WrappedAdapter(std::unique_ptr<BaseDriver> d)
    : callbacks(std::make_unique<CallbackRouter>()), driver(std::move(d)) {
  driver->Init(callbacks.get());
}

bool AdsRequestHelper::WrappedAdapter::Show(AdsCallback* callback) {
  try {
    // Set before the show so that events raised during it are already routed. It stays until the
    // next Show, and Show() without a listener clears it, which sends events to all again.
    callbacks->exclusiveCallback = callback;
    return driver->Show();
  } catch (const std::exception& e) {
    // Driver exceptions end in the adapter: they are logged and the caller sees false, the same as
    // for an ad that could not be shown.
    LogException("Show", e);
    return false;
  }
}

bool AdsRequestHelper::WrappedAdapter::Show() { return Show(nullptr); }

void AdsRequestHelper::WrappedAdapter::UpdateConfig(const std::string& text) {
  try {
    driver->updateConfig(text);
  } catch (const std::exception& e) {
    LogException("UpdateConfig", e);
  }
}

bool AdsRequestHelper::WrappedAdapter::isLoaded() {
  try {
    return driver->isLoaded();
  } catch (const std::exception& e) {
    LogException("isLoaded", e);
    return false;
  }
}

bool AdsRequestHelper::WrappedAdapter::isBusy() {
  try {
    return driver->isBusy();
  } catch (const std::exception& e) {
    LogException("isBusy", e);
    return false;
  }
}

bool AdsRequestHelper::WrappedAdapter::isPlaying() {
  try {
    return driver->isPlaying();
  } catch (const std::exception& e) {
    LogException("isPlaying", e);
    return false;
  }
}

void AdsRequestHelper::DummyAdapter::UpdateConfig(const std::string& text) {
  if (adapter != nullptr) {
    adapter->UpdateConfig(text);
  } else {
    // Only the latest text is kept for the real adapter, so several updates before binding come
    // down to the last.
    config = text;
  }
}

void AdsRequestHelper::DummyAdapter::AddCallback(AdsCallback* cb) {
  try {
    if (adapter != nullptr) {
      adapter->AddCallback(cb);
    } else {
      callbacks.push_back(cb);
    }
  } catch (const std::exception& e) {
    LogException("AddCallback", e);
  }
}

void AdsRequestHelper::DummyAdapter::RemoveCallback(AdsCallback* cb) {
  if (adapter != nullptr) {
    adapter->RemoveCallback(cb);
    return;
  }
  auto it = std::find(callbacks.begin(), callbacks.end(), cb);
  if (it != callbacks.end()) callbacks.erase(it);
}

void AdsRequestHelper::DummyAdapter::SetAdapter(AdsAdapter* real) {
  // Listeners move over first, in the order they were added, so they are registered when the
  // configuration is applied. An unset configuration is not passed on, which leaves the driver's
  // default in force.
  for (AdsCallback* cb : callbacks) real->AddCallback(cb);
  callbacks.clear();
  if (config) {
    real->UpdateConfig(*config);
    config.reset();
  }
  // Set last, so if a step above throws, the placeholder remains unbound and AdapterOf tries again
  // on its next call.
  adapter = real;
}

// ---- The component --------------------------------------------------------------

AdsRequestHelper::AdsRequestHelper() = default;

AdsRequestHelper::~AdsRequestHelper() {
  // An instance that was replaced by a later MakeLive leaves the live pointer and the placeholders
  // alone when it goes.
  if (inst == this) {
    inst = nullptr;
    // The placeholders must not call adapters that go with this instance.
    if (RewardedDummy()) RewardedDummy()->adapter = nullptr;
    if (InterstitialDummy()) InterstitialDummy()->adapter = nullptr;
  }
}

void AdsRequestHelper::MakeLive() { inst = this; }

void AdsRequestHelper::SetAdapters(std::unique_ptr<AdsAdapter> rewarded, std::unique_ptr<AdsAdapter> interstitial) {
  rewardedAdapter = std::move(rewarded);
  interstitialAdapter = std::move(interstitial);
}

// A live instance whose adapter is still null counts as having none, so the caller gets the
// placeholder.
AdsRequestHelper::AdsAdapter& AdsRequestHelper::getRewardedAdapter() {
  return AdapterOf(RewardedDummy(), inst != nullptr ? inst->rewardedAdapter.get() : nullptr);
}

AdsRequestHelper::AdsAdapter& AdsRequestHelper::getInterstitialAdapter() {
  return AdapterOf(InterstitialDummy(), inst != nullptr ? inst->interstitialAdapter.get() : nullptr);
}

void AdsRequestHelper::Update() {
  try {
    // At most one queued callback a frame, then every loop's check.
    queue.Update();
    for (auto& loop : loops) loop->checkRequest();
  } catch (const std::exception& e) {
    LogException("Update", e);
  }
}
