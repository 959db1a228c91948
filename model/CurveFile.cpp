#include "CurveFile.h"

#include "FileSystem.h"
#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace radovezu::model {

namespace {

// Far beyond any curve this program writes; keeps a replaced file from filling memory.
constexpr std::size_t MaxCurveFileBytes = 1 << 20;

// A new file's name is the curve file's, this mark, and six letters or digits: the mark keeps
// apart any name a user would give a copy of the curve ("plot.dat.backup", "plot.dat.~old123").
constexpr std::string_view NewFileMark = ".~radovezu~";
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t SuffixLength = 6;

using Step = CurveFileError::Step;
using Reason = CurveFileError::Reason;
using files::FileKind;
using files::FileStatus;
using files::OpenFile;

// Where the file system keeps no locks, a new file unchanged for this long belongs to no
// plot under way: a plot takes moments.
constexpr std::chrono::seconds StaleAfter{60};

// The longest a killed copy's new file can be: a whole curve of any half-life is shorter.
constexpr std::size_t MaxLeftoverBytes = 64 * 1024;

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
                                              const std::filesystem::path &file, FileStatus &status)
{
    if (const int error = open.status(status))
        return failure(file, Step::Read, error);
    if (status.kind == FileKind::Directory)
        return failure(file, Step::Read, EISDIR);
    if (status.kind != FileKind::Regular)
        return failure(file, Step::Read, Reason::NotRegularFile);
    return std::nullopt;
}

// Reads the whole file back from the start, through the descriptor that wrote it.
std::optional<CurveFileError> readBack(OpenFile &open, const std::filesystem::path &file,
                                       std::string &text)
{
    if (const int error = open.rewind())
        return failure(file, Step::Read, error);
    FileStatus status;
    if (auto refused = refuseIrregular(open, file, status))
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

// Whether a line's ratio is a number as the curve writes it: read and written again in
// the general form, the same text.
bool isWrittenRatio(std::string_view text)
{
    double ratio = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ratio);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    std::string again;
    appendGeneralNumberText(again, ratio);
    return again == text;
}

