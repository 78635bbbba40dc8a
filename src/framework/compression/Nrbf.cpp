/*
 * Reads and writes the .NET binary serialisation format for the asset bundle configuration. Parser
 * turns the bytes into a flat Graph of objects and strings keyed by id, with nesting replaced by
 * references. ReadAssetBundleConfig then follows those references by member name to fill the
 * configuration. Writing uses no graph: WriteAssetBundleConfig emits the records directly in a
 * fixed order, handing out ids as it goes. References may point forward, so they can be resolved
 * only once the whole stream is parsed.
 */
#include "framework/compression/Nrbf.h"

#include <cstring>

namespace nrbf {

namespace {

// These values are the record bytes in the stream, so they must not be renumbered.
enum Rec : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kNullMultiple256 = 13,
  kNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// Also stream values. kPrimitiveArray has to stay last, because the parser rejects unknown types
// by comparing against it.
enum BinType : std::uint8_t {
  kPrimitive = 0,
  kString,
  kObject,
  kSystemClass,
  kClass,
  kObjectArray,
  kStringArray,
  kPrimitiveArray
};

// Record, ClassValues and Array call each other for nested data, so this bounds the call stack.
constexpr int kMaxDepth = 64;
// Bounds the sum over all arrays of a stream, not just a single array.
constexpr std::size_t kMaxElements = std::size_t(1) << 20;
constexpr std::int32_t kMaxMembers = 4096;

// The three vectors run in parallel, one entry per member. The layout is filed under the id of the
// object that first carried it, which later objects of the class cite.
struct ClassInfo {
  std::string name;
  std::vector<std::string> members;
  std::vector<std::uint8_t> types;
  std::vector<std::uint8_t> primitive;  // per member, for kPrimitive / kPrimitiveArray
};

// Failure is sticky: once ok_ is false, each read gives zero or an empty string without moving on,
// so a caller may read several fields and test ok_ once. The position is not rewound, so one
// Parser serves one stream.
class Parser {
 public:
  Parser(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}

  std::optional<Graph> Run(std::string* error) {
    Graph g;
    // Points at a local, so graph_ is usable only while Run is executing.
    graph_ = &g;
    if (U8() != kHeader) return Fail(error, "no serialisation header");
    g.rootId = I32();
    I32();  // header id
    if (I32() != 1 || I32() != 0) return Fail(error, "unsupported format version");
    while (ok_) {
      if (pos_ >= n_) return Fail(error, "stream ends before the message end");
      std::uint8_t rec = U8();
      if (rec == kMessageEnd) break;
      if (rec == kLibrary) {
        I32();
        Lps();
        continue;
      }
      // The value itself is dropped here; objects, arrays and strings have already filed
      // themselves in the graph under their ids.
      Value v;
      if (!Record(rec, 0, v)) break;
    }
    // Need fails without giving a reason, so an empty why_ means that the bytes ran out.
    if (!ok_) return Fail(error, why_.empty() ? "truncated stream" : why_);
    if (!g.objects.count(g.rootId)) return Fail(error, "root object missing");
    return g;
  }

