/*
 * Turns a type's mangled name into short readable text by demangling it, then shortening the
 * standard string type and dropping namespace prefixes.
 */
#include "runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ninefold {

namespace {
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}
}  // namespace

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = (status == 0 && raw) ? std::string(raw.get()) : std::string(type.name());
    // This goes first: the long string spelling below matches only once the __cxx11 part is gone.
    ReplaceAll(name, "std::__cxx11::", "std::");
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    ReplaceAll(name, "ninefold::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    return name;
}

}  // namespace ninefold
