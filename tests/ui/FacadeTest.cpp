// The notification facade: delivery order and who hears a notification sent
// while mediators come and go, the public notification, the hand-over to the
// scripts, proxies, commands and the errors of the cores.
#include <stdexcept>

#include "UiFixture.h"
#include "ui/mvc/Command.h"

namespace {

using uitest::UiTest;

// A mediator that writes what it hears into a shared log.
class Listener : public Mediator {
 public:
  // The log is borrowed, not owned. Listeners of one test share it, which makes the order between
  // mediators visible. Repeated interests are kept as given, since a test relies on them.
  Listener(std::string name, std::vector<std::string> interests, std::vector<std::string>* log)
      : Mediator(std::move(name)), interests_(std::move(interests)), log_(log) {}
  std::vector<std::string> ListNotificationInterests() override { return interests_; }
  void HandleNotification(const Notification& n) override {
    log_->push_back(MediatorName() + ":" + n.Name);
    // The hook runs after the log entry, so whatever it triggers is logged behind the notification
    // that caused it. It is empty by default, and calling an empty std::function would throw.
    if (onHear) onHear(n);
  }
  void OnRegister() override { log_->push_back(MediatorName() + ":registered"); }
  void OnRemove() override { log_->push_back(MediatorName() + ":removed"); }
  std::function<void(const Notification&)> onHear;

 private:
  std::vector<std::string> interests_;
  std::vector<std::string>* log_;
};

class FacadeTest : public UiTest {
 protected:
  // Registering runs OnRegister, which writes "name:registered", so tests clear the log before the
  // sends they check. The pointer is returned so that a test can set onHear afterwards.
  std::shared_ptr<Listener> Add(const std::string& name, std::vector<std::string> interests) {
    auto m = std::make_shared<Listener>(name, std::move(interests), &log);
    Facade::Instance()->RegisterMediator(m);
    return m;
  }
  std::vector<std::string> log;
};

TEST_F(FacadeTest, DeliveryFollowsRegistrationOrderAndDoubleInterestsHearTwice) {
  // Each listed interest becomes an observer of its own: A names the currency update twice and is
  // called twice for one send. X goes to A before B because A registered first.
  Add("A", {"PUB_UI_UPDATE_CURRENCY", "X", "PUB_UI_UPDATE_CURRENCY"});
  Add("B", {"X"});
  log.clear();
  Facade::Instance()->SendNotification("PUB_UI_UPDATE_CURRENCY");
  Facade::Instance()->SendNotification("X");
  EXPECT_EQ(log, (std::vector<std::string>{"A:PUB_UI_UPDATE_CURRENCY", "A:PUB_UI_UPDATE_CURRENCY", "A:X", "B:X"}));

  // Removing takes both observers away.
  Facade::Instance()->RemoveMediator("A");
  // Drops the "A:removed" line that the removal wrote.
  log.clear();
  Facade::Instance()->SendNotification("PUB_UI_UPDATE_CURRENCY");
  Facade::Instance()->SendNotification("X");
  EXPECT_EQ(log, (std::vector<std::string>{"B:X"}));
}

TEST_F(FacadeTest, ListenersThatComeAndGoDuringADeliveryDoNotChangeWhoHearsIt) {
  auto a = Add("A", {"X"});
  Add("B", {"X"});
  // The hook changes the registry in the middle of a delivery, which is the situation under test.
  // A registered first, so it runs before B's turn comes.
  a->onHear = [this](const Notification&) {
    Facade::Instance()->RemoveMediator("B");  // removed, still hears this one
    Add("C", {"X"});                          // registered, misses this one
  };
  log.clear();
  Facade::Instance()->SendNotification("X");
  // The receivers are fixed when the send starts. B's removal hook has already run when B still
  // hears X, and C is registered but has no "C:X" here.
  EXPECT_EQ(log, (std::vector<std::string>{"A:X", "B:removed", "C:registered", "B:X"}));
  a->onHear = nullptr;
  log.clear();
  // The next send uses the changed registry: B is gone and C follows A.
  Facade::Instance()->SendNotification("X");
  EXPECT_EQ(log, (std::vector<std::string>{"A:X", "C:X"}));
}

TEST_F(FacadeTest, ATakenNameIsIgnoredAndEveryMediatorHearsThePublicNotification) {
  Add("A", {});
  log.clear();
  auto second = std::make_shared<Listener>("A", std::vector<std::string>{"X"}, &log);
  Facade::Instance()->RegisterMediator(second);
  EXPECT_TRUE(log.empty());  // no OnRegister for the second one
  // The first mediator keeps the name; the rejected one does not replace it.
  EXPECT_NE(Facade::Instance()->RetrieveMediator("A"), second);

  // Nothing is logged for X: the rejected listener was the only one interested in it, so its
  // interests were not registered either. A has no interests at all and yet hears the public
  // notification.
  Facade::Instance()->SendNotification("X");
  Facade::Instance()->SendNotification("PUB_NOTIFICATION", std::string("hello"));
  EXPECT_EQ(log, (std::vector<std::string>{"A:PUB_NOTIFICATION"}));
  EXPECT_EQ(Facade::Instance()->RemoveMediator("missing"), nullptr);
}

TEST_F(FacadeTest, EveryDeliveredNotificationReachesTheScriptsOncePerCoreWithoutItsType) {
  Facade::Instance()->SendNotification("BATTLE_GET_GOLD", 12.5f, std::string("typed"));
  // Asserted, not expected, because the next lines index the first element.
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0].Name, "BATTLE_GET_GOLD");
  EXPECT_EQ(std::any_cast<float>(scripts[0].Body), 12.5f);
  EXPECT_FALSE(scripts[0].Type.has_value());

  // Asking for an unknown key creates that core. A broadcast goes through both cores, and each
  // hands it to the scripts, so one call gives two entries.
  Facade::GetInstance("second");
  scripts.clear();
  Facade::BroadcastNotification("MainUI_UpdatePage");
  EXPECT_EQ(scripts.size(), 2u);
  EXPECT_EQ(Facade::ListCore().size(), 2u);
  // Cores are held statically by key, so the extra one is taken out again.
  Facade::RemoveCore("second");
  EXPECT_FALSE(Facade::HasCore("second"));
}

