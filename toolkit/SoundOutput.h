#pragma once

#include "model/CurveTone.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class QThread;

namespace radovezu::toolkit {

class SoundWorker;
struct SoundInbox;

// Short sounds, one after another, through one audio stream that stays open between them.
// A new sound replaces whatever of the last one has not been played. Everything that
// reaches the sound system (loading the program's sound module, finding the device,
// opening and feeding the stream) runs on a thread of its own: a sound server that hangs
// or goes away holds up no window, and calls here never wait. A machine without a sound
// device, a sound system that fails, or a program installed without its sound module
// leaves it silent; a device that comes back is used again from the next sound on.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    // What the last look at the sound system found.
    enum class Availability { Unknown, Available, Unavailable };
    Q_ENUM(Availability)

    explicit SoundOutput(QObject *parent = nullptr);
    ~SoundOutput() override;

    // Whether this program carries its sound module; without it nothing can sound.
    static bool isInstalled();

    void play(model::Sound sound);
    // Opens the stream ahead of the first sound, which then starts at once, and looks
    // again for a device where the last look found none.
    void prepare();
    // Drops what has not been handed to the device yet.
    void stop();
    // Whether any of the last sound is still waiting to be handed to the device.
    bool isPlaying() const;
    Availability availability() const { return m_availability; }
    // Ends the sound's thread, waiting a moment for it; false where the sound system
    // holds it (a server that never answered). Such a thread holds locks of the sound
    // system that its cleanup at the end of the process would wait on for ever.
    bool finish();

signals:
    // The first part of a sound has been handed to the audio device.
    void soundStarted();
    // What a look at the sound system found, after each prepare() and whenever it changes.
    void availabilityFound(radovezu::toolkit::SoundOutput::Availability availability);

private:
    // Changes what the sound's thread is asked to do, and wakes it.
    void ask(const std::function<void(SoundInbox &)> &change);
    void found(bool available);

    std::shared_ptr<SoundInbox> m_inbox;
    QThread *m_thread;
    SoundWorker *m_worker;
    Availability m_availability = Availability::Unknown;
    std::uint64_t m_stoppedAt = 0; // the last sound asked for when stop() was called
};

} // namespace radovezu::toolkit
