// AdsRequestHelper: stands between the screens that offer ads and the ad
// networks. Screens take an adapter, register as listeners and ask for a
// show; wrapped drivers keep one network's ad requested on a timed loop and
// hand the network's callbacks (from any thread) to the main thread through
// one queue, one callback a frame; a combined driver picks among several
// networks by priority or weighted chance. Until a live instance exists,
// callers get placeholder adapters that keep their registrations.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

class AdsRequestHelper : public engine::Component {
 public:
  class AdsDriver {
   public:
    virtual ~AdsDriver() = default;
    virtual bool isLoaded() = 0;
    virtual bool isBusy() = 0;
    virtual bool isPlaying() = 0;
    virtual bool Show() = 0;
  };

  class AdsCallback {
   public:
    virtual ~AdsCallback() = default;
    virtual void onRequest(AdsDriver* sender, const std::string& network) = 0;
    virtual void onLoad(AdsDriver* sender, const std::string& network) = 0;
    virtual void onFail(AdsDriver* sender, const std::string& message) = 0;
    virtual void onOpen(AdsDriver* sender, const std::string& network) = 0;
    virtual void onClose(AdsDriver* sender, const std::string& network) = 0;
    virtual void onClick(AdsDriver* sender, const std::string& network) = 0;
    virtual void onReward(AdsDriver* sender, const std::string& network) = 0;
  };

  class CallbackManager {
   public:
    virtual ~CallbackManager() = default;
    virtual void AddCallback(AdsCallback* callback) = 0;
    virtual void RemoveCallback(AdsCallback* callback) = 0;
  };

  class AdsAdapter : public AdsDriver, public CallbackManager {
   public:
    using AdsDriver::Show;
    virtual bool Show(AdsCallback* callback) = 0;
    virtual void UpdateConfig(const std::string& config) = 0;
  };

  // One ad source. `callback` is where it reports (not owned).
  class BaseDriver : public AdsDriver {
   public:
    virtual void Init(AdsCallback* callback) = 0;
    virtual void doRequest() = 0;
    virtual std::string getName() = 0;
    virtual void updateConfig(const std::optional<std::string>&) {}
    void LogFunc(std::string_view text) { DebugLog(getName() + "." + std::string(text)); }

    std::string adUnitId;
    AdsCallback* callback = nullptr;
  };

  // The main-thread queue: Run from any thread, at most one action per Update.
  class MsgQueue {
   public:
    void Run(std::function<void()> action);
    void Update();
    size_t Pending();

   private:
    std::mutex lock_;
    std::deque<std::function<void()>> _executionQueue;
  };

  // Keeps one driver's ad requested, on real time since start-up.
  class RequestLoop {
   public:
    enum class Status { UNINITIALIZED = 0, REQUESTING = 1, FAILED = 2, LOADED = 3, SHOWING = 4 };
    static constexpr int32_t MIN_REQUEST_INTERVAL = 10;
    static constexpr int32_t MAX_REQUEST_INTERVAL = 600;
    static constexpr int32_t MAX_LOADED_INTERVAL = 300;
    static constexpr int32_t MAX_SHOW_INTERVAL = 300;

    RequestLoop(std::function<void()> request, std::function<bool()> loaded, std::function<void(std::string)> error)
        : doRequest(std::move(request)), checkLoaded(std::move(loaded)), reportError(std::move(error)) {}
    void Init() { Request(); }
    void Request();
    void onLoad();
    void onFail() { status = Status::FAILED; }
    void onOpen();
    void onClose() { Request(); }
    bool isLoaded() const { return status == Status::LOADED; }
    void checkRequest();

    float lastRequestTime = 0;
    float lastLoadedTime = 0;
    Status status = Status::UNINITIALIZED;
    std::function<void()> doRequest;
    std::function<bool()> checkLoaded;
    std::function<void(std::string)> reportError;
  };

  class WrappedDriver final : public BaseDriver, public AdsCallback {
   public:
    explicit WrappedDriver(std::unique_ptr<BaseDriver> network) : driver(std::move(network)) {}
    void Init(AdsCallback* cb) override;
    bool isLoaded() override;
    bool isBusy() override { return driver->isBusy(); }
    bool isPlaying() override { return driver->isPlaying(); }
    bool Show() override;
    void doRequest() override { LogFunc("doRequest()"); }
    std::string getName() override { return driver->getName() + "+WrappedDriver"; }
    void reportError(const std::string& message) { onFail(driver.get(), message); }
    // Called by the network driver on any thread: each queues one action.
    void onRequest(AdsDriver*, const std::string& network) override;
    void onLoad(AdsDriver*, const std::string& network) override;
    void onFail(AdsDriver*, const std::string& message) override;
    void onOpen(AdsDriver*, const std::string& network) override;
    void onClose(AdsDriver*, const std::string& network) override;
    void onClick(AdsDriver*, const std::string& network) override;
    void onReward(AdsDriver*, const std::string& network) override;

    std::unique_ptr<BaseDriver> driver;
    RequestLoop* loop = nullptr;  // owned by the live instance's loop list
    MsgQueue* queue = nullptr;

   private:
    void Queue(std::string name, std::string text, void (AdsCallback::*call)(AdsDriver*, const std::string&),
               void (RequestLoop::*after)());
  };

