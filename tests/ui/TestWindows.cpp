#include "TestWindows.h"

#include "platform/res/ComponentTypes.h"

namespace uitest {

namespace {
template <class T>
void IfMissing(const std::string& name) {
  auto& registry = engine::ClassRegistry<Mediator>::Instance();
  if (!registry.Contains(name)) registry.Register<T>(name);
}
}  // namespace

void RegisterTestWindows() {
  // The window-manager tests follow their own logged hub in place of the
  // game's.
  engine::ClassRegistry<Mediator>::Instance().Replace(
      "MainModuleMediator", [] { return std::unique_ptr<Mediator>(new MainModuleMediator()); });
  IfMissing<SettingMediator>("SettingMediator");
  IfMissing<CharModuleMediator>("CharModuleMediator");
  IfMissing<BattleModuleMediator>("BattleModuleMediator");
  IfMissing<GameTurnTableMediator>("GameTurnTableMediator");
  IfMissing<CurrencyModuleMediator>("CurrencyModuleMediator");
  IfMissing<NetDoingMediator>("NetDoingMediator");
  IfMissing<BattleLoadMediator>("BattleLoadMediator");
  IfMissing<GoldBuyMediator>("GoldBuyMediator");
  static const bool ctrl = [] {
    engine::ComponentTypes::Register<LoggedCtrl>("LoggedCtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
    return true;
  }();
  (void)ctrl;
}

}  // namespace uitest
