// One frame of AI logic for a room of 60 soldiers (AI3001 to AI3030, twice),
// their moves standing in as steps that end after a few frames.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "ai/AILink.h"
#include "ai/AIMoveKind.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityLink.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "table_compiler/TableCompiler.h"
#include "tables/Character_Char.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"

namespace {

class StepMove : public ActionBasic::ActionBase, public AIMoveKind {
 protected:
  void OnInit() override { frames_ = 8; }
  void OnUpdate() override {
    if (--frames_ <= 0) End();
  }
  void OnForceEnd() override {}

 private:
  int frames_ = 0;
};

std::string Characters() {
  std::string csv =
      "CharID,TypeID,ModelID,BodyScale,TextureID,WeaponID,WeaponIds,BulletIds,WeaponArgs,Attackrangetype,Speed,"
      "RushSpeed,HP,HPNum,RotateSpeed,BodyAttack,Divide,Skills,BackRatio,ActionSpeed,HittedEffectID,DeadSoundID,"
      "Cache,AttackIgnoreBody,BodyHitAttackRate,EliteState,IsSurvivorElite,DDA\n"
      "1001,1,m,1,hero,0,,,,1,450,0,600,1,720,0,0,,1,1,0,0,0,false,0,false,false,false\n";
  for (int id = 3001; id <= 3030; ++id)
    csv += std::to_string(id) + ",11,m,1,s," + std::to_string(1000 + id - 3000) +
           ",,,,1,180,0,120,1,360,30,0,,1,1,0,0,0,false,100,false,false,false\n";
  return csv;
}

EntityBase* Make(int32_t id, float x, float z, std::vector<engine::Ref<engine::GameObject>>& keep) {
  engine::Ref<engine::GameObject> go = engine::GameObject::Create("e");
  auto* e = go->AddComponent<EntityBase>();
  e->ClassID = id;
  e->m_Type = id == 1001 ? EntityType::Hero : EntityType::Soldier;
  e->m_Data = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id);
  e->m_EntityData = std::make_unique<EntityData>();
  e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = 100;
  auto aim = std::make_unique<AttackControl>();
  aim->Init(e);
  e->m_AttackCtrl = std::move(aim);
  e->SetPosition(engine::Vector3(x, 0, z));
  keep.push_back(go);
  return e;
}

void ServeTables() {
  static std::map<std::string, TableTool::TableSource::Bytes> files;
  if (files.empty()) {
    std::vector<uint8_t> bytes;
    roomfall::tables::CompileError error;
    roomfall::tables::TableCompiler::CompileCsv(*TableTool::TableSchema::FindByFile("Character_Char"), Characters(),
                                                "Character_Char", bytes, error);
    files["Config/Binary/ExcelData/Character_Char"] = bytes;
  }
  TableTool::TableSource::Get().Load = [](const std::string& path) -> std::optional<TableTool::TableSource::Bytes> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

void BM_SixtySoldiersOneFrame(benchmark::State& state) {
  engine::Log::SetConsole(false);
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
  ServeTables();
  Zek::link::GameLogic::SetRandomSeed(1);
  AILink::Reset();
  AILink::Get().MakeMove = [](EntityBase*, const std::string&, const std::vector<std::any>&) {
    return std::make_shared<StepMove>();
  };
  std::vector<engine::Ref<engine::GameObject>> keep;
  EntityBase* hero = Make(1001, 0, 0, keep);
  std::vector<std::unique_ptr<AIBase>> ais;
  for (int i = 0; i < 60; ++i) {
    const int32_t id = 3001 + i % 30;
    EntityBase* m = Make(id, static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 3, keep);
    m->SetHatredTarget(hero);
    auto ai = AIBase::Registry::Instance().Create("AI" + std::to_string(id));
    ai->SetEntity(m);
    ai->Init(false);
    ais.push_back(std::move(ai));
  }
  engine::Engine::Instance().Step();  // past the start delays
  for (auto _ : state) {
    for (auto& ai : ais) ai->OnUpdate(1.0f / 60.0f);
    // The clock and the rest of the frame stay outside the figure.
    state.PauseTiming();
    engine::Engine::Instance().Step();
    state.ResumeTiming();
  }
  for (auto& ai : ais) ai->DeInit();
  ais.clear();
  keep.clear();
  Zek::Util::Updater::UpdaterDeinit();
  engine::Engine::Instance().Reset();
}
BENCHMARK(BM_SixtySoldiersOneFrame);

}  // namespace
