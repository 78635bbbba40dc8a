// The scripts' face of the tutorial pointer and the intro: a first start
// plays the intro and then points at the hub's start button. "GuidePointer"
// makes one pointer under the front mask, points it at a control of an open
// window and hides it again; "PlayIntro" plays the intro cut-scene with an
// end action.
#include <set>
#include <string>

#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/RectTransform.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/GuideOneCtrl.h"
#include "ui/window/WindowMediator.h"

namespace {

struct GuidePointerScript {
  static engine::Ref<GuideOneCtrl>& Pointer() {
    static engine::Ref<GuideOneCtrl> pointer;
    return pointer;
  }
  // Points at the control at `path` below the panel of the open window
  // mediator of that name; false when there is no such control or no
  // pointer template.
  static bool PointAt(std::string mediatorName, std::string path) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    engine::GameObject* panel = window ? window->Panel() : nullptr;
    engine::Transform* at = panel != nullptr ? panel->transform()->Find(path) : nullptr;
    auto* target = at != nullptr ? at->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (target == nullptr) {
      // A step naming a window or control that is not there is told once and
      // skipped; the tutorial goes on without its pointer.
      static std::set<std::string> reported;
      const std::string name = mediatorName + " " + path;
      if (reported.insert(name).second)
        engine::Log::Warning(panel == nullptr ? "guide: no open window " + mediatorName + " to point at, step skipped"
                                              : "guide: window " + mediatorName + " has no control " + path +
                                                    " to point at, step skipped");
      return false;
    }
    if (!Pointer()) {
      engine::GameObject* mask = GameNode::m_FrontMask();
      engine::GameObject* made = GuideOneCtrl::Make(mask != nullptr ? mask->transform() : nullptr);
      Pointer() = engine::Ref<GuideOneCtrl>(made != nullptr ? made->GetComponent<GuideOneCtrl>() : nullptr);
    }
    GuideOneCtrl* pointer = Pointer().Get();
    if (pointer == nullptr) return false;
    pointer->gameObject()->SetActive(true);
    pointer->Init(target);
    return true;
  }
  static void Hide() {
    if (GuideOneCtrl* pointer = Pointer().Get()) pointer->gameObject()->SetActive(false);
  }
  static void PlayIntro(engine::LuaRef onEnd) {
    GameLogic::CreateEnterAnimator([onEnd] {
      if (!onEnd.isFunction()) return;
      if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(onEnd);
    });
  }
};

const bool kPointerFace = ScriptBindings::Face("GuidePointer", "PointAt Hide PlayIntro");

const bool kPointerBindings = ScriptBindings::Add("GuidePointer", [] {
  engine::LuaBinding::Class<GuidePointerScript>("GuidePointer")
      .Static("PointAt", &GuidePointerScript::PointAt)
      .Static("Hide", &GuidePointerScript::Hide)
      .Static("PlayIntro", &GuidePointerScript::PlayIntro);
});

}  // namespace
