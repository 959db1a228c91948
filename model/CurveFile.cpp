#include "CurveFile.h"

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace radovezu::model {

namespace {

// Far beyond any curve this program writes; keeps a replaced file from filling memory.
constexpr std::size_t MaxCurveFileBytes = 1 << 20;

using Step = CurveFileError::Step;
using Reason = CurveFileError::Reason;

CurveFileError failure(const std::filesystem::path &file, Step step, Reason reason)
{
    return {.step = step, .file = file, .reason = reason};
}

CurveFileError failure(const std::filesystem::path &file, Step step, int error)
{
    return {.step = step, .file = file, .reason = Reason::System, .systemError = error};
}

CurveFileError notRegularFailure(const std::filesystem::path &file, mode_t mode)
{
    return S_ISDIR(mode) ? failure(file, Step::Read, EISDIR)
                         : failure(file, Step::Read, Reason::NotRegularFile);
}

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_descriptor; }
    void reset(int descriptor)
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = descriptor;
    }
    // Some file systems report a failed write only here. Returns the error, or 0.
    int close()
    {
        const int result = ::close(m_descriptor);
        m_descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

// Reads a whole regular file from an open descriptor; anything else is refused before a
// single byte is read, so a pipe or a device can neither block nor flood the reader.
std::optional<CurveFileError> readAll(int descriptor, const std::filesystem::path &file,
                                      std::string &text)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return failure(file, Step::Read, errno);
    if (!S_ISREG(status.st_mode))
        return notRegularFailure(file, status.st_mode);
    text.clear();
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(file, Step::Read, errno);
        if (got == 0)
            return std::nullopt;
        text.append(chunk, static_cast<std::size_t>(got));
        if (text.size() > MaxCurveFileBytes)
            return failure(file, Step::Read, Reason::TooLarge);
    }
}

// Six letters or digits: the exclusive create keeps names apart, the randomness only
// makes a clash with another copy of the program unlikely.
std::string randomSuffix()
{
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::size_t Length = 6;
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string suffix(Length, ' ');
    for (char &letter : suffix)
        letter = Letters[pick(source)];
    return suffix;
}

// A new file beside the curve file, under a name of its own ("plot.dat.Xy3kQ9"); it takes
// the curve file's name only in moveIntoPlace, and is removed again if it never does.
class NewCurveFile {
public:
    explicit NewCurveFile(const std::filesystem::path &file)
        : m_file(file)
    {
    }
    ~NewCurveFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    NewCurveFile(const NewCurveFile &) = delete;
    NewCurveFile &operator=(const NewCurveFile &) = delete;

    std::optional<CurveFileError> create()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = m_file;
            candidate += "." + randomSuffix();
            // Exclusive: never an existing file, never through a link. The mode is the one
            // any new file gets, so the curve file keeps the permissions it always had.
            const int descriptor =
                ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (descriptor >= 0) {
                m_descriptor.reset(descriptor);
                m_path = std::move(candidate);
                return std::nullopt;
            }
            if (errno != EEXIST)
                return failure(m_file, Step::Create, errno);
        }
        return failure(m_file, Step::Create, EEXIST);
    }

    std::optional<CurveFileError> write(std::string_view text)
    {
        while (!text.empty()) {
            const ssize_t done = ::write(m_descriptor.get(), text.data(), text.size());
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return failure(m_file, Step::Write, done < 0 ? errno : EIO);
            text.remove_prefix(static_cast<std::size_t>(done));
        }
        return std::nullopt;
    }

    std::optional<CurveFileError> readBack(std::string &text)
    {
        if (::lseek(m_descriptor.get(), 0, SEEK_SET) != 0)
            return failure(m_file, Step::Read, errno);
        return readAll(m_descriptor.get(), m_file, text);
    }

    // One rename: whoever opens the curve file sees the old one or the new one, whole.
    std::optional<CurveFileError> moveIntoPlace()
    {
        if (const int error = m_descriptor.close())
            return failure(m_file, Step::Write, error);
        if (::rename(m_path.c_str(), m_file.c_str()) != 0)
            return failure(m_file, Step::Create, errno);
        m_path.clear();
        return std::nullopt;
    }

    int descriptor() const { return m_descriptor.get(); }
    const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_file;
    std::filesystem::path m_path;
    Descriptor m_descriptor;
};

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
                                    const CurveWrittenHook &afterWrite)
{
    NewCurveFile out(file);
    if (auto error = out.create())
        return readFailure(std::move(*error));
    if (auto error = out.write(curveText(halfLife)))
        return readFailure(std::move(*error));
    if (afterWrite)
        afterWrite(out.descriptor(), out.path());
    std::string text;
    if (auto error = out.readBack(text))
        return readFailure(std::move(*error));
    if (auto error = out.moveIntoPlace())
        return readFailure(std::move(*error));
    return parseCurveFile(file, text);
}

} // namespace radovezu::model
