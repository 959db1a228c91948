// The curve's sound, heard as a listener would measure it: pitch from the zero crossings,
// loudness per channel, the harmonics a voice carries, and the edges of every sound.
#include "model/CurveTone.h"
#include "model/Dating.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

using namespace radovezu::model;

namespace {

using Samples = Sound;

// One channel (0 left, 1 right) of frames [from, to).
std::vector<double> channel(const Samples &samples, int which, std::size_t from = 0,
                            std::size_t to = SIZE_MAX)
{
    std::vector<double> values;
    for (std::size_t frame = from; frame < std::min(to, samples.size()); ++frame)
        values.push_back(which == 0 ? samples[frame].left : samples[frame].right);
    return values;
}

// The pitch as rising zero crossings per second.
double pitchOf(const std::vector<double> &values)
{
    std::size_t first = 0, last = 0, crossings = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i - 1] < 0 && values[i] >= 0) {
            if (crossings == 0)
                first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0;
    return (crossings - 1) * double(ToneSampleRate) / double(last - first);
}

double rms(const std::vector<double> &values)
{
    double sum = 0;
    for (double value : values)
        sum += value * value;
    return values.empty() ? 0 : std::sqrt(sum / values.size());
}

// The strength of one frequency in the values (Goertzel).
double strengthAt(const std::vector<double> &values, double frequency)
{
    const double w = 2 * std::numbers::pi * frequency / ToneSampleRate;
    double s1 = 0, s2 = 0;
    for (double value : values) {
        const double s0 = value + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / values.size();
}

} // namespace

