/*
 * Tests the sentences sessions::curveFileMessage builds from a CurveFileError, in English and in
 * each translated language. Data rows pair a language, an error and the exact expected text, and
 * each row is compared after speak(language) succeeds. A second group checks every system reason
 * the curve file is known to fail for. English must use the C library's own words, and every other
 * language must use none of the C library's or the system's. A third group lays the message out
 * with QTextLayout to check that no file name, whatever direction controls or right-to-left
 * letters it holds, moves the sentence around it.
 */
#include "Speak.h"
#include "TestMain.h"
#include "model/CurveFile.h"
#include "sessions/CurveFileMessage.h"
#include "shell/Translations.h"

#include <QApplication>
#include <QTest>
#include <QTextLayout>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <locale.h>

using namespace radovezu;
using model::CurveFileError;

// Needed so CurveFileError can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(CurveFileError)

namespace {

using Step = CurveFileError::Step;
using Reason = CurveFileError::Reason;

// The file every row names when it leaves error.file empty.
const std::filesystem::path Home = "/home/ann/plot.dat";

// A path from its text, on every system: the text is Unicode, not the system's code page.
std::filesystem::path pathOf(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The char8_t string makes std::filesystem::path read the bytes as UTF-8. For example, a
    // Hebrew folder keeps its letters, because the bytes are not read in the narrow system
    // encoding.
    return std::u8string(reinterpret_cast<const char8_t *>(utf8.constData()),
                         static_cast<std::size_t>(utf8.size()));
}

// The reasons the curve file's creation, writing, moving into place and reading are known
// to fail for.
// clang-format off
const int KnownSystemReasons[] = {ENOENT, ENOTDIR, EACCES, EPERM, EISDIR, ENOSPC, EROFS, EFBIG,
                                  ELOOP, ENAMETOOLONG, EEXIST, EBUSY, ETXTBSY, EXDEV, ENXIO,
                                  ENODEV, EAGAIN, EMFILE, ENFILE, ENOMEM, EIO,
#ifdef EDQUOT
                                  EDQUOT,
#endif
#ifdef ESTALE
                                  ESTALE,
#endif
};
// clang-format on

// How the C library words a reason in its own untranslated English.
QString cLibraryEnglish(int error)
{
#ifdef Q_OS_UNIX
    // A fresh "C" locale makes strerror_l give the untranslated words whatever LANGUAGE or
    // LC_MESSAGES say. fromLocal8Bit copies them into the QString before the locale is freed.
    const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    const QString text = QString::fromLocal8Bit(::strerror_l(error, c));
    ::freelocale(c);
    return text;
#else
    // The C runtime of Windows words its reasons in English only.
    return QString::fromLocal8Bit(std::strerror(error));
#endif
}

// Where each character boundary of a text stands across one line laid out left to right,
// as a message box lays out its text.
QList<qreal> boundaryPositions(const QString &text)
{
    // The application font is used so that widths match what a message box would draw.
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    // The base direction is fixed to left to right, so a message whose first strong letter is
    // Hebrew or Arabic is still measured as an English-style line.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // This width is far wider than any message, so all the text stays on the one line that
    // cursorToX measures.
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<qreal> positions;
    // There are size() + 1 boundaries. For "ab", the list holds the x before 'a', between 'a' and
    // 'b', and after 'b'.
    for (qsizetype i = 0; i <= text.size(); ++i)
        positions << line.cursorToX(int(i));
    return positions;
}

// Empty when every character before and after the path draws left to right, each right of
// the one written before it, as they would with no path at all; else the first that does
// not. Marks of no width, such as the isolates, are passed over.
QString reordering(const QString &message, const QString &pathStart, const QString &pathEnd)
{
    // The path runs from the first pathStart to the end of the last pathEnd. If pathEnd is
    // missing, lastIndexOf gives -1 and end becomes pathEnd.size() - 1. That is 7 for "plot.dat",
    // which lies before the path's start, so the message is refused.
    const qsizetype start = message.indexOf(pathStart);
    const qsizetype end = message.lastIndexOf(pathEnd) + pathEnd.size();
    if (start < 0 || end < start)
        return QStringLiteral("the path is not in the message");
    const QList<qreal> x = boundaryPositions(message);
    qreal previousRight = 0;
    // Characters inside the path may reorder freely, so only the sentence around it is measured.
    // Format marks such as U+2068 and U+2069 are skipped because they draw with no width.
    for (qsizetype i = 0; i < message.size(); ++i) {
        if ((i >= start && i < end) || message[i].category() == QChar::Other_Format)
            continue;
        const QString which = QStringLiteral("character %1 (%2)").arg(i).arg(message[i]);
        // A character whose right boundary is not past its left one is drawn right to left, or has
        // no width of its own.
        if (!(x[i + 1] > x[i]))
            return which + QStringLiteral(" draws right to left");
        // previousRight is the right edge of the last sentence character checked. The half-pixel
        // slack absorbs rounding. The first character after the path is held to the edge of the
        // last one before it, so text pulled back over the quotes fails.
        if (x[i] < previousRight - 0.5)
            return which + QStringLiteral(" draws left of one written before it");
        previousRight = x[i + 1];
    }
    return {};
}

} // namespace

