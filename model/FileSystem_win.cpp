#include "FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <windows.h>

namespace radovezu::model::files {

namespace {

HANDLE handleOf(std::intptr_t native)
{
    return reinterpret_cast<HANDLE>(native);
}

// The reasons the windows word, as the other systems give them.
int errnoFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
        return EBUSY;
    case ERROR_LOCK_VIOLATION:
    case ERROR_IO_PENDING:
        return EWOULDBLOCK;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    default:
        return EIO;
    }
}

int lastError()
{
    return errnoFor(::GetLastError());
}

// CON, NUL, COM1 and the like are devices in every folder; Windows spells their full
// path as one of the device namespace.
bool namesDevice(const std::filesystem::path &path)
{
    wchar_t full[MAX_PATH];
    const DWORD length = ::GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH &&
           std::wstring_view(full, length).starts_with(L"\\\\.\\");
}

bool isDirectory(const std::filesystem::path &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Shared for reading and deleting, so that another copy may read it and the file can be
// renamed while open; never for writing, so no one else changes it meanwhile.
constexpr DWORD Sharing = FILE_SHARE_READ | FILE_SHARE_DELETE;

int openedOrError(std::intptr_t &native, HANDLE handle)
{
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    native = reinterpret_cast<std::intptr_t>(handle);
    return 0;
}

bool fileIdentity(HANDLE handle, BY_HANDLE_FILE_INFORMATION &information)
{
    return ::GetFileInformationByHandle(handle, &information) != 0;
}

bool sameFile(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

int lockAll(HANDLE handle)
{
    OVERLAPPED from = {};
    return ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                        MAXDWORD, &from)
               ? 0
               : lastError();
}

} // namespace

OpenFile::~OpenFile()
{
    if (isOpen())
        ::CloseHandle(handleOf(m_native));
}

bool OpenFile::isOpen() const
{
    return m_native != -1;
}

