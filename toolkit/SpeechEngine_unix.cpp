#include "SpeechEngine.h"

#include <libspeechd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

namespace radovezu::toolkit {

namespace {

// speech-dispatcher tells of a message's end from a thread of its own, naming only the
// connection's client number: how far each open connection has been heard is kept here, by
// that number, for as long as the connection is open. The server numbers messages in the
// order they are said and ends them in that order, a cancel ending all of them.
struct Heard {
    std::size_t lastSaid = 0;  // the number of the last message handed over
    std::size_t lastEnded = 0; // the highest number the server has ended or cancelled
};

struct HeardByClient {
    std::mutex mutex;
    std::map<std::size_t, Heard> clients;

    static HeardByClient &all()
    {
        static HeardByClient all;
        return all;
    }
};

void messageEnded(std::size_t message, std::size_t client, SPDNotificationType)
{
    HeardByClient &heard = HeardByClient::all();
    const std::lock_guard lock(heard.mutex);
    const auto found = heard.clients.find(client);
    if (found != heard.clients.end())
        found->second.lastEnded = std::max(found->second.lastEnded, message);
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
        HeardByClient &heard = HeardByClient::all();
        const std::lock_guard lock(heard.mutex);
        heard.clients[m_client] = {};
    }

    ~SpeechDispatcher() override
    {
        spd_close(m_connection);
        HeardByClient &heard = HeardByClient::all();
        const std::lock_guard lock(heard.mutex);
        heard.clients.erase(m_client);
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
        const int message = spd_say(m_connection, SPD_TEXT, text.toUtf8().constData());
        if (message > 0) {
            HeardByClient &heard = HeardByClient::all();
            const std::lock_guard lock(heard.mutex);
            Heard &client = heard.clients[m_client];
            client.lastSaid = std::max(client.lastSaid, std::size_t(message));
        }
    }

    void cancel() override { spd_cancel(m_connection); }

    bool isSpeaking() override
    {
        HeardByClient &heard = HeardByClient::all();
        const std::lock_guard lock(heard.mutex);
        const Heard &client = heard.clients[m_client];
        return client.lastEnded < client.lastSaid;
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
