/*
 * Stands between SQLite and the system's file layer and keeps, for each database, log and journal
 * file, the bytes known to be synced and the writes made since. SQLite's calls go through the free
 * functions to the system's own files, and successful writes, truncations, syncs and deletions are
 * also noted in the shared record, guarded by one mutex. From that record Cut builds what a disk
 * could hold if power failed at that moment, without touching the live files. A test writes such
 * an image to a folder and opens the store there.
 */
#include "support/PowerCutVfs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

namespace testing_support {

namespace {

PowerCutVfs* Owner(sqlite3_vfs* vfs) {
    return static_cast<PowerCutVfs*>(vfs->pAppData);
}

// A file of the store: the system's own file lives right behind it.
struct ShimFile {
    sqlite3_file base;
    PowerCutVfs* owner;
    std::string path;  // empty when the file is not followed (temporary files)
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

// The shim was built by placement new in SQLite's memory, so its destructor is called by hand to
// free the path string, and the memory itself is left to SQLite.
int Close(sqlite3_file* file) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    const int rc = shim->real->pMethods ? shim->real->pMethods->xClose(shim->real) : SQLITE_OK;
    shim->~ShimFile();
    return rc;
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
// Only a write that the system accepted is recorded, so the record never runs ahead of the real
// file. Files without a path are passed through unrecorded.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    const int rc = shim->real->pMethods->xWrite(shim->real, data, amount, offset);
    if (rc == SQLITE_OK && !shim->path.empty()) shim->owner->Wrote(shim->path, data, amount, offset);
    return rc;
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    const int rc = shim->real->pMethods->xTruncate(shim->real, size);
    if (rc == SQLITE_OK && !shim->path.empty()) shim->owner->Truncated(shim->path, size);
    return rc;
}
// The system's file is not synced: durability exists only in the owner's record, where this moves
// the pending writes into the durable bytes.
int Sync(sqlite3_file* file, int) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    if (!shim->path.empty()) shim->owner->Synced(shim->path);
    return SQLITE_OK;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

// The order is fixed by SQLite's structure. Version 3 is what makes SQLite look at the
// shared-memory entries and at Fetch and Unfetch.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) {
    return Owner(vfs)->system();
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = new (file) ShimFile{};
    shim->owner = Owner(vfs);
    // The system's file object starts right after the shim, in the extra room that szOsFile asks
    // SQLite for in the constructor.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    constexpr int kFollowed = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
    if (name && (flags & kFollowed)) {
        shim->path = name;
        // This must come before the system's open, which may create the file. The record then sees
        // whether the file existed beforehand; a newly created one counts as never synced and can
        // vanish in a cut.
        shim->owner->Opened(shim->path);
    }
    const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        shim->~ShimFile();
        // With null methods SQLite does not call Close on this file, whose shim has just been
        // destroyed.
        file->pMethods = nullptr;
        return rc;
    }
    shim->base.pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    const int rc = RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
    // A deletion counts as durable at once: the record is dropped together with its pending
    // writes, whatever syncDir says.
    if (rc == SQLITE_OK) Owner(vfs)->Deleted(name);
    return rc;
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealVfs(vfs)->xDlOpen(RealVfs(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    RealVfs(vfs)->xDlError(RealVfs(vfs), size, out);
}
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return RealVfs(vfs)->xDlSym(RealVfs(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    RealVfs(vfs)->xDlClose(RealVfs(vfs), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int micros) {
    return RealVfs(vfs)->xSleep(RealVfs(vfs), micros);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}

// Puts count bytes, starting at from within the write, at their place in the image. Offset 8, from
// 4 and count 4 fill image bytes 12 to 15; an image of 10 bytes first grows to 16, leaving zeros
// at 10 and 11.
void Apply(std::string& image, int64_t offset, const std::string& bytes, size_t from, size_t count) {
    const size_t end = static_cast<size_t>(offset) + from + count;
    if (image.size() < end) image.resize(end, '\0');
    image.replace(static_cast<size_t>(offset) + from, count, bytes, from, count);
}

// A write cut at the sector boundaries of the file: (start in the write, length) pieces.
std::vector<std::pair<size_t, size_t>> Sectors(int64_t offset, size_t size) {
    std::vector<std::pair<size_t, size_t>> pieces;
    size_t at = 0;
    while (at < size) {
        // Only the first piece can start inside a sector. If sectors were 512 bytes, a write of
        // 600 at offset 500 would give (0,12), (12,512) and (524,76).
        const size_t inSector = (static_cast<size_t>(offset) + at) % PowerCutVfs::kSector;
        const size_t length = std::min(size - at, PowerCutVfs::kSector - inSector);
        pieces.emplace_back(at, length);
        at += length;
    }
    return pieces;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

PowerCutVfs::PowerCutVfs() {
    // The system's layer has to be looked up before this one is registered as the default, or the
    // lookup would return this object and calls would loop.
    real_ = sqlite3_vfs_find(nullptr);
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per file, enough for the shim and the system's file object
    // behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "ninefold-power-cut";
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes this the default, so connections opened from now on without naming a layer go
    // through it.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through this layer must be closed before, since they keep pointers to vfs_
// and to this object.
PowerCutVfs::~PowerCutVfs() {
    sqlite3_vfs_unregister(&vfs_);
}

void PowerCutVfs::Forget() {
    std::lock_guard lock(mutex_);
    files_.clear();
}

void PowerCutVfs::Opened(const std::string& path) {
    std::lock_guard lock(mutex_);
    // A path already followed keeps its record when opened again. Reading the file anew would
    // count its unsynced writes as durable.
    if (files_.count(path)) return;
    Tracked& t = files_[path];
    t.path = path;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // Whatever an existing file holds at its first opening is taken as having reached the
        // disk.
        t.synced = true;
        t.durable = ReadFile(path);
    }
}

void PowerCutVfs::Wrote(const std::string& path, const void* data, int amount, int64_t offset) {
    bool commit = false;
    {
        std::lock_guard lock(mutex_);
        ++writes_;
        Tracked& t = files_[path];
        t.path = path;
        t.pending.push_back({false, offset, std::string(static_cast<const char*>(data), amount)});
        // A log frame's header holds, for the frame that ends a transaction, the size of the
        // database after it.
        constexpr int kFrameHeader = 24, kLogHeader = 32;
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Recognises a commit by a write of exactly one frame header to the log, past the log's
        // own header, whose bytes 4 to 7 are not all zero. The flag only tells the callback; the
        // write is still pending until a sync.
        commit = path.ends_with("-wal") && amount == kFrameHeader && offset >= kLogHeader &&
                 (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
    }
    // Called after the lock is released, so that the callback can itself call Cut, which takes the
    // same mutex.
    Report(path, false, commit);
}

void PowerCutVfs::Truncated(const std::string& path, int64_t size) {
    std::lock_guard lock(mutex_);
    Tracked& t = files_[path];
    t.path = path;
    // For a truncation the offset field carries the new size and there are no bytes.
    t.pending.push_back({true, size, {}});
}

void PowerCutVfs::Synced(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        ++syncs_;
        Tracked& t = files_[path];
        t.path = path;
        // Order matters: a later write overwrites an earlier one at the same place, and a
        // truncation cuts only what came before it.
        for (const Pending& p : t.pending) {
            if (p.truncate)
                t.durable.resize(static_cast<size_t>(p.offset), '\0');
            else
                Apply(t.durable, p.offset, p.bytes, 0, p.bytes.size());
        }
        t.pending.clear();
        // Set even when nothing was pending, so a file synced while empty still exists after a
        // cut.
        t.synced = true;
    }
    Report(path, true, false);
}

void PowerCutVfs::Deleted(const std::string& path) {
    std::lock_guard lock(mutex_);
    files_.erase(path);
}

// Passes on the bare file name, without its folder. It must be called without the mutex held.
void PowerCutVfs::Report(const std::string& path, bool sync, bool commit) {
    if (onIo) onIo({std::filesystem::path(path).filename().string(), sync, commit});
}

// Changes nothing in the record, so one moment can be cut many times, with different kinds or
// random draws; the same generator state over the same record gives the same image.
PowerCutVfs::Image PowerCutVfs::Cut(const std::filesystem::path& folder, CutKind kind,
                                    std::mt19937& rng) const {
    std::lock_guard lock(mutex_);
    Image image;
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    for (const auto& [path, t] : files_) {
        // Recorded paths may be in resolved form or as the caller wrote them, so the folder is
        // compared both ways. Files in subfolders are left out.
        if (t.path.parent_path() != root && t.path.parent_path() != folder) continue;
        // A file never synced starts out empty and missing, and appears only if some pending
        // change lands.
        std::string bytes = t.synced ? t.durable : std::string();
        bool exists = t.synced;
        // Counts pending truncations as well as writes, and those that land as well as those lost.
        image.unsyncedWrites += t.pending.size();
        auto coin = [&rng] { return (rng() & 1) != 0; };
        size_t landed = 0;  // tornWrite: the writes that land whole, in their order
        if (kind == CutKind::tornWrite && !t.pending.empty())
            landed = std::uniform_int_distribution<size_t>(0, t.pending.size() - 1)(rng);
        for (size_t i = 0; i < t.pending.size(); ++i) {
            const Pending& p = t.pending[i];
            // Nothing pending survives unsyncedLost. In tornWrite with five pending and landed 2,
            // writes 0 and 1 land whole, write 2 lands in part, and 3 and 4 are lost.
            if (kind == CutKind::unsyncedLost || (kind == CutKind::tornWrite && i > landed)) break;
            if (p.truncate) {
                // A truncation cannot be torn: it lands or not by one coin toss here, and whole
                // when it is the torn write's turn.
                if (kind == CutKind::scatteredSectors && !coin()) continue;
                bytes.resize(static_cast<size_t>(p.offset), '\0');
                exists = true;
                continue;
            }
            const auto pieces = Sectors(p.offset, p.bytes.size());
            // The torn write keeps a first part of its sectors, maybe none.
            const size_t keep = kind == CutKind::tornWrite && i == landed
                                    ? std::uniform_int_distribution<size_t>(0, pieces.size())(rng)
                                    : pieces.size();
            for (size_t s = 0; s < pieces.size(); ++s) {
                // Scattered sectors land independently, so a later write may survive where an
                // earlier one is lost. Otherwise a prefix lands: with 4 pieces and keep 2, pieces
                // 0 and 1 do.
                const bool lands = kind == CutKind::scatteredSectors ? coin() : s < keep;
                if (!lands) continue;
                Apply(bytes, p.offset, p.bytes, pieces[s].first, pieces[s].second);
                exists = true;
            }
        }
        if (exists) image.files[t.path.filename().string()] = std::move(bytes);
    }
    return image;
}

// Files of the same name are replaced, but others already in the folder stay, so a fresh folder is
// needed for the image alone.
void PowerCutVfs::Image::WriteTo(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files)
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
