// The save model's progress records outside the wallet: achievements and
// their targets, the activity entry counts, the editor's queued layouts,
// the purchase records and the stage discount offer.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "framework/events/SaveNotifications.h"
#include "framework/startup/GameDebugger.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "save/net/NetManager.h"
#include "save/parts/SaveData.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/ProtocolRequests.h"
#include "tables/QueryTables.h"
#include "tables/generated/Achieve_AchieveModel.h"
#include "tables/queries/AchievementLists.h"

// ---- Achievements ------------------------------------------------------------

const TableTool::Achieve_Achieve* LocalSave::AchieveDataOne::mData() const {
  // Gives null for an id that has no table row, so callers check the pointer first.
  return TableTool::QueryTables::Get().Achieve_Achieve()->GetBeanById(achieveid);
}

int32_t LocalSave::AchieveDataOne::maxcount() const {
  // A negative _maxcount means "not worked out yet". The table is read on the first call and the
  // result is kept, which is why a const method can write the field.
  if (_maxcount < 0) {
    const auto* row = mData();
    if (row && !row->CondTypeArgs.empty()) {
      const std::string& first = row->CondTypeArgs.front();
      int32_t value = 0;
      auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
      // The whole argument must be a number: "30" gives 30, while "30x" and " 30" give 0. That 0
      // is cached as well, so the text is not parsed again.
      _maxcount = ec == std::errc() && ptr == first.data() + first.size() ? value : 0;
    } else {
      // Reached for a missing row as well as for empty arguments. _maxcount stays negative, so
      // that is what the caller gets, and each later call looks and logs again.
      engine::Log::Error("LocalSave_Achieve: id:" + std::to_string(achieveid) + "  CondTypeArgs.Length == 0");
    }
  }
  return _maxcount;
}

// Finds the record or creates it, so a lookup of an unknown id changes the save. Do not hold the
// returned reference across a lookup of another id, which may append to the list and move its
// elements.
LocalSave::AchieveDataOne& LocalSave::AchieveData::InitID(int32_t id) {
  for (auto& one : list)
    if (one.achieveid == id) return one;
  AchieveDataOne one;
  one.achieveid = id;
  list.push_back(one);
  Refresh();
  return list.back();
}

LocalSave::AchieveDataOne& LocalSave::Achieve_Get(int32_t id) { return mSaveData->mAchieveData.InitID(id); }

// Adds to the stored progress without capping it at maxcount, then asks for the save itself,
// because InitID does so only for a new record.
void LocalSave::Achieve_AddProgress(int32_t id, int32_t count) {
  Achieve_Get(id).currentcount += count;
  mSaveData->mAchieveData.Refresh();
}

// Not a pure read: it goes through Achieve_Get, so asking about an id for the first time creates
// and saves its record. Achieve_Isgot and the counting methods below do the same.
bool LocalSave::Achieve_IsFinish(int32_t id) { return Achieve_Get(id).isfinish(); }
bool LocalSave::Achieve_Isgot(int32_t id) { return Achieve_Get(id).isgot; }

// Outside a main challenge run this does nothing, and the active id is not even asked for.
void LocalSave::Achieve_ExcuteCurrentStage() {
  if (services.runIsMainChallenge()) services.excuteAchieveCondition(services.runActiveId());
}

int32_t LocalSave::Achieve_get_finish_count(int32_t chapter) {
  int32_t n = 0;
  for (int32_t id : TableTool::AchievementLists::Instance().GetStageList(chapter, true))
    if (Achieve_IsFinish(id)) ++n;
  return n;
}

int32_t LocalSave::Achieve_get_finish_notgot_count(int32_t chapter) {
  int32_t n = 0;
  // Counts achievements that are finished but whose isgot is still false. With five finished and
  // two of them got, the result is 3.
  for (int32_t id : TableTool::AchievementLists::Instance().GetStageList(chapter, true))
    if (Achieve_IsFinish(id) && !Achieve_Isgot(id)) ++n;
  return n;
}