// What a killed copy's new file can hold: nothing, or the start of a curve as this program
// writes it, of any half-life and cut anywhere. Line by line that is the line's time (every
// curve has the same), a blank, a ratio in the general form and CR LF. A file holding
// anything else, after the start of a curve too, was not made by this program.
bool holdsStartOfCurve(std::string_view bytes)
{
    if (bytes.size() > MaxLeftoverBytes)
        return false;
    for (const CurvePoint &point : decayCurve(1)) {
        std::string time;
        appendGeneralNumberText(time, point.t);
        time += ' ';
        if (!bytes.starts_with(time))
            return std::string_view(time).starts_with(bytes); // cut within the time
        bytes.remove_prefix(time.size());
        const std::size_t end = bytes.find("\r\n");
        if (end == std::string_view::npos) {
            // Cut within the ratio, or between its line end's two characters.
            if (bytes.ends_with('\r'))
                bytes.remove_suffix(1);
            return bytes.find_first_not_of("0123456789.E+-") == std::string_view::npos;
        }
        if (!isWrittenRatio(bytes.substr(0, end)))
            return false;
        bytes.remove_prefix(end + 2);
    }
    return bytes.empty();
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
            files::removeIfUnlocked(entry, MaxLeftoverBytes, holdsStartOfCurve, StaleAfter);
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
            // the file for one: it holds the lock and removes it, or has removed it, and
            // the name is no longer this file's. Where the file system keeps no locks,
            // the file goes on without one; only a stale file is swept then.
            const int locked = m_open.tryLock();
            if ((locked == 0 || files::lockingUnsupported(locked)) && m_open.isAt(candidate)) {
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

    // Down to the disk first, then one rename, then the folder that holds the new name:
    // whoever opens the curve file sees the old one or the new one, whole, also after a
    // power loss. The lock is held throughout.
    std::optional<CurveFileError> moveIntoPlace(const CurveFileSteps &steps)
    {
        if (const int error = m_open.flush())
            return failure(m_file, Step::Write, error);
        if (steps)
            steps(CurveFileStep::FileFlushed);
        if (const int error = files::replaceFile(m_path, m_file))
            return failure(m_file, Step::Create, error);
        m_path.clear();
        if (steps)
            steps(CurveFileStep::MovedIntoPlace);
        if (files::flushFolderOf(m_file) && steps)
            steps(CurveFileStep::FolderFlushed);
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

// Puts back what a rewrite overwrote, and the old size: the curve file as it was.
bool putBack(OpenFile &open, std::string_view start, std::uint64_t size)
{
    return open.rewind() == 0 && open.write(start) == 0 && open.resize(size) == 0;
}

// The first bytes of an open file, at most limit of them.
int readStart(OpenFile &open, std::size_t limit, std::string &bytes)
{
    if (const int error = open.rewind())
        return error;
    bytes.assign(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        std::size_t chunk = 0;
        if (const int error = open.read(bytes.data() + got, limit - got, chunk))
            return error;
        if (chunk == 0)
            break;
        got += chunk;
    }
    bytes.resize(got);
    return 0;
}

// How the rewrite in place ended: whether it found the curve file to rewrite at all, and
// why it failed, if it did.
struct InPlace {
    bool opened = false;
    std::optional<CurveFileError> error;
};

// The fallback where no new file can stand beside the curve file: the curve file itself,
// if it is there, a regular file and its only name, written over, flushed and read back
// through the same descriptor. Room for the whole curve is made sure of before a byte is
// changed, and what was overwritten is put back if the write fails even so: the curve
// file is the new curve, whole, or the old one, byte for byte.
InPlace rewriteInPlace(const std::filesystem::path &file, std::string_view curve,
                       const CurveWrittenHook &afterWrite, std::string &text)
{
    OpenFile open;
    if (const int error = open.openExisting(file))
        return {.opened = false, .error = failure(file, Step::Create, error)};
    const auto kept = [&](CurveFileError error) {
        error.oldCurveKept = true;
        return InPlace{.opened = true, .error = std::move(error)};
    };
    FileStatus status;
    if (auto refused = refuseIrregular(open, file, status))
        return {.opened = true, .error = refused};
    // Without working locks the rewrite goes on unguarded: what another copy changes
    // meanwhile still shows in the read-back.
    if (const int error = lockSoon(open); error && !files::lockingUnsupported(error))
        return kept(failure(file, Step::Write, error));
    // Under the lock, so that no copy of the program makes a link meanwhile.
    if (auto refused = refuseIrregular(open, file, status))
        return {.opened = true, .error = refused};
    if (status.links > 1)
        return kept(failure(file, Step::Write, Reason::HardLinked));
    if (const int error = open.reserve(curve.size()); error && error != ENOTSUP)
        return kept(failure(file, Step::Write, error));
    std::string overwritten;
    if (const int error = readStart(open, curve.size(), overwritten))
        return kept(failure(file, Step::Write, error));
    int error = open.rewind();
    if (!error)
        error = open.write(curve);
    if (!error)
        error = open.resize(curve.size());
    if (error) {
        CurveFileError failed = failure(file, Step::Write, error);
        failed.oldCurveKept = putBack(open, overwritten, status.size) && open.flush() == 0;
        return {.opened = true, .error = failed};
    }
    if (afterWrite)
        afterWrite(open.native(), file);
    if (const int flushed = open.flush())
        return {.opened = true, .error = failure(file, Step::Write, flushed)};
    if (auto failed = readBack(open, file, text))
        return {.opened = true, .error = failed};
    if (const int closed = open.close())
        return {.opened = true, .error = failure(file, Step::Write, closed)};
    return {.opened = true, .error = std::nullopt};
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

// Whether what was read back is what this plot wrote; else the error that says so.
std::optional<CurveFileError> sameAsWritten(const std::filesystem::path &file,
                                            std::string_view curve, std::string_view text)
{
    if (text == curve)
        return std::nullopt;
    return failure(file, Step::Read, Reason::ChangedMeanwhile);
}

std::optional<CurveFileError> writeNewAndReplace(const std::filesystem::path &file,
                                                 std::string_view curve,
                                                 const CurveWrittenHook &afterWrite,
                                                 const NameSuffixSource &suffixes,
                                                 const CurveFileSteps &steps, std::string &text)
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
    // Another program that changed the new file meanwhile gets no curve of its own drawn,
    // nor into the curve file's place.
    if (auto error = sameAsWritten(file, curve, text))
        return error;
    return out.moveIntoPlace(steps);
}

// Whether a curve file stands at the name, a regular file the failed plot never touched.
bool curveFileStands(const std::filesystem::path &file)
{
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() ==
           std::filesystem::file_type::regular;
}

// When neither way worked, the error that tells the user most: the rewrite's, once it
// found the curve file to rewrite; else the new file's, saying so when another user's
// file stands in the way.
CurveFileError failureToTell(const std::filesystem::path &file, CurveFileError newFile,
                             InPlace inPlace)
{
    if (inPlace.opened && inPlace.error)
        return std::move(*inPlace.error);
    if (newFile.step == Step::Create && newFile.reason == Reason::System &&
        files::lacksPermission(newFile.systemError) && files::ownedByAnotherUser(file))
        newFile.reason = Reason::AnotherUsersFile;
    newFile.oldCurveKept = curveFileStands(file);
    return newFile;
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
                                    const NameSuffixSource &suffixes, const CurveFileSteps &steps)
{
    removeLeftovers(file);
    const std::string curve = curveText(halfLife);
    std::string text;
    std::optional<CurveFileError> error =
        writeNewAndReplace(file, curve, afterWrite, suffixes, steps, text);
    if (error && mayRewriteInPlace(*error)) {
        InPlace inPlace = rewriteInPlace(file, curve, afterWrite, text);
        if (!inPlace.error)
            inPlace.error = sameAsWritten(file, curve, text);
        if (inPlace.error)
            error = failureToTell(file, std::move(*error), std::move(inPlace));
        else
            error.reset();
    } else if (error) {
        // The new file failed beside the curve file, which no step touched.
        error->oldCurveKept = curveFileStands(file);
    }
    if (error)
        return readFailure(std::move(*error));
    return parseCurveFile(file, text);
}

} // namespace radovezu::model
