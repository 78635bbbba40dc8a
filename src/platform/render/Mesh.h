// A mesh as the presentation layer keeps it: a name and the primitive shape
// with its local size, enough for the top-down view to draw a footprint. A
// template names one by its shape ("Cube", "Sphere", "Cylinder", "Quad") or
// describes it: {"name": .., "shape": 0-4, "size": [x, y, z], "subMeshCount": 1}.
#pragma once

#include <memory>
#include <string>

#include "platform/core/MathTypes.h"
#include "platform/res/FieldCodec.h"

namespace engine {

enum class MeshShape : int { Box = 0, Sphere, Cylinder, Quad, Custom };

struct Mesh {
  std::string name;
  MeshShape shape = MeshShape::Box;
  Vector3 size = Vector3::One();  // local extent (diameter for spheres and cylinders)
  int subMeshCount = 1;
};

template <>
struct FieldCodec<Mesh> : StructCodec<Mesh> {
  static auto Members() {
    return std::make_tuple(Member("name", &Mesh::name), Member("shape", &Mesh::shape), Member("size", &Mesh::size),
                           Member("subMeshCount", &Mesh::subMeshCount));
  }
};

template <>
struct FieldCodec<std::shared_ptr<const Mesh>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<const Mesh>* out, std::string* error) {
    if (j.is_null()) {
      *out = nullptr;
      return true;
    }
    auto mesh = std::make_shared<Mesh>();
    if (j.is_string()) {
      static const std::pair<const char*, MeshShape> kShapes[] = {{"Cube", MeshShape::Box},
                                                                  {"Sphere", MeshShape::Sphere},
                                                                  {"Cylinder", MeshShape::Cylinder},
                                                                  {"Quad", MeshShape::Quad}};
      for (const auto& [name, shape] : kShapes) {
        if (j.get_ref<const std::string&>() == name) {
          mesh->name = name;
          mesh->shape = shape;
          *out = std::move(mesh);
          return true;
        }
      }
      *error = "expected \"Cube\", \"Sphere\", \"Cylinder\", \"Quad\" or a mesh object";
      return false;
    }
    if (!FieldCodec<Mesh>::Read(j, mesh.get(), error)) return false;
    *out = std::move(mesh);
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<const Mesh>& m) {
    return m ? FieldCodec<Mesh>::Write(*m) : nlohmann::json();
  }
};

}  // namespace engine
