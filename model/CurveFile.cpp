#include "CurveFile.h"

#include "NumberText.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <fcntl.h>
#include <sys/random.h>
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

std::string randomSuffix(int attempt)
{
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the kernel's randomness the exclusive create still keeps names apart;
        // this only makes a clash with another process unlikely.
        auto mix = static_cast<std::uint64_t>(
                       std::chrono::steady_clock::now().time_since_epoch().count()) ^
                   (static_cast<std::uint64_t>(::getpid()) << 32) ^
                   static_cast<std::uint64_t>(attempt);
        for (unsigned char &byte : bytes) {
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string suffix;
    for (const unsigned char byte : bytes)
        suffix += Letters[byte % Letters.size()];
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
            candidate += "." + randomSuffix(attempt);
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

std::string curveText(double halfLife)
{
    const std::vector<CurvePoint> curve = decayCurve(halfLife);
    std::string text;
    text.reserve(curve.size() * 48);
    for (const CurvePoint &point : curve)
        appendCurveLine(text, point);
    return text;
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

void skipBlanks(std::string_view line, std::size_t &i)
{
    while (i < line.size() && isBlank(line[i]))
        ++i;
}

bool readNumber(std::string_view line, std::size_t &i, double &value)
{
    const char *first = line.data() + i;
    const char *last = line.data() + line.size();
    if (first != last && *first == '+')
        ++first; // from_chars takes no plus sign
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || !std::isfinite(value))
        return false;
    i = static_cast<std::size_t>(end - line.data());
    return true;
}

bool parseLine(std::string_view line, CurvePoint &point)
{
    std::size_t i = 0;
    skipBlanks(line, i);
    if (!readNumber(line, i, point.t))
        return false;
    const std::size_t afterFirst = i;
    skipBlanks(line, i);
    if (i < line.size() && line[i] == ',') {
        ++i;
        skipBlanks(line, i);
    } else if (i == afterFirst) {
        return false; // the numbers must be kept apart
    }
    if (!readNumber(line, i, point.y))
        return false;
    skipBlanks(line, i);
    return i == line.size();
}

} // namespace

std::vector<CurvePoint> decayCurve(double halfLife)
{
    std::vector<CurvePoint> points;
    points.reserve(300);
    const double k = std::log(0.5) / halfLife;
    for (double t = 0; t <= 30; t += 0.1) {
        const double e = t * -k;
        points.push_back({t, 5 * std::exp(-e)});
    }
    return points;
}

std::string curveLine(const CurvePoint &point)
{
    std::string line;
    appendCurveLine(line, point);
    return line;
}

void appendCurveLine(std::string &text, const CurvePoint &point)
{
    appendGeneralNumberText(text, point.t);
    text += ' ';
    appendGeneralNumberText(text, point.y);
    text += "\r\n";
}

CurveRead parseCurveText(std::string_view text)
{
    CurveRead result;
    if (text.empty()) {
        result.error = CurveFileError{.reason = Reason::NoPoints};
        return result;
    }
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            result.points.clear();
            result.error = CurveFileError{.reason = Reason::LineCutOff, .line = lineNumber};
            return result;
        }
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        CurvePoint point;
        if (!parseLine(line, point)) {
            result.points.clear();
            result.error = CurveFileError{.reason = Reason::NotANumberPair, .line = lineNumber};
            return result;
        }
        result.points.push_back(point);
        text.remove_prefix(end + 1);
    }
    return result;
}

std::optional<CurveFileError> writeCurveFile(const std::filesystem::path &file, double halfLife)
{
    NewCurveFile out(file);
    if (auto error = out.create())
        return error;
    if (auto error = out.write(curveText(halfLife)))
        return error;
    return out.moveIntoPlace();
}

CurveRead readCurveFile(const std::filesystem::path &file)
{
    // Looked at before it is opened: opening a device can have effects of its own. The
    // descriptor is checked again in case the name was replaced in between.
    struct stat status = {};
    if (::lstat(file.c_str(), &status) != 0)
        return readFailure(failure(file, Step::Read, errno));
    if (!S_ISREG(status.st_mode))
        return readFailure(notRegularFailure(file, status.st_mode));
    const Descriptor in(
        ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) {
        // A link put there since the look is refused as any other non-regular file.
        return readFailure(errno == ELOOP ? notRegularFailure(file, S_IFLNK)
                                          : failure(file, Step::Read, errno));
    }
    std::string text;
    if (auto error = readAll(in.get(), file, text))
        return readFailure(std::move(*error));
    return parseCurveFile(file, text);
}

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
