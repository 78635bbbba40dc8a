// The scripts' face of the save model: the class table "LocalSave", whose
// functions call the single save (LocalSave.GetGold() asks the live model):
// the user info, currencies, level, keys and ids; the run snapshot; the
// equipment bag; the cards; the timed boxes and the stage discount; the
// progress records; the stage and challenge progress; and the start-up
// steps. An equipment item crosses in the scripts' dictionary form
// (the JSON text of its map, as UpdateOneEquip takes it); a card as the
// class "CardOne", a handle found again by its id; a drop entry as a table
// {type, id, count, uniqueId}; a server item record as a table of its
// fields {m_nUniqueID, m_nRowID, m_nEquipID, m_nLevel, m_nFragment}, a
// server item reply as {m_arrayEquipItems = {...}}; a skill's run record
// as {SkillId, intValues, floatValues, boolValues} going in and as the class
// "SkillDataOne", a handle found again by its skill id, coming out; lists
// and maps go as tables. The class table also has the fields BattleIn_In
// (read-only), BattleIn_Mode and the slot OnMaxLevelUpdate, which holds the
// script function set last (nil clears it).
#include "save/SaveLuaBinding.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaFunction.h"
#include "platform/script/LuaVectorValue.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipOne.h"
#include "save/net/NetSaveLink.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/protocol/ProtocolReplies.h"
#include "save/snapshot/BattleInBase.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/LocalModelManager.h"

namespace {

// A script function in the save's parameterless slot.
struct ScriptSlotCall {
  // The script function to run. The struct has a name of its own, not a lambda's, so that Push for
  // SlotValue can ask a std::function for exactly this type and get the script's function back out
  // of it.
  engine::LuaFunction function;
  // Runs the function with no arguments and drops its results, as the slot takes and returns
  // nothing. Whatever Call throws goes on to the code that fires the slot.
  void operator()() const { function.Call<void>(); }
};

// The slot's value as the scripts see it: the script function it holds, a
// function calling it when the game filled it, or nil when empty.
struct SlotValue {
  // A copy of the save's std::function on the way out, or the new value on the way in. Wrapping it
  // in a struct lets LuaValue<SlotValue> govern this slot alone, without giving every
  // std::function<void()> the same script form.
  std::function<void()> call;
};

// Calls the save's slot as it is when called.
int CallMaxLevelSlot(lua_State*) {
  // Lua calls this as a plain C function, and a C++ exception must not pass through Lua's own
  // frames. A std::exception from the slot therefore ends here, and the script sees an ordinary
  // return.
  try {
    // The slot is looked up at the moment of the call, not when the function was pushed. A script
    // that kept this function from earlier runs whatever the slot holds by then, and an empty slot
    // makes the call do nothing. Without the test, calling an empty std::function would throw
    // std::bad_function_call.
    if (LocalSave::Instance().OnMaxLevelUpdate) LocalSave::Instance().OnMaxLevelUpdate();
  } catch (const std::exception&) {
  }
  // Zero tells Lua that no results were left on the stack.
  return 0;
}

}  // namespace

namespace engine {

// Setting and reading the slot form a round trip: Read wraps a script's function f in a
// ScriptSlotCall, the save keeps that, and Push later unwraps it, so the script gets f itself and
// not a new function around it.
template <>
struct LuaValue<SlotValue> {
  static void Push(lua_State* L, const SlotValue& slot) {
    // target() gives a pointer only when the stored callable is exactly a ScriptSlotCall, and null
    // for anything else, an empty slot included. This test has to come before the plain one below,
    // since a slot holding a script's function is also non-empty and would otherwise go out as
    // CallMaxLevelSlot.
    if (const auto* script = slot.call.target<ScriptSlotCall>()) {
      script->function.ref().Push(L);
    } else if (slot.call) {
      // A callable set from C++ has no Lua function to hand back. CallMaxLevelSlot stands in for
      // it and carries no copy of the callable, so it follows later changes of the slot.
      lua_pushcfunction(L, &CallMaxLevelSlot);
    } else {
      lua_pushnil(L);
    }
  }
  static bool Read(lua_State* L, int index, SlotValue& out, std::string& problem) {
    // Nil is a valid value here, meaning an empty slot, so it is handled before the function
    // reader gets to see it.
    if (lua_isnil(L, index)) {
      out.call = nullptr;
      return true;
    }
    LuaFunction function;
    // On a value the function reader does not accept, `out` stays as it was and the reader's own
    // problem text goes to the caller.
    if (!LuaValue<LuaFunction>::Read(L, index, function, problem)) return false;
    // Stored as a ScriptSlotCall and not as a lambda, because Push recognises a script's function
    // by this type alone.
    out.call = ScriptSlotCall{std::move(function)};
    return true;
  }
};

// An item as its dictionary map's JSON text; text that is not a JSON map is
// refused.
template <>
struct LuaByValue<LocalSave::EquipOne> : std::true_type {};
template <>
struct LuaValue<LocalSave::EquipOne> {
  static void Push(lua_State* L, const LocalSave::EquipOne& item) {
    // dump() without arguments prints the map on one line with no added spaces. The script gets a
    // text made at this moment, so changing it does not change the item in the save.
    LuaValue<std::string>::Push(L, LocalSave::EquipToDict(item).dump());
  }
  static bool Read(lua_State* L, int index, LocalSave::EquipOne& out, std::string& problem) {
    std::string text;
    if (!LuaValue<std::string>::Read(L, index, text, problem)) return false;
    // The null is the parser callback, which is not used, and false turns exceptions off.
    // Malformed text then gives a discarded value instead of throwing.
    const nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
    // One test covers both kinds of bad text. A discarded value is not an object, and neither is
    // valid JSON of another kind: "{" fails to parse, "[1]" parses to an array, and both are
    // refused here, while "{}" passes.
    if (!map.is_object()) {
      problem = "an item map expected";
      return false;
    }
    // Assigned only after the check, so refused text leaves `out` untouched.
    out = LocalSave::DictToEquip(map);
    return true;
  }
};

namespace {

// Reads the field `name` of the table at `at` into `slot`; a missing field
// keeps the slot's value.
template <typename T>
bool ReadOptionalField(lua_State* L, int at, const char* what, const char* name, T& slot, std::string& problem) {
  // Pushes the field's value, or nil when the table has none, so the value sits at -1 until the
  // pop below. A value supplied by the table's __index metamethod counts as present too.
  lua_getfield(L, at, name);
  bool ok = true;
  if (!lua_isnil(L, -1)) {
    ok = LuaValue<T>::Read(L, -1, slot, problem);
    // Puts the record's and the field's names before the reader's message. A bad level in an item
    // record, for example, is reported as "item record m_nLevel: " followed by what the int reader
    // said.
    if (!ok) problem = std::string(what) + " " + name + ": " + problem;
  }
  // Runs for a missing, a good and a bad field alike, taking off the one value pushed above. The
  // callers read several fields in a row and rely on the stack being as high after each call as
  // before it.
  lua_pop(L, 1);
  return ok;
}

}  // namespace

// A server item record as its fields by name; missing ones keep their
// defaults, as the record's JSON form does.
template <>
struct LuaByValue<GameProtocol::CEquipmentItem> : std::true_type {};
template <>
struct LuaValue<GameProtocol::CEquipmentItem> {
  // Builds a new table with the same five names that Read looks for, so a table pushed here can be
  // given back to any function that takes an item record.
  static void Push(lua_State* L, const GameProtocol::CEquipmentItem& item) {
    // No array slots and five named ones: the string id, set on its own, plus the four numbers
    // from the loop.
    lua_createtable(L, 0, 5);
    LuaValue<std::string>::Push(L, item.m_nUniqueID);
    // The value just pushed is at -1, which puts the table at -2. lua_setfield pops the value, so
    // the table is on top again for the next field and is what remains at the end.
    lua_setfield(L, -2, "m_nUniqueID");
    // The first element spells out the pair type, and the braced ones after it take that type. The
    // four fields travel as doubles, the way Lua numbers are passed, and a double holds whole
    // numbers exactly up to 2 to the power 53.
    for (auto [name, value] : {std::pair<const char*, double>{"m_nRowID", static_cast<double>(item.m_nRowID)},
                               {"m_nEquipID", item.m_nEquipID},
                               {"m_nLevel", item.m_nLevel},
                               {"m_nFragment", item.m_nFragment}}) {
      lua_pushnumber(L, value);
      lua_setfield(L, -2, name);
    }
  }
  static bool Read(lua_State* L, int index, GameProtocol::CEquipmentItem& out, std::string& problem) {
    // Only a real table is taken. Other values are refused here, before lua_getfield is tried on
    // something that may not be indexable.
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "item record");
      return false;
    }
    // Turns an index counted from the top into one counted from the bottom, which keeps naming the
    // table while fields are pushed above it. With 3 values on the stack, -1 becomes 3 + (-1) + 1
    // = 3 and -2 becomes 2; a positive index is kept.
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    const char* what = "item record";
    // The id is read into a local string first, so that the length limit can be applied before the
    // record takes it. It starts as the record's present id, which is what stays when the table
    // has no m_nUniqueID.
    std::string id = out.m_nUniqueID;
    // The chain stops at the first field that fails, and `problem` then names that field. The
    // numbers read before it are already in `out`, so a caller must not use the record after a
    // false return.
    if (!ReadOptionalField(L, at, what, "m_nUniqueID", id, problem) ||
        !ReadOptionalField(L, at, what, "m_nRowID", out.m_nRowID, problem) ||
        !ReadOptionalField(L, at, what, "m_nEquipID", out.m_nEquipID, problem) ||
        !ReadOptionalField(L, at, what, "m_nLevel", out.m_nLevel, problem) ||
        !ReadOptionalField(L, at, what, "m_nFragment", out.m_nFragment, problem))
      return false;
    // The id is held to the length the wire allows.
    if (id.size() > GameProtocol::CEquipmentItem::kMaxUniqueIdLength)
      id.resize(GameProtocol::CEquipmentItem::kMaxUniqueIdLength);
    // Set last, so a failure in one of the numbers leaves the record's id as it was. An id over
    // the limit has been cut by bytes, not by characters; one at or under the limit arrives whole.
    out.m_nUniqueID = std::move(id);
    return true;
  }
};

