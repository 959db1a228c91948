/*
 * Drives DatingModel through a FakeSessionWindow, which records the selection, axis caption, box
 * texts, drawn points, file failures and answer problems the model leaves in it. Most tests call
 * applyIsotopeSelection first, because plotting, demo ages and grading use the half-life and ratio
 * it puts in the model's record. Practice grading tests call loadPracticeSample before
 * checkAnswer. Plotting tests run inside a WorkingDirectory because plotCurve writes plot.dat
 * there and reads it back, and a hook set with setCurveWrittenHook runs between those two steps.
 * The last tests replay a student's cursor moves and the model's sample draws across every
 * isotope.
 */
#include "FakeSessionWindow.h"
#include "ReplaceThrough.h"
#include "WorkingDirectory.h"
#include "model/CurveReading.h"
#include "model/DatingModel.h"

#include <QDir>
#include <QTest>

#include <limits>

using namespace radovezu::model;

// Registers the enums used as QTest data columns so QFETCH can read them back.
Q_DECLARE_METATYPE(radovezu::model::AnswerProblem)
Q_DECLARE_METATYPE(radovezu::model::Column)
Q_DECLARE_METATYPE(radovezu::model::Isotope::Id)

namespace {

// One row for each isotope, named by its caption.
void addIsotopeRows()
{
    // Serves as the _data function of the two per-isotope tests at the end, giving each of them a
    // row for every isotope.
    QTest::addColumn<Isotope::Id>("id");
    for (const Isotope &isotope : Isotopes)
        QTest::newRow(isotope.caption.data()) << isotope.id;
}

} // namespace

