#include "SoundOutput.h"

#include "SoundStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace radovezu::toolkit {

namespace {

// Where the sound module is: as installed, in its place beside the program; a program run
// from the build tree (a test, say) finds it where it was built. An installed program looks
// nowhere else, so that no folder outside the installation can hand it a module.
QString soundModulePath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(RADOVEZU_BUILD_TREE);
    const QDir folder =
        programFolder.startsWith(buildTree + u'/')
            ? QDir(buildTree).filePath(QStringLiteral(RADOVEZU_SOUND_MODULE_DIR))
            : QDir(programFolder).filePath(QStringLiteral(RADOVEZU_SOUND_MODULE_FROM_PROGRAM));
    return folder.filePath(QStringLiteral(RADOVEZU_SOUND_MODULE));
}

// Qt keeps a module loaded, and its one instance, once it has been asked for it.
SoundDevice *loadSoundDevice()
{
    QPluginLoader loader(soundModulePath());
    return qobject_cast<SoundDevice *>(loader.instance());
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

} // namespace radovezu::toolkit
