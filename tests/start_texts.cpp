// The program itself, started as a user starts it, in whatever language the environment
// asks for: once its frame stands, it prints every text of its menus and windows, one
// "where: text" line each, and ends.
#include "WindowTexts.h"
#include "app/Program.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    return radovezu::app::runProgram(argc, argv, [](radovezu::shell::MainWindow &frame) {
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        const QStringList texts = windowTexts(frame);
        for (const QString &line : texts)
            out << line << '\n';
        // Qt's own texts, from Debian's catalogue of them.
        out << "Qt: " << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n';
        out.flush();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    });
}
