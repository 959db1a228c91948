#include "CurveSound.h"

#include "model/Dating.h"
#include "toolkit/Announcements.h"
#include "toolkit/Application.h"
#include "toolkit/SoundOutput.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

namespace radovezu::sessions {

namespace {

// Points along the time axis the whole curve is heard at; the tone glides between them.
constexpr int CurveSteps = 200;
// How long F8 waits for the sound system to say whether it plays before it says "on"
// anyway: one that hangs must not leave the student with no answer.
constexpr int AnswerWaitMilliseconds = 1000;

using Availability = toolkit::SoundOutput::Availability;

double panAt(double x)
{
    return model::panForTime(model::timeAtX(x));
}

} // namespace

CurveSound::CurveSound(QObject *parent)
    : QObject(parent)
    , m_output(new toolkit::SoundOutput(this))
{
    m_answerWait.setSingleShot(true);
    m_answerWait.setInterval(AnswerWaitMilliseconds);
    connect(&m_answerWait, &QTimer::timeout, this, [this] { tellState(true); });
    connect(m_output, &toolkit::SoundOutput::availabilityFound, this,
            [this](Availability availability) {
                if (m_answerWait.isActive())
                    tellState(availability == Availability::Available);
                emit canPlayChanged();
            });
}

void CurveSound::sessionOpened()
{
    if (!m_on)
        m_on = toolkit::assistiveTechnologyActive();
    // A stream opened now has started by the time the student moves a cursor.
    if (*m_on)
        m_output->prepare();
}

bool CurveSound::isOn() const
{
    return m_on.value_or(false);
}

bool CurveSound::installed() const
{
    if (!m_installed)
        m_installed = toolkit::SoundOutput::isInstalled();
    return *m_installed;
}

bool CurveSound::canPlay() const
{
    return installed() && m_output->availability() != Availability::Unavailable;
}

void CurveSound::toggle(QWidget *speaker)
{
    m_on = !isOn();
    m_answerWait.stop();
    if (!*m_on) {
        stop();
        toolkit::announce(speaker, QCoreApplication::translate("CurveSound", "curve sound off"));
        return;
    }
    m_switchedIn = speaker;
    if (!installed()) {
        tellState(false);
        return;
    }
    // Asks the sound system again, so that one that came back since is found.
    m_answerWait.start();
    m_output->prepare();
}

void CurveSound::tellState(bool available)
{
    m_answerWait.stop();
    if (!m_switchedIn)
        return;
    toolkit::announce(m_switchedIn,
                      available ? QCoreApplication::translate("CurveSound", "curve sound on")
                                //: Said when the sound is switched on where it cannot play
                                : QCoreApplication::translate(
                                      "CurveSound", "curve sound unavailable on this computer"));
    m_switchedIn = nullptr;
}

std::optional<model::Sound> CurveSound::meetingCue(Meeting meeting, double pan)
{
    switch (meeting) {
    case Meeting::Came:
        return model::renderMeetCue(pan);
    case Meeting::Left:
        return model::renderLeaveCue(pan);
    case Meeting::Unchanged:
        break;
    }
    return std::nullopt;
}

void CurveSound::timeCursorMoved(std::span<const model::DrawnPoint> curve, double x,
                                 Meeting meeting)
{
    if (!isOn())
        return;
    stopListeningForKeys();
    const double pan = panAt(x);
    if (curve.empty()) {
        m_output->play(model::renderClick(pan));
    } else if (std::optional<model::Sound> cue = meetingCue(meeting, pan)) {
        m_output->play(std::move(*cue));
    } else if (const std::optional<double> height = model::curveHeightAt(curve, x)) {
        m_output->play(model::renderTone(
            {.frequency = model::pitchForRatio(model::ratioAtHeight(*height)), .pan = pan}));
    } else {
        // Beyond the drawn curve there is nothing to hear but where the cursor is.
        m_output->play(model::renderClick(pan));
    }
}

void CurveSound::ratioCursorMoved(double y, double timeX, Meeting meeting)
{
    if (!isOn())
        return;
    stopListeningForKeys();
    const double pan = panAt(timeX);
    std::optional<model::Sound> cue = meetingCue(meeting, pan);
    m_output->play(
        cue ? std::move(*cue)
            : model::renderTone({.frequency = model::pitchForRatio(model::ratioAtHeight(y)),
                                 .pan = pan,
                                 .timbre = model::Timbre::Level}));
}

void CurveSound::playCurve(std::span<const model::DrawnPoint> curve, double levelY)
{
    if (!isOn())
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

void CurveSound::playCurveSound(model::Sound sound)
{
    m_output->play(std::move(sound));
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

bool CurveSound::finish()
{
    stop();
    return m_output->finish();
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
