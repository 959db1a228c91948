#include "CurveSound.h"

#include "model/CurveTone.h"
#include "model/Dating.h"
#include "toolkit/Application.h"
#include "toolkit/SoundOutput.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace radovezu::sessions {

namespace {

// Points along the time axis the whole curve is heard at; the tone glides between them.
constexpr int CurveSteps = 200;

double panAt(double x)
{
    return model::panForTime(model::timeAtX(x));
}

} // namespace

CurveSound::CurveSound(QObject *parent)
    : QObject(parent)
    , m_output(new toolkit::SoundOutput(model::ToneSampleRate, this))
    , m_on(toolkit::assistiveTechnologyActive())
{
    if (m_on)
        m_output->prepare();
}

void CurveSound::toggle()
{
    m_on = !m_on;
    // A stream opened now has started by the time the student moves a cursor.
    if (m_on)
        m_output->prepare();
    else
        stop();
}

QString CurveSound::stateText() const
{
    return m_on ? QCoreApplication::translate("CurveSound", "curve sound on")
                : QCoreApplication::translate("CurveSound", "curve sound off");
}

void CurveSound::timeCursorMoved(std::span<const model::DrawnPoint> curve, double x, bool meet)
{
    if (!m_on)
        return;
    stopListeningForKeys();
    const double pan = panAt(x);
    if (curve.empty()) {
        m_output->play(model::renderClick(pan));
    } else if (meet) {
        m_output->play(model::renderMeetCue(pan));
    } else if (const std::optional<double> height = model::curveHeightAt(curve, x)) {
        m_output->play(model::renderTone(
            {.frequency = model::pitchForRatio(model::ratioAtHeight(*height)), .pan = pan}));
    } else {
        // Beyond the drawn curve there is nothing to hear but where the cursor is.
        m_output->play(model::renderClick(pan));
    }
}

void CurveSound::ratioCursorMoved(double y, double timeX, bool meet)
{
    if (!m_on)
        return;
    stopListeningForKeys();
    const double pan = panAt(timeX);
    m_output->play(
        meet ? model::renderMeetCue(pan)
             : model::renderTone({.frequency = model::pitchForRatio(model::ratioAtHeight(y)),
                                  .pan = pan,
                                  .timbre = model::Timbre::Level}));
}

void CurveSound::playCurve(std::span<const model::DrawnPoint> curve, double levelY)
{
    if (!m_on)
        return;
    if (curve.empty()) {
        m_output->play(model::renderClick(0));
        return;
    }
    std::vector<double> ratios;
    ratios.reserve(CurveSteps + 1);
    for (int step = 0; step <= CurveSteps; ++step) {
        const double time = model::TimeCursorReach * step / CurveSteps;
        const std::optional<double> height = model::curveHeightAt(curve, model::plotXFor(time));
        // Past the last point drawn, the curve is heard where it ended.
        if (height)
            ratios.push_back(model::ratioAtHeight(*height));
        else if (!ratios.empty())
            ratios.push_back(ratios.back());
    }
    playCurveSound(model::renderSweep(ratios, model::ratioAtHeight(levelY)));
}

void CurveSound::playCurveSound(std::vector<std::int16_t> samples)
{
    m_output->play(std::move(samples));
    if (!m_listening && m_output->isPlaying()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_listening = true;
    }
}

void CurveSound::stop()
{
    stopListeningForKeys();
    m_output->stop();
}

void CurveSound::stopListeningForKeys()
{
    if (!m_listening)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    m_listening = false;
}

bool CurveSound::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (m_output->isPlaying()) {
            stop();
            // The key that stops the curve does only that.
            return true;
        }
        stopListeningForKeys();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace radovezu::sessions
