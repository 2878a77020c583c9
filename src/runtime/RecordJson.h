#pragma once
// Reading and writing the player's records as JSON.
//
// Stored records are outside input: a player's store may hold a text written by an
// older build, cut short, or edited by hand. Every value is checked for its type on
// the way in and the first fault is named with its path ("scoreRecords[3]: not an
// integer"), so the loader can log it and fall back. Writing follows the stored format:
// members in declaration order, maps with int keys as objects with decimal member names,
// dates as local date-time text with the zone offset, empty optionals as null.
#include <concepts>
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Clock.h"

namespace ninefold {

using Json = nlohmann::ordered_json;

namespace record_json {

// A record names its stored members once, in their stored order, in one list that writing and
// reading both follow:
//
//     template <class V, class Self>
//     static void Fields(V& v, Self& record) {
//         v("coins", record.coins);                 // written and read back
//         v.WriteOnly("rankIcon", record.rankIcon());  // written, never read
//     }
//
// WriteFields runs it with a FieldWriter, ReadFields with a MemberReader; a record's ToJson and
// FromJson are those two calls.
//
// A record type: writes itself and reads itself back, naming the first fault.
template <class T>
concept Record = requires(const T& record, const Json& json, std::string& fault) {
    { record.ToJson() } -> std::same_as<Json>;
    { T::FromJson(json, fault) } -> std::same_as<std::optional<T>>;
};

// The record text as it is stored: compact, non-ASCII kept, never throwing.
std::string Dump(const Json& json);
// Parses a stored text; nothing when it is not JSON.
std::optional<Json> Parse(std::string_view text);

// Dates as stored: "2026-12-29T00:00:00+01:00", the offset of the local zone at that
// time. Reading accepts a date alone, a time with or without seconds and fraction, and
// "Z" or an offset; a time given in another zone is turned into local time.
std::string FormatDate(const engine::DateTime& local);
std::optional<engine::DateTime> ParseDate(std::string_view text);
// Offset of the local zone from UTC, in seconds, at this local time.
int LocalOffsetSeconds(const engine::DateTime& local);
// The value a date member holds when the text does not have it.
inline constexpr engine::DateTime kNoDate{1, 1, 1, 0, 0, 0};

// Prefixes a fault with where it was found: a member (".name") or an element ("[3]").
void Within(std::string_view where, std::string& fault);
// A fault as a log line shows it: "coins: not an integer".
std::string Describe(std::string_view fault);

// Reading one value. Each answers false and writes what is wrong into fault.
bool ReadValue(const Json& value, int& out, std::string& fault);
bool ReadValue(const Json& value, bool& out, std::string& fault);
bool ReadValue(const Json& value, std::string& out, std::string& fault);
bool ReadValue(const Json& value, engine::DateTime& out, std::string& fault);
template <Record T>
bool ReadValue(const Json& value, T& out, std::string& fault);
template <class E>
requires std::is_enum_v<E>
bool ReadValue(const Json& value, E& out, std::string& fault);
template <class T>
bool ReadValue(const Json& value, std::optional<T>& out, std::string& fault);
template <class T>
bool ReadValue(const Json& value, std::vector<T>& out, std::string& fault);
template <class T>
bool ReadValue(const Json& value, std::map<int, T>& out, std::string& fault);
template <class T>
bool ReadValue(const Json& value, std::map<std::string, T>& out, std::string& fault);

// Writing one value.
Json WriteValue(int value);
Json WriteValue(bool value);
Json WriteValue(const std::string& value);
Json WriteValue(const engine::DateTime& value);
template <Record T>
Json WriteValue(const T& value);
template <class E>
requires std::is_enum_v<E> Json WriteValue(E value);
template <class T>
Json WriteValue(const std::optional<T>& value);
template <class T>
Json WriteValue(const std::vector<T>& value);
template <class T>
Json WriteValue(const std::map<int, T>& value);
template <class T>
Json WriteValue(const std::map<std::string, T>& value);

// Reads the members of one record object. A member missing from the text keeps the
// value the record already has; a member of the wrong type is a fault. Members the
// record does not know, and its read-only members, are ignored.
class MemberReader {
  public:
    explicit MemberReader(const Json& object) : object_(object) {
        if (!object_.is_object()) fault_ = "not an object";
    }

