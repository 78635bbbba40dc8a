// The generic table model: loads one table file, keeps its records in file
// order and indexes them by key (a later row of the same key wins the index;
// the row and key lists keep both). Loading never fails towards the caller:
// a broken file leaves the rows read completely before the fault.
//
// The records are built on first use: the constructor reads the file and
// checks its row count (a missing, empty or short file, or a negative
// count, is reported at once), then keeps the bytes; the first call that
// looks at the rows builds the records and the key map from them, and
// reports a bad row or key then, in the same words. Building reads nothing
// but the kept bytes, so when it happens changes no result; the content
// tests build every table, so a bad row in the content is caught there.
//
// Construction: C++ cannot reach a derived class's Filename or GetBeanKey
// from a base constructor, so the most-derived (final) model class calls
// Initialise() at the end of its own constructor; by the time a model object
// exists it is loaded and indexed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "tables/RowStore.h"
#include "tables/TableKeyError.h"
#include "tables/TableReadError.h"
#include "tables/TableReport.h"
#include "tables/TableSource.h"

namespace TableTool {

// Hash for string keys that also accepts string_view lookups without copies.
struct TableKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  size_t operator()(int32_t v) const noexcept { return std::hash<int32_t>{}(v); }
};

template <class Record, class Key>
class LocalModel {
  static_assert(std::is_same_v<Key, int32_t> || std::is_same_v<Key, std::string>,
                "table keys are 32-bit integers or texts");

 public:
  using RecordType = Record;
  using KeyType = Key;
  using Row = typename RowStore<Record>::Row;
  using BeanList = std::vector<Row>;
  // The key map's nodes come from the model's own pool (KeyNodes): a load
  // inserts one node per row without a trip to the heap each.
  using BeanMap = std::pmr::unordered_map<Key, Record*, TableKeyHash, std::equal_to<>>;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, int32_t>;

  static constexpr const char* kFolder = "Config/Binary/ExcelData/";

  virtual ~LocalModel() = default;
  LocalModel(const LocalModel&) = delete;
  LocalModel& operator=(const LocalModel&) = delete;

  // The table's file name without folder or extension ("Config_config").
  virtual std::string Filename() const = 0;
  // The key of a row; may raise TableKeyError when a row has no usable key.
  virtual Key GetBeanKey(const Record& bean) const = 0;
  // Why a row the file holds cannot be used, naming the column at fault
  // ("column Speed: ..."), or empty when it can. A refused row is reported
  // like a row without a key and left out of the lists. Runs when the rows
  // are arranged, after the key.
  virtual std::string RefusedRow(const Record& /*bean*/) const { return {}; }

  std::string FullPath() const { return kFolder + Filename(); }

  const BeanList& GetAllBeans() const {
    FinishRows();
    return _BeanList;
  }
  const BeanMap& GetBeanDic() const {
    FinishRows();
    return _BeanMap;
  }
  const std::vector<Key>& GetBeanKeyList() const {
    FinishRows();
    return _BeanKeyList;
  }

  // The record of that key, or null when absent (never a failure).
#pragma GCC diagnostic push
  // GCC 12 at -O2 cannot see that a found iterator's node is not null.
#pragma GCC diagnostic ignored "-Wnull-dereference"
  Record* GetBeanById(KeyView key) const {
    FinishRows();
    const auto it = _BeanMap.find(key);
    if (it == _BeanMap.end()) return nullptr;
    return it->second;
  }
#pragma GCC diagnostic pop

  void CleanAllList() {
    FinishRows();
    // The map is rebuilt on a fresh pool so that the old pool's memory goes
    // back; the map is destroyed before its pool.
    auto nodes = std::make_unique<std::pmr::monotonic_buffer_resource>();
    std::destroy_at(&_BeanMap);
    std::construct_at(&_BeanMap, nodes.get());
    _KeyNodes = std::move(nodes);
    _BeanKeyList.clear();
    _BeanList.clear();
    _Rows.Release();
  }

  // The rows and the store they were built in, handed over whole: the model
  // is left with no rows and a fresh store, and the rows the caller keeps
  // stay valid whatever the model loads next. The key map is left as it is.
  struct HeldRows {
    RowStore<Record> store;
    BeanList rows;
  };
  HeldRows TakeRows() {
    FinishRows();
    HeldRows held{std::move(_Rows), std::move(_BeanList)};
    _Rows = RowStore<Record>();
    _BeanList.clear();
    return held;
  }

  void DoNothing() {}

