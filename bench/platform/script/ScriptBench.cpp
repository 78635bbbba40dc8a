// Costs of the script channel: a C++ call into a script function with a JSON
// text (the message entry's shape), and script calls into a bound method.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaState.h"

namespace {

// Times the crossing between C++ and Lua in both directions, and a JSON decode inside Lua. Each
// benchmark defines its script function once in a fresh LuaState and then calls it by name in the
// timed loop. Counter is the native object whose method and field the script reaches through
// LuaBinding.
struct Counter {
  int total = 0;
  int Add(int n) {
    total += n;
    return total;
  }
};

void BM_CallScriptWithJsonText(benchmark::State& state) {
  engine::LuaState lua;
  // The script takes only the length of the text, so no JSON parsing is timed: 42 characters plus
  // 1 return 43.
  lua.DoString("function luaFuncLoader(json, value) return #json + value end");
  const std::string json = R"({"funcid":3,"params":{"hp":120,"max":300}})";
  for (auto _ : state) {
    engine::LuaResult<int> r = lua.Call<int>("luaFuncLoader", json, 1);
    benchmark::DoNotOptimize(r.value);
  }
}
BENCHMARK(BM_CallScriptWithJsonText);

void BM_ScriptCallsBoundMethod(benchmark::State& state) {
  engine::LuaBinding::Class<Counter>("Counter").Method("Add", &Counter::Add).Field("total", &Counter::total);
  engine::LuaState lua;
  // The loop runs inside Lua, so one entry from C++ is spread over n bound calls.
  lua.DoString("function Run(c, n) for i = 1, n do c:Add(1) end return c.total end");
  Counter counter;
  const int calls = 1000;
  for (auto _ : state) {
    // The script works on this one object through its pointer, so the total carries over: 1000
    // after the first iteration, 2000 after the second.
    engine::LuaResult<int> r = lua.Call<int>("Run", &counter, calls);
    benchmark::DoNotOptimize(r.value);
  }
  state.SetItemsProcessed(state.iterations() * calls);
}
BENCHMARK(BM_ScriptCallsBoundMethod);

void BM_CjsonDecodeMessage(benchmark::State& state) {
  engine::LuaState lua;
  // The module is held in a local that Decode captures, so require runs once at load and not in
  // each timed call.
  lua.DoString("local cjson = require 'cjson'\nfunction Decode(s) return cjson.decode(s).funcid end");
  const std::string json = R"({"funcid":998,"params":{"name":"open","param":3}})";
  for (auto _ : state) {
    engine::LuaResult<int> r = lua.Call<int>("Decode", json);
    benchmark::DoNotOptimize(r.value);
  }
}
BENCHMARK(BM_CjsonDecodeMessage);

}  // namespace
