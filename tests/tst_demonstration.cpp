/*
 * Drives the Demonstration session window through the whole program shell and checks what it
 * shows: its first state, plotting for each isotope, clearing and replotting, the two red cursors
 * and their readouts, and how a plot fails. Each test builds a Fixture, which opens the window
 * through the menu. Tests then act on named controls and judge the result from text boxes, cursor
 * lines, the curve file and grabbed screen images. Drawn places are given in twips, 15 to a pixel,
 * and converted through pixelOf and curvePixel. settle() must run after each action so that
 * painting has finished before a grab.
 */
#include "CurvePlaces.h"
#include "EventLoop.h"
#include "MessageBoxWatcher.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/Isotopes.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PlotWindow.h"
#include "shell/WelcomePage.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cmath>

using namespace radovezu;
using radovezu::sessions::DemonstrationWindow;

namespace {

// Whether a dot of a red cursor line shows near a pixel.
bool redAround(const QImage &image, QPoint centre, int radius = 2)
{
    // Scans a square of 2 * radius + 1 pixels on a side, so 5 by 5 at the default radius. Pixels
    // outside the image are skipped. Only an exact Qt::red counts, so a blended edge colour does
    // not.
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(Qt::red))
                return true;
        }
    }
    return false;
}

} // namespace

// Registers the enum with Qt's meta-type system, so that QTest::addColumn and QFETCH can hold an
// isotope in a data row.
Q_DECLARE_METATYPE(radovezu::model::Isotope::Id)

class DemonstrationTest : public QObject {
    Q_OBJECT

private:
    // Members are built in declaration order, so the working directory exists before the program
    // starts and outlives it. Tests rely on this when they read plot.dat from f.directory.
    struct Fixture {
        Fixture()
        {
            program.choose("Demonstration");
            demo = program.window<DemonstrationWindow>(Window::Demonstration);
            // Lets pending layout and paint events run, so the first grab sees a drawn window.
            settle();
        }
        void select(model::Isotope::Id isotope) { chooseIsotope(demo, isotope); }
        void plot()
        {
            click(demo, sessions::PlotWindow::PlotButton);
            settle();
        }
        QImage shown() const { return screenImage(demo); }