// A server item reply: only its records cross.
template <>
struct LuaByValue<GameProtocol::CRespItemPacket> : std::true_type {};
template <>
struct LuaValue<GameProtocol::CRespItemPacket> {
  // There is no Push for this type: a reply goes from a script into the save and does not come
  // back. Fields of the reply other than its item list keep the values that `out` came with.
  static bool Read(lua_State* L, int index, GameProtocol::CRespItemPacket& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "item reply");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // A reply table without m_arrayEquipItems is accepted and leaves the list as it was in `out`,
    // so {} reads as a reply with nothing added. The records in the list take the item record form
    // above.
    return ReadOptionalField(L, at, "item reply", "m_arrayEquipItems", out.m_arrayEquipItems, problem);
  }
};

// A skill's run record given by a script, as a table.
template <>
struct LuaByValue<LocalSave::SkillDataOne> : std::true_type {};
template <>
struct LuaValue<LocalSave::SkillDataOne> {
  // Takes the table form only. The way out is the separate specialisation for SkillDataOne*, so a
  // script gives a table and gets a handle.
  static bool Read(lua_State* L, int index, LocalSave::SkillDataOne& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "skill record");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    const char* what = "skill record";
    // SkillId is the one required field. It does not go through ReadOptionalField, which would let
    // a missing id pass and keep the old value, and Find later looks records up by this id.
    lua_getfield(L, at, "SkillId");
    const bool hasId = LuaValue<int32_t>::Read(L, -1, out.SkillId, problem);
    // Popped before the result is looked at, so the early return below leaves nothing extra on the
    // stack.
    lua_pop(L, 1);
    if (!hasId) {
      problem = std::string(what) + " SkillId: " + problem;
      return false;
    }
    // The three lists may be missing and then keep what `out` had. Reading stops at the first bad
    // one, with the earlier lists already stored in `out`.
    return ReadOptionalField(L, at, what, "intValues", out.intValues, problem) &&
           ReadOptionalField(L, at, what, "floatValues", out.floatValues, problem) &&
           ReadOptionalField(L, at, what, "boolValues", out.boolValues, problem);
  }
};

// The snapshot's record of a skill as a handle found again by its skill id
// at each use: nil once the snapshot no longer holds it.
template <>
struct LuaValue<LocalSave::SkillDataOne*> {
  // Searches the snapshot's list from the front and returns the first record with this id, so a
  // second record with the same id is not reached. The pointer leads into the list itself and must
  // not be kept across a change to the list or the snapshot.
  static LocalSave::SkillDataOne* Find(int32_t skillId) {
    // The order matters: the instance is asked for only once it is known to exist, and the list is
    // used only once there is a snapshot. In either case without one, the result is null just as
    // for an unknown id.
    if (!LocalSave::HasInstance() || !LocalSave::Instance().mBattleIn) return nullptr;
    for (LocalSave::SkillDataOne& record : LocalSave::Instance().mBattleIn->skilldataList)
      if (record.SkillId == skillId) return &record;
    return nullptr;
  }
  static void Push(lua_State* L, LocalSave::SkillDataOne* record) {
    // Null is what Find returns for an unknown id, so GetSkillDataOne gives a script nil and not a
    // handle that leads nowhere.
    if (record == nullptr) {
      lua_pushnil(L);
      return;
    }
    // Copied out while the pointer is good. The lambda below captures this number and not the
    // pointer, which may be dead by the time the script uses the handle.
    const int32_t id = record->SkillId;
    // As only the id is kept, a handle held over into a later snapshot reaches that snapshot's
    // record with the same id, if it has one.
    LuaBinding::PushHandle<LocalSave::SkillDataOne>(L, [id] { return Find(id); });
  }
  static bool Read(lua_State* L, int index, LocalSave::SkillDataOne*& out, std::string& problem) {
    // The class is found by its C++ type, so SkillDataOne has to be registered with
    // LuaBinding::Class, as RegisterSaveLuaBindings does. A null from To, whatever its cause,
    // makes the read fail.
    out = static_cast<LocalSave::SkillDataOne*>(
        LuaObjects::To(L, index, LuaObjects::Find(typeid(LocalSave::SkillDataOne)), problem));
    return out != nullptr;
  }
};

// A drop entry as {type = , id = , count = , uniqueId = }.
template <>
struct LuaByValue<LocalSave::DropData> : std::true_type {};
template <>
struct LuaValue<LocalSave::DropData> {
  // Writes the names that Read takes back. The kind goes out as the enum's number and not as its
  // name.
  static void Push(lua_State* L, const LocalSave::DropData& d) {
    lua_createtable(L, 0, 4);
    lua_pushnumber(L, static_cast<int>(d.type));
    lua_setfield(L, -2, "type");
    lua_pushnumber(L, d.id);
    lua_setfield(L, -2, "id");
    lua_pushnumber(L, d.count);
    lua_setfield(L, -2, "count");
    LuaValue<std::string>::Push(L, d.uniqueId);
    lua_setfield(L, -2, "uniqueId");
  }
  static bool Read(lua_State* L, int index, LocalSave::DropData& out, std::string& problem) {
    if (lua_type(L, index) != LUA_TTABLE) {
      problem = detail::Expected(L, index, "drop entry");
      return false;
    }
    const int at = index < 0 ? lua_gettop(L) + index + 1 : index;
    // The reader fills plain ints, while the entry's kind is an enum, so the number waits here and
    // is cast once the loop is done.
    int type = 0;
    // Pairs each name with the int it fills. All three are required: there is no nil test as in
    // ReadOptionalField, so a missing field is handed to the int reader like any other value.
    for (auto [name, slot] : {std::pair{"type", &type}, {"id", &out.id}, {"count", &out.count}}) {
      lua_getfield(L, at, name);
      const bool ok = LuaValue<int>::Read(L, -1, *slot, problem);
      // Comes before the check so that the stack is level again on both the failing and the
      // continuing path.
      lua_pop(L, 1);
      if (!ok) {
        // For a bad count the text starts "drop entry count: " and goes on with the int reader's
        // message.
        problem = std::string("drop entry ") + name + ": " + problem;
        return false;
      }
    }
    // Reached only when all three numbers were read. On a failure the kind in `out` is unchanged,
    // though id and count may already have new values.
    out.type = static_cast<TableTool::PropType>(type);
    lua_getfield(L, at, "uniqueId");
    // The id is optional and never makes the read fail. Only a value of string type is taken: a
    // number, which lua_tostring would convert, is passed over and `out` keeps its id. The text is
    // copied before the pop, because Lua's pointer is only good while the string is still held.
    if (lua_type(L, -1) == LUA_TSTRING) out.uniqueId = lua_tostring(L, -1);
    lua_pop(L, 1);
    return true;
  }
};

