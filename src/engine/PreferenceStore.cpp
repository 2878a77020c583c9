#include "engine/PreferenceStore.h"

#include <map>

namespace engine {

namespace {
class MemoryStore : public PreferenceStore {
public:
    int GetInt(const std::string& key, int fallback) const override {
        auto it = ints_.find(key);
        return it == ints_.end() ? fallback : it->second;
    }
    void SetInt(const std::string& key, int value) override {
        strings_.erase(key);
        ints_[key] = value;
    }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        auto it = strings_.find(key);
        return it == strings_.end() ? fallback : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override {
        ints_.erase(key);
        strings_[key] = value;
    }
    bool HasKey(const std::string& key) const override { return ints_.count(key) || strings_.count(key); }
    void DeleteKey(const std::string& key) override {
        ints_.erase(key);
        strings_.erase(key);
    }
    void DeleteAll() override {
        ints_.clear();
        strings_.clear();
    }
    bool Save() override { return true; }

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
};
}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Memory() { return std::make_unique<MemoryStore>(); }
std::unique_ptr<PreferenceStore> PreferenceStore::OpenSqlite(const std::filesystem::path&) { return nullptr; }

}  // namespace engine
