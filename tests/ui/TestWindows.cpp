#include "TestWindows.h"

#include "platform/res/ComponentTypes.h"

namespace uitest {

namespace {
template <class T>
void IfMissing(const std::string& name) {
  auto& registry = engine::ClassRegistry<Mediator>::Instance();
  if (!registry.Contains(name)) registry.Register<T>(name);
}
// In place of the game's own window of that name.
template <class T>
void InPlace(const std::string& name) {
  engine::ClassRegistry<Mediator>::Instance().Replace(name, [] { return std::unique_ptr<Mediator>(new T()); });
}
}  // namespace

void RegisterTestWindows() {
  // The window-manager tests follow their own logged hub in place of the
  // game's.
  engine::ClassRegistry<Mediator>::Instance().Replace(
      "MainModuleMediator", [] { return std::unique_ptr<Mediator>(new MainModuleMediator()); });
  InPlace<SettingMediator>("SettingMediator");
  IfMissing<CharModuleMediator>("CharModuleMediator");
  IfMissing<BattleModuleMediator>("BattleModuleMediator");
  IfMissing<GameTurnTableMediator>("GameTurnTableMediator");
  InPlace<CurrencyModuleMediator>("CurrencyModuleMediator");
  IfMissing<NetDoingMediator>("NetDoingMediator");
  IfMissing<BattleLoadMediator>("BattleLoadMediator");
  InPlace<GoldBuyMediator>("GoldBuyMediator");
  static const bool ctrl = [] {
    engine::ComponentTypes::Register<LoggedCtrl>("LoggedCtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
    return true;
  }();
  (void)ctrl;
}

}  // namespace uitest
