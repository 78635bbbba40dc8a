/*
 * Links notifications and the Lua scripts in both directions. Outgoing ones pass an optional tap
 * and then go to the scripts. In the other direction, the script table "Facade" sends
 * notifications and registers mediators and proxies on the default core, which is made on demand.
 * A mediator registered by a script sits in the view like a native one and passes what it receives
 * to a Lua function.
 */
#include "ui/mvc/NotificationScript.h"

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaVectorValue.h"
#include "ui/mvc/Facade.h"

namespace {
std::function<void(const Notification&)>& Tap() {
  static std::function<void(const Notification&)> tap;
  return tap;
}
}  // namespace

void NotificationScript::SetTap(std::function<void(const Notification&)> tap) { Tap() = std::move(tap); }

void NotificationScript::HandToScripts(const Notification& notification) {
  // Calling an empty std::function throws, so the tap runs only when one is set; passing an empty
  // function to SetTap turns it off again.
  if (Tap()) Tap()(notification);
  // When called from Facade::NotifyObservers, the pointer refers to a local copy that is gone once
  // that method returns.
  LuaClient::loadLuaFunc("{\"funcid\":999}", &notification);
}

void ScriptMediator::HandleNotification(const Notification& notification) {
  // Without a Lua function or a running main state the notification is dropped quietly.
  if (!handler_.isFunction()) return;
  engine::LuaState* state = LuaClient::GetMainState();
  if (state == nullptr) return;
  state->Call<void>(handler_, &notification);
}

namespace {

// What the scripts call on the default core.
struct FacadeScript {
  static void CreateAppFacade() { AppFacade::Create(); }
  static void SendNotification(std::string name, engine::LuaRef body) {
    std::any value;
    // An invalid reference leaves the any empty, so listeners see no body at all. A valid one
    // travels as a LuaRef, for which NotificationBodyText gives the type name.
    if (body.valid()) value = std::move(body);
    Facade::Instance()->SendNotification(name, std::move(value));
  }
  static void RegisterMediator(std::string name, std::vector<std::string> interests, engine::LuaRef handler) {
    Facade::Instance()->RegisterMediator(
        std::make_shared<ScriptMediator>(std::move(name), std::move(interests), std::move(handler)));
  }
  static bool RemoveMediator(std::string name) { return Facade::Instance()->RemoveMediator(name) != nullptr; }
  static bool HasMediator(std::string name) { return Facade::Instance()->HasMediator(name); }
  static void RegisterProxy(std::string name, engine::LuaRef data) {
    std::any value;
    // Stored as a LuaRef, the exact type that RetrieveProxyData casts to; a plain C++ value would
    // come back to the scripts as nil.
    if (data.valid()) value = std::move(data);
    Facade::Instance()->RegisterProxy(std::make_shared<Proxy>(std::move(name), std::move(value)));
  }
  // The data of a proxy the scripts registered; nil for any other.
  static engine::LuaRef RetrieveProxyData(std::string name) {
    std::shared_ptr<Proxy> proxy = Facade::Instance()->RetrieveProxy(name);
    if (!proxy) return {};
    if (const auto* ref = std::any_cast<engine::LuaRef>(&proxy->Data)) return *ref;
    return {};
  }
  static bool RemoveProxy(std::string name) { return Facade::Instance()->RemoveProxy(name) != nullptr; }
};

struct NotificationFace {
  // A null notification gives the same text as one without a body.
  static std::string BodyText(Notification* n) { return n ? NotificationBodyText(n->Body) : "null"; }
};

// Creating the application facade, registering proxies and mediators and
// sending notifications.
const bool kFacadeFace = ScriptBindings::Face("Facade", R"(
  CreateAppFacade SendNotification RegisterMediator RemoveMediator HasMediator RegisterProxy RetrieveProxyData
  RemoveProxy
)");

// The constant exists for its initialiser, which hands the registrar to ScriptBindings during
// static initialisation. The names bound here are the same eight as in the Face list above.
const bool kFacadeBindings = ScriptBindings::Add("Facade", [] {
  engine::LuaBinding::Class<FacadeScript>("Facade")
      .Static("CreateAppFacade", &FacadeScript::CreateAppFacade)
      .Static("SendNotification", &FacadeScript::SendNotification)
      .Static("RegisterMediator", &FacadeScript::RegisterMediator)
      .Static("RemoveMediator", &FacadeScript::RemoveMediator)
      .Static("HasMediator", &FacadeScript::HasMediator)
      .Static("RegisterProxy", &FacadeScript::RegisterProxy)
      .Static("RetrieveProxyData", &FacadeScript::RetrieveProxyData)
      .Static("RemoveProxy", &FacadeScript::RemoveProxy);
  // GameLogic's call that makes the application's facade (the framework
  // declared the class table "GameLogic"; its registrar runs first).
  if (engine::LuaClassInfo* info = engine::LuaObjects::FindNamed("GameLogic"))
    info->statics["AppFacadeInit"] =
        std::make_unique<engine::detail::StaticCall<void>>("AppFacadeInit", &FacadeScript::CreateAppFacade);
  // Body is a std::any and is not bound as a field, so scripts read it as text through BodyText or
  // ToString.
  engine::LuaBinding::Class<Notification>("Notification")
      .Field("Name", &Notification::Name)
      .Method("ToString", &Notification::ToString)
      .Static("BodyText", &NotificationFace::BodyText);
});

}  // namespace
