#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace radovezu::toolkit {

// The system's speech synthesizer, as the program's own voice uses it. Every call, its
// opening too, runs on the voice's own thread: a speech server that is slow or hangs holds
// up that thread only.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Speaks text in a language ("de", "en"), after whatever it is speaking, in a voice of
    // that language where it has one; punctuation is never named.
    virtual void say(const QString &text, const QString &language) = 0;
    // Stops what it speaks and drops what waits.
    virtual void cancel() = 0;
    // Whether anything it was given is still being spoken.
    virtual bool isSpeaking() = 0;
    // The names of its voices for a language.
    virtual QStringList voices(const QString &language) = 0;
};

// Opens a speech engine; null where there is none, or it does not answer.
using SpeechEngineFactory = std::function<std::unique_ptr<SpeechEngine>()>;

// The system's own engine: speech-dispatcher on Linux, SAPI on Windows.
std::unique_ptr<SpeechEngine> openSystemSpeechEngine();

} // namespace radovezu::toolkit
