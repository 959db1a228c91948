#include "EventLoop.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "model/Dating.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/PracticeWindow.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

using namespace radovezu;
using radovezu::sessions::PracticeWindow;

namespace {

double ageOf(double ratio, double halfLife)
{
    return std::log(ratio) * halfLife / std::log(0.5);
}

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
        QVERIFY(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Iodine131))
                    ->isChecked());
        QCOMPARE(textOf(f.practice, "Label12"), "Time (days)");
    }

    void checkAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("percentError");
        QTest::newRow("nothing") << ""
                                 << "100";
        QTest::newRow("close below") << "8"
                                     << "0.497512437810935";
        QTest::newRow("above gives a negative error") << "9"
                                                      << "-11.9402985074627";
        QTest::newRow("number then words") << "8 days"
                                           << "0.497512437810935";
        QTest::newRow("too large for a double") << "1e999"
                                                << "-Infinity";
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
        f.click(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Carbon14)));
        f.click(control<QPushButton>(f.practice, "Command3"));
        QCOMPARE(textOf(f.practice, "Label12"), "Time x 1000 (years)");
        const double ratio = f.sample();
        f.click(control<QPushButton>(f.practice, "Command2"));
        QCOMPARE(textOf(f.practice, "Text1").toDouble(), ratio);
        QFile curve(f.directory.filePath("plot.dat"));
        QVERIFY(curve.open(QIODevice::ReadOnly));
        QCOMPARE(curve.readAll().count("\r\n"), 300);

        // Ratio cursor to the sample, time cursor to where it meets the curve.
        control<QScrollBar>(f.practice, "VScroll1")
            ->setValue(static_cast<int>(std::lround((1 - ratio) * 7000)));
        QVERIFY(qAbs(textOf(f.practice, "Text5").toDouble() - ratio) < 0.0002);
        const double exact = ageOf(static_cast<float>(ratio), 5.715);
        control<QScrollBar>(f.practice, "HScroll1")
            ->setValue(static_cast<int>(std::lround(1400 + 400 * exact)));
        f.click(control<QPushButton>(f.practice, "Command1"));
        QVERIFY2(qAbs(textOf(f.practice, "Text3").toDouble()) < 0.5,
                 qPrintable(textOf(f.practice, "Text3")));
        QVERIFY(qAbs(textOf(f.practice, "Text2").toDouble() - exact * 1000) < 1e-6);
    }

    void checkingRightAfterThePlotKeepsTheCurve()
    {
        Fixture f;
        f.click(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Carbon14)));
        f.click(control<QPushButton>(f.practice, "Command3"));
        const double ratio = f.sample();
        const double exact = ageOf(static_cast<float>(ratio), 5.715);
        control<QScrollBar>(f.practice, "VScroll1")
            ->setValue(static_cast<int>(std::lround((1 - ratio) * 7000)));
        control<QScrollBar>(f.practice, "HScroll1")
            ->setValue(static_cast<int>(std::lround(1400 + 400 * exact)));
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
                                      sessions::isotopeButtonName(model::Isotope::Uranium234)));
        f.click(control<QPushButton>(f.practice, "Command2"));
        QCOMPARE(textOf(f.practice, "Text1"), sample);
        QCOMPARE(textOf(f.practice, "Label12"), "Time x 100000 (years)");
        f.click(control<QPushButton>(f.practice, "Command1"));
        const double expected = ageOf(sample.toFloat(), 2.45) * 100000;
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
        const double exact = ageOf(static_cast<float>(sample), 8.04);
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
