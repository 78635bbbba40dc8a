// Real bullets and warning circles for the move tests. ServeMoveBullets gives
// every bullet id the moves fire a still, long-lived weapon row and a plain
// bullet template, and the red circle its effect row and template, in a
// scratch content folder. BulletWatch then reads what the moves made from the
// bullet pools and the scene, in creation order, each time it is asked.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "entities/EntityBase.h"
#include "framework/data/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "tables/TableSchema.h"
#include "tables/queries/CompiledTables.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace movestest {

// The bullets the moves and these tests fire.
inline const std::vector<int32_t>& MoveBulletIds() {
  static const std::vector<int32_t> ids = {1058, 1074, 1200, 1204, 1206, 1219, 1223, 1224, 1315, 1305, 1318,
                                           5000, 5001, 5321, 5323, 5324, 5326, 5340, 5365, 5002, 5015, 5030,
                                           5037, 5039, 5043, 5046, 5048, 5061, 5065, 5071, 5077, 5095, 5999};
  return ids;
}

inline void ServeMoveBullets() {
  static bool served = false;
  static std::filesystem::path root;
  if (!served) {
    served = true;
    root = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" / "ai_moves" / "content";
    std::filesystem::create_directories(root / "Game" / "Bullet");
    std::filesystem::create_directories(root / "Effect" / "Tip");
    // Test programs run side by side: each file is written aside and renamed
    // into place, so a reader sees it whole.
    const std::string aside = ".part" + std::to_string(::getpid());
    auto write = [&aside](const std::filesystem::path& path, const std::string& text) {
      const std::filesystem::path temp = path.string() + aside;
      std::ofstream(temp) << text;
      std::filesystem::rename(temp, path);
    };
    std::vector<std::string> rows;
    for (int32_t id : MoveBulletIds()) {
      // Still (speed 0) and persisting for ten minutes, so each stays where
      // it was made.
      rows.push_back(std::to_string(id) + ",1,,1,1,0,5,0,0,0,600000,0,0,");
      write(root / "Game" / "Bullet" / ("Bullet" + std::to_string(id) + ".json"),
            "{\"name\": \"Bullet" + std::to_string(id) + "\", \"components\": [{\"type\": \"BulletBase\"}]}\n");
    }
    write(root / "Effect" / "Tip" / "RedCircle.json", "{\"name\": \"RedCircle\"}\n");
    auto file = [](const char* name) { return TableTool::TableSchema::Find(name)->file; };
    roomfall::test::ServeCompiledTables({
        {file("Weapon_weapon"),
         battletest::FullCsv("Weapon_weapon",
                             "WeaponID,SpecialAttribute,ModelID,ModelScale,ModelScaleSurvivor,Attack,Distance,Speed,"
                             "Ballistic,RotateSpeed,AliveTime,DeadDelay,DeadNode,CreatePath",
                             rows)},
        {file("Fx_fx"),
         battletest::FullCsv("Fx_fx", "FxID,Notes,Path,Node", {"2000006,circle,Effect/Tip/RedCircle,0"})},
    });
  } else {
    roomfall::test::InstallCompiledTables();
  }
  GameConfig::ResetCache();
  engine::Resources::SetContentRoot(root);
}

// A bullet as it stands: its id, where it is, its heading (degrees in
// (-180, 180]) and its homing target.
struct Shot {
  int32_t id;
  engine::Vector3 at;
  float heading;
  EntityBase* target;
};

// A warning circle: where it lies and its radius.
struct Circle {
  engine::Vector3 at;
  float radius;
};

// The difference of two headings, wrapped into (-180, 180].
inline float HeadingDelta(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// Reads like the list of bullets made so far; clear() forgets those seen.
class BulletWatch {
 public:
  size_t size() { return Poll().size(); }
  bool empty() { return Poll().empty(); }
  const Shot& operator[](size_t i) { return Poll()[i]; }
  std::vector<Shot>::const_iterator begin() { return Poll().begin(); }
  std::vector<Shot>::const_iterator end() { return Poll().end(); }
  void clear() {
    Poll();
    shots_.clear();
  }
  // The circles shown so far.
  const std::vector<Circle>& Circles() {
    Poll();
    return circles_;
  }

 private:
  std::vector<Shot>& Poll() {
    Take(BulletPools::Bullet(), lastShared_);
    Take(BulletPools::PlayerBullet(), lastHero_);
    std::set<engine::GameObject*> shown;
    for (engine::GameObject* o : engine::GameObject::AllObjects()) {
      if (!o->activeInHierarchy() || o->name() != "Effect/Tip/RedCircle") continue;
      shown.insert(o);
      if (circlesSeen_.count(o) == 0) circles_.push_back({o->transform()->position(), o->transform()->localScale().x});
    }
    circlesSeen_ = std::move(shown);
    return shots_;
  }
  void Take(BulletManager& pool, uint64_t& last) {
    for (const auto& [serial, object] : pool.m_UseList) {
      if (serial <= last) continue;
      last = serial;
      engine::GameObject* o = object.Get();
      BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
      if (b == nullptr) continue;
      shots_.push_back({b->mBulletTransmit.GetBulletId(), o->transform()->position(),
                        HeadingDelta(o->transform()->eulerAngles().y, 0), b->Target.Get()});
    }
  }
  std::vector<Shot> shots_;
  std::vector<Circle> circles_;
  std::set<engine::GameObject*> circlesSeen_;
  uint64_t lastShared_ = 0, lastHero_ = 0;
};

}  // namespace movestest
