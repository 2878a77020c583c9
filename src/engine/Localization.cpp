#include "engine/Localization.h"

namespace engine {

struct Localization::Impl {};

namespace {
const std::vector<std::string> kLanguages{"English"};
const std::string kEnglish = "English";
}  // namespace

bool Localization::Load(const std::filesystem::path&) { return false; }
bool Localization::LoadFromText(std::string_view) { return false; }
void Localization::SetStore(PreferenceStore*) {}
const std::vector<std::string>& Localization::Languages() const { return kLanguages; }
const std::string& Localization::CurrentLanguage() const { return kEnglish; }
bool Localization::SetLanguage(const std::string&) { return false; }
std::string Localization::Get(std::string_view term) const { return std::string(term); }
bool Localization::Has(std::string_view) const { return false; }
uint64_t Localization::Version() const { return 1; }

}  // namespace engine
