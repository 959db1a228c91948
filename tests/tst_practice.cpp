#include "CurvePlaces.h"
#include "EventLoop.h"
#include "MessageBoxWatcher.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "model/Dating.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/PracticeWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

using namespace radovezu;
using radovezu::sessions::PracticeWindow;

namespace {

// The exact age of a drawn practice sample of an isotope, in its time axis's unit.
double practiceAgeOf(double ratio, model::Isotope::Id id)
{
    return model::ageFromRatio(static_cast<float>(ratio), model::isotope(id).practiceHalfLife);
}

// The practice window as designed: every control where the design puts it, in twips,
// with the places where it differs from the demonstration among them.
struct DesignedRect {
    const char *name;
    int x, y, width, height;
};
const DesignedRect PracticeControls[] = {
    {"Label15", 3960, 120, 1095, 375},
    {"Text5", 4200, 720, 855, 375},
    {"Label14", 4320, 1200, 735, 255},
    {"Text6", 4200, 1440, 855, 375},
    {"Label5", 5280, 120, 735, 375},
    {"Text1", 5280, 720, 735, 375},
    {"Time", 5280, 1200, 855, 375},
    {"Text2", 5280, 1440, 735, 405},
    {"Label11", 6240, 120, 735, 255},
    {"Text3", 6240, 720, 735, 375},
    {"Frame1", 7440, 120, 2775, 2535},
    {"Command2", 10440, 120, 1095, 615},
    {"cmdClear", 10440, 840, 1095, 495},
    {"Command3", 10440, 1440, 1095, 495},
    {"Command1", 10440, 2040, 1095, 495},
    // The graph, where the practice has its own places.
    {"Label4", 9360, 6960, 375, 255},
    {"Label13", 1560, 120, 2295, 375},
    {"Label3", 7320, 6840, 255, 375},
    {"Label12", 3840, 7320, 5415, 375},
};
// Option buttons keep their place and height; their width grows with a wider font.
const DesignedRect PracticeOptions[] = {
    {"Option4", 7800, 360, 2055, 375},  {"Option3", 7800, 720, 2295, 360},
    {"Option2", 7800, 1080, 2295, 360}, {"Option1", 7800, 1440, 1935, 360},
    {"Option5", 7800, 1800, 2295, 255}, {"Option6", 7800, 2160, 2295, 255},
};
struct DesignedLine {
    const char *name;
    int x1, y1, x2, y2;
};
const DesignedLine PracticeLines[] = {
    {"Line17", 9795, 6585, 9795, 6905}, {"Line31", 9405, 6600, 9405, 6900},
    {"Line16", 8595, 6465, 8595, 6785}, {"Line34", 9000, 6480, 9000, 6780},
    {"Line18", 200, 100, 11880, 100}, // the ratio cursor, at 100 once the window has loaded
    {"Line19", 1440, -225, 1440, 7755},
};

} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private:
    struct Fixture {
        Fixture()
        {
            program.chooseMain("Practice Samples");
            practice = program.window<PracticeWindow>(Window::Practice);
            settle();
        }
        void click(QAbstractButton *button)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
        }
        void answer(const QString &text)
        {
            control<QLineEdit>(practice, "Text6")->clear();
            QTest::keyClicks(control<QLineEdit>(practice, "Text6"), text);
        }
        double sample() const { return textOf(practice, "Text1").toDouble(); }

        WorkingDirectory directory;
        ShellFixture program;
        PracticeWindow *practice = nullptr;
    };

