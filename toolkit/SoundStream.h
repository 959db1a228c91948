#pragma once

#include <QtPlugin>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace radovezu::toolkit {

// One audio stream of short sounds, kept open between them. Samples are interleaved stereo,
// 16 bits, left first.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    // Replaces whatever of the last sound has not been handed to the device.
    virtual void play(std::vector<std::int16_t> samples) = 0;
    // Opens the stream and keeps it running for a while without a sound, so that the next
    // sound starts at once.
    virtual void prepare() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// What the sound module offers: the program loads it only when it first has something to
// play, so that a program that never plays a sound never loads the sound system.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // started is called whenever the first part of a sound has been handed to the device.
    virtual std::unique_ptr<SoundStream> openStream(int sampleRate,
                                                    std::function<void()> started) = 0;
};

} // namespace radovezu::toolkit

#define RADOVEZU_SOUND_DEVICE_IID "example.radovezu.SoundDevice/1"
Q_DECLARE_INTERFACE(radovezu::toolkit::SoundDevice, RADOVEZU_SOUND_DEVICE_IID)
