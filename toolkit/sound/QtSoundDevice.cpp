// The sound module: the one part of the program that links Qt Multimedia, loaded the first
// time there is a sound to play. It runs on the sound's own thread, where waiting for the
// sound system holds up nothing else.
#include "toolkit/SoundStream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace radovezu::toolkit {

namespace {

// The device takes a frame as the tones are made, in 16 bits.
static_assert(sizeof(model::StereoFrame) == 2 * sizeof(std::int16_t));

// The device's buffer: a new sound waits behind no more than this of the one before it.
constexpr int BufferMilliseconds = 50;
// How often the device is asked what it takes: well inside the buffer.
constexpr int FeedMilliseconds = 5;
// A stream that runs dry waits for its whole buffer to fill again before it plays, which
// a short sound alone never does; so between sounds it is fed silence, for as long as a
// student is likely to go on with the keys.
constexpr int KeepRunningMilliseconds = 3000;

// The sink and what is still to be handed to it.
class SinkStream final : public SoundStream {
public:
    explicit SinkStream(SoundEvents events)
        : m_events(std::move(events))
    {
        m_feed.setInterval(FeedMilliseconds);
        m_feed.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_feed, &QTimer::timeout, &m_feed, [this] { feed(); });
    }

    ~SinkStream() override { close(); }

    bool play(model::Sound sound) override
    {
        if (!open()) {
            m_events.finished();
            return false;
        }
        m_pending = inStreamFormat(sound);
        m_soundStarted = false;
        feed();
        return true;
    }

    bool prepare() override
    {
        if (!open())
            return false;
        m_silence = 0;
        if (!m_running)
            feed();
        return true;
    }

    void stop() override
    {
        if (!m_pending.isEmpty()) {
            m_pending.clear();
            m_events.finished();
        }
    }

private:
    // Opens the stream where it is not open; false where there is no device to open it
    // on. A stream that failed is opened afresh, on the device that is the default now.
    bool open()
    {
        if (m_device)
            return true;
        close();
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull())
            return false;
        // The samples as they are made; where the system cannot convert them for its mixer
        // (Wine has no converter of Windows' own), the same in floating point, which
        // mixers take as they are.
        for (const QAudioFormat::SampleFormat sampleFormat :
             {QAudioFormat::Int16, QAudioFormat::Float}) {
            if (start(output, sampleFormat)) {
                QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &m_feed, [this] {
                    if (m_sink->error() == QAudio::OpenError ||
                        m_sink->error() == QAudio::FatalError)
                        lose();
                });
                return true;
            }
        }
        return false;
    }

    bool start(const QAudioDevice &output, QAudioFormat::SampleFormat sampleFormat)
    {
        QAudioFormat format;
        format.setSampleRate(model::ToneSampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(sampleFormat);
        if (!output.isFormatSupported(format))
            return false;
        m_sink = std::make_unique<QAudioSink>(output, format);
        m_sink->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
        m_device = m_sink->start();
        if (!m_device || m_sink->error() != QAudio::NoError) {
            m_device = nullptr;
            m_sink.reset();
            return false;
        }
        m_format = format;
        m_keepRunning = format.bytesForDuration(KeepRunningMilliseconds * 1000);
        return true;
    }

    QByteArray inStreamFormat(const model::Sound &sound) const
    {
        if (m_format.sampleFormat() == QAudioFormat::Int16)
            return QByteArray(reinterpret_cast<const char *>(sound.data()),
                              static_cast<qsizetype>(sound.size() * sizeof(model::StereoFrame)));
        const std::vector<float> samples = model::floatSamples(sound);
        return QByteArray(reinterpret_cast<const char *>(samples.data()),
                          static_cast<qsizetype>(samples.size() * sizeof(float)));
    }

    // The device is gone: what waited is dropped, and the next sound opens the stream
    // again. The sink itself goes only then, not inside its own signal.
    void lose()
    {
        if (!m_device)
            return;
        m_device = nullptr;
        m_running = false;
        m_feed.stop();
        const bool wasPlaying = !m_pending.isEmpty();
        m_pending.clear();
        if (wasPlaying)
            m_events.finished();
        m_events.lost();
    }

    void close()
    {
        m_device = nullptr;
        m_running = false;
        m_feed.stop();
        if (m_sink) {
            m_sink->disconnect();
            m_sink->stop();
            m_sink.reset();
        }
    }

    // Hands the device all it takes now, in whole frames: the sound waiting, and silence
    // after it.
    void feed()
    {
        if (!m_device)
            return;
        // No more than the buffer asked for: a stream just opened may offer far more, and
        // the silence after a first sound would hold back the next one as long.
        const qint64 room = std::min(m_sink->bytesFree(), m_sink->bufferSize()) /
                            m_format.bytesPerFrame() * m_format.bytesPerFrame();
        if (room == 0)
            return;
        if (m_pending.isEmpty() && m_silence >= m_keepRunning) {
            // Long enough without a sound: the stream may run dry, and the next sound
            // starts it again.
            m_running = false;
            m_feed.stop();
            return;
        }
        QByteArray chunk = m_pending.left(room);
        const qint64 sound = chunk.size();
        chunk.append(QByteArray(room - sound, '\0'));
        const qint64 written = m_device->write(chunk);
        if (written < 0) {
            lose();
            return;
        }
        const qint64 soundWritten = std::min(written, sound);
        m_pending.remove(0, soundWritten);
        m_silence = soundWritten > 0 ? 0 : m_silence + written;
        if (!m_running) {
            m_running = true;
            m_feed.start();
        }
        if (soundWritten > 0 && !m_soundStarted) {
            m_soundStarted = true;
            m_events.started();
        }
        if (soundWritten > 0 && m_pending.isEmpty())
            m_events.finished();
    }

    const SoundEvents m_events;
    std::unique_ptr<QAudioSink> m_sink;
    QAudioFormat m_format;         // the sink's
    QIODevice *m_device = nullptr; // the sink's, while it is open
    QByteArray m_pending;
    QTimer m_feed;
    qint64 m_keepRunning = 0;    // bytes of silence
    qint64 m_silence = 0;        // bytes of silence handed over since the last sound
    bool m_running = false;      // the stream is being kept fed
    bool m_soundStarted = false; // some of the current sound has been handed over
};

} // namespace

class QtSoundDevice : public QObject, public SoundDevice {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RADOVEZU_SOUND_DEVICE_IID)
    Q_INTERFACES(radovezu::toolkit::SoundDevice)
public:
    std::unique_ptr<SoundStream> openStream(SoundEvents events) override
    {
        return std::make_unique<SinkStream>(std::move(events));
    }
};

} // namespace radovezu::toolkit

#include "QtSoundDevice.moc"
