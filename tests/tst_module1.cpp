/*
 * Unit tests drive Module1 against a FakeSessionWindow. The test sets the window's column, its
 * selected options and its box texts, then reads back the axis caption, drawn circles, messages
 * and box texts the module produced. Each test builds a fresh Module1, so the only state carried
 * between calls is the module's record: half-life, sample index, sample ratio and exact age. The
 * usual order is to load ratios or a sample, apply the isotope selection, then write, plot, show
 * an age or check an answer. Tests that touch plot.dat run inside a WorkingDirectory.
 */
#include "FakeSessionWindow.h"
#include "WorkingDirectory.h"
#include "model/Module1.h"

#include <QDir>
#include <QTest>

#include <limits>

using namespace radovezu::model;

// Registers Column with Qt's meta-type system so it can be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(radovezu::model::Column)

class Module1Test : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a column and an option number with the half-life, sample index and axis
    // caption the selection must yield. Demonstration and practice half-lives differ for some
    // isotopes, such as Iodine at 8.0 against 8.04. There is no practice Phosphorus row.
    void isotopeSelection_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<int>("option");
        QTest::addColumn<double>("halfLife");
        QTest::addColumn<int>("sampleIndex");
        QTest::addColumn<QString>("caption");
        const auto demo = Column::Demonstration;
        const auto practice = Column::Practice;
        QTest::newRow("demo Iodine") << demo << 4 << 8.0 << 4 << "Time (days)";
        QTest::newRow("practice Iodine") << practice << 4 << 8.04 << 4 << "Time (days)";
        QTest::newRow("demo Carbon") << demo << 1 << 5.71 << 1 << "Time x 1000 (years)";
        QTest::newRow("practice Carbon") << practice << 1 << 5.715 << 1 << "Time x 1000 (years)";
        QTest::newRow("demo Strontium") << demo << 2 << 2.9 << 2 << "Time x 10 (years)";
        QTest::newRow("practice Strontium") << practice << 2 << 2.91 << 2 << "Time x 10 (years)";
        QTest::newRow("demo Phosphorus") << demo << 3 << 14.28 << 3 << "Time (days)";
        // The Cobalt caption, with two blanks before the unit, is expected exactly as written.
        QTest::newRow("demo Cobalt") << demo << 5 << 5.27 << 5 << "Time  (years)";
        QTest::newRow("practice Cobalt") << practice << 5 << 5.27 << 5 << "Time  (years)";
        QTest::newRow("demo Uranium") << demo << 6 << 2.45 << 6 << "Time x 100000 (years)";
        QTest::newRow("practice Uranium") << practice << 6 << 2.45 << 6 << "Time x 100000 (years)";
    }
    void isotopeSelection()
    {
        QFETCH(Column, column);
        QFETCH(int, option);
        QFETCH(double, halfLife);
        QFETCH(int, sampleIndex);
        QFETCH(QString, caption);
        Module1 module;
        // The option argument picks the isotope the fake window reports as chosen. In every row
        // the sample index equals that option number.
        FakeSessionWindow window(column, option);
        module.ApplyIsotopeSelection(window);
        // QCOMPARE on doubles compares fuzzily, so 8.04 need not match bit for bit.
        QCOMPARE(module.record().HalfLife, halfLife);
        QCOMPARE(module.record().SampleIndex, sampleIndex);
        QCOMPARE(QString::fromStdString(window.axisCaption), caption);
    }

    void lastSelectedInTestOrderStands()
    {
        // With three options reported at once, the selection must not stop at the first match.
        // Iodine (4) is tested first, but Uranium (6), tested last, is the one kept.
        Module1 module;
        FakeSessionWindow window(Column::Demonstration);
        window.selected = {6, 4, 1}; // tested 4, 3, 2, 1, 5, 6: Uranium is last
        module.ApplyIsotopeSelection(window);
        QCOMPARE(module.record().SampleIndex, 6);
    }

    void plotDrawsEveryPointInFileOrder()
    {
        // Gives the test a directory whose filePath is where plot.dat is written and read.
        WorkingDirectory directory;
        Module1 module;
        FakeSessionWindow window(Column::Demonstration);
        module.ApplyIsotopeSelection(window);
        // The curve file must exist before PlotCurveFile can read it back.
        QVERIFY(module.WriteCurveFile(window));
        module.PlotCurveFile(window);
        QVERIFY(window.messages.empty());
        // Every point in the file is drawn as one circle, and no message means the file read back
        // whole.
        QCOMPARE(window.circles.size(), std::size_t{300});
        // The first point lands at (1400, 0) with radius 20 and colour 0. The 81st lands at (4600,
        // 3500), checked within a hundredth for float error.
        QCOMPARE(window.circles.front().x, 1400.0f);
        QCOMPARE(window.circles.front().y, 0.0f);
        QCOMPARE(window.circles.front().radius, 20);
        QCOMPARE(window.circles.front().color, 0);
        QVERIFY(qAbs(window.circles[80].x - 4600) < 0.01f);
        QVERIFY(qAbs(window.circles[80].y - 3500) < 0.01f);
        // Strictly rising x proves the points are drawn in the order the file lists them.
        for (std::size_t i = 1; i < window.circles.size(); ++i)
            QVERIFY(window.circles[i].x > window.circles[i - 1].x);
        QVERIFY(QFile::exists(directory.filePath("plot.dat"))); // left on disk
    }

    void fileFailureIsShownAndNothingDrawn()
    {
        WorkingDirectory directory;
        // A directory named plot.dat makes opening the file for writing fail.
        QVERIFY(QDir(directory.path()).mkdir("plot.dat"));
        Module1 module;
        FakeSessionWindow window(Column::Demonstration);
        module.ApplyIsotopeSelection(window);
        // PlotCurveFile still runs after the failed write, so the failed read is reported as well.
        QVERIFY(!module.WriteCurveFile(window));
        module.PlotCurveFile(window);
        // There is one message for the failed write and one for the failed read. The first names
        // the full path of the file.
        QCOMPARE(window.messages.size(), std::size_t{2});
        QVERIFY(window.messages.front().find(directory.filePath("plot.dat").toStdString()) !=
                std::string::npos);
        QVERIFY(window.circles.empty());
    }

    void truncatedFileDrawsNothing()
    {
        WorkingDirectory directory;
        QFile file(directory.filePath("plot.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two complete lines with CR LF endings, then a third cut off mid-number with no line
        // ending.
        file.write("0 5\r\n0.1 4.9\r\n0.2 4.");
        file.close();
        Module1 module;
        FakeSessionWindow window(Column::Practice);
        // No selection and no write come first: plotting reads whatever plot.dat holds.
        module.PlotCurveFile(window);
        QVERIFY(window.circles.empty());
        QCOMPARE(window.messages.size(), std::size_t{1});
        QVERIFY(window.messages.front().find("line 3") != std::string::npos);
    }

    void demoAgeFillsTheBoxes()
    {
        Module1 module;
        // With Carbon (option 1, demonstration half-life 5.71) the demonstration ratio is 0.25,
        // which is two half-lives. That gives 2 × 5.71 = 11.42 thousand years, shown as 11420.
        module.LoadDemoRatios();
        FakeSessionWindow window(Column::Demonstration, 1);
        module.ApplyIsotopeSelection(window);
        module.ShowDemoAge(window);
        QCOMPARE(window.boxText(Box::Text1), "0.25");
        // The age text starts with a blank, the sign place of a non-negative number.
        QCOMPARE(window.boxText(Box::Text2), " 11420");
        QCOMPARE(module.record().ExactAge, 11420.0);
    }

    void practiceSampleAndAge()
    {
        Module1 module;
        // The practice sample starts at ratio 0.5, one half-life of Carbon: 5.715 × 1000 = 5715
        // years.
        module.LoadPracticeSample();
        FakeSessionWindow window(Column::Practice, 1);
        module.ApplyIsotopeSelection(window);
        module.ShowPracticeAge(window);
        QCOMPARE(window.boxText(Box::Text1), "0.5");
        QCOMPARE(module.record().ExactAge, 5715.0);

        // Setting the record's ratio directly shows ShowPracticeAge reads it anew on each call. ln
        // 0.347 / ln 0.5 ≈ 1.527 half-lives, times 5715 gives about 8726.76 years.
        module.record().SampleRatio = 0.347f;
        module.ShowPracticeAge(window);
        QCOMPARE(window.boxText(Box::Text1), "0.347");
        QVERIFY(qAbs(module.record().ExactAge - 8726.7617) < 1e-3);
        QVERIFY(window.boxText(Box::Text2).empty()); // the age stays hidden
    }

    void drawnSamplesRepeatFromRunToRun()
    {
        Module1 first;
        Module1 second;
        // Two separate modules must draw the same sequence of 50 samples, each within 0.2 to 0.9.
        for (int i = 0; i < 50; ++i) {
            first.DrawPracticeSample();
            second.DrawPracticeSample();
            // SampleRatio is a variant that holds a float after a draw; std::get throws if it
            // holds another type.
            const float sample = std::get<float>(first.record().SampleRatio);
            QCOMPARE(std::get<float>(second.record().SampleRatio), sample);
            QVERIFY(sample >= 0.2f && sample <= 0.9f);
        }
    }

    // The practice sample is Iodine with half-life 8.04, and the error is (8.04 − answer) / 8.04 ×
    // 100. An answer of 8 gives 0.4975 and 9 gives −11.94. Empty or unreadable text counts as 0,
    // giving 100.
    void checkAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("percentError");
        QTest::newRow("empty") << ""
                               << "100";
        QTest::newRow("letters") << "about eight"
                                 << "100";
        QTest::newRow("close below") << "8"
                                     << "0.497512437810935";
        QTest::newRow("above") << "9"
                               << "-11.9402985074627";
        QTest::newRow("exact") << "8.04"
                               << "0";
        // 1e999 reads as infinity, so 8.04 − ∞ gives −Infinity. 1.7e308 is finite, but scaling its
        // difference to a percentage overflows to −Infinity.
        QTest::newRow("too large for a double") << "1e999"
                                                << "-Infinity";
        QTest::newRow("too large negative") << "-1e999"
                                            << "Infinity";
        QTest::newRow("error overflows") << "1.7e308"
                                         << "-Infinity";
    }
    void checkAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, percentError);
        Module1 module;
        module.LoadPracticeSample();
        FakeSessionWindow window(Column::Practice);
        // Text6 carries the answer. CheckAnswer fills Text2 with the exact age and Text3 with the
        // percent error.
        window.setBoxText(Box::Text6, answer.toStdString());
        module.CheckAnswer(window);
        QCOMPARE(QString::fromStdString(window.boxText(Box::Text3)), percentError);
        // The exact age is shown whatever the answer, even when the answer could not be read.
        QCOMPARE(window.boxText(Box::Text2), "8.04");
    }

    void practiceGradesAgainstItsOwnSample()
    {
        // The module holds both a practice sample and demonstration ratios. ShowDemoAge then
        // overwrites the record's ExactAge with 11420.
        Module1 module;
        module.LoadPracticeSample();
        module.LoadDemoRatios();
        FakeSessionWindow demo(Column::Demonstration, 1);
        module.ApplyIsotopeSelection(demo);
        module.ShowDemoAge(demo); // the shared exact age becomes the demonstration's
        QCOMPARE(module.record().ExactAge, 11420.0);
        FakeSessionWindow practice(Column::Practice);
        practice.setBoxText(Box::Text6, "8");
        // CheckAnswer must recompute the age from the practice sample (8.04) instead of reusing
        // the stored ExactAge. Otherwise the answer 8 would be graded against 11420.
        module.CheckAnswer(practice);
        QCOMPARE(practice.boxText(Box::Text2), "8.04");
        QCOMPARE(practice.boxText(Box::Text3), "0.497512437810935");
    }

    void readoutTexts()
    {
        // Option 6 is Uranium, whose time axis is in units of 100000 years.
        FakeSessionWindow window(Column::Demonstration, 6);
        // The ratio readout at position 100 is 1 − 100 / 7000.
        QCOMPARE(Module1::RatioReadoutText(100), "0.985714285714286");
        // Position 1441 reads 0.1025 axis units. With Uranium that float is widened to double and
        // scaled by 100000, hence the trailing digits. With Iodine it shows 0.1025 unscaled.
        QCOMPARE(Module1::TimeReadoutText(1441, window), "10249.999910593");
        window.selected = {4};
        QCOMPARE(Module1::TimeReadoutText(1441, window), "0.1025");
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(Module1Test)
#include "tst_module1.moc"