int32_t LocalSave::Achieve_get_finish_notgot_count() {
  int32_t n = 0;
  // Chapters count from 1 and the last one is included: a maximum of 3 adds chapters 1, 2 and 3,
  // and a maximum of 0 gives 0.
  for (int32_t c = 1; c <= services.maxChapter(); ++c) n += Achieve_get_finish_notgot_count(c);
  return n;
}

// ---- Activities ----------------------------------------------------------------

void LocalSave::ActiveData::Init() {
  // An existing list is kept, so counts already used up are not refilled by another Init. If there
  // were no groups, the list is still empty and the next call tries again.
  if (!list.empty()) return;
  const std::vector<int32_t> numbers = ProgressLink::Get().activityGroupNumbers();
  // Each entry pairs its position with the group's number: {3, 5} becomes {0, 3} and {1, 5}.
  // GetActiveCount depends on this order, as it looks entries up by position.
  for (size_t i = 0; i < numbers.size(); ++i) list.push_back({static_cast<int32_t>(i), numbers[i]});
  Refresh();
}

std::vector<LocalSave::ActiveOne>& LocalSave::GetActives() { return mSaveData->mActiveData.list; }

// The index is a position in the list. Anything outside it is logged and reads as 0, so a bad
// index looks like an activity with no entries left.
int32_t LocalSave::GetActiveCount(int32_t index) {
  auto& list = GetActives();
  if (index < 0 || index >= static_cast<int32_t>(list.size())) {
    engine::Log::Error("LocaSave_Active: GetActiveCount[" + std::to_string(index) +
                       "] is out of range, mActiveData.list.Count = " + std::to_string(list.size()));
    return 0;
  }
  return list[static_cast<size_t>(index)].Count;
}

// entry must be an element of the list from GetActives. Given a copy, the method would lower the
// copy's count and save the old one.
void LocalSave::UseActiveCount(ActiveOne& entry) {
  --entry.Count;
  DoThreadSave(EThreadWriteType::eLocal);
}

// ---- Editor selection ------------------------------------------------------------

void LocalSave::addSelectMap(const std::string& layoutId) { mSaveData->editorInfo.selectList.push_back(layoutId); }

// The layout added first comes out first. An empty queue gives no value, which keeps it apart from
// a queued empty string.
std::optional<std::string> LocalSave::popSelectMap() {
  auto& queue = mSaveData->editorInfo.selectList;
  if (queue.empty()) return std::nullopt;
  // Copied out before the erase, which would leave a reference to the front element invalid.
  std::string first = queue.front();
  queue.erase(queue.begin());
  return first;
}

// ---- Purchases ---------------------------------------------------------------------

namespace {
std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower has undefined behaviour for a negative value
  // other than EOF, which a plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

// Lowers the whole JSON text, keys and values alike: {"TransactionID":"AB1"} is kept as
// {"transactionid":"ab1"}. RecordNames depends on this for both the field name and the id, so a
// record stored with its original case would not be found.
void LocalSave::PurchaseData::AddPurchase(const std::string& record) {
  mList.push_back(Lower(record));
  Refresh();
}

namespace {
// Whether a purchase record names the (lower-case) transaction id.
bool RecordNames(const std::string& text, const std::string& id) {
  // Text that is not JSON gives a discarded value instead of an exception. It is not an object, so
  // the record simply does not match.
  const auto record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) return false;
  const auto field = record.find("transactionid");
  // The type is tested before the value is read, because get would throw on a number. An id stored
  // as a number therefore never matches.
  return field != record.end() && field->is_string() && field->get<std::string>() == id;
}
}  // namespace

// Removes the first matching record and stops, so a duplicate would need another call. Returning
// right after the erase also avoids using the iterator it invalidated. An unknown id changes
// nothing and asks for no save.
void LocalSave::PurchaseData::RemovePurchase(const std::string& transactionId) {
  const std::string id = Lower(transactionId);
  for (auto it = mList.begin(); it != mList.end(); ++it) {
    if (!RecordNames(*it, id)) continue;
    mList.erase(it);
    Refresh();
    return;
  }
}