 private:
  std::optional<Graph> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  }
  // Keeps the first reason, since later errors are usually consequences of it. The false result
  // lets callers fail and return in one expression.
  bool Bad(const char* why) {
    if (ok_) why_ = why;
    ok_ = false;
    return false;
  }
  bool Need(std::size_t k) {
    // The subtraction cannot wrap, because pos_ moves forward only after this check has passed.
    if (!ok_ || n_ - pos_ < k) {
      ok_ = false;
      return false;
    }
    return true;
  }
  std::uint8_t U8() { return Need(1) ? d_[pos_++] : 0; }
  std::uint64_t Le(int bytes) {
    if (!Need(static_cast<std::size_t>(bytes))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint64_t(d_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(bytes);
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(4))); }
  // The length comes in groups of seven bits, lowest first, with the high bit marking that another
  // byte follows. AC 02 is 44 + (2 << 7) = 300. Five bytes cover 32 bits, so a fifth byte that
  // asks for more is an error.
  std::string Lps() {
    std::uint32_t len = 0;
    for (int i = 0; i < 5; ++i) {
      std::uint8_t b = U8();
      len |= std::uint32_t(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
      if (i == 4) Bad("bad string length");
    }
    if (!Need(len)) return {};
    std::string s(reinterpret_cast<const char*>(d_ + pos_), len);
    pos_ += len;
    return s;
  }

  // Narrows the many stream types to a few: signed integers become int64, unsigned ones uint64,
  // and both floating types double. Integer below therefore has to look at two alternatives.
  bool Primitive(std::uint8_t type, Value& out) {
    switch (type) {
      case 1:
        out = U8() != 0;
        break;
      case 2:
        out = std::uint64_t(U8());
        break;
      case 3: {  // a char as one UTF-8 sequence
        std::uint8_t b = U8();
        // The lead byte tells how many bytes follow: 0xE2 shifted right by 4 is 14, so two more
        // are read.
        std::size_t more = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
        std::string s(1, static_cast<char>(b));
        for (std::size_t i = 0; i < more; ++i) s.push_back(static_cast<char>(U8()));
        out = s;
        break;
      }
      case 5:
        out = Lps();
        break;  // decimal, as text
      case 6: {
        std::uint64_t bits = Le(8);
        double v;
        std::memcpy(&v, &bits, 8);
        out = v;
        break;
      }
      case 7:
        // The cast through int16 carries the sign over: 0xFFFF becomes -1, not 65535.
        out = std::int64_t(static_cast<std::int16_t>(Le(2)));
        break;
      case 8:
        out = std::int64_t(I32());
        break;
      case 9:
      case 12:
      case 13:
        out = static_cast<std::int64_t>(Le(8));
        break;
      case 10:
        out = std::int64_t(static_cast<std::int8_t>(U8()));
        break;
      case 11: {
        std::uint32_t bits = static_cast<std::uint32_t>(Le(4));
        float v;
        std::memcpy(&v, &bits, 4);
        out = double(v);
        break;
      }
      case 14:
        out = Le(2);
        break;
      case 15:
        out = Le(4);
        break;
      case 16:
        out = Le(8);
        break;
      case 18:
        out = Lps();
        break;
      default:
        return Bad("unknown primitive type");
    }
    return ok_;
  }

  bool NewObject(std::int32_t id, Object obj) {
    // Objects and strings share one id space, so a new id must be absent from both maps.
    if (graph_->objects.count(id) || graph_->strings.count(id)) return Bad("object id used twice");
    graph_->objects.emplace(id, std::move(obj));
    return true;
  }

  bool Elements(std::size_t need) {
    elements_ += need;
    return elements_ <= kMaxElements || Bad("too many elements");
  }

  // One record in value position: strings, references, nulls, primitives
  // and whole objects or arrays (whose value is a reference to them).
  bool Record(std::uint8_t rec, int depth, Value& out, std::size_t* nullRun = nullptr) {
    if (depth > kMaxDepth) return Bad("nesting too deep");
    // Library records may stand before a value; their id and name are read only to get past them.
    while (rec == kLibrary && ok_) {
      I32();
      Lps();
      rec = U8();
    }
    if (!ok_) return false;
    switch (rec) {
      case kObjectString: {
        std::int32_t id = I32();
        std::string s = Lps();
        if (graph_->objects.count(id) || graph_->strings.count(id)) return Bad("object id used twice");
        graph_->strings[id] = s;
        out = std::move(s);
        return ok_;
      }
      case kMemberReference:
        // Left unresolved, as the target may come later in the stream.
        out = Ref{I32()};
        return ok_;
      case kObjectNull:
        out = Null{};
        return ok_;
      case kNullMultiple256:
      case kNullMultiple: {
        // One such record stands for several elements, which only Array can take in; it is the
        // caller that passes nullRun.
        if (nullRun == nullptr) return Bad("null run outside an array");
        std::int64_t count = rec == kNullMultiple256 ? U8() : I32();
        if (count < 0) return Bad("bad null run");
        *nullRun = static_cast<std::size_t>(count);
        out = Null{};
        return ok_;
      }
      case kMemberPrimitiveTyped:
        return Primitive(U8(), out);
      case kClassWithId: {
        std::int32_t id = I32();
        // Names an earlier object whose record spelled out the members; this record holds only the
        // values.
        std::int32_t meta = I32();
        auto it = classes_.find(meta);
        if (it == classes_.end()) return Bad("class metadata missing");
        out = Ref{id};
        return ClassValues(id, it->second, depth);
      }
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes: {
        std::int32_t id = I32();
        ClassInfo info;
        info.name = Lps();
        std::int32_t count = I32();
        if (count < 0 || count > kMaxMembers) return Bad("bad member count");
        // The stream groups its data by kind: all names, then all type bytes, then the extra
        // details of those members that need some. Hence three loops over the same members.
        for (std::int32_t i = 0; i < count && ok_; ++i) info.members.push_back(Lps());
        for (std::int32_t i = 0; i < count && ok_; ++i) info.types.push_back(U8());
        info.primitive.assign(static_cast<std::size_t>(count), 0);
        for (std::int32_t i = 0; i < count && ok_; ++i) {
          // What follows depends on the type: a primitive code, a class name, or a class name with
          // a library id. Strings, objects and their arrays have nothing here, and skipping
          // wrongly would misalign all later reads.
          std::uint8_t t = info.types[static_cast<std::size_t>(i)];
          if (t == kPrimitive || t == kPrimitiveArray)
            info.primitive[static_cast<std::size_t>(i)] = U8();
          else if (t == kSystemClass)
            Lps();
          else if (t == kClass) {
            Lps();
            I32();
          } else if (t > kPrimitiveArray)
            return Bad("unknown member type");
        }
        if (rec == kClassWithMembersAndTypes) I32();  // library id
        if (!ok_) return false;
        // Filed before the values are read, so that a nested object of the same class can already
        // cite this layout.
        classes_[id] = info;
        out = Ref{id};
        return ClassValues(id, classes_[id], depth);
      }
      case kSystemClassWithMembers:
      case kClassWithMembers:
        // Without the types there is no telling how many bytes each value takes, so the rest could
        // not be read.
        return Bad("members without type information");
      case kBinaryArray: {
        std::int32_t id = I32();
        std::uint8_t kind = U8();
        std::int32_t rank = I32();
        if (rank < 1 || rank > 32) return Bad("bad array rank");
        std::size_t total = 1;
        for (std::int32_t i = 0; i < rank && ok_; ++i) {
          std::int32_t len = I32();
          if (len < 0) return Bad("bad array length");
          total *= static_cast<std::size_t>(len);
          // Checked after every factor, so the product stays small: at most 2^20 times a length
          // below 2^31, which fits a 64-bit size. The dimensions are then flattened into one run
          // of elements.
          if (total > kMaxElements) return Bad("too many elements");
        }
        // These kinds carry a lower bound per dimension, which is read and dropped.
        if (kind >= 3 && kind <= 5)
          for (std::int32_t i = 0; i < rank; ++i) I32();
        std::uint8_t type = U8();
        std::uint8_t prim = 0;
        if (type == kPrimitive || type == kPrimitiveArray)
          prim = U8();
        else if (type == kSystemClass)
          Lps();
        else if (type == kClass) {
          Lps();
          I32();
        } else if (type > kPrimitiveArray)
          return Bad("unknown array element type");
        out = Ref{id};
        // Only plain primitives lie bare in the array. Elements of any other type are records of
        // their own, even when a primitive code was read above.
        return Array(id, total, type == kPrimitive ? std::optional<std::uint8_t>(prim) : std::nullopt, depth);
      }
      case kArraySinglePrimitive: {
        std::int32_t id = I32();
        std::int32_t len = I32();
        std::uint8_t prim = U8();
        // Every primitive takes at least one byte, so a length beyond the remaining bytes cannot
        // be honest and is refused before any element is read.
        if (len < 0 || static_cast<std::size_t>(len) > n_ - std::min(pos_, n_)) return Bad("bad array length");
        out = Ref{id};
        return Array(id, static_cast<std::size_t>(len), prim, depth);
      }
      case kArraySingleObject:
      case kArraySingleString: {
        std::int32_t id = I32();
        std::int32_t len = I32();
        // The remaining bytes give no bound here, since a few bytes of null run can stand for many
        // elements.
        if (len < 0 || static_cast<std::size_t>(len) > kMaxElements) return Bad("bad array length");
        out = Ref{id};
        return Array(id, static_cast<std::size_t>(len), std::nullopt, depth);
      }
      default:
        return Bad("unknown record type");
    }
  }

  bool ClassValues(std::int32_t id, const ClassInfo& info, int depth) {
    Object obj;
    obj.className = info.name;
    obj.memberNames = info.members;
    for (std::size_t i = 0; i < info.members.size() && ok_; ++i) {
      Value v;
      // Primitive members lie bare in the stream; the others begin with a record byte.
      if (info.types[i] == kPrimitive)
        Primitive(info.primitive[i], v);
      else
        Record(U8(), depth + 1, v);
      obj.values.push_back(std::move(v));
    }
    // Filed after its members, so nested objects enter the graph before the one that holds them.
    return ok_ && NewObject(id, std::move(obj));
  }

  bool Array(std::int32_t id, std::size_t length, std::optional<std::uint8_t> primitive, int depth) {
    if (!Elements(length)) return false;
    Object obj;
    obj.isArray = true;
    obj.className = "[]";
    for (std::size_t i = 0; i < length && ok_;) {
      Value v;
      if (primitive) {
        Primitive(*primitive, v);
        obj.values.push_back(std::move(v));
        ++i;
        continue;
      }
      std::size_t run = 0;
      Record(U8(), depth + 1, v, &run);
      if (run > 0) {
        // An array of 4 with one reference read has i = 1, so a run of 3 just fits and a run of 4
        // is refused.
        if (run > length - i) return Bad("null run past the array end");
        obj.values.insert(obj.values.end(), run, Null{});
        i += run;
      } else {
        obj.values.push_back(std::move(v));
        ++i;
      }
    }
    return ok_ && NewObject(id, std::move(obj));
  }

  const std::uint8_t* d_;
  std::size_t n_;
  std::size_t pos_ = 0;
  bool ok_ = true;
  std::string why_;
  std::size_t elements_ = 0;
  Graph* graph_ = nullptr;
  std::map<std::int32_t, ClassInfo> classes_;
};

std::optional<std::int64_t> Integer(const Value& v) {
  if (auto p = std::get_if<std::int64_t>(&v)) return *p;
  if (auto p = std::get_if<std::uint64_t>(&v)) return static_cast<std::int64_t>(*p);
  return std::nullopt;
}

// The elements of a list (List<T>: _items cut to _size) or of an array.
std::optional<std::vector<Value>> Elements(const Graph& g, const Value& v) {
  const Object* o = g.ObjectOf(v);
  if (o == nullptr) return std::nullopt;
  if (o->isArray) return o->values;
  const Value* items = o->Member("_items");
  const Value* size = o->Member("_size");
  if (items == nullptr || size == nullptr) return std::nullopt;
  const Object* arr = g.ObjectOf(*items);
  auto n = Integer(*size);
  // The backing array may be longer than the list: size 1 over 4 slots yields one element and
  // drops the spare nulls. A size beyond the array is refused.
  if (arr == nullptr || !arr->isArray || !n || *n < 0 || static_cast<std::size_t>(*n) > arr->values.size())
    return std::nullopt;
  return std::vector<Value>(arr->values.begin(), arr->values.begin() + *n);
}

}  // namespace

// The pointer leads into this object and lasts only as long as its values do. Arrays have no
// member names, so they give null.
const Value* Object::Member(const std::string& name) const {
  for (std::size_t i = 0; i < memberNames.size() && i < values.size(); ++i)
    if (memberNames[i] == name) return &values[i];
  return nullptr;
}

// Null for a value that is no reference as well as for an id that names no object.
const Object* Graph::ObjectOf(const Value& v) const {
  auto r = std::get_if<Ref>(&v);
  if (r == nullptr) return nullptr;
  auto it = objects.find(r->id);
  return it == objects.end() ? nullptr : &it->second;
}

// A string appears in full once and by reference after that, so both forms must be accepted.
std::optional<std::string> Graph::StringOf(const Value& v) const {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto r = std::get_if<Ref>(&v)) {
    auto it = strings.find(r->id);
    if (it != strings.end()) return it->second;
  }
  return std::nullopt;
}

