#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace radovezu::model {

// The decay curve as sound: a tone whose pitch stands for a ratio, panned from left to
// right with time.
inline constexpr int ToneSampleRate = 44100;

// One instant of a sound: both channels, 16 bits each, as the audio device takes them.
struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};
// A sound as it is made and played: frames at ToneSampleRate, in the order they are heard.
using Sound = std::vector<StereoFrame>;
// The same sound for a device that takes floating point (-1 to 1), channels interleaved,
// left first: full scale stays full scale.
inline std::vector<float> floatSamples(const Sound &sound)
{
    constexpr float FullScale = 32768.0f;
    std::vector<float> samples;
    samples.reserve(2 * sound.size());
    for (const StereoFrame &frame : sound) {
        samples.push_back(static_cast<float>(frame.left) / FullScale);
        samples.push_back(static_cast<float>(frame.right) / FullScale);
    }
    return samples;
}

// An ear hears equal frequency ratios as equal steps, so the pitch runs exponentially
// from the lowest tone at ratio 0 to the highest at ratio 1: two octaves, every tenth of
// the ratio the same step.
inline constexpr double LowestTone = 220;
inline constexpr double HighestTone = 880;
double pitchForRatio(double ratio);
// -1 (left) at time 0 to +1 (right) at the farthest the time cursor reaches, in time-axis
// units.
double panForTime(double time);

// A curve tone is a plain sine; the ratio cursor's level adds odd harmonics, heard as a
// reedy sound, clearly another voice at the same pitch.
enum class Timbre { Curve, Level };

struct Tone {
    double frequency = LowestTone;
    double pan = 0;
    double seconds = 0.08;
    Timbre timbre = Timbre::Curve;
};

// Every sound starts and ends on a ramp this long, so that one follows another without
// a click.
inline constexpr double RampSeconds = 0.005;

Sound renderTone(const Tone &tone);
// Where the time cursor stands on the curve at the ratio cursor's level: two tones a
// fifth apart, rising.
Sound renderMeetCue(double pan);
// The step that leaves that place: the same two tones, falling, so that the crossing is
// heard from either side as the place between the two cues.
Sound renderLeaveCue(double pan);
// A time cursor moved with no curve plotted: a short, pitchless click.
Sound renderClick(double pan);
// The whole curve from left to right in sweepSeconds: ratios holds the curve at evenly
// spaced times from 0 to the time cursor's reach; a tick sounds where the curve crosses
// level.
inline constexpr double SweepSeconds = 2.5;
Sound renderSweep(std::span<const double> ratios, double level, double sweepSeconds = SweepSeconds);

} // namespace radovezu::model
