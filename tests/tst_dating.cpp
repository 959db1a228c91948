/*
 * Checks the dating model's free functions against fixed numbers, with no window involved. It
 * covers how graph positions become ratio and time readouts and their text, and how a sample ratio
 * and half-life give a scaled age. It also covers how generator values map to practice samples,
 * how percent errors are rated, and how a drawn polyline is read for heights and crossings. The
 * helpers `only` and `text` adapt an isotope id to the pointer timeReadout takes, and a readout
 * Number to the text a window would show.
 */
#include "model/CurveReading.h"
#include "model/Dating.h"
#include "model/Isotopes.h"

#include <QTest>

#include <set>

using namespace radovezu::model;

// Lets these enums be used as QTest data columns and fetched with QFETCH; addColumn needs a
// registered metatype.
Q_DECLARE_METATYPE(radovezu::model::Isotope::Id)
Q_DECLARE_METATYPE(radovezu::model::Rating)

namespace {

// Gives timeReadout the isotope pointer it takes, pointing at the entry isotope() returns by
// reference.
const Isotope *only(Isotope::Id id)
{
    return &isotope(id);
}

// Readouts come back as a Number holding a float or a double; rows compare the general text form a
// user would see.
QString text(const Number &value)
{
    return QString::fromStdString(generalNumberText(value));
}

} // namespace

