// The script state: the loader under the content root, the decipher hook,
// calls with typed arguments and results, errors, modules and the looper.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/script/LuaLooper.h"

namespace engine {
namespace {

using LuaStateTest = test::ScriptFixture;

// Passed to a script as its number and read back from one: Side::Right prints as 2 in Describe
// below, and the 1 that Echo returns comes back as Side::Left.
enum class Side { Left = 1, Right = 2 };

TEST_F(LuaStateTest, FilesAndModulesComeFromTheScriptFolder) {
  // `loaded` ends up as a number, 2 after the two DoFile calls below, so it also serves as a
  // global that exists but is not a function.
  WriteScript("Tool/utils.lua", "loaded = (loaded or 0) + 1\nfunction luaFuncLoader(json) return #json end\n");
  WriteScript("Game/Helper.lua", "local M = {}\nfunction M.Sum(a, b) return a + b end\nreturn M\n");
  // The require runs while Main.lua itself is loading, so DoFile succeeds only if the dotted name
  // resolves to Game/Helper.lua under the same script folder.
  WriteScript("Main.lua", "local h = require 'Game.Helper'\nfunction Main() return h.Sum(2, 3) end\n");

  ASSERT_TRUE(lua->DoFile("Tool/utils.lua"));
  ASSERT_TRUE(lua->DoFile("Tool/utils"));  // the extension may be left out
  ASSERT_TRUE(lua->DoFile("Main.lua"));
  // A global of another type gives the same error as a missing one: the number 2 cannot be called.
  EXPECT_EQ(lua->Call<int>("loaded").error, "no function 'loaded'");
  // The raw string {"funcid":1} is 12 characters long, which is what #json returns; a lost or
  // escaped quote would change the count.
  EXPECT_EQ(lua->Call<int>("luaFuncLoader", std::string(R"({"funcid":1})")).value_or(0), 12);
  EXPECT_EQ(lua->Call<int>("Main").value_or(0), 5);

  LuaResult<LuaRef> helper = lua->Require("Game.Helper");
  ASSERT_TRUE(helper.ok()) << helper.error;
  EXPECT_TRUE(helper.value->isTable());
  // The two lookups differ only in what they find: an absent name gives a reference that is not
  // valid, with no result object to check.
  EXPECT_TRUE(lua->GetFunction("luaFuncLoader").isFunction());
  EXPECT_FALSE(lua->GetFunction("Missing").valid());
  // References must not keep their values on the Lua stack. A leftover slot here would mean that
  // one of the loads, calls or lookups above was unbalanced.
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

// A script that never returns or allocates without end becomes a script
// error with its traceback; each call from the game has the whole budget.
TEST_F(LuaStateTest, RunawayScriptsEndAsScriptErrors) {
  // The defaults are shared by the whole process and a state takes them when it is constructed.
  // They are lowered just around the constructor, so the fixture's own state and later tests keep
  // the normal limits.
  LuaState::Limits saved = LuaState::DefaultLimits();
  // Five million instructions, and 64 << 20 = 67,108,864 bytes, which the memory error below
  // prints as 64 MB.
  LuaState::DefaultLimits() = {5'000'000, std::size_t{64} << 20};
  LuaState bounded;
  LuaState::DefaultLimits() = saved;
  // Each function meets the limits differently. Guarded catches the error inside an endless loop,
  // so the budget must also end the code around the pcall. Work shows that the budget starts
  // afresh for each call: 200,000 rounds of at least two instructions are 400,000, and twenty such
  // calls make 8 million, more than one budget. Its result is 200000 * 200001 / 2 = 20000100000,
  // and 20000100000 % 1000003 = 40000.
  ASSERT_TRUE(
      bounded.DoString("function Spin() local i = 0 while true do i = i + 1 end end\n"
                       "function Hoard() local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1000) .. i end end\n"
                       "function Guarded() while true do pcall(function() while true do end end) end end\n"
                       "function Work(n) local s = 0 for i = 1, n do s = s + i end return s % 1000003 end\n"));
  const struct {
    const char* function;
    const char* error;
  } cases[] = {{"Spin", "budget of 5000000 instructions"},
               {"Hoard", "memory past its cap of 64 MB"},
               {"Guarded", "budget of 5000000 instructions"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    LuaResult<void> result = bounded.Call<void>(c.function);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    // The chunk was given no name, so its functions appear in the traceback under DoString.
    EXPECT_NE(result.traceback.find("in function <DoString:"), std::string::npos) << result.traceback;
    // An aborted call must unwind completely, as the same state is used again for the next case
    // and for the Work calls.
    EXPECT_EQ(lua_gettop(bounded.L()), 0);
  }
  // The state goes on, and many calls each within the budget all run.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(bounded.Call<int>("Work", 200000).value_or(0), 40000) << i;
  // A stop signal ends a running script at its next count.
  LuaState::Interrupt(true);
  // The signal is raised before the call, so the one thread both sets it and sees its effect. Spin
  // would otherwise end with the budget error, which is why the text is checked.
  LuaResult<void> stopped = bounded.Call<void>("Spin");
  // Interrupt is static and not tied to `bounded`, so it is lowered before anything else runs a
  // script.
  LuaState::Interrupt(false);
  EXPECT_NE(stopped.error.find("script stopped"), std::string::npos) << stopped.error;
}

// A script cannot run a command, load native code or lift its own budget:
// each such function raises an error naming it (reported once), nothing it
// asked for happens, and a script that tried still ends at its budget and at
// a stop signal.
TEST_F(LuaStateTest, ScriptsCannotRunCommandsNorLiftTheirBudget) {
  // As in the test above, the small limits are in place only while `bounded` is constructed.
  LuaState::Limits saved = LuaState::DefaultLimits();
  LuaState::DefaultLimits() = {5'000'000, std::size_t{64} << 20};
  LuaState bounded;
  LuaState::DefaultLimits() = saved;
  // The commands in the first two cases would create this file, so its absence at the end shows
  // that neither of them ran.
  const std::filesystem::path marker = root / "ran";
  const struct {
    const char* name;
    std::string code;
  } cases[] = {
      {"os.execute", "os.execute('touch " + marker.string() + "')"},
      {"io.popen", "io.popen('touch " + marker.string() + "')"},
      {"package.loadlib", "package.loadlib('/lib/x86_64-linux-gnu/libc.so.6', 'system')"},
      {"debug.sethook", "debug.sethook()"},
      {"jit.on", "jit.on()"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading this chunk only defines the two functions, so the refusal comes from the later
    // calls. Try lets the error escape to the caller; TryThenSpin swallows it and then loops
    // forever. Both are globals that the next case replaces.
    ASSERT_TRUE(bounded.DoString("function Try() " + c.code +
                                 " end\n"
                                 "function TryThenSpin() pcall(function() " +
                                 c.code + " end) local i = 0 while true do i = i + 1 end end\n"));
    LuaResult<void> tried = bounded.Call<void>("Try");
    EXPECT_FALSE(tried.ok());
    EXPECT_NE(tried.error.find(std::string(c.name) + " is not available to scripts"), std::string::npos) << tried.error;
    // The log is not cleared between cases. The count still works because each message carries its
    // own function name, and it is taken before TryThenSpin hits the same refusal again.
    EXPECT_EQ(Count(LogKind::Warning, std::string(c.name) + " is not available to scripts"), 1);
    // Caught by the script, the refusal changes nothing: the budget holds,
    // and so does a stop signal.
    LuaResult<void> spun = bounded.Call<void>("TryThenSpin");
    EXPECT_NE(spun.error.find("budget of 5000000 instructions"), std::string::npos) << spun.error;
    LuaState::Interrupt(true);
    LuaResult<void> stopped = bounded.Call<void>("TryThenSpin");
    LuaState::Interrupt(false);
    EXPECT_NE(stopped.error.find("script stopped"), std::string::npos) << stopped.error;
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
}

// Bytecode is refused by each route a script could take: a file, a string from the game, and load
// or loadstring inside a script.
TEST_F(LuaStateTest, CompiledChunksAreRefused) {
  ASSERT_TRUE(lua->DoString("compiled = string.dump(function() return 7 end)"));
  // The escape byte at the front marks precompiled Lua. What follows is junk, so the expected
  // message shows that the chunk was turned away for its kind and not for a parse failure.
  WriteScript("Compiled.lua", std::string("\x1bLJ\x02junk"));
  LuaResult<void> file = lua->DoFile("Compiled.lua");
  EXPECT_NE(file.error.find("scripts load as text only"), std::string::npos) << file.error;
  EXPECT_FALSE(lua->DoString(std::string("\x1bLJ\x02junk")).ok());
  // Inside a script the refusal follows the usual convention of load: nil and a message, with no
  // error raised. Source text still compiles, so e becomes 8.
  ASSERT_TRUE(lua->DoString("a, b = load(compiled) c, d = loadstring(compiled) e = loadstring('return 8')()"));
  // Comparing the error text with an empty string, where ok() would do, makes a failure print the
  // Lua message.
  EXPECT_EQ(lua->DoString("assert(a == nil and b ~= nil and c == nil and e == 8)").error, "");
}

// Only a reader that vouches for one file lets it be compiled code, for a
// file run and a module alike; a chunk that file loads itself is still text
// only, and the same bytes from the search folders stay refused.
TEST_F(LuaStateTest, CompiledChunksLoadOnlyWhereTheReaderAllowsThem) {
  // The dumped function counts its runs in `ran` and returns a value, so one chunk can serve both
  // as a file to run and as a module.
  ASSERT_TRUE(lua->DoString("compiled = string.dump(function() ran = (ran or 0) + 1 return 'module' end)"));
  lua_getglobal(lua->L(), "compiled");
  size_t length = 0;
  // The length is needed because bytecode may hold zero bytes. The pointer belongs to Lua and is
  // good only while the string is on the stack, so the bytes are copied before the pop.
  const char* bytes = lua_tolstring(lua->L(), -1, &length);
  const std::string compiled(bytes, length);
  lua_pop(lua->L(), 1);
  WriteScript("Folder.lua", compiled);
  // The second field of SuppliedScript is the permission to be compiled code. Vouched and Plain
  // hand over the same bytes and differ in that flag alone; Folder.lua gets nullopt and is
  // therefore read from the script folder.
  lua->SetFileReader([&](const std::string& relative) -> std::optional<LuaState::SuppliedScript> {
    if (relative == "Vouched.lua" || relative == "Mod/Vouched.lua") return LuaState::SuppliedScript{compiled, true};
    if (relative == "Plain.lua") return LuaState::SuppliedScript{compiled, false};
    return std::nullopt;
  });
  // `runs` stands both for the expected success of the load and for the expected value of `ran`,
  // so a refused chunk must also have had no effect.
  const struct {
    bool require;
    const char* name;
    bool runs;
  } cases[] = {{false, "Vouched.lua", true},
               {true, "Mod.Vouched", true},
               {false, "Plain.lua", false},
               {false, "Folder.lua", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set back for each case, so that `ran` counts this load only: 1 when the chunk ran, 0 when it
    // was refused.
    ASSERT_TRUE(lua->DoString("ran = 0"));
    const bool ok = c.require ? lua->Require(c.name).ok() : lua->DoFile(c.name).ok();
    EXPECT_EQ(ok, c.runs);
    EXPECT_TRUE(lua->DoString(std::string("assert(ran == ") + (c.runs ? "1" : "0") + ")"));
  }
  // The permission belongs to the one supplied file: the module stays loaded with its value, while
  // load on the same bytes still gives nil.
  EXPECT_TRUE(lua->DoString("assert(require('Mod.Vouched') == 'module' and load(compiled) == nil)"));
}

TEST_F(LuaStateTest, NamesThatLeaveTheScriptFolderAreRefused) {
  // The file sits next to the scripts folder, one level above what names may reach. The temporary
  // stream closes at the end of the statement, so the text is on disk before any load.
  std::ofstream(root / "secret.lua") << "leaked = true";
  // The name link.lua has nothing suspicious in it, so checking the text of names is not enough;
  // the place the link resolves to has to count.
  std::filesystem::create_symlink(root / "secret.lua", root / "scripts" / "link.lua");
  struct Case {
    bool require;
    const char* name;
  };
  // Parent steps, an absolute path and the link, each tried as a file name or as a module name,
  // since the two kinds of name are turned into paths differently.
  const Case cases[] = {{false, "../secret.lua"}, {false, "/etc/passwd"}, {false, "link.lua"},
                        {true, "..secret"},       {true, "link"},         {true, "../secret"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors() counts all recorded lines, so the log is emptied to make the 1 below belong to this
    // name.
    lines.clear();
    bool ok = c.require ? lua->Require(c.name).ok() : lua->DoFile(c.name).ok();
    EXPECT_FALSE(ok);
    EXPECT_EQ(Errors(), 1);
  }
  // A failed result is not enough by itself; this shows that the outside file was not run on the
  // way to the failure.
  EXPECT_TRUE(lua->DoString("assert(leaked == nil)"));
}

TEST_F(LuaStateTest, TaggedFilesGoThroughTheDecipherHook) {
  // A stand-in cipher: the body is the script reversed.
  lua->SetDecryptHook("AESEncrypt", [](std::string_view body) -> std::optional<std::string> {
    // Returning nullopt is how a hook reports failure. Broken.lua consists of the tag alone, so
    // its body is empty and it takes this path.
    if (body.empty()) return std::nullopt;
    return std::string(body.rbegin(), body.rend());
  });
  std::string plain = "secretValue = 7";
  WriteScript("Enc.lua", "AESEncrypt" + std::string(plain.rbegin(), plain.rend()));
  // Reversed, the body reads "return 7", so the module's value is a number.
  WriteScript("Mod/Enc.lua", "AESEncrypt" + std::string("7 nruter"));
  WriteScript("Broken.lua", "AESEncrypt");
  WriteScript("Plain.lua", "plainValue = 8");

  ASSERT_TRUE(lua->DoFile("Enc.lua"));
  // An untagged file must bypass the hook: reversed, its text would not even parse.
  ASSERT_TRUE(lua->DoFile("Plain.lua"));
  EXPECT_TRUE(lua->DoString("assert(secretValue == 7 and plainValue == 8)"));
  LuaResult<LuaRef> mod = lua->Require("Mod.Enc");
  ASSERT_TRUE(mod.ok()) << mod.error;
  // A module may return any value, not just a table, and the reference keeps its type.
  EXPECT_EQ(mod.value->type(), LUA_TNUMBER);

  lines.clear();
  LuaResult<void> broken = lua->DoFile("Broken.lua");
  EXPECT_NE(broken.error.find("cannot decipher script file 'Broken.lua'"), std::string::npos) << broken.error;
  EXPECT_EQ(Errors(), 1);
}

TEST_F(LuaStateTest, FileReaderComesFirstAndFoldersServeWhatItLeaves) {
  WriteScript("Main.lua", "who = 'folder'");
  WriteScript("Mod/Shipped.lua", "return 'shipped'");
  // Records each path the reader is asked for, so that the test can also show what it was not
  // asked for.
  std::vector<std::string> asked;
  // The reader sees paths relative to the script folder, with separators and the extension already
  // in place. Returning nullopt means "not mine" and sends the search on to the folder.
  lua->SetFileReader([&](const std::string& relative) -> std::optional<LuaState::SuppliedScript> {
    asked.push_back(relative);
    if (relative == "Main.lua") return LuaState::SuppliedScript{"who = 'reader'"};
    if (relative == "Mod/Given.lua") return LuaState::SuppliedScript{"return 'given'"};
    if (relative == "Bad.lua") return LuaState::SuppliedScript{"this is not lua"};
    return std::nullopt;
  });
  // Asked for as "Main", yet the reader matches "Main.lua", so the extension is added before the
  // reader is consulted. The folder holds a Main.lua too, and `who` tells which one ran.
  ASSERT_TRUE(lua->DoFile("Main"));
  EXPECT_TRUE(lua->DoString("assert(who == 'reader')"));
  struct Case {
    const char* module;
    const char* value;
  };
  const Case cases[] = {{"Mod.Given", "given"}, {"Mod.Shipped", "shipped"}};
  for (const Case& c : cases) {
    LuaResult<LuaRef> mod = lua->Require(c.module);
    ASSERT_TRUE(mod.ok()) << c.module << ": " << mod.error;
    // Requires the module a second time from inside a script, which must give the same value as
    // the call from C++.
    EXPECT_TRUE(lua->DoString(std::string("assert(require('") + c.module + "') == '" + c.value + "')")) << c.module;
  }
  // Broken text from the reader is an error, not a miss; names that leave
  // the folder never reach the reader.
  lines.clear();
  EXPECT_FALSE(lua->DoFile("Bad.lua").ok());
  EXPECT_EQ(Errors(), 1);
  EXPECT_FALSE(lua->DoFile("../secret.lua").ok());
  // A refusal alone could also come from the reader finding nothing, so the recorded paths are
  // checked as well.
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "../secret.lua"), 0);
}

TEST_F(LuaStateTest, CallsPassTypedArgumentsAndReadTypedResults) {
  ASSERT_TRUE(lua->DoString(R"(
    function Echo(v) return v end
    function Describe(b, i, f, s, e, t)
      return string.format("%s %d %.2f %s %d %s %d", tostring(b), i, f, s, e, t.name, #t)
    end
    function Nothing() end
    function Many() return 1, 2, 3 end)"));

  // One string key and the integer keys 1 and 2, so inside Describe t.name is "box" and #t is 2.
  LuaRef table = lua->NewTable();
  lua->SetField(table, "name", std::string("box"));
  lua->SetField(table, 1, 10);
  lua->SetField(table, 2, 20);
  // One argument for each supported kind, in order: boolean, integer, float, C string, enum,
  // table. The last 2 is the table's length, and the 2 before "box" is Side::Right.
  EXPECT_EQ(lua->Call<std::string>("Describe", true, -3, 0.25f, "text", Side::Right, table).value_or(""),
            "true -3 0.25 text 2 box 2");

  EXPECT_EQ(lua->Call<int>("Echo", 42).value, 42);
  // 2^50 is far outside 32 bits but below 2^53, so a Lua number, which is a double, holds it
  // exactly.
  EXPECT_EQ(lua->Call<long long>("Echo", 1LL << 50).value, 1LL << 50);
  EXPECT_EQ(lua->Call<double>("Echo", 0.5).value, 0.5);
  EXPECT_EQ(lua->Call<bool>("Echo", false).value, false);
  // The embedded zero shows that strings cross in both directions by length; stopping at the
  // terminator would leave just "a".
  EXPECT_EQ(lua->Call<std::string>("Echo", std::string("a\0b", 3)).value, std::string("a\0b", 3));
  EXPECT_EQ(lua->Call<Side>("Echo", Side::Left).value, Side::Left);
  EXPECT_TRUE(lua->Call<LuaRef>("Echo", table).value->isTable());
  // A call that asks for one value gets the first of the three results, and the rest are dropped.
  EXPECT_EQ(lua->Call<int>("Many").value, 1);

  // No result is no value, not an error; a result of another type is one.
  LuaResult<int> none = lua->Call<int>("Nothing");
  // Callers that must tell "returned nothing" from "returned a number" have to look at `value`,
  // since ok() is true in both cases.
  EXPECT_TRUE(none.ok());
  EXPECT_FALSE(none.value.has_value());
  EXPECT_EQ(none.value_or(-1), -1);
  EXPECT_EQ(Errors(), 0);

  LuaResult<int> text = lua->Call<int>("Echo", "x");
  EXPECT_EQ(text.error, "bad result from 'Echo' (number expected, got string)");
  // A fraction read as an int is an error and is not cut down to 2.
  LuaResult<int> fraction = lua->Call<int>("Echo", 2.5);
  EXPECT_EQ(fraction.error, "bad result from 'Echo' (number has no integer representation)");
  // Lua treats 1 as true in a condition, but a bool result has to be a real boolean.
  LuaResult<bool> number = lua->Call<bool>("Echo", 1);
  EXPECT_EQ(number.error, "bad result from 'Echo' (boolean expected, got number)");
  // One report for each of the three bad results; the empty result before them added none.
  EXPECT_EQ(Errors(), 3);
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

TEST_F(LuaStateTest, ScriptErrorsAreReportedOnceWithTheirTraceback) {
  WriteScript("Bad.lua", "local x = \n");  // a syntax error
  WriteScript("Mod/Bad.lua", "return {\n");
  // The leading @ marks the chunk name as a file name, so messages begin with "boom.lua:1:". The
  // `strict` table raises an error when an absent key is read, so looking up "strict.Missing" runs
  // script code that fails.
  ASSERT_TRUE(
      lua->DoString("function Boom() local t = nil; return t.x end\n"
                    "function Raise() error({code = 5}) end\n"
                    "strict = setmetatable({}, {__index = function(_, k) error('no global ' .. k) end})",
                    "@boom.lua"));
  struct Case {
    std::function<std::string()> run;
    std::string error;
  };
  // Each entry gives one way to fail and a part of the message it must give. A raised value that
  // is not a string has no text of its own, so Raise gets a message naming its type, and an error
  // inside the `strict` lookup comes out as a plain missing function.
  const std::vector<Case> cases = {
      {[&] { return lua->Call("Boom").error; }, "boom.lua:1: attempt to index local 't' (a nil value)"},
      {[&] { return lua->Call("Raise").error; }, "(error object is a table value)"},
      {[&] { return lua->Call("NoSuch").error; }, "no function 'NoSuch'"},
      {[&] { return lua->Call("strict.Missing").error; }, "no function 'strict.Missing'"},
      {[&] { return lua->DoFile("Bad.lua").error; }, "Bad.lua:2:"},
      {[&] { return lua->DoFile("Nope.lua").error; }, "no file 'Nope.lua' in the script folders"},
      {[&] { return lua->Require("Mod.Bad").error; }, "error loading module 'Mod.Bad' from file 'Mod/Bad.lua'"},
      {[&] { return lua->Require("Mod.Nope").error; }, "module 'Mod.Nope' not found"},
      {[&] { return lua->DoString("x = = 1").error; }, "unexpected symbol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    lines.clear();
    std::string error = c.run();
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // An ASSERT, because lines[0] is read next and would be out of range if nothing had been
    // logged.
    ASSERT_EQ(Errors(), 1);
    EXPECT_NE(lines[0].text.find(c.error), std::string::npos) << lines[0].text;
    EXPECT_EQ(lua_gettop(lua->L()), 0);
  }
  LuaResult<void> boom = lua->Call("Boom");
  EXPECT_NE(boom.traceback.find("boom.lua:1: in function"), std::string::npos) << boom.traceback;

  // Outside any call, the traceback text is still there and the stack stays.
  EXPECT_EQ(lua->Traceback().rfind("stack traceback:", 0), 0u);
  // Building the traceback text pushes onto the stack, so it has to clean up after itself.
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

TEST_F(LuaStateTest, JsonModulesAreLoadedAndMissingModulesSayWhy) {
  // A failed assert in the script makes DoString fail. The same broken text goes through both JSON
  // modules because they report differently: cjson raises an error, cjson.safe returns nil and a
  // message. In the lpeg pattern the final -1 demands the end of the input; without it "12,,3"
  // would match on its first number and not give nil.
  EXPECT_TRUE(lua->DoString(R"(
    assert(package.loaded["cjson"] and package.loaded["cjson.safe"], "cjson not preloaded")
    local cjson = require "cjson"
    local safe = require "cjson.safe"
    local t = cjson.decode('{"funcid":998,"params":{"name":"open","param":3}}')
    assert(t.funcid == 998 and t.params.name == "open" and t.params.param == 3)
    assert(cjson.decode(cjson.encode({a = {1, 2}})).a[2] == 2)
    local v, err = safe.decode('{"param":}}')
    assert(v == nil and err ~= nil)
    assert(not pcall(cjson.decode, '{"param":}}'))
    assert(package.loaded["lpeg"], "lpeg not preloaded")
    local lpeg = require "lpeg"
    local digits = lpeg.C(lpeg.R("09")^1)
    local list = lpeg.Ct(digits * ("," * digits)^0) * -1
    local t = lpeg.match(list, "12,3,456")
    assert(t and #t == 3 and t[3] == "456")
    assert(lpeg.match(list, "12,,3") == nil))"));
  EXPECT_EQ(Errors(), 0);

  for (const char* module : {"pb", "struct", "socket.core", "mime.core"}) {
    SCOPED_TRACE(module);
    lines.clear();
    // The search for the message is a plain one (the `true`), as the dot in names like
    // "socket.core" would otherwise match any character. The script requires the module twice so
    // that the count below can show a single warning.
    std::string code = std::string("local ok, err = pcall(require, '") + module +
                       "')\n"
                       "assert(not ok)\n"
                       "assert(err:find(\"module '" +
                       module +
                       "' is not available in this build\", 1, true), err)\n"
                       "assert(not pcall(require, '" +
                       module + "'))";
    EXPECT_TRUE(lua->DoString(code));
    EXPECT_EQ(Count(LogKind::Warning, std::string("module '") + module + "' is not available in this build"), 1)
        << "logged once for two requires";
  }
}

TEST_F(LuaStateTest, LooperCallsTheUpdateFunctionEachFrameAndReportsOnce) {
  // Made before any Update exists, so the looper has to find the function by name later and cannot
  // depend on it at construction.
  LuaLooper looper(*lua);
  Engine::Instance().Step();  // no Update yet: nothing happens
  // `frames` goes up before the error is raised, so failing frames are counted too. The step is
  // fixed at 1/60 s, which the function checks for itself.
  ASSERT_TRUE(lua->DoString(R"(
    frames, total = 0, 0
    function Update(dt, unscaled)
      frames = frames + 1
      total = total + unscaled
      assert(math.abs(dt - 1/60) < 1e-6)
      if failing then error("frame failed") end
    end)"));
  for (int i = 0; i < 3; ++i) Engine::Instance().Step();
  EXPECT_TRUE(lua->DoString("assert(frames == 3, frames); assert(math.abs(total - 3/60) < 1e-6)"));

  ASSERT_TRUE(lua->DoString("failing = true"));
  // Four failures in a row leave one log entry, while the function goes on being called each
  // frame.
  for (int i = 0; i < 4; ++i) Engine::Instance().Step();
  EXPECT_EQ(Count(LogKind::Exception, "frame failed"), 1);
  ASSERT_TRUE(lua->DoString("failing = false"));
  // One good frame between failures makes the looper ready to report again, so the next failure is
  // the second entry.
  Engine::Instance().Step();
  ASSERT_TRUE(lua->DoString("failing = true"));
  Engine::Instance().Step();
  EXPECT_EQ(Count(LogKind::Exception, "frame failed"), 2);
  // 3 good, 4 failing, 1 good and 1 failing frame make 9; the looper did not stop calling after an
  // error.
  EXPECT_TRUE(lua->DoString("assert(frames == 9, frames)"));
}

TEST_F(LuaStateTest, ReferencesOutliveADisposedState) {
  ASSERT_TRUE(lua->DoString("function F() return 1 end"));
  LuaRef fn = lua->GetFunction("F");
  LuaRef copy = fn;  // NOLINT(performance-unnecessary-copy-initialization): the copy is under test
  // Bound to F where the test above used the default name; it is still alive when the state
  // closes.
  LuaLooper looper(*lua, "F");
  EXPECT_TRUE(copy.isFunction());
  // Closes the state while two references and a looper still point to it. They are destroyed after
  // this, at the end of the test, so their clean-up has to cope with a closed state as well.
  lua->Dispose();
  EXPECT_FALSE(fn.valid());
  // A reference into a closed state reports LUA_TNONE, which is distinct from a reference to nil.
  EXPECT_EQ(copy.type(), LUA_TNONE);
  // Use after Dispose comes back as a failed result, through a held reference and for new code
  // alike.
  EXPECT_FALSE(lua->Call<int>(fn).ok());
  EXPECT_FALSE(lua->DoString("x = 1").ok());
  Engine::Instance().Step();  // the looper skips a closed state
}

}  // namespace
}  // namespace engine
