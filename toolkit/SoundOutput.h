#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace radovezu::toolkit {

// Short sounds, one after another, through one audio stream opened on first use and kept
// open: stopping and restarting a stream for each sound loses sounds on some systems. A
// new sound replaces whatever of the last one has not been played. A machine without a
// sound device, or a sound system that fails, leaves it silent: nothing is shown, and the
// program goes on.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    // Samples are interleaved stereo, 16 bits, left first, at this rate.
    explicit SoundOutput(int sampleRate, QObject *parent = nullptr);
    ~SoundOutput() override;

    void play(std::vector<std::int16_t> samples);
    // Drops what has not been handed to the device yet.
    void stop();
    // Whether any of the last sound is still waiting to be handed to the device.
    bool isPlaying() const;
    // False once the sound system has failed or where there is no device: play does nothing.
    bool isWorking() const;

signals:
    // The first part of a sound has been handed to the audio device.
    void soundStarted();

private:
    class Stream;
    std::unique_ptr<Stream> m_stream;
};

} // namespace radovezu::toolkit
