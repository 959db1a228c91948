#include "CurveFile.h"

#include "FileSystem.h"

#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace radovezu::model {

namespace {

// Far beyond any curve this program writes; keeps a replaced file from filling memory.
constexpr std::size_t MaxCurveFileBytes = 1 << 20;

// A new file's name is the curve file's, this mark, and six letters or digits: the mark keeps
// apart a name a user would give a copy of the curve ("plot.dat.backup").
constexpr std::string_view NewFileMark = ".~";
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;

using Step = CurveFileError::Step;
using Reason = CurveFileError::Reason;
using files::FileKind;
using files::OpenFile;

CurveFileError failure(const std::filesystem::path &file, Step step, Reason reason)
{
    return {.step = step, .file = file, .reason = reason};
}

CurveFileError failure(const std::filesystem::path &file, Step step, int error)
{
    // A device name where the system has such names is no regular file, as elsewhere.
    if (error == ENODEV)
        return failure(file, step, Reason::NotRegularFile);
    return {.step = step, .file = file, .reason = Reason::System, .systemError = error};
}

// Refuses anything but a regular file before a single byte is read or truncated, so a
// pipe or a device can neither block nor flood the program, nor be changed by it.
std::optional<CurveFileError> refuseIrregular(const OpenFile &open,
                                              const std::filesystem::path &file)
{
    FileKind kind = FileKind::Other;
    if (const int error = open.kind(kind))
        return failure(file, Step::Read, error);
    if (kind == FileKind::Directory)
        return failure(file, Step::Read, EISDIR);
    if (kind != FileKind::Regular)
        return failure(file, Step::Read, Reason::NotRegularFile);
    return std::nullopt;
}

// Reads the whole file back from the start, through the descriptor that wrote it.
std::optional<CurveFileError> readBack(OpenFile &open, const std::filesystem::path &file,
                                       std::string &text)
{
    if (const int error = open.rewind())
        return failure(file, Step::Read, error);
    if (auto refused = refuseIrregular(open, file))
        return refused;
    text.clear();
    char chunk[16384];
    for (;;) {
        std::size_t got = 0;
        if (const int error = open.read(chunk, sizeof chunk, got))
            return failure(file, Step::Read, error);
        if (got == 0)
            return std::nullopt;
        text.append(chunk, got);
        if (text.size() > MaxCurveFileBytes)
            return failure(file, Step::Read, Reason::TooLarge);
    }
}

// The exclusive create keeps names apart; the randomness only makes a clash with another
// copy of the program unlikely.
std::string randomSuffix()
{
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, SuffixLetters.size() - 1);
    std::string suffix(SuffixLength, ' ');
    for (char &letter : suffix)
        letter = SuffixLetters[pick(source)];
    return suffix;
}

// A file name's UTF-8 bytes, on every system: spelled in the system's code page, a name of
// another script could not be compared at all, and must not stop the plot.
std::string utf8Name(const std::filesystem::path &name)
{
    const std::u8string text = name.u8string();
    return std::string(text.begin(), text.end());
}

// Whether a name is one this program gives its new files; nothing else in the folder is
// ever touched.
bool isNewFileName(const std::string &name, const std::string &curveName)
{
    const std::size_t suffixStart = curveName.size() + NewFileMark.size();
    if (name.size() != suffixStart + SuffixLength || !name.starts_with(curveName) ||
        std::string_view(name).substr(curveName.size(), NewFileMark.size()) != NewFileMark)
        return false;
    for (std::size_t i = suffixStart; i < name.size(); ++i) {
        if (SuffixLetters.find(name[i]) == std::string_view::npos)
            return false;
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path &file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// New files of copies killed while they plotted; a copy still writing holds its lock.
void removeLeftovers(const std::filesystem::path &file)
{
    const std::string curveName = utf8Name(file.filename());
    std::error_code error;
    std::filesystem::directory_iterator entries(folderOf(file), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path &entry = entries->path();
        if (isNewFileName(utf8Name(entry.filename()), curveName))
            files::removeIfUnlocked(entry);
    }
}

// A new file beside the curve file, under a name of its own ("plot.dat.~Xy3kQ9"); it takes
// the curve file's name only in moveIntoPlace, and is removed again if it never does.
class NewCurveFile {
public:
    NewCurveFile(const std::filesystem::path &file, const NameSuffixSource &suffixes)
        : m_file(file)
        , m_suffixes(suffixes)
    {
    }
    ~NewCurveFile()
    {
        // Removed while still locked, so no sweeping copy meets it half-removed.
        if (!m_path.empty())
            files::removeFile(m_path);
    }
    NewCurveFile(const NewCurveFile &) = delete;
    NewCurveFile &operator=(const NewCurveFile &) = delete;

    std::optional<CurveFileError> create()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = m_file;
            candidate += std::string(NewFileMark) + (m_suffixes ? m_suffixes() : randomSuffix());
            const int error = m_open.createNew(candidate);
            if (error == EEXIST)
                continue;
            if (error)
                return failure(m_file, Step::Create, error);
            // Between the create and the lock, a copy sweeping leftovers may have taken
            // the file for one and removed it: then the name is no longer this file's.
            if (m_open.tryLock() == 0 && m_open.isAt(candidate)) {
                m_path = std::move(candidate);
                return std::nullopt;
            }
            m_open.close();
        }
        return failure(m_file, Step::Create, EEXIST);
    }

    std::optional<CurveFileError> write(std::string_view text)
    {
        if (const int error = m_open.write(text))
            return failure(m_file, Step::Write, error);
        return std::nullopt;
    }

    std::optional<CurveFileError> readBack(std::string &text)
    {
        return model::readBack(m_open, m_file, text);
    }

    // Down to the disk first, then one rename: whoever opens the curve file sees the old
    // one or the new one, whole, also after a power loss. The lock is held throughout.
    std::optional<CurveFileError> moveIntoPlace()
    {
        if (const int error = m_open.flush())
            return failure(m_file, Step::Write, error);
        if (const int error = files::replaceFile(m_path, m_file))
            return failure(m_file, Step::Create, error);
        m_path.clear();
        // What was written is on the disk already; closing can no longer lose it.
        m_open.close();
        return std::nullopt;
    }

    std::intptr_t native() const { return m_open.native(); }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_file;
    const NameSuffixSource &m_suffixes;
    std::filesystem::path m_path;
    OpenFile m_open;
};

