// The bosses' fixture: moves recorded by name that last half a second,
// attacks recorded by the weapon they switch to, bullets read back from the
// battle's pool and summons made in an open room round the origin. Laps are
// marked so that a case can look at each lap of a boss's list.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "ai/AIMoveKind.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/startup/DDALogic.h"

namespace aitest {

// A move that records its name when it starts and ends 0.5 s later.
class RecBossMove : public ActionBasic::ActionBase, public AIMoveKind {
 public:
  explicit RecBossMove(std::string n) { name = std::move(n); }

 protected:
  void OnInit() override {
    Record().push_back("move " + name);
    start_ = Zek::Util::Updater::AliveTime();
  }
  void OnUpdate() override {
    if (Zek::Util::Updater::AliveTime() - start_ >= 0.5f) End();
  }
  void OnForceEnd() override {}

 private:
  float start_ = 0;
};

inline std::string Mv(const char* n) { return std::string("move ") + n; }
inline std::string Wp(int32_t id) { return "weapon " + std::to_string(id); }

// A boss whose list is one step made by one of its builders, as the AIs
// derived from it build theirs; it records its speed changes.
template <class Boss>
class BuiltBoss : public Boss {
 public:
  std::function<AIBase::ActionPtr(Boss&)> make;
  void ChangeAttackSpeeds(float prev, float end) override {
    Record().push_back("speeds " + std::to_string(prev) + " " + std::to_string(end));
  }

 protected:
  void OnInit() override { this->AddAction(make(*this)); }
};

class BossRunTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    DDALogic::IsBossAI = false;
    ReplaceMoves([](const std::string& cls) { return std::make_shared<RecBossMove>(cls); });
    map = &MakeOpenRoom();
  }
  void TearDown() override {
    DDALogic::IsBossAI = false;
    AITest::TearDown();
  }
  // The game's AI of the class, bound to the entity and started.
  std::unique_ptr<AIBase> Run(const std::string& cls, EntityBase* m) {
    auto ai = AIBase::Registry::Instance().Create(cls);
    ai->SetEntity(m);
    ai->Init(false);
    return ai;
  }
  // The moves, weapon switches and lap marks of the record.
  static std::vector<std::string> Acts() {
    std::vector<std::string> out;
    for (const std::string& r : Record())
      if (r.rfind("move ", 0) == 0 || r.rfind("weapon ", 0) == 0 || r == "lap") out.push_back(r);
    return out;
  }
  // Steps until the record holds n acts (or a bound).
  static std::vector<std::string> Until(size_t n, int maxSteps = 4000) {
    std::vector<std::string> steps = Acts();
    for (int i = 0; i < maxSteps && steps.size() < n; ++i) {
      Steps(1);
      steps = Acts();
    }
    return steps;
  }
  // Marks the end of every lap of a list that is built once.
  static void MarkLaps(AIBase& ai) {
    ai.AddActionDelegate([] { Record().push_back("lap"); });
  }
  // The acts of each completed lap.
  static std::vector<std::vector<std::string>> Laps(const std::vector<std::string>& acts) {
    std::vector<std::vector<std::string>> laps(1);
    for (const std::string& a : acts) {
      if (a == "lap")
        laps.emplace_back();
      else
        laps.back().push_back(a);
    }
    laps.pop_back();  // the lap still running
    return laps;
  }
  static std::vector<std::vector<std::string>> RunLaps(size_t n, int maxSteps = 200000) {
    for (int i = 0; i < maxSteps && Laps(Acts()).size() < n; ++i) Steps(1);
    return Laps(Acts());
  }
  // Starts a boss whose list is the one step of its builder.
  template <class Boss>
  Boss* Using(EntityBase* m, std::function<AIBase::ActionPtr(Boss&)> make) {
    return Start<BuiltBoss<Boss>>(m, [make](BuiltBoss<Boss>& ai) { ai.make = make; });
  }
  static int CountOf(const std::vector<std::string>& acts, const std::string& a) {
    return static_cast<int>(std::count(acts.begin(), acts.end(), a));
  }
  int Shots(int32_t id) {
    Watch();
    return static_cast<int>(std::count_if(fired.begin(), fired.end(), [id](const Fired& s) { return s.id == id; }));
  }

  MapCreator* map = nullptr;
};

}  // namespace aitest
