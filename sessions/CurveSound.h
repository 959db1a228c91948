#pragma once

#include "model/CurveReading.h"

#include <QObject>

#include <span>

namespace radovezu::toolkit {
class SoundOutput;
}

namespace radovezu::sessions {

// The curve a session window shows, heard: a short tone as a cursor moves, whose pitch is
// the curve's ratio where the time cursor stands (or the ratio cursor's level, in another
// voice) and whose place from left to right is the time; a cue where the cursors meet on
// the curve; a click where no curve is plotted; and the whole curve from left to right at
// once. On while a screen reader runs, off otherwise, until the student switches it; the
// choice lasts as long as the program runs.
class CurveSound : public QObject {
    Q_OBJECT
public:
    explicit CurveSound(QObject *parent);

    bool isOn() const { return m_on; }
    void toggle();
    // What a listener is told when it is switched: "curve sound on".
    QString stateText() const;

    // The time cursor has moved to x (twips) over the curve as drawn (empty: no curve);
    // meet when it has just come to the ratio cursor's crossing.
    void timeCursorMoved(std::span<const model::DrawnPoint> curve, double x, bool meet);
    // The ratio cursor has moved to height y (twips); the time cursor stands at timeX.
    void ratioCursorMoved(double y, double timeX, bool meet);
    // The whole curve from left to right, with a tick where it crosses the ratio cursor's
    // level at height levelY; any key stops it.
    void playCurve(std::span<const model::DrawnPoint> curve, double levelY);
    void stop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void playCurveSound(std::vector<std::int16_t> samples);
    void stopListeningForKeys();

    toolkit::SoundOutput *m_output;
    bool m_on;
    bool m_listening = false;
};

} // namespace radovezu::sessions
