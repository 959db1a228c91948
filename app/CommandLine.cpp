#include "CommandLine.h"

#include "shell/Translations.h"
#include "toolkit/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace radovezu::app {

namespace {

// Exit status for a command line the program does not understand.
constexpr int UsageError = 2;

// The options QApplication takes for itself: they were accepted before there was a
// command line (a restored desktop session passes -session) and must stay so.
void acceptToolkitOptions(QCommandLineParser &parser)
{
    const char *const withValue[] = {
        "display",       "geometry", "platform",        "platformpluginpath",
        "platformtheme", "plugin",   "qwindowgeometry", "qwindowicon",
        "qwindowtitle",  "session",  "style",           "stylesheet"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The unknown option as it was written, with its dashes.
QString writtenOption(const QString &name)
{
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString &argument : arguments.sliced(1)) {
        const QString option = argument.section(u'=', 0, 0);
        if (option == u'-' + name || option == QStringLiteral("--") + name)
            return option;
    }
    return name;
}

int refuse(const QString &error, const QCommandLineParser &parser)
{
    QTextStream(stderr) << "radovezu: " << error << '\n' << '\n' << parser.helpText();
    return UsageError;
}

// Prints an answer on the standard output; exit status 0 only if all of it got there (a
// full disk, a closed output or a pipe whose reader left are failures a script must see).
int printed(const QString &answer)
{
    {
        QTextStream out(stdout);
        out << answer;
        out.flush();
    }
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int error = errno;
    QTextStream(stderr) << "radovezu: "
                        << QCoreApplication::translate("CommandLine", "cannot write the output: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(error)))
                        << '\n';
    return 1;
}

} // namespace

std::optional<int> answerCommandLine(int argc, char *argv[])
{
    // The usual start from the desktop needs no parsing.
    if (argc <= 1)
        return std::nullopt;

    int count = argc;
    QCoreApplication application(count, argv);
    shell::installTranslations(application);
    QCommandLineParser parser;
    // Qt's own options are written with one dash, as -style and -session.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Learn radioactive dating with decay curves.\n"
                       "Started without options, the program opens its window."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Print this usage and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Print the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    acceptToolkitOptions(parser);

    if (!parser.parse(QCoreApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "unknown option '%1'")
                              .arg(writtenOption(unknown.constFirst())),
                          parser);
        return refuse(parser.errorText(), parser);
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                          .arg(parser.positionalArguments().constFirst()),
                      parser);
    if (parser.isSet(help))
        return printed(parser.helpText());
    if (parser.isSet(version))
        return printed(QStringLiteral("radovezu %1\n").arg(QLatin1String(VersionText)));
    // QApplication reads a style sheet named on the command line to its end before the
    // first window opens: a device or a pipe (-stylesheet /dev/zero) would hold the start
    // for ever. A missing file Qt reports itself, and starts.
    const QStringList sheets = parser.values(QStringLiteral("stylesheet"));
    for (const QString &sheet : sheets) {
        const QFileInfo file(sheet);
        if (file.exists() && !file.isFile()) {
            QTextStream(stderr) << "radovezu: "
                                << QCoreApplication::translate(
                                       "CommandLine", "the style sheet '%1' is not a regular file")
                                       .arg(sheet)
                                << '\n';
            return UsageError;
        }
    }
    return std::nullopt;
}

} // namespace radovezu::app
