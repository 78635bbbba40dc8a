/*
 * Looks up table specs by name and maps column kinds to their element kinds and spellings. The
 * lookups scan the list from All in order and return pointers into it, so the first match wins.
 */
#include "tables/TableSchema.h"

namespace TableTool {

const TableSpec* TableSchema::FindByFile(std::string_view file) {
  for (const auto& t : All()) {
    if (t.file == file) return &t;
  }
  return nullptr;
}

const TableSpec* TableSchema::Find(std::string_view name) {
  // A file name match anywhere beats a record name match. The comparison is case-sensitive:
  // "Equip_Type" misses the file "Equip_type" and is then found as its record.
  if (const TableSpec* t = FindByFile(name)) return t;
  for (const auto& t : All()) {
    if (t.record == name) return &t;
  }
  return nullptr;
}

// Relies on the enum order: IntArray and everything after it are arrays, so a new scalar kind
// belongs before it.
bool TableSchema::IsArray(ColumnKind kind) { return kind >= ColumnKind::IntArray; }

ColumnKind TableSchema::ElementKind(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::IntArray:
      return ColumnKind::Int;
    case ColumnKind::ShortArray:
      return ColumnKind::Short;
    case ColumnKind::LongArray:
      return ColumnKind::Long;
    case ColumnKind::FloatArray:
      return ColumnKind::Float;
    case ColumnKind::DoubleArray:
      return ColumnKind::Double;
    case ColumnKind::BoolArray:
      return ColumnKind::Bool;
    case ColumnKind::StringArray:
      return ColumnKind::String;
    // A scalar kind is its own element kind.
    default:
      return kind;
  }
}

std::string TableSchema::KindName(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Int:
      return "int";
    case ColumnKind::Short:
      return "short";
    case ColumnKind::Long:
      return "long";
    case ColumnKind::Float:
      return "float";
    case ColumnKind::Double:
      return "double";
    case ColumnKind::Bool:
      return "bool";
    case ColumnKind::String:
      return "string";
    default:
      // FloatArray becomes Float, giving "float" plus "[]". An array kind without a case in
      // ElementKind would recurse without end.
      return KindName(ElementKind(kind)) + "[]";
  }
}

}  // namespace TableTool