class DatingTest : public QObject {
    Q_OBJECT

private slots:
    // Heights run linearly from ratio 1 at 0 down to ratio 0 at 7000: 100 gives 1 − 100/7000 =
    // 0.985714285714286, and 3500 gives exactly 0.5.
    void ratioReadout_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("text");
        QTest::newRow("top") << 0 << "1";
        QTest::newRow("opening cursor") << 100 << "0.985714285714286";
        QTest::newRow("half") << 3500 << "0.5";
        QTest::newRow("bottom") << 7000 << "0";
    }
    void ratioReadout()
    {
        QFETCH(int, v);
        QFETCH(QString, text);
        // The data column is an int, so it is narrowed to the int16_t that ratioReadout takes.
        QCOMPARE(::text(radovezu::model::ratioReadout(static_cast<std::int16_t>(v))), text);
    }

    void timeReadout_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<Isotope::Id>("isotope");
        QTest::addColumn<QString>("text");
        // The at1441 table is indexed by row.id, so its order must match the ids' numeric values;
        // Uranium's long text comes from the widened double readout.
        const std::array<const char *, 6> at1441{"0.1025", "0.1025", "1.025",
                                                 "102.5",  "0.1025", "10249.999910593"};
        for (const Isotope &row : Isotopes) {
            const std::string name(row.caption);
            QTest::addRow("1441, %s", name.c_str()) << 1441 << row.id << at1441[row.id];
            // x 1400 is time 0, which reads "0" for every isotope.
            QTest::addRow("1400, %s", name.c_str()) << 1400 << row.id << "0";
        }
        QTest::newRow("under label 5, Iodine") << 3400 << Isotope::Iodine131 << "5";
        // 11.42 units read as 11420 once Carbon's scale factor of 1000 is applied.
        QTest::newRow("11.42 units, Carbon") << 5968 << Isotope::Carbon14 << "11420";
        QTest::newRow("right end, Strontium") << 9840 << Isotope::Strontium90 << "211";
    }
    void timeReadout()
    {
        QFETCH(int, x);
        QFETCH(Isotope::Id, isotope);
        QFETCH(QString, text);
        QCOMPARE(::text(radovezu::model::timeReadout(static_cast<std::int16_t>(x), only(isotope))),
                 text);
    }

    void uraniumReadoutIsWidened()
    {
        // Only the 32-bit factor turns the float readout into a double.
        QVERIFY(std::holds_alternative<double>(
            radovezu::model::timeReadout(1441, only(Isotope::Uranium234))));
        QVERIFY(std::holds_alternative<float>(
            radovezu::model::timeReadout(1441, only(Isotope::Carbon14))));
        // With no isotope at all the readout stays a float.
        QVERIFY(std::holds_alternative<float>(radovezu::model::timeReadout(1441, nullptr)));
    }

    void demonstrationAges_data()
    {
        QTest::addColumn<Isotope::Id>("isotope");
        QTest::addColumn<QString>("text");
        QTest::newRow("Carbon 14") << Isotope::Carbon14 << " 11420";
        QTest::newRow("Strontium 90") << Isotope::Strontium90 << " 49.0001365022476";
        QTest::newRow("Phosphorus 32") << Isotope::Phosphorus32 << " 12.3164496808509";
        QTest::newRow("Iodine 131") << Isotope::Iodine131 << " 4.45114678819508";
        QTest::newRow("Cobalt 60") << Isotope::Cobalt60 << " 1.5088230557755";
        QTest::newRow("Uranium 234") << Isotope::Uranium234 << " 121056.72221616";
    }
    void demonstrationAges()
    {
        QFETCH(Isotope::Id, isotope);
        QFETCH(QString, text);
        const Isotope &row = radovezu::model::isotope(isotope);
        // For Carbon 14, ratio 0.25 is two half-lives: 2 × 5.71 = 11.42, which is then scaled to
        // 11420 and printed by signedNumberText with a leading space for a positive age.
        const double age =
            scaledAge(ageFromRatio(row.demoRatio, row.halfLife(Column::Demonstration)), &row);
        QCOMPARE(QString::fromStdString(signedNumberText(age)), text);
    }

    void practiceAges()
    {
        const double ratio = 0.347f; // a drawn sample keeps its float value
        const auto age = [ratio](Isotope::Id id) {
            return scaledAge(ageFromRatio(ratio, isotope(id).practiceHalfLife), only(id));
        };
        // For Carbon 14, about 5.715 × 1.527 = 8.7268 units before scaling. The tolerance holds
        // only if the float value of 0.347, not the decimal 0.347, reaches ageFromRatio.
        QVERIFY(qAbs(age(Isotope::Carbon14) - 8726.7617) < 1e-3);
        QVERIFY(qAbs(age(Isotope::Uranium234) - 374113.14) < 1e-2);
        // A ratio of 0.5 is exactly one half-life, so the age equals the half-life.
        QCOMPARE(ageFromRatio(0.5, 8.04), 8.04);
    }

    void samplesCoverExactlyTheRange()
    {
        // Every float the generator can return, mapped to a sample.
        std::set<float> samples;
        for (std::uint32_t i = 0; i < (1u << 24); ++i) {
            // i · 2⁻²⁴ steps through all 16,777,216 evenly spaced values in [0, 1); values that
            // map to no sample are skipped.
            if (const auto sample = sampleFromUniform(static_cast<float>(i) * 0x1.0p-24f))
                samples.insert(*sample);
        }
        // 701 is every thousandth from 0.200 to 0.900 inclusive: (900 − 200) + 1.
        QCOMPARE(samples.size(), std::size_t{701});
        QCOMPARE(*samples.begin(), 0.2f);
        QCOMPARE(*samples.rbegin(), 0.9f);
        for (const float sample : samples) {
            const QString shown = QString::fromStdString(generalNumberText(sample));
            QVERIFY2(shown.size() <= 5, qPrintable(shown)); // "0.ddd" at most
        }
        // Both 0 and 0.95 map to no sample.
        QVERIFY(!sampleFromUniform(0.0f));
        QVERIFY(!sampleFromUniform(0.95f));
    }

    void generatorStartsFromAFixedState()
    {
        RandomGenerator first;
        RandomGenerator second;
        // Two fresh generators agree draw for draw, so each one starts from the same state; every
        // value also stays in [0, 1).
        for (int i = 0; i < 1000; ++i) {
            const float value = first.next();
            QCOMPARE(second.next(), value);
            QVERIFY(value >= 0.0f && value < 1.0f);
        }
    }
    // The practice help's scale, at its edges: the error is rated without its sign, to the
    // scale's one decimal, so 2.04 is still Expert and 2.05 already Excellent.
    void rating_data()
    {
        QTest::addColumn<double>("percentError");
        QTest::addColumn<Rating>("rating");
        QTest::newRow("exact") << 0.0 << Rating::Expert;
        QTest::newRow("2.0 above") << -2.0 << Rating::Expert;
        QTest::newRow("2.04") << 2.04 << Rating::Expert;
        QTest::newRow("2.05") << 2.05 << Rating::Excellent;
        QTest::newRow("5.0") << 5.0 << Rating::Excellent;
        QTest::newRow("5.1 above") << -5.1 << Rating::Good;
        QTest::newRow("8.0") << 8.0 << Rating::Good;
        QTest::newRow("10.0") << 10.0 << Rating::Fair;
        QTest::newRow("10.1") << 10.1 << Rating::Poor;
        QTest::newRow("15.0") << 15.0 << Rating::Poor;
        QTest::newRow("15.1") << 15.1 << Rating::BeyondScale;
        QTest::newRow("nothing typed") << 100.0 << Rating::BeyondScale;
        // NaN fails every comparison with a threshold, and it must rate BeyondScale rather than
        // fall through to a better rating.
        QTest::newRow("not a number") << std::nan("") << Rating::BeyondScale;
    }
    void rating()
    {
        QFETCH(double, percentError);
        QFETCH(Rating, rating);
        QCOMPARE(ratingFor(percentError), rating);
    }

    // A decay curve drawn as a window draws it: a few points, falling to the right.
    void readingTheDrawnCurve()
    {
        // x rises while height rises too; since height 0 is ratio 1, the points fall to the right
        // on screen.
        const DrawnPoint drawn[] = {{1400, 0}, {1440, 100}, {1480, 300}, {1520, 700}};
        QCOMPARE(curveHeightAt(drawn, 1440), 100.0);
        QCOMPARE(curveHeightAt(drawn, 1500), 500.0); // between two points, in a straight line
        QCOMPARE(curveHeightAt(drawn, 1400), 0.0);
        QCOMPARE(curveHeightAt(drawn, 1520), 700.0);
        // No height is given outside the drawn x range, so there is no extrapolation past either
        // end.
        QVERIFY(!curveHeightAt(drawn, 1399));
        QVERIFY(!curveHeightAt(drawn, 1521));
        // Height 200 lies halfway between 100 at x 1440 and 300 at x 1480, so the crossing is at x
        // 1460.
        QCOMPARE(curveCrossingAt(drawn, 200), 1460.0);
        QCOMPARE(curveCrossingAt(drawn, 700), 1520.0);
        QVERIFY(!curveCrossingAt(drawn, 701)); // the curve drawn never comes down this far
        // An empty curve has neither heights nor crossings.
        QVERIFY(!curveHeightAt({}, 1440));
        QVERIFY(!curveCrossingAt({}, 100));
    }

    // Every sample a practice can draw, for every isotope: it is kept exactly when its age
    // lies within the time axis, up to where the time cursor stops. Only Phosphorus 32 has
    // samples beyond, those below 0.360; a limit a little off would keep or lose some.
    void everySampleBeyondTheTimeAxisIsLeftOut_data()
    {
        QTest::addColumn<Isotope::Id>("id");
        QTest::addColumn<int>("beyond");
        for (const Isotope &row : Isotopes)
            QTest::newRow(row.caption.data())
                << row.id << (row.id == Isotope::Phosphorus32 ? 160 : 0);
    }
    void everySampleBeyondTheTimeAxisIsLeftOut()
    {
        QFETCH(Isotope::Id, id);
        QFETCH(int, beyond);
        const double halfLife = isotope(id).halfLife(Column::Practice);
        const double axisEnd = timeAtX(9840); // the time cursor's farthest place
        int left = 0;
        for (int thousandths = 200; thousandths <= 900; ++thousandths) {
            const auto sample = static_cast<float>(thousandths / 1000.0);
            // The age is computed here from the float sample widened to double, independent of the
            // model, so a boundary sample that the model rounds differently would fail.
            const double age = -halfLife * std::log2(static_cast<double>(sample));
            const bool within = withinTimeCursorReach(sample, halfLife);
            QVERIFY2(within == (age <= axisEnd), qPrintable(QString::number(sample)));
            left += within ? 0 : 1;
            if (id == Isotope::Phosphorus32)
                QCOMPARE(within, thousandths >= 360);
        }
        QCOMPARE(left, beyond);
    }

    void graphCoordinates()
    {
        // These are the axis ends and middle: height 0 is ratio 1 and 3500 is 0.5, while x 1400 is
        // time 0 and 9840 is TimeCursorReach.
        QCOMPARE(ratioAtHeight(0), 1.0);
        QCOMPARE(ratioAtHeight(3500), 0.5);
        QCOMPARE(timeAtX(1400), 0.0);
        QCOMPARE(timeAtX(9840), TimeCursorReach);
    }
};

QTEST_APPLESS_MAIN(DatingTest)
#include "tst_dating.moc"
