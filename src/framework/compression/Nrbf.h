// A reader of the MS-NRBF binary object format (the published .NET remoting
// binary format) into a plain graph of classes, arrays and values, and the
// mapping of that graph onto the bundle configuration. The reader checks
// every length and reference and gives nothing for a stream it cannot read;
// it never allocates more than the stream's own size warrants.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/bundles/AssetBundleConfig.h"

namespace nrbf {

struct Null {};
struct Ref {
  std::int32_t id = 0;
};
// A primitive or a string, or a reference to an object of the graph.
using Value = std::variant<Null, bool, std::int64_t, std::uint64_t, double, std::string, Ref>;

struct Object {
  std::string className;
  std::vector<std::string> memberNames;
  std::vector<Value> values;
  bool isArray = false;  // then `values` are the elements
  const Value* Member(const std::string& name) const;
};

struct Graph {
  std::int32_t rootId = 0;
  std::map<std::int32_t, Object> objects;
  std::map<std::int32_t, std::string> strings;
  // A string or object behind a value, following one reference.
  const Object* ObjectOf(const Value& v) const;
  std::optional<std::string> StringOf(const Value& v) const;
};

class Reader {
 public:
  static std::optional<Graph> Read(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);
};

// The configuration from an MS-NRBF stream: a root object with a member
// "ABList" (a List<ABBase> or an ABBase array) whose records carry Path,
// Crc, ABName, AssetName and ABDependce. Nothing when the shape differs.
std::optional<AssetBundleConfig> ReadAssetBundleConfig(const std::uint8_t* data, std::size_t size,
                                                       std::string* error = nullptr);
// The same configuration as the bundle build tool serialises it.
std::vector<std::uint8_t> WriteAssetBundleConfig(const AssetBundleConfig& config);

}  // namespace nrbf
