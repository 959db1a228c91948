#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace radovezu::model::files {

// The system calls behind the curve file, one implementation per system, chosen by the
// build. Every error is an errno value of the generic category, whatever the system, so
// the windows word a failure alike everywhere; 0 means success.

enum class FileKind { Regular, Directory, Other };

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

    // Takes this file's lock at once, or fails with EWOULDBLOCK.
    int tryLock();
    // Whether the name still stands for this very file (a sweeping copy may have removed
    // a new file between its creation and its lock).
    bool isAt(const std::filesystem::path &path) const;

    int kind(FileKind &kind) const;
    int write(std::string_view bytes);
    int rewind();
    int truncate();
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
// never followed), in one step, and makes the new name durable on disk.
int replaceFile(const std::filesystem::path &from, const std::filesystem::path &to);

// Removes a file by name; the error is ignored by callers that only clean up.
int removeFile(const std::filesystem::path &path);

// Removes the file at path if it is a regular file of the user's and no open file holds
// its lock; anything else stays. Returns whether it removed the file.
bool removeIfUnlocked(const std::filesystem::path &path);

// Whether an error of creating or renaming the new file means no room (space, inodes, a
// quota) or no permission: the cases in which rewriting the old file in place may work.
bool lacksRoom(int error);
bool lacksPermission(int error);

} // namespace radovezu::model::files
