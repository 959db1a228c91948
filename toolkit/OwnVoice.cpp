#include "OwnVoice.h"

#include "SpokenNumbers.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <mutex>
#include <utility>

namespace radovezu::toolkit {

namespace {

// How long the end of the program waits for the voice's thread. A thread held inside a
// speech server that does not answer is left to end with the program.
constexpr int ShutdownWaitMilliseconds = 1000;
// How long switching the voice on waits for the speech engine to open before it takes the
// computer to have no voice for the program.
constexpr int AnswerWaitMilliseconds = 3000;
// How often the voice looks whether a text that must finish has, while newer ones wait,
// and how long at most: an engine that never tells of the end holds nothing for ever.
constexpr int FinishPollMilliseconds = 100;
constexpr int FinishWaitMilliseconds = 30000;
// Set on a control once its description has been said, for as long as it lives: the hint
// is said on the first arrival in its window.
constexpr char HintSaid[] = "radovezuHintSaid";

struct Utterance {
    QString text;
    QString language;
    bool mustFinish = false;
};

// What is still waiting is stale once something newer comes, unless it must finish.
void dropStale(std::vector<Utterance> &waiting)
{
    std::erase_if(waiting, [](const Utterance &each) { return !each.mustFinish; });
}

// Name and value as one phrase, the description a sentence of its own.
QString focusText(const QAccessibleInterface &focused, bool withDescription)
{
    QStringList parts;
    for (const auto kind : {QAccessible::Name, QAccessible::Value}) {
        const QString part = focused.text(kind).trimmed();
        if (!part.isEmpty() && !parts.contains(part))
            parts.append(part);
    }
    QString text = parts.join(QStringLiteral(", "));
    const QString description =
        withDescription ? focused.text(QAccessible::Description).trimmed() : QString();
    if (!description.isEmpty()) {
        if (!text.isEmpty())
            text += text.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ");
        text += description;
    }
    return text;
}

} // namespace

// What the interface thread asks of the voice's thread: only the newest texts wait, and
// those that must finish.
struct VoiceInbox {
    std::mutex mutex;
    std::vector<Utterance> waiting;
    bool posted = false; // a call to work() is on its way
};

// Lives on the voice's thread, and owns the speech engine there.
class VoiceWorker : public QObject {
    Q_OBJECT
public:
    VoiceWorker(std::shared_ptr<VoiceInbox> inbox, SpeechEngineFactory engines)
        : m_inbox(std::move(inbox))
        , m_engines(std::move(engines))
    {
    }

    void work()
    {
        {
            const std::lock_guard lock(m_inbox->mutex);
            m_inbox->posted = false;
            if (!m_inbox->waiting.empty())
                dropStale(m_held);
            std::ranges::move(m_inbox->waiting, std::back_inserter(m_held));
            m_inbox->waiting.clear();
        }
        if (!m_opened) {
            m_opened = true;
            if (m_engines)
                m_engine = m_engines();
            emit answered(m_engine != nullptr);
        }
        if (!m_engine) {
            m_held.clear();
            return;
        }
        if (m_held.empty())
            return;
        // A text that must finish is heard to its end; what came since waits for it.
        if (m_finishing && m_engine->isSpeaking() &&
            !m_finishingSince.hasExpired(FinishWaitMilliseconds)) {
            retry();
            return;
        }
        m_finishing = false;
        m_engine->cancel();
        for (const Utterance &each : m_held) {
            m_engine->say(each.text, each.language);
            if (each.mustFinish) {
                m_finishing = true;
                m_finishingSince.start();
            }
        }
        m_held.clear();
    }

signals:
    // Whether the speech engine opened.
    void answered(bool available);

private:
    void retry()
    {
        if (!m_retry) {
            m_retry = new QTimer(this);
            m_retry->setSingleShot(true);
            m_retry->setInterval(FinishPollMilliseconds);
            connect(m_retry, &QTimer::timeout, this, &VoiceWorker::work);
        }
        m_retry->start();
    }

