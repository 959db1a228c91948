#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace radovezu::toolkit {

class SoundStream;

// Short sounds, one after another, through one audio stream opened on first use and kept
// open: stopping and restarting a stream for each sound loses sounds on some systems. A
// new sound replaces whatever of the last one has not been played. The sound system is
// loaded only then, from the program's sound module. A machine without a sound device, a
// sound system that fails, or a program installed without its sound module leaves it
// silent: nothing is shown, and the program goes on.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    // Samples are interleaved stereo, 16 bits, left first, at this rate.
    explicit SoundOutput(int sampleRate, QObject *parent = nullptr);
    ~SoundOutput() override;

    void play(std::vector<std::int16_t> samples);
    // Opens the stream ahead of the first sound, which then starts at once.
    void prepare();
    // Drops what has not been handed to the device yet.
    void stop();
    // Whether any of the last sound is still waiting to be handed to the device.
    bool isPlaying() const;

signals:
    // The first part of a sound has been handed to the audio device.
    void soundStarted();

private:
    // The stream, opened from the sound module on first use; null before, and where it
    // cannot be.
    SoundStream *stream();

    const int m_sampleRate;
    std::unique_ptr<SoundStream> m_stream;
    bool m_unavailable = false;
};

} // namespace radovezu::toolkit
