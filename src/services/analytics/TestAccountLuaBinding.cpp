// The scripts' face of the sample account record, class "TestAccount":
// TestAccount.New(id, name, sex) makes a record the script owns (it goes
// when the script drops it), whose fields read and write.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "services/analytics/TestAccount.h"

namespace {

// A record held by the script that made it.
struct OwnedTestAccount {
  std::shared_ptr<TestAccount> account;
};

}  // namespace

namespace engine {

template <>
struct LuaValue<OwnedTestAccount> {
  static void Push(lua_State* L, const OwnedTestAccount& owned) {
    std::shared_ptr<TestAccount> account = owned.account;
    LuaObjects::Push(L, LuaObjects::Find(typeid(TestAccount)), nullptr, [account]() -> void* { return account.get(); });
  }
};

}  // namespace engine

namespace {

OwnedTestAccount NewTestAccount(int32_t id, std::string name, int32_t sex) {
  return {std::make_shared<TestAccount>(id, std::move(name), sex)};
}

const bool kTestAccountFace = ScriptBindings::Face("TestAccount", "New id name sex");

const bool kTestAccountBindings = ScriptBindings::Add("TestAccount", [] {
  engine::LuaBinding::Class<TestAccount>("TestAccount")
      .Static("New", &NewTestAccount)
      .Field("id", &TestAccount::id)
      .Field("name", &TestAccount::name)
      .Field("sex", &TestAccount::sex);
});

}  // namespace
