#pragma once
// The listener types shared by the whole game: Callback<> takes nothing, Callback<T>
// one argument, Callback<T, U> two, Callback<T, U, V> three.
#include <functional>
#include <string>
#include <vector>

#include "runtime/TypeName.h"

namespace ninefold {

template <class... Args>
using Callback = std::function<void(Args...)>;

// The name of an argument type in the bus's error texts. Specialise it for a type
// whose demangled name reads badly.
template <class T>
struct CallbackTypeName {
    static std::string Get() { return TypeNameOf<T>(); }
};
template <>
struct CallbackTypeName<bool> {
    static std::string Get() { return "bool"; }
};
template <>
struct CallbackTypeName<int> {
    static std::string Get() { return "int"; }
};
template <>
struct CallbackTypeName<float> {
    static std::string Get() { return "float"; }
};
template <>
struct CallbackTypeName<double> {
    static std::string Get() { return "double"; }
};
template <>
struct CallbackTypeName<std::string> {
    static std::string Get() { return "std::string"; }
};

// "Callback", "Callback<bool>", "Callback<int, std::string>".
template <class... Args>
std::string CallbackName() {
    if constexpr (sizeof...(Args) == 0) {
        return "Callback";
    } else {
        std::vector<std::string> parts{CallbackTypeName<Args>::Get()...};
        std::string out = "Callback<";
        for (size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
        return out + ">";
    }
}

}  // namespace ninefold
