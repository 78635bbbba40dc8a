// The named, weighted pools the room events of a run draw their offers from
// (the angel's and the demon's skills, the turntable's prizes, the greedy
// skills and the level's dropped skills). Filled from the design tables,
// shrunk as offers are taken, filled again by Release at the run's end.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class GameFormManager {
 public:
  static constexpr const char* AngelSkill = "AngelSkill";
  static constexpr const char* DemonSkill = "DemonSkill";
  static constexpr const char* GameTurntable = "GameTurntable";
  static constexpr const char* GreedySkillBig = "GreedySkillBig";
  static constexpr const char* GreedySkillSmall = "GreedySkillSmall";
  static constexpr const char* LevelDropIn = "LevelDropIn";

  struct WeightData {
    int32_t EventID = 0;
    int32_t Weight = 0;
    int32_t Type = 0;
  };

  GameFormManager();

  void Init();
  void InitData() {}
  static int32_t GetSum(const std::vector<WeightData>& list);
  static int32_t GetSumByType(const std::vector<WeightData>& list, int32_t type);
  // One weighted draw with replacement; 0 for an empty or unknown pool.
  int32_t GetRandomID(const std::string& name);
  // One weighted draw among the entries of `type`; 0 for an empty or unknown
  // pool, or when those entries weigh nothing together.
  int32_t GetRandomIDByType(const std::string& name, int32_t type);
  // Removes the first entry of `eventId`.
  void RemoveID(const std::string& name, int32_t eventId);
  // Up to `count` distinct draws; the pool is left as it is.
  std::vector<int32_t> GetGreedySkill(const std::string& name, int32_t count);
  void Release();

  // The pool of `name`; null (reported once per name) when there is none.
  const std::vector<WeightData>* Pool(const std::string& name);

  std::map<std::string, std::vector<WeightData>> weightList;

 private:
  std::vector<WeightData>* FindPool(const std::string& name);
  std::set<std::string> reported_;
};
