// roomfall-tables-gen SCHEMA.json OUT_DIR
//
// Writes the C++ of the design tables from their schema: for each table a
// columns class (fields and ReadImpl in file order), its record class, its
// model class when it has one, the registry LocalModelManager and the schema
// data that the table compiler and dumper work from. See
// src/tables/schema/README.md for what is generated and what is hand-written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct Column {
  std::string name;
  std::string kind;  // int short long float double bool string, or kind + "[]"
};

struct Table {
  std::string name;      // record class
  std::string file;      // table file name
  std::string model;     // model class, empty without a model
  std::string property;  // registry property, empty without one
  std::string key;
  std::string keyType;  // "int" or "string"
  bool recordExt = false;
  bool modelExt = false;
  bool stage = false;
  std::vector<Column> columns;
};

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "roomfall-tables-gen: " << what << "\n";
  std::exit(1);
}

const std::map<std::string, std::string>& ScalarTypes() {
  static const std::map<std::string, std::string> types = {
      {"int", "int32_t"},   {"short", "int16_t"}, {"long", "int64_t"},      {"float", "float"},
      {"double", "double"}, {"bool", "bool"},     {"string", "std::string"}};
  return types;
}

std::string CppType(const std::string& kind) {
  if (kind.size() > 2 && kind.substr(kind.size() - 2) == "[]") {
    return "std::vector<" + ScalarTypes().at(kind.substr(0, kind.size() - 2)) + ">";
  }
  return ScalarTypes().at(kind);
}

std::string ReaderCall(const std::string& kind) {
  if (kind.size() > 2 && kind.substr(kind.size() - 2) == "[]")
    return "readArray" + kind.substr(0, kind.size() - 2) + "()";
  static const std::map<std::string, std::string> readers = {
      {"int", "readInt()"},       {"short", "readShort()"}, {"long", "readLong()"},         {"float", "readFloat()"},
      {"double", "readDouble()"}, {"bool", "readBool()"},   {"string", "readLocalString()"}};
  return readers.at(kind);
}

std::string Initialiser(const std::string& kind) {
  if (kind == "bool") return " = false";
  if (kind == "int" || kind == "short" || kind == "long") return " = 0";
  if (kind == "float") return " = 0.0f";
  if (kind == "double") return " = 0.0";
  return "";
}

std::string KindEnum(const std::string& kind) {
  static const std::map<std::string, std::string> kinds = {
      {"int", "Int"},          {"short", "Short"},         {"long", "Long"},
      {"float", "Float"},      {"double", "Double"},       {"bool", "Bool"},
      {"string", "String"},    {"int[]", "IntArray"},      {"short[]", "ShortArray"},
      {"long[]", "LongArray"}, {"float[]", "FloatArray"},  {"double[]", "DoubleArray"},
      {"bool[]", "BoolArray"}, {"string[]", "StringArray"}};
  auto it = kinds.find(kind);
  if (it == kinds.end()) Fail("unknown column kind " + kind);
  return it->second;
}

