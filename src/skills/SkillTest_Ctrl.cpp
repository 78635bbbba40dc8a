// The developer skill panel: the typed id goes to the hero only while the
// developer tools are switched on from code.
#include "skills/SkillTest_Ctrl.h"

#include <charconv>
#include <string>

#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Text.h"
#include "skills/SkillHelper.h"

namespace {

// A function-local static is built on first use, so the reset entry below and other start-up code
// can reach the flag whatever the order of static initialisation.
bool& DeveloperFlag() {
  static bool on = false;
  return on;
}

// An engine reset switches the tools off again, so a switch made in one session does not carry
// over into the next.
const engine::ResetRegistry::Entry kSkillTest_CtrlReset("skills.SkillTest_Ctrl", [] { DeveloperFlag() = false; });

const bool kSkillTest_CtrlRegistered = [] {
  engine::ComponentTypes::Register<SkillTest_Ctrl>("SkillTest_Ctrl");
  return true;
}();

}  // namespace

void SkillTest_Ctrl::SetDeveloperTools(bool on) { DeveloperFlag() = on; }
bool SkillTest_Ctrl::DeveloperTools() { return DeveloperFlag(); }

void SkillTest_Ctrl::Awake() {
  engine::Transform* input = transform()->Find("InputField");
  engine::Transform* sure = transform()->Find("Button_Sure");
  mInput = input != nullptr ? input->gameObject()->GetComponent<engine::Text>() : nullptr;
  Button_Sure = sure != nullptr ? sure->gameObject()->GetComponent<engine::Button>() : nullptr;
  // The listener captures this panel, so its id is kept for OnDestroy; a listener left behind
  // would call into a destroyed object.
  if (Button_Sure != nullptr) clickId_ = Button_Sure->onClick().AddListener([this] { InstallSkill(); });
}

void SkillTest_Ctrl::OnDestroy() {
  if (Button_Sure != nullptr && clickId_ != 0) Button_Sure->onClick().RemoveListener(clickId_);
  clickId_ = 0;
}

void SkillTest_Ctrl::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter))
    InstallSkill();
}

void SkillTest_Ctrl::OnInputChanged(std::string_view text) {
  int32_t id = 0;
  // The whole text must parse: "1001" gives 1001, while "12a", " 12", an empty text and a number
  // beyond int32 all give 0.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  skillid = ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

void SkillTest_Ctrl::InstallSkill() {
  if (!DeveloperTools()) {
    SkillHelper::ReportBug("SkillTest_Ctrl",
                           "developer tools are off: skill " + std::to_string(skillid) + " not installed");
    // Leaving here keeps the typed text and id, so the same id can be confirmed again once the
    // tools are on.
    return;
  }
  if (EntityBase* hero = EntityManager::CurrentSelf()) hero->AddSkillTest(skillid);
  if (mInput != nullptr) {
    mInput->SetText("");
    // This sets skillid back to 0 directly, so pressing Return again without typing does not
    // install the previous id a second time.
    OnInputChanged("");
    if (engine::EventSystem* events = engine::EventSystem::current())
      events->SetSelectedGameObject(mInput->gameObject());
  }
}
