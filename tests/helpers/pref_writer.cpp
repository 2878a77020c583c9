// Saves the preference store in a loop until it is killed; the kill test in
// tests/engine/PreferenceStoreTests.cpp starts it and checks what survives.
//
//   pref_writer FOLDER
//
// Each round takes the next counter c (continuing from the one in the store) and, in one
// Save, sets "counter" = c, "n.<k>" = c * 7 + k for k in 0..4, "text.<k>" = "<c>|"
// repeated (long enough to span several database pages, so a torn write would mix
// counters), and "odd" = c for odd c while deleting it for even c. After Save returns it
// prints "<c>\n" on stdout; "ready\n" is printed once the store is open.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/PreferenceStore.h"

namespace {

constexpr int kNumbers = 5;
constexpr int kTexts = 3;
constexpr int kTextRepeats = 2500;

// One write() per line: a pipe keeps it whole even when the process dies right after.
void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pref_writer FOLDER\n");
        return 1;
    }
    auto store = engine::PreferenceStore::OpenSqlite(std::filesystem::path(argv[1]) / "prefs.sqlite3");
    if (!store) return 2;
    Report("ready");
    for (int counter = store->GetInt("counter", 0) + 1;; ++counter) {
        const std::string piece = std::to_string(counter) + "|";
        std::string text;
        text.reserve(piece.size() * kTextRepeats);
        for (int r = 0; r < kTextRepeats; ++r) text += piece;

        store->SetInt("counter", counter);
        for (int k = 0; k < kNumbers; ++k) store->SetInt("n." + std::to_string(k), counter * 7 + k);
        for (int k = 0; k < kTexts; ++k) store->SetString("text." + std::to_string(k), text);
        if (counter % 2)
            store->SetInt("odd", counter);
        else
            store->DeleteKey("odd");
        if (!store->Save()) return 3;
        Report(std::to_string(counter));
    }
}
