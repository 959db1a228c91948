#pragma once

#include "SpeechEngine.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QAbstractSlider;
class QThread;
class QWidget;

namespace radovezu::toolkit {

class VoiceWorker;
struct VoiceInbox;

// How an announcement weighs: an ordinary one gives way to whatever is said next; one that
// must finish (the grade) is heard to its end before anything else is said.
enum class Importance { Ordinary, MustFinish };

// The program speaking for itself, for a student who uses no screen reader: it says what a
// screen reader would hear, from the same accessible texts, through the system's speech
// engine. One for the whole program, a child of the frame; off until switched on. As the
// focus moves it says the control's name and value, and its description the first time the
// control is reached in its window; it says every announcement, and a cursor's new value as
// it moves. A newer text interrupts an older one, unless that one must finish.
//
// Everything that reaches the speech engine, its opening too, runs on a thread of its own,
// started when the voice is first switched on: a missing or hung speech server holds up no
// window.
class OwnVoice : public QObject {
    Q_OBJECT
public:
    explicit OwnVoice(QWidget *frame, SpeechEngineFactory engines = openSystemSpeechEngine);
    ~OwnVoice() override;

    // The voice of the frame a window stands in, if it has one.
    static OwnVoice *of(const QWidget *window);

    bool isOn() const { return m_on; }
    // Whether this computer has a voice for the program, as far as is known.
    bool canSpeak() const { return m_canSpeak; }
    // On: from now on it speaks; off: what was said last still goes out, nothing after.
    void switchOn(bool on);
    // An announcement made to screen readers, said where the voice is on.
    void hear(const QString &text, Importance importance);
    // Ends the voice's thread, waiting a moment for it; false where the speech engine
    // holds it (a server that never answered).
    bool finish();

signals:
    // The engine could not be opened, or did not answer in time: the voice is off again.
    void noVoiceFound();

private:
    struct Said {
        QString text;
        Importance importance;
    };

    void focusMoved(QWidget *now);
    void valueMoved();
    // What the control the focus reached this turn says: name and value, and its
    // description on its first arrival in its window.
    QString focusedText();
    // Everything heard in one turn of the event loop goes out together: an announcement
    // made as a cursor moves carries what its value would have said.
    void sayLater();
    void sayNow();
    void answered(bool available);

    std::shared_ptr<VoiceInbox> m_inbox;
    QThread *m_thread;
    VoiceWorker *m_worker;
    // Once started, the thread takes the worker with it as it ends, held or not.
    bool m_started = false;
    bool m_on = false;
    bool m_canSpeak = true;
    bool m_answered = false;
    bool m_sayPosted = false;
    QPointer<QWidget> m_focused; // reached this turn, said as it stands at its end
    std::optional<QString> m_valueText;
    std::vector<Said> m_announced;
    QPointer<QAbstractSlider> m_slider; // the focused slider whose value is said as it moves
    QTimer m_answerWait;
};

} // namespace radovezu::toolkit
