/*
 * Takes an exclusive flock on a file in the data folder, trying again without blocking until a
 * deadline passes. The descriptor then belongs to the returned object, whose destructor closes it.
 */
#include "shell/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace ninefold {

namespace {

// Gives an empty text when nothing can be read; the refusal message then leaves the process out.
std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof(text) - 1, 0);
    std::string holder = n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error, double waitSeconds) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and with it the
    // lock. The file is not truncated on opening, as that would wipe the id of a holder still
    // running.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = "cannot lock " + file.string() + ": " + std::strerror(errno);
            close(fd);
            return nullptr;
        }
        // Comes after a try at the lock, so a wait of 0 seconds still makes one attempt.
        if (std::chrono::steady_clock::now() >= until) {
            const std::string holder = ReadHolder(fd);
            error = "the data folder " + folder.string() + " is in use by another Ninefold" +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; close it first, or give another folder with --data-dir";
            close(fd);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first, or a shorter id would leave the tail of a longer one: "99" written over
    // "12345" would read "99", a line break, "45".
    if (ftruncate(fd, 0) == 0) {
        const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;  // the id is only for the message of a refused process
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    // Closing lets go of the lock; the file stays, so no second process can slip in
    // between an unlink and its own open.
    close(fd_);
}

}  // namespace ninefold
