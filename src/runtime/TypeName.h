#pragma once
// Readable names of C++ types for log lines and error texts: "PlayerManager",
// "Vorn::AdSdk", "std::string".
#include <string>
#include <typeinfo>

namespace ninefold {

// The demangled name of a type as written in code, without the game's own namespace.
std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return DemangledTypeName(typeid(T));
}

}  // namespace ninefold
