// A room of soldiers 3001 to 3010 acting headless for 60 s: the same seed
// gives the same positions frame for frame, another seed differs. The moves
// here walk a direction drawn from the game's generator when they start.
#include <cmath>

#include "AIFixture.h"
#include "ai/AILink.h"
#include "ai/AIMoveKind.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

class WalkMove : public ActionBasic::ActionBase, public AIMoveKind {
 public:
  explicit WalkMove(EntityBase* e) : entity_(e) {}

 protected:
  void OnInit() override {
    const float a = static_cast<float>(Zek::link::GameLogic::Random(0, 360)) * 0.017453292f;
    step_ = engine::Vector3(std::sin(a), 0, std::cos(a)) * 0.05f;
    frames_ = Zek::link::GameLogic::Random(5, 20);
  }
  void OnUpdate() override {
    entity_->SetPosition(entity_->position() + step_);
    if (--frames_ <= 0) End();
  }
  void OnForceEnd() override {}

 private:
  EntityBase* entity_;
  engine::Vector3 step_;
  int frames_ = 0;
};

class SoldierRoomTest : public AITest {
 protected:
  // Positions of every soldier, every frame, for 60 s on the seed.
  std::vector<engine::Vector3> Run(uint64_t seed) {
    // Each run starts from a fresh engine, as a run of the game does.
    TearDown();
    SetUp();
    Zek::link::GameLogic::SetRandomSeed(seed);
    AILink::Get().MakeMove = [](EntityBase* e, const std::string&, const std::vector<std::any>&) {
      return std::make_shared<WalkMove>(e);
    };
    std::vector<EntityBase*> soldiers;
    std::vector<std::unique_ptr<AIBase>> ais;
    for (int32_t id = 3001; id <= 3010; ++id) {
      EntityBase* m = MakeEntity(id, static_cast<float>(id - 3005), -3);
      auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
      ai->SetEntity(m);
      ai->Init(false);
      soldiers.push_back(m);
      ais.push_back(std::move(ai));
    }
    std::vector<engine::Vector3> trace;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Steps(1);
      for (EntityBase* m : soldiers) trace.push_back(m->position());
    }
    for (auto& ai : ais) ai->DeInit();
    return trace;
  }
};

TEST_F(SoldierRoomTest, TheSameSeedGivesTheSameRoomFrameForFrame) {
  const std::vector<engine::Vector3> first = Run(7);
  const std::vector<engine::Vector3> again = Run(7);
  const std::vector<engine::Vector3> other = Run(8);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << "at sample " << i;
  EXPECT_NE(first, other);
  // The soldiers did walk.
  EXPECT_NE(first.front(), first.back());
}

}  // namespace
}  // namespace aitest
