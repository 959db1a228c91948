#include "model/Dating.h"
#include "model/Isotopes.h"

#include <QTest>

#include <set>

using namespace radovezu::model;

namespace {

OptionTest only(int option)
{
    return [option](int tested) { return tested == option; };
}

QString text(const Number &value)
{
    return QString::fromStdString(GeneralNumberText(value));
}

} // namespace

class DatingTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(::text(RatioReadout(static_cast<std::int16_t>(v))), text);
    }

    void timeReadout_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        const std::array<const char *, 7> at1441{"",       "102.5",  "1.025",          "0.1025",
                                                 "0.1025", "0.1025", "10249.999910593"};
        for (int option = 1; option <= 6; ++option) {
            QTest::addRow("1441, Option%d", option) << 1441 << option << at1441[option];
            QTest::addRow("1400, Option%d", option) << 1400 << option << "0";
        }
        QTest::newRow("under label 5, Iodine") << 3400 << 4 << "5";
        QTest::newRow("11.42 units, Carbon") << 5968 << 1 << "11420";
        QTest::newRow("right end, Strontium") << 9840 << 2 << "211";
    }
    void timeReadout()
    {
        QFETCH(int, x);
        QFETCH(int, option);
        QFETCH(QString, text);
        QCOMPARE(::text(TimeReadout(static_cast<std::int16_t>(x), only(option))), text);
    }

    void uraniumReadoutIsWidened()
    {
        // Only the 32-bit factor turns the float readout into a double.
        QVERIFY(std::holds_alternative<double>(TimeReadout(1441, only(6))));
        QVERIFY(std::holds_alternative<float>(TimeReadout(1441, only(1))));
    }

    void demonstrationAges_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::newRow("Carbon 14") << 1 << " 11420";
        QTest::newRow("Strontium 90") << 2 << " 49.0001365022476";
        QTest::newRow("Phosphorus 32") << 3 << " 12.3164496808509";
        QTest::newRow("Iodine 131") << 4 << " 4.45114678819508";
        QTest::newRow("Cobalt 60") << 5 << " 1.5088230557755";
        QTest::newRow("Uranium 234") << 6 << " 121056.72221616";
    }
    void demonstrationAges()
    {
        QFETCH(int, option);
        QFETCH(QString, text);
        const Isotope &isotope = isotopeForOption(option);
        const double ratio = DemoRatioValues.at(static_cast<std::size_t>(isotope.sampleIndex - 1));
        const double age =
            ScaledAge(AgeFromRatio(ratio, isotope.halfLife(Column::Demonstration)), only(option));
        QCOMPARE(QString::fromStdString(SignedNumberText(age)), text);
    }

    void practiceAges()
    {
        const double ratio = 0.347f; // a drawn sample keeps its float value
        const auto age = [ratio](int option) {
            return ScaledAge(AgeFromRatio(ratio, isotopeForOption(option).practiceHalfLife),
                             only(option));
        };
        QVERIFY(qAbs(age(1) - 8726.7617) < 1e-3);
        QVERIFY(qAbs(age(6) - 374113.14) < 1e-2);
        QCOMPARE(AgeFromRatio(0.5, 8.04), 8.04);
    }

    void samplesCoverExactlyTheRange()
    {
        // Every float the generator can return, mapped to a sample.
        std::set<float> samples;
        for (std::uint32_t i = 0; i < (1u << 24); ++i) {
            if (const auto sample = SampleFromUniform(static_cast<float>(i) * 0x1.0p-24f))
                samples.insert(*sample);
        }
        QCOMPARE(samples.size(), std::size_t{701});
        QCOMPARE(*samples.begin(), 0.2f);
        QCOMPARE(*samples.rbegin(), 0.9f);
        for (const float sample : samples) {
            const QString shown = QString::fromStdString(GeneralNumberText(sample));
            QVERIFY2(shown.size() <= 5, qPrintable(shown)); // "0.ddd" at most
        }
        QVERIFY(!SampleFromUniform(0.0f));
        QVERIFY(!SampleFromUniform(0.95f));
    }

    void generatorStartsFromAFixedState()
    {
        RandomGenerator first;
        RandomGenerator second;
        for (int i = 0; i < 1000; ++i) {
            const float value = first.next();
            QCOMPARE(second.next(), value);
            QVERIFY(value >= 0.0f && value < 1.0f);
        }
    }
};

QTEST_APPLESS_MAIN(DatingTest)
#include "tst_dating.moc"
