/*
 * Fits the controller's rect to the screen between the two init hooks, and registers the class
 * with its bInitSize field when the program's statics are initialised.
 */
#include "ui/window/MediatorCtrlBase.h"

#include <typeinfo>

#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/RectTransform.h"

void MediatorCtrlBase::Init() {
  OnInitBefore();
  if (bInitSize) {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
      const float screenW = static_cast<float>(engine::Screen::width());
      const float screenH = static_cast<float>(engine::Screen::height());
      const float ratio = screenH > 0 ? screenW / screenH : 0;
      // Up to kWideRatio the height stays at 750 and the width follows the screen: 2048 x 1536 has
      // ratio 1.33 and gives 1000 x 750. Wider screens take the battle service's size.
      if (ratio > kWideRatio) {
        rect->SetSizeDelta(
            {static_cast<float>(Zek::link::GameLogic::Width()), static_cast<float>(Zek::link::GameLogic::Height())});
      } else {
        rect->SetSizeDelta({kDesignHeight * screenW / screenH, kDesignHeight});
      }
    }
  }
  OnInit();
}

void MediatorCtrlBase::ForeachAllComponent(engine::GameObject* node) {
  if (node == nullptr) return;
  for (std::size_t i = 0; i < node->componentCount(); ++i) {
    engine::Component* c = node->GetComponentAt(i);
    // Must come before typeid, which throws std::bad_typeid when a null pointer to a polymorphic
    // type is dereferenced.
    if (c == nullptr) continue;
    engine::Log::Info(node->name() + "对象的组件是：" + typeid(*c).name());
  }
}

namespace {
const bool kMediatorCtrlBaseRegistered = [] {
  engine::ComponentTypes::Register<MediatorCtrlBase>("MediatorCtrlBase")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
