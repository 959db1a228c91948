#include "CurveTone.h"

#include "Dating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace radovezu::model {

namespace {

// Loud enough to hear beside speech, with room left for two voices at once.
constexpr double Amplitude = 0.3 * 32767;

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// 0 to 1 over the ramp at each end of a sound of count samples, 1 between.
double envelope(std::size_t index, std::size_t count)
{
    const double ramp = RampSeconds * ToneSampleRate;
    const double fromEdge = static_cast<double>(std::min(index, count - 1 - index));
    if (fromEdge >= ramp)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / ramp);
}

std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(
        std::lround(std::max(seconds, 2 * RampSeconds) * ToneSampleRate));
}

// Equal-power panning: the loudness stays the same wherever the sound stands.
void appendFrame(Sound &sound, double value, double pan)
{
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    sound.push_back({.left = static_cast<std::int16_t>(std::lround(value * std::cos(angle))),
                     .right = static_cast<std::int16_t>(std::lround(value * std::sin(angle)))});
}

double wave(Timbre timbre, double phase)
{
    if (timbre == Timbre::Curve)
        return std::sin(phase);
    return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) / 1.2;
}

} // namespace

double pitchForRatio(double ratio)
{
    return LowestTone * std::pow(HighestTone / LowestTone, clamp01(ratio));
}

double panForTime(double time)
{
    return 2 * clamp01(time / TimeCursorReach) - 1;
}

Sound renderTone(const Tone &tone)
{
    const std::size_t count = sampleCount(tone.seconds);
    Sound samples;
    samples.reserve(count);
    const double step = 2 * std::numbers::pi * tone.frequency / ToneSampleRate;
    for (std::size_t i = 0; i < count; ++i)
        appendFrame(samples, Amplitude * envelope(i, count) * wave(tone.timbre, step * i),
                    tone.pan);
    return samples;
}

namespace {

// The meeting's two notes, a fifth apart, in the order given.
Sound renderFifth(double first, double second, double pan)
{
    Sound samples = renderTone({.frequency = first, .pan = pan, .seconds = 0.07});
    const Sound last = renderTone({.frequency = second, .pan = pan, .seconds = 0.1});
    samples.insert(samples.end(), last.begin(), last.end());
    return samples;
}

constexpr double MeetLow = 660;
constexpr double MeetHigh = MeetLow * 1.5;

} // namespace

Sound renderMeetCue(double pan)
{
    return renderFifth(MeetLow, MeetHigh, pan);
}

Sound renderLeaveCue(double pan)
{
    return renderFifth(MeetHigh, MeetLow, pan);
}

Sound renderClick(double pan)
{
    // One period of a low square wave under a fast ramp: heard as a tap, not a note.
    const std::size_t count = sampleCount(2 * RampSeconds);
    Sound samples;
    samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        appendFrame(samples, Amplitude * envelope(i, count) * (i < count / 2 ? 1 : -1), pan);
    return samples;
}

Sound renderSweep(std::span<const double> ratios, double level, double sweepSeconds)
{
    Sound samples;
    if (ratios.empty())
        return samples;
    const std::size_t count = sampleCount(sweepSeconds);
    samples.reserve(count);
    const std::size_t tickLength = sampleCount(0.015);
    std::size_t tickUntil = 0;
    double phase = 0;
    double previous = ratios.front();
    for (std::size_t i = 0; i < count; ++i) {
        // Where along the curve this sample stands, between two of its points.
        const double along = static_cast<double>(i) / static_cast<double>(count - 1) *
                             static_cast<double>(ratios.size() - 1);
        const auto at = static_cast<std::size_t>(along);
        const double next = ratios[std::min(at + 1, ratios.size() - 1)];
        const double ratio = ratios[at] + (next - ratios[at]) * (along - static_cast<double>(at));
        if ((previous - level) * (ratio - level) < 0 || (ratio == level && previous != level))
            tickUntil = i + tickLength;
        previous = ratio;
        // The phase runs on, so that the pitch glides without a break.
        phase += 2 * std::numbers::pi * pitchForRatio(ratio) / ToneSampleRate;
        double value = std::sin(phase);
        if (i < tickUntil)
            value = 0.5 * value + 0.5 * wave(Timbre::Level, 3 * phase);
        const double pan = 2 * static_cast<double>(i) / static_cast<double>(count - 1) - 1;
        appendFrame(samples, Amplitude * envelope(i, count) * value, pan);
    }
    return samples;
}

} // namespace radovezu::model
