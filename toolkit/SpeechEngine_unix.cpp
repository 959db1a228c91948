#include "SpeechEngine.h"

#include <libspeechd.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace radovezu::toolkit {

namespace {

// speech-dispatcher tells of a message's end from a thread of its own, naming only the
// connection's client number: what each open connection still has to speak is kept here,
// by that number, for as long as the connection is open.
struct Unfinished {
    std::mutex mutex;
    std::map<std::size_t, int> messages;

    static Unfinished &counts()
    {
        static Unfinished counts;
        return counts;
    }
};

void messageEnded(std::size_t, std::size_t client, SPDNotificationType)
{
    Unfinished &unfinished = Unfinished::counts();
    const std::lock_guard lock(unfinished.mutex);
    const auto found = unfinished.messages.find(client);
    if (found != unfinished.messages.end() && found->second > 0)
        --found->second;
}

class SpeechDispatcher final : public SpeechEngine {
public:
    explicit SpeechDispatcher(SPDConnection *connection)
        : m_connection(connection)
        , m_client(std::size_t(spd_get_client_id(connection)))
    {
        // Commas, full stops and the like are read as pauses, never as words.
        spd_set_punctuation(m_connection, SPD_PUNCT_NONE);
        m_connection->callback_end = messageEnded;
        m_connection->callback_cancel = messageEnded;
        spd_set_notification_on(m_connection, SPD_END);
        spd_set_notification_on(m_connection, SPD_CANCEL);
        Unfinished &unfinished = Unfinished::counts();
        const std::lock_guard lock(unfinished.mutex);
        unfinished.messages[m_client] = 0;
    }

    ~SpeechDispatcher() override
    {
        spd_close(m_connection);
        Unfinished &unfinished = Unfinished::counts();
        const std::lock_guard lock(unfinished.mutex);
        unfinished.messages.erase(m_client);
    }

    void say(const QString &text, const QString &language) override
    {
        if (language != m_language) {
            m_language = language;
            spd_set_language(m_connection, language.toUtf8().constData());
            const QStringList named = voices(language);
            if (!named.isEmpty())
                spd_set_synthesis_voice(m_connection, named.front().toUtf8().constData());
        }
        {
            Unfinished &unfinished = Unfinished::counts();
            const std::lock_guard lock(unfinished.mutex);
            ++unfinished.messages[m_client];
        }
        if (spd_say(m_connection, SPD_TEXT, text.toUtf8().constData()) < 0) {
            Unfinished &unfinished = Unfinished::counts();
            const std::lock_guard lock(unfinished.mutex);
            --unfinished.messages[m_client];
        }
    }

    void cancel() override { spd_cancel(m_connection); }

    bool isSpeaking() override
    {
        Unfinished &unfinished = Unfinished::counts();
        const std::lock_guard lock(unfinished.mutex);
        return unfinished.messages[m_client] > 0;
    }

    QStringList voices(const QString &language) override
    {
        QStringList named;
        SPDVoice **listed = spd_list_synthesis_voices(m_connection);
        if (!listed)
            return named;
        for (SPDVoice **voice = listed; *voice; ++voice) {
            const QString spoken = QString::fromUtf8((*voice)->language);
            if (spoken == language || spoken.startsWith(language + u'-'))
                named.append(QString::fromUtf8((*voice)->name));
        }
        free_spd_voices(listed);
        return named;
    }

private:
    SPDConnection *const m_connection;
    const std::size_t m_client;
    QString m_language;
};

} // namespace

std::unique_ptr<SpeechEngine> openSystemSpeechEngine()
{
    char *error = nullptr;
    // Threaded: the library reads the server's answers and notifications on a thread of
    // its own. A server that is not running is started, as screen readers start it.
    SPDConnection *connection =
        spd_open2("radovezu", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    std::free(error);
    if (!connection)
        return nullptr;
    return std::make_unique<SpeechDispatcher>(connection);
}

} // namespace radovezu::toolkit
