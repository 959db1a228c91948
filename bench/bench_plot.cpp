// Plot/Re-Plot as a student presses it, against the same work done plainly: the 300
// lines written to a new file, read back and moved into place with the C library, 300
// circles drawn with QPainter on an image the size of the window. The plain work runs
// twice: as it is (PlainFloor/0), and flushed to the disk as the program does it, the new
// file before its rename and the folder after (PlainFloor/1); the two differ by what the
// flush costs.
#include "model/DatingModel.h"
#include "shell/MainWindow.h"
#include "shell/Platform.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace radovezu;

QSize windowSize;

void PlotReplot(benchmark::State &state)
{
    model::DatingModel model;
    const auto platform = shell::createDesktopPlatform();
    shell::MainWindow frame(model, *platform);
    frame.start();
    toolkit::Form *demo = frame.open(shell::MainWindow::Window::Demonstration);
    auto *plot = demo->findChild<QPushButton *>(QStringLiteral("Command2"));
    QCoreApplication::processEvents();
    windowSize = demo->size();
    for (auto _ : state)
        plot->click();
    frame.endProgram();
}

void PlainFloor(benchmark::State &state)
{
    const bool durable = state.range(0) != 0;
    QImage image(windowSize.isValid() ? windowSize : QSize(1024, 740),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The same file work as the program's, done plainly: a new file beside plot.dat,
        // read back through its own descriptor, then moved over plot.dat.
        char name[] = "plot.dat.XXXXXX";
        std::FILE *file = ::fdopen(::mkstemp(name), "w+b");
        const double k = std::log(0.5) / 8;
        for (double t = 0; t <= 30; t += 0.1)
            std::fprintf(file, "%.15G %.15G\r\n", t, 5 * std::exp(t * k));
        std::rewind(file);

        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        double t = 0;
        double y = 0;
        while (std::fscanf(file, "%lf %lf", &t, &y) == 2)
            painter.drawEllipse(QPointF((400 * t + 1400) / 15, (7000 - 1400 * y) / 15), 4 / 3.0,
                                4 / 3.0);
        if (durable) {
            std::fflush(file);
            ::fsync(::fileno(file));
        }
        std::fclose(file);
        std::rename(name, "plot.dat");
        if (durable) {
            const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
            ::fsync(folder);
            ::close(folder);
        }
        benchmark::DoNotOptimize(image.bits());
    }
}

} // namespace

// The plot runs first: the floor draws on an image the size of the window it measured.
BENCHMARK(PlotReplot)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    QTemporaryDir directory;
    QDir::setCurrent(directory.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
