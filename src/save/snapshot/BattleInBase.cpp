#include "save/snapshot/BattleInBase.h"

#include <chrono>

#include "platform/core/Log.h"
#include "save/SaveJson.h"
#include "tables/QueryTables.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/Skill_RandomModel.h"

namespace {

LocalSaveParts& Parts() { return *LocalSaveParts::Current(); }

nlohmann::ordered_json IntMap(const std::map<int32_t, int32_t>& m) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [k, v] : m) j[std::to_string(k)] = v;
  return j;
}

std::map<int32_t, int32_t> ReadIntMap(const nlohmann::json& j, const char* key) {
  std::map<int32_t, int32_t> m;
  if (!j.contains(key) || !j[key].is_object()) return m;
  for (const auto& [k, v] : j[key].items()) {
    if (!v.is_number_integer()) continue;
    try {
      m[std::stoi(k)] = v.get<int32_t>();
    } catch (const std::exception&) {
      engine::Log::Warning(std::string("BattleInBase: key ") + k + " of " + key + " is not a number");
    }
  }
  return m;
}

template <class T>
std::vector<T> ReadList(const nlohmann::json& j, const char* key) {
  std::vector<T> out;
  if (!j.contains(key) || !j[key].is_array()) return out;
  for (const auto& e : j[key]) {
    if constexpr (std::is_same_v<T, bool>) {
      if (e.is_boolean()) out.push_back(e.get<bool>());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (e.is_string()) out.push_back(e.get<std::string>());
    } else {
      T value{};
      if (e.is_number() && savejson::FromValue(e, value)) out.push_back(value);
    }
  }
  return out;
}

template <class T>
std::optional<std::vector<T>> ReadOptList(const nlohmann::json& j, const char* key) {
  if (!j.contains(key) || !j[key].is_array()) return std::nullopt;
  return ReadList<T>(j, key);
}

template <class T>
nlohmann::ordered_json OptList(const std::optional<std::vector<T>>& v) {
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

}  // namespace

LocalSaveParts::BattleInBase::BattleInBase() : preDateTime_(Now()) {}

