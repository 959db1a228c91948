/*
 * Checks that the toolkit's Surface leaves out circles whose centre or radius is out of range or
 * whose ring never reaches the drawing area, and clips circles that lie partly on it. One window
 * holding a full-size Surface is built once in initTestCase, and init clears the surface before
 * each test function, so every case starts blank. Each case draws, lets pending events run through
 * settle, grabs what is on screen and looks for black pixels. Any circle drawn after a bad one
 * must still appear.
 */
#include "EventLoop.h"
#include "ScreenGrab.h"
#include "TestMain.h"
#include "toolkit/Surface.h"

#include <QTest>

#include <limits>

using namespace radovezu::toolkit;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Largest = std::numeric_limits<double>::max();

// The surface is 300 x 200 pixels; the circle that must still show after any other is
// drawn in its middle.
constexpr QSize SurfaceSize(300, 200);
constexpr QPointF ControlCentre(150, 100);
constexpr qreal Radius = 10;
// A 31-pixel square around the control circle. The ring spans 140 to 160 on x and 90 to 110 on y,
// so each side keeps 5 pixels of room for pen width and anti-aliasing.
const QRect ControlArea(135, 85, 31, 31);

// Black pixels that are not part of the control circle.
int blackOutsideControl(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A pixel counts as black when each channel is below 80, so dark anti-aliased edge
            // pixels are counted too.
            if (!ControlArea.contains(x, y) && pixel.red() < 80 && pixel.green() < 80 &&
                pixel.blue() < 80)
                ++count;
        }
    }
    return count;
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_window.resize(SurfaceSize);
        // The surface is a child of m_window, so it lives as long as the window and needs no
        // deleting of its own.
        m_surface = new Surface(&m_window);
        m_surface->setGeometry(QRect(QPoint(0, 0), SurfaceSize));
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void init()
    {
        // Without the clear, black pixels from the previous row would stay and break the
        // blackOutsideControl count.
        m_surface->clear();
        settle();
    }

    void circlesOffTheSurfaceAreLeftOut_data()
    {
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<bool>("partShows");
        // As the curve reader's wildest pairs land after the twips mapping.
        QTest::newRow("far right") << QPointF(1e8, 0) << Radius << false;
        QTest::newRow("far above") << QPointF(0, -1e8) << Radius << false;
        QTest::newRow("huge both ways") << QPointF(1e300, 1e300) << Radius << false;
        QTest::newRow("beyond float") << QPointF(3e38, 0) << Radius << false;
        QTest::newRow("just beyond int") << QPointF(2147483648.0, 100) << Radius << false;
        QTest::newRow("just below int") << QPointF(-2147483649.0, 100) << Radius << false;
        QTest::newRow("largest double") << QPointF(Largest, -Largest) << Radius << false;
        QTest::newRow("x not a number") << QPointF(NotANumber, 100) << Radius << false;
        QTest::newRow("y not a number") << QPointF(150, NotANumber) << Radius << false;
        QTest::newRow("x infinite") << QPointF(Infinity, 100) << Radius << false;
        QTest::newRow("y minus infinite") << QPointF(150, -Infinity) << Radius << false;
        QTest::newRow("radius not a number") << QPointF(50, 50) << NotANumber << false;
        QTest::newRow("radius infinite") << QPointF(50, 50) << Infinity << false;
        QTest::newRow("radius huge") << QPointF(50, 50) << 1e300 << false;
        QTest::newRow("radius negative") << QPointF(50, 50) << -Radius << false;
        // A centre at x -13 with radius 10 puts the ring's right edge at -3, one step short of the
        // surface.
        QTest::newRow("out of reach left") << QPointF(-13, 100) << Radius << false;
        // A centre at y 213 puts the ring's top at 203, beyond the last row, which is 199.
        QTest::newRow("out of reach below") << QPointF(150, 213) << Radius << false;
        // Partly on the surface: clipped at its edge, as a window clips.
        QTest::newRow("on the right edge") << QPointF(299, 100) << Radius << true;
        // A centre at x 300 still reaches x 290, so the left part of the ring shows.
        QTest::newRow("one past the right edge") << QPointF(300, 100) << Radius << true;
        QTest::newRow("on the top edge") << QPointF(150, 0) << Radius << true;
        QTest::newRow("one above the top edge") << QPointF(150, -1) << Radius << true;
        QTest::newRow("one past the left edge") << QPointF(-1, 100) << Radius << true;
        QTest::newRow("past the bottom right corner") << QPointF(300, 200) << Radius << true;
    }
    void circlesOffTheSurfaceAreLeftOut()
    {
        QFETCH(QPointF, centre);
        QFETCH(qreal, radius);
        QFETCH(bool, partShows);
        m_surface->drawCircle(centre, radius, Black);
        m_surface->drawCircle(ControlCentre, Radius, Black);
        settle();
        const QImage shown = screenImage(m_surface);
        // (160, 100) lies on the control ring's right edge. It must be black even though the wild
        // circle was drawn just before it.
        QVERIFY(blackAround(shown, (ControlCentre + QPointF(Radius, 0)).toPoint()));
        QVERIFY(!blackAround(shown, ControlCentre.toPoint(), 3)); // still an outline
        QCOMPARE(blackOutsideControl(shown) > 0, partShows);
    }

    void curveWithWildPointsKeepsTheRest()
    {
        const QPointF wild[] = {{1e8, 0}, {0, -1e8}, {1e300, 1e300}, {3e38, 0}, {NotANumber, 0}};
        // Wild and sane circles alternate. Sane circle i is centred at x 40 + 50i and is checked
        // at its right edge, 50 + 50i; for i = 0 that is centre 40, checked at 50.
        for (int i = 0; i < 5; ++i) {
            m_surface->drawCircle(wild[i], Radius, Black);
            m_surface->drawCircle(QPointF(40 + 50 * i, 60), Radius, Black);
        }
        settle();
        const QImage shown = screenImage(m_surface);
        for (int i = 0; i < 5; ++i)
            QVERIFY2(blackAround(shown, QPoint(50 + 50 * i, 60)), qPrintable(QString::number(i)));
    }

    void shrinkingCutsOffWhatFallsOutside()
    {
        m_surface->drawCircle({50, 50}, Radius, Black);
        m_surface->drawCircle({250, 150}, Radius, Black);
        settle();
        m_surface->resize(200, 120);
        settle();
        m_surface->resize(SurfaceSize); // grown again: what was cut off comes back empty
        settle();
        const QImage shown = screenImage(m_surface);
        QVERIFY(blackAround(shown, {60, 50}));
        QVERIFY(!blackAround(shown, {260, 150}, 3));
        QVERIFY(!blackAround(shown, {240, 150}, 3));
    }

private:
    QWidget m_window;
    Surface *m_surface = nullptr;
};

RADOVEZU_TEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
