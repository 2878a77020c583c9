#pragma once
// The disk as a power cut sees it, for the store's tests. While it lives it is SQLite's
// default file system (the game never registers it): every call goes on to the system's
// own, and for each file of a store (database, log, journal) it keeps what surely
// reached the disk (the file as of its last sync) and the writes made since, which the
// system may still hold in memory only. Syncs are not passed on: nothing in a test
// needs the disk itself to be safe.
//
// Cut() tells what a power cut at this moment would leave: each file as of its last
// sync, and of the later writes, by the cut's kind, none, those up to one that is torn
// at a sector, or any sectors of them in any order (the disk may reorder what it was
// not told to keep). A file never synced may be missing altogether.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

class PowerCutVfs {
  public:
    enum class CutKind { unsyncedLost, tornWrite, scatteredSectors };
    static constexpr size_t kSector = 512;

    // The files of one folder as a cut left them, by file name.
    struct Image {
        std::map<std::string, std::string> files;
        // Writes since the last sync of each file, summed, when the cut came.
        size_t unsyncedWrites = 0;
        void WriteTo(const std::filesystem::path& folder) const;
    };

    // What the store's files went through: called (outside the lock) after each tracked
    // write or sync, with the file's name; `commit` is true for the write of the frame
    // that ends a transaction in a write-ahead log.
    struct Io {
        std::string fileName;
        bool sync = false;
        bool commit = false;
    };

    PowerCutVfs();
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // Files of `folder` only.
    Image Cut(const std::filesystem::path& folder, CutKind kind, std::mt19937& rng) const;
    // Forgets what it knows: the files on disk now count as synced (a new start on them).
    void Forget();

    std::function<void(const Io&)> onIo;

    // The system's own file system, which every call goes on to.
    sqlite3_vfs* system() const { return real_; }
    uint64_t syncs() const { return syncs_; }
    uint64_t writes() const { return writes_; }

    // The store's calls, by file (internal to the file system's functions).
    struct Pending {
        bool truncate = false;
        int64_t offset = 0;  // the new size, for a truncation
        std::string bytes;
    };
    struct Tracked {
        std::filesystem::path path;
        bool synced = false;  // the file surely exists
        std::string durable;  // its contents at its last sync
        std::vector<Pending> pending;
    };
    void Opened(const std::string& path);
    void Wrote(const std::string& path, const void* data, int amount, int64_t offset);
    void Truncated(const std::string& path, int64_t size);
    void Synced(const std::string& path);
    void Deleted(const std::string& path);

  private:
    void Report(const std::string& path, bool sync, bool commit);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::string, Tracked> files_;
    uint64_t syncs_ = 0, writes_ = 0;
};

}  // namespace testing_support
