/*
 * Speaks through SAPI on Windows: openSystemSpeechEngine starts COM on the calling thread and
 * creates a voice, which Sapi owns and releases before undoing COM. Voices are found by
 * enumerating voice tokens whose language attribute matches the one languageAttribute builds, and
 * say looks one up only when the language changes. Speech is queued asynchronously, so say and
 * cancel return at once, and isSpeaking polls without waiting.
 */
#include "SpeechEngine.h"

#include <QLocale>

#include <windows.h>

#include <sapi.h>
#include <sphelper.h>

namespace radovezu::toolkit {

namespace {

// The language attribute SAPI's voice tokens carry: the Windows language number of the
// language's main country in hexadecimal ("407" for German); a bare "de" would give the
// neutral 7, which no voice carries.
QString languageAttribute(const QString &language)
{
    // QLocale("de").name() gives "de_DE"; LocaleNameToLCID reads the dashed form "de-DE".
    const QString name = QLocale(language).name().replace(QLatin1Char('_'), QLatin1Char('-'));
    const LCID lcid = LocaleNameToLCID(reinterpret_cast<LPCWSTR>(name.utf16()), 0);
    return QStringLiteral("Language=%1").arg(LANGIDFROMLCID(lcid), 0, 16);
}

class Sapi final : public SpeechEngine {
public:
    Sapi(bool comStarted, ISpVoice *voice)
        : m_comStarted(comStarted)
        , m_voice(voice)
    {
    }

    ~Sapi() override
    {
        // The voice is released before COM is uninitialized on this thread, since releasing it
        // afterwards would call into a COM already shut down.
        m_voice->Release();
        if (m_comStarted)
            CoUninitialize();
    }

    void say(const QString &text, const QString &language) override
    {
        // The language is recorded even where it has no voice, so the lookup is not repeated on
        // each say and the previous voice stays.
        if (language != m_language) {
            m_language = language;
            if (ISpObjectToken *token = tokenFor(language)) {
                m_voice->SetVoice(token);
                // The token holds a reference owned here, dropped once it is handed to the voice.
                token->Release();
            }
        }
        m_voice->Speak(reinterpret_cast<LPCWSTR>(text.utf16()), SPF_ASYNC | SPF_IS_NOT_XML,
                       nullptr);
    }

    // A null text with a purge stops current speech and drops what is queued, queueing nothing
    // new.
    void cancel() override { m_voice->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr); }

    // A timeout of zero only polls: S_FALSE means speech is still going on.
    bool isSpeaking() override { return m_voice->WaitUntilDone(0) == S_FALSE; }

    QStringList voices(const QString &language) override
    {
        QStringList named;
        IEnumSpObjectTokens *tokens = nullptr;
        const QString wanted = languageAttribute(language);
        if (FAILED(SpEnumTokens(SPCAT_VOICES, reinterpret_cast<LPCWSTR>(wanted.utf16()), nullptr,
                                &tokens)))
            return named;
        ISpObjectToken *token = nullptr;
        while (tokens->Next(1, &token, nullptr) == S_OK) {
            WCHAR *description = nullptr;
            if (SUCCEEDED(SpGetDescription(token, &description))) {
                named.append(QString::fromWCharArray(description));
                CoTaskMemFree(description);
            }
            token->Release();
        }
        tokens->Release();
        return named;
    }

private:
    // The first voice of the language, or null where the system has none.
    static ISpObjectToken *tokenFor(const QString &language)
    {
        IEnumSpObjectTokens *tokens = nullptr;
        const QString wanted = languageAttribute(language);
        if (FAILED(SpEnumTokens(SPCAT_VOICES, reinterpret_cast<LPCWSTR>(wanted.utf16()), nullptr,
                                &tokens)))
            return nullptr;
        ISpObjectToken *token = nullptr;
        // Anything but S_OK means no token was handed back, so null tells the caller there is
        // none.
        if (tokens->Next(1, &token, nullptr) != S_OK)
            token = nullptr;
        tokens->Release();
        return token;
    }

    const bool m_comStarted;
    ISpVoice *const m_voice;
    QString m_language;
};

} // namespace

std::unique_ptr<SpeechEngine> openSystemSpeechEngine()
{
    // On the voice's own thread, which nothing else of the program uses for COM.
    const HRESULT started = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // S_FALSE, COM already started on this thread, also succeeds and also needs its matching
    // CoUninitialize.
    const bool comStarted = SUCCEEDED(started);
    ISpVoice *voice = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                reinterpret_cast<void **>(&voice)))) {
        if (comStarted)
            CoUninitialize();
        return nullptr;
    }
    return std::make_unique<Sapi>(comStarted, voice);
}

} // namespace radovezu::toolkit
