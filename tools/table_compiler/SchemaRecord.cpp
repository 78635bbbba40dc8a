/*
 * Reads one table row into a list of variant cells, choosing the reader for each column by its
 * kind in the schema. The reads follow one another through the row's bytes, so the column order
 * here has to be the order in which the table compiler writes cells. The record keeps only a
 * pointer to the table's schema entry, which has to outlive it.
 */
#include "table_compiler/SchemaRecord.h"

namespace roomfall::tables {

using TableTool::ColumnKind;

bool SchemaRecord::ReadImpl() {
  // Emptied first, so a record read again holds the new row alone, with cells()[i] belonging to
  // columns[i].
  cells_.clear();
  cells_.reserve(spec_->columns.size());
  for (const auto& column : spec_->columns) {
    switch (column.kind) {
      case ColumnKind::Int:
        cells_.emplace_back(readInt());
        break;
      case ColumnKind::Short:
        cells_.emplace_back(readShort());
        break;
      case ColumnKind::Long:
        cells_.emplace_back(readLong());
        break;
      case ColumnKind::Float:
        cells_.emplace_back(readFloat());
        break;
      case ColumnKind::Double:
        cells_.emplace_back(readDouble());
        break;
      case ColumnKind::Bool:
        cells_.emplace_back(readBool());
        break;
      case ColumnKind::String:
        cells_.emplace_back(readLocalString());
        break;
      case ColumnKind::IntArray:
        cells_.emplace_back(readArrayint());
        break;
      case ColumnKind::ShortArray:
        cells_.emplace_back(readArrayshort());
        break;
      case ColumnKind::LongArray:
        cells_.emplace_back(readArraylong());
        break;
      case ColumnKind::FloatArray:
        cells_.emplace_back(readArrayfloat());
        break;
      case ColumnKind::DoubleArray:
        cells_.emplace_back(readArraydouble());
        break;
      case ColumnKind::BoolArray:
        cells_.emplace_back(readArraybool());
        break;
      case ColumnKind::StringArray:
        cells_.emplace_back(readArraystring());
        break;
    }
  }
  return true;
}

}  // namespace roomfall::tables
