#pragma once

#include "model/CurveReading.h"
#include "model/CurveTone.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>
#include <span>

class QWidget;

namespace radovezu::toolkit {
class SoundOutput;
}

namespace radovezu::sessions {

// The curve the session windows show, heard: a short tone as a cursor moves, whose pitch
// is the curve's ratio where the time cursor stands (or the ratio cursor's level, in
// another voice) and whose place from left to right is the time; a cue where the cursors
// come to meet on the curve and another where they part; a click where no curve is plotted; and the
// whole curve from left to right at once. One for the whole program, shared by every session
// window: on while a screen reader runs, off otherwise, until the student switches it, and the
// choice lasts as long as the program runs.
class CurveSound : public QObject {
    Q_OBJECT
public:
    explicit CurveSound(QObject *parent = nullptr);

    // A session window has opened: the first one settles whether the sound starts on (a
    // screen reader is known to run only once the program is up), and a sound that is on
    // gets its stream ready.
    void sessionOpened();
    bool isOn() const;
    // Whether the curve can sound on this computer, as far as is known: the program has
    // its sound module, and the last look found a device (or none was made yet).
    bool canPlay() const;
    // Switches the sound; what it is now ("curve sound on", or that this computer has no
    // sound for the program) is said in speaker's window once the sound system has
    // answered, or after a short wait where it does not.
    void toggle(QWidget *speaker);

    // What a move did to the cursors' meeting on the curve.
    enum class Meeting { Unchanged, Came, Left };
    // The time cursor has moved to x (twips) over the curve as drawn (empty: no curve).
    void timeCursorMoved(std::span<const model::DrawnPoint> curve, double x, Meeting meeting);
    // The ratio cursor has moved to height y (twips); the time cursor stands at timeX.
    void ratioCursorMoved(double y, double timeX, Meeting meeting);
    // The whole curve from left to right, with a tick where it crosses the ratio cursor's
    // level at height levelY; any key stops it.
    void playCurve(std::span<const model::DrawnPoint> curve, double levelY);
    void stop();
    // Ends the sound as the program ends; false where the sound system holds on to it
    // (see toolkit::SoundOutput::finish()).
    bool finish();

signals:
    // Whether the curve can sound has changed.
    void canPlayChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void playCurveSound(model::Sound sound);
    void stopListeningForKeys();
    // The cue of a change of the meeting, if the move made one.
    static std::optional<model::Sound> meetingCue(Meeting meeting, double pan);
    // Says what the sound is now in the window that switched it, if it is still open.
    void tellState(bool available);
    // Whether the program carries its sound module: asked of the disk once.
    bool installed() const;

    toolkit::SoundOutput *m_output;
    std::optional<bool> m_on; // settled by the first session window
    mutable std::optional<bool> m_installed;
    bool m_listening = false;
    QPointer<QWidget> m_switchedIn; // the window waiting to be told what F8 did
    QTimer m_answerWait;
};

} // namespace radovezu::sessions
