// CurrencyFlyCtrl: the flights of currency icons. The class-wide PlayGet
// family bursts icons from a point into the currency bar, each landing icon
// raising the shown amount by its share; an instance, owned by the bar,
// runs the bar's own simpler icon flights one at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/sprites/CurrencyType.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CurrencyFlyCtrl {
 public:
  static constexpr int kMaxBurst = 20;
  static constexpr int kMaxUse = 10;
  static constexpr float kBurstStep = 0.03f;
  static constexpr float kScatterTime = 0.2f;
  static constexpr float kFadeTime = 0.4f;
  static constexpr float kFlyTime = 0.7f;
  // From this amount on the shares are counted in whole numbers, as single
  // precision no longer holds every amount.
  static constexpr int64_t kExactShares = 10'000'000;
  // The curve row that shapes the bar's own icon flights.
  static constexpr int32_t kUseCurve = 100008;

  struct CurrencyFlyData {
    std::string path;
    float range = 0;
  };
  struct CurrencyUseStruct {
    CurrencyType type = CurrencyType::Gold;
    int64_t count = 0;
    engine::Vector3 endpos{};
    std::function<void()> callback;
  };
  struct CurrencyGetStruct {
    CurrencyType type = CurrencyType::Gold;
    int64_t count = 0;
    engine::Vector3 startpos{};
  };
  using OverOne = std::function<void(int64_t)>;
  using Finish = std::function<void()>;

  CurrencyFlyCtrl() = default;
  ~CurrencyFlyCtrl();
  CurrencyFlyCtrl(const CurrencyFlyCtrl&) = delete;
  CurrencyFlyCtrl& operator=(const CurrencyFlyCtrl&) = delete;

  // The burst from the screen's centre.
  static void PlayGet(CurrencyType type, int64_t allcount, OverOne onOverOne, Finish onFinish, bool mask);
  // The burst from startpos into the open bar's icon (the top-right corner
  // for the types the bar has no icon for); nothing without an open bar.
  static void PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, OverOne onOverOne, Finish onFinish,
                      bool mask);
  static void PlayGet(CurrencyType type, int64_t allcount, engine::Vector3 startpos, engine::Vector3 endpos,
                      OverOne onOverOne, Finish onFinish, bool mask);
  // The shares the icons of a burst of `allcount` add as they land, in
  // landing order.
  static std::vector<int64_t> Shares(int64_t allcount);
  // What one landing icon of `type` does to the save.
  static void Land(CurrencyType type, int64_t share);
  static const std::map<CurrencyType, CurrencyFlyData>& mList();
  // Bursts under way (their icons not all landed).
  static int Running();
  // Whether a currency bar is open for bursts to fly into.
  static bool HasBar();
  // The screen's centre, where bursts without a start begin.
  static engine::Vector3 Centre();

  static void UseCurrency(CurrencyType type, int64_t count, engine::Vector3 endpos, std::function<void()> callback);
  static void GetCurrency(CurrencyType type, int32_t count, engine::Vector3 startpos);
  // One key icon from startpos to endpos in 1 s of unscaled time, input
  // blocked meanwhile; then onFinish.
  static void PlayKeyUse(int64_t count, engine::Vector3 startpos, engine::Vector3 endpos,
                         std::function<void()> onFinish);
  static engine::Transform* GetObject(const std::string& path, engine::Vector3 startpos, engine::Transform* parent);

  // The bar's icon flight: count icons (1 to 10) from startpos to endpos,
  // then callback; ignored while a flight of this instance runs.
  void UseAction(const std::string& name, engine::Transform* parent, engine::Vector3 startpos, engine::Vector3 endpos,
                 int64_t count, std::function<void()> callback);
  // Stops the flights under way; their callback is not run.
  void DeInit();
  bool Busy() const { return pending_ > 0; }

 private:
  engine::GameObject* GetGameobject(const std::string& name, engine::Transform* parent, engine::Vector3 startpos);
  std::string id_;
  std::vector<engine::Ref<engine::GameObject>> icons_;
  int pending_ = 0;
  std::function<void()> callback_;
};
