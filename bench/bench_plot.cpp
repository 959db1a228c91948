// Plot/Re-Plot as a student presses it, against the same work done plainly: the 300
// lines written to a new file, read back and moved into place with the C library, 300
// circles drawn with QPainter on an image the size of the window. The plain work runs
// twice: as it is (PlainFloor/0), and flushed to the disk as the program does it, the new
// file before its rename and the folder after (PlainFloor/1); the two differ by what the
// flush costs. PlotReplotShown adds the repaint that shows the curve, which the event loop
// does after the handler.
#include "model/DatingModel.h"
#include "sessions/PlotWindow.h"
#include "shell/DesktopServices.h"
#include "shell/MainWindow.h"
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
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace radovezu;

// The program as a student has it, with the demonstration open on a plot.
class Demonstration {
public:
    Demonstration()
        : m_desktop(shell::createDesktopServices())
        , m_frame(m_model, *m_desktop)
    {
        m_frame.start();
        m_window = m_frame.open(shell::MainWindow::Window::Demonstration);
        m_plot =
            m_window->findChild<QPushButton *>(QLatin1String(sessions::PlotWindow::PlotButton));
        QCoreApplication::processEvents();
    }
    ~Demonstration() { m_frame.endProgram(); }

    QSize size() const { return m_window->size(); }
    void pressPlot() const { m_plot->click(); }

private:
    model::DatingModel m_model;
    std::unique_ptr<shell::DesktopServices> m_desktop;
    shell::MainWindow m_frame;
    toolkit::Form *m_window = nullptr;
    QPushButton *m_plot = nullptr;
};

// The floor draws on an image the size of the window the plot draws in.
QSize demonstrationSize()
{
    static const QSize size = Demonstration().size();
    return size;
}

void PlotReplot(benchmark::State &state)
{
    const Demonstration demo;
    for (auto _ : state) {
        demo.pressPlot();
        // A student's next click comes after this plot is on the screen: its repaint is
        // the event loop's work between clicks, not the next handler's.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// From the press to the curve on the screen: the handler and the repaint after it.
void PlotReplotShown(benchmark::State &state)
{
    const Demonstration demo;
    for (auto _ : state) {
        demo.pressPlot();
        QCoreApplication::processEvents();
    }
}

void PlainFloor(benchmark::State &state)
{
    const bool durable = state.range(0) != 0;
    QImage image(demonstrationSize(), QImage::Format_ARGB32_Premultiplied);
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

BENCHMARK(PlotReplot)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlotReplotShown)->Unit(benchmark::kMicrosecond);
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
