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

int OpenFile::kind(FileKind &kind) const
{
    const HANDLE handle = handleOf(m_native);
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        kind = FileKind::Other; // a console, a pipe or another device
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!fileIdentity(handle, information))
        return lastError();
    kind = (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FileKind::Other
           : (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)   ? FileKind::Directory
                                                                         : FileKind::Regular;
    return 0;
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

int OpenFile::truncate()
{
    if (const int error = rewind())
        return error;
    return ::SetEndOfFile(handleOf(m_native)) ? 0 : lastError();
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
int heldOrDenied(const std::filesystem::path &path)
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

int removeFile(const std::filesystem::path &path)
{
    return ::DeleteFileW(path.c_str()) ? 0 : lastError();
}

bool removeIfUnlocked(const std::filesystem::path &path)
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
    // Deleted through the handle that holds the lock, so the name cannot change between.
    const bool removed =
        ::GetFileType(handle) == FILE_TYPE_DISK && fileIdentity(handle, information) &&
        !(information.dwFileAttributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
        lockAll(handle) == 0 &&
        ::SetFileInformationByHandle(handle, FileDispositionInfo, &dispose, sizeof dispose);
    ::CloseHandle(handle);
    return removed;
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
