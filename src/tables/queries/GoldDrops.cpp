/*
 * Turns a drop id into gold piles. GetDropList finds or builds the id's weighted entries, draws
 * one of them, and rolls an amount for each of its piles. Built entries stay in the map, so a
 * row's texts are parsed only once.
 */
#include "tables/queries/GoldDrops.h"

#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/DropText.h"

namespace TableTool {

namespace {

std::vector<int32_t> Numbers(const std::string& text) {
  std::vector<int32_t> out;
  size_t start = 0;
  // The test includes the end of the text so that an empty last part still counts: "3,10," gives
  // 3, 10 and 0. After the last part, start is one past the size and the loop ends.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    out.push_back(DropText::ReadPart(std::string_view(text).substr(start, comma - start)));
    start = comma + 1;
  }
  return out;
}

}  // namespace

void GoldDrops::DropWeight::Init(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) {
    std::vector<int32_t> n = Numbers(texts[i]);
    n.resize(4, 0);  // a short cell reads its missing numbers as 0
    Add(static_cast<int32_t>(i), DropWeightOne{n[0], n[1], n[2], n[3]});
  }
}

// The same index keys both containers, which is how GetDrops gets from a drawn number back to its
// entry.
void GoldDrops::DropWeight::Add(int32_t index, const DropWeightOne& entry) {
  mList[index] = entry;
  mRandom.Add(index, entry.Weight);
}

std::vector<int32_t> GoldDrops::DropWeight::GetDrops() {
  std::vector<int32_t> piles;
  const int32_t index = mRandom.GetRandom();
  auto it = mList.find(index);
  if (it == mList.end()) return piles;
  // The entry is drawn once, and then every pile gets its own amount: "2,50,10,20" gives two piles
  // of 10 to 20 each.
  for (int32_t i = 0; i < it->second.Count; ++i)
    piles.push_back(Zek::link::GameLogic::Random(it->second.Min, it->second.Max + 1));
  return piles;
}

GoldDrops& GoldDrops::Instance() {
  static GoldDrops drops(LocalModelManager::Instance().Drop_Gold());
  return drops;
}

GoldDrops::GoldDrops(const Drop_GoldModel* model) : model_(model) {}

GoldDrops::DropWeight* GoldDrops::GetDropWeight(int32_t dropId) {
  auto it = mList.find(dropId);
  if (it != mList.end()) return &it->second;
  const auto* row = model_ ? model_->GetBeanById(dropId) : nullptr;
  if (!row) return nullptr;
  DropWeight& weight = mList[dropId];
  weight.Init(row->GoldDropLevel);
  // Map nodes do not move, so the pointer stays good when other ids are added later.
  return &weight;
}

std::vector<GoldDrops::DropGold> GoldDrops::GetDropList(int32_t dropId) {
  std::vector<DropGold> out;
  DropWeight* weight = GetDropWeight(dropId);
  if (!weight) {
    Zek::link::SdkManager::Bugly_Report("Drop_GoldModel",
                                        "GetDropList DropID:" + std::to_string(dropId) + " is not in Drop_Gold");
    return out;
  }
  for (int32_t gold : weight->GetDrops()) out.push_back(DropGold{gold});
  return out;
}

}  // namespace TableTool
