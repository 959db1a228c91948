#include "WindowSystemStart.h"

#include "shell/Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace radovezu::app {

namespace {

// A message of Qt's, kept back until the attempt is known to succeed.
struct Held {
    QtMsgType type;
    const char *file; // Qt's context strings are its static texts
    int line;
    const char *function;
    const char *category;
    QString text;
};

struct Attempt {
    QtMessageHandler previous = nullptr;
    QByteArray display; // as the command line or DISPLAY names it
    QList<Held> held;
    // Asked to (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS), Qt ends the program at a warning
    // as soon as the handler returns: held back, it would end the program with nothing
    // said. Then every message is shown as it comes.
    bool showAsTheyCome = false;
};

// Qt's message handler is a plain function: what it needs lives here while the attempt
// lasts, and only then.
Attempt *attempt = nullptr;

QString quoted(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

[[noreturn]] void endWithOneLine()
{
    QString display;
    QString plugin;
    for (const Held &message : std::as_const(attempt->held)) {
        if (display.isNull())
            display = quoted(message.text, QStringLiteral("could not connect to display (\\S*)"));
        if (plugin.isNull())
            plugin = quoted(message.text, QStringLiteral("the Qt platform plugin \"([^\"]*)\""));
    }
    // Qt's texts of a failed start are not in the program's catalogue; the line is.
    if (QCoreApplication *application = QCoreApplication::instance())
        shell::installTranslations(*application);
    QString line;
    if (display.isNull()) {
        line = QCoreApplication::translate("CommandLine",
                                           "cannot load the window system plugin \"%1\"")
                   .arg(plugin);
    } else {
        // Qt names no display when it was given one only through DISPLAY, or none at all.
        if (display.isEmpty())
            display = QString::fromLocal8Bit(attempt->display);
        line = display.isEmpty()
                   ? QCoreApplication::translate("CommandLine",
                                                 "no display is set: DISPLAY names none")
                   : QCoreApplication::translate("CommandLine", "cannot open display \"%1\"")
                         .arg(display);
    }
    std::fprintf(stderr, "radovezu: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        endWithOneLine();
    if (attempt->showAsTheyCome) {
        attempt->previous(type, context, text);
        return;
    }
    attempt->held.append(
        {type, context.file, context.line, context.function, context.category, text});
}

// Whether Qt ends the program at the messages a variable names: at the first when it
// holds a word, at the counted one when it holds a number other than 0, as Qt reads it.
bool messagesEnd(const char *variable)
{
    bool number = false;
    const int count = qEnvironmentVariableIntValue(variable, &number);
    return number ? count != 0 : !qEnvironmentVariableIsEmpty(variable);
}

} // namespace

WindowSystemStart::WindowSystemStart(int argc, char *argv[])
{
    attempt = new Attempt;
    attempt->showAsTheyCome = messagesEnd("QT_FATAL_WARNINGS") || messagesEnd("QT_FATAL_CRITICALS");
    attempt->display = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0)
            attempt->display = argv[i + 1];
    }
    attempt->previous = qInstallMessageHandler(holdOrEnd);
}

WindowSystemStart::~WindowSystemStart()
{
    qInstallMessageHandler(attempt->previous);
    // The application stands: Qt's warnings of the way there are shown as usual.
    for (const Held &message : std::as_const(attempt->held)) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    delete attempt;
    attempt = nullptr;
}

} // namespace radovezu::app