std::optional<Graph> Reader::Read(const std::uint8_t* data, std::size_t size, std::string* error) {
  return Parser(data, size).Run(error);
}

std::optional<AssetBundleConfig> ReadAssetBundleConfig(const std::uint8_t* data, std::size_t size, std::string* error) {
  auto g = Reader::Read(data, size, error);
  if (!g) return std::nullopt;
  auto fail = [&](const char* why) -> std::optional<AssetBundleConfig> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Run succeeds only when the root is among the objects, so this lookup finds it.
  const Object& root = g->objects.at(g->rootId);
  const Value* list = root.Member("ABList");
  if (list == nullptr) return fail("no ABList");
  AssetBundleConfig config;
  if (std::holds_alternative<Null>(*list)) return config;
  auto items = Elements(*g, *list);
  if (!items) return fail("ABList is not a list");
  for (const Value& item : *items) {
    const Object* o = g->ObjectOf(item);
    if (o == nullptr) continue;  // a null entry
    ABBase e;
    // A text member that is missing or null becomes an empty string, while a missing Crc below
    // fails the whole read.
    auto text = [&](const char* name) {
      const Value* m = o->Member(name);
      return m ? g->StringOf(*m).value_or(std::string()) : std::string();
    };
    e.Path = text("Path");
    e.ABName = text("ABName");
    e.AssetName = text("AssetName");
    const Value* crc = o->Member("Crc");
    auto n = crc ? Integer(*crc) : std::nullopt;
    if (!n) return fail("ABBase without Crc");
    e.Crc = static_cast<std::uint32_t>(*n);
    // Null or absent leaves ABDependce unset, whereas an empty list sets it to an empty vector;
    // the writer keeps the same distinction.
    if (const Value* dep = o->Member("ABDependce"); dep && !std::holds_alternative<Null>(*dep)) {
      auto names = Elements(*g, *dep);
      if (!names) return fail("ABDependce is not a list");
      e.ABDependce.emplace();
      for (const Value& nv : *names)
        if (auto s = g->StringOf(nv)) e.ABDependce->push_back(*s);
    }
    config.ABList.push_back(std::move(e));
  }
  return config;
}

