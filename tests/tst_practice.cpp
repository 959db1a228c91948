/*
 * Integration tests run the whole program and open its practice window, then work it with clicks,
 * typed or pasted keys and scroll bar moves. They read back box texts, message boxes, the curve
 * file and screen pixels. Each test builds a Fixture, whose members are constructed in order: a
 * working directory, the program, then the practice window found after choosing the Practice
 * Samples menu entry. The tables in the anonymous namespace hold the designed control places in
 * twips. practiceAgeOf computes a sample's exact age with the model's own functions, so expected
 * grades match the window's arithmetic.
 */
#include "CurvePlaces.h"
#include "EventLoop.h"
#include "MessageBoxWatcher.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/Dating.h"
#include "model/Isotopes.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace radovezu;
using radovezu::sessions::PracticeWindow;

namespace {

// The exact age of a drawn practice sample of an isotope, in its time axis's unit.
double practiceAgeOf(double ratio, model::Isotope::Id id)
{
    // The ratio is narrowed to float first, as the drawn sample is a float.
    return model::ageFromRatio(static_cast<float>(ratio), model::isotope(id).practiceHalfLife);
}

// The practice window as designed: every control where the design puts it, in twips,
// with the places where it differs from the demonstration among them.
struct DesignedRect {
    // Object name the control is looked up by.
    const char *name;
    // Place and size in twips, converted to pixels through the window before comparing.
    int x, y, width, height;
};
// Each entry must equal its control's geometry within the window exactly.
const DesignedRect PracticeControls[] = {
    {sessions::PlotWindow::RatioReadoutCaption, 3960, 120, 1095, 375},
    {sessions::PlotWindow::RatioReadoutBox, 4200, 720, 855, 375},
    {sessions::PlotWindow::TimeReadoutCaption, 4320, 1200, 735, 255},
    {sessions::PlotWindow::TimeReadoutBox, 4200, 1440, 855, 375},
    {sessions::PlotWindow::SampleRatioCaption, 5280, 120, 735, 375},
    {sessions::PlotWindow::SampleRatioBox, 5280, 720, 735, 375},
    {sessions::PlotWindow::ExactAgeCaption, 5280, 1200, 855, 375},
    {sessions::PlotWindow::ExactAgeBox, 5280, 1440, 735, 405},
    {sessions::PracticeWindow::PercentErrorCaption, 6240, 120, 735, 255},
    {sessions::PracticeWindow::PercentErrorBox, 6240, 720, 735, 375},
    {sessions::IsotopeFrame, 7440, 120, 2775, 2535},
    {sessions::PlotWindow::PlotButton, 10440, 120, 1095, 615},
    {sessions::PlotWindow::ClearButton, 10440, 840, 1095, 495},
    {sessions::PracticeWindow::SampleButton, 10440, 1440, 1095, 495},
    {sessions::PracticeWindow::CheckButton, 10440, 2040, 1095, 495},
    // The graph, where the practice has its own places.
    {graph::names::TimeScale20, 9360, 6960, 375, 255},
    {graph::names::RatioAxisTitle, 1560, 120, 2295, 375},
    {graph::names::TimeScale15, 7320, 6840, 255, 375},
    {graph::names::TimeAxisTitle, 3840, 7320, 5415, 375},
};
// Option buttons keep their place and height; their width grows with a wider font.
const DesignedRect PracticeOptions[] = {
    {sessions::isotopeButtonName(model::Isotope::Iodine131), 7800, 360, 2055, 375},
    {sessions::isotopeButtonName(model::Isotope::Phosphorus32), 7800, 720, 2295, 360},
    {sessions::isotopeButtonName(model::Isotope::Strontium90), 7800, 1080, 2295, 360},
    {sessions::isotopeButtonName(model::Isotope::Carbon14), 7800, 1440, 1935, 360},
    {sessions::isotopeButtonName(model::Isotope::Cobalt60), 7800, 1800, 2295, 255},
    {sessions::isotopeButtonName(model::Isotope::Uranium234), 7800, 2160, 2295, 255},
};
// A line's two end points in twips, compared with the bound line shape's own coordinates.
struct DesignedLine {
    const char *name;
    int x1, y1, x2, y2;
};
// Every end point must match exactly, including the uneven tick lengths.
const DesignedLine PracticeLines[] = {
    {graph::names::TimeTick21, 9795, 6585, 9795, 6905},
    {graph::names::TimeTick20, 9405, 6600, 9405, 6900},
    {graph::names::TimeTick18, 8595, 6465, 8595, 6785},
    {graph::names::TimeTick19, 9000, 6480, 9000, 6780},
    {graph::names::RatioCursor, 200, 100, 11880,
     100}, // the ratio cursor, at 100 once the window has loaded
    {graph::names::TimeCursor, 1440, -225, 1440, 7755},
};

} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private:
    // Builds a fresh program for each test. The constructor body runs after all members exist, so
    // the practice window is looked up once the program has started.
    struct Fixture {
        Fixture()
        {
            // settle is called after opening and after each click, before anything is read.
            program.chooseMain("Practice Samples");
            practice = program.window<PracticeWindow>(Window::Practice);
            settle();
        }
        void click(QAbstractButton *button)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
        }
        // Typed; what the test's keys cannot type (a direction mark, a digit of another
        // script) is pasted, as a student brings it from elsewhere.
        void answer(const QString &text)
        {
            // The answer goes into the time readout box, which is cleared first so the answer
            // replaces any readout.
            auto *box = control<QLineEdit>(practice, sessions::PlotWindow::TimeReadoutBox);
            box->clear();
            // Only pure ASCII is typed key by key; anything else goes through the clipboard and
            // Ctrl+V.
            if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                QTest::keyClicks(box, text);
            } else {
                QGuiApplication::clipboard()->setText(text);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
        }
        double sample() const
        {
            return textOf(practice, sessions::PlotWindow::SampleRatioBox).toDouble();
        }

        // Declared first, so it is constructed before the program and destroyed after it.
        WorkingDirectory directory;
        ShellFixture program;
        PracticeWindow *practice = nullptr;
    };

