// Opens, uses and closes every window again and again in one program, as a day in a
// classroom does, and reports how the resident size grows per cycle over the last half of
// the cycles (the first half lets caches fill), and how many objects and windows stand
// after the first cycle and after the last: a count that grows is a window or a drawing of
// the program's never freed; memory that grows while the counts stand still is a cache.
// The resident size is taken after returning freed memory to the system, so that what
// the allocator keeps for reuse does not count as growth:
//   bench_memory [CYCLES [WINDOW...]]   (300 cycles of every window; WINDOW as the frame's
//                                        enum names them, e.g. Practice About)
#include "model/DatingModel.h"
#include "shell/MainWindow.h"
#include "shell/Platform.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

using namespace radovezu;
using Window = shell::MainWindow::Window;

long residentKb()
{
    ::malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void press(toolkit::Form *form, const char *name)
{
    if (auto *button = form->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
}

void cycle(shell::MainWindow &frame, const std::vector<Window> &windows)
{
    for (const Window window : windows) {
        toolkit::Form *form = frame.open(window);
        settle();
        if (window == Window::Demonstration || window == Window::Practice)
            press(form, "Command2"); // Plot/Re-Plot
        settle();
        form->closeForm();
        settle();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 300;
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    QTemporaryDir directory;
    QDir::setCurrent(directory.path());
    model::DatingModel model;
    const auto platform = shell::createDesktopPlatform();
    shell::MainWindow frame(model, *platform);
    frame.start();
    settle();

    const auto objects = [&frame] {
        return frame.findChildren<QObject *>().size() + QApplication::allWidgets().size();
    };
    std::vector<Window> windows = {Window::Demonstration, Window::Practice,
                                   Window::GeneralHelp,   Window::DemonstrationHelp,
                                   Window::PracticeHelp,  Window::About};
    if (argc > 2) {
        const QMetaEnum names = QMetaEnum::fromType<Window>();
        windows.clear();
        for (int i = 2; i < argc; ++i)
            windows.push_back(Window(names.keyToValue(argv[i])));
    }
    std::vector<long> resident;
    qsizetype objectsAfterFirst = 0;
    for (int i = 0; i < cycles; ++i) {
        cycle(frame, windows);
        resident.push_back(residentKb());
        if (i == 0)
            objectsAfterFirst = objects();
    }
    const std::size_t half = resident.size() / 2;
    const double perCycle = resident.size() > 1 ? double(resident.back() - resident[half]) /
                                                      double(resident.size() - 1 - half)
                                                : 0.0;
    std::printf("cycles=%d rss_first_kb=%ld rss_half_kb=%ld rss_last_kb=%ld "
                "growth_per_cycle_last_half_kb=%.2f objects_first=%lld objects_last=%lld\n",
                cycles, resident.front(), resident[half], resident.back(), perCycle,
                static_cast<long long>(objectsAfterFirst), static_cast<long long>(objects()));
    frame.endProgram();
    return 0;
}