namespace {

// The counterpart of Parser's U8, I32 and Lps, with the low byte first.
class Out {
 public:
  void U8(std::uint8_t v) { b.push_back(v); }
  void I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  void Lps(const std::string& s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    // The body runs at least once, so an empty string still writes its zero length byte. 300 goes
    // out as AC 02.
    do {
      std::uint8_t x = n & 0x7F;
      n >>= 7;
      U8(n ? (x | 0x80) : x);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> b;
};

const char* const kAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const char* const kCorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

}  // namespace

std::vector<std::uint8_t> WriteAssetBundleConfig(const AssetBundleConfig& config) {
  Out o;
  std::int32_t next = 1;
  std::map<std::string, std::int32_t> strings;
  // Writes a string in full under a new id the first time and as a reference to that id
  // afterwards, as the reader expects each id to be defined once.
  auto str = [&](const std::string& s) {
    auto it = strings.find(s);
    if (it != strings.end()) {
      o.U8(kMemberReference);
      o.I32(it->second);
      return;
    }
    std::int32_t id = next++;
    strings[s] = id;
    o.U8(kObjectString);
    o.I32(id);
    o.Lps(s);
  };
  const std::string listOfBase = std::string("System.Collections.Generic.List`1[[ABBase, ") + kAssembly + "]]";
  const std::string listOfString = std::string("System.Collections.Generic.List`1[[System.String, ") + kCorlib + "]]";
  const std::int32_t count = static_cast<std::int32_t>(config.ABList.size());
  // One record gives a capacity of 4 and so three trailing nulls; five give 5 and none; an empty
  // list has an empty array.
  const std::int32_t capacity = count == 0 ? 0 : std::max(4, count);

  o.U8(kHeader);
  o.I32(1);
  o.I32(-1);
  o.I32(1);
  o.I32(0);
  o.U8(kLibrary);
  o.I32(2);
  o.Lps(kAssembly);
  // Ids: 1 root, 2 library, 3 list, 4 array, then records and strings in
  // the order written.
  next = 5;
  o.U8(kClassWithMembersAndTypes);
  o.I32(1);
  o.Lps("AssetBundleConfig");
  o.I32(1);
  o.Lps("ABList");
  o.U8(kSystemClass);
  o.Lps(listOfBase);
  o.I32(2);
  // The list follows as a record of its own instead of being nested here, which keeps the reader's
  // recursion shallow.
  o.U8(kMemberReference);
  o.I32(3);

  o.U8(kSystemClassWithMembersAndTypes);
  o.I32(3);
  o.Lps(listOfBase);
  o.I32(3);
  o.Lps("_items");
  o.Lps("_size");
  o.Lps("_version");
  // Type bytes for the three members, then details in the same order: the array's class name with
  // library 2, and code 8, a 32-bit integer, for each of the other two.
  o.U8(kClass);
  o.U8(kPrimitive);
  o.U8(kPrimitive);
  o.Lps("ABBase[]");
  o.I32(2);
  o.U8(8);
  o.U8(8);
  o.U8(kMemberReference);
  o.I32(4);
  o.I32(count);
  o.I32(count);

  // Record ids are handed out before the array is written so that its
  // references point forward, as the serialiser writes them.
  std::vector<std::int32_t> recordIds;
  // With two records these are 5 and 6, so the first string gets 7.
  for (std::int32_t i = 0; i < count; ++i) recordIds.push_back(next++);
  o.U8(kBinaryArray);
  o.I32(4);
  o.U8(0);
  o.I32(1);
  o.I32(capacity);
  o.U8(kClass);
  o.Lps("ABBase");
  o.I32(2);
  for (std::int32_t id : recordIds) {
    o.U8(kMemberReference);
    o.I32(id);
  }
  if (capacity > count) {
    o.U8(kNullMultiple256);
    // The difference is at most 3, so it fits the one-byte count.
    o.U8(static_cast<std::uint8_t>(capacity - count));
  }

  std::vector<std::pair<std::int32_t, const std::vector<std::string>*>> lists;
  for (std::int32_t i = 0; i < count; ++i) {
    const ABBase& e = config.ABList[static_cast<std::size_t>(i)];
    // The first record spells out the class; the others only cite its id, so it has to come first.
    if (i == 0) {
      o.U8(kClassWithMembersAndTypes);
      o.I32(recordIds[0]);
      o.Lps("ABBase");
      o.I32(5);
      for (const char* m : {"Path", "Crc", "ABName", "AssetName", "ABDependce"}) o.Lps(m);
      for (std::uint8_t t : {kString, kPrimitive, kString, kString, kSystemClass}) o.U8(t);
      // Details go in member order, and only Crc (code 15, an unsigned 32-bit integer) and the
      // dependency list have any.
      o.U8(15);
      o.Lps(listOfString);
      o.I32(2);
    } else {
      o.U8(kClassWithId);
      o.I32(recordIds[static_cast<std::size_t>(i)]);
      o.I32(recordIds[0]);
    }
    // The values must follow the order of the member names above, because nothing in the stream
    // labels them.
    str(e.Path);
    o.I32(static_cast<std::int32_t>(e.Crc));
    str(e.ABName);
    str(e.AssetName);
    if (e.ABDependce) {
      std::int32_t id = next++;
      // Only a pointer is kept, which is enough because config outlives the call. The lists
      // themselves are written after all records.
      lists.emplace_back(id, &*e.ABDependce);
      o.U8(kMemberReference);
      o.I32(id);
    } else {
      o.U8(kObjectNull);
    }
  }
  std::int32_t firstList = 0;
  for (auto& [id, names] : lists) {
    std::int32_t arrayId = next++;
    // Ids start at 1, so 0 can mean that no list has been written yet. As with the records, the
    // first list carries the layout that the rest cite.
    if (firstList == 0) {
      firstList = id;
      o.U8(kSystemClassWithMembersAndTypes);
      o.I32(id);
      o.Lps(listOfString);
      o.I32(3);
      o.Lps("_items");
      o.Lps("_size");
      o.Lps("_version");
      o.U8(kStringArray);
      o.U8(kPrimitive);
      o.U8(kPrimitive);
      o.U8(8);
      o.U8(8);
    } else {
      o.U8(kClassWithId);
      o.I32(id);
      o.I32(firstList);
    }
    o.U8(kMemberReference);
    o.I32(arrayId);
    // Size, then version; the array below has exactly this many slots, so no null run is needed.
    o.I32(static_cast<std::int32_t>(names->size()));
    o.I32(static_cast<std::int32_t>(names->size()));
    o.U8(kArraySingleString);
    o.I32(arrayId);
    o.I32(static_cast<std::int32_t>(names->size()));
    for (const std::string& s : *names) str(s);
  }
  o.U8(kMessageEnd);
  return o.b;
}

}  // namespace nrbf
