// Opens the program, plays a demonstration and a practice exercise the way a student
// would, and saves what the screen shows after each plot. Run it under a real X server
// (scripts/screenshots does); the pictures go to the folder given as its argument.
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "shell/MainWindow.h"
#include "shell/Platform.h"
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

template <class T> T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the window has no control %s", name);
    return found;
}

void click(const QWidget *window, const char *button)
{
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

// Ratio cursor at the sample's ratio, time cursor where it meets the curve.
void placeCursors(const QWidget *window, double ratio, double age)
{
    control<QScrollBar>(window, "VScroll1")
        ->setValue(static_cast<int>(std::lround((1 - ratio) * 7000)));
    control<QScrollBar>(window, "HScroll1")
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
    const auto platform = shell::createDesktopPlatform();
    shell::MainWindow frame(model, *platform);
    frame.start();
    // A slow window system (Wine's, for one) shows the frame well after it is asked to.
    if (!QTest::qWaitForWindowExposed(&frame, 30000))
        qWarning("the frame was not shown within 30 s");
    settle();

    // The demonstration: Carbon 14 and its fixed sample.
    toolkit::Form *demo = frame.open(shell::MainWindow::Window::Demonstration);
    click(demo, model::isotope(model::Isotope::Carbon14).buttonName);
    placeCursors(demo, 0.25, 11.42);
    settle();
    click(demo, "Command2");
    settle();
    bool saved = saveScreen(folder, QStringLiteral("demonstration%1.png").arg(suffix));

    // The practice: a drawn Carbon 14 sample, dated on the curve and checked.
    demo->closeForm();
    toolkit::Form *practice = frame.open(shell::MainWindow::Window::Practice);
    click(practice, model::isotope(model::Isotope::Carbon14).buttonName);
    click(practice, "Command3"); // Get A Sample
    const double ratio = control<QLineEdit>(practice, "Text1")->text().toDouble();
    placeCursors(practice, ratio, std::log(ratio) * 5.715 / std::log(0.5));
    settle();
    click(practice, "Command2"); // Plot/Re-Plot
    click(practice, "Command1"); // Check Answer
    settle();
    saved = saveScreen(folder, QStringLiteral("practice%1.png").arg(suffix)) && saved;

    frame.endProgram();
    return saved ? 0 : 1;
}
