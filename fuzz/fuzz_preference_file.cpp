// Arbitrary bytes as the player's store file (prefs.sqlite3) found in the data folder.
// Opening must never crash and must always give a working store: a file that cannot
// be read is kept aside unchanged, and the store that opens saves a change that a
// reopening reads back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "engine/Application.h"
#include "engine/PreferenceStore.h"

namespace {

using fuzz_support::QuietApp;
using fuzz_support::Require;

namespace fs = std::filesystem;

// A data folder of this process, removed when the run ends. In memory where the system
// has such a folder: a run on disk spends nearly all its time waiting for writes.
fs::path TempRoot() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

struct DataFolder {
    fs::path path = TempRoot() / ("ninefold-fuzz-prefs-" + std::to_string(getpid()));
    DataFolder() { fs::create_directories(path); }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Clear() const {
        for (const auto& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
    }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietApp();
    static DataFolder folder;
    folder.Clear();
    const fs::path file = folder.path / "prefs.sqlite3";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }

    {
        std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenSqlite(file);
        Require(store != nullptr);
        // Whatever the file held, reading any key answers without failing.
        (void)store->GetString("PlayerInfo");
        (void)store->GetInt("PlayTimes", -1);
        store->SetString("SudokuLevel", "{\"gameState\":0}");
        store->SetInt("BestScore", 1234);
        Require(store->Save());
    }
    const fs::path aside = folder.path / "prefs.sqlite3.corrupt-1";
    if (fs::exists(aside)) Require(ReadAll(aside) == bytes);

    std::unique_ptr<engine::PreferenceStore> reopened = engine::PreferenceStore::OpenSqlite(file);
    Require(reopened != nullptr);
    Require(reopened->GetString("SudokuLevel") == "{\"gameState\":0}");
    Require(reopened->GetInt("BestScore") == 1234);
    Require(!fs::exists(folder.path / "prefs.sqlite3.corrupt-2"));
    return 0;
}