// A card of the collection as a handle found again by its id at each use:
// nil once the collection no longer holds it.
template <>
struct LuaValue<LocalSave::CardOne*> {
  static void Push(lua_State* L, LocalSave::CardOne* card) {
    // Lets a function that returns a CardOne* report "no such card" by returning null, which the
    // script sees as nil.
    if (card == nullptr) {
      lua_pushnil(L);
      return;
    }
    // Only the card's id goes into the handle, so the handle survives the collection moving its
    // cards in memory. The pointer itself is needed no longer than this call.
    const int32_t id = card->CardID;
    LuaBinding::PushHandle<LocalSave::CardOne>(L, [id]() -> LocalSave::CardOne* {
      // Asked again at each use. Without a save there is nothing to search, and the handle
      // resolves to null instead of calling Instance().
      return LocalSave::HasInstance() ? LocalSave::Instance().GetCardByID(id) : nullptr;
    });
  }
  static bool Read(lua_State* L, int index, LocalSave::CardOne*& out, std::string& problem) {
    // Works as for the skill record's handle: the class is found by its C++ type, and a null
    // result counts as a failed read, so a function taking a CardOne* is not called with null from
    // here.
    out = static_cast<LocalSave::CardOne*>(
        LuaObjects::To(L, index, LuaObjects::Find(typeid(LocalSave::CardOne)), problem));
    return out != nullptr;
  }
};

}  // namespace engine