        WorkingDirectory directory;
        ShellFixture program;
        DemonstrationWindow *demo = nullptr;
    };

private slots:
    // Checks the design-time state. The ratio readout starts at "0.99" while its bar sits at 0, so
    // that text does not come from the bar until the bar moves.
    void opensInItsDesignState()
    {
        Fixture f;
        QVERIFY(f.demo);
        QCOMPARE(f.demo->windowTitle(), "Radovezu Demonstration");
        QVERIFY(f.demo->parentWidget()->isMaximized());
        QCOMPARE(f.program.menuTexts(), QStringList({"Help", "Exit"}));
        QVERIFY(
            control<QRadioButton>(f.demo, sessions::isotopeButtonName(model::Isotope::Iodine131))
                ->isChecked());
        QCOMPARE(textOf(f.demo, graph::names::TimeAxisTitle), "Time (days)");
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::RatioReadoutBox), "0.99");
        QVERIFY(textOf(f.demo, sessions::PlotWindow::SampleRatioBox).isEmpty());
        QVERIFY(textOf(f.demo, sessions::PlotWindow::ExactAgeBox).isEmpty());
        QVERIFY(textOf(f.demo, sessions::PlotWindow::TimeReadoutBox).isEmpty());
        QCOMPARE(f.demo->bindLine(graph::names::RatioCursor)->y1(), 100);
        QCOMPARE(f.demo->bindLine(graph::names::RatioCursor)->y2(), 100);
        QCOMPARE(control<QScrollBar>(f.demo, graph::names::RatioScrollBar)->value(), 0);
        // The time bar starts at 1440, and the time cursor's x must match it from the start.
        QCOMPARE(control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->value(), 1440);
        QCOMPARE(f.demo->bindLine(graph::names::TimeCursor)->x1(), 1440);
    }

    // "kept" marks this window instance. A fresh window would show "0.99" again, as
    // closeBoxDoesNotOpenTheWelcomePage shows. Menu entry 1 must be "Demonstration" for the
    // trigger to mean what the comment says.
    void openingTwiceOpensOnce()
    {
        Fixture f;
        control<QLineEdit>(f.demo, sessions::PlotWindow::RatioReadoutBox)->setText("kept");
        f.program.frame.mainMenu().at(1)->trigger(); // "Demonstration" once more
        QCOMPARE(f.program.window<DemonstrationWindow>(Window::Demonstration), f.demo);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::RatioReadoutBox), "kept");
    }

    // One row per isotope. The axis caption carries each isotope's time scale. The age text keeps
    // its leading space exactly as the box shows it.
    void plotShowsTheSelectedIsotopesSample_data()
    {
        QTest::addColumn<model::Isotope::Id>("isotope");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("age");
        QTest::newRow("Iodine 131") << model::Isotope::Iodine131 << "Time (days)"
                                    << "0.68"
                                    << " 4.45114678819508";
        QTest::newRow("Uranium 234") << model::Isotope::Uranium234 << "Time x 100000 (years)"
                                     << "0.71"
                                     << " 121056.72221616";
    }
    void plotShowsTheSelectedIsotopesSample()
    {
        QFETCH(model::Isotope::Id, isotope);
        QFETCH(QString, caption);
        QFETCH(QString, ratio);
        QFETCH(QString, age);
        Fixture f;
        f.select(isotope);
        f.plot();
        QCOMPARE(textOf(f.demo, graph::names::TimeAxisTitle), caption);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::SampleRatioBox), ratio);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::ExactAgeBox), age);
        // The readouts are not the plot's business.
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::RatioReadoutBox), "0.99");
        QVERIFY(textOf(f.demo, sessions::PlotWindow::TimeReadoutBox).isEmpty());
        QFile curve(f.directory.filePath("plot.dat"));
        QVERIFY(curve.open(QIODevice::ReadOnly));
        // Counts CRLF line ends, so the curve file must hold exactly 300 lines, one per point.
        QCOMPARE(curve.readAll().count("\r\n"), 300);
    }

    // Iodine 131 is selected by default; its half-life of 8 places the expected points.
    void pointsLandOnTheCurve()
    {
        Fixture f;
        f.plot();
        const QImage shown = f.shown();
        for (const double t : {2.0, 8.0, 16.0})
            QVERIFY2(blackAround(shown, curvePixel(t, 8)), qPrintable(QString::number(t)));
        // A spot well off the curve, at radius 3, must stay free of black, so stray marks would
        // fail the test.
        QVERIFY(!blackAround(shown, pixelOf(4600, 5000), 3)); // nothing off the curve
    }

    void uraniumFallsBelowTheTimeAxis()
    {
        Fixture f;
        f.select(model::Isotope::Uranium234);
        f.plot();
        const QImage shown = f.shown();
        // t = 13 and 18: ratio about 0.025 and 0.006, below the axis line at 6765.
        for (const double t : {13.0, 18.0}) {
            const QPoint point = curvePixel(t, 2.45);
            // 6765 twips / 15 = row 451. A larger y lies lower on screen, so these points are
            // drawn below the axis line.
            QVERIFY(point.y() > 6765 / 15);
            QVERIFY2(blackAround(shown, point, 1), qPrintable(QString::number(t)));
        }
    }

    // Clear must wipe the points only. The age box, axis, tick, cursors and scale labels stay.
    void clearPlotLeavesTheGraphButNoPoint()
    {
        Fixture f;
        f.plot();
        click(f.demo, sessions::PlotWindow::ClearButton);
        settle();
        const QImage shown = f.shown();
        for (const double t : {2.0, 8.0, 16.0})
            QVERIFY(!blackAround(shown, curvePixel(t, 8)));
        // The time axis, a tick, and both red cursors are still drawn.
        QVERIFY(darkestAround(shown, pixelOf(5000, 6765), 0) < 100);
        QVERIFY(darkestAround(shown, pixelOf(3405, 6600), 0) < 100);
        // The time cursor sits at x 1440 from the start, and its pixel keeps a full red channel.
        QCOMPARE(shown.pixelColor(pixelOf(1440, 3000).x(), pixelOf(1440, 3000).y()).red(), 255);
        QCOMPARE(control<toolkit::Label>(f.demo, graph::names::TimeScale5)->text(), "5");
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::ExactAgeBox), " 4.45114678819508");
    }

    void replotDrawsThePointsAgain()
    {
        Fixture f;
        f.plot();
        click(f.demo, sessions::PlotWindow::ClearButton);
        settle();
        f.plot();
        QVERIFY(blackAround(f.shown(), curvePixel(8, 8)));
    }

    void cursorCrossingPointsWipesThem()
    {
        Fixture f;
        f.plot();
        // Each end moves on its own, so the line sweeps the area between its old and new
        // place; what lies below stays.
        control<QScrollBar>(f.demo, graph::names::RatioScrollBar)
            ->setValue(3500); // level with the point at t = 8
        settle();
        const QImage shown = f.shown();
        // The ratio cursor moved from 100 to 3500. The points at t = 2 and t = 8 lie in the band
        // it swept, but the one at t = 16 lies lower and stays.
        QVERIFY(!blackAround(shown, curvePixel(8, 8), 1));
        QVERIFY(!blackAround(shown, curvePixel(2, 8), 1));
        QVERIFY(blackAround(shown, curvePixel(16, 8)));
    }

    void sweptScaleLabelsLookAsBeforeThePlot()
    {
        Fixture f;
        f.select(model::Isotope::Uranium234); // its curve runs under the labels "15" and "20"
        settle();
        // What shows of each label: the time scroll bar, whose thumb moves, covers its foot.
        const int barTop = control(f.demo, graph::names::TimeScrollBar)->geometry().top();
        QList<QRect> labels;
        for (const char *name : {graph::names::TimeScale15, graph::names::TimeScale20}) {
            QRect label = control(f.demo, name)->geometry();
            label.setBottom(qMin(label.bottom(), barTop - 1));
            labels << label;
        }
        const QImage before = f.shown();
        f.plot();
        QVERIFY(blackAround(f.shown(), curvePixel(13, 2.45), 1));
        // 9840 is the bar's maximum, so the time cursor sweeps from 1440 across the point at t =
        // 13. The point at t = 22 lies to the right of the sweep.
        control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->setValue(9840);
        settle();
        const QImage shown = f.shown();
        QVERIFY(!blackAround(shown, curvePixel(13, 2.45), 1)); // swept away
        QVERIFY(blackAround(shown, curvePixel(22, 2.45), 1));  // right of the sweep, kept
        // Each label must be pixel-for-pixel as before the plot: the sweep restores the labels but
        // not the points.
        for (const QRect &label : std::as_const(labels))
            QCOMPARE(shown.copy(label), before.copy(label));
    }

    void isotopeFrameHidesTheCurveAndTheCursors()
    {
        Fixture f;
        // Chosen without the focus, so that nothing but the drawing may change the frame.
        control<QRadioButton>(f.demo, sessions::isotopeButtonName(model::Isotope::Phosphorus32))
            ->setChecked(true);
        settle();
        const QRect frame = control(f.demo, sessions::IsotopeFrame)->geometry();
        // Grabbed before the cursors move, so it holds the frame's captions as first drawn.
        const QImage before = f.shown().copy(frame);
        // The ratio cursor crosses "Uranium 234  (245000 yrs)", the time cursor every
        // caption, and the curve passes into the frame across its left border.
        control<QScrollBar>(f.demo, graph::names::RatioScrollBar)->setValue(2240);
        control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->setValue(5968);
        f.plot();
        const QImage shown = f.shown();
        QVERIFY(blackAround(shown, curvePixel(7, 14.28)));
        QVERIFY(redAround(shown, pixelOf(4000, 2240)));
        QVERIFY(redAround(shown, pixelOf(5968, 3000)));
        // The frame must look exactly as before, so the curve and both cursors may not show inside
        // it.
        QCOMPARE(shown.copy(frame), before);
    }

    // Uses the shell directly, without the Fixture's settle, so the plot click lands before the
    // window has ever painted.
    void plotRightAfterOpeningShowsOnTheFirstPaint()
    {
        WorkingDirectory directory;
        ShellFixture program;
        // No event runs between the window's opening and the plot.
        toolkit::Form *demo = program.frame.open(Window::Demonstration);
        click(demo, sessions::PlotWindow::PlotButton);
        settle();
        const QImage shown = screenImage(demo);
        for (const double t : {2.0, 8.0, 16.0})
            QVERIFY2(blackAround(shown, curvePixel(t, 8)), qPrintable(QString::number(t)));
    }

    void ratioCursorFollowsItsScrollBar()
    {
        Fixture f;
        control<QScrollBar>(f.demo, graph::names::RatioScrollBar)->setValue(3500);
        QCOMPARE(f.demo->bindLine(graph::names::RatioCursor)->y1(), 3500);
        QCOMPARE(f.demo->bindLine(graph::names::RatioCursor)->y2(), 3500);
        // The readouts here fit a ratio of 1 - value / 7000. 3500 gives 0.5, and one step down,
        // 3499, gives 0.500142857142857.
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::RatioReadoutBox), "0.5");
        control<QScrollBar>(f.demo, graph::names::RatioScrollBar)
            ->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(f.demo->bindLine(graph::names::RatioCursor)->y1(), 3499);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::RatioReadoutBox), "0.500142857142857");
    }

    void timeCursorFollowsItsScrollBar()
    {
        Fixture f;
        // 3400 reads "5" and 3000 reads "4" in the help test, which fits (value - 1400) / 400 on
        // the first scale.
        control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->setValue(3400);
        QCOMPARE(f.demo->bindLine(graph::names::TimeCursor)->x1(), 3400);
        QCOMPARE(f.demo->bindLine(graph::names::TimeCursor)->x2(), 3400);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::TimeReadoutBox), "5");
        f.select(model::Isotope::Carbon14);
        f.plot();
        control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->setValue(5968);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::TimeReadoutBox), "11420");
        // After a Carbon 14 plot, the bar's range is 1400 to 9840.
        QCOMPARE(control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->minimum(), 1400);
        QCOMPARE(control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->maximum(), 9840);
    }

    // Choosing an isotope without plotting leaves the axis caption, both boxes, the model's
    // half-life and the drawn points as they were. Only the time readout takes the new isotope's
    // factor, so 1441 reads "102.5".
    void optionAloneChangesOnlyTheNextTimeFactor()
    {
        Fixture f;
        f.plot();
        f.select(model::Isotope::Carbon14); // not plotted
        QCOMPARE(textOf(f.demo, graph::names::TimeAxisTitle), "Time (days)");
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::SampleRatioBox), "0.68");
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::ExactAgeBox), " 4.45114678819508");
        QCOMPARE(f.program.model.record().halfLife, 8.0);
        QVERIFY(blackAround(f.shown(), curvePixel(8, 8)));
        control<QScrollBar>(f.demo, graph::names::TimeScrollBar)->setValue(1441);
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::TimeReadoutBox), "102.5");
    }

    void closeBoxDoesNotOpenTheWelcomePage()
    {
        Fixture f;
        // The welcome page is closed first, so finding it closed afterwards proves closing the
        // session did not reopen it.
        f.program.frame.close(Window::Welcome);
        f.demo->parentWidget()->close();
        settle();
        QVERIFY(!f.program.frame.openWindow(Window::Demonstration));
        QVERIFY(!f.program.frame.openWindow(Window::Welcome));
        // Opened again, it starts afresh.
        f.program.choose("Demonstration");
        // A new window shows "0.99" again, not anything left from the closed one.
        QCOMPARE(textOf(f.program.window<DemonstrationWindow>(Window::Demonstration),
                        sessions::PlotWindow::RatioReadoutBox),
                 "0.99");
    }

    void curveFileFailureIsReportedAndTheWindowGoesOn()
    {
        Fixture f;
        // A directory named plot.dat makes writing the curve file fail.
        QVERIFY(QDir(f.directory.path()).mkdir("plot.dat"));
        MessageBoxWatcher messages;
        f.plot();
        // Exactly one message box, holding the path and the system's reason, with the program's
        // name as caption.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts[0].contains("plot.dat") &&
                     messages.texts[0].contains("Is a directory"),
                 qPrintable(messages.texts[0]));
        QCOMPARE(messages.captions[0], "Radovezu");
        // The age is computed and shown even though the curve could not be drawn.
        QCOMPARE(textOf(f.demo, sessions::PlotWindow::ExactAgeBox), " 4.45114678819508");
        QVERIFY(!blackAround(f.shown(), curvePixel(8, 8)));
        // Once the fault is gone the next plot works.
        QVERIFY(QDir(f.directory.path()).rmdir("plot.dat"));
        f.plot();
        QVERIFY(blackAround(f.shown(), curvePixel(8, 8)));
    }
};

RADOVEZU_TEST_MAIN(DemonstrationTest)
#include "tst_demonstration.moc"