std::vector<Table> ReadSchema(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail("cannot read " + path);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    Fail(path + ": " + e.what());
  }
  std::vector<Table> tables;
  std::set<std::string> names;
  for (const auto& j : doc.at("tables")) {
    Table t;
    t.name = j.at("name").get<std::string>();
    if (!names.insert(t.name).second) Fail("table " + t.name + " listed twice");
    t.file = j.value("file", t.name);
    if (j.contains("model")) {
      if (j["model"].is_string())
        t.model = j["model"].get<std::string>();
      else if (j["model"].get<bool>())
        t.model = t.name + "Model";
    }
    if (!t.model.empty()) {
      if (!j.contains("property"))
        t.property = t.name;
      else if (!j["property"].is_null())
        t.property = j["property"].get<std::string>();
    }
    t.recordExt = j.value("record_ext", false);
    t.modelExt = j.value("model_ext", false);
    t.stage = j.value("stage", false);
    if (j.contains("columns_of")) {
      // Same-shaped tables name the one table that lists their columns.
      const std::string of = j["columns_of"].get<std::string>();
      const Table* source = nullptr;
      for (const auto& earlier : tables) {
        if (earlier.name == of) source = &earlier;
      }
      if (source == nullptr) Fail(t.name + ": columns_of names " + of + ", which is no earlier table");
      if (j.contains("columns")) Fail(t.name + ": columns and columns_of together");
      t.columns = source->columns;
    }
    std::istringstream cols(j.contains("columns_of") ? std::string() : j.at("columns").get<std::string>());
    std::string item;
    std::set<std::string> colNames;
    while (cols >> item) {
      const auto colon = item.find(':');
      if (colon == std::string::npos) Fail(t.name + ": column " + item + " has no kind");
      Column c{item.substr(0, colon), item.substr(colon + 1)};
      KindEnum(c.kind);
      if (!colNames.insert(c.name).second) Fail(t.name + ": column " + c.name + " listed twice");
      t.columns.push_back(c);
    }
    if (!t.model.empty()) {
      t.key = j.at("key").get<std::string>();
      std::string keyKind;
      for (const auto& c : t.columns) {
        if (c.name == t.key) keyKind = c.kind;
      }
      if (keyKind.empty()) Fail(t.name + ": key column " + t.key + " is not a column");
      t.keyType = j.value("key_type", keyKind);
      if (t.keyType != "int" && t.keyType != "string") Fail(t.name + ": key type must be int or string");
      if (t.keyType != keyKind && !t.modelExt) Fail(t.name + ": a key converted from its column needs model_ext");
    }
    tables.push_back(std::move(t));
  }
  return tables;
}

std::vector<std::string> ReadInitializeAll(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in).at("initialize_all").get<std::vector<std::string>>();
}

class Writer {
 public:
  explicit Writer(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // A file that already holds the text is left as it is, so that what
  // includes it is not rebuilt.
  void Write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    {
      std::ifstream old(path, std::ios::binary);
      if (old) {
        std::ostringstream held;
        held << old.rdbuf();
        if (held.str() == text) return;
      }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + path.string());
  }

 private:
  std::filesystem::path dir_;
};

const char* kBanner = "// Generated by roomfall-tables-gen from src/tables/schema/tables.json; do not edit.\n";

std::string KeyCpp(const Table& t) { return t.keyType == "int" ? "int32_t" : "std::string"; }

std::string ColumnsHeader(const Table& t) {
  std::ostringstream o;
  o << kBanner
    << "#pragma once\n\n#include <cstdint>\n#include <string>\n#include <vector>\n\n#include \"tables/LocalBean.h\"\n\n"
    << "namespace TableTool {\n\n";
  o << "// The columns of the table " << t.file << ", in file order.\n";
  o << "class " << t.name << "Columns : public LocalBean {\n public:\n";
  for (const auto& c : t.columns) o << "  " << CppType(c.kind) << " " << c.name << Initialiser(c.kind) << ";\n";
  o << "\n  // Calls visit(name, member pointer) for every column, in file order (the\n"
       "  // script bindings expose the columns by name from it).\n"
    << "  template <class Visit>\n  static void ForEachColumn(Visit&& visit) {\n";
  for (const auto& c : t.columns) o << "    visit(\"" << c.name << "\", &" << t.name << "Columns::" << c.name << ");\n";
  o << "  }\n";
  o << "\n protected:\n  bool ReadImpl() override;\n  // Copies the column values only; fields beside the columns "
       "start fresh.\n"
    << "  void CopyColumnsTo(" << t.name << "Columns& to) const;\n};\n\n}  // namespace TableTool\n";
  return o.str();
}

std::string RecordHeader(const Table& t) {
  std::ostringstream o;
  o << kBanner << "#pragma once\n\n";
  if (t.recordExt) {
    o << "#include \"tables/" << t.name << ".h\"\n";
    return o.str();
  }
  o << "#include <memory>\n\n#include \"tables/generated/" << t.name << "Columns.h\"\n\nnamespace TableTool {\n\n";
  o << "// One row of the table " << t.file << ".\n";
  o << "class " << t.name << " final : public " << t.name << "Columns {\n public:\n"
    << "  // A new record with the same column values.\n  std::unique_ptr<" << t.name
    << "> Copy() const;\n};\n\n}  // namespace TableTool\n";
  return o.str();
}