namespace {

using S = LocalSave;
using Item = LocalSave::EquipOne;

// The save loads; the request sender's queue files live in its folders.
void InitSaveData() {
  // The script's LocalSave.InitData is bound to this function and not to S::InitData, so that
  // loading and handing over the two folders stay one step. Binding the member directly would
  // leave the request sender without its folders.
  LocalSave::Instance().InitData();
  Zek::Net::NetSaveLink::SetSaveFolder(SaveFiles::SaveFolder());
  Zek::Net::NetSaveLink::SetDataFolder(SaveFiles::DataFolder());
}
// A plain function, as Static needs, that finds the manager when it is called. Registering it
// therefore touches no table.
void InitializeAllTables() { TableTool::LocalModelManager::Instance().InitializeAll(); }
// The item table, whose kind lists the scripts fill once after loading.
TableTool::Equip_equipModel* EquipTable() { return TableTool::LocalModelManager::Instance().Equip_equip(); }

// Functions whose script form differs from the C++ one.
struct SaveScript {
  // Scripts have no LoginType, so the number is cast to the enum here, and GetLoginType casts it
  // back the other way.
  static void SetUserID(int32_t loginType, std::string id, std::string name) {
    S::Instance().SetUserID(static_cast<S::LoginType>(loginType), id, name);
  }
  static int32_t GetLoginType() { return static_cast<int32_t>(S::Instance().GetLoginType()); }
  // The save has two functions of this name. Giving each its own wrapper makes their addresses
  // unambiguous; the script sees one Modify_drop that picks between them by its argument.
  static void Modify_drop(std::vector<std::string> texts) { S::Instance().Modify_drop(texts); }
  static void Modify_dropOne(std::string text) { S::Instance().Modify_drop(text); }
  static void UpdateOneEquip(std::string dict) { S::Instance().UpdateOneEquip(dict); }
  static std::optional<Item> GetEquipByUniqueID(std::string id) {
    // The save returns a pointer to its own item, or null when it has none. The script is given a
    // copy instead, so it holds no pointer into the bag, and null becomes an empty optional.
    const Item* item = S::Instance().GetEquipByUniqueID(id);
    return item != nullptr ? std::optional<Item>(*item) : std::nullopt;
  }
  static std::optional<Item> GetPropByID(int32_t id) {
    const Item* item = S::Instance().GetPropByID(id);
    return item != nullptr ? std::optional<Item>(*item) : std::nullopt;
  }
  // Copies the items one by one, keeping their order and any repeats; an empty list gives an empty
  // list. Each pointer is followed without a test, so the list must not contain null.
  static std::vector<Item> Copies(const std::vector<const Item*>& items) {
    std::vector<Item> out;
    for (const Item* item : items) out.push_back(*item);
    return out;
  }
  static std::vector<Item> GetHaveEquips(bool havewear) { return Copies(S::Instance().GetHaveEquips(havewear)); }
  static std::vector<Item> GetProps(int32_t type, bool havewear) {
    return Copies(S::Instance().GetProps(type, havewear));
  }
  static std::vector<Item> Equip_get_equip_babies() { return Copies(S::Instance().Equip_get_equip_babies()); }
  // The slot the item can be worn in, or nil.
  static std::optional<int32_t> Equip_GetCanWearIndex(Item item) {
    // The save's function writes the slot through this variable. The -1 is only a starting value,
    // and the script gets nil, not -1, when the function returns false.
    int32_t slot = -1;
    // The condition is complete before either branch is evaluated, so `slot` is read only after
    // the call has had its chance to set it.
    return S::Instance().Equip_GetCanWearIndex(item, slot) ? std::optional<int32_t>(slot) : std::nullopt;
  }
  static std::vector<LocalSave::CardOne*> GetCards() {
    // Pointers and not copies, so that each card is pushed as a handle and not as a detached
    // value. They have to stay good only until the list has been pushed, since the handles keep
    // ids.
    std::vector<LocalSave::CardOne*> out;
    for (const LocalSave::CardOne& card : S::Instance().GetCards())
      out.push_back(const_cast<LocalSave::CardOne*>(&card));
    return out;
  }
  // A static member wrapped in a function, because the property is registered with a getter.
  static std::string BattleInString() { return S::BattleInString; }
  static std::string BattleInModeString() { return S::BattleInModeString; }
  // Registered with this getter and no setter, which is what makes BattleIn_In read-only for
  // scripts; BattleIn_Mode below has both.
  static bool BattleIn_InFlag() { return S::Instance().BattleIn_In; }
  static int32_t BattleIn_ModeValue() { return S::Instance().BattleIn_Mode; }
  static void SetBattleIn_Mode(int32_t mode) { S::Instance().BattleIn_Mode = mode; }
  // Stores a script function under a callback name ("BattleIn" hears each
  // run snapshot with its status, "Dot" the analytics steps), in place of
  // one stored before; false for a value that is not a function.
  static bool AddCallback(std::string name, engine::LuaFunction handler) {
    // Tested before the handler is moved into the lambda. An invalid one returns false and leaves
    // a callback stored earlier under this name in place.
    if (!handler.valid()) return false;
    // The lambda owns the handler, which keeps the script's function at hand after this call has
    // returned. It passes on the number and the text and ignores what the function returns.
    S::Instance().AddCallback(name, [handler = std::move(handler)](int32_t code, const std::string& data) {
      handler.Call<void>(code, data);
    });
    return true;
  }
  // Returns a copy of the slot, which LuaValue<SlotValue> then turns into the script's own
  // function, a calling function or nil.
  static SlotValue OnMaxLevelUpdate() { return {S::Instance().OnMaxLevelUpdate}; }
  // A nil from the script arrives as an empty std::function, so the same assignment both fills and
  // clears the slot.
  static void SetOnMaxLevelUpdate(SlotValue slot) { S::Instance().OnMaxLevelUpdate = std::move(slot.call); }
  // The server's lists and replies; a missing list or reply adds nothing.
  static void Equip_Add(std::optional<std::vector<GameProtocol::CEquipmentItem>> items) {
    // The save takes a pointer, with null for "no list". A nil from the script becomes that null,
    // while an empty table is a list with no items. The pointer leads into this function's
    // parameter and is good only until the call returns.
    S::Instance().Equip_Add(items ? &*items : nullptr);
  }
  static void SetEquips(std::optional<GameProtocol::CRespItemPacket> reply) {
    // The same bridge from optional to pointer as in Equip_Add; the reply lives only as long as
    // this call.
    S::Instance().SetEquips(reply ? &*reply : nullptr);
  }
  static LocalSave::SkillDataOne* GetSkillDataOne(int32_t skillId) {
    return engine::LuaValue<LocalSave::SkillDataOne*>::Find(skillId);
  }
};

// The user info, currencies, level, keys and ids.
const bool kUserFace = ScriptBindings::Face("LocalSave", R"(
  InitData InitUserInfo InitKeyTime SetUserInfoInit GetUserInfoInit Modify_Gold Modify_Diamond
  Modify_Resource Use_Gold Set_Gold UserInfo_SetGold UserInfo_SetDiamond UserInfo_SetKey
  Modify_ShowGold Modify_ShowDiamond UserInfo_Set SaveUserInfo GetGold GetDiamond GetShowDiamond
  GetResource GetKey Modify_Key IsKeyMax GetKeyTime SetKeyTime UserInfo_SetKeyTime TrustCount_Use
  TrustCount_Refresh UserInfo_GetAdKeyCount UserInfo_UseAdKeyCount UserInfo_SetAdKeyCount
  GetExpByLevel GetCanLevelUp LevelUp Modify_Exp Modify_ShowExp SetLevel SetExp GetLevel GetExp
  GetShowExp UserInfo_SetBestScore GetScore Modify_RebornCount UserInfo_SetRebornCount GetRebornCount
  BattleAd_Set BattleAd_Get BattleAd_Use BattleAd_CanShow SetDiamondBoxGuide GetDiamondBoxGuide
  GetUserID SetUserID SetUserName GetUserName SetUserTemp SetUserName_Temp RefreshUserIDFromTemp
  GetLoginType GetUserLoginSDK SetUserLoginSDK GetServerUserID SetServerUserID GetServerUserIDSub
  GetNetID UpdateNetID Modify_drop
  -- The parameterless slot the scripts set and read.
  OnMaxLevelUpdate
  -- The named callbacks the scripts register.
  AddCallback
)");

// The save writer's flags: a script marks a file for writing by its kind
// (0 the run snapshot, 1 the item bag, 2 the request queue, 3 the main file).
const bool kWriterFace = ScriptBindings::Face("LocalSave", "DoThreadSave");
// Takes a plain number because scripts have no EThreadWriteType.
void MarkForWriting(int32_t type) {
  // A cast to an enum would accept any number, so the range is checked first. Calling with 3 goes
  // through, while 4 throws "no file kind 4 (0 to 3)" and -1 is refused the same way, with nothing
  // marked.
  if (type < 0 || type > 3) throw std::invalid_argument("no file kind " + std::to_string(type) + " (0 to 3)");
  S::Instance().DoThreadSave(static_cast<S::EThreadWriteType>(type));
}

// The run snapshot.
const bool kSnapshotFace = ScriptBindings::Face("LocalSave", R"(
  BattleInString BattleInModeString BattleIn_In BattleIn_Mode BattleIn_InitInternal BattleIn_CheckInit
  BattleIn_GetIn BattleIn_Check BattleIn_Restore BattleIn_Init BattleIn_InGame BattleIn_UpdateIn
  BattleIn_DeInit BattleIn_SendData BattleIn_SetHaveBattle BattleIn_UpdateRoomID BattleIn_UpdateTmxID
  BattleIn_UpdateResourcesID BattleIn_UpdateGold BattleIn_UpdateCrystal BattleIn_UpdateDiamond
  BattleIn_UpdateExp BattleIn_UpdateLevel BattleIn_UpdateAttackNum BattleIn_UpdateHP
  BattleIn_UpdateShield BattleIn_UpdateStarNum BattleIn_UpdateTalentStars BattleIn_UpdateStage
  BattleIn_UpdateSource BattleIn_UpdateSurvivorWave BattleIn_UpdateHeroSurvivorGold
  BattleIn_UpdateHasFinishLevel BattleIn_UpdateGoldTurn BattleIn_UpdateSkill BattleIn_UpdateGood
  BattleIn_UpdateLearnSkill BattleIn_UpdateRemoveSkill BattleIn_UpdateLevelUpSkills
  BattleIn_UpdateLevelUpSkillsStr BattleIn_UpdateFirstShop BattleIn_UpdatePotions BattleIn_AddEquip
  BattleIn_RefreshEquips BattleIn_UpdateBattleInTime BattleIn_ChangeIntegral BattleIn_Task
  BattleIn_AddRebornSkill BattleIn_AddRebornUI BattleIn_SetRebornHpPercent AddRifleman
  UpdateStageTryCount ClearSkillWeightPlusList InitSkillWeightPlusList UpdateSurvivorDict
  BattleIn_GetHP BattleIn_GetSource BattleIn_GetIntegral BattleIn_GetRebornSkill BattleIn_GetRebornUI
  BattleIn_GetRebornHpPercent BattleIn_GetGoldTurn BattleIn_GetExp BattleIn_GetLevel BattleIn_GetGold
  BattleIn_GetCrystal BattleIn_GetDiamond BattleIn_GetSurvivorWave BattleIn_GetHeroSurvivorGold
  BattleIn_GetHasFinishLevel BattleIn_GetRoomID BattleIn_GetResourcesID BattleIn_GetTmxID
  BattleIn_GetLevelUpSkills BattleIn_GetLevelUpType BattleIn_GetFirstShop BattleIn_GetPotions
  BattleIn_LearnSkill GetStageTryCount GetSkillWeightPlusById GetNoinjury GetRifleman GetFreeze
  GetWeapondamage GetEntityList GetSurvivorDict SetSkillDataOne GetSkillDataOne
)");
// The same four names are registered as fields of SkillDataOne in RegisterSaveLuaBindings. A name
// added to one place needs adding to the other.
const bool kSkillDataFace = ScriptBindings::Face("SkillDataOne", "SkillId intValues floatValues boolValues");

// The equipment bag.
const bool kEquipFace = ScriptBindings::Face("LocalSave", R"(
  InitEquips GetNewEquipByID GetEquipByUniqueID GetPropByID GetPropShowByID GetHaveEquips GetProps
  Equip_GetHaveEquips Equip_Remove DelOneEquip EquipWear EquipUnwear EquipLevelUp UpdateEquip
  Equip_GetIsEmpty Equip_GetPositionCount Equip_is_same_wear Equip_GetUniqueidByEquipID
  Equip_GetWeapon Equip_GetCloth Equip_GetPet Equip_GetSkills Equip_GetWeaponSkillsUp
  Equip_get_equip_babies Equip_GetNewCount Equip_GetCanWearCount Equip_GetCanUpCount
  Equip_can_combine_count Equip_can_combine Equip_can_drop_equipexp GetEquipGuide_mustdrop
  GetGenerateUUID GetLocalAllEquips EquipToDict UpdateOneEquip EquipAchieve_GetNewEquip
  Equip_GetCanWearIndex Equip_GetCanWear Equip_GetCanWears UpdateAllEquips
  -- The server's item lists and replies.
  Equip_Set SetEquips Equip_Add AddProp
)");

// Cards.
const bool kCardFace = ScriptBindings::Face("LocalSave", R"(
  Card_Set AddCard GetCards GetCardsList GetCardsCount GetWearCards GetNoCard GetCardByID Card_Have GetCardMaxLevel
  Card_GetAllMax Card_GetRandomGold Card_GetNeedLevel Card_GetRandomCount Card_GetRandomOnly
  Card_ReceiveCard DropCard_Init GetDropCardRandom GetCardSucceed Card_GetHarvestID
  Card_GetHarvestAvailable Card_GetRandom Card_GetHarvestLevel Card_GetHarvestGold Card_GetLevel
  GetDropEquipRandom AddProps
)");
// Matches the CardOne registration below: CardID and level are fields, GetValue is a static called
// on the class, and the other names are methods called on a card's handle.
const bool kCardOneFace = ScriptBindings::Face("CardOne", R"(
  CardID level Unlock IsMaxLevel GetTypeName GetAttribute GetCurrentAttribute GetNextAttribute GetValue
  ToString
)");

// Timed boxes and the stage discount offer.
const bool kBoxFace = ScriptBindings::Face("LocalSave", R"(
  InitTimeBoxTime Modify_TimeBoxCount SetTimeBoxTime GetTimeBoxTime GetTimeBoxCount IsBoxOpenFree
  IsTimeBoxMax UsserInfo_SetTimeBoxCount GetDropTimeBoxRandom SetDiamondExtraCount
  Modify_DiamondExtraCount GetDiamondExtraCount GetDiamondBoxFreeCount IsAdFree StageDiscount_Init
  StageDiscount_GetProductID StageDiscount_GetCurrentID StageDiscount_GetLastID StageDiscount_IsValid
  StageDiscount_GetList
)");

// Progress records: achievements, activity counts, the editor's room queue.
const bool kProgressFace = ScriptBindings::Face("LocalSave", R"(
  InitActive InitEditorInfo InitAchieve InitHarvest Achieve_AddProgress Achieve_IsFinish Achieve_Isgot
  Achieve_ExcuteCurrentStage Achieve_get_finish_count Achieve_get_finish_notgot_count GetActiveCount
  addSelectMap popSelectMap
)");

// Stages and challenges, and the start-up steps of their parts.
const bool kStageFace = ScriptBindings::Face("LocalSave", R"(
  InitStage InitChallenge InitBoxDrop InitCard Stage_GetStage Stage_SetStage Stage_GetFirstIn
  Stage_SetFirstIn Stage_GetCurrentSource Stage_SetCurrentSource Stage_GetCurrentDungeonDifficulty
  Stage_SetCurrentDungeonDifficulty Stage_GetNextID Stage_InitNextID Stage_GetNextEnd Challenge_GetID
  Challenge_GetPassCount Challenge_IsFirstIn Challenge_SetFirstIn ChallengeSucceed ExcuteModeChest
  Stage_CheckUnlockNext UpdateStageLevel
)");

}  // namespace

