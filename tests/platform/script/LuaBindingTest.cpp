// C++ classes seen from the scripts: methods, methods written as functions,
// fields, statics, checked arguments, and engine objects that die while a
// script holds them.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ScriptFixture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaEvent.h"
#include "platform/script/LuaFunction.h"
#include "platform/script/LuaVectorValue.h"

namespace engine {
namespace {

// Covers the kinds of member a binding has to handle: plain and const fields, const and non-const
// methods, a reference to another bound object, a string view, a throwing method and a static one.
class Hero : public Component {
 public:
  int hp = 10;
  std::string name = "hero";
  // Being const makes the field read-only for scripts; writing to it is one of the refused cases
  // below.
  const int level = 3;

  int Heal(int amount) {
    hp += amount;
    return hp;
  }
  float Scale(float factor, bool twice) const { return static_cast<float>(hp) * factor * (twice ? 2.0f : 1.0f); }
  // The reference cannot stand for nil, so the binding has to check the argument's class and that
  // the object is still alive before calling.
  std::string Meet(Hero& other) const { return name + " meets " + other.name; }
  void Rename(std::string_view text) { name = std::string(text); }
  // The exception must not pass through the Lua state; the script sees it as an ordinary error,
  // "'Fail' failed: no mana".
  int Fail() { throw std::runtime_error("no mana"); }
  static int Twice(int v) { return v * 2; }
};

// A plain object kept alive by its owner (a service, say).
struct Counter {
  // Wide enough for the 2^40 the script adds, which a 32-bit int could not hold.
  long long total = 0;
  void Add(long long n) { total += n; }
};

// The unary + turns a lambda without captures into a plain function pointer, from which the
// binding can read the argument and result types. In Function the object comes first, and a
// lua_State* parameter is filled in by the binding and takes no script argument, so "extra" in
// Slots is argument 1.
void Bind() {
  LuaBinding::Class<Hero>("Hero")
      .Method("Heal", &Hero::Heal)
      .Method("Scale", &Hero::Scale)
      .Method("Meet", &Hero::Meet)
      .Method("Rename", &Hero::Rename)
      .Method("Fail", &Hero::Fail)
      .Field("hp", &Hero::hp)
      .Field("name", &Hero::name)
      .Field("level", &Hero::level)
      .Static("Twice", &Hero::Twice)
      // Script forms that differ from the C++ ones: a plain function of the
      // object, and one that also takes the calling state.
      .Function(
          "HealBy", +[](Hero& h, int a, int b) { return h.Heal(a * b); })
      .Function(
          "Slots", +[](Hero&, lua_State* L, int extra) { return lua_gettop(L) + extra; })
      // Several results: one per element of a tuple, none as nil.
      .Function(
          "Parts", +[](Hero& h, bool some) {
            // An empty optional still takes up its place as nil, so the script gets three results
            // in both cases.
            return std::tuple<int, std::string, std::optional<std::vector<int>>>(
                h.hp, h.name, some ? std::optional<std::vector<int>>({4, 5}) : std::nullopt);
          });
  LuaBinding::Class<Counter>("Counter").Method("Add", &Counter::Add).Field("total", &Counter::total);
}

// Binds the classes and provides two heroes for scripts to use. The members are plain pointers
// that become invalid when their game objects are destroyed, so a test that destroys one must take
// a Ref first if it needs it later.
class LuaBindingTest : public test::ScriptFixture {
 protected:
  void SetUp() override {
    // Runs before each test of this fixture, so declaring the same classes repeatedly in one
    // process has to work.
    Bind();
    ScriptFixture::SetUp();
    hero = GameObject::Create("hero")->AddComponent<Hero>();
    other = GameObject::Create("other")->AddComponent<Hero>();
    other->name = "other";
  }
  Hero* hero = nullptr;
  Hero* other = nullptr;
};

// The string.format arguments are evaluated from left to right, which matters because HealBy
// changes hp after Scale has read it.
TEST_F(LuaBindingTest, ScriptCallsMethodsReadsAndWritesFields) {
  ASSERT_TRUE(lua->DoString(R"(
    function Play(h, o, c)
      local before = h.hp
      local after = h:Heal(5)
      h.name = "Ayla"
      c:Add(2^40); c:Add(1)
      return string.format("%d %d %s %d %s %g %d %d %d", before, after, h:Meet(o), h.level,
                           tostring(h == h), h:Scale(0.5, true), Hero.Twice(21), h:HealBy(2, 3), h:Slots(10))
    end)"));
  Counter counter;
  LuaResult<std::string> result = lua->Call<std::string>("Play", hero, other, &counter);
  ASSERT_TRUE(result.ok()) << result.error;
  // Heal takes hp from 10 to 15; Scale gives 15 * 0.5 * 2 = 15; HealBy(2, 3) adds 6 and returns
  // 21. Slots sees two values on the stack, the object and the 10, and so answers 2 + 10 = 12.
  EXPECT_EQ(*result.value, "10 15 Ayla meets other 3 true 15 42 21 12");
  EXPECT_EQ(hero->hp, 21);
  EXPECT_EQ(hero->name, "Ayla");
  EXPECT_EQ(counter.total, (1LL << 40) + 1);
  EXPECT_EQ(Errors(), 0);
  // An empty stack after the call shows that arguments and results were all popped; leftovers
  // would pile up in a state that lives long.
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

// The call with false tells a nil result from a missing one: "none" and "extra" both read as nil,
// but select("#") counts 3, so the third result was pushed and there is no fourth.
TEST_F(LuaBindingTest, ATupleAnswersOneResultPerElement) {
  ASSERT_TRUE(lua->DoString(R"(
    function Parts(h)
      local hp, name, list = h:Parts(true)
      local a, b, none, extra = h:Parts(false)
      return string.format("%d %s %d,%d %s %s %d", hp, name, list[1], list[2], tostring(none), tostring(extra),
                           select("#", h:Parts(false)))
    end)"));
  LuaResult<std::string> result = lua->Call<std::string>("Parts", hero);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(*result.value, "10 hero 4,5 nil nil 3");
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

// Each snippet runs inside a function of its own and must fail with the exact message, be logged
// once with the same traceback, and leave the stack empty.
TEST_F(LuaBindingTest, WrongArgumentsGiveCheckedErrorsAndTheStateGoesOn) {
  struct Case {
    const char* code;
    const char* error;
  };
  // Checks are stricter than Lua's usual conversions: the string '5' is not taken as a number, and
  // 1.5 is not cut to 1. 2^31 is 2147483648, one more than an int holds, and 0/0 is not a number
  // at all. Calling with a dot, as in h.Heal(5), makes 5 the object, hence the "bad self" wording.
  const std::vector<Case> cases = {
      {"h:Heal('five')", "bad argument #1 to 'Heal' (number expected, got string)"},
      {"h:Heal('5')", "bad argument #1 to 'Heal' (number expected, got string)"},
      {"h:Heal()", "bad argument #1 to 'Heal' (number expected, got no value)"},
      {"h:Heal(1.5)", "bad argument #1 to 'Heal' (number has no integer representation)"},
      {"h:Heal(2^31)", "bad argument #1 to 'Heal' (number has no integer representation)"},
      {"h:Heal(0/0)", "bad argument #1 to 'Heal' (number has no integer representation)"},
      {"h:Scale(2, 1)", "bad argument #2 to 'Scale' (boolean expected, got number)"},
      {"h:Meet({})", "bad argument #1 to 'Meet' (Hero expected, got table)"},
      {"h:Meet(c)", "bad argument #1 to 'Meet' (Hero expected, got Counter)"},
      {"h.Heal(5)", "calling 'Heal' on bad self (Hero expected, got number)"},
      {"local f = h.Heal; f(c, 1)", "calling 'Heal' on bad self (Hero expected, got Counter)"},
      {"Hero.Twice('x')", "bad argument #1 to 'Twice' (number expected, got string)"},
      {"h.hp = 'x'", "bad value for field 'hp' of 'Hero' (number expected, got string)"},
      {"h.level = 4", "bad value for field 'level' of 'Hero' (the field is read-only)"},
      {"h.mana = 1", "cannot set unknown field 'mana' of 'Hero'"},
      {"h:Fail()", "'Fail' failed: no mana"},
      {"h:HealBy(1)", "bad argument #2 to 'HealBy' (number expected, got no value)"},
      {"h.HealBy(5, 1)", "calling 'HealBy' on bad self (Hero expected, got number)"},
      {"h:Slots('x')", "bad argument #1 to 'Slots' (number expected, got string)"},
  };
  Counter counter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Emptied for each case so that the count of one error below refers to this snippet alone.
    lines.clear();
    ASSERT_TRUE(lua->DoString(std::string("function Try(h, c)\n  ") + c.code + "\nend", "@try.lua"));
    LuaResult<void> result = lua->Call("Try", hero, &counter);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("try.lua:2"), std::string::npos) << "the script line comes first: " << result.error;
    EXPECT_NE(result.traceback.find("stack traceback:"), std::string::npos);
    EXPECT_NE(result.traceback.find("try.lua"), std::string::npos) << result.traceback;
    // ASSERT rather than EXPECT, since lines.back() below needs at least one entry.
    ASSERT_EQ(Errors(), 1) << "reported once";
    EXPECT_NE(lines.back().text.find(c.error), std::string::npos);
    EXPECT_EQ(lines.back().stack, result.traceback);
    EXPECT_EQ(lua_gettop(lua->L()), 0);
  }
  // Nothing was changed by the refused calls, and the state still works.
  EXPECT_EQ(hero->hp, 10);
  EXPECT_EQ(hero->level, 3);
  EXPECT_EQ(lua->Call<int>("Hero.Twice", 4).value_or(0), 8);
}

// The script's global "kept" outlives the C++ object. Reading a field of it then gives nil and
// IsNull answers true, while calling a method on it or passing it as an argument raises an error.
TEST_F(LuaBindingTest, EngineObjectHeldByAScriptReadsAsDestroyed) {
  ASSERT_TRUE(lua->DoString(R"(
    function Keep(h) kept = h end
    function Look()
      return string.format("%s %s %s", tostring(IsNull(kept)), tostring(kept.hp), tostring(kept))
    end
    function Use() return kept:Heal(1) end
    function Pass(h) return h:Meet(kept) end)"));
  ASSERT_TRUE(lua->Call("Keep", hero));
  std::string alive = lua->Call<std::string>("Look").value.value_or("");
  // rfind with position 0 tests for a prefix; what follows "Hero: " is left open.
  EXPECT_EQ(alive.rfind("false 10 Hero: ", 0), 0u) << alive;

  // Taken while the hero is alive, because the plain pointer must not be used after the next line.
  Ref<Hero> heroRef(hero);
  DestroyImmediate(hero->gameObject());
  Engine::Instance().Step();
  EXPECT_EQ(*lua->Call<std::string>("Look").value, "true nil Hero (destroyed)");
  LuaResult<int> use = lua->Call<int>("Use");
  EXPECT_NE(use.error.find("calling 'Heal' on bad self (Hero expected, got destroyed Hero)"), std::string::npos)
      << use.error;
  LuaResult<std::string> pass = lua->Call<std::string>("Pass", other);
  EXPECT_NE(pass.error.find("bad argument #1 to 'Meet' (Hero expected, got destroyed Hero)"), std::string::npos)
      << pass.error;
  // A destroyed object is passed to a script as nil.
  EXPECT_EQ(lua->Call<bool>("IsNull", heroRef).value_or(false), true);
}

// A kind of hero with its own face on top of the hero's; a single service
// reached from its class table; values crossing by value.
class Knight : public Hero {
 public:
  // Returns hp after the increase.
  int Charge(int n) { return hp += 10 * n; }
};

struct Service {
  std::map<int, int> counts;
  std::vector<Vector3> points;
  std::optional<std::string> note;
  int Count(const std::map<int, int>& add) {
    for (const auto& [k, v] : add) counts[k] += v;
    return static_cast<int>(counts.size());
  }
  // Adding q.w to x makes the result depend on both arguments, so a point or rotation that arrives
  // wrong shows up.
  Vector3 Move(const Vector3& p, Quaternion q) const { return {p.x + q.w, p.y, p.z}; }
  // One object for the whole process, so its counts and note outlast a single test; the exact
  // checks below hold as long as no other test fills it first.
  static Service& Instance() {
    static Service service;
    return service;
  }
};

// A Property given a getter alone is read-only, and Overloads picks the function by the number of
// arguments. Knight repeats none of Hero's members, since Base makes them reachable.
void BindMore() {
  LuaBinding::Class<Knight>("Knight")
      .Base<Hero>()
      .Method("Charge", &Knight::Charge)
      .Property<int>(
          "power", +[](Knight& k) { return k.hp * 2; }, +[](Knight& k, int v) { k.hp = v / 2; })
      .Property<int>(
          "shown", +[](Knight& k) { return k.level; })
      .Overloads(
          "Hit", +[](Knight& k) { return k.Heal(-1); }, +[](Knight& k, int n) { return k.Heal(-n); });
  // Instance fetches the object through Service::Instance, so scripts call Service.Count(...) with
  // a dot and pass no object.
  LuaBinding::Class<Service>("Service")
      .Instance("Count", &Service::Instance, &Service::Count)
      .Instance("Move", &Service::Instance, &Service::Move)
      .StaticOverloads(
          "Note", +[]() { return Service::Instance().note; },
          +[](std::optional<std::string> n) {
            Service::Instance().note = n;
            return n;
          });
}

// A Knight must be accepted wherever a Hero is expected, both as the object of a method and as an
// argument.
TEST_F(LuaBindingTest, DerivedClassesPropertiesOverloadsAndSingleInstances) {
  BindMore();
  Knight* knight = GameObject::Create("knight")->AddComponent<Knight>();
  ASSERT_TRUE(lua->DoString(R"(
    function Play(k, o)
      k:Heal(5)                      -- the base's method
      k.name = "Sir"                 -- the base's field
      local meet = k:Meet(o)         -- the base's method with a Hero
      local back = o:Meet(k)         -- a Knight taken where a Hero is asked for
      k:Charge(1)
      k.power = 100
      local hits = k:Hit() + k:Hit(4)
      local n = Service.Count({[1] = 2, [5] = 1})
      local p = Service.Move({x = 1, y = 2, z = 3}, {x = 0, y = 0, z = 0, w = 4})
      local before = tostring(Service.Note())
      Service.Note("kept")
      return string.format("%s|%s|%d|%d|%d|%g,%g,%g|%s|%s", meet, back, k.shown, hits, n, p.x, p.y, p.z, before,
                           Service.Note())
    end)"));
  auto result = lua->Call<std::string>("Play", knight, other);
  ASSERT_TRUE(result.ok()) << result.error;
  // Heal gives 15, Charge(1) adds 10 for 25, and setting power to 100 stores hp as 50. Hit() then
  // returns 49 and Hit(4) returns 45, which sum to 94. Count has two keys, and Move gives x = 1 +
  // 4 = 5.
  EXPECT_EQ(*result.value, "Sir meets other|other meets Sir|3|94|2|5,2,3|nil|kept");
  EXPECT_EQ(knight->hp, 45);
  EXPECT_EQ(Service::Instance().counts, (std::map<int, int>{{1, 2}, {5, 1}}));
  EXPECT_EQ(Service::Instance().note, "kept");

  struct Case {
    const char* code;
    const char* error;
  };
  // The argument counts in these messages leave out the object itself: k:Hit(1, 2) is reported as
  // 2. For o:Charge(1) the message is Lua's own, because a plain Hero has no such method and the
  // lookup gives nil.
  const std::vector<Case> cases = {
      {"k:Hit(1, 2)", "wrong number of arguments to 'Hit' (0 or 1 expected, got 2)"},
      {"k:Hit('x')", "bad argument #1 to 'Hit' (number expected, got string)"},
      {"k.shown = 4", "bad value for field 'shown' of 'Knight' (the field is read-only)"},
      {"k.power = 'x'", "bad value for field 'power' of 'Knight' (number expected, got string)"},
      {"o:Charge(1)", "attempt to call method 'Charge' (a nil value)"},
      {"Service.Count({[1] = 'x'})", "bad argument #1 to 'Count' (entry: number expected, got string)"},
      {"Service.Count()", "bad argument #1 to 'Count' (table expected, got no value)"},
      {"Service.Move({x = 1, y = 2}, {x = 0, y = 0, z = 0, w = 1})",
       "bad argument #1 to 'Move' (point with a number z expected)"},
      {"Service.Move({x = 1, y = 2, z = 3}, 5)", "bad argument #2 to 'Move' (rotation expected, got number)"},
      {"Service.Note(1, 2)", "wrong number of arguments to 'Note' (0 or 1 expected, got 2)"},
  };
  // The parameters hide globals of the same name, so the globals are set through _G. With them in
  // place, each case can run as a bare chunk.
  ASSERT_TRUE(lua->DoString("function Set(k, o) _G.k = k; _G.o = o end"));
  ASSERT_TRUE(lua->Call("Set", knight, other));
  for (const Case& c : cases) {
    LuaResult<void> r = lua->DoString(c.code);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.code << ": " << r.error;
  }
  DestroyImmediate(knight->gameObject());
  LuaResult<void> dead = lua->DoString("k:Heal(1)");
  // The message names two classes: Hero, where Heal is declared, and Knight, the class of the
  // object that was destroyed.
  EXPECT_NE(dead.error.find("calling 'Heal' on bad self (Hero expected, got destroyed Knight)"), std::string::npos)
      << dead.error;
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

// Fields of a class table: read and written through the class's functions,
// refused when read-only or of the wrong kind; other keys stay the script's.
struct Settings {
  // Static, so a change made by a script stays for the rest of the process; the test expects to
  // find 1001 and leaves 1002.
  static inline int mode = 1001;
  static int Mode() { return mode; }
  static void SetMode(int m) { mode = m; }
  static std::string Version() { return "v2"; }
  static int Twice(int v) { return 2 * v; }
};

// A key without a declared property, such as Helper, is stored in the class table as in any Lua
// table, and an unknown key reads as nil without an error.
TEST_F(LuaBindingTest, ClassTableFieldsReadAndWriteThroughTheClass) {
  LuaBinding::Class<Settings>("Settings")
      .StaticProperty("mode", &Settings::Mode, &Settings::SetMode)
      .StaticProperty("version", &Settings::Version)
      .Static("Twice", &Settings::Twice);
  // The class is declared after the fixture set the state up, so the state is opened for it here,
  // before any script uses Settings.
  LuaObjects::Open(lua->L());
  ASSERT_TRUE(lua->DoString(R"(
    function Play()
      local before = Settings.mode
      Settings.mode = 1002
      Settings.Helper = function() return 'own' end
      return string.format('%d|%d|%s|%d|%s|%s', before, Settings.mode, Settings.version, Settings.Twice(4),
                           Settings.Helper(), tostring(Settings.missing))
    end)"));
  auto result = lua->Call<std::string>("Play");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(*result.value, "1001|1002|v2|8|own|nil");
  EXPECT_EQ(Settings::mode, 1002);

  struct Case {
    const char* code;
    const char* error;
  };
  for (const Case& c :
       {Case{"Settings.version = 'v3'",
             "bad value for field 'version' of 'Settings' (the field is "
             "read-only)"},
        Case{"Settings.mode = 'level'", "bad value for field 'mode' of 'Settings' (number expected, got string)"},
        Case{"Settings.mode = 1.5",
             "bad value for field 'mode' of 'Settings' (number has no integer representation)"}}) {
    // The leading = makes Lua show the chunk name as it stands, which gives the "settings:1: "
    // prefix expected below.
    LuaResult<void> r = lua->DoString(c.code, "=settings");
    EXPECT_NE(r.error.find(std::string("settings:1: ") + c.error), std::string::npos) << c.code << ": " << r.error;
  }
  EXPECT_EQ(Settings::mode, 1002) << "a refused write changes nothing";
  EXPECT_EQ(lua_gettop(lua->L()), 0);
}

// A scene object with an event the scripts subscribe to, reached as a
// handle through the object.
class Alarm : public Component {
 public:
  Event<int, std::string> rung;
};

// Follows one event through its whole life: subscribing, a failing subscriber, removal, a refused
// subscription, and ringing after the script state has closed.
TEST_F(LuaBindingTest, ScriptFunctionsSubscribeToEventsAndGoWithTheirState) {
  LuaEvent<int, std::string>::Declare("Event(int,string)");
  LuaObjects::Open(lua->L());
  Ref<GameObject> owner = GameObject::Create("alarm");
  Alarm* alarm = owner->AddComponent<Alarm>();
  Ref<Alarm> held(alarm);
  // The lambda captures a Ref instead of the alarm's address and looks the event up when called.
  // Once the alarm is destroyed it answers null, where a stored pointer would dangle.
  LuaBinding::PushHandle<Event<int, std::string>>(lua->L(), [held]() -> Event<int, std::string>* {
    Alarm* a = held.Get();
    return a != nullptr ? &a->rung : nullptr;
  });
  lua_setglobal(lua->L(), "rung");
  ASSERT_TRUE(lua->DoString(R"(
    heard = {}
    function listen(n, text) heard[#heard + 1] = n .. text end
    function broken() error('deaf') end
    rung:Add(listen); rung:Add(broken); rung:Add(function(n) heard[#heard + 1] = 'late' .. n end)
  )"));
  EXPECT_EQ(alarm->rung.size(), 3u);
  // The broken subscriber stands between the other two, so "late1" in the final list shows that
  // its error did not stop those after it.
  alarm->rung.Invoke(1, "a");
  // The two log kinds are added up, so either is accepted, but the failure must be reported
  // exactly once.
  EXPECT_EQ(Count(LogKind::Exception, "deaf") + Count(LogKind::Error, "deaf"), 1) << "a failing subscriber is reported";
  // The same function removes its subscription; a like-bodied other one does not.
  ASSERT_TRUE(lua->DoString(R"(
    removed = rung:Remove(listen)
    notRemoved = rung:Remove(function(n, text) heard[#heard + 1] = n .. text end)
    rung:Remove(broken)
    rung:Invoke(2, 'b')
  )"));
  // The counts are checked inside Lua, so a wrong one comes back as a failed assert with its
  // message in the answer.
  auto answer = lua->DoString("assert(removed and not notRemoved and rung:Count() == 1)");
  EXPECT_TRUE(answer.ok()) << answer.error;
  ASSERT_TRUE(lua->DoString("function joined() return table.concat(heard, ',') end"));
  auto heard = lua->Call<std::string>("joined");
  ASSERT_TRUE(heard.ok()) << heard.error;
  EXPECT_EQ(*heard.value, "1a,late1,late2");
  // Bad subscriptions are script errors naming the operation.
  auto bad = lua->DoString("rung:Add('listen')", "=hook");
  EXPECT_NE(bad.error.find("hook:1: bad argument #1 to 'Add' (function expected, got string)"), std::string::npos)
      << bad.error;

  // A closed state: the held subscriber does nothing and nothing dangles.
  lua->Dispose();
  alarm->rung.Invoke(3, "c");
  EXPECT_EQ(alarm->rung.size(), 1u);
  DestroyImmediate(owner.Get());
}

}  // namespace
}  // namespace engine
