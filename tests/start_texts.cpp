// Starts as the program starts, in whatever language the environment asks for, and
// prints every text of its menus and windows, one "where: text" line each.
#include "FakePlatform.h"
#include "WindowTexts.h"
#include "model/DatingModel.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    radovezu::shell::prepareApplication(application); // as the program starts
    radovezu::model::DatingModel model;
    FakePlatform platform;
    radovezu::shell::MainWindow frame(model, platform);
    frame.start();
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const QStringList texts = windowTexts(frame);
    for (const QString &line : texts)
        out << line << '\n';
    // Qt's own texts, from Debian's catalogue of them.
    out << "Qt: " << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n';
    return 0;
}