// The id is lowered just as the stored records were, so callers may pass it in any case.
bool LocalSave::PurchaseData::HasPurchase(const std::string& transactionId) const {
  const std::string id = Lower(transactionId);
  for (const std::string& record : mList)
    if (RecordNames(record, id)) return true;
  return false;
}

// ---- Stage discount ------------------------------------------------------------------

int32_t LocalSave::StageDiscountBody::Number(const std::string& productId) {
  // The number is the last three characters: "offer105" gives 105 and "offer007" gives 7. An id of
  // three characters or fewer gives 0, even "105", and so does a tail that is not wholly numeric,
  // such as "x12".
  if (productId.size() <= 3) return 0;
  const std::string_view tail = std::string_view(productId).substr(productId.size() - 3);
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), value);
  return ec == std::errc() && ptr == tail.data() + tail.size() ? value : 0;
}

// Needs a current purchase with both a product id and at least one reward entry. The entries' text
// is not checked here, so a valid offer can still give an empty list from GetList.
bool LocalSave::StageDiscountBody::IsValid() const {
  return current_purchase && !current_purchase->product_id.empty() && !current_purchase->reward_info.empty();
}

LocalSave::DropList LocalSave::StageDiscountBody::GetList() const {
  DropList list;
  if (!IsValid()) return list;
  for (const auto& reward : current_purchase->reward_info) {
    if (reward.empty()) continue;
    std::vector<std::string> parts;
    size_t start = 0;
    // Cuts at each comma and leaves the last piece to the line after the loop. "1,2,300" gives
    // "1", "2" and "300", read below as type, id and count. Empty pieces are kept, so "1,,300"
    // still has three parts.
    for (size_t comma; (comma = reward.find(',', start)) != std::string::npos; start = comma + 1)
      parts.push_back(reward.substr(start, comma - start));
    parts.push_back(reward.substr(start));
    if (parts.size() != 3) continue;
    int32_t v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      const std::string& p = parts[static_cast<size_t>(i)];
      auto [ptr, ec] = std::from_chars(p.data(), p.data() + p.size(), v[i]);
      // from_chars stores the leading digits even when other text follows: "12x" leaves 12 in v.
      // Resetting it to 0 marks the part as unusable.
      if (ec != std::errc() || ptr != p.data() + p.size()) v[i] = 0;
    }
    // Zero doubles as the mark of a failed part, so a real zero for type, id or count also drops
    // the reward. The other rewards of the offer are still listed.
    if (v[0] == 0 || v[1] == 0 || v[2] == 0) continue;
    DropData d;
    d.type = static_cast<TableTool::PropType>(v[0]);
    d.id = v[1];
    d.count = v[2];
    list.push_back(d);
  }
  return list;
}

// Depends on what was bought, not on the current offer: a purchased id ending in 105 gives true,
// while one ending in 000 or no purchase gives false.
bool LocalSave::StageDiscountBody::Is_Ad_Free() const {
  return purchased_info && Number(purchased_info->product_id) > 0;
}

std::string LocalSave::StageDiscountBody::ToString() const {
  std::string rewards;
  if (current_purchase)
    for (size_t i = 0; i < current_purchase->reward_info.size(); ++i)
      rewards += (i ? "," : "") + current_purchase->reward_info[i];
  return "StageDiscount: boughtid:" + (purchased_info ? purchased_info->product_id : std::string()) +
         " nextid:" + (current_purchase ? current_purchase->product_id : std::string()) + " next rewards:" + rewards;
}