class CurveToneTest : public QObject {
    Q_OBJECT

private slots:
    // Ratio 1 high, ratio 0 low, and each quarter of the ratio the same step to the ear.
    void pitchFollowsTheRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("hertz");
        QTest::newRow("empty") << 0.0 << 220.0;
        QTest::newRow("a quarter") << 0.25 << 311.13;
        QTest::newRow("half") << 0.5 << 440.0;
        QTest::newRow("three quarters") << 0.75 << 622.25;
        QTest::newRow("whole") << 1.0 << 880.0;
        QTest::newRow("beyond the axis, held at its end") << 1.7 << 880.0;
    }
    void pitchFollowsTheRatio()
    {
        QFETCH(double, ratio);
        QFETCH(double, hertz);
        const Samples tone = renderTone({.frequency = pitchForRatio(ratio), .seconds = 0.5});
        QVERIFY2(std::abs(pitchOf(channel(tone, 0)) - hertz) < hertz * 0.01,
                 qPrintable(QString::number(pitchOf(channel(tone, 0)))));
    }

    // Left at time 0, right at the cursor's reach, the same loudness wherever it stands.
    void panFollowsTheTime_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("leftShare"); // of the summed power
        QTest::newRow("start") << 0.0 << 1.0;
        QTest::newRow("middle") << TimeCursorReach / 2 << 0.5;
        QTest::newRow("reach") << TimeCursorReach << 0.0;
        QTest::newRow("before the start") << -3.0 << 1.0;
    }
    void panFollowsTheTime()
    {
        QFETCH(double, time);
        QFETCH(double, leftShare);
        const Samples tone = renderTone({.frequency = 440, .pan = panForTime(time)});
        const double left = rms(channel(tone, 0)), right = rms(channel(tone, 1));
        QVERIFY(std::abs(left * left / (left * left + right * right) - leftShare) < 0.01);
        const Samples centre = renderTone({.frequency = 440});
        const double power = std::pow(rms(channel(centre, 0)), 2) * 2;
        QVERIFY(std::abs(left * left + right * right - power) < power * 0.01);
    }

    // Every sound starts and ends at silence, on a ramp, never on a jump the ear hears as
    // a click.
    void soundsStartAndEndOnARamp_data()
    {
        QTest::addColumn<Samples>("sound");
        QTest::newRow("curve tone") << renderTone({.frequency = 880, .pan = 0.3});
        QTest::newRow("level tone") << renderTone({.frequency = 500, .timbre = Timbre::Level});
        QTest::newRow("meet cue") << renderMeetCue(-0.5);
        QTest::newRow("leave cue") << renderLeaveCue(0.5);
        QTest::newRow("click") << renderClick(0);
        const std::vector<double> curve{1, 0.5, 0.25};
        QTest::newRow("sweep") << renderSweep(curve, 0.3);
    }
    void soundsStartAndEndOnARamp()
    {
        QFETCH(Samples, sound);
        QVERIFY(sound.size() >= 4);
        for (int side : {0, 1}) {
            const std::vector<double> values = channel(sound, side);
            QVERIFY(std::abs(values.front()) < 1 && std::abs(values.back()) < 1);
            const std::size_t ramp = std::size_t(RampSeconds * ToneSampleRate);
            for (std::size_t i = 1; i < ramp / 4; ++i)
                QVERIFY2(std::abs(values[i]) <= 32767 * 0.3 * 0.2, qPrintable(QString::number(i)));
            for (double value : values)
                QVERIFY(std::abs(value) < 32767);
        }
    }

    // The level's voice has the same pitch but harmonics the curve's sine lacks.
    void theLevelHasAVoiceOfItsOwn()
    {
        const Samples curve = renderTone({.frequency = 400, .seconds = 0.3});
        const Samples level =
            renderTone({.frequency = 400, .seconds = 0.3, .timbre = Timbre::Level});
        QVERIFY(std::abs(pitchOf(channel(level, 0)) - 400) < 4);
        QVERIFY(strengthAt(channel(curve, 0), 1200) < strengthAt(channel(curve, 0), 400) * 0.01);
        QVERIFY(strengthAt(channel(level, 0), 1200) > strengthAt(channel(level, 0), 400) * 0.2);
    }

    // Coming to the crossing rises by a fifth; leaving it falls by the same fifth.
    void theMeetingRisesByAFifthAndTheLeavingFalls_data()
    {
        QTest::addColumn<Samples>("cue");
        QTest::addColumn<double>("interval");
        QTest::newRow("meet") << renderMeetCue(0) << 1.5;
        QTest::newRow("leave") << renderLeaveCue(0) << 1 / 1.5;
    }
    void theMeetingRisesByAFifthAndTheLeavingFalls()
    {
        QFETCH(Samples, cue);
        QFETCH(double, interval);
        const std::size_t split = std::size_t(0.07 * ToneSampleRate);
        const double first = pitchOf(channel(cue, 0, 0, split));
        const double second = pitchOf(channel(cue, 0, split));
        QVERIFY2(std::abs(second / first / interval - 1) < 0.02,
                 qPrintable(QStringLiteral("%1 Hz then %2 Hz").arg(first).arg(second)));
    }

    // A decay curve swept in about two and a half seconds: the pitch falls from left to
    // right, and a tick marks where it crosses the level, nowhere else.
    void aSweepPlaysTheWholeCurve()
    {
        std::vector<double> decay;
        for (int i = 0; i <= 300; ++i)
            decay.push_back(std::pow(0.5, i * TimeCursorReach / 300 / 5.0));
        const double level = 0.5; // crossed at time 5, a quarter of the way
        const Samples sweep = renderSweep(decay, level);
        const std::size_t frames = sweep.size();
        QVERIFY(std::abs(double(frames) / ToneSampleRate - SweepSeconds) < 0.01);
        const std::size_t tenth = frames / 10;
        // The pitch of the first and last tenth is the curve's in their middle.
        const auto expected = [](double share) {
            return pitchForRatio(std::pow(0.5, share * TimeCursorReach / 5.0));
        };
        const double start = pitchOf(channel(sweep, 0, 0, tenth));
        const double end = pitchOf(channel(sweep, 1, frames - tenth));
        QVERIFY2(std::abs(start - expected(0.05)) < expected(0.05) * 0.03,
                 qPrintable(QString::number(start)));
        QVERIFY2(std::abs(end - expected(0.95)) < expected(0.95) * 0.03,
                 qPrintable(QString::number(end)));
        QVERIFY(rms(channel(sweep, 0, 0, tenth)) > 2 * rms(channel(sweep, 1, 0, tenth)));

        // The tick: the level's harmonics three times the pitch, around a quarter of the way.
        const std::size_t crossing = std::size_t(frames * 5 / TimeCursorReach);
        const std::size_t window = std::size_t(0.01 * ToneSampleRate);
        const auto tickStrength = [&](std::size_t at) {
            const std::vector<double> part = channel(sweep, 0, at, at + window);
            return strengthAt(part, 3 * pitchOf(part)) / rms(part);
        };
        QVERIFY(tickStrength(crossing) > 5 * tickStrength(crossing - 4 * window));
        QVERIFY(tickStrength(crossing) > 5 * tickStrength(crossing + 8 * window));
    }

    void aCurveOfNothingIsSilent() { QVERIFY(renderSweep({}, 0.5).empty()); }

    // A device that takes floating point (Wine's, for one) hears the same sound: the same
    // loudness and shape, left and right in their places, nothing clipped.
    void floatingPointSamplesKeepTheSound()
    {
        const Sound frames{{.left = 32767, .right = -32768}, {.left = 0, .right = 16384}};
        const std::vector<float> samples = floatSamples(frames);
        const std::vector<float> expected{32767 / 32768.0f, -1, 0, 0.5f};
        QCOMPARE(samples, expected);

        const Sound tone = renderTone({.frequency = 440, .pan = -0.4});
        const std::vector<float> heard = floatSamples(tone);
        QCOMPARE(heard.size(), 2 * tone.size());
        for (int side : {0, 1}) {
            std::vector<double> values;
            for (std::size_t i = side; i < heard.size(); i += 2)
                values.push_back(heard[i]);
            const std::vector<double> original = channel(tone, side);
            QVERIFY(std::abs(rms(values) * 32768 - rms(original)) < 1);
            QVERIFY(*std::max_element(values.begin(), values.end()) < 1);
        }
    }
};

QTEST_APPLESS_MAIN(CurveToneTest)
#include "tst_curvetone.moc"
