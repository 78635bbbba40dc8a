// The column lists of every design table, as data: what the table compiler
// writes and the dumper reads. Generated from schema/tables.json together
// with the record classes, so the two always agree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TableTool {

enum class ColumnKind {
  Int,
  Short,
  Long,
  Float,
  Double,
  Bool,
  String,
  IntArray,
  ShortArray,
  LongArray,
  FloatArray,
  DoubleArray,
  BoolArray,
  StringArray
};

struct ColumnSpec {
  std::string name;
  ColumnKind kind;
};

struct TableSpec {
  std::string record;    // record class ("Equip_Type")
  std::string file;      // table file name ("Equip_type")
  std::string model;     // model class, empty without a model
  std::string property;  // registry property, empty without one
  int keyColumn;         // index into columns, -1 without a model
  bool textKey;          // key held as text (else a 32-bit integer)
  bool stage;            // stage table whose full column list is still to come
  std::vector<ColumnSpec> columns;
};

class TableSchema {
 public:
  static const std::vector<TableSpec>& All();
  // By table file name; null when unknown.
  static const TableSpec* FindByFile(std::string_view file);
  // By file name, else by record class name; null when unknown.
  static const TableSpec* Find(std::string_view name);

  static bool IsArray(ColumnKind kind);
  static ColumnKind ElementKind(ColumnKind kind);
  // The schema's spelling of a kind: "int", "float[]".
  static std::string KindName(ColumnKind kind);
};

}  // namespace TableTool