class DatingModelTest : public QObject {
    Q_OBJECT

private slots:
    void isotopeSelection_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<Isotope::Id>("isotope");
        QTest::addColumn<double>("halfLife");
        QTest::addColumn<double>("demoRatio");
        QTest::addColumn<QString>("caption");
        const auto demo = Column::Demonstration;
        const auto practice = Column::Practice;
        // The demonstration and practice columns can give different half-lives for one isotope
        // (Iodine 8.0 against 8.04) but the same demo ratio. The caption depends only on the
        // isotope, and Cobalt's double space is compared literally.
        QTest::newRow("demo Iodine") << demo << Isotope::Iodine131 << 8.0 << 0.68 << "Time (days)";
        QTest::newRow("practice Iodine")
            << practice << Isotope::Iodine131 << 8.04 << 0.68 << "Time (days)";
        QTest::newRow("demo Carbon")
            << demo << Isotope::Carbon14 << 5.71 << 0.25 << "Time x 1000 (years)";
        QTest::newRow("practice Carbon")
            << practice << Isotope::Carbon14 << 5.715 << 0.25 << "Time x 1000 (years)";
        QTest::newRow("demo Strontium")
            << demo << Isotope::Strontium90 << 2.9 << 0.31 << "Time x 10 (years)";
        QTest::newRow("practice Strontium")
            << practice << Isotope::Strontium90 << 2.91 << 0.31 << "Time x 10 (years)";
        QTest::newRow("demo Phosphorus")
            << demo << Isotope::Phosphorus32 << 14.28 << 0.55 << "Time (days)";
        QTest::newRow("demo Cobalt")
            << demo << Isotope::Cobalt60 << 5.27 << 0.82 << "Time  (years)";
        QTest::newRow("practice Cobalt")
            << practice << Isotope::Cobalt60 << 5.27 << 0.82 << "Time  (years)";
        QTest::newRow("demo Uranium")
            << demo << Isotope::Uranium234 << 2.45 << 0.71 << "Time x 100000 (years)";
        QTest::newRow("practice Uranium")
            << practice << Isotope::Uranium234 << 2.45 << 0.71 << "Time x 100000 (years)";
    }
    void isotopeSelection()
    {
        QFETCH(Column, column);
        QFETCH(Isotope::Id, isotope);
        QFETCH(double, halfLife);
        QFETCH(double, demoRatio);
        QFETCH(QString, caption);
        // A fresh model for each row, so no earlier selection carries over.
        DatingModel model;
        FakeSessionWindow window(column, isotope);
        model.applyIsotopeSelection(window);
        QCOMPARE(model.record().halfLife, halfLife);
        QCOMPARE(model.record().demoRatio, demoRatio);
        QCOMPARE(QString::fromStdString(window.axisCaption), caption);
    }

    // A window with no isotope selected leaves the record, and its caption, as they were.
    void noSelectionChangesNothing()
    {
        DatingModel model;
        FakeSessionWindow window(Column::Demonstration, Isotope::Uranium234);
        model.applyIsotopeSelection(window);
        // With the record still holding Uranium's values, clearing the selection must not reset
        // the record or rewrite the caption.
        window.selected.reset();
        window.axisCaption = "unchanged";
        model.applyIsotopeSelection(window);
        QCOMPARE(model.record().demoRatio, 0.71);
        QCOMPARE(model.record().halfLife, 2.45);
        QCOMPARE(QString::fromStdString(window.axisCaption), "unchanged");
    }

    void plotDrawsEveryPointInFileOrder()
    {
        WorkingDirectory directory;
        DatingModel model;
        FakeSessionWindow window(Column::Demonstration);
        model.applyIsotopeSelection(window);
        model.plotCurve(window);
        QVERIFY(window.failures.empty());
        // The file gives 300 points, drawn in rising x order; point 80 lies at height 3500, which
        // is ratio 0.5.
        QCOMPARE(window.points.size(), std::size_t{300});
        QCOMPARE(window.points.front().x, 1400.0f);
        QCOMPARE(window.points.front().y, 0.0f);
        QVERIFY(qAbs(window.points[80].x - 4600) < 0.01f);
        QVERIFY(qAbs(window.points[80].y - 3500) < 0.01f);
        for (std::size_t i = 1; i < window.points.size(); ++i)
            QVERIFY(window.points[i].x > window.points[i - 1].x);
        QVERIFY(QFile::exists(directory.filePath("plot.dat"))); // left on disk
    }

    void fileFailureIsShownAndNothingDrawn()
    {
        WorkingDirectory directory;
        // A directory named plot.dat makes writing the file fail; the failure names that path, and
        // no point reaches the window.
        QVERIFY(QDir(directory.path()).mkdir("plot.dat"));
        DatingModel model;
        FakeSessionWindow window(Column::Demonstration);
        model.applyIsotopeSelection(window);
        model.plotCurve(window);
        QCOMPARE(window.failures.size(), std::size_t{1});
        QVERIFY(window.failures.front().file ==
                std::filesystem::path(directory.filePath("plot.dat").toStdString()));
        QVERIFY(window.points.empty());
    }

    // Another program cut the file short between its writing and its reading.
    void changedFileDrawsNothing()
    {
        WorkingDirectory directory;
        DatingModel model;
        // The hook runs after the curve file is written and before it is read back. It overwrites
        // the file with text that ends mid-number ("4."), so the read sees a changed file and
        // reports ChangedMeanwhile instead of drawing part of a curve.
        model.setCurveWrittenHook([](std::intptr_t file, const std::filesystem::path &) {
            QVERIFY(replaceThrough(file, "0 5\r\n0.1 4.9\r\n0.2 4."));
        });
        FakeSessionWindow window(Column::Practice);
        model.applyIsotopeSelection(window);
        model.plotCurve(window);
        QVERIFY(window.points.empty());
        QCOMPARE(window.failures.size(), std::size_t{1});
        QCOMPARE(window.failures.front().reason, CurveFileError::Reason::ChangedMeanwhile);
    }

    void demoAgeFillsTheBoxes()
    {
        DatingModel model;
        FakeSessionWindow window(Column::Demonstration, Isotope::Carbon14);
        model.applyIsotopeSelection(window);
        model.showDemoAge(window);
        QCOMPARE(window.boxText(Box::SampleRatio), "0.25");
        // The ratio box shows the demo ratio as given, and the age has the leading space of signed
        // number text.
        QCOMPARE(window.boxText(Box::ExactAge), " 11420");
    }

    void practiceSampleAndAge()
    {
        DatingModel model;
        // loadPracticeSample puts ratio 0.5 in the record; with Carbon's practice half-life of
        // 5.715 that is one half-life, 5715 years.
        model.loadPracticeSample();
        FakeSessionWindow window(Column::Practice, Isotope::Carbon14);
        model.applyIsotopeSelection(window);
        model.showPracticeAge(window);
        QCOMPARE(window.boxText(Box::SampleRatio), "0.5");
        QCOMPARE(model.record().practiceExactAge, 5715.0);

        // The ratio is set directly as a float, the form a drawn sample takes.
        model.record().sampleRatio = 0.347f;
        model.showPracticeAge(window);
        QCOMPARE(window.boxText(Box::SampleRatio), "0.347");
        QVERIFY(qAbs(model.record().practiceExactAge - 8726.7617) < 1e-3);
        QVERIFY(window.boxText(Box::ExactAge).empty()); // the age stays hidden
    }

    void drawnSamplesRepeatFromRunToRun()
    {
        DatingModel first;
        DatingModel second;
        for (int i = 0; i < 50; ++i) {
            first.drawPracticeSample();
            second.drawPracticeSample();
            // drawPracticeSample leaves a float in the sampleRatio variant; two models with their
            // own generators draw the same 50 samples, all in [0.2, 0.9].
            const float sample = std::get<float>(first.record().sampleRatio);
            QCOMPARE(std::get<float>(second.record().sampleRatio), sample);
            QVERIFY(sample >= 0.2f && sample <= 0.9f);
        }
    }

    void checkAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("percentError");
        // The exact age here is 8.04, and the error is (exact − answer) / exact × 100. Text with
        // no leading number grades as if it were 0: (8.04 − 0) / 8.04 × 100 = 100.
        QTest::newRow("empty") << ""
                               << "100";
        QTest::newRow("letters") << "about eight"
                                 << "100";
        // Only the leading number counts: (8.04 − 12.5) / 8.04 × 100 = −55.47…
        QTest::newRow("number then word") << "12.5 years"
                                          << "-55.4726368159204";
        QTest::newRow("comma after the number") << "12.5 years, maybe"
                                                << "-55.4726368159204";
        // For 8: 0.04 / 8.04 × 100 = 0.4975…; for 9: −0.96 / 8.04 × 100 = −11.94…
        QTest::newRow("close below") << "8"
                                     << "0.497512437810935";
        QTest::newRow("above") << "9"
                               << "-11.9402985074627";
        QTest::newRow("exact") << "8.04"
                               << "0";
        // 1e999 reads as infinity, so the error is −Infinity; −1e999 gives +Infinity.
        QTest::newRow("too large for a double") << "1e999"
                                                << "-Infinity";
        QTest::newRow("too large negative") << "-1e999"
                                            << "Infinity";
        // 1.7e308 itself fits in a double, but the error, about −2.1e309, does not, so it becomes
        // −Infinity.
        QTest::newRow("error overflows") << "1.7e308"
                                         << "-Infinity";
        // Unseen around the number, as a right-to-left keyboard or a paste leaves them.
        QTest::newRow("right-to-left mark before") << "\u200F8"
                                                   << "0.497512437810935";
        // Bidirectional marks and overrides, isolates, a byte order mark and a no-break space next
        // to the digits do not stop the number being read.
        QTest::newRow("right-to-left override before") << "\u202E8.04"
                                                       << "0";
        QTest::newRow("isolate around") << "\u20669\u2069"
                                        << "-11.9402985074627";
        QTest::newRow("byte order mark before") << "\uFEFF8"
                                                << "0.497512437810935";
        QTest::newRow("no-break space before") << "\u00A08.04"
                                               << "0";
    }
    void checkAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, percentError);
        DatingModel model;
        model.loadPracticeSample();
        FakeSessionWindow window(Column::Practice);
        window.setBoxText(Box::TimeReadout, answer.toStdString());
        model.checkAnswer(window);
        QCOMPARE(QString::fromStdString(window.boxText(Box::PercentError)), percentError);
        // Grading also fills in the exact age box, and a readable answer raises no problem.
        QCOMPARE(window.boxText(Box::ExactAge), "8.04");
        QVERIFY(window.answerProblems.empty());
    }

    void unreadableAnswerIsNotGraded_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<AnswerProblem>("problem");
        // A comma next to the digits is refused rather than read as a decimal point or a digit
        // group, even with blanks or a mark around it.
        QTest::newRow("decimal comma") << "8,04" << AnswerProblem::CommaInNumber;
        QTest::newRow("digit group") << "11,420" << AnswerProblem::CommaInNumber;
        QTest::newRow("blanks around the comma") << "8 , 5" << AnswerProblem::CommaInNumber;
        QTest::newRow("number then word") << "8,5 days" << AnswerProblem::CommaInNumber;
        QTest::newRow("mark before the comma") << "8\u200F,04" << AnswerProblem::CommaInNumber;
        // Digits of other scripts are refused, even after ASCII digits or beside a comma. The last
        // row shows the digit problem is reported rather than the comma problem.
        QTest::newRow("Arabic-Indic digits") << "٨٫٠٤" << AnswerProblem::DigitOfAnotherScript;
        QTest::newRow("Persian digits") << "۸.۰۴" << AnswerProblem::DigitOfAnotherScript;
        QTest::newRow("full-width digits") << "８.０４" << AnswerProblem::DigitOfAnotherScript;
        QTest::newRow("Devanagari digits") << "८.०४" << AnswerProblem::DigitOfAnotherScript;
        QTest::newRow("after a mark") << "\u200F٨" << AnswerProblem::DigitOfAnotherScript;
        QTest::newRow("after ASCII digits") << "8.0٤" << AnswerProblem::DigitOfAnotherScript;
        QTest::newRow("with a comma") << "٨,٠٤" << AnswerProblem::DigitOfAnotherScript;
    }
    void unreadableAnswerIsNotGraded()
    {
        QFETCH(QString, answer);
        QFETCH(AnswerProblem, problem);
        DatingModel model;
        model.loadPracticeSample();
        FakeSessionWindow window(Column::Practice);
        window.setBoxText(Box::TimeReadout, "9");
        model.checkAnswer(window); // an earlier grade stands until the next one
        const auto graded = window.boxes;
        window.setBoxText(Box::TimeReadout, answer.toStdString());
        // A refused answer gives an empty grade and exactly one problem.
        QVERIFY(!model.checkAnswer(window));
        QCOMPARE(window.answerProblems.size(), std::size_t{1});
        QVERIFY(window.answerProblems.front() == problem);
        auto expected = graded;
        // Every box other than the answer must still hold the earlier grade's text.
        expected[Box::TimeReadout] = answer.toStdString(); // the answer stays as typed
        QVERIFY(window.boxes == expected);
        // Written with a point and the digits 0 to 9, the same answer is graded.
        window.setBoxText(Box::TimeReadout, "8.04");
        model.checkAnswer(window);
        QCOMPARE(window.boxText(Box::PercentError), "0");
        // The successful regrade adds no problem, so the count stays at one.
        QCOMPARE(window.answerProblems.size(), std::size_t{1});
    }

    void practiceGradesAgainstItsOwnSample()
    {
        DatingModel model;
        model.loadPracticeSample();
        FakeSessionWindow demo(Column::Demonstration, Isotope::Carbon14);
        model.applyIsotopeSelection(demo);
        // Showing a Carbon 14 demo age in between must not change what the practice grades
        // against: the exact age stays 8.04 and the error for 8 is unchanged.
        model.showDemoAge(demo);
        FakeSessionWindow practice(Column::Practice);
        practice.setBoxText(Box::TimeReadout, "8");
        model.checkAnswer(practice);
        QCOMPARE(practice.boxText(Box::ExactAge), "8.04");
        QCOMPARE(practice.boxText(Box::PercentError), "0.497512437810935");
    }

    void readoutTexts()
    {
        FakeSessionWindow window(Column::Demonstration, Isotope::Uranium234);
        // These static readouts need no model. The time text follows the window's selected
        // isotope: the same x of 1441 reads 10249.999910593 for Uranium and 0.1025 for Iodine.
        QCOMPARE(DatingModel::ratioReadoutText(100), "0.985714285714286");
        QCOMPARE(DatingModel::timeReadoutText(1441, window), "10249.999910593");
        window.selected = Isotope::Iodine131;
        QCOMPARE(DatingModel::timeReadoutText(1441, window), "0.1025");
    }
    // A student who sets the ratio cursor on the sample's ratio, moves the time cursor by its
    // finest step and stops where the cursors are heard to meet, from either side, reads an
    // age the help page's scale rates Expert: for every sample the practice can draw, of
    // every isotope.
    void stoppingWhereTheCursorsMeetIsExpert_data() { addIsotopeRows(); }
    void stoppingWhereTheCursorsMeetIsExpert()
    {
        QFETCH(Isotope::Id, id);
        WorkingDirectory directory;
        DatingModel model;
        FakeSessionWindow window(Column::Practice, id);
        model.applyIsotopeSelection(window);
        model.plotCurve(window);
        // The practice curve's plotted points are copied into the DrawnPoint form that
        // curveCrossingAt reads.
        std::vector<DrawnPoint> curve;
        for (const FakeSessionWindow::Point &point : window.points)
            curve.push_back({point.x, point.y});
        QVERIFY(!curve.empty());

        constexpr int FinestTimeStep = 1;     // twips: the arrows'
        constexpr int RatioPerThousandth = 7; // twips: Ctrl with an arrow
        constexpr std::int16_t TimeOrigin = 1400;
        constexpr std::int16_t TimeEnd = 9840;
        int dated = 0;
        for (int thousandths = 200; thousandths <= 900; ++thousandths) {
            const auto sample = static_cast<float>(thousandths / 1000.0);
            // Samples beyond the time cursor's reach are skipped, as the practice would not draw
            // them.
            if (!withinTimeCursorReach(sample, model.record().halfLife))
                continue;
            // The ratio cursor's height is 7 twips per thousandth down from ratio 1; for example,
            // 0.347 gives (1000 − 347) × 7 = 4571.
            const auto level = static_cast<std::int16_t>((1000 - thousandths) * RatioPerThousandth);
            // The ratio readout at that height must show exactly the sample's own text.
            QCOMPARE(DatingModel::ratioReadoutText(level), generalNumberText(sample));
            const std::optional<double> crossing = curveCrossingAt(curve, level);
            QVERIFY2(crossing, qPrintable(QString::number(sample)));
            std::vector<std::int16_t> meetings;
            // Walks every x at the finest step and keeps those where standsAtCrossing says the
            // cursors meet. The loop stops at 9840 + 1, which still fits in int16_t.
            for (std::int16_t x = TimeOrigin; x <= TimeEnd; x += FinestTimeStep) {
                if (standsAtCrossing(*crossing, x, FinestTimeStep))
                    meetings.push_back(x);
            }
            QVERIFY2(!meetings.empty(), qPrintable(QString::number(sample)));
            model.record().sampleRatio = sample;
            // This sets the exact age that the answers below are graded against.
            model.showPracticeAge(window);
            // The first and last meeting places are the edges reached from the left and from the
            // right.
            for (const std::int16_t x : {meetings.front(), meetings.back()}) {
                // The answer is the time readout text at x, as the student would copy it into the
                // box.
                window.setBoxText(Box::TimeReadout, DatingModel::timeReadoutText(x, window));
                const std::optional<Grade> grade = model.checkAnswer(window);
                QVERIFY(grade);
                QVERIFY2(
                    ratingFor(grade->percentError) == Rating::Expert,
                    qPrintable(QStringLiteral("sample %1 read %2: %3 %")
                                   .arg(sample)
                                   .arg(QString::fromStdString(window.boxText(Box::TimeReadout)))
                                   .arg(grade->percentError)));
            }
            ++dated;
        }
        // Guards against a run in which every sample was skipped.
        QVERIFY(dated > 0);
    }

    // Phosphorus 32's samples of ratios below 0.36 are older than the time cursor reaches:
    // they are drawn again. Every other isotope's samples all lie within reach and come as
    // the generator gives them.
    void samplesLieWithinTheTimeCursorsReach_data() { addIsotopeRows(); }
    void samplesLieWithinTheTimeCursorsReach()
    {
        QFETCH(Isotope::Id, id);
        const double halfLife = isotope(id).halfLife(Column::Practice);
        DatingModel model;
        // Only the half-life is set, and drawPracticeSample uses it to decide which samples are
        // within reach.
        model.record().halfLife = halfLife;
        // A second generator from the same fixed state replays the draws the model makes.
        RandomGenerator plain;
        bool redrawn = false;
        // Draw by draw, the generator's samples within reach come as they are, and each one
        // beyond is passed over: every redraw is checked, not the first alone.
        for (int i = 0; i < 2000; ++i) {
            model.drawPracticeSample();
            const float sample = std::get<float>(model.record().sampleRatio);
            QVERIFY2(ageFromRatio(sample, halfLife) <= TimeCursorReach,
                     qPrintable(QString::number(sample)));
            std::optional<float> drawn;
            // Keeps taking values until one maps to a sample within reach, skipping values that
            // give no sample, so this generator stays in step with the model's.
            while (!drawn || !withinTimeCursorReach(*drawn, halfLife)) {
                const std::optional<float> next = sampleFromUniform(plain.next());
                // Notes any draw that gave a sample beyond reach, one that the model had to pass
                // over.
                redrawn = redrawn || (next && !withinTimeCursorReach(*next, halfLife));
                drawn = next;
            }
            QCOMPARE(sample, *drawn);
        }
        // Only Phosphorus 32 should ever have needed a redraw.
        QCOMPARE(redrawn, id == Isotope::Phosphorus32);
    }
};

QTEST_APPLESS_MAIN(DatingModelTest)
#include "tst_datingmodel.moc"