double LocalSaveParts::BattleInBase::Now() const {
  LocalSaveParts* parts = LocalSaveParts::Current();
  if (parts && parts->services.wallClock) return parts->services.wallClock();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

nlohmann::ordered_json LocalSaveParts::BattleInBase::ToJsonObject() const {
  nlohmann::ordered_json j;
  j["bHaveBattle"] = bHaveBattle;
  j["serveruserid"] = serveruserid;
  j["attackNum"] = attackNum;
  j["starNum"] = starNum;
  j["talentStars"] = talentStars;
  j["heroLevel"] = heroLevel;
  j["heroExp"] = heroExp;
  j["diamond"] = diamond;
  j["gold"] = gold;
  j["crystal"] = crystal;
  j["hp"] = hp;
  j["shield"] = shield;
  j["shieldCount"] = shieldCount;
  j["battleInTime"] = battleInTime;
  j["curHeroIndex"] = curHeroIndex;
  j["stage"] = stage;
  j["RoomID"] = RoomID;
  j["ResourcesID"] = ResourcesID;
  j["TmxID"] = TmxID ? nlohmann::ordered_json(*TmxID) : nlohmann::ordered_json(nullptr);
  j["reborn_skill_count"] = reborn_skill_count;
  j["reborn_ui_count"] = reborn_ui_count;
  j["reborn_hp_percent"] = reborn_hp_percent;
  j["leveluptype"] = leveluptype;
  j["bGoldTurn"] = bGoldTurn;
  j["integral"] = integral;
  j["Noinjury"] = Noinjury;
  j["Rifleman"] = Rifleman;
  j["Freeze"] = Freeze;
  j["Weapondamage"] = Weapondamage;
  j["skillscount"] = skillscount;
  j["skillids"] = skillids;
  j["goodids"] = goodids;
  nlohmann::ordered_json eq = nlohmann::ordered_json::array();
  for (const auto& e : equips) eq.push_back(e.ToJson());
  j["equips"] = std::move(eq);
  j["levelupskills"] = OptList(levelupskills);
  j["learnskills"] = learnskills;
  j["firstshopbuy"] = OptList(firstshopbuy);
  j["potions"] = OptList(potions);
  j["dic_Task"] = IntMap(dic_Task);
  j["var_entityList"] = var_entityList;
  nlohmann::ordered_json sd = nlohmann::ordered_json::array();
  for (const auto& s : skilldataList)
    sd.push_back({{"SkillId", s.SkillId},
                  {"intValues", s.intValues},
                  {"floatValues", s.floatValues},
                  {"boolValues", s.boolValues}});
  j["skilldataList"] = std::move(sd);
  j["stageTryCountList"] = IntMap(stageTryCountList);
  j["skillWeightPlusList"] = IntMap(skillWeightPlusList);
  j["survivorWave"] = survivorWave;
  j["battleSource"] = battleSource;
  j["heroSurvivorGold"] = heroSurvivorGold;
  j["survivorExpDict"] = IntMap(survivorExpDict);
  j["hasFinishLevel"] = hasFinishLevel;
  return j;
}

void LocalSaveParts::BattleInBase::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return;
  auto num = [&j](const char* key, auto fallback) {
    using T = decltype(fallback);
    T value = fallback;  // a number the field cannot hold keeps the default
    if (j.contains(key)) savejson::FromValue(j[key], value);
    return value;
  };
  auto flag = [&j](const char* key) { return j.contains(key) && j[key].is_boolean() && j[key].get<bool>(); };
  bHaveBattle = flag("bHaveBattle");
  serveruserid = num("serveruserid", uint64_t{0});
  attackNum = num("attackNum", int32_t{0});
  starNum = num("starNum", int32_t{0});
  talentStars = num("talentStars", int32_t{0});
  heroLevel = num("heroLevel", int32_t{0});
  heroExp = num("heroExp", 0.0f);
  diamond = num("diamond", int64_t{0});
  gold = num("gold", 0.0f);
  crystal = num("crystal", 0.0f);
  hp = num("hp", int64_t{0});
  shield = num("shield", int64_t{0});
  shieldCount = num("shieldCount", int32_t{0});
  battleInTime = num("battleInTime", 0.0f);
  curHeroIndex = num("curHeroIndex", int32_t{0});
  stage = num("stage", int32_t{0});
  RoomID = num("RoomID", int32_t{0});
  ResourcesID = num("ResourcesID", int32_t{0});
  TmxID = j.contains("TmxID") && j["TmxID"].is_string() ? std::optional(j["TmxID"].get<std::string>()) : std::nullopt;
  reborn_skill_count = num("reborn_skill_count", int32_t{0});
  reborn_ui_count = num("reborn_ui_count", int32_t{0});
  reborn_hp_percent = num("reborn_hp_percent", 0.0f);
  leveluptype = num("leveluptype", int32_t{0});
  bGoldTurn = flag("bGoldTurn");
  integral = num("integral", 0.0f);
  Noinjury = num("Noinjury", int32_t{0});
  Rifleman = num("Rifleman", int32_t{0});
  Freeze = num("Freeze", int32_t{0});
  Weapondamage = num("Weapondamage", int64_t{0});
  skillscount = num("skillscount", int32_t{0});
  skillids = ReadList<int32_t>(j, "skillids");
  goodids = ReadList<int32_t>(j, "goodids");
  equips.clear();
  if (j.contains("equips") && j["equips"].is_array())
    for (const auto& e : j["equips"]) equips.push_back(EquipOne::FromJson(e));
  levelupskills = ReadOptList<int32_t>(j, "levelupskills");
  learnskills = ReadList<int32_t>(j, "learnskills");
  firstshopbuy = ReadOptList<bool>(j, "firstshopbuy");
  potions = ReadOptList<int32_t>(j, "potions");
  dic_Task = ReadIntMap(j, "dic_Task");
  var_entityList.clear();
  if (j.contains("var_entityList") && j["var_entityList"].is_array())
    for (const auto& row : j["var_entityList"]) {
      std::vector<std::string> texts;
      if (row.is_array())
        for (const auto& t : row)
          if (t.is_string()) texts.push_back(t.get<std::string>());
      var_entityList.push_back(std::move(texts));
    }
  skilldataList.clear();
  if (j.contains("skilldataList") && j["skilldataList"].is_array())
    for (const auto& s : j["skilldataList"]) {
      if (!s.is_object()) continue;
      SkillDataOne one;
      if (s.contains("SkillId")) savejson::FromValue(s["SkillId"], one.SkillId);
      one.intValues = ReadList<int32_t>(s, "intValues");
      one.floatValues = ReadList<float>(s, "floatValues");
      one.boolValues = ReadList<bool>(s, "boolValues");
      skilldataList.push_back(std::move(one));
    }
  stageTryCountList = ReadIntMap(j, "stageTryCountList");
  skillWeightPlusList = ReadIntMap(j, "skillWeightPlusList");
  survivorWave = num("survivorWave", int32_t{0});
  battleSource = num("battleSource", int32_t{0});
  heroSurvivorGold = num("heroSurvivorGold", 0.0f);
  survivorExpDict = ReadIntMap(j, "survivorExpDict");
  hasFinishLevel = flag("hasFinishLevel");
}

std::string LocalSaveParts::BattleInBase::GetFileName(uint64_t id) { return std::to_string(id) + "-battle.txt"; }

std::unique_ptr<LocalSaveParts::BattleInBase> LocalSaveParts::BattleInBase::Get() {
  auto snapshot = std::make_unique<BattleInBase>();
  LocalSaveParts& parts = Parts();
  const std::string text = parts.readSnapshotFile ? parts.readSnapshotFile(parts.BattleInFileName()) : "";
  if (!text.empty()) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object())
      snapshot->FromJson(j);
    else
      engine::Log::Warning("BattleInBase: the snapshot file is not a record; a new one is used");
  }
  if (!snapshot->GetHaveBattle()) snapshot->DeInit();
  return snapshot;
}