  // The signed big-endian count in the first 4 bytes (the caller checks size).
  static int32_t GetBeanCount(const uint8_t* bytes) {
    return static_cast<int32_t>((uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
                                bytes[3]);
  }

  std::unique_ptr<Record> CreateBean() const { return std::make_unique<Record>(); }

  // Reads the table and indexes it (the records on first use, see above).
  // Only the row list is emptied first; a second load calls CleanAllList
  // before.
  void Initialise() {
    FinishRows();
    std::optional<TableSource::Bytes> bytes = Fetch();
    if (CountReadable(bytes)) {
      _Later = std::move(*bytes);
      _RowsLater = true;
      return;
    }
    ReadRows(bytes);
    ArrangeBeans();
  }

  // True when all N rows were read. Every failure is reported with the
  // file and its cause: a missing or empty file, a file too short for its row count,
  // a negative count, or the row and byte offset where reading stopped.
  bool ReadFromFile() {
    FinishRows();
    return ReadRows(Fetch());
  }

  // Fills the key map and the key list from the rows, in file order. A row
  // whose key cannot be worked out is reported like a failed load and left
  // out of all three lists.
  virtual void ArrangeBeans() {
    FinishRows();
    ArrangeRows();
  }

 protected:
  LocalModel() = default;

  // Declared before the lists that point into them, so destroyed after.
  RowStore<Record> _Rows;
  std::unique_ptr<std::pmr::monotonic_buffer_resource> _KeyNodes =
      std::make_unique<std::pmr::monotonic_buffer_resource>();
  BeanList _BeanList;
  BeanMap _BeanMap{_KeyNodes.get()};
  std::vector<Key> _BeanKeyList;

 private:
  // Writes the table's load marker, empties the row list and loads the file.
  std::optional<TableSource::Bytes> Fetch() {
    TableSource::WritePreference(Filename() + ".bytes", "");
    _BeanList.clear();
    // Every record of the store was in the list just emptied.
    _Rows.Release();
    return TableSource::Load(kFolder + Filename());
  }

  // Whether the file is there and holds a row count ReadRows accepts (the
  // faults it reports before reading a row).
  static bool CountReadable(const std::optional<TableSource::Bytes>& bytes) {
    return bytes && bytes->size() >= 4 && GetBeanCount(bytes->data()) >= 0;
  }

  // Builds the records kept for first use (once).
  void FinishRows() const {
    if (_RowsLater) [[unlikely]] {
      const_cast<LocalModel*>(this)->BuildKeptRows();
    }
  }
  void BuildKeptRows() {
    _RowsLater = false;
    const std::optional<TableSource::Bytes> bytes(std::move(_Later));
    _Later = TableSource::Bytes();
    ReadRows(bytes);
    ArrangeRows();
  }

  // Reads the rows of a loaded file into the (empty) row list: true when
  // all N rows were read, every failure reported as ReadFromFile says.
  bool ReadRows(const std::optional<TableSource::Bytes>& bytes) {
    const std::string name = Filename();
    try {
      if (!bytes) throw TableReadError("the table file is missing");
      // A compiled table holds at least its row count: a file of no bytes
      // is a table that was never written whole.
      if (bytes->empty()) throw TableReadError("the table file is empty (0 bytes)");
      if (bytes->size() < 4) {
        throw TableReadError("the file is " + std::to_string(bytes->size()) +
                             " bytes, too short for its 4-byte row count");
      }
      const int32_t count = GetBeanCount(bytes->data());
      if (count < 0) throw TableReadError("negative row count " + std::to_string(count));
      // Room for the rows at once; a row takes at least its 2-byte length,
      // so a count larger than the file can hold reserves no more than that.
      _BeanList.reserve(std::min(static_cast<size_t>(count), (bytes->size() - 4) / 2));
      _Rows.Expect(_BeanList.capacity());
      int32_t pos = 4;
      for (int32_t i = 0; i < count; ++i) {
        Row bean = _Rows.Make();
        int32_t next = -1;
        try {
          next = bean->readFromBytes(bytes->data(), bytes->size(), pos);
        } catch (const TableReadError& e) {
          throw TableReadError(RowAt(i, pos, count) + ": " + e.what());
        }
        if (next < 0) throw TableReadError(RowAt(i, pos, count) + " declined");
        _BeanList.push_back(std::move(bean));
        pos = next;
      }
      return true;
    } catch (const TableReadError& e) {
      ReportLoadFailure(name, e.what());
      return false;
    }
  }

  void ArrangeRows() {
    _BeanMap.reserve(_BeanMap.size() + _BeanList.size());
    _BeanKeyList.reserve(_BeanKeyList.size() + _BeanList.size());
    size_t kept = 0;
    for (size_t i = 0; i < _BeanList.size(); ++i) {
      Record* bean = _BeanList[i].get();
      try {
        Key key = GetBeanKey(*bean);
        if (std::string refused = RefusedRow(*bean); !refused.empty()) {
          ReportLoadFailure(Filename(), "row " + std::to_string(i + 1) + ": " + refused);
          continue;
        }
        _BeanMap.insert_or_assign(key, bean);
        _BeanKeyList.push_back(std::move(key));
      } catch (const TableKeyError& e) {
        ReportLoadFailure(Filename(), "row " + std::to_string(i + 1) + ": " + e.what());
        continue;
      }
      if (kept != i) _BeanList[kept] = std::move(_BeanList[i]);
      ++kept;
    }
    _BeanList.resize(kept);
  }

  // The bytes of the file whose records are still to be built, and whether
  // there are such.
  TableSource::Bytes _Later;
  bool _RowsLater = false;

  // "row 2 of 3 (at byte 57)", counting rows from 1.
  static std::string RowAt(int32_t index, int32_t offset, int32_t count) {
    return "row " + std::to_string(index + 1) + " of " + std::to_string(count) + " (at byte " + std::to_string(offset) +
           ")";
  }
  static void ReportLoadFailure(const std::string& name, const std::string& what) {
    engine::Log::Error(name + " load error");
    TableReport::ReportBug("ReadFromFile failed", "Filename:" + name + " " + what, false);
    TableReport::AddLoadFailure(kFolder + name, what);
  }
};

}  // namespace TableTool
