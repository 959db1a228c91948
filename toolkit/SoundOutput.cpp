#include "SoundOutput.h"

#include "SoundStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace radovezu::toolkit {

namespace {

// The sound module as installed beside the program, or as built.
SoundDevice *loadSoundDevice()
{
    static SoundDevice *const device = []() -> SoundDevice * {
        const QDir program(QCoreApplication::applicationDirPath());
        for (const QString &folder :
             {program.filePath(QStringLiteral(RADOVEZU_SOUND_MODULE_FROM_PROGRAM)),
              QStringLiteral(RADOVEZU_SOUND_MODULE_BUILT)}) {
            QPluginLoader loader(QDir(folder).filePath(QStringLiteral(RADOVEZU_SOUND_MODULE)));
            if (auto *found = qobject_cast<SoundDevice *>(loader.instance()))
                return found;
        }
        return nullptr;
    }();
    return device;
}

} // namespace

SoundOutput::SoundOutput(int sampleRate, QObject *parent)
    : QObject(parent)
    , m_sampleRate(sampleRate)
{
}

SoundOutput::~SoundOutput() = default;

SoundStream *SoundOutput::stream()
{
    if (!m_stream && !m_unavailable) {
        if (SoundDevice *device = loadSoundDevice())
            m_stream = device->openStream(m_sampleRate, [this] { emit soundStarted(); });
        m_unavailable = !m_stream;
    }
    return m_stream.get();
}

void SoundOutput::play(std::vector<std::int16_t> samples)
{
    if (SoundStream *open = stream())
        open->play(std::move(samples));
}

void SoundOutput::prepare()
{
    if (SoundStream *open = stream())
        open->prepare();
}

void SoundOutput::stop()
{
    if (m_stream)
        m_stream->stop();
}

bool SoundOutput::isPlaying() const
{
    return m_stream && m_stream->isPlaying();
}

bool SoundOutput::isWorking() const
{
    return !m_unavailable && (!m_stream || m_stream->isWorking());
}

} // namespace radovezu::toolkit