namespace {

// The offer from its JSON text; nothing when the text is not an offer.
std::optional<LocalSave::StageDiscountBody> ParseDiscount(const std::string& json) {
  const auto j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  LocalSave::StageDiscountBody body;
  // Has three outcomes. A missing or null field reads as an empty string, a string is returned,
  // and any other type gives no value, which makes the caller reject the whole offer.
  auto text = [](const nlohmann::json& o, const char* key) -> std::optional<std::string> {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  // A missing or null section is allowed and leaves the field unset, while a section of the wrong
  // type fails the parse. current_purchase follows the same rule.
  if (auto it = j.find("purchased_info"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) return std::nullopt;
    auto id = text(*it, "product_id");
    if (!id) return std::nullopt;
    body.purchased_info = LocalSave::StageDiscountInfo{*id};
  }
  if (auto it = j.find("current_purchase"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) return std::nullopt;
    auto id = text(*it, "product_id");
    if (!id) return std::nullopt;
    LocalSave::StageDiscountCurrent current{*id, {}};
    if (auto r = it->find("reward_info"); r != it->end() && !r->is_null()) {
      if (!r->is_array()) return std::nullopt;
      for (const auto& one : *r) {
        // An entry that is not a string rejects the whole offer, whereas a string with bad
        // contents is accepted here and skipped later by GetList.
        if (!one.is_string()) return std::nullopt;
        current.reward_info.push_back(one.get<std::string>());
      }
    }
    body.current_purchase = std::move(current);
  }
  return body;
}

}  // namespace

void LocalSave::StageDiscount_Init(const std::string& json) {
  GameDebugger::Log("StageDiscount_Init " + json);
  // Empty text and a JSON null both mean that there is no offer, which is not treated as a
  // failure.
  if (json.empty() || json == "null") {
    const bool had = mStageDiscount.has_value();
    mStageDiscount.reset();
    // Nothing was shown before and nothing is now, so the shop gets no update. The other paths
    // always send one, even when the text fails to parse.
    if (!had) return;
  } else if (auto body = ParseDiscount(json)) {
    mStageDiscount = std::move(body);
    GameDebugger::Log(mStageDiscount->ToString());
  } else {
    mStageDiscount.reset();
    GameDebugger::Log("StageDiscount_Init init failed! ::: " + json);
  }
  SaveNotifications::Send("ShopUI_Update");
}

std::string LocalSave::StageDiscount_GetProductID() const {
  return mStageDiscount && mStageDiscount->current_purchase ? mStageDiscount->current_purchase->product_id
                                                            : std::string();
}

// 9999 means that no offer is loaded. An offer without a current purchase gives 0 instead, because
// Number gets an empty id.
int32_t LocalSave::StageDiscount_GetCurrentID() const {
  if (!mStageDiscount) return 9999;
  return StageDiscountBody::Number(StageDiscount_GetProductID());
}

// 100 means that no offer is loaded. A loaded offer with nothing bought yet gives 0, so the two
// cases stay distinct.
int32_t LocalSave::StageDiscount_GetLastID() const {
  if (!mStageDiscount) return 100;
  return StageDiscountBody::Number(mStageDiscount->purchased_info ? mStageDiscount->purchased_info->product_id : "");
}

bool LocalSave::StageDiscount_IsValid() const { return mStageDiscount && mStageDiscount->IsValid(); }

// No value means that no offer is loaded; an empty list means that there is one without usable
// rewards.
std::optional<LocalSave::DropList> LocalSave::StageDiscount_GetList() const {
  if (!mStageDiscount) return std::nullopt;
  return mStageDiscount->GetList();
}

void LocalSave::StageDiscount_Send(std::function<void(const std::string&)> callback) {
  auto request = std::make_shared<GameProtocol::CQueryFirstRewardInfoPacket>();
  // The callback is moved into the response handler, which keeps it alive after this method
  // returns.
  Zek::Net::NetManager::SendInternal(request, Zek::Net::SendType::eLoop,
                                     [callback = std::move(callback)](Zek::Net::NetResponse& response) {
                                       auto* msg = dynamic_cast<GameProtocol::CCommonRespMsg*>(response.data.get());
                                       // The callback runs only for a response whose data is a
                                       // CCommonRespMsg. For any other response, or one without
                                       // data, it is not called, so the caller must not wait on it
                                       // as a sign of completion.
                                       if (msg && callback) callback(msg->m_strInfo);
                                     });
}