    template <class T>
    MemberReader& Read(const char* name, T& out) {
        if (!fault_.empty()) return *this;
        auto it = object_.find(name);
        if (it == object_.end()) return *this;
        std::string fault;
        if (!ReadValue(*it, out, fault)) {
            Within(std::string(".") + name, fault);
            fault_ = std::move(fault);
        }
        return *this;
    }

    // A Fields list's visit: reads the member.
    template <class T>
    MemberReader& operator()(const char* name, T& out) {
        return Read(name, out);
    }
    // A member that is written but never read back.
    template <class T>
    void WriteOnly(const char*, const T&) {}

    bool ok() const { return fault_.empty(); }
    // The fault with its path (".coins: not an integer"); see Describe.
    const std::string& fault() const { return fault_; }

  private:
    const Json& object_;
    std::string fault_;
};

// Writes the members a Fields list names, in its order.
class FieldWriter {
  public:
    template <class T>
    void operator()(const char* name, const T& value) {
        json_[name] = WriteValue(value);
    }
    // A member that is written but never read back: one derived from the others, or one kept
    // in the text for the readers of older builds.
    void WriteOnly(const char* name, Json value) { json_[name] = std::move(value); }

    Json Take() { return std::move(json_); }

  private:
    Json json_ = Json::object();
};

// Appending one value's stored text to out, as Dump would write the value's JSON.
void AppendValue(std::string& out, int value);
void AppendValue(std::string& out, bool value);
void AppendValue(std::string& out, std::string_view value);
inline void AppendValue(std::string& out, const std::string& value) {
    AppendValue(out, std::string_view(value));
}
void AppendValue(std::string& out, const engine::DateTime& value);
void AppendValue(std::string& out, std::nullptr_t);
template <Record T>
void AppendValue(std::string& out, const T& value);
template <class E>
requires std::is_enum_v<E>
void AppendValue(std::string& out, E value);
template <class T>
void AppendValue(std::string& out, const std::optional<T>& value);
template <class T>
void AppendValue(std::string& out, const std::vector<T>& value);
template <class K, class T>
requires std::same_as<K, int> || std::same_as<K, std::string>
void AppendValue(std::string& out, const std::map<K, T>& value);

// Writes the members a Fields list names, in its order, straight into the stored text: the
// text that Dump(WriteFields(record)) gives, without building the JSON first. A record is
// written at every turn of the game and many at a start-up, so this is the writing the store
// uses; the two are held equal by the records' tests and their fuzz target.
class TextWriter {
  public:
    explicit TextWriter(std::string& out) : out_(out) { out_ += '{'; }
    template <class T>
    void operator()(const char* name, const T& value) {
        Name(name);
        AppendValue(out_, value);
    }
    template <class T>
    void WriteOnly(const char* name, const T& value) {
        (*this)(name, value);
    }
    void Close() { out_ += '}'; }

  private:
    void Name(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        AppendValue(out_, name);
        out_ += ':';
    }

    std::string& out_;
    bool first_ = true;
};

// The record's text as it is stored: the same text as Dump(record.ToJson()).
template <Record T>
std::string Text(const T& record) {
    std::string out;
    out.reserve(128);
    AppendValue(out, record);
    return out;
}

// A record's text, member by member as its Fields list names them.
template <class T>
Json WriteFields(const T& record) {
    FieldWriter writer;
    T::Fields(writer, record);
    return writer.Take();
}

// A record read from its text: members the text lacks keep their defaults; nothing, with the
// first fault, when a member is of the wrong type.
template <class T>
std::optional<T> ReadFields(const Json& json, std::string& fault) {
    T record{};
    MemberReader reader(json);
    T::Fields(reader, record);
    if (!reader.ok()) {
        fault = reader.fault();
        return std::nullopt;
    }
    return record;
}

// ---- templates ----

template <Record T>
bool ReadValue(const Json& value, T& out, std::string& fault) {
    std::string inner;
    std::optional<T> read = T::FromJson(value, inner);
    if (!read) {
        fault = std::move(inner);
        return false;
    }
    out = std::move(*read);
    return true;
}

// An enumeration is stored as its integer value; whether the value names one of its members is
// the record's own check.
template <class E>
requires std::is_enum_v<E>
bool ReadValue(const Json& value, E& out, std::string& fault) {
    int raw = 0;
    if (!ReadValue(value, raw, fault)) return false;
    out = static_cast<E>(raw);
    return true;
}

template <class T>
bool ReadValue(const Json& value, std::optional<T>& out, std::string& fault) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    T read{};
    if (!ReadValue(value, read, fault)) return false;
    out = std::move(read);
    return true;
}

template <class T>
bool ReadValue(const Json& value, std::vector<T>& out, std::string& fault) {
    if (!value.is_array()) {
        fault = "not an array";
        return false;
    }
    std::vector<T> read;
    read.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        T element{};
        if (!ReadValue(value[i], element, fault)) {
            Within("[" + std::to_string(i) + "]", fault);
            return false;
        }
        read.push_back(std::move(element));
    }
    out = std::move(read);
    return true;
}

