#include "SoundOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace radovezu::toolkit {

namespace {

constexpr int BytesPerFrame = 2 * sizeof(std::int16_t);
// The device's buffer: short, so that a key's sound starts within a few tens of
// milliseconds, and long enough that a busy moment of the program leaves no gap.
constexpr int BufferMilliseconds = 50;
// How often the rest of a sound is handed over: well inside the buffer.
constexpr int FeedMilliseconds = 10;

} // namespace

// The sink and what is still to be handed to it.
class SoundOutput::Stream {
public:
    Stream(int sampleRate, SoundOutput &owner)
        : m_sampleRate(sampleRate)
        , m_owner(owner)
    {
        m_feed.setInterval(FeedMilliseconds);
        m_feed.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_feed, &QTimer::timeout, &owner, [this] { feed(); });
    }

    ~Stream()
    {
        if (m_sink)
            m_sink->stop();
    }

    void play(std::vector<std::int16_t> samples)
    {
        if (!open())
            return;
        m_pending = QByteArray(reinterpret_cast<const char *>(samples.data()),
                               static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
        if (feed() > 0)
            emit m_owner.soundStarted();
        if (!m_pending.isEmpty())
            m_feed.start();
    }

    void stop()
    {
        m_pending.clear();
        m_feed.stop();
    }

    bool isPlaying() const { return !m_pending.isEmpty(); }
    bool isWorking() const { return !m_failed; }

private:
    // Opens the stream on first use; false where there is none to open.
    bool open()
    {
        if (m_failed)
            return false;
        if (m_device)
            return true;
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(m_sampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (output.isNull() || !output.isFormatSupported(format))
            return fail();
        m_sink = std::make_unique<QAudioSink>(output, format);
        m_sink->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
        QObject::connect(m_sink.get(), &QAudioSink::stateChanged, &m_owner, [this] {
            if (m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError)
                fail();
        });
        m_device = m_sink->start();
        if (!m_device || m_sink->error() != QAudio::NoError)
            return fail();
        return true;
    }

    bool fail()
    {
        m_failed = true;
        m_device = nullptr;
        m_pending.clear();
        m_feed.stop();
        return false;
    }

    // Hands over as much as the device takes now, in whole frames; the bytes handed over.
    qint64 feed()
    {
        if (!m_device || m_pending.isEmpty()) {
            m_feed.stop();
            return 0;
        }
        const qint64 room = m_sink->bytesFree() / BytesPerFrame * BytesPerFrame;
        const qint64 written = room > 0 ? m_device->write(m_pending.constData(),
                                                          std::min(room, qint64(m_pending.size())))
                                        : 0;
        if (written < 0)
            return fail(), 0;
        m_pending.remove(0, written);
        if (m_pending.isEmpty())
            m_feed.stop();
        return written;
    }

    const int m_sampleRate;
    SoundOutput &m_owner;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_device = nullptr; // the sink's, while it is open
    QByteArray m_pending;
    QTimer m_feed;
    bool m_failed = false;
};

SoundOutput::SoundOutput(int sampleRate, QObject *parent)
    : QObject(parent)
    , m_stream(std::make_unique<Stream>(sampleRate, *this))
{
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::play(std::vector<std::int16_t> samples)
{
    m_stream->play(std::move(samples));
}

void SoundOutput::stop()
{
    m_stream->stop();
}

bool SoundOutput::isPlaying() const
{
    return m_stream->isPlaying();
}

bool SoundOutput::isWorking() const
{
    return m_stream->isWorking();
}

} // namespace radovezu::toolkit