// Builds the class tables for LocalSave, SkillDataOne, CardOne, Equip_equipModel and
// LocalModelManager. It can be called again without harm, since the flag makes later calls return
// at once. The flag is a plain bool, so calls must not come from several threads together.
void RegisterSaveLuaBindings() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The builder returned here is used for the rest of the function, so the groups below all add to
  // one script class.
  auto c = engine::LuaBinding::Class<S>("LocalSave");
  // The address of the accessor and not the save itself. Each Instance binding is given it
  // together with a member function, so registering does not create or load the save.
  S& (*save)() = &S::Instance;
  // These two go to the free functions above, which add the folder step and the range check to the
  // save's own calls.
  c.Static("InitData", &InitSaveData);
  c.Static("DoThreadSave", &MarkForWriting);
  // The user info, currencies, level, keys and ids.
  c.Instance("InitUserInfo", save, &S::InitUserInfo)
      .Instance("InitKeyTime", save, &S::InitKeyTime)
      .Instance("SetUserInfoInit", save, &S::SetUserInfoInit)
      .Instance("GetUserInfoInit", save, &S::GetUserInfoInit)
      .Instance("Modify_Gold", save, &S::Modify_Gold)
      .Instance("Modify_Diamond", save, &S::Modify_Diamond)
      .Instance("Modify_Resource", save, &S::Modify_Resource)
      .Instance("Use_Gold", save, &S::Use_Gold)
      .Instance("Set_Gold", save, &S::Set_Gold)
      .Instance("UserInfo_SetGold", save, &S::UserInfo_SetGold)
      .Instance("UserInfo_SetDiamond", save, &S::UserInfo_SetDiamond)
      .Instance("UserInfo_SetKey", save, &S::UserInfo_SetKey)
      .Instance("Modify_ShowGold", save, &S::Modify_ShowGold)
      .Instance("Modify_ShowDiamond", save, &S::Modify_ShowDiamond)
      .Instance("UserInfo_Set", save, &S::UserInfo_Set)
      .Instance("SaveUserInfo", save, &S::SaveUserInfo)
      .Instance("GetGold", save, &S::GetGold)
      .Instance("GetDiamond", save, &S::GetDiamond)
      .Instance("GetShowDiamond", save, &S::GetShowDiamond)
      .Instance("GetResource", save, &S::GetResource)
      .Instance("GetKey", save, &S::GetKey)
      .Instance("Modify_Key", save, &S::Modify_Key)
      .Instance("IsKeyMax", save, &S::IsKeyMax)
      .Instance("GetKeyTime", save, &S::GetKeyTime)
      .Instance("SetKeyTime", save, &S::SetKeyTime)
      .Instance("UserInfo_SetKeyTime", save, &S::UserInfo_SetKeyTime)
      .Instance("TrustCount_Use", save, &S::TrustCount_Use)
      .Instance("TrustCount_Refresh", save, &S::TrustCount_Refresh)
      .Instance("UserInfo_GetAdKeyCount", save, &S::UserInfo_GetAdKeyCount)
      .Instance("UserInfo_UseAdKeyCount", save, &S::UserInfo_UseAdKeyCount)
      .Instance("UserInfo_SetAdKeyCount", save, &S::UserInfo_SetAdKeyCount)
      .Instance("GetExpByLevel", save, &S::GetExpByLevel)
      .Instance("GetCanLevelUp", save, &S::GetCanLevelUp)
      .Instance("LevelUp", save, &S::LevelUp)
      .Instance("Modify_Exp", save, &S::Modify_Exp)
      .Instance("Modify_ShowExp", save, &S::Modify_ShowExp)
      .Instance("SetLevel", save, &S::SetLevel)
      .Instance("SetExp", save, &S::SetExp)
      .Instance("GetLevel", save, &S::GetLevel)
      .Instance("GetExp", save, &S::GetExp)
      .Instance("GetShowExp", save, &S::GetShowExp)
      .Instance("UserInfo_SetBestScore", save, &S::UserInfo_SetBestScore)
      .Instance("GetScore", save, &S::GetScore)
      .Instance("Modify_RebornCount", save, &S::Modify_RebornCount)
      .Instance("UserInfo_SetRebornCount", save, &S::UserInfo_SetRebornCount)
      .Instance("GetRebornCount", save, &S::GetRebornCount)
      .Instance("BattleAd_Set", save, &S::BattleAd_Set)
      .Instance("BattleAd_Get", save, &S::BattleAd_Get)
      .Instance("BattleAd_Use", save, &S::BattleAd_Use)
      .Instance("BattleAd_CanShow", save, &S::BattleAd_CanShow)
      .Instance("SetDiamondBoxGuide", save, &S::SetDiamondBoxGuide)
      .Instance("GetDiamondBoxGuide", save, &S::GetDiamondBoxGuide)
      .Instance("GetUserID", save, &S::GetUserID)
      .Static("SetUserID", &SaveScript::SetUserID)
      .Instance("SetUserName", save, &S::SetUserName)
      .Instance("GetUserName", save, &S::GetUserName)
      .Instance("SetUserTemp", save, &S::SetUserTemp)
      .Instance("SetUserName_Temp", save, &S::SetUserName_Temp)
      .Instance("RefreshUserIDFromTemp", save, &S::RefreshUserIDFromTemp)
      .Static("GetLoginType", &SaveScript::GetLoginType)
      .Instance("GetUserLoginSDK", save, &S::GetUserLoginSDK)
      .Instance("SetUserLoginSDK", save, &S::SetUserLoginSDK)
      .Instance("GetServerUserID", save, &S::GetServerUserID)
      .Instance("SetServerUserID", save, &S::SetServerUserID)
      .Instance("GetServerUserIDSub", save, &S::GetServerUserIDSub)
      .Instance("GetNetID", save, &S::GetNetID)
      .Instance("UpdateNetID", save, &S::UpdateNetID);
  // A list of drop texts, or one text.
  {
    // One script name has to serve two C++ functions with different argument types, so the entry
    // is put into the class's table of statics by hand, under the same name and type that `c` was
    // made with.
    engine::LuaClassInfo& info = engine::LuaObjects::Declare("LocalSave", typeid(S));
    // Holds a ready-made call for each form and only chooses between them; reading the argument
    // and calling the save is left to the chosen one.
    struct DropTexts : engine::LuaClassInfo::Callable {
      std::unique_ptr<Callable> list = std::make_unique<engine::detail::StaticCall<void, std::vector<std::string>>>(
          "Modify_drop", &SaveScript::Modify_drop);
      std::unique_ptr<Callable> one =
          std::make_unique<engine::detail::StaticCall<void, std::string>>("Modify_drop", &SaveScript::Modify_dropOne);
      // A table goes to the list form, and everything else, a missing argument included, to the
      // single text form. So Modify_drop({"a", "b"}) passes a list and Modify_drop("a") one text.
      // Argument 1 must be the value itself: called with a colon, the class table would stand
      // there and be taken for a list.
      int Call(lua_State* L) override { return lua_istable(L, 1) ? list->Call(L) : one->Call(L); }
    };
    info.statics["Modify_drop"] = std::make_unique<DropTexts>();
  }
  // The run snapshot.
  c.StaticProperty("BattleInString", &SaveScript::BattleInString)
      .StaticProperty("BattleInModeString", &SaveScript::BattleInModeString)
      .StaticProperty("BattleIn_In", &SaveScript::BattleIn_InFlag)
      .StaticProperty("BattleIn_Mode", &SaveScript::BattleIn_ModeValue, &SaveScript::SetBattleIn_Mode)
      .StaticProperty("OnMaxLevelUpdate", &SaveScript::OnMaxLevelUpdate, &SaveScript::SetOnMaxLevelUpdate)
      .Static("AddCallback", &SaveScript::AddCallback)
      .Instance("BattleIn_InitInternal", save, &S::BattleIn_InitInternal)
      .Instance("BattleIn_CheckInit", save, &S::BattleIn_CheckInit)
      .Instance("BattleIn_GetIn", save, &S::BattleIn_GetIn)
      .Instance("BattleIn_Check", save, &S::BattleIn_Check)
      .Instance("BattleIn_Restore", save, &S::BattleIn_Restore)
      .Instance("BattleIn_Init", save, &S::BattleIn_Init)
      .Instance("BattleIn_InGame", save, &S::BattleIn_InGame)
      .Instance("BattleIn_UpdateIn", save, &S::BattleIn_UpdateIn)
      .Instance("BattleIn_DeInit", save, &S::BattleIn_DeInit)
      .Instance("BattleIn_SendData", save, &S::BattleIn_SendData)
      .Instance("BattleIn_SetHaveBattle", save, &S::BattleIn_SetHaveBattle)
      .Instance("BattleIn_UpdateRoomID", save, &S::BattleIn_UpdateRoomID)
      .Instance("BattleIn_UpdateTmxID", save, &S::BattleIn_UpdateTmxID)
      .Instance("BattleIn_UpdateResourcesID", save, &S::BattleIn_UpdateResourcesID)
      .Instance("BattleIn_UpdateGold", save, &S::BattleIn_UpdateGold)
      .Instance("BattleIn_UpdateCrystal", save, &S::BattleIn_UpdateCrystal)
      .Instance("BattleIn_UpdateDiamond", save, &S::BattleIn_UpdateDiamond)
      .Instance("BattleIn_UpdateExp", save, &S::BattleIn_UpdateExp)
      .Instance("BattleIn_UpdateLevel", save, &S::BattleIn_UpdateLevel)
      .Instance("BattleIn_UpdateAttackNum", save, &S::BattleIn_UpdateAttackNum)
      .Instance("BattleIn_UpdateHP", save, &S::BattleIn_UpdateHP)
      .Instance("BattleIn_UpdateShield", save, &S::BattleIn_UpdateShield)
      .Instance("BattleIn_UpdateStarNum", save, &S::BattleIn_UpdateStarNum)
      .Instance("BattleIn_UpdateTalentStars", save, &S::BattleIn_UpdateTalentStars)
      .Instance("BattleIn_UpdateStage", save, &S::BattleIn_UpdateStage)
      .Instance("BattleIn_UpdateSource", save, &S::BattleIn_UpdateSource)
      .Instance("BattleIn_UpdateSurvivorWave", save, &S::BattleIn_UpdateSurvivorWave)
      .Instance("BattleIn_UpdateHeroSurvivorGold", save, &S::BattleIn_UpdateHeroSurvivorGold)
      .Instance("BattleIn_UpdateHasFinishLevel", save, &S::BattleIn_UpdateHasFinishLevel)
      .Instance("BattleIn_UpdateGoldTurn", save, &S::BattleIn_UpdateGoldTurn)
      .Instance("BattleIn_UpdateSkill", save, &S::BattleIn_UpdateSkill)
      .Instance("BattleIn_UpdateGood", save, &S::BattleIn_UpdateGood)
      .Instance("BattleIn_UpdateLearnSkill", save, &S::BattleIn_UpdateLearnSkill)
      .Instance("BattleIn_UpdateRemoveSkill", save, &S::BattleIn_UpdateRemoveSkill)
      .Instance("BattleIn_UpdateLevelUpSkills", save, &S::BattleIn_UpdateLevelUpSkills)
      .Instance("BattleIn_UpdateLevelUpSkillsStr", save, &S::BattleIn_UpdateLevelUpSkillsStr)
      .Instance("BattleIn_UpdateFirstShop", save, &S::BattleIn_UpdateFirstShop)
      .Instance("BattleIn_UpdatePotions", save, &S::BattleIn_UpdatePotions)
      .Instance("BattleIn_AddEquip", save, &S::BattleIn_AddEquip)
      .Instance("BattleIn_RefreshEquips", save, &S::BattleIn_RefreshEquips)
      .Instance("BattleIn_UpdateBattleInTime", save, &S::BattleIn_UpdateBattleInTime)
      .Instance("BattleIn_ChangeIntegral", save, &S::BattleIn_ChangeIntegral)
      .Instance("BattleIn_Task", save, &S::BattleIn_Task)
      .Instance("BattleIn_AddRebornSkill", save, &S::BattleIn_AddRebornSkill)
      .Instance("BattleIn_AddRebornUI", save, &S::BattleIn_AddRebornUI)
      .Instance("BattleIn_SetRebornHpPercent", save, &S::BattleIn_SetRebornHpPercent)
      .Instance("AddRifleman", save, &S::AddRifleman)
      .Instance("UpdateStageTryCount", save, &S::UpdateStageTryCount)
      .Instance("ClearSkillWeightPlusList", save, &S::ClearSkillWeightPlusList)
      .Instance("InitSkillWeightPlusList", save, &S::InitSkillWeightPlusList)
      .Instance("UpdateSurvivorDict", save, &S::UpdateSurvivorDict)
      .Instance("BattleIn_GetHP", save, &S::BattleIn_GetHP)
      .Instance("BattleIn_GetSource", save, &S::BattleIn_GetSource)
      .Instance("BattleIn_GetIntegral", save, &S::BattleIn_GetIntegral)
      .Instance("BattleIn_GetRebornSkill", save, &S::BattleIn_GetRebornSkill)
      .Instance("BattleIn_GetRebornUI", save, &S::BattleIn_GetRebornUI)
      .Instance("BattleIn_GetRebornHpPercent", save, &S::BattleIn_GetRebornHpPercent)
      .Instance("BattleIn_GetGoldTurn", save, &S::BattleIn_GetGoldTurn)
      .Instance("BattleIn_GetExp", save, &S::BattleIn_GetExp)
      .Instance("BattleIn_GetLevel", save, &S::BattleIn_GetLevel)
      .Instance("BattleIn_GetGold", save, &S::BattleIn_GetGold)
      .Instance("BattleIn_GetCrystal", save, &S::BattleIn_GetCrystal)
      .Instance("BattleIn_GetDiamond", save, &S::BattleIn_GetDiamond)
      .Instance("BattleIn_GetSurvivorWave", save, &S::BattleIn_GetSurvivorWave)
      .Instance("BattleIn_GetHeroSurvivorGold", save, &S::BattleIn_GetHeroSurvivorGold)
      .Instance("BattleIn_GetHasFinishLevel", save, &S::BattleIn_GetHasFinishLevel)
      .Instance("BattleIn_GetRoomID", save, &S::BattleIn_GetRoomID)
      .Instance("BattleIn_GetResourcesID", save, &S::BattleIn_GetResourcesID)
      .Instance("BattleIn_GetTmxID", save, &S::BattleIn_GetTmxID)
      .Instance("BattleIn_GetLevelUpSkills", save, &S::BattleIn_GetLevelUpSkills)
      .Instance("BattleIn_GetLevelUpType", save, &S::BattleIn_GetLevelUpType)
      .Instance("BattleIn_GetFirstShop", save, &S::BattleIn_GetFirstShop)
      .Instance("BattleIn_GetPotions", save, &S::BattleIn_GetPotions)
      .Instance("BattleIn_LearnSkill", save, &S::BattleIn_LearnSkill)
      .Instance("GetStageTryCount", save, &S::GetStageTryCount)
      .Instance("GetSkillWeightPlusById", save, &S::GetSkillWeightPlusById)
      .Instance("GetNoinjury", save, &S::GetNoinjury)
      .Instance("GetRifleman", save, &S::GetRifleman)
      .Instance("GetFreeze", save, &S::GetFreeze)
      .Instance("GetWeapondamage", save, &S::GetWeapondamage)
      .Instance("GetEntityList", save, &S::GetEntityList)
      .Instance("GetSurvivorDict", save, &S::GetSurvivorDict)
      .Instance("SetSkillDataOne", save, &S::SetSkillDataOne)
      .Static("GetSkillDataOne", &SaveScript::GetSkillDataOne);
  using Record = LocalSave::SkillDataOne;
  // The fields a script reaches through a handle from GetSkillDataOne. This registration also
  // makes the type known to LuaObjects::Find, which reading a handle back depends on.
  engine::LuaBinding::Class<Record>("SkillDataOne")
      .Field("SkillId", &Record::SkillId)
      .Field("intValues", &Record::intValues)
      .Field("floatValues", &Record::floatValues)
      .Field("boolValues", &Record::boolValues);
  // The equipment bag.
  c.Instance("InitEquips", save, static_cast<void (S::*)()>(&S::InitEquips))
      .Instance("GetNewEquipByID", save, &S::GetNewEquipByID)
      .Static("GetEquipByUniqueID", &SaveScript::GetEquipByUniqueID)
      .Static("GetPropByID", &SaveScript::GetPropByID)
      .Instance("GetPropShowByID", save, &S::GetPropShowByID)
      .Static("GetHaveEquips", &SaveScript::GetHaveEquips)
      .Static("GetProps", &SaveScript::GetProps)
      .Instance("Equip_GetHaveEquips", save, &S::Equip_GetHaveEquips)
      .Instance("Equip_Remove", save, &S::Equip_Remove)
      .Instance("DelOneEquip", save, &S::DelOneEquip)
      .Instance("EquipWear", save, &S::EquipWear)
      .Instance("EquipUnwear", save, &S::EquipUnwear)
      .Instance("EquipLevelUp", save, &S::EquipLevelUp)
      .Instance("UpdateEquip", save, &S::UpdateEquip)
      .Instance("Equip_GetIsEmpty", save, &S::Equip_GetIsEmpty)
      .Instance("Equip_GetPositionCount", save, &S::Equip_GetPositionCount)
      .Instance("Equip_is_same_wear", save, &S::Equip_is_same_wear)
      .Instance("Equip_GetUniqueidByEquipID", save, &S::Equip_GetUniqueidByEquipID)
      .Instance("Equip_GetWeapon", save, &S::Equip_GetWeapon)
      .Instance("Equip_GetCloth", save, &S::Equip_GetCloth)
      .Instance("Equip_GetPet", save, &S::Equip_GetPet)
      .Instance("Equip_GetSkills", save, &S::Equip_GetSkills)
      .Instance("Equip_GetWeaponSkillsUp", save, &S::Equip_GetWeaponSkillsUp)
      .Static("Equip_get_equip_babies", &SaveScript::Equip_get_equip_babies)
      .Instance("Equip_GetNewCount", save, &S::Equip_GetNewCount)
      .Instance("Equip_GetCanWearCount", save, &S::Equip_GetCanWearCount)
      .Instance("Equip_GetCanUpCount", save, &S::Equip_GetCanUpCount)
      .Instance("Equip_can_combine_count", save, &S::Equip_can_combine_count)
      .Instance("Equip_can_combine", save, &S::Equip_can_combine)
      .Instance("Equip_can_drop_equipexp", save, &S::Equip_can_drop_equipexp)
      .Instance("GetEquipGuide_mustdrop", save, &S::GetEquipGuide_mustdrop)
      .Static("GetGenerateUUID", &S::GetGenerateUUID)
      .Instance("GetLocalAllEquips", save, &S::GetLocalAllEquips)
      .Static(
          "EquipToDict", +[](Item item) { return S::EquipToDict(item).dump(); })
      .Static("UpdateOneEquip", &SaveScript::UpdateOneEquip)
      .Static("EquipAchieve_GetNewEquip", &S::EquipAchieve_GetNewEquip)
      .Static("Equip_GetCanWearIndex", &SaveScript::Equip_GetCanWearIndex)
      .Instance("Equip_GetCanWear", save, &S::Equip_GetCanWear)
      .Instance("Equip_GetCanWears", save, &S::Equip_GetCanWears)
      .Instance("UpdateAllEquips", save, &S::UpdateAllEquips)
      .Instance("Equip_Set", save, &S::Equip_Set)
      .Static("SetEquips", &SaveScript::SetEquips)
      .Static("Equip_Add", &SaveScript::Equip_Add);
  // A server item record, or a drop entry (a table with a type).
  {
    // Same approach as for Modify_drop: AddProp has two forms, chosen by looking at the argument.
    engine::LuaClassInfo& info = engine::LuaObjects::Declare("LocalSave", typeid(S));
    // Both forms arrive as tables, so the Lua type alone cannot tell them apart as it does for
    // Modify_drop. The field "type" decides, as a drop entry must have it and the item record's
    // reader knows no such field.
    struct PropOne : engine::LuaClassInfo::Callable {
      std::unique_ptr<Callable> record =
          std::make_unique<engine::detail::StaticCall<void, GameProtocol::CEquipmentItem>>(
              "AddProp", +[](GameProtocol::CEquipmentItem item) { S::Instance().AddProp(item); });
      // The lambda's parameter type picks the save's AddProp overload, here the one for a
      // DropData, above the one for a CEquipmentItem.
      std::unique_ptr<Callable> entry = std::make_unique<engine::detail::StaticCall<void, LocalSave::DropData>>(
          "AddProp", +[](LocalSave::DropData d) { S::Instance().AddProp(d); });
      int Call(lua_State* L) override {
        // Stays false for anything that is not a table, which then goes to the record form and is
        // refused there with a message that an item record was expected.
        bool isEntry = false;
        // Guards the field lookup, which raises a Lua error on a value that cannot be indexed,
        // such as nil or a number.
        if (lua_istable(L, 1)) {
          lua_getfield(L, 1, "type");
          // Any value but nil counts as having a type. {type = 1, id = 2, count = 3} is a drop
          // entry, {m_nEquipID = 2, m_nLevel = 1} an item record, and a table with neither kind of
          // field is read as a record with its defaults.
          isEntry = !lua_isnil(L, -1);
          // Takes the probed value off again, so the chosen call finds only the script's own
          // arguments on the stack.
          lua_pop(L, 1);
        }
        return isEntry ? entry->Call(L) : record->Call(L);
      }
    };
    info.statics["AddProp"] = std::make_unique<PropOne>();
  }
  // Cards, and the drops that the scripts hand on.
  using Card = LocalSave::CardOne;
  // Methods here run on the card that the handle finds at that moment. The class must be
  // registered for LuaObjects::Find to know it when a script passes a card back.
  engine::LuaBinding::Class<Card>("CardOne")
      .Field("CardID", &Card::CardID)
      .Field("level", &Card::level)
      .Method("Unlock", &Card::Unlock)
      .Method("IsMaxLevel", &Card::IsMaxLevel)
      .Method("GetTypeName", &Card::GetTypeName)
      .Method("GetAttribute", &Card::GetAttribute)
      .Method("GetCurrentAttribute", &Card::GetCurrentAttribute)
      .Method("GetNextAttribute", &Card::GetNextAttribute)
      .Method("ToString", &Card::ToString)
      .Static("GetValue", &Card::GetValue);
  // GetCards goes through the wrapper to hand out handles. GetCardByID is bound directly, since it
  // already returns a pointer, and the pointer form above turns that into a handle or nil.
  c.Instance("Card_Set", save, &S::Card_Set)
      .Instance("AddCard", save, &S::AddCard)
      .Static("GetCards", &SaveScript::GetCards)
      .Instance("GetCardsList", save, &S::GetCardsList)
      .Instance("GetCardsCount", save, &S::GetCardsCount)
      .Instance("GetWearCards", save, &S::GetWearCards)
      .Instance("GetNoCard", save, &S::GetNoCard)
      .Instance("GetCardByID", save, &S::GetCardByID)
      .Instance("Card_Have", save, &S::Card_Have)
      .Instance("GetCardMaxLevel", save, &S::GetCardMaxLevel)
      .Instance("Card_GetAllMax", save, &S::Card_GetAllMax)
      .Instance("Card_GetRandomGold", save, &S::Card_GetRandomGold)
      .Instance("Card_GetNeedLevel", save, &S::Card_GetNeedLevel)
      .Instance("Card_GetRandomCount", save, &S::Card_GetRandomCount)
      .Instance("Card_GetRandomOnly", save, &S::Card_GetRandomOnly)
      .Instance("Card_ReceiveCard", save, &S::Card_ReceiveCard)
      .Instance("DropCard_Init", save, &S::DropCard_Init)
      .Instance("GetDropCardRandom", save, &S::GetDropCardRandom)
      .Instance("GetCardSucceed", save, &S::GetCardSucceed)
      .Static("Card_GetHarvestID", &S::Card_GetHarvestID)
      .Instance("Card_GetHarvestAvailable", save, &S::Card_GetHarvestAvailable)
      .Instance("Card_GetRandom", save, &S::Card_GetRandom)
      .Instance("Card_GetHarvestLevel", save, &S::Card_GetHarvestLevel)
      .Instance("Card_GetHarvestGold", save, &S::Card_GetHarvestGold)
      .Instance("Card_GetLevel", save, &S::Card_GetLevel)
      .Instance("GetDropEquipRandom", save, &S::GetDropEquipRandom)
      .Instance("AddProps", save, &S::AddProps);
  // Timed boxes and the stage discount offer.
  c.Instance("InitTimeBoxTime", save, &S::InitTimeBoxTime)
      .StaticOverloads(
          "Modify_TimeBoxCount", +[](int32_t type, int32_t change) { S::Instance().Modify_TimeBoxCount(type, change); },
          +[](int32_t type, int32_t change, bool over) { S::Instance().Modify_TimeBoxCount(type, change, over); })
      .Instance("SetTimeBoxTime", save, &S::SetTimeBoxTime)
      .Instance("GetTimeBoxTime", save, &S::GetTimeBoxTime)
      .Instance("GetTimeBoxCount", save, &S::GetTimeBoxCount)
      .Instance("IsBoxOpenFree", save, &S::IsBoxOpenFree)
      .Instance("IsTimeBoxMax", save, &S::IsTimeBoxMax)
      .Instance("UsserInfo_SetTimeBoxCount", save, &S::UsserInfo_SetTimeBoxCount)
      .Instance("GetDropTimeBoxRandom", save, &S::GetDropTimeBoxRandom)
      .Instance("SetDiamondExtraCount", save, &S::SetDiamondExtraCount)
      .Instance("Modify_DiamondExtraCount", save, &S::Modify_DiamondExtraCount)
      .Instance("GetDiamondExtraCount", save, &S::GetDiamondExtraCount)
      .Instance("GetDiamondBoxFreeCount", save, &S::GetDiamondBoxFreeCount)
      .Instance("IsAdFree", save, &S::IsAdFree)
      .Instance("StageDiscount_Init", save, &S::StageDiscount_Init)
      .Instance("StageDiscount_GetProductID", save, &S::StageDiscount_GetProductID)
      .Instance("StageDiscount_GetCurrentID", save, &S::StageDiscount_GetCurrentID)
      .Instance("StageDiscount_GetLastID", save, &S::StageDiscount_GetLastID)
      .Instance("StageDiscount_IsValid", save, &S::StageDiscount_IsValid)
      .Instance("StageDiscount_GetList", save, &S::StageDiscount_GetList);
  // Progress records.
  c.Instance("InitActive", save, &S::InitActive)
      .Instance("InitEditorInfo", save, &S::InitEditorInfo)
      .Instance("InitAchieve", save, &S::InitAchieve)
      .Instance("InitHarvest", save, &S::InitHarvest)
      .Instance("Achieve_AddProgress", save, &S::Achieve_AddProgress)
      .Instance("Achieve_IsFinish", save, &S::Achieve_IsFinish)
      .Instance("Achieve_Isgot", save, &S::Achieve_Isgot)
      .Instance("Achieve_ExcuteCurrentStage", save, &S::Achieve_ExcuteCurrentStage)
      .Instance("Achieve_get_finish_count", save, &S::Achieve_get_finish_count)
      .StaticOverloads(
          "Achieve_get_finish_notgot_count", +[]() { return S::Instance().Achieve_get_finish_notgot_count(); },
          +[](int32_t chapter) { return S::Instance().Achieve_get_finish_notgot_count(chapter); })
      .Instance("GetActiveCount", save, &S::GetActiveCount)
      .Instance("addSelectMap", save, &S::addSelectMap)
      .Instance("popSelectMap", save, &S::popSelectMap);
  // Stages and challenges.
  c.Instance("InitStage", save, &S::InitStage)
      .Instance("InitChallenge", save, &S::InitChallenge)
      .Instance("InitBoxDrop", save, &S::InitBoxDrop)
      .Instance("InitCard", save, &S::InitCard)
      .Instance("Stage_GetStage", save, &S::Stage_GetStage)
      .Instance("Stage_SetStage", save, &S::Stage_SetStage)
      .Instance("Stage_GetFirstIn", save, &S::Stage_GetFirstIn)
      .Instance("Stage_SetFirstIn", save, &S::Stage_SetFirstIn)
      .Instance("Stage_GetCurrentSource", save, &S::Stage_GetCurrentSource)
      .Instance("Stage_SetCurrentSource", save, &S::Stage_SetCurrentSource)
      .Instance("Stage_GetCurrentDungeonDifficulty", save, &S::Stage_GetCurrentDungeonDifficulty)
      .Instance("Stage_SetCurrentDungeonDifficulty", save, &S::Stage_SetCurrentDungeonDifficulty)
      .Instance("Stage_GetNextID", save, &S::Stage_GetNextID)
      .Instance("Stage_InitNextID", save, &S::Stage_InitNextID)
      .Instance("Stage_GetNextEnd", save, &S::Stage_GetNextEnd)
      .Instance("Challenge_GetID", save, &S::Challenge_GetID)
      .Instance("Challenge_GetPassCount", save, &S::Challenge_GetPassCount)
      .Instance("Challenge_IsFirstIn", save, &S::Challenge_IsFirstIn)
      .Instance("Challenge_SetFirstIn", save, &S::Challenge_SetFirstIn)
      .Instance("ChallengeSucceed", save, &S::ChallengeSucceed)
      .Instance("ExcuteModeChest", save, &S::ExcuteModeChest)
      .Instance("Stage_CheckUnlockNext", save, &S::Stage_CheckUnlockNext)
      .Instance("UpdateStageLevel", save, &S::UpdateStageLevel);

  using E = TableTool::Equip_equipModel;
  // These methods are called on the table object that LocalModelManager's Equip_equip, registered
  // next, gives to the scripts.
  engine::LuaBinding::Class<E>("Equip_equipModel")
      .Method("Init", &E::Init)
      .Method("RandomByQuality", &E::RandomByQuality)
      .Method("RandomEquipExp", &E::RandomEquipExp)
      .Method("RandomRoleExp", &E::RandomRoleExp)
      .Method("RandomTalentExp", &E::RandomTalentExp)
      .Method("GetListByPosition", &E::GetListByPosition);
  // Both entries are statics that look the manager up themselves, so a script needs no manager
  // object to load the tables or to reach the item table.
  engine::LuaBinding::Class<TableTool::LocalModelManager>("LocalModelManager")
      .Static("InitializeAll", &InitializeAllTables)
      .Static("Equip_equip", &EquipTable);
}

// The script client registers every module's bindings before its machine
// opens; the save and the table registry are the scripts' initialisers.
namespace {
// The same six names are registered as methods of Equip_equipModel above, and the two lists have
// to be changed together.
const bool kEquipTableFace = ScriptBindings::Face("Equip_equipModel", R"(
  Init RandomByQuality RandomEquipExp RandomRoleExp RandomTalentExp GetListByPosition
)");
// The constant's value is not read; defining it makes Add run while the program's static objects
// are set up. Only the lambda is handed over at that point, so neither the save nor a table is
// touched before it is called.
const bool kSaveBindings = ScriptBindings::Add("LocalSave", [] { RegisterSaveLuaBindings(); });
}  // namespace