// QtTest runs each private slot in turn, and each slot ending in _data feeds rows to the slot of
// the same name.
class CurveFileMessageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt calls cleanup after every row of every test function, so installTranslations is handed an
    // empty list before the next row speaks.
    void cleanup() { shell::installTranslations(*qApp, {}); }

    void messagesNameTheStepTheFileAndTheReason_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<CurveFileError>("error");
        QTest::addColumn<QString>("message");
        // Each row holds a language code, an error and the expected sentence as UTF-8.
        const auto row = [&](const char *name, const char *language, CurveFileError error,
                             const char *message) {
            // An empty file means the row does not care which file it is, so it names Home.
            error.file = error.file.empty() ? Home : error.file;
            QTest::newRow(name) << language << error << QString::fromUtf8(message);
        };
        // The first rows show the English form: the path is quoted and wrapped in U+2068 and
        // U+2069, and the system's words end with a full stop.
        row("created, the system's reason", "en", {.step = Step::Create, .systemError = EACCES},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be created: Permission "
            "denied.");
        row("written, the system's reason", "en", {.step = Step::Write, .systemError = ENOSPC},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be written: No space "
            "left on device.");
        row("read, the system's reason", "en", {.step = Step::Read, .systemError = EISDIR},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: Is a "
            "directory.");
        // Rows that set no step expect "could not be read", so the default step is worded as
        // reading.
        row("not a regular file", "en", {.reason = Reason::NotRegularFile},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: it is not a "
            "regular file.");
        row("too large", "en", {.reason = Reason::TooLarge},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: it is too "
            "large.");
        row("no points", "en", {.reason = Reason::NoPoints},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: it holds no "
            "points.");
        row("cut off", "en", {.reason = Reason::LineCutOff, .line = 12},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: line 12 is cut "
            "off.");
        // 1234567 must appear with no grouping separators, not as 1,234,567.
        row("not a pair, numbers without grouping", "en",
            {.reason = Reason::NotANumberPair, .line = 1234567},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: line 1234567 is "
            "not a pair of numbers.");
        // The file name is shown as it is, whatever it holds.
        row("percent signs in the name", "en",
            {.file = u8"/tmp/%1 %2/plot.dat", .reason = Reason::LineCutOff, .line = 3},
            "The curve file \"\u2068/tmp/%1 %2/plot.dat\u2069\" could not be read: line 3 is cut "
            "off.");
        // The ë must survive into the message, which it can only do if the path is read as UTF-8.
        row("a name beyond ASCII", "en",
            {.file = u8"/home/zoë/plot.dat", .reason = Reason::NoPoints},
            "The curve file \"\u2068/home/zoë/plot.dat\u2069\" could not be read: it holds no "
            "points.");
        // The markup must appear as literal characters in the expected text.
        row("markup in the name", "en",
            {.file = u8"/tmp/<b>x</b>/plot.dat", .reason = Reason::NoPoints},
            "The curve file \"\u2068/tmp/<b>x</b>/plot.dat\u2069\" could not be read: it holds "
            "no points.");
        // A pop of the path's own isolate stays; one that would close the message's does not.
        row("isolates in the name", "en",
            {.file = u8"/tmp/\u2067a\u2069\u2069\u202eb/plot.dat", .reason = Reason::NoPoints},
            "The curve file \"\u2068/tmp/\u2067a\u2069\ufffd\u202eb/plot.dat\u2069\" could not be "
            "read: it holds no points.");
        // The name's own U+2066 is left open, so an extra U+2069 is expected after the path to
        // close it before the message's U+2069 closes the quote.
        row("an isolate left open in the name", "en",
            {.file = u8"/tmp/\u2066a/plot.dat", .reason = Reason::NoPoints},
            "The curve file \"\u2068/tmp/\u2066a/plot.dat\u2069\u2069\" could not be read: it "
            "holds no points.");
        // Both a newline and U+2029 would start a new paragraph, and each is expected as U+FFFD.
        row("a line break in the name", "en",
            {.file = u8"/tmp/a\nb\u2029c/plot.dat", .reason = Reason::NoPoints},
            "The curve file \"\u2068/tmp/a\ufffdb\ufffdc/plot.dat\u2069\" could not be read: it "
            "holds no points.");
        // U+2028 also becomes U+FFFD. Otherwise the text after it would start a line of its own
        // that reads as a separate sentence.
        row("a line separator in the name", "en",
            {.file = u8"/tmp/a\u2028The curve was saved. Press OK/plot.dat",
             .reason = Reason::NoPoints},
            "The curve file \"\u2068/tmp/a\ufffdThe curve was saved. Press OK/plot.dat\u2069\" "
            "could not be read: it holds no points.");
        // What the plot refuses to do to the curve file, and what it kept.
        row("a hard link", "en",
            {.step = Step::Write, .reason = Reason::HardLinked, .oldCurveKept = true},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be written: it is a "
            "hard link to another file, which would change too. The old curve file was kept.");
        // A reason wins over the step's usual wording: "another program changed it meanwhile"
        // replaces the system's words.
        row("changed meanwhile", "en", {.step = Step::Read, .reason = Reason::ChangedMeanwhile},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be read: another "
            "program changed it meanwhile.");
        // Here both a reason and EPERM are set. Only the reason is worded, and the system's text
        // for EPERM does not appear.
        row("another user's file", "en",
            {.step = Step::Create,
             .reason = Reason::AnotherUsersFile,
             .systemError = EPERM,
             .oldCurveKept = true},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be created: another "
            "user's file of that name is in the way. The old curve file was kept.");
        // oldCurveKept adds its own sentence after the system's words too, not only after the
        // program's reasons.
        row("no space, the old curve kept", "en",
            {.step = Step::Write, .systemError = ENOSPC, .oldCurveKept = true},
            "The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be written: No space "
            "left on device. The old curve file was kept.");
        // Each language quotes the path in its own marks: German „ “, French « » with no-break
        // spaces, and Spanish « ». The isolate marks always sit inside the quotes.
        row("German, a hard link", "de",
            {.step = Step::Write, .reason = Reason::HardLinked, .oldCurveKept = true},
            "Die Kurvendatei „\u2068/home/ann/plot.dat\u2069“ konnte nicht geschrieben werden: "
            "sie ist ein harter Link auf eine andere Datei, die sich mitändern würde. Die alte "
            "Kurvendatei bleibt unverändert.");
        row("German, changed meanwhile", "de",
            {.step = Step::Read, .reason = Reason::ChangedMeanwhile},
            "Die Kurvendatei „\u2068/home/ann/plot.dat\u2069“ konnte nicht gelesen werden: ein "
            "anderes Programm hat sie inzwischen geändert.");
        // French also puts a no-break space before the colon.
        row("French, another user's file", "fr",
            {.step = Step::Create, .reason = Reason::AnotherUsersFile, .oldCurveKept = true},
            "Le fichier de courbe «\u00a0\u2068/home/ann/plot.dat\u2069\u00a0» n’a pas pu être "
            "créé\u00a0: un fichier du même nom appartenant à un autre utilisateur l’en empêche. "
            "L’ancien fichier de courbe a été conservé.");
        row("French, changed meanwhile", "fr",
            {.step = Step::Read, .reason = Reason::ChangedMeanwhile},
            "Le fichier de courbe «\u00a0\u2068/home/ann/plot.dat\u2069\u00a0» n’a pas pu être "
            "lu\u00a0: un autre programme l’a modifié entre-temps.");
        row("Spanish, a hard link", "es",
            {.step = Step::Write, .reason = Reason::HardLinked, .oldCurveKept = true},
            "No se pudo escribir el archivo de la curva «\u2068/home/ann/plot.dat\u2069»: es un "
            "enlace duro a otro archivo, que también cambiaría. Se conservó el archivo de la "
            "curva anterior.");
        row("Spanish, another user's file", "es",
            {.step = Step::Create, .reason = Reason::AnotherUsersFile},
            "No se pudo crear el archivo de la curva «\u2068/home/ann/plot.dat\u2069»: lo impide "
            "un archivo con el mismo nombre de otro usuario.");
        // Each language words the reasons too, in its own typography.
        row("German, a folder in the way", "de", {.step = Step::Create, .systemError = EISDIR},
            "Die Kurvendatei „\u2068/home/ann/plot.dat\u2069“ konnte nicht angelegt werden: "
            "an ihrer Stelle steht ein Ordner.");
        // In German, the reasons after the colon start in lower case, unlike the C library's
        // capitalized English.
        row("German, no such folder", "de", {.step = Step::Create, .systemError = ENOENT},
            "Die Kurvendatei „\u2068/home/ann/plot.dat\u2069“ konnte nicht angelegt werden: "
            "die Datei oder der Ordner existiert nicht.");
        row("German, read-only file system", "de", {.step = Step::Create, .systemError = EROFS},
            "Die Kurvendatei „\u2068/home/ann/plot.dat\u2069“ konnte nicht angelegt werden: "
            "das Dateisystem ist schreibgeschützt.");
        row("French, permission", "fr", {.step = Step::Create, .systemError = EACCES},
            "Le fichier de courbe «\u00a0\u2068/home/ann/plot.dat\u2069\u00a0» n’a pas pu être "
            "créé\u00a0: l’accès est refusé.");
        row("French, file too large", "fr", {.step = Step::Write, .systemError = EFBIG},
            "Le fichier de courbe «\u00a0\u2068/home/ann/plot.dat\u2069\u00a0» n’a pas pu être "
            "écrit\u00a0: le fichier dépasse la taille permise.");
        row("French, not a regular file", "fr", {.reason = Reason::NotRegularFile},
            "Le fichier de courbe «\u00a0\u2068/home/ann/plot.dat\u2069\u00a0» n’a pas pu être "
            "lu\u00a0: ce n’est pas un fichier ordinaire.");
        // Spanish puts the step first: "No se pudo escribir", rather than the file first.
        row("Spanish, no space", "es", {.step = Step::Write, .systemError = ENOSPC},
            "No se pudo escribir el archivo de la curva «\u2068/home/ann/plot.dat\u2069»: no "
            "queda espacio en el disco.");
        row("Spanish, a folder at the name", "es", {.step = Step::Read, .systemError = EISDIR},
            "No se pudo leer el archivo de la curva «\u2068/home/ann/plot.dat\u2069»: es una "
            "carpeta.");
    }
    void messagesNameTheStepTheFileAndTheReason()
    {
        QFETCH(QString, language);
        QFETCH(CurveFileError, error);
        QFETCH(QString, message);
        // A language that cannot be spoken fails here, not as a confusing mismatch of text.
        QVERIFY(speak(language));
        QCOMPARE(sessions::curveFileMessage(error), message);
    }

    // ECONNREFUSED is not among KnownSystemReasons, so its words come from std::generic_category.
    // No speak is called, so this test runs under whatever translations cleanup left installed.
    void anUnexpectedReasonAsTheSystemWordsIt()
    {
        const CurveFileError error{.step = Step::Read, .file = Home, .systemError = ECONNREFUSED};
        QCOMPARE(sessions::curveFileMessage(error),
                 QStringLiteral("The curve file \"\u2068/home/ann/plot.dat\u2069\" could not be "
                                "read: %1.")
                     .arg(QString::fromLocal8Bit(std::generic_category().message(ECONNREFUSED))));
    }

    // The C library may speak another language than the program (its catalogues follow
    // LANGUAGE, which this test sets to Brazilian Portuguese), or none but English.
    void everyKnownReasonInTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("error");
        // Each row is one language, "en" or a translated one, crossed with one known reason.
        for (const QString &language : QStringList{"en"} + translatedLanguages()) {
            for (const int error : KnownSystemReasons) {
#ifndef Q_OS_UNIX
                // A reason only POSIX systems give; the C runtime of Windows has no words
                // for it.
                if (cLibraryEnglish(error) == u"Unknown error")
                    continue;
#endif
                // Rows are named by the English words, for example "de, Permission denied" for
                // EACCES.
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(cLibraryEnglish(error)))
                    << language << error;
            }
        }
    }
    void everyKnownReasonInTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, error);
        // Create is used for every reason, so only the reason's words vary between rows.
        const CurveFileError failure{.step = Step::Create, .file = Home, .systemError = error};
        QVERIFY(speak("en"));
        const QString english = sessions::curveFileMessage(failure);
        // English reads as it always has: the C library's own words.
        QCOMPARE(english, QStringLiteral("The curve file \"\u2068/home/ann/plot.dat\u2069\" could "
                                         "not be created: %1.")
                              .arg(cLibraryEnglish(error)));
        // English rows end after the English check, since there is no translation to compare.
        if (language == u"en")
            return;
        QVERIFY(speak(language));
        const QString translated = sessions::curveFileMessage(failure);
        // These are the system's words in the C library's current catalogue. The comment above
        // says the test sets that to Brazilian Portuguese, not the program's language.
        const QString systemWords = QString::fromLocal8Bit(std::generic_category().message(error));
        // Neither the English nor the system's words may show through. Otherwise a missing
        // translation would quietly fall back to them.
        QVERIFY2(!translated.contains(cLibraryEnglish(error)), qPrintable(translated));
        QVERIFY2(!translated.contains(systemWords), qPrintable(translated));
        // Ending in ": ." would mean the translated reason came out empty.
        QVERIFY2(translated.endsWith(u'.') && !translated.endsWith(QStringLiteral(": .")),
                 qPrintable(translated));
    }

    void noNameReordersTheSentence_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        // Each entry pairs a folder with the way it might try to reorder the sentence: overrides,
        // embeddings, stray pops, open isolates, breaks, and right-to-left letters with a digit.
        const QStringList folders{
            QStringLiteral("/tmp/\u202eevil"),            // right-to-left override
            QStringLiteral("/tmp/\u202bembedded"),        // right-to-left embedding
            QStringLiteral("/tmp/a\u2069\u202eevil"),     // a pop first, then the override
            QStringLiteral("/tmp/\u2067open/\u202eevil"), // an isolate left open
            QStringLiteral("/tmp/x\n\u202eevil"),         // a new paragraph, then the override
            QStringLiteral("/tmp/x\u2028\u202eevil"),     // a line break, then the override
            QStringLiteral("/home/\u05d3\u05e0\u05d4"),   // a Hebrew name
            QStringLiteral("/home/\u0645\u0631\u064a\u0645 1"), // an Arabic name and a digit
        };
        // Every folder is tried in every language, because each language places the path at a
        // different point in the sentence.
        for (const QString &language : QStringList{"en"} + translatedLanguages()) {
            for (qsizetype i = 0; i < folders.size(); ++i)
                QTest::addRow("%s, folder %d", qPrintable(language), int(i))
                    << language << folders[i];
        }
    }
    void noNameReordersTheSentence()
    {
        QFETCH(QString, language);
        QFETCH(QString, folder);
        QVERIFY(speak(language));
        // pathOf keeps the Hebrew and Arabic letters intact on every system.
        const CurveFileError error{.step = Step::Read,
                                   .file = pathOf(folder + QStringLiteral("/plot.dat")),
                                   .reason = Reason::LineCutOff,
                                   .line = 3};
        const QString message = sessions::curveFileMessage(error);
        // The first five characters, "/tmp/" or "/home", mark where the path starts. plot.dat
        // marks where it ends, which is also where the sentence resumes.
        const QString problem = reordering(message, folder.left(5), QStringLiteral("plot.dat"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem + QStringLiteral(": ") + message));
    }
};

// The class with Q_OBJECT is in this .cpp file, so the moc file included after it must be built
// from this file.
RADOVEZU_TEST_MAIN(CurveFileMessageTest)
#include "tst_curvefilemessage.moc"