    const std::shared_ptr<VoiceInbox> m_inbox;
    const SpeechEngineFactory m_engines;
    std::unique_ptr<SpeechEngine> m_engine;
    std::vector<Utterance> m_held; // waiting for a text that must finish
    QTimer *m_retry = nullptr;
    bool m_opened = false;
    bool m_finishing = false; // the engine was last given a text that must finish
    QElapsedTimer m_finishingSince;
};

OwnVoice::OwnVoice(QWidget *frame, SpeechEngineFactory engines)
    : QObject(frame)
    , m_inbox(std::make_shared<VoiceInbox>())
    , m_thread(new QThread)
    , m_worker(new VoiceWorker(m_inbox, std::move(engines)))
{
    m_thread->setObjectName(QStringLiteral("radovezu voice"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &VoiceWorker::answered, this, &OwnVoice::answered);
    m_answerWait.setSingleShot(true);
    m_answerWait.setInterval(AnswerWaitMilliseconds);
    connect(&m_answerWait, &QTimer::timeout, this, [this] { answered(false); });
}

OwnVoice::~OwnVoice()
{
    finish();
}

OwnVoice *OwnVoice::of(const QWidget *window)
{
    return window ? window->window()->findChild<OwnVoice *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool OwnVoice::finish()
{
    m_answerWait.stop();
    if (m_on)
        switchOn(false);
    if (!m_thread)
        return true;
    if (!m_started) {
        // Never started: nothing of it reached the speech engine.
        delete m_worker;
        delete std::exchange(m_thread, nullptr);
        return true;
    }
    m_thread->quit();
    // The worker goes with the thread's end; a thread still held by the speech engine keeps
    // it, and its inbox, until then, and is left to end with the process.
    if (!m_thread->wait(ShutdownWaitMilliseconds))
        return false;
    delete std::exchange(m_thread, nullptr);
    return true;
}

void OwnVoice::switchOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
        if (m_slider)
            disconnect(m_slider, nullptr, this, nullptr);
        m_slider = nullptr;
        m_focused = nullptr;
        m_valueText.reset();
        return;
    }
    if (!m_thread)
        return; // finished: the program is ending
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
    // Started with the first switch on: a student who never hears the voice never pays for
    // the thread, nor for the speech server.
    if (!std::exchange(m_started, true)) {
        m_thread->start();
        m_answerWait.start();
        const std::lock_guard lock(m_inbox->mutex);
        if (!std::exchange(m_inbox->posted, true))
            QMetaObject::invokeMethod(m_worker, &VoiceWorker::work, Qt::QueuedConnection);
    }
}

void OwnVoice::hear(const QString &text, Importance importance)
{
    if (!m_on || text.isEmpty())
        return;
    m_announced.push_back({text, importance});
    sayLater();
}

void OwnVoice::focusMoved(QWidget *now)
{
    if (m_slider)
        disconnect(m_slider, nullptr, this, nullptr);
    m_slider = nullptr;
    m_valueText.reset();
    m_focused = now;
    if (!now)
        return;
    if (auto *slider = qobject_cast<QAbstractSlider *>(now)) {
        m_slider = slider;
        connect(slider, &QAbstractSlider::valueChanged, this, &OwnVoice::valueMoved);
    }
    sayLater();
}

QString OwnVoice::focusedText()
{
    QWidget *focused = std::exchange(m_focused, nullptr);
    QAccessibleInterface *reached =
        focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    if (!reached)
        return {};
    if (QAccessibleInterface *child = reached->focusChild())
        reached = child;
    const bool firstArrival = !focused->property(HintSaid).toBool();
    focused->setProperty(HintSaid, true);
    return focusText(*reached, firstArrival);
}

void OwnVoice::valueMoved()
{
    QAccessibleInterface *moved =
        m_slider ? QAccessible::queryAccessibleInterface(m_slider) : nullptr;
    if (!moved)
        return;
    QString value = moved->text(QAccessible::Value);
    if (value.isEmpty() && moved->valueInterface())
        value = moved->valueInterface()->currentValue().toString();
    if (value.isEmpty())
        return;
    m_valueText = value;
    sayLater();
}

void OwnVoice::sayLater()
{
    if (!std::exchange(m_sayPosted, true))
        QMetaObject::invokeMethod(this, &OwnVoice::sayNow, Qt::QueuedConnection);
}

void OwnVoice::sayNow()
{
    m_sayPosted = false;
    const QString language = QLocale::languageToCode(spokenLanguage().language());
    std::vector<Utterance> batch;
    // The focused control as it stands now, its value too, a move of it in the same turn
    // included.
    if (const QString focused = focusedText(); !focused.isEmpty())
        batch.push_back({focused, language});
    for (const Said &said : m_announced)
        batch.push_back({said.text, language, said.importance == Importance::MustFinish});
    // An announcement made as a cursor moves tells its value itself.
    if (batch.empty() && m_valueText)
        batch.push_back({*m_valueText, language});
    m_valueText.reset();
    m_announced.clear();
    if (batch.empty() || !m_thread || !m_started)
        return;
    const std::lock_guard lock(m_inbox->mutex);
    dropStale(m_inbox->waiting);
    std::ranges::move(batch, std::back_inserter(m_inbox->waiting));
    if (!std::exchange(m_inbox->posted, true))
        QMetaObject::invokeMethod(m_worker, &VoiceWorker::work, Qt::QueuedConnection);
}

void OwnVoice::answered(bool available)
{
    m_answerWait.stop();
    // The first answer settles it, or the end of the wait for one.
    if (std::exchange(m_answered, true))
        return;
    m_canSpeak = available;
    if (!available) {
        switchOn(false);
        emit noVoiceFound();
    }
}

} // namespace radovezu::toolkit

#include "OwnVoice.moc"