TEST_F(FacadeTest, NotificationTextNamesBodyAndType) {
  EXPECT_EQ(Notification("N").ToString(), "Notification Name: N\nBody:null\nType:null");
  EXPECT_EQ(Notification("N", std::string("b"), std::string("t")).ToString(), "Notification Name: N\nBody:b\nType:t");
  EXPECT_EQ(Notification("N", int32_t{7}).ToString(), "Notification Name: N\nBody:7\nType:null");
}

class CountingProxy : public Proxy {
 public:
  // The counter is borrowed and shared by both proxies of the test, so it counts a remove hook on
  // either of them.
  CountingProxy(std::string name, int* removed) : Proxy(std::move(name)), removed_(removed) {}
  void OnRemove() override { ++*removed_; }

 private:
  int* removed_;
};

TEST_F(FacadeTest, AProxyOfATakenNameReplacesTheOldWithoutItsRemoveHook) {
  int removed = 0;
  auto first = std::make_shared<CountingProxy>("P", &removed);
  auto second = std::make_shared<CountingProxy>("P", &removed);
  Facade::Instance()->RegisterProxy(first);
  Facade::Instance()->RegisterProxy(second);
  // Unlike a mediator, a second proxy takes over the name, and the first one leaves silently. The
  // counter reaches 1 only through the explicit removal below.
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(Facade::Instance()->RetrieveProxy("P"), second);
  EXPECT_EQ(second->MultitonKey(), Facade::DEFAULT_KEY);
  // Removal hands back the proxy it took out; a second removal finds nothing and returns null.
  EXPECT_EQ(Facade::Instance()->RemoveProxy("P"), second);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(Facade::Instance()->RemoveProxy("P"), nullptr);
}

struct CountCommand : SimpleCommand {
  // Static, so runs add up no matter which instance executes. The count outlives a test and must
  // be set to 0 before use.
  static inline int runs = 0;
  void Execute(const Notification&) override { ++runs; }
};

TEST_F(FacadeTest, CommandsRunPerNotificationAndAMacroRunsItsStepsOnce) {
  CountCommand::runs = 0;
  auto facade = Facade::Instance();
  facade->RegisterCommand<CountCommand>("Go");
  facade->SendNotification("Go");
  facade->SendNotification("Go");
  EXPECT_EQ(CountCommand::runs, 2);

  std::vector<std::string> seen;
  auto macro = std::make_shared<MacroCommand>();
  macro->AddSubCommand(CommandClass<CountCommand>());
  // The delegate records the name it receives, which shows that sub-commands get the macro's own
  // notification.
  macro->AddSubCommand(std::make_shared<DelegateCommand>([&](const Notification& n) { seen.push_back(n.Name); }));
  facade->RegisterCommand("Macro", macro);
  facade->SendNotification("Macro");
  facade->SendNotification("Macro");
  // Runs stood at 2 after the two "Go" sends. The first "Macro" adds one, and the second adds
  // nothing because the macro has used up its steps.
  EXPECT_EQ(CountCommand::runs, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"Macro"}));

  facade->RemoveCommand("Go");
  EXPECT_FALSE(facade->HasCommand("Go"));
  facade->SendNotification("Go");
  EXPECT_EQ(CountCommand::runs, 3);
}

TEST_F(FacadeTest, CoreErrorsAreRaisedWithTheirTexts) {
  Mediator loose("loose");
  // Caught by hand because the text is checked as well as the type. A mediator that was not
  // registered has no core key, so it cannot send.
  try {
    loose.SendNotification("X");
    FAIL() << "a notifier without key sent";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Multiton key for this Notifier not yet initialized!");
  }
  // Makes sure the default core exists, so that each Create below meets a key already in use.
  Facade::Instance();
  EXPECT_THROW(View::Create(Facade::DEFAULT_KEY), std::logic_error);
  EXPECT_THROW(Model::Create(Facade::DEFAULT_KEY), std::logic_error);
  EXPECT_THROW(Controller::Create(Facade::DEFAULT_KEY), std::logic_error);
}

TEST_F(FacadeTest, TheApplicationFacadeTakesOverTheDefaultCoreAndSharesItsParts) {
  // Registered before AppFacade::Create, so the mediator can only be found afterwards if the new
  // facade uses the core's existing parts. The single "A:X" shows that it is not registered twice.
  Add("A", {"X"});
  AppFacade::Create();
  EXPECT_TRUE(Facade::Instance()->HasMediator("A"));
  log.clear();
  Facade::Instance()->SendNotification("X");
  EXPECT_EQ(log, (std::vector<std::string>{"A:X"}));
}

}  // namespace
