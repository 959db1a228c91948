// Opens the program, plays a demonstration and a practice exercise the way a student
// would, and saves what the screen shows after each plot. Run it under a real X server
// (scripts/screenshots does); the pictures go to the folder given as its argument.
#include "model/Module1.h"
#include "sessions/frmPlot1.h"
#include "sessions/frmPlot1a.h"
#include "shell/MDIForm1.h"
#include "shell/Platform.h"
#include "shell/WindowNames.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

using namespace radovezu;

void settle()
{
    QTest::qWait(300);
}

bool saveScreen(const QDir &folder, const QString &name)
{
    QCoreApplication::processEvents();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = folder.filePath(name);
    if (!screen.save(path)) {
        qWarning("could not save %s", qPrintable(path));
        return false;
    }
    qInfo("saved %s", qPrintable(path));
    return true;
}

// Ratio cursor at the sample's ratio, time cursor where it meets the curve.
void placeCursors(sessions::PlotWindow *window, double ratio, double age)
{
    window->VScroll1->setValue(static_cast<int>(std::lround((1 - ratio) * 7000)));
    window->HScroll1->setValue(static_cast<int>(std::lround(1400 + 400 * age)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    model::Module1 module;
    const auto platform = shell::createDesktopPlatform();
    shell::MDIForm1 frame(module, *platform);
    frame.start();
    settle();

    // The demonstration: Carbon 14 and its fixed sample.
    auto *demo = static_cast<sessions::frmPlot1 *>(frame.open(shell::names::Demonstration));
    QTest::mouseClick(demo->Option[1], Qt::LeftButton);
    placeCursors(demo, 0.25, 11.42);
    settle();
    QTest::mouseClick(demo->Command2, Qt::LeftButton);
    settle();
    bool saved = saveScreen(folder, QStringLiteral("demonstration.png"));

    // The practice: a drawn Carbon 14 sample, dated on the curve and checked.
    demo->closeForm();
    auto *practice = static_cast<sessions::frmPlot1a *>(frame.open(shell::names::Practice));
    QTest::mouseClick(practice->Option[1], Qt::LeftButton);
    QTest::mouseClick(practice->Command3, Qt::LeftButton);
    const double ratio = practice->Text1->text().toDouble();
    placeCursors(practice, ratio, std::log(ratio) * 5.715 / std::log(0.5));
    settle();
    QTest::mouseClick(practice->Command2, Qt::LeftButton);
    QTest::mouseClick(practice->Command1, Qt::LeftButton);
    settle();
    saved = saveScreen(folder, QStringLiteral("practice.png")) && saved;

    frame.end();
    return saved ? 0 : 1;
}
