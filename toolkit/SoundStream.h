#pragma once

#include "model/CurveTone.h"

#include <QtPlugin>

#include <functional>
#include <memory>

namespace radovezu::toolkit {

// One audio stream of short sounds, kept open between them. Every call comes from the one
// thread the stream was opened on, and may wait there for the sound system as long as it
// takes: that thread is never the interface's.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    // Replaces whatever of the last sound has not been handed to the device; false where
    // no device takes it now.
    virtual bool play(model::Sound sound) = 0;
    // Opens the stream and keeps it running for a while without a sound, so that the next
    // sound starts at once; false where no device takes it now.
    virtual bool prepare() = 0;
    virtual void stop() = 0;
};

// What a stream tells as it plays, on the thread it was opened on.
struct SoundEvents {
    // The first part of a sound has been handed to the device.
    std::function<void()> started;
    // The last part of a sound has been handed over, or it was dropped.
    std::function<void()> finished;
    // The device went away (a sound server that ended, say); the next sound opens the
    // stream again on whatever device there is then.
    std::function<void()> lost;
};

// What the sound module offers: the program loads it only when it first has something to
// play, so that a program that never plays a sound never loads the sound system.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual std::unique_ptr<SoundStream> openStream(SoundEvents events) = 0;
};

} // namespace radovezu::toolkit

#define RADOVEZU_SOUND_DEVICE_IID "example.radovezu.SoundDevice/2"
Q_DECLARE_INTERFACE(radovezu::toolkit::SoundDevice, RADOVEZU_SOUND_DEVICE_IID)
