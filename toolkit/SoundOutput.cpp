#include "SoundOutput.h"

#include "SoundStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

namespace radovezu::toolkit {

namespace {

// How long the end of the program waits for the sound's thread. A thread held inside a
// sound server that does not answer is left to end with the program.
constexpr int ShutdownWaitMilliseconds = 1000;

// Where the sound module is: as installed, in its place beside the program; a program run
// from the build tree (a test, say) finds it where it was built. An installed program looks
// nowhere else, so that no folder outside the installation can hand it a module.
QString soundModuleFile()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString buildTree = QStringLiteral(RADOVEZU_BUILD_TREE);
    const QDir folder =
        programFolder.startsWith(buildTree + u'/')
            ? QDir(buildTree).filePath(QStringLiteral(RADOVEZU_SOUND_MODULE_DIR))
            : QDir(programFolder).filePath(QStringLiteral(RADOVEZU_SOUND_MODULE_FROM_PROGRAM));
    return folder.filePath(QStringLiteral(RADOVEZU_SOUND_MODULE_FILE));
}

// Qt keeps a module loaded, and its one instance, once it has been asked for it. The file
// is named whole: QPluginLoader, given a name it cannot find, would go on to try others.
SoundDevice *loadSoundDevice()
{
    const QString file = soundModuleFile();
    if (!QFileInfo(file).isFile())
        return nullptr;
    QPluginLoader loader(file);
    return qobject_cast<SoundDevice *>(loader.instance());
}

} // namespace

// What the interface thread asks of the sound's thread. Only the newest sound waits: a
// thread held up by the sound system finds the latest request when it comes back, not
// every key pressed meanwhile.
struct SoundInbox {
    std::mutex mutex;
    std::optional<model::Sound> sound;
    std::uint64_t number = 0; // the newest sound's, counted from 1
    bool stop = false;
    bool prepare = false;
    bool posted = false; // a call to work() is on its way
    // The newest sound whose last part has been handed over, or that was dropped.
    std::atomic<std::uint64_t> finished{0};
};

// Lives on the sound's thread, and owns everything there that touches the sound system.
class SoundWorker : public QObject {
    Q_OBJECT
public:
    explicit SoundWorker(std::shared_ptr<SoundInbox> inbox)
        : m_inbox(std::move(inbox))
    {
    }

    // Takes what the inbox holds and does it.
    void work()
    {
        std::optional<model::Sound> sound;
        std::uint64_t number = 0;
        bool stop = false;
        bool prepare = false;
        {
            const std::lock_guard lock(m_inbox->mutex);
            sound.swap(m_inbox->sound);
            number = m_inbox->number;
            stop = std::exchange(m_inbox->stop, false);
            prepare = std::exchange(m_inbox->prepare, false);
            m_inbox->posted = false;
        }
        if (stop && m_stream)
            m_stream->stop();
        if (!sound && !prepare)
            return;
        SoundStream *open = stream();
        bool available = false;
        if (open) {
            m_current = number;
            available = sound ? open->play(std::move(*sound)) : open->prepare();
        } else if (sound) {
            m_inbox->finished = number;
        }
        if (prepare || available != m_lastFound) {
            m_lastFound = available;
            emit found(available);
        }
    }

signals:
    void started();
    void found(bool available);

private:
    // The stream, from the sound module loaded on first use; null where there is none.
    SoundStream *stream()
    {
        if (!m_stream && !m_noModule) {
            SoundDevice *device = loadSoundDevice();
            m_noModule = !device;
            if (device)
                m_stream =
                    device->openStream({.started = [this] { emit started(); },
                                        .finished = [this] { m_inbox->finished = m_current; },
                                        .lost =
                                            [this] {
                                                m_lastFound = false;
                                                emit found(false);
                                            }});
        }
        return m_stream.get();
    }

    const std::shared_ptr<SoundInbox> m_inbox;
    std::unique_ptr<SoundStream> m_stream;
    std::uint64_t m_current = 0; // the number of the sound the stream plays
    bool m_noModule = false;
    bool m_lastFound = false;
};

SoundOutput::SoundOutput(QObject *parent)
    : QObject(parent)
    , m_inbox(std::make_shared<SoundInbox>())
    , m_thread(new QThread)
    , m_worker(new SoundWorker(m_inbox))
{
    m_thread->setObjectName(QStringLiteral("radovezu sound"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SoundWorker::started, this, &SoundOutput::soundStarted);
    connect(m_worker, &SoundWorker::found, this, &SoundOutput::found);
}

SoundOutput::~SoundOutput()
{
    finish();
}

bool SoundOutput::finish()
{
    if (!m_thread)
        return true;
    if (!m_thread->isRunning()) {
        // Never started: nothing of it reached the sound system.
        delete m_worker;
        delete std::exchange(m_thread, nullptr);
        return true;
    }
    m_thread->quit();
    // The worker goes with the thread's end; a thread still held by the sound system keeps
    // it, and its inbox, until then, and is left to end with the process.
    if (!m_thread->wait(ShutdownWaitMilliseconds))
        return false;
    delete std::exchange(m_thread, nullptr);
    return true;
}

bool SoundOutput::isInstalled()
{
    return QFileInfo(soundModuleFile()).isFile();
}

void SoundOutput::play(model::Sound sound)
{
    ask([&sound](SoundInbox &inbox) {
        inbox.sound = std::move(sound);
        ++inbox.number;
        inbox.stop = false;
    });
}

void SoundOutput::prepare()
{
    ask([](SoundInbox &inbox) { inbox.prepare = true; });
}

void SoundOutput::stop()
{
    if (!m_thread || !m_thread->isRunning())
        return;
    ask([this](SoundInbox &inbox) {
        inbox.sound.reset();
        inbox.stop = true;
        m_stoppedAt = inbox.number;
    });
}

void SoundOutput::ask(const std::function<void(SoundInbox &)> &change)
{
    if (!m_thread)
        return; // finished: the program is ending
    // Started with the first sound: a student who never hears the curve never pays for
    // the thread.
    if (!m_thread->isRunning())
        m_thread->start();
    const std::lock_guard lock(m_inbox->mutex);
    change(*m_inbox);
    if (!std::exchange(m_inbox->posted, true))
        QMetaObject::invokeMethod(m_worker, &SoundWorker::work, Qt::QueuedConnection);
}

bool SoundOutput::isPlaying() const
{
    const std::lock_guard lock(m_inbox->mutex);
    return m_inbox->number > m_stoppedAt && m_inbox->finished < m_inbox->number;
}

void SoundOutput::found(bool available)
{
    m_availability = available ? Availability::Available : Availability::Unavailable;
    emit availabilityFound(m_availability);
}

} // namespace radovezu::toolkit

#include "SoundOutput.moc"
