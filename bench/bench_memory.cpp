// Opens, uses and closes every window again and again in one program, as a day in a
// classroom does, and reports how the resident size grows per cycle over the last half of
// the cycles (the first half lets caches fill), and how many objects and windows stand
// after the first cycle and after the last: a count that grows is a window or a drawing of
// the program's never freed; memory that grows while the counts stand still is a cache.
// The resident size is taken after returning freed memory to the system, so that what
// the allocator keeps for reuse does not count as growth; the heap in use is reported
// beside it. The style keeps pixmaps of buttons and scroll bars in Qt's pixmap cache,
// keyed by the palette of each new window, until the cache's limit (10 MB) is reached;
// with --no-pixmap-cache that cache takes nothing, so what still grows is not the cache's:
//   bench_memory [--no-pixmap-cache] [CYCLES [WINDOW...]]
//       (300 cycles of every window; WINDOW as the frame's enum names them, e.g. Practice)
#include "model/DatingModel.h"
#include "sessions/PlotWindow.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMetaEnum>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>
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

long heapInUseKb()
{
    return long(::mallinfo2().uordblks / 1024);
}

double growthPerCycleOverLastHalf(const std::vector<long> &samples)
{
    const std::size_t half = samples.size() / 2;
    if (samples.size() < 2)
        return 0.0;
    return double(samples.back() - samples[half]) / double(samples.size() - 1 - half);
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
            press(form, sessions::PlotWindow::PlotButton);
        settle();
        form->closeForm();
        settle();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    const bool noPixmapCache = argc > 1 && std::strcmp(argv[1], "--no-pixmap-cache") == 0;
    if (noPixmapCache)
        ++first;
    const int cycles = argc > first ? std::atoi(argv[first]) : 300;
    QApplication application(argc, argv);
    // Started as the program starts: its language, its look and its accessibility.
    shell::prepareApplication(application);
    if (noPixmapCache)
        QPixmapCache::setCacheLimit(0);
    QTemporaryDir directory;
    QDir::setCurrent(directory.path());
    model::DatingModel model;
    const auto desktop = shell::createDesktopServices();
    shell::MainWindow frame(model, *desktop);
    frame.start();
    settle();

    const auto objects = [&frame] {
        return frame.findChildren<QObject *>().size() + QApplication::allWidgets().size();
    };
    std::vector<Window> windows = {
        Window::Demonstration, Window::Practice, Window::GeneralHelp, Window::DemonstrationHelp,
        Window::PracticeHelp,  Window::About,    Window::Keyboard};
    if (argc > first + 1) {
        const QMetaEnum names = QMetaEnum::fromType<Window>();
        windows.clear();
        for (int i = first + 1; i < argc; ++i)
            windows.push_back(Window(names.keyToValue(argv[i])));
    }
    std::vector<long> resident;
    std::vector<long> heap;
    qsizetype objectsAfterFirst = 0;
    for (int i = 0; i < cycles; ++i) {
        cycle(frame, windows);
        resident.push_back(residentKb());
        heap.push_back(heapInUseKb());
        if (i == 0)
            objectsAfterFirst = objects();
    }
    const std::size_t half = resident.size() / 2;
    std::printf("cycles=%d rss_first_kb=%ld rss_half_kb=%ld rss_last_kb=%ld "
                "growth_per_cycle_last_half_kb=%.2f heap_growth_per_cycle_last_half_kb=%.2f "
                "objects_first=%lld objects_last=%lld\n",
                cycles, resident.front(), resident[half], resident.back(),
                growthPerCycleOverLastHalf(resident), growthPerCycleOverLastHalf(heap),
                static_cast<long long>(objectsAfterFirst), static_cast<long long>(objects()));
    frame.endProgram();
    return 0;
}