std::string ModelHeader(const Table& t) {
  std::ostringstream o;
  o << kBanner << "#pragma once\n\n";
  if (t.modelExt) {
    o << "#include \"tables/" << t.model << ".h\"\n";
    return o.str();
  }
  o << "#include <cstdint>\n#include <string>\n\n#include \"tables/LocalModel.h\"\n#include \"tables/generated/"
    << t.name << ".h\"\n\nnamespace TableTool {\n\n";
  o << "extern template class LocalModel<" << t.name << ", " << KeyCpp(t) << ">;\n\n";
  o << "// The table " << t.file << " by its key " << t.key << "; loaded when constructed.\n";
  o << "class " << t.model << " final : public LocalModel<" << t.name << ", " << KeyCpp(t) << "> {\n public:\n  "
    << t.model << "();\n  std::string Filename() const override;\n  " << KeyCpp(t) << " GetBeanKey(const " << t.name
    << "& bean) const override;\n};\n\n}  // namespace TableTool\n";
  return o.str();
}

std::string ModelBaseHeader(const Table& t) {
  const bool keyFromColumn = [&] {
    for (const auto& c : t.columns) {
      if (c.name == t.key) return c.kind == t.keyType;
    }
    return false;
  }();
  std::ostringstream o;
  o << kBanner
    << "#pragma once\n\n#include <cstdint>\n#include <string>\n\n#include \"tables/LocalModel.h\"\n#include "
       "\"tables/generated/"
    << t.name << ".h\"\n\nnamespace TableTool {\n\n";
  o << "extern template class LocalModel<" << t.name << ", " << KeyCpp(t) << ">;\n\n";
  o << "// The generated part of the model of " << t.file << ": the hand-written\n// " << t.model
    << " derives from it and loads the table in its constructor.\n";
  o << "class " << t.model << "Base : public LocalModel<" << t.name << ", " << KeyCpp(t) << "> {\n public:\n"
    << "  std::string Filename() const override;\n";
  if (keyFromColumn) o << "  " << KeyCpp(t) << " GetBeanKey(const " << t.name << "& bean) const override;\n";
  o << "\n protected:\n  " << t.model << "Base() = default;\n};\n\n}  // namespace TableTool\n";
  return o.str();
}

// The table's face for the scripts: its record, its model and its registry
// property (tables/TableLuaBinding.h), registered after the hand-written
// faces of the game's modules ("TableModels." sorts after their names).
std::string ScriptBindingSource(const Table& t) {
  std::ostringstream o;
  o << "\nnamespace {\n\nvoid Bind" << t.name << "ForScripts() {\n"
    << "  TableTool::scriptface::BindRecord<TableTool::" << t.name << ">(\"" << t.name << "\");\n";
  if (t.property.empty()) {
    o << "  TableTool::scriptface::BindModel<TableTool::" << t.model << ">(\"" << t.model << "\");\n";
  } else {
    o << "  if (TableTool::scriptface::BindModel<TableTool::" << t.model << ">(\"" << t.model << "\"))\n"
      << "    TableTool::scriptface::BindRegistryEntry<&TableTool::LocalModelManager::" << t.property << ">(\""
      << t.property << "\");\n";
  }
  o << "}\n\nconst bool k" << t.name << "ScriptBindings = ScriptBindings::Add(\"TableModels." << t.name << "\", &Bind"
    << t.name << "ForScripts);\n\n}  // namespace\n";
  return o.str();
}