// Another copy rewriting the curve file in place holds its lock for a moment only; a
// lock held longer is not waited for.
int lockSoon(OpenFile &open)
{
    for (int attempt = 0;; ++attempt) {
        const int error = open.tryLock();
        if (error != EWOULDBLOCK || attempt == 100)
            return error;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The fallback where no new file can stand beside the curve file: the curve file itself,
// if it is there and a regular file, truncated, written, flushed and read back through the
// same descriptor.
std::optional<CurveFileError> rewriteInPlace(const std::filesystem::path &file,
                                             std::string_view curve,
                                             const CurveWrittenHook &afterWrite, std::string &text)
{
    OpenFile open;
    if (const int error = open.openExisting(file))
        return failure(file, Step::Create, error);
    if (auto refused = refuseIrregular(open, file))
        return refused;
    if (const int error = lockSoon(open))
        return failure(file, Step::Write, error);
    if (const int error = open.truncate())
        return failure(file, Step::Write, error);
    if (const int error = open.write(curve))
        return failure(file, Step::Write, error);
    if (afterWrite)
        afterWrite(open.native(), file);
    if (const int error = open.flush())
        return failure(file, Step::Write, error);
    if (auto error = readBack(open, file, text))
        return error;
    if (const int error = open.close())
        return failure(file, Step::Write, error);
    return std::nullopt;
}

// Whether the failure of the new file is one that rewriting the curve file in place may
// overcome: no room for a new file, or no permission to create or rename one.
bool mayRewriteInPlace(const CurveFileError &error)
{
    if (error.reason != Reason::System)
        return false;
    return (error.step != Step::Read && files::lacksRoom(error.systemError)) ||
           (error.step == Step::Create && files::lacksPermission(error.systemError));
}

std::optional<CurveFileError> writeNewAndReplace(const std::filesystem::path &file,
                                                 std::string_view curve,
                                                 const CurveWrittenHook &afterWrite,
                                                 const NameSuffixSource &suffixes,
                                                 std::string &text)
{
    NewCurveFile out(file, suffixes);
    if (auto error = out.create())
        return error;
    if (auto error = out.write(curve))
        return error;
    if (afterWrite)
        afterWrite(out.native(), out.path());
    if (auto error = out.readBack(text))
        return error;
    return out.moveIntoPlace();
}

CurveRead parseCurveFile(const std::filesystem::path &file, std::string_view text)
{
    CurveRead result = parseCurveText(text);
    if (result.error)
        result.error->file = file;
    return result;
}

CurveRead readFailure(CurveFileError error)
{
    CurveRead result;
    result.error = std::move(error);
    return result;
}

} // namespace

CurveRead writeAndReadBackCurveFile(const std::filesystem::path &file, double halfLife,
                                    const CurveWrittenHook &afterWrite,
                                    const NameSuffixSource &suffixes)
{
    removeLeftovers(file);
    const std::string curve = curveText(halfLife);
    std::string text;
    std::optional<CurveFileError> error =
        writeNewAndReplace(file, curve, afterWrite, suffixes, text);
    // The message names why the safe way failed; the fallback failing too adds nothing a
    // user can act on.
    if (error && mayRewriteInPlace(*error) && !rewriteInPlace(file, curve, afterWrite, text))
        error.reset();
    if (error)
        return readFailure(std::move(*error));
    return parseCurveFile(file, text);
}

} // namespace radovezu::model