void LocalSaveParts::BattleInBase::LevelInit() {
  if (!firstshopbuy || firstshopbuy->size() < 2) firstshopbuy = std::vector<bool>{false, false};
  if (!potions) potions = std::vector<int32_t>{};
}

bool LocalSaveParts::BattleInBase::GetHaveBattle() const {
  return serveruserid == Parts().services.serverUserId() && bHaveBattle;
}

void LocalSaveParts::BattleInBase::SetHaveBattle(bool value, bool refresh) {
  bHaveBattle = value;
  if (refresh) Refresh();
}

void LocalSaveParts::BattleInBase::CheckDifferentID() {
  if (serveruserid != Parts().services.serverUserId()) DeInit();
}

void LocalSaveParts::BattleInBase::DeInit() {
  bGoldTurn = false;
  bHaveBattle = false;
  Refresh();
  reborn_skill_count = 0;
  reborn_ui_count = 0;
  diamond = 0;
  reborn_hp_percent = 1;
  hp = 0;
  shield = 0;
  shieldCount = 0;
  battleInTime = 0;
  heroLevel = 1;
  heroExp = 0;
  RoomID = 0;
  ResourcesID = 1;
  levelupskills.reset();
  TmxID = std::string();
  equips.clear();
  learnskills.clear();
  skillids.clear();
  goodids.clear();
  dic_Task.clear();
  var_entityList.clear();
  skilldataList.clear();
  curHeroIndex = 0;
  Weapondamage = 0;
  skillscount = 0;
  Rifleman = 0;
  Freeze = 0;
  integral = 0;
  Noinjury = 0;
  survivorExpDict.clear();
  LevelInit();
  firstshopbuy = std::vector<bool>{false, false};
  potions = std::vector<int32_t>{};
  ForceRefresh();
}

void LocalSaveParts::BattleInBase::OnRefresh() {
  const double now = Now();
  if (now - preDateTime_ < kWriteSpacing) {
    // Inside the window the request is kept, not dropped: one write at the
    // window's end carries everything changed until then.
    const double windowEnd = preDateTime_ + kWriteSpacing;
    if (!pendingAt_ || *pendingAt_ > windowEnd) {
      pendingAt_ = windowEnd;
      pendingTrailing_ = true;
    }
    return;
  }
  preDateTime_ = now;
  pendingAt_ = now + kWriteDelay;
  pendingTrailing_ = false;
}

void LocalSaveParts::BattleInBase::ForceRefresh() {
  pendingAt_ = Now() + kWriteDelay;
  pendingTrailing_ = false;
}

bool LocalSaveParts::BattleInBase::Pump() {
  if (!pendingAt_) return false;
  const double now = Now();
  if (now < *pendingAt_) return false;
  // A trailing write opens the next window; a forced one leaves it alone.
  if (pendingTrailing_) preDateTime_ = now;
  pendingAt_.reset();
  pendingTrailing_ = false;
  WriteNow();
  return true;
}

void LocalSaveParts::BattleInBase::WriteNow() {
  LocalSaveParts& parts = Parts();
  if (!parts.writeSnapshotFile) return;
  const std::string text = ToJsonObject().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (parts.writeSnapshotFile(parts.BattleInFileName(), text))
    ++writes_;
  else
    engine::Log::Error("BattleInBase: the snapshot could not be written");
}

void LocalSaveParts::BattleInBase::AddEquip(EquipOne item) {
  item.dropRoomId = RoomID;
  if (item.Overlying()) {
    bool stacked = false;
    for (auto& e : equips)
      if (e.EquipID == item.EquipID) {
        e.Count += item.Count;
        stacked = true;
        break;
      }
    if (!stacked) equips.insert(equips.begin(), std::move(item));
  } else {
    equips.push_back(std::move(item));
  }
  Refresh();
}

void LocalSaveParts::BattleInBase::InitSkillWeightPlusList(int32_t tryCount, bool survivor) {
  skillWeightPlusList.clear();
  auto& tables = TableTool::QueryTables::Get();
  const auto& rows = tables.Skill_Random()->GetAllBeans();
  if (rows.empty()) return;
  const TableTool::Skill_Random* chosen = rows.back().get();
  for (const auto& row : rows)
    if (row->Num >= tryCount) {
      chosen = row.get();
      break;
    }
  for (const auto& skill : tables.Skill_slotin()->GetAllBeans()) {
    if (survivor) {
      if (skill->Special == chosen->Skill_type) skillWeightPlusList[skill->SkillID] = chosen->Survivor;
    } else if (chosen->Skill_id.find(std::to_string(skill->SkillID)) != std::string::npos) {
      skillWeightPlusList[skill->SkillID] = chosen->Norm;
    }
  }
}

std::string LocalSaveParts::BattleInBase::ToString() const {
  if (!GetHaveBattle()) return "BattleInData don't in battle.";
  return "heroLevel:" + std::to_string(heroLevel) + " heroExp:" + std::to_string(heroExp) + " hp:" + std::to_string(hp);
}
