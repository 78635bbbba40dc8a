// DamageDisplay: the damage tracker's lines as a debug GUI list.
#include "entity_view/DamageDisplay.h"

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/DebugGui.h"

namespace {
// Registers the component under its name during static initialisation; the constant exists only to
// run the lambda.
const bool kDamageDisplayRegistered = [] {
  engine::ComponentTypes::Register<DamageDisplay>("DamageDisplay");
  return true;
}();
}  // namespace

// Repeated calls give back the same overlay, so the root does not collect several. Null when there
// is no battle root.
DamageDisplay* DamageDisplay::Ensure() {
  engine::GameObject* root = GameNode::m_Battle();
  if (root == nullptr) return nullptr;
  if (auto* overlay = root->GetComponent<DamageDisplay>()) return overlay;
  return root->AddComponent<DamageDisplay>();
}

int DamageDisplay::FontSize(int screenHeight) {
  // Font size is 2.5 percent of the height, cut to an integer before the division by 100: 1080
  // gives 2700, then 27, and 750 gives 1875, then 18.
  return static_cast<int>(static_cast<float>(screenHeight) * 2.5f) / 100;
}

std::vector<std::string> DamageDisplay::Lines() const {
  std::vector<std::string> lines;
  if (!GameLogic::IsShowDamageDisplay || GameLogic::Self() == nullptr) return lines;
  const std::vector<std::string>& info = DamageTrackerMgr::Instance().GetDisplayInfo();
  lines.push_back(gameObject()->name());
  // Entries 0 and 1 of the tracker's list are the total and the rate; a list still too short shows
  // the label with no value.
  lines.push_back("总伤害 : " + (info.size() > 0 ? info[0] : std::string()));
  lines.push_back("DPS : " + (info.size() > 1 ? info[1] : std::string()));
  lines.push_back("----------------------");
  for (size_t i = 2; i < info.size(); ++i) lines.push_back(info[i]);
  return lines;
}

void DamageDisplay::LateUpdate() {
  const int height = engine::Screen::height();
  // The area is 500 pixels wide and leaves 200 free at the right edge: on a 1920 pixel screen it
  // spans 1220 to 1720.
  engine::DebugGui::BeginArea({static_cast<float>(engine::Screen::width()) - 700, 0, 500, static_cast<float>(height)});
  scrollPosition = engine::DebugGui::BeginScrollView(scrollPosition);
  const std::vector<std::string> lines = Lines();
  // Only the labels depend on there being lines; the area and scroll view are opened and closed on
  // every pass, so their calls stay paired.
  if (!lines.empty()) {
    engine::DebugGui::SetLabelStyle(FontSize(height), textColor, true);
    engine::DebugGui::BeginVertical();
    for (const std::string& line : lines) engine::DebugGui::Label(line);
    engine::DebugGui::EndVertical();
  }
  engine::DebugGui::EndScrollView();
  engine::DebugGui::EndArea();
}