private slots:
    void opensWithTheHalfSample()
    {
        Fixture f;
        QVERIFY(f.practice);
        QCOMPARE(f.practice->windowTitle(), "Radovezu Practice");
        QVERIFY(f.practice->parentWidget()->isMaximized());
        QCOMPARE(f.program.menuTexts(), QStringList({"Help", "Exit"}));
        QCOMPARE(textOf(f.practice, "Text1"), "0.5");
        QCOMPARE(textOf(f.practice, "Text5"), "0.99");
        QCOMPARE(f.practice->bindLine("Line18")->y1(), 100);
        QVERIFY(
            control<QRadioButton>(f.practice, model::isotope(model::Isotope::Iodine131).buttonName)
                ->isChecked());
        QCOMPARE(textOf(f.practice, "Label12"), "Time (days)");
    }

    void layoutIsThePracticeWindowsOwn()
    {
        Fixture f;
        const auto rectOf = [&f](const DesignedRect &row) {
            return f.practice->toPixels(
                radovezu::toolkit::TwipRect{row.x, row.y, row.width, row.height});
        };
        for (const DesignedRect &row : PracticeControls)
            QCOMPARE(control(f.practice, row.name)->geometry(), rectOf(row));
        // The options stand in their frame, where the window's twips put them.
        for (const DesignedRect &row : PracticeOptions) {
            const QWidget *option = control(f.practice, row.name);
            const QRect shown(option->mapTo(f.practice, QPoint(0, 0)), option->size());
            QCOMPARE(shown.topLeft(), rectOf(row).topLeft());
            QCOMPARE(shown.height(), rectOf(row).height());
        }
        for (const DesignedLine &row : PracticeLines) {
            const radovezu::toolkit::LineShape *line = f.practice->bindLine(row.name);
            QCOMPARE(QList<int>({line->x1(), line->y1(), line->x2(), line->y2()}),
                     QList<int>({row.x1, row.y1, row.x2, row.y2}));
        }
    }

    void cursorsAreDotted()
    {
        Fixture f;
        const QImage shown = screenImage(f.practice);
        // Along each cursor, over a stretch where nothing else is drawn: red dots with
        // the window's colour between them.
        const auto dotted = [&shown](QPoint from, QPoint step) {
            int red = 0;
            int other = 0;
            for (QPoint at = from; at != from + 30 * step; at += step)
                (shown.pixelColor(at) == QColor(Qt::red) ? red : other) += 1;
            return red >= 5 && other >= 5;
        };
        // Where a one-pixel line between two pixel rows lands is the painter's choice.
        const auto dottedNear = [&dotted](QPoint from, QPoint step, QPoint across) {
            return dotted(from - across, step) || dotted(from, step) || dotted(from + across, step);
        };
        QVERIFY(dottedNear({pixelOf(1440, 0).x(), 60}, {0, 1}, {1, 0}));
        QVERIFY(dottedNear({180, pixelOf(0, 100).y()}, {1, 0}, {0, 1}));
    }

    void checkAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("percentError");
        QTest::newRow("nothing") << ""
                                 << "100";
        QTest::newRow("close below") << "8"
                                     << "0.497512437810935";
    }
    void checkAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, percentError);
        Fixture f;
        f.answer(typed);
        f.click(control<QPushButton>(f.practice, "Command1"));
        QCOMPARE(textOf(f.practice, "Text3"), percentError);
        QCOMPARE(textOf(f.practice, "Text2"), "8.04");
        QCOMPARE(textOf(f.practice, "Text6"), typed); // the answer stays
    }

    void commaBetweenDigitsAsksForAPoint()
    {
        Fixture f;
        f.answer("8,04");
        MessageBoxWatcher messages;
        f.click(control<QPushButton>(f.practice, "Command1"));
        QTRY_COMPARE(messages.texts,
                     QStringList{"Write the number with a point, without commas, e.g. 8726.7"});
        QCOMPARE(messages.captions, QStringList{"Radovezu"});
        QVERIFY(textOf(f.practice, "Text3").isEmpty()); // nothing graded
        QVERIFY(textOf(f.practice, "Text2").isEmpty());
        QCOMPARE(textOf(f.practice, "Text6"), "8,04");
    }

    void getASampleEmptiesTheAnswerBoxes()
    {
        Fixture f;
        f.answer("8");
        f.click(control<QPushButton>(f.practice, "Command1"));
        f.click(control<QPushButton>(f.practice, "Command3"));
        QVERIFY(textOf(f.practice, "Text3").isEmpty());
        QVERIFY(textOf(f.practice, "Text2").isEmpty());
        QVERIFY(textOf(f.practice, "Text6").isEmpty());
        const QString shown = textOf(f.practice, "Text1");
        QVERIFY2(QRegularExpression("^0\\.\\d{1,3}$").match(shown).hasMatch(), qPrintable(shown));
        QVERIFY(f.sample() >= 0.2 && f.sample() <= 0.9);
        // A sample is not a plot: no curve file, no points.
        QVERIFY(!QFile::exists(f.directory.filePath("plot.dat")));
    }

    void firstSampleIsTheSameInEveryRun()
    {
        QString first;
        for (int run = 0; run < 2; ++run) {
            Fixture f;
            f.click(control<QPushButton>(f.practice, "Command3"));
            if (run == 0)
                first = textOf(f.practice, "Text1");
            else
                QCOMPARE(textOf(f.practice, "Text1"), first);
        }
        QCOMPARE(first, "0.588"); // the same on every platform
    }

    void typicalExercise()
    {
        Fixture f;
        f.click(
            control<QRadioButton>(f.practice, model::isotope(model::Isotope::Carbon14).buttonName));
        f.click(control<QPushButton>(f.practice, "Command3"));
        QCOMPARE(textOf(f.practice, "Label12"), "Time x 1000 (years)");
        const double ratio = f.sample();
        f.click(control<QPushButton>(f.practice, "Command2"));
        QCOMPARE(textOf(f.practice, "Text1").toDouble(), ratio);
        QFile curve(f.directory.filePath("plot.dat"));
        QVERIFY(curve.open(QIODevice::ReadOnly));
        QCOMPARE(curve.readAll().count("\r\n"), 300);

        // Ratio cursor to the sample, time cursor to where it meets the curve.
        control<QScrollBar>(f.practice, "VScroll1")->setValue(ratioCursorAt(ratio));
        QVERIFY(qAbs(textOf(f.practice, "Text5").toDouble() - ratio) < 0.0002);
        const double exact = practiceAgeOf(ratio, model::Isotope::Carbon14);
        control<QScrollBar>(f.practice, "HScroll1")->setValue(timeCursorAt(exact));
        f.click(control<QPushButton>(f.practice, "Command1"));
        QVERIFY2(qAbs(textOf(f.practice, "Text3").toDouble()) < 0.5,
                 qPrintable(textOf(f.practice, "Text3")));
        QVERIFY(qAbs(textOf(f.practice, "Text2").toDouble() - exact * 1000) < 1e-6);
    }

    void checkingRightAfterThePlotKeepsTheCurve()
    {
        Fixture f;
        f.click(
            control<QRadioButton>(f.practice, model::isotope(model::Isotope::Carbon14).buttonName));
        f.click(control<QPushButton>(f.practice, "Command3"));
        const double ratio = f.sample();
        const double exact = practiceAgeOf(ratio, model::Isotope::Carbon14);
        control<QScrollBar>(f.practice, "VScroll1")->setValue(ratioCursorAt(ratio));
        control<QScrollBar>(f.practice, "HScroll1")->setValue(timeCursorAt(exact));
        settle();
        // Plot/Re-Plot and Check Answer in one go: the boxes Check Answer fills repaint
        // before the points were ever shown.
        QTest::mouseClick(control<QPushButton>(f.practice, "Command2"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(f.practice, "Command1"), Qt::LeftButton);
        settle();
        QVERIFY(!textOf(f.practice, "Text3").isEmpty());
        QVERIFY(!textOf(f.practice, "Text2").isEmpty());
        const QImage shown = screenImage(f.practice);
        for (const double t : {2.0, 8.0, 16.0})
            QVERIFY2(blackAround(shown, curvePixel(t, 5.715)), qPrintable(QString::number(t)));
    }

    void sweptAxisTitleLooksAsBeforeThePlot()
    {
        Fixture f;
        // The Iodine 131 curve starts under the left end of "Ratio (relative)".
        const QRect title = control(f.practice, "Label13")->geometry();
        const QImage before = screenImage(f.practice).copy(title);
        f.click(control<QPushButton>(f.practice, "Command2"));
        control<QScrollBar>(f.practice, "VScroll1")->setValue(3500);
        settle();
        const QImage shown = screenImage(f.practice);
        QVERIFY(!blackAround(shown, curvePixel(2, 8), 1)); // swept away
        QVERIFY(blackAround(shown, curvePixel(12, 8), 1)); // below the sweep, kept
        QCOMPARE(shown.copy(title), before);
    }

    void newIsotopeKeepsTheSampleAndRecomputesItsAge()
    {
        Fixture f;
        f.click(control<QPushButton>(f.practice, "Command3"));
        const QString sample = textOf(f.practice, "Text1");
        f.click(control<QRadioButton>(f.practice,
                                      model::isotope(model::Isotope::Uranium234).buttonName));
        f.click(control<QPushButton>(f.practice, "Command2"));
        QCOMPARE(textOf(f.practice, "Text1"), sample);
        QCOMPARE(textOf(f.practice, "Label12"), "Time x 100000 (years)");
        f.click(control<QPushButton>(f.practice, "Command1"));
        const double expected =
            model::scaledAge(practiceAgeOf(sample.toFloat(), model::Isotope::Uranium234),
                             &model::isotope(model::Isotope::Uranium234));
        QVERIFY(qAbs(textOf(f.practice, "Text2").toDouble() - expected) < 1e-6);
        QCOMPARE(textOf(f.practice, "Text3"), "100");
    }

    void demonstrationInBetweenLeavesTheGradeAlone()
    {
        Fixture f;
        f.click(control<QPushButton>(f.practice, "Command3"));
        const double sample = textOf(f.practice, "Text1").toFloat();
        f.program.chooseMain("Demonstration");
        auto *demo = f.program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        f.click(control<QPushButton>(demo, "Command2"));
        QCOMPARE(textOf(demo, "Text2"), " 4.45114678819508");

        f.program.frame.area()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(f.practice->parentWidget()));
        f.answer("1");
        f.click(control<QPushButton>(f.practice, "Command1"));
        const double exact = practiceAgeOf(sample, model::Isotope::Iodine131);
        QVERIFY(qAbs(textOf(f.practice, "Text2").toDouble() - exact) < 1e-9);
        QVERIFY(qAbs(textOf(f.practice, "Text3").toDouble() - (exact - 1) * 100 / exact) < 1e-9);
    }

    void exitReturnsToTheWelcomePage()
    {
        Fixture f;
        f.program.frame.close(Window::Welcome);
        f.program.choose("Exit");
        QVERIFY(!f.program.frame.openWindow(Window::Practice));
        QVERIFY(f.program.frame.openWindow(Window::Welcome));
    }
};

RADOVEZU_TEST_MAIN(PracticeTest)
#include "tst_practice.moc"
