// Any curve file at all, read and drawn point by point as a session window draws it, onto a
// real surface: no point, however far off or odd, reaches memory outside the images.
#include "model/CurveFile.h"
#include "toolkit/Style.h"
#include "toolkit/Surface.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <string_view>

namespace {

// A session window's twips as the window hands them on: 32-bit floats, at 96 dpi.
constexpr double Dpi = 96;
constexpr float PointRadius = 20;

// Chosen before the application exists: a fuzz run never opens a real window.
struct OffscreenPlatform {
    OffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
};

// The application and a window as large as a session window's graph, with its surface.
class DrawingWindow : private OffscreenPlatform {
public:
    DrawingWindow()
        : m_application(m_argc, m_argv)
        , m_surface(new radovezu::toolkit::Surface(&m_window))
    {
        m_window.resize(800, 600);
        m_surface->setGeometry(m_window.rect());
        m_window.show();
    }

    void draw(const std::vector<radovezu::model::CurvePoint> &points)
    {
        using namespace radovezu::toolkit;
        m_surface->clear();
        for (const radovezu::model::CurvePoint &point : points) {
            const auto plotX = static_cast<float>(400 * point.t + 1400);
            const auto plotY = static_cast<float>(7000 - 1400 * point.y);
            m_surface->drawCircle(QPointF(twipsToPixels(plotX, Dpi), twipsToPixels(plotY, Dpi)),
                                  twipsToPixels(PointRadius, Dpi), Black);
        }
        // The repaint that shows the points, as the event loop runs it after the handler.
        QCoreApplication::processEvents();
    }

private:
    int m_argc = 1;
    char m_name[18] = "fuzz_curvedrawing";
    char *m_argv[2] = {m_name, nullptr};
    QApplication m_application;
    QWidget m_window;
    radovezu::toolkit::Surface *m_surface;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Made on the first input and kept for the whole run: one application per process. Never
    // destroyed: at exit Qt's own globals would go first.
    static DrawingWindow *const window = new DrawingWindow;
    const radovezu::model::CurveRead read = radovezu::model::parseCurveText(
        std::string_view(reinterpret_cast<const char *>(data), size));
    window->draw(read.points);
    return 0;
}