private slots:
    // On opening, the sample is 0.5, the ratio cursor stands at 100 with readout 0.99, and Iodine
    // 131 with its days axis is chosen.
    void opensWithTheHalfSample()
    {
        Fixture f;
        QVERIFY(f.practice);
        QCOMPARE(f.practice->windowTitle(), "Radovezu Practice");
        QVERIFY(f.practice->parentWidget()->isMaximized());
        // The practice window's menu holds only Help and Exit.
        QCOMPARE(f.program.menuTexts(), QStringList({"Help", "Exit"}));
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::SampleRatioBox), "0.5");
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::RatioReadoutBox), "0.99");
        QCOMPARE(f.practice->bindLine(graph::names::RatioCursor)->y1(), 100);
        QVERIFY(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Iodine131))
                    ->isChecked());
        QCOMPARE(textOf(f.practice, graph::names::TimeAxisTitle), "Time (days)");
    }

    void layoutIsThePracticeWindowsOwn()
    {
        Fixture f;
        // Turns a designed row into pixels through the window's own twip conversion.
        const auto rectOf = [&f](const DesignedRect &row) {
            return f.practice->toPixels(
                radovezu::toolkit::TwipRect{row.x, row.y, row.width, row.height});
        };
        for (const DesignedRect &row : PracticeControls)
            QCOMPARE(control(f.practice, row.name)->geometry(), rectOf(row));
        // The options stand in their frame, where the window's twips put them.
        for (const DesignedRect &row : PracticeOptions) {
            const QWidget *option = control(f.practice, row.name);
            // Options sit inside the isotope frame, so their position is mapped into window
            // coordinates first.
            const QRect shown(option->mapTo(f.practice, QPoint(0, 0)), option->size());
            QCOMPARE(shown.topLeft(), rectOf(row).topLeft());
            QCOMPARE(shown.height(), rectOf(row).height());
        }
        for (const DesignedLine &row : PracticeLines) {
            // bindLine finds the shape by name, and its coordinates are twips like the table's.
            const radovezu::toolkit::LineShape *line = f.practice->bindLine(row.name);
            QCOMPARE(QList<int>({line->x1(), line->y1(), line->x2(), line->y2()}),
                     QList<int>({row.x1, row.y1, row.x2, row.y2}));
        }
    }

    void cursorsAreDotted()
    {
        Fixture f;
        // One grab serves both cursors.
        const QImage shown = screenImage(f.practice);
        // Along each cursor, over a stretch where nothing else is drawn: red dots with
        // the window's colour between them.
        const auto dotted = [&shown](QPoint from, QPoint step) {
            // Over 30 pixels from the start, at least 5 red and 5 of another colour mark a dotted
            // line, not a solid or missing one.
            int red = 0;
            int other = 0;
            for (QPoint at = from; at != from + 30 * step; at += step)
                (shown.pixelColor(at) == QColor(Qt::red) ? red : other) += 1;
            return red >= 5 && other >= 5;
        };
        // Where a one-pixel line between two pixel rows lands is the painter's choice.
        const auto dottedNear = [&dotted](QPoint from, QPoint step, QPoint across) {
            // Tries the expected pixel row or column and the neighbour on each side.
            return dotted(from - across, step) || dotted(from, step) || dotted(from + across, step);
        };
        // The time cursor at x = 1440 twips is walked down from y 60. The ratio cursor at y = 100
        // twips is walked right from x 180.
        QVERIFY(dottedNear({pixelOf(1440, 0).x(), 60}, {0, 1}, {1, 0}));
        QVERIFY(dottedNear({180, pixelOf(0, 100).y()}, {1, 0}, {0, 1}));
    }

    // The isotopes are one stop of the keyboard: entered on the one selected, from either
    // side; left in one step; their arrows choose, round from the last to the first.
    void theIsotopesAreOneStopEnteredOnTheirChoice()
    {
        Fixture f;
        // Key presses reach a widget only while the frame window is active.
        f.program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.program.frame));
        const auto option = [&f](model::Isotope::Id id) {
            return control<QRadioButton>(f.practice, sessions::isotopeButtonName(id));
        };
        auto *plot = control<QPushButton>(f.practice, sessions::PlotWindow::PlotButton);
        auto *before = control<QLineEdit>(f.practice, sessions::PracticeWindow::PercentErrorBox);
        // Presses a key on whatever holds focus and returns what holds focus afterwards.
        const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
            return QApplication::focusWidget();
        };

        // Entering from either neighbour, Plot after the group or the percent error box before it,
        // lands on the checked option, Iodine 131.
        plot->setFocus(Qt::OtherFocusReason);
        QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), option(model::Isotope::Iodine131));
        before->setFocus(Qt::OtherFocusReason);
        QCOMPARE(press(Qt::Key_Tab), option(model::Isotope::Iodine131));

        // Up from the first option wraps to the last, Uranium 234, and checks it; Down wraps back.
        // Three Downs from Iodine pass Phosphorus 32 and Strontium 90 to reach Carbon 14, in the
        // option order above.
        QCOMPARE(press(Qt::Key_Up), option(model::Isotope::Uranium234));
        QVERIFY(option(model::Isotope::Uranium234)->isChecked());
        QCOMPARE(press(Qt::Key_Down), option(model::Isotope::Iodine131));
        QVERIFY(option(model::Isotope::Iodine131)->isChecked());
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QVERIFY(option(model::Isotope::Carbon14)->isChecked());

        // One Tab leaves the whole group. Coming back from either side lands on Carbon 14, the
        // option now checked.
        QCOMPARE(press(Qt::Key_Tab), plot);
        QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), option(model::Isotope::Carbon14));
        QCOMPARE(press(Qt::Key_Tab, Qt::ShiftModifier), before);
        QCOMPARE(press(Qt::Key_Tab), option(model::Isotope::Carbon14));
    }

    // The opening Iodine 131 sample of 0.5 has exact age 8.04 days. So 8 grades to 0.4975, and an
    // empty box grades to 100.
    void checkAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // Enter in the answer box, else Check Answer clicked
        QTest::addColumn<QString>("percentError");
        QTest::newRow("nothing") << "" << false << "100";
        QTest::newRow("close below") << "8" << false << "0.497512437810935";
        // Enter in the answer box must grade the same as clicking Check Answer.
        QTest::newRow("close below, Enter") << "8" << true << "0.497512437810935";
        // The box's text reaches the model as it was typed, marks and all.
        QTest::newRow("right-to-left mark before") << "\u200F8" << false << "0.497512437810935";
        QTest::newRow("isolate around, Enter") << "\u20668\u2069" << true << "0.497512437810935";
    }
    void checkAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, percentError);
        Fixture f;
        f.answer(typed);
        if (enter)
            QTest::keyClick(control<QLineEdit>(f.practice, sessions::PlotWindow::TimeReadoutBox),
                            Qt::Key_Return);
        else
            f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton));
        QCOMPARE(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox), percentError);
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::ExactAgeBox), "8.04");
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::TimeReadoutBox),
                 typed); // the answer stays
    }

    // A comma between digits and digits of another script each get their own message, and nothing
    // is graded.
    void unreadableAnswerSaysHowToWriteIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString point = "Write the number with a point, without commas, for example 8726.7";
        const QString digits = "Write the number with the digits 0 to 9, for example 8726.7";
        QTest::newRow("comma") << "8,04" << point;
        QTest::newRow("Arabic-Indic digits") << "٨٫٠٤" << digits;
        QTest::newRow("full-width digits") << "８.０４" << digits;
    }
    void unreadableAnswerSaysHowToWriteIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        f.answer(typed);
        // Created before the click so it sees the box as it opens.
        MessageBoxWatcher messages;
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton));
        // QTRY_COMPARE waits, for a limited time, until the message box has been seen.
        QTRY_COMPARE(messages.texts, QStringList{message});
        QCOMPARE(messages.captions, QStringList{"Radovezu"});
        QVERIFY(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox)
                    .isEmpty()); // nothing graded
        QVERIFY(textOf(f.practice, sessions::PlotWindow::ExactAgeBox).isEmpty());
        // The typed text is left in place.
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::TimeReadoutBox), typed);
    }

    // Get a Sample after a check clears the percent error, the exact age and the answer. It then
    // shows a new ratio of one to three decimals between 0.2 and 0.9.
    void getASampleEmptiesTheAnswerBoxes()
    {
        Fixture f;
        f.answer("8");
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton));
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::SampleButton));
        QVERIFY(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox).isEmpty());
        QVERIFY(textOf(f.practice, sessions::PlotWindow::ExactAgeBox).isEmpty());
        QVERIFY(textOf(f.practice, sessions::PlotWindow::TimeReadoutBox).isEmpty());
        const QString shown = textOf(f.practice, sessions::PlotWindow::SampleRatioBox);
        // QVERIFY2 prints the shown text when the pattern does not match.
        QVERIFY2(QRegularExpression("^0\\.\\d{1,3}$").match(shown).hasMatch(), qPrintable(shown));
        QVERIFY(f.sample() >= 0.2 && f.sample() <= 0.9);
        // A sample is not a plot: no curve file, no points.
        QVERIFY(!QFile::exists(f.directory.filePath("plot.dat")));
    }

    // Each fixture starts a new program, and both first samples must match.
    void firstSampleIsTheSameInEveryRun()
    {
        QString first;
        for (int run = 0; run < 2; ++run) {
            Fixture f;
            f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::SampleButton));
            if (run == 0)
                first = textOf(f.practice, sessions::PlotWindow::SampleRatioBox);
            else
                QCOMPARE(textOf(f.practice, sessions::PlotWindow::SampleRatioBox), first);
        }
        QCOMPARE(first, "0.588"); // the same on every platform
    }

    // Choose Carbon 14, draw a sample and plot. Then set the ratio cursor on the sample and the
    // time cursor on its exact age. The error must stay under half a percent.
    void typicalExercise()
    {
        Fixture f;
        f.click(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Carbon14)));
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::SampleButton));
        QCOMPARE(textOf(f.practice, graph::names::TimeAxisTitle), "Time x 1000 (years)");
        const double ratio = f.sample();
        f.click(control<QPushButton>(f.practice, sessions::PlotWindow::PlotButton));
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::SampleRatioBox).toDouble(), ratio);
        QFile curve(f.directory.filePath("plot.dat"));
        QVERIFY(curve.open(QIODevice::ReadOnly));
        // Each of the 300 points takes one line ending in CR LF.
        QCOMPARE(curve.readAll().count("\r\n"), 300);

        // Ratio cursor to the sample, time cursor to where it meets the curve.
        control<QScrollBar>(f.practice, graph::names::RatioScrollBar)
            ->setValue(ratioCursorAt(ratio));
        // ratioCursorAt moves the cursor so the readout agrees with the sample within 0.0002.
        QVERIFY(qAbs(textOf(f.practice, sessions::PlotWindow::RatioReadoutBox).toDouble() - ratio) <
                0.0002);
        // The exact age is in thousands of years, the Carbon axis unit. The box shows years, hence
        // the × 1000 below.
        const double exact = practiceAgeOf(ratio, model::Isotope::Carbon14);
        control<QScrollBar>(f.practice, graph::names::TimeScrollBar)->setValue(timeCursorAt(exact));
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton));
        QVERIFY2(qAbs(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox).toDouble()) <
                     0.5,
                 qPrintable(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox)));
        QVERIFY(qAbs(textOf(f.practice, sessions::PlotWindow::ExactAgeBox).toDouble() -
                     exact * 1000) < 1e-6);
    }

    // Plot and Check Answer are clicked with no settling between them. Afterwards the curve must
    // still show at t = 2, 8 and 16 for the Carbon half-life 5.715.
    void checkingRightAfterThePlotKeepsTheCurve()
    {
        Fixture f;
        f.click(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Carbon14)));
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::SampleButton));
        const double ratio = f.sample();
        const double exact = practiceAgeOf(ratio, model::Isotope::Carbon14);
        control<QScrollBar>(f.practice, graph::names::RatioScrollBar)
            ->setValue(ratioCursorAt(ratio));
        control<QScrollBar>(f.practice, graph::names::TimeScrollBar)->setValue(timeCursorAt(exact));
        settle();
        // Plot/Re-Plot and Check Answer in one go: the boxes Check Answer fills repaint
        // before the points were ever shown.
        QTest::mouseClick(control<QPushButton>(f.practice, sessions::PlotWindow::PlotButton),
                          Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton),
                          Qt::LeftButton);
        settle();
        QVERIFY(!textOf(f.practice, sessions::PracticeWindow::PercentErrorBox).isEmpty());
        QVERIFY(!textOf(f.practice, sessions::PlotWindow::ExactAgeBox).isEmpty());
        const QImage shown = screenImage(f.practice);
        for (const double t : {2.0, 8.0, 16.0})
            QVERIFY2(blackAround(shown, curvePixel(t, 5.715)), qPrintable(QString::number(t)));
    }

    // Moving the ratio cursor after a plot sweeps away the curve above it, but the axis title must
    // look as before.
    void sweptAxisTitleLooksAsBeforeThePlot()
    {
        Fixture f;
        // The Iodine 131 curve starts under the left end of "Ratio (relative)".
        const QRect title = control(f.practice, graph::names::RatioAxisTitle)->geometry();
        const QImage before = screenImage(f.practice).copy(title);
        f.click(control<QPushButton>(f.practice, sessions::PlotWindow::PlotButton));
        // Ratio position 3500 clears the curve at t = 2 and leaves it at t = 12.
        control<QScrollBar>(f.practice, graph::names::RatioScrollBar)->setValue(3500);
        settle();
        const QImage shown = screenImage(f.practice);
        QVERIFY(!blackAround(shown, curvePixel(2, 8), 1)); // swept away
        QVERIFY(blackAround(shown, curvePixel(12, 8), 1)); // below the sweep, kept
        // The title's pixels must equal those grabbed before the plot.
        QCOMPARE(shown.copy(title), before);
    }

    // Switching isotope keeps the drawn ratio and recomputes its age with Uranium 234's practice
    // half-life, scaled by the model to the 100000-year axis.
    void newIsotopeKeepsTheSampleAndRecomputesItsAge()
    {
        Fixture f;
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::SampleButton));
        const QString sample = textOf(f.practice, sessions::PlotWindow::SampleRatioBox);
        f.click(control<QRadioButton>(f.practice,
                                      sessions::isotopeButtonName(model::Isotope::Uranium234)));
        f.click(control<QPushButton>(f.practice, sessions::PlotWindow::PlotButton));
        QCOMPARE(textOf(f.practice, sessions::PlotWindow::SampleRatioBox), sample);
        QCOMPARE(textOf(f.practice, graph::names::TimeAxisTitle), "Time x 100000 (years)");
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton));
        const double expected =
            model::scaledAge(practiceAgeOf(sample.toFloat(), model::Isotope::Uranium234),
                             &model::isotope(model::Isotope::Uranium234));
        QVERIFY(qAbs(textOf(f.practice, sessions::PlotWindow::ExactAgeBox).toDouble() - expected) <
                1e-6);
        // No answer was typed, so the error is 100.
        QCOMPARE(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox), "100");
    }

    // A demonstration run between the sample and the check must not change what the practice
    // grades against.
    void demonstrationInBetweenLeavesTheGradeAlone()
    {
        Fixture f;
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::SampleButton));
        const double sample = textOf(f.practice, sessions::PlotWindow::SampleRatioBox).toFloat();
        f.program.chooseMain("Demonstration");
        auto *demo = f.program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        f.click(control<QPushButton>(demo, sessions::PlotWindow::PlotButton));
        // The demonstration's Iodine 131 age fills only its own box, in signed form.
        QCOMPARE(textOf(demo, sessions::PlotWindow::ExactAgeBox), " 4.45114678819508");

        // Brings the practice window back before typing the answer.
        f.program.frame.area()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(f.practice->parentWidget()));
        f.answer("1");
        f.click(control<QPushButton>(f.practice, sessions::PracticeWindow::CheckButton));
        const double exact = practiceAgeOf(sample, model::Isotope::Iodine131);
        QVERIFY(qAbs(textOf(f.practice, sessions::PlotWindow::ExactAgeBox).toDouble() - exact) <
                1e-9);
        // With answer 1 the error is (exact − 1) × 100 / exact, where exact comes from the
        // practice sample, not the demonstration's age.
        QVERIFY(qAbs(textOf(f.practice, sessions::PracticeWindow::PercentErrorBox).toDouble() -
                     (exact - 1) * 100 / exact) < 1e-9);
    }
};

RADOVEZU_TEST_MAIN(PracticeTest)
#include "tst_practice.moc"
