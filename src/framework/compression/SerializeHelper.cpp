/*
 * Binary conversion is handed straight to the nrbf functions, while the XML form is built and
 * parsed here as a pugixml tree. The XML writer and reader must agree on element names and on how
 * a missing dependency list is shown, since each knows the layout only from its own literals.
 */
#include "framework/compression/SerializeHelper.h"

#include <pugixml.hpp>

#include <sstream>

#include "framework/compression/Nrbf.h"

crypto::Bytes SerializeHelper::SerializeToBinary(const AssetBundleConfig& config) {
  return nrbf::WriteAssetBundleConfig(config);
}

std::optional<AssetBundleConfig> SerializeHelper::DeserializeWithBinary(const crypto::Bytes& bytes,
                                                                        std::string* error) {
  return nrbf::ReadAssetBundleConfig(bytes.data(), bytes.size(), error);
}

crypto::Bytes SerializeHelper::SerializeToXml(const AssetBundleConfig& config) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto root = doc.append_child("AssetBundleConfig");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  auto list = root.append_child("ABList");
  for (const ABBase& e : config.ABList) {
    auto n = list.append_child("ABBase");
    n.append_child("Path").text() = e.Path.c_str();
    n.append_child("Crc").text() = static_cast<unsigned long long>(e.Crc);
    n.append_child("ABName").text() = e.ABName.c_str();
    n.append_child("AssetName").text() = e.AssetName.c_str();
    // No list writes no element, while an empty list writes an empty ABDependce element, so the
    // reader can tell the two apart.
    if (e.ABDependce) {
      auto deps = n.append_child("ABDependce");
      for (const std::string& d : *e.ABDependce) deps.append_child("string").text() = d.c_str();
    }
  }
  std::ostringstream out;
  doc.save(out, "  ");
  return crypto::ToBytes(out.str());
}

std::optional<AssetBundleConfig> SerializeHelper::DeserializeWithXml(const crypto::Bytes& bytes, std::string* error) {
  pugi::xml_document doc;
  auto parsed = doc.load_buffer(bytes.data(), bytes.size());
  // A parse failure leaves through the optional error pointer, which may be null.
  if (!parsed) {
    if (error) *error = parsed.description();
    return std::nullopt;
  }
  auto root = doc.child("AssetBundleConfig");
  if (!root) {
    if (error) *error = "not an AssetBundleConfig document";
    return std::nullopt;
  }
  AssetBundleConfig config;
  // A missing ABList gives a null node whose loop runs zero times, so the result is an empty
  // configuration, not a failure.
  for (auto n : root.child("ABList").children("ABBase")) {
    ABBase e;
    e.Path = n.child_value("Path");
    // Read as unsigned because a value such as 4294967295 does not fit a signed 32-bit integer; a
    // missing Crc gives 0.
    e.Crc = static_cast<std::uint32_t>(n.child("Crc").text().as_ullong());
    e.ABName = n.child_value("ABName");
    e.AssetName = n.child_value("AssetName");
    if (auto deps = n.child("ABDependce")) {
      e.ABDependce.emplace();
      for (auto d : deps.children("string")) e.ABDependce->push_back(d.child_value());
    }
    config.ABList.push_back(std::move(e));
  }
  return config;
}
