// Readable full type name of a C++ type ("Zek::Util::DeadCallData"), used in
// report texts.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Zek::Util {

template <class T>
std::string TypeName() {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : typeid(T).name();
  std::free(demangled);
  return name;
}

}  // namespace Zek::Util
