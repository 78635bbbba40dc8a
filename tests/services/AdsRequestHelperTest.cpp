// The ad request framework: placeholder adapters, the combined driver's
// configuration and choice, callback routing, the request loops' time-outs
// and retries on a fake clock, and the main-thread queue (one callback a
// frame, callbacks from other threads).
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdsRequestHelper.h"

namespace {

using Helper = AdsRequestHelper;

// A scripted ad network: loaded on demand, counts requests and shows, and
// reports through whatever callback it was given, from any thread.
class FakeNetwork final : public Helper::BaseDriver {
 public:
  explicit FakeNetwork(std::string n) : name(std::move(n)) {}
  void Init(Helper::AdsCallback* cb) override { callback = cb; }
  bool isLoaded() override { return loaded; }
  bool isBusy() override { return busy; }
  bool isPlaying() override { return false; }
  bool Show() override {
    ++shows;
    return true;
  }
  void doRequest() override { ++requests; }
  std::string getName() override { return name; }

  std::string name;
  bool loaded = false;
  bool busy = false;
  int shows = 0;
  int requests = 0;
};

// A listener recording "event:text" per callback.
class Recorder final : public Helper::AdsCallback {
 public:
  void onRequest(Helper::AdsDriver*, const std::string& t) override { seen.push_back("request:" + t); }
  void onLoad(Helper::AdsDriver*, const std::string& t) override { seen.push_back("load:" + t); }
  void onFail(Helper::AdsDriver*, const std::string& t) override { seen.push_back("fail:" + t); }
  void onOpen(Helper::AdsDriver*, const std::string& t) override { seen.push_back("open:" + t); }
  void onClose(Helper::AdsDriver*, const std::string& t) override { seen.push_back("close:" + t); }
  void onClick(Helper::AdsDriver*, const std::string& t) override { seen.push_back("click:" + t); }
  void onReward(Helper::AdsDriver*, const std::string& t) override { seen.push_back("reward:" + t); }
  std::vector<std::string> seen;
  std::thread::id lastThread;
};

class AdsRequestHelperTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Helper::Now = [this] { return clock; };
  }
  // A live instance whose rewarded adapter wraps one fake network.
  FakeNetwork* MakeLiveWithWrapped() {
    helper = engine::GameObject::Create("AdsRequestHelper")->AddComponent<Helper>();
    helper->MakeLive();
    auto network = std::make_unique<FakeNetwork>("net");
    FakeNetwork* raw = network.get();
    auto wrapped = std::make_unique<Helper::WrappedDriver>(std::move(network));
    wrapped_ = wrapped.get();
    helper->SetAdapters(std::make_unique<Helper::WrappedAdapter>(std::move(wrapped)), nullptr);
    return raw;
  }
  static void Frame() { engine::Engine::Instance().Step(); }

  float clock = 100;
  Helper* helper = nullptr;
  Helper::WrappedDriver* wrapped_ = nullptr;
};

TEST_F(AdsRequestHelperTest, WithoutALiveInstanceThePlaceholderRefusesAndKeepsRegistrations) {
  Helper::AdsAdapter& first = Helper::getRewardedAdapter();
  EXPECT_EQ(&first, &Helper::getRewardedAdapter());
  EXPECT_FALSE(Helper::isInitialized());
  Recorder screen;
  first.AddCallback(&screen);
  first.UpdateConfig("old");
  first.UpdateConfig("a");
  EXPECT_FALSE(first.isLoaded());
  EXPECT_FALSE(first.Show(&screen));
  EXPECT_FALSE(first.Show());
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(screen.seen.empty());

  // Once live, the next call binds the placeholder: the listener and the
  // last configuration move to the real adapter.
  FakeNetwork* network = MakeLiveWithWrapped();
  Helper::AdsAdapter& real = Helper::getRewardedAdapter();
  EXPECT_NE(&real, &first);
  auto& dummy = static_cast<Helper::DummyAdapter&>(first);
  EXPECT_TRUE(dummy.callbacks.empty());
  EXPECT_FALSE(dummy.config.has_value());
  wrapped_->onLoad(network, "net");
  Frame();
  EXPECT_EQ(screen.seen, std::vector<std::string>{"load:net"});
  // Calls on the placeholder now reach the real adapter.
  first.RemoveCallback(&screen);
  wrapped_->onLoad(network, "net");
  Frame();
  EXPECT_EQ(screen.seen.size(), 1u);
}

