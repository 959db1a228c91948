// Opens the program, plays a demonstration and a practice exercise the way a student
// would, and saves what the screen shows after each plot. Run it under a real X server
// (scripts/screenshots does); the pictures go to the folder given as its argument.
#include "FindControl.h"
#include "graph/GraphNames.h"
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PracticeWindow.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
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
void placeCursors(const QWidget *window, double ratio, double age)
{
    control<QScrollBar>(window, graph::names::RatioScrollBar)
        ->setValue(static_cast<int>(std::lround((1 - ratio) * 7000)));
    control<QScrollBar>(window, graph::names::TimeScrollBar)
        ->setValue(static_cast<int>(std::lround(1400 + 400 * age)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The program as it starts, in its language and with its icon. The pictures of a
    // language other than English carry its name: practice-de.png.
    const QString language = shell::prepareApplication(application);
    const QString suffix = language.isEmpty() ? QString() : u'-' + language;
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    model::DatingModel model;
    const auto desktop = shell::createDesktopServices();
    shell::MainWindow frame(model, *desktop);
    frame.start();
    // A slow window system (Wine's, for one) shows the frame well after it is asked to.
    if (!QTest::qWaitForWindowExposed(&frame, 30000))
        qWarning("the frame was not shown within 30 s");
    settle();

    // The demonstration: Carbon 14 and its fixed sample.
    toolkit::Form *demo = frame.open(shell::MainWindow::Window::Demonstration);
    click(demo, sessions::isotopeButtonName(model::Isotope::Carbon14));
    placeCursors(demo, 0.25, 11.42);
    settle();
    click(demo, sessions::PlotWindow::PlotButton);
    settle();
    bool saved = saveScreen(folder, QStringLiteral("demonstration%1.png").arg(suffix));

    // The practice: a drawn Carbon 14 sample, dated on the curve and checked.
    demo->closeForm();
    toolkit::Form *practice = frame.open(shell::MainWindow::Window::Practice);
    click(practice, sessions::isotopeButtonName(model::Isotope::Carbon14));
    click(practice, sessions::PracticeWindow::SampleButton);
    const double ratio = textOf(practice, sessions::PlotWindow::SampleRatioBox).toDouble();
    placeCursors(practice, ratio, std::log(ratio) * 5.715 / std::log(0.5));
    settle();
    click(practice, sessions::PlotWindow::PlotButton);
    click(practice, sessions::PracticeWindow::CheckButton);
    settle();
    saved = saveScreen(folder, QStringLiteral("practice%1.png").arg(suffix)) && saved;

    frame.endProgram();
    return saved ? 0 : 1;
}