  class CombinedDriver final : public BaseDriver, public AdsCallback {
   public:
    enum class Strategy { PRIORITIZED = 0, RANDOM = 1 };
    CombinedDriver(std::map<char, std::unique_ptr<BaseDriver>> list, const std::optional<std::string>& config);
    void Init(AdsCallback* cb) override;
    bool isLoaded() override;
    bool isBusy() override;
    bool isPlaying() override;
    bool Show() override;
    void doRequest() override;
    std::string getName() override { return "CombinedDriver"; }
    void updateConfig(const std::optional<std::string>& config) override;
    void onRequest(AdsDriver* sender, const std::string& text) override;
    void onLoad(AdsDriver* sender, const std::string& text) override;
    void onFail(AdsDriver* sender, const std::string& text) override;
    void onOpen(AdsDriver*, const std::string& text) override { callback->onOpen(this, text); }
    void onClose(AdsDriver*, const std::string& text) override { callback->onClose(this, text); }
    void onClick(AdsDriver*, const std::string& text) override { callback->onClick(this, text); }
    void onReward(AdsDriver*, const std::string& text) override { callback->onReward(this, text); }

    std::vector<BaseDriver*> drivers;
    std::vector<int32_t> rates;
    std::map<char, std::unique_ptr<BaseDriver>> driverList;
    Strategy strategy = Strategy::PRIORITIZED;
    bool configured = false;

   private:
    bool Configured(AdsDriver* sender) const;
  };

  class CallbackRouter final : public CallbackManager, public AdsCallback {
   public:
    void AddCallback(AdsCallback* cb) override { callbacks.push_back(cb); }
    void RemoveCallback(AdsCallback* cb) override;
    void onRequest(AdsDriver* s, const std::string& t) override;
    void onLoad(AdsDriver* s, const std::string& t) override;
    void onFail(AdsDriver* s, const std::string& t) override;
    void onOpen(AdsDriver* s, const std::string& t) override;
    void onClose(AdsDriver* s, const std::string& t) override;
    void onClick(AdsDriver* s, const std::string& t) override;
    void onReward(AdsDriver* s, const std::string& t) override;

    std::vector<AdsCallback*> callbacks;
    AdsCallback* exclusiveCallback = nullptr;

   private:
    template <class F>
    void ToShowListeners(F&& call);
  };

  class WrappedAdapter final : public AdsAdapter {
   public:
    explicit WrappedAdapter(std::unique_ptr<BaseDriver> d);
    bool Show(AdsCallback* callback) override;
    void UpdateConfig(const std::string& config) override;
    bool isLoaded() override;
    bool isBusy() override;
    bool isPlaying() override;
    bool Show() override;
    void AddCallback(AdsCallback* cb) override { callbacks->AddCallback(cb); }
    void RemoveCallback(AdsCallback* cb) override { callbacks->RemoveCallback(cb); }

    std::unique_ptr<CallbackRouter> callbacks;
    std::unique_ptr<BaseDriver> driver;
  };

  class DummyAdapter final : public AdsAdapter {
   public:
    bool Show(AdsCallback* callback) override { return adapter ? adapter->Show(callback) : false; }
    void UpdateConfig(const std::string& config) override;
    bool isLoaded() override { return adapter ? adapter->isLoaded() : false; }
    bool isBusy() override { return adapter ? adapter->isBusy() : false; }
    bool isPlaying() override { return adapter ? adapter->isPlaying() : false; }
    bool Show() override { return adapter ? adapter->Show() : false; }
    void AddCallback(AdsCallback* cb) override;
    void RemoveCallback(AdsCallback* cb) override;
    void SetAdapter(AdsAdapter* real);

    std::vector<AdsCallback*> callbacks;
    AdsAdapter* adapter = nullptr;
    std::optional<std::string> config;
  };

  struct AdsConfiguration {
    std::string admobApp;
    std::string admobInterstitial;
    std::string admobRewarded;
  };

  AdsRequestHelper();
  ~AdsRequestHelper() override;
  void Update() override;

  static AdsAdapter& getRewardedAdapter();
  static AdsAdapter& getInterstitialAdapter();
  static bool isInitialized() { return inst != nullptr; }
  static void Init() {}
  // No live instance is made in this game: the callback is never called.
  static void Init(const AdsConfiguration&, std::function<void(std::string)>) {}
  static void DebugLog(std::string_view) {}
  AdsAdapter* getRewardedAdapterInternal() { return rewardedAdapter.get(); }
  AdsAdapter* getInterstitialAdapterInternal() { return interstitialAdapter.get(); }

  // Makes this component the live instance, then gives it its adapters
  // (wrapped drivers start only under a live instance). Nothing in the game
  // makes one; tests do.
  void MakeLive();
  void SetAdapters(std::unique_ptr<AdsAdapter> rewarded, std::unique_ptr<AdsAdapter> interstitial);

  static inline AdsRequestHelper* inst = nullptr;
  // Real time since start-up in seconds; tests set a clock of their own.
  static std::function<float()> Now;
  // A float drawn uniformly in [0, sum] from the game's seeded generator.
  static std::function<float(float sum)> Draw;
  static void Reset();

  AdsConfiguration config;
  MsgQueue queue;
  std::vector<std::unique_ptr<RequestLoop>> loops;
  std::unique_ptr<AdsAdapter> interstitialAdapter;
  std::unique_ptr<AdsAdapter> rewardedAdapter;
};