TEST_F(AdsRequestHelperTest, CombinedConfigurationTable) {
  struct Case {
    std::optional<std::string> config;
    std::vector<std::string> drivers;
    std::vector<int32_t> rates;
    Helper::CombinedDriver::Strategy strategy;
  };
  using S = Helper::CombinedDriver::Strategy;
  const Case cases[] = {
      {"a,b3,c", {"a", "b", "c"}, {0, 3, 0}, S::RANDOM},
      {"a,c", {"a", "c"}, {0, 0}, S::PRIORITIZED},
      {"ab,c0,x,,c", {"c"}, {0}, S::PRIORITIZED},
      {"b-1,a2x,a99999999999,c 1", {}, {}, S::PRIORITIZED},
      {"a,a2", {"a", "a"}, {0, 2}, S::RANDOM},
      {",,,", {}, {}, S::PRIORITIZED},
      {"", {}, {}, S::PRIORITIZED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config.value_or("(none)"));
    std::map<char, std::unique_ptr<Helper::BaseDriver>> list;
    for (char k : {'a', 'b', 'c'}) list[k] = std::make_unique<FakeNetwork>(std::string(1, k));
    Helper::CombinedDriver combined(std::move(list), c.config);
    std::vector<std::string> names;
    for (Helper::BaseDriver* d : combined.drivers) names.push_back(d->getName());
    EXPECT_EQ(names, c.drivers);
    EXPECT_EQ(combined.rates, c.rates);
    EXPECT_EQ(combined.strategy, c.strategy);
    EXPECT_FALSE(combined.isLoaded());
    EXPECT_FALSE(combined.Show());
  }
  // An absent configuration keeps the one in place.
  std::map<char, std::unique_ptr<Helper::BaseDriver>> list;
  list['a'] = std::make_unique<FakeNetwork>("a");
  Helper::CombinedDriver combined(std::move(list), "a");
  combined.updateConfig(std::nullopt);
  EXPECT_EQ(combined.drivers.size(), 1u);
}

TEST_F(AdsRequestHelperTest, CombinedShowByPriorityAndByWeight) {
  auto make = [](std::map<char, FakeNetwork*>& raw) {
    std::map<char, std::unique_ptr<Helper::BaseDriver>> list;
    for (char k : {'a', 'b', 'c'}) {
      auto d = std::make_unique<FakeNetwork>(std::string(1, k));
      raw[k] = d.get();
      list[k] = std::move(d);
    }
    return list;
  };
  {
    std::map<char, FakeNetwork*> n;
    Helper::CombinedDriver prioritized(make(n), "a,c");
    n['c']->loaded = true;
    EXPECT_TRUE(prioritized.Show());
    n['a']->loaded = true;
    EXPECT_TRUE(prioritized.Show());
    EXPECT_EQ(n['a']->shows, 1);
    EXPECT_EQ(n['c']->shows, 1);
    n['b']->busy = true;  // not configured: not asked
    EXPECT_FALSE(prioritized.isBusy());
  }
  {
    std::map<char, FakeNetwork*> n;
    Helper::CombinedDriver weighted(make(n), "a,b3,c");
    n['a']->loaded = true;
    // Only weighted drivers count as loaded.
    EXPECT_FALSE(weighted.isLoaded());
    EXPECT_FALSE(weighted.Show());  // the candidates' weights sum to 0
    n['b']->loaded = true;
    EXPECT_TRUE(weighted.isLoaded());
    std::vector<float> sums;
    float draw = 0;
    Helper::Draw = [&](float sum) {
      sums.push_back(sum);
      return draw;
    };
    EXPECT_TRUE(weighted.Show());  // r = 0: a, of weight 0
    EXPECT_EQ(n['a']->shows, 1);
    draw = 0.5f;
    EXPECT_TRUE(weighted.Show());
    draw = 3;
    EXPECT_TRUE(weighted.Show());
    EXPECT_EQ(n['b']->shows, 2);
    EXPECT_EQ(sums, (std::vector<float>{3, 3, 3}));
  }
}

TEST_F(AdsRequestHelperTest, ShowCallbacksGoToTheExclusiveListenerOnlyWhenRegistered) {
  FakeNetwork* network = MakeLiveWithWrapped();
  Helper::AdsAdapter& adapter = Helper::getRewardedAdapter();
  Recorder a, b, stranger;
  adapter.AddCallback(&a);
  adapter.AddCallback(&b);
  // An event from the network, then the frame that hands it on.
  auto deliver = [&](const auto& event) {
    event(*wrapped_, network);
    Frame();
  };
  // Shown for a: open and reward reach a alone; a load reaches everyone.
  adapter.Show(&a);
  deliver([](Helper::WrappedDriver& w, Helper::AdsDriver* from) { w.onOpen(from, "net"); });
  deliver([](Helper::WrappedDriver& w, Helper::AdsDriver* from) { w.onReward(from, "net"); });
  deliver([](Helper::WrappedDriver& w, Helper::AdsDriver* from) { w.onLoad(from, "net"); });
  EXPECT_EQ(a.seen, (std::vector<std::string>{"open:net", "reward:net", "load:net"}));
  EXPECT_EQ(b.seen, std::vector<std::string>{"load:net"});
  // Shown for a listener that never registered: nobody hears the show.
  adapter.Show(&stranger);
  deliver([](Helper::WrappedDriver& w, Helper::AdsDriver* from) { w.onClose(from, "net"); });
  EXPECT_EQ(a.seen.size(), 3u);
  EXPECT_EQ(b.seen.size(), 1u);
  EXPECT_TRUE(stranger.seen.empty());
  // A show without a listener clears it: everyone hears.
  adapter.Show();
  deliver([](Helper::WrappedDriver& w, Helper::AdsDriver* from) { w.onClick(from, "net"); });
  EXPECT_EQ(a.seen.back(), "click:net");
  EXPECT_EQ(b.seen.back(), "click:net");
  EXPECT_EQ(network->shows, 3);
}