std::string Source(const Table& t) {
  std::ostringstream o;
  o << kBanner << "#include \"tables/generated/" << t.name << ".h\"\n";
  if (!t.model.empty()) {
    o << "#include \"tables/generated/" << t.model << ".h\"\n"
      << "#include \"framework/startup/ScriptBindings.h\"\n#include \"tables/TableLuaBinding.h\"\n"
      << "#include \"tables/generated/LocalModelManager.h\"\n";
  }
  o << "\nnamespace TableTool {\n\n";
  o << "bool " << t.name << "Columns::ReadImpl() {\n";
  for (const auto& c : t.columns) o << "  " << c.name << " = " << ReaderCall(c.kind) << ";\n";
  o << "  return true;\n}\n\n";
  o << "void " << t.name << "Columns::CopyColumnsTo(" << t.name << "Columns& to) const {\n";
  for (const auto& c : t.columns) o << "  to." << c.name << " = " << c.name << ";\n";
  o << "}\n\n";
  if (!t.recordExt) {
    o << "std::unique_ptr<" << t.name << "> " << t.name << "::Copy() const {\n  auto copy = std::make_unique<" << t.name
      << ">();\n  CopyColumnsTo(*copy);\n  return copy;\n}\n\n";
  }
  if (!t.model.empty()) {
    o << "template class LocalModel<" << t.name << ", " << KeyCpp(t) << ">;\n\n";
    const std::string cls = t.modelExt ? t.model + "Base" : t.model;
    if (!t.modelExt) o << cls << "::" << t.model << "() { Initialise(); }\n\n";
    o << "std::string " << cls << "::Filename() const { return \"" << t.file << "\"; }\n\n";
    bool keyFromColumn = false;
    for (const auto& c : t.columns) {
      if (c.name == t.key) keyFromColumn = c.kind == t.keyType;
    }
    if (keyFromColumn) {
      o << KeyCpp(t) << " " << cls << "::GetBeanKey(const " << t.name << "& bean) const { return bean." << t.key
        << "; }\n\n";
    }
  }
  o << "}  // namespace TableTool\n";
  if (!t.model.empty()) o << ScriptBindingSource(t);
  return o.str();
}

std::string ManagerHeader(const std::vector<Table>& tables) {
  std::ostringstream o;
  o << kBanner
    << "#pragma once\n\n#include <cstddef>\n#include <memory>\n#include <string>\n#include <utility>\n#include "
       "<vector>\n\nnamespace TableTool {\n\n";
  for (const auto& t : tables) {
    if (!t.model.empty()) o << "class " << t.model << ";\n";
  }
  o << "\n// The single entry point to the design data: one model per table, each\n"
       "// created (and so loaded) the first time it is asked for, then kept for the\n"
       "// registry's life. Main thread only. Instance() is the game's registry;\n"
       "// tests may construct their own.\n";
  o << "class LocalModelManager {\n public:\n  static LocalModelManager& Instance();\n\n  LocalModelManager();\n  "
       "~LocalModelManager();\n"
    << "  LocalModelManager(const LocalModelManager&) = delete;\n  LocalModelManager& operator=(const "
       "LocalModelManager&) = delete;\n\n"
    << "  // Loads at once the tables that start-up needs.\n  void InitializeAll();\n"
    << "  // Every registry property with its model's row count, in catalogue\n"
    << "  // order; asking creates (and so loads) each model.\n"
    << "  std::vector<std::pair<std::string, std::size_t>> LoadEveryModel();\n\n";
  for (const auto& t : tables) {
    if (!t.property.empty()) o << "  ::TableTool::" << t.model << "* " << t.property << "();\n";
  }
  o << "\n private:\n";
  for (const auto& t : tables) {
    if (t.model.empty()) continue;
    if (t.property.empty()) o << "  // Held for the model's owner; the registry never fills it.\n";
    o << "  std::unique_ptr<::TableTool::" << t.model << "> _" << t.model << ";\n";
  }
  o << "};\n\n}  // namespace TableTool\n";
  return o.str();
}

