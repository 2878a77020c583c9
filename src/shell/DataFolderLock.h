#pragma once
// One process at a time on a data folder: a second game (or bot) on the same folder
// would write the same store and log beside the first. The lock is an advisory lock
// (flock) on "ninefold.lock" in the folder, which the system lets go of when the
// process ends, however it ends: a killed game never leaves a stale lock behind. The
// holder writes its process id into the file, so a refused process can say who holds it.
#include <filesystem>
#include <memory>
#include <string>

namespace ninefold {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "ninefold.lock";
    // A game that is closing lets go within a moment: a relaunch waits this long for it.
    static constexpr double kWaitSeconds = 3.0;

    // The folder's lock, made (with the folder) when missing; nothing, with the reason
    // in error, when another process holds it for waitSeconds or it cannot be made.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error,
                                                   double waitSeconds = kWaitSeconds);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace ninefold