// Member names of a map with int keys: decimal, an optional minus sign, within int.
std::optional<int> ParseIntKey(std::string_view key);

template <class T>
bool ReadValue(const Json& value, std::map<int, T>& out, std::string& fault) {
    if (!value.is_object()) {
        fault = "not an object";
        return false;
    }
    std::map<int, T> read;
    for (auto it = value.begin(); it != value.end(); ++it) {
        std::optional<int> key = ParseIntKey(it.key());
        if (!key) {
            fault = "member name '" + it.key() + "' is not an integer";
            return false;
        }
        T element{};
        if (!ReadValue(it.value(), element, fault)) {
            Within("." + it.key(), fault);
            return false;
        }
        read[*key] = std::move(element);
    }
    out = std::move(read);
    return true;
}

template <class T>
bool ReadValue(const Json& value, std::map<std::string, T>& out, std::string& fault) {
    if (!value.is_object()) {
        fault = "not an object";
        return false;
    }
    std::map<std::string, T> read;
    for (auto it = value.begin(); it != value.end(); ++it) {
        T element{};
        if (!ReadValue(it.value(), element, fault)) {
            Within("." + it.key(), fault);
            return false;
        }
        read[it.key()] = std::move(element);
    }
    out = std::move(read);
    return true;
}

template <Record T>
void AppendValue(std::string& out, const T& value) {
    TextWriter writer(out);
    T::Fields(writer, value);
    writer.Close();
}

template <class E>
requires std::is_enum_v<E>
void AppendValue(std::string& out, E value) {
    AppendValue(out, static_cast<int>(value));
}

template <class T>
void AppendValue(std::string& out, const std::optional<T>& value) {
    if (value)
        AppendValue(out, *value);
    else
        AppendValue(out, nullptr);
}

template <class T>
void AppendValue(std::string& out, const std::vector<T>& value) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        AppendValue(out, value[i]);
    }
    out += ']';
}

// A map is an object: int keys as decimal member names, in the map's order.
template <class K, class T>
requires std::same_as<K, int> || std::same_as<K, std::string>
void AppendValue(std::string& out, const std::map<K, T>& value) {
    out += '{';
    bool first = true;
    for (const auto& [key, element] : value) {
        if (!first) out += ',';
        first = false;
        if constexpr (std::same_as<K, int>) {
            out += '"';
            AppendValue(out, key);
            out += '"';
        } else {
            AppendValue(out, key);
        }
        out += ':';
        AppendValue(out, element);
    }
    out += '}';
}

template <Record T>
Json WriteValue(const T& value) {
    return value.ToJson();
}

template <class E>
requires std::is_enum_v<E> Json WriteValue(E value) {
    return WriteValue(static_cast<int>(value));
}

template <class T>
Json WriteValue(const std::optional<T>& value) {
    return value ? WriteValue(*value) : Json(nullptr);
}

template <class T>
Json WriteValue(const std::vector<T>& value) {
    Json array = Json::array();
    for (const T& element : value) array.push_back(WriteValue(element));
    return array;
}

template <class T>
Json WriteValue(const std::map<int, T>& value) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[std::to_string(key)] = WriteValue(element);
    return object;
}

template <class T>
Json WriteValue(const std::map<std::string, T>& value) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[key] = WriteValue(element);
    return object;
}

}  // namespace record_json
}  // namespace ninefold