std::string ManagerSource(const std::vector<Table>& tables, const std::vector<std::string>& initAll) {
  std::ostringstream o;
  o << kBanner << "#include \"tables/generated/LocalModelManager.h\"\n\n";
  o << "#include \"framework/startup/ScriptBindings.h\"\n#include \"tables/TableLinks.h\"\n#include "
       "\"tables/TableLuaBinding.h\"\n";
  for (const auto& t : tables) {
    if (!t.model.empty()) o << "#include \"tables/generated/" << t.model << ".h\"\n";
  }
  o << "\nnamespace TableTool {\n\nLocalModelManager& LocalModelManager::Instance() {\n  static LocalModelManager "
       "instance;\n  return instance;\n}\n\n"
    << "LocalModelManager::LocalModelManager() = default;\nLocalModelManager::~LocalModelManager() = default;\n\n";
  std::set<std::string> props;
  for (const auto& t : tables) {
    if (t.property.empty()) continue;
    props.insert(t.property);
    o << "::TableTool::" << t.model << "* LocalModelManager::" << t.property << "() {\n  if (!_" << t.model << ") _"
      << t.model << " = std::make_unique<::TableTool::" << t.model << ">();\n  return _" << t.model << ".get();\n}\n\n";
  }
  o << "std::vector<std::pair<std::string, std::size_t>> LocalModelManager::LoadEveryModel() {\n"
    << "  std::vector<std::pair<std::string, std::size_t>> models;\n";
  for (const auto& t : tables) {
    if (t.property.empty()) continue;
    o << "  models.emplace_back(\"" << t.property << "\", " << t.property << "()->GetAllBeans().size());\n";
  }
  o << "  return models;\n}\n\n";
  o << "namespace {\n\n// Every property of the registry, with its own two functions.\n"
    << "const bool kRegistryScriptFace = ScriptBindings::Face(\"LocalModelManager\", R\"(\n  Instance InitializeAll";
  size_t column = 26;
  for (const auto& t : tables) {
    if (t.property.empty()) continue;
    if (column + t.property.size() + 1 > 110) {
      o << "\n ";
      column = 1;
    }
    o << " " << t.property;
    column += t.property.size() + 1;
  }
  o << "\n)\");\nconst bool kRegistryScriptBindings =\n    ScriptBindings::Add(\"TableModels\", "
       "&scriptface::BindRegistry);\n\n"
    << "}  // namespace\n\n";
  o << "void LocalModelManager::InitializeAll() {\n";
  for (const auto& p : initAll) {
    if (!props.count(p)) Fail("initialize_all names " + p + ", which is no registry property");
    o << "  " << p << "();\n";
  }
  o << "  TableLinks::TablesLoaded();\n";
  o << "}\n\n}  // namespace TableTool\n";
  return o.str();
}

std::string SchemaSource(const std::vector<Table>& tables) {
  std::ostringstream o;
  o << kBanner
    << "#include \"tables/TableSchema.h\"\n\nnamespace TableTool {\n\nconst std::vector<TableSpec>& TableSchema::All() "
       "{\n"
    << "  using K = ColumnKind;\n  static const std::vector<TableSpec> tables = {\n";
  for (const auto& t : tables) {
    int keyIndex = -1;
    for (size_t i = 0; i < t.columns.size(); ++i) {
      if (t.columns[i].name == t.key) keyIndex = static_cast<int>(i);
    }
    o << "      {\"" << t.name << "\", \"" << t.file << "\", \"" << t.model << "\", \"" << t.property << "\", "
      << keyIndex << ", " << (t.keyType == "string" ? "true" : "false") << ", " << (t.stage ? "true" : "false")
      << ",\n       {";
    for (size_t i = 0; i < t.columns.size(); ++i) {
      o << (i ? ", " : "") << "{\"" << t.columns[i].name << "\", K::" << KindEnum(t.columns[i].kind) << "}";
    }
    o << "}},\n";
  }
  o << "  };\n  return tables;\n}\n\n}  // namespace TableTool\n";
  return o.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: roomfall-tables-gen SCHEMA.json OUT_DIR\n";
    return 2;
  }
  const auto tables = ReadSchema(argv[1]);
  const auto initAll = ReadInitializeAll(argv[1]);
  std::filesystem::create_directories(argv[2]);
  Writer w(argv[2]);
  for (const auto& t : tables) {
    w.Write(t.name + "Columns.h", ColumnsHeader(t));
    w.Write(t.name + ".h", RecordHeader(t));
    if (!t.model.empty()) {
      w.Write(t.model + ".h", ModelHeader(t));
      if (t.modelExt) w.Write(t.model + "Base.h", ModelBaseHeader(t));
    }
    w.Write(t.name + ".gen.cpp", Source(t));
  }
  w.Write("LocalModelManager.h", ManagerHeader(tables));
  {
    std::ostringstream all;
    all << kBanner
        << "// The registry with every model class complete.\n#pragma once\n\n#include "
           "\"tables/generated/LocalModelManager.h\"\n";
    for (const auto& t : tables) {
      if (!t.model.empty()) all << "#include \"tables/generated/" << t.model << ".h\"\n";
    }
    w.Write("LocalModels.h", all.str());
  }
  w.Write("LocalModelManager.cpp", ManagerSource(tables, initAll));
  w.Write("TableSchemaData.cpp", SchemaSource(tables));
  return 0;
}