TEST_F(AdsRequestHelperTest, RequestLoopTimesOutAndRetriesOnRealTime) {
  FakeNetwork* network = MakeLiveWithWrapped();
  Recorder screen;
  Helper::getRewardedAdapter().AddCallback(&screen);
  ASSERT_EQ(helper->loops.size(), 1u);
  Helper::RequestLoop& loop = *helper->loops[0];
  using St = Helper::RequestLoop::Status;
  EXPECT_EQ(loop.status, St::REQUESTING);
  EXPECT_EQ(network->requests, 1);

  // 600 s without an answer: a new request at once, the failure a frame later.
  clock += 599.9f;
  Frame();
  EXPECT_EQ(network->requests, 1);
  clock += 0.1f;
  Frame();
  EXPECT_EQ(network->requests, 2);
  EXPECT_TRUE(screen.seen.empty());
  Frame();
  EXPECT_EQ(screen.seen, std::vector<std::string>{"fail:ADS Requesting Timeout"});
  EXPECT_EQ(loop.status, St::FAILED);

  // A failure 4 s into a request retries 6 s after it (10 s from the start).
  loop.Request();
  const int before = network->requests;
  clock += 4;
  wrapped_->onFail(network, "no fill");
  Frame();
  EXPECT_EQ(loop.status, St::FAILED);
  clock += 5.9f;
  Frame();
  EXPECT_EQ(network->requests, before);
  clock += 0.1f;
  Frame();
  EXPECT_EQ(network->requests, before + 1);
  EXPECT_EQ(loop.status, St::REQUESTING);

  // Loaded: after 300 s the network is asked; still loaded, it stays.
  wrapped_->onLoad(network, "net");
  Frame();
  EXPECT_EQ(loop.status, St::LOADED);
  network->loaded = true;
  clock += 300;
  Frame();
  EXPECT_EQ(loop.status, St::LOADED);
  network->loaded = false;
  Frame();
  EXPECT_EQ(loop.status, St::REQUESTING);
  Frame();
  EXPECT_EQ(screen.seen.back(), "fail:ADS Expired");

  // A show that lasts too long.
  loop.onOpen();
  clock += 300;
  Frame();
  Frame();
  EXPECT_EQ(screen.seen.back(), "fail:ADS Showing too long");
  // The wrapped driver never reports itself loaded: its show leaves the loop alone.
  loop.status = St::LOADED;
  EXPECT_TRUE(Helper::getRewardedAdapter().Show());
  EXPECT_EQ(loop.status, St::LOADED);
}

TEST_F(AdsRequestHelperTest, OneQueuedCallbackAFrameOldestFirst) {
  FakeNetwork* network = MakeLiveWithWrapped();
  Recorder screen;
  Helper::getRewardedAdapter().AddCallback(&screen);
  wrapped_->onRequest(network, "1");
  wrapped_->onLoad(network, "2");
  wrapped_->onOpen(network, "3");
  wrapped_->onReward(network, "4");
  wrapped_->onClose(network, "5");
  std::vector<size_t> perFrame;
  for (int i = 0; i < 6; ++i) {
    Frame();
    perFrame.push_back(screen.seen.size());
  }
  EXPECT_EQ(perFrame, (std::vector<size_t>{1, 2, 3, 4, 5, 5}));
  EXPECT_EQ(screen.seen, (std::vector<std::string>{"request:1", "load:2", "open:3", "reward:4", "close:5"}));
}

// Callbacks from several threads at once reach the listener on the main
// thread, every one, in each thread's own order.
TEST_F(AdsRequestHelperTest, CallbacksFromOtherThreadsAreHandledOnTheMainThread) {
  FakeNetwork* network = MakeLiveWithWrapped();
  struct ThreadRecorder final : Helper::AdsCallback {
    void Note(const std::string& t) {
      if (std::this_thread::get_id() != main) offMain = true;
      seen.push_back(t);
    }
    void onRequest(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    void onLoad(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    void onFail(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    void onOpen(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    void onClose(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    void onClick(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    void onReward(Helper::AdsDriver*, const std::string& t) override { Note(t); }
    std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
    std::vector<std::string> seen;
  } screen;
  Helper::getRewardedAdapter().AddCallback(&screen);
  constexpr int kThreads = 4, kEach = 250;
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kEach; ++i) wrapped_->onClick(network, std::to_string(t) + ":" + std::to_string(i));
    });
  go = true;
  // The main thread steps while the threads queue.
  for (int i = 0; i < 50; ++i) Frame();
  for (std::thread& th : threads) th.join();
  while (helper->queue.Pending() > 0) Frame();
  EXPECT_FALSE(screen.offMain);
  ASSERT_EQ(screen.seen.size(), static_cast<size_t>(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  for (const std::string& s : screen.seen) {
    const int t = std::stoi(s.substr(0, s.find(':')));
    EXPECT_EQ(std::stoi(s.substr(s.find(':') + 1)), next[t]++);
  }
}

}  // namespace
