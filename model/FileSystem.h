#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace radovezu::model::files {

// The system calls behind the curve file, one implementation per system, chosen by the
// build. Every error is an errno value of the generic category, whatever the system, so
// the windows word a failure alike everywhere; 0 means success.

enum class FileKind { Regular, Directory, Other };

// What the program must know of an open file before it changes it.
struct FileStatus {
    FileKind kind = FileKind::Other;
    // Names the file has; more than one means other names change with it (hard links).
    std::uint64_t links = 0;
    std::uint64_t size = 0;
};

// An open file of the curve file's folder. It holds the file locked while it is open, so
// that another copy of the program sweeping leftovers never takes it for one.
class OpenFile {
public:
    OpenFile() = default;
    ~OpenFile();
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    // A new file under this name: never an existing file, never through a link.
    int createNew(const std::filesystem::path &path);
    // The existing file under this name for reading and rewriting: never through a link,
    // never waiting on a pipe or a device, and nothing done to it beyond opening.
    int openExisting(const std::filesystem::path &path);

    // Takes this file's lock at once, or fails with EWOULDBLOCK; any other error means the
    // file system keeps no locks (lockingUnsupported).
    int tryLock();
    // Whether the name still stands for this very file (a sweeping copy may have removed
    // a new file between its creation and its lock).
    bool isAt(const std::filesystem::path &path) const;

    int status(FileStatus &status) const;
    // Makes sure the first bytes of the file have room on the disk, allocating what is
    // missing, without changing what the file holds or its size: a rewrite of that much
    // then cannot run out of space half-way. ENOTSUP where the file system cannot say.
    int reserve(std::uint64_t bytes);
    int write(std::string_view bytes);
    int rewind();
    // Cuts the file to size bytes (or lengthens it with zeros).
    int resize(std::uint64_t size);
    // Reads up to size bytes; got is 0 at the end of the file.
    int read(char *buffer, std::size_t size, std::size_t &got);
    // Down to the disk, so that the file survives a power loss once renamed.
    int flush();
    // Some file systems report a failed write only here.
    int close();

    bool isOpen() const;
    // The descriptor or handle itself, for a test that changes the file behind the writer.
    std::intptr_t native() const { return m_native; }

private:
    // The system's descriptor or handle; -1 for none on every system.
    std::intptr_t m_native = -1;
};

// Gives the file at from the name to, replacing what stands there (a link is replaced,
// never followed), in one step.
int replaceFile(const std::filesystem::path &from, const std::filesystem::path &to);

// Makes the names in the folder that holds file durable on disk, after a rename. Returns
// whether this call made them so: not where the folder cannot be flushed, nor where names
// are made durable by the rename itself, as on Windows. A failure changes nothing the
// user can act on.
bool flushFolderOf(const std::filesystem::path &file);

// Removes a file by name; the error is ignored by callers that only clean up.
int removeFile(const std::filesystem::path &path);

// Removes the file at path if it is a regular file of the user's, no open file holds its
// lock, and madeHere says yes to the first bytes it holds (at most maxBytes + 1 of them);
// anything else stays. Where the file system keeps no locks, only a file left unchanged
// for longer than staleAfter is taken for abandoned. Returns whether it removed the file.
bool removeIfUnlocked(const std::filesystem::path &path, std::size_t maxBytes,
                      const std::function<bool(std::string_view bytes)> &madeHere,
                      std::chrono::seconds staleAfter);

// Whether an error of tryLock means the file system keeps no locks at all (a network
// file system whose lock service does not answer), rather than a lock held by another.
bool lockingUnsupported(int error);

// Whether what stands at path is another user's file (on systems that tell owners apart):
// the reason a shared folder refuses to let the name be taken.
bool ownedByAnotherUser(const std::filesystem::path &path);

// Whether an error of creating or renaming the new file means no room (space, inodes, a
// quota) or no permission: the cases in which rewriting the old file in place may work.
bool lacksRoom(int error);
bool lacksPermission(int error);

} // namespace radovezu::model::files
