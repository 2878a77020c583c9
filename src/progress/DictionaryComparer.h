#pragma once
// Equality of two maps: the same keys, and equal values under the value comparer.
// It is an equality only: maps are not hashed by it.
#include <functional>
#include <map>
#include <utility>

namespace ninefold {

template <class K, class V, class ValueEqual = std::equal_to<V>>
class DictionaryComparer {
  public:
    DictionaryComparer() = default;
    explicit DictionaryComparer(ValueEqual valueEqual) : valueEqual_(std::move(valueEqual)) {}

    bool Equals(const std::map<K, V>& x, const std::map<K, V>& y) const {
        if (x.size() != y.size()) return false;
        for (const auto& [key, value] : x) {
            auto other = y.find(key);
            if (other == y.end() || !valueEqual_(value, other->second)) return false;
        }
        return true;
    }

  private:
    ValueEqual valueEqual_{};
};

}  // namespace ninefold