int OpenFile::createNew(const std::filesystem::path &path)
{
    if (namesDevice(path))
        return ENODEV;
    // CREATE_NEW fails on any existing entry, a link included; the reparse-point flag keeps
    // even that from being followed.
    return openedOrError(
        m_native,
        ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, Sharing, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

int OpenFile::openExisting(const std::filesystem::path &path)
{
    if (namesDevice(path))
        return ENODEV;
    if (isDirectory(path))
        return EISDIR;
    return openedOrError(
        m_native,
        ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, Sharing, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

int OpenFile::tryLock()
{
    return lockAll(handleOf(m_native));
}

bool OpenFile::isAt(const std::filesystem::path &path) const
{
    const HANDLE named = ::CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION open = {};
    BY_HANDLE_FILE_INFORMATION atName = {};
    const bool same = fileIdentity(handleOf(m_native), open) && fileIdentity(named, atName) &&
                      sameFile(open, atName);
    ::CloseHandle(named);
    return same;
}

int OpenFile::status(FileStatus &status) const
{
    const HANDLE handle = handleOf(m_native);
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        status.kind = FileKind::Other; // a console, a pipe or another device
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!fileIdentity(handle, information))
        return lastError();
    status.kind = (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FileKind::Other
                  : (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Directory
                                                                              : FileKind::Regular;
    // NTFS has hard links as POSIX systems do.
    status.links = information.nNumberOfLinks;
    status.size = (std::uint64_t(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return 0;
}

int OpenFile::reserve(std::uint64_t bytes)
{
    const HANDLE handle = handleOf(m_native);
    FILE_STANDARD_INFO standard = {};
    if (!::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard))
        return lastError();
    // Never below the end of the file: a smaller allocation would cut it.
    if (std::uint64_t(standard.AllocationSize.QuadPart) >= bytes ||
        std::uint64_t(standard.EndOfFile.QuadPart) >= bytes)
        return 0;
    FILE_ALLOCATION_INFO allocation = {};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes);
    return ::SetFileInformationByHandle(handle, FileAllocationInfo, &allocation, sizeof allocation)
               ? 0
               : lastError();
}

int OpenFile::write(std::string_view bytes)
{
    // Bytes as they are: CR LF stays CR LF.
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        DWORD done = 0;
        if (!::WriteFile(handleOf(m_native), bytes.data(), chunk, &done, nullptr))
            return lastError();
        if (done == 0)
            return EIO;
        bytes.remove_prefix(done);
    }
    return 0;
}

int OpenFile::rewind()
{
    return ::SetFilePointerEx(handleOf(m_native), LARGE_INTEGER{}, nullptr, FILE_BEGIN)
               ? 0
               : lastError();
}

int OpenFile::resize(std::uint64_t size)
{
    FILE_END_OF_FILE_INFO end = {};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFileInformationByHandle(handleOf(m_native), FileEndOfFileInfo, &end, sizeof end)
               ? 0
               : lastError();
}

int OpenFile::read(char *buffer, std::size_t size, std::size_t &got)
{
    DWORD done = 0;
    if (!::ReadFile(handleOf(m_native), buffer,
                    static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20)), &done, nullptr))
        return lastError();
    got = done;
    return 0;
}

int OpenFile::flush()
{
    return ::FlushFileBuffers(handleOf(m_native)) ? 0 : lastError();
}

int OpenFile::close()
{
    const bool closed = ::CloseHandle(handleOf(m_native));
    m_native = -1;
    return closed ? 0 : lastError();
}

// Why a name cannot be replaced: held open by another program (busy), or not this user's
// to replace (permission, where rewriting the file in place may still serve).
static int heldOrDenied(const std::filesystem::path &path)
{
    const HANDLE probe =
        ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return EBUSY;
    }
    return ::GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EBUSY;
}

int replaceFile(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // A reader that opened the curve file without sharing its deletion (most programs
    // do) holds the name while it reads: the replace waits for it a little, as other
    // Windows programs do, then gives up with the reason.
    constexpr int Attempts = 100;
    constexpr DWORD Pause = 10; // milliseconds
    for (int attempt = 1;; ++attempt) {
        // Write-through: the call returns once the new name is on the disk.
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        const DWORD error = ::GetLastError();
        if (isDirectory(to))
            return EISDIR;
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
            return errnoFor(error);
        if (attempt == Attempts)
            return heldOrDenied(to);
        ::Sleep(Pause);
    }
}

bool flushFolderOf(const std::filesystem::path &)
{
    // The replace was written through: the name is on the disk once it returns.
    return false;
}

int removeFile(const std::filesystem::path &path)
{
    return ::DeleteFileW(path.c_str()) ? 0 : lastError();
}

namespace {

// The first bytes of the file, at most limit of them, from its start.
bool readStart(HANDLE handle, std::size_t limit, std::string &bytes)
{
    bytes.assign(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        OVERLAPPED at = {};
        at.Offset = static_cast<DWORD>(got);
        DWORD done = 0;
        if (!::ReadFile(handle, bytes.data() + got, static_cast<DWORD>(limit - got), &done, &at)) {
            if (::GetLastError() == ERROR_HANDLE_EOF)
                break;
            return false;
        }
        if (done == 0)
            break;
        got += done;
    }
    bytes.resize(got);
    return true;
}

// Whether the file is abandoned: its lock free, or, where the file system keeps no locks,
// unchanged for longer than staleAfter. A lock taken stays until the handle closes.
bool abandoned(HANDLE handle, const BY_HANDLE_FILE_INFORMATION &information,
               std::chrono::seconds staleAfter)
{
    const int locked = lockAll(handle);
    if (locked == 0)
        return true;
    if (!lockingUnsupported(locked))
        return false;
    FILETIME now = {};
    ::GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &time) {
        return (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    constexpr std::uint64_t TicksPerSecond = 10'000'000; // of 100 ns
    return ticks(now) > ticks(information.ftLastWriteTime) &&
           ticks(now) - ticks(information.ftLastWriteTime) >
               std::uint64_t(staleAfter.count()) * TicksPerSecond;
}

} // namespace

bool removeIfUnlocked(const std::filesystem::path &path, std::size_t maxBytes,
                      const std::function<bool(std::string_view bytes)> &madeHere,
                      std::chrono::seconds staleAfter)
{
    // Opened for deletion: a file the user may not delete is not opened at all, as on the
    // other systems one of another user's is passed over.
    const HANDLE handle = ::CreateFileW(
        path.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION information = {};
    FILE_DISPOSITION_INFO dispose = {};
    dispose.DeleteFile = TRUE;
    std::string bytes;
    // Deleted through the handle that holds the lock, so the name cannot change between.
    const bool removed =
        ::GetFileType(handle) == FILE_TYPE_DISK && fileIdentity(handle, information) &&
        !(information.dwFileAttributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
        information.nNumberOfLinks == 1 && abandoned(handle, information, staleAfter) &&
        readStart(handle, maxBytes + 1, bytes) && madeHere(bytes) &&
        ::SetFileInformationByHandle(handle, FileDispositionInfo, &dispose, sizeof dispose);
    ::CloseHandle(handle);
    return removed;
}

bool lockingUnsupported(int error)
{
    return error != 0 && error != EWOULDBLOCK && error != EBUSY;
}

bool ownedByAnotherUser(const std::filesystem::path &)
{
    // Windows decides by access lists; a folder shared for writing has no sticky names.
    return false;
}

bool lacksRoom(int error)
{
    return error == ENOSPC;
}

bool lacksPermission(int error)
{
    return error == EACCES;
}

} // namespace radovezu::model::files
