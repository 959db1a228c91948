// The sound module: the one part of the program that links Qt Multimedia, loaded the first
// time there is a sound to play.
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
    SinkStream(int sampleRate, std::function<void()> started)
        : m_sampleRate(sampleRate)
        , m_started(std::move(started))
    {
        m_feed.setInterval(FeedMilliseconds);
        m_feed.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_feed, &QTimer::timeout, &m_feed, [this] { feed(); });
    }

    ~SinkStream() override
    {
        if (m_sink)
            m_sink->stop();
    }

    void play(std::vector<std::int16_t> samples) override
    {
        if (!open())
            return;
        m_pending = inStreamFormat(samples);
        m_soundStarted = false;
        feed();
    }

    void prepare() override
    {
        if (!open())
            return;
        m_silence = 0;
        if (!m_running)
            feed();
    }

    void stop() override { m_pending.clear(); }

    bool isPlaying() const override { return !m_pending.isEmpty(); }

private:
    // Opens the stream on first use; false where there is none to open.
    bool open()
    {
        if (m_failed)
            return false;
        if (m_device)
            return true;
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull())
            return fail();
        // The samples as they are made; where the system cannot convert them for its mixer
        // (Wine has no converter of Windows' own), the same in floating point, which
        // mixers take as they are.
        for (const QAudioFormat::SampleFormat sampleFormat :
             {QAudioFormat::Int16, QAudioFormat::Float}) {
            if (start(output, sampleFormat)) {
                QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(), [this] {
                    if (m_sink->error() == QAudio::OpenError ||
                        m_sink->error() == QAudio::FatalError)
                        fail();
                });
                return true;
            }
        }
        return fail();
    }

    bool start(const QAudioDevice &output, QAudioFormat::SampleFormat sampleFormat)
    {
        QAudioFormat format;
        format.setSampleRate(m_sampleRate);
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

    QByteArray inStreamFormat(const std::vector<std::int16_t> &samples) const
    {
        if (m_format.sampleFormat() == QAudioFormat::Int16)
            return QByteArray(reinterpret_cast<const char *>(samples.data()),
                              static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
        std::vector<float> converted(samples.size());
        std::transform(samples.begin(), samples.end(), converted.begin(),
                       [](std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; });
        return QByteArray(reinterpret_cast<const char *>(converted.data()),
                          static_cast<qsizetype>(converted.size() * sizeof(float)));
    }

    bool fail()
    {
        m_failed = true;
        m_device = nullptr;
        m_pending.clear();
        m_feed.stop();
        return false;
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
            fail();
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
            m_started();
        }
    }

    const int m_sampleRate;
    const std::function<void()> m_started;
    std::unique_ptr<QAudioSink> m_sink;
    QAudioFormat m_format;         // the sink's
    QIODevice *m_device = nullptr; // the sink's, while it is open
    QByteArray m_pending;
    QTimer m_feed;
    qint64 m_keepRunning = 0;    // bytes of silence
    qint64 m_silence = 0;        // bytes of silence handed over since the last sound
    bool m_running = false;      // the stream is being kept fed
    bool m_soundStarted = false; // some of the current sound has been handed over
    bool m_failed = false;
};

} // namespace

class QtSoundDevice : public QObject, public SoundDevice {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RADOVEZU_SOUND_DEVICE_IID)
    Q_INTERFACES(radovezu::toolkit::SoundDevice)
public:
    std::unique_ptr<SoundStream> openStream(int sampleRate, std::function<void()> started) override
    {
        return std::make_unique<SinkStream>(sampleRate, std::move(started));
    }
};

} // namespace radovezu::toolkit

#include "QtSoundDevice.moc"
