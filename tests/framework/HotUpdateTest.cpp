// Scripts from the hot-update folders run only with a good signature; the
// shipped copy is trusted; enciphered scripts are deciphered.
#include "AssetsFixture.h"
#include "LogCapture.h"
#include "framework/crypto/AES.h"
#include "framework/resources/HotUpdateFiles.h"
#include "platform/script/LuaState.h"

#include <lua.hpp>

namespace fs = std::filesystem;

namespace {

// Runs a script and reads back the global it sets.
std::string RunScript(const HotUpdateFiles::Script& script) {
  engine::LuaState lua;
  EXPECT_TRUE(lua.DoString(script.code, "=test").ok());
  lua_State* L = lua.L();
  lua_getglobal(L, "who");
  std::string who = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  return who;
}

}  // namespace

TEST_F(AssetsTest, HotUpdateScriptWithBadSignatureIsRefusedAndGoodOneRuns) {
  TempFolder::WriteFile(tmp_ / "content/Lua/Main.lua", "who = 'shipped'");
  const fs::path hot = HotFolder() / "Main.lua";
  TempFolder::WriteFile(hot, "who = 'hot'");
  UseSigningKey();

  struct Case {
    const char* what;
    std::function<void()> prepare;
    const char* runs;
    const char* reported;
  } cases[] = {
      {"unsigned", [] {}, "shipped", "(no signature file)"},
      {"signature of other bytes",
       [&] {
         Sign(hot);
         TempFolder::WriteFile(hot, "who = 'tampered'");
       },
       "shipped", "(signature does not verify)"},
      {"garbage signature", [&] { TempFolder::WriteFile(HotUpdateSignature::SignaturePath(hot), "@@@"); }, "shipped",
       "(signature file is not Base64)"},
      {"good signature",
       [&] {
         TempFolder::WriteFile(hot, "who = 'hot'");
         Sign(hot);
       },
       "hot", nullptr},
  };
  for (const Case& c : cases) {
    c.prepare();
    LogCapture log;
    auto script = HotUpdateFiles::ReadScript("Main.lua");
    ASSERT_TRUE(script.has_value()) << c.what;
    EXPECT_EQ(RunScript(*script), c.runs) << c.what;
    if (c.reported)
      EXPECT_TRUE(log.Contains(c.reported)) << c.what;
    else
      EXPECT_EQ(log.Count(engine::LogKind::Error), 0) << c.what;
  }
  // With no key set nothing from the hot-update folder verifies.
  HotUpdateSignature::PublicKeyPem.clear();
  EXPECT_EQ(RunScript(*HotUpdateFiles::ReadScript("Main.lua")), "shipped");
  EXPECT_FALSE(HotUpdateFiles::ReadScript("../secret.lua").has_value());
}

TEST_F(AssetsTest, EncipheredSignedScriptIsDeciphered) {
  const fs::path hot = HotFolder() / "Tool/utils.lua";
  TempFolder::WriteFile(hot, "who = 'ciphered'");
  ASSERT_TRUE(AES::AESFileEncrypt(hot, ABConst::AesKey));
  UseSigningKey();
  Sign(hot);
  auto script = HotUpdateFiles::ReadScript("Tool/utils.lua");
  ASSERT_TRUE(script.has_value());
  EXPECT_TRUE(script->hotUpdate);
  EXPECT_EQ(RunScript(*script), "ciphered");
}

// Compiled code runs only from a signed hot-update file: the same compiled
// bytes unsigned, put in place of a signed text file, or shipped in the
// content are refused; the machine falls back to the next copy or reports
// the file.
TEST_F(AssetsTest, CompiledScriptRunsOnlyFromASignedHotUpdate) {
  std::string compiled;
  {
    engine::LuaState maker;
    ASSERT_TRUE(maker.DoString("dumped = string.dump(function() who = 'compiled' end)").ok());
    lua_getglobal(maker.L(), "dumped");
    size_t length = 0;
    const char* bytes = lua_tolstring(maker.L(), -1, &length);
    compiled.assign(bytes, length);
  }
  TempFolder::WriteFile(tmp_ / "content/Lua/Main.lua", "who = 'shipped'");
  TempFolder::WriteFile(tmp_ / "content/Lua/Tool/Shipped.lua", compiled);
  const fs::path hot = HotFolder() / "Main.lua";
  TempFolder::WriteFile(hot, compiled);
  UseSigningKey();

  auto run = [](const std::string& file) {
    engine::LuaState lua;
    lua.SetFileReader(HotUpdateFiles::Reader());
    const bool ok = lua.DoFile(file).ok();
    lua_getglobal(lua.L(), "who");
    std::string who = lua_isstring(lua.L(), -1) ? lua_tostring(lua.L(), -1) : "";
    lua_pop(lua.L(), 1);
    return std::pair{ok, who};
  };
  {
    LogCapture log;
    EXPECT_EQ(run("Main.lua"), (std::pair{true, std::string("shipped")})) << "unsigned";
    EXPECT_TRUE(log.Contains("(no signature file)"));
  }
  {
    // A good signature of a text file, then compiled bytes put in its place.
    TempFolder::WriteFile(hot, "who = 'hot text'");
    Sign(hot);
    TempFolder::WriteFile(hot, compiled);
    LogCapture log;
    EXPECT_EQ(run("Main.lua"), (std::pair{true, std::string("shipped")})) << "swapped under a signature";
    EXPECT_TRUE(log.Contains("(signature does not verify)"));
  }
  Sign(hot);
  EXPECT_EQ(run("Main.lua"), (std::pair{true, std::string("compiled")})) << "signed";
  {
    LogCapture log;
    EXPECT_EQ(run("Tool/Shipped.lua"), (std::pair{false, std::string()})) << "shipped";
    EXPECT_TRUE(log.Contains("is compiled code; scripts load as text only"));
  }
}
