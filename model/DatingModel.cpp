#include "DatingModel.h"

#include "CurveFile.h"
#include "Isotopes.h"
#include "NumberText.h"

namespace radovezu::model {

namespace {

double widened(const Number &value)
{
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

} // namespace

void DatingModel::loadPracticeSample()
{
    m_record.sampleRatio = 0.5;
    m_record.practiceExactAge = 8.04; // Iodine 131's age at one half
}

void DatingModel::applyIsotopeSelection(SessionWindow &window)
{
    if (const Isotope *selected = window.selectedIsotope()) {
        const Column column = window.isotopeColumn();
        m_record.halfLife = selected->halfLife(column);
        m_record.demoRatio = selected->demoRatio;
        window.setTimeAxisCaption(selected->axisCaption);
    }
}

std::filesystem::path DatingModel::curveFilePath()
{
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::filesystem::path(CurveFileName) : directory / CurveFileName;
}

void DatingModel::plotCurve(SessionWindow &window)
{
    const CurveRead curve =
        writeAndReadBackCurveFile(curveFilePath(), m_record.halfLife, m_curveWritten);
    if (curve.error) {
        window.showCurveFileError(*curve.error);
        return;
    }
    for (const CurvePoint &point : curve.points) {
        window.drawCurvePoint(static_cast<float>(plotXFor(point.t)),
                              static_cast<float>(plotYFor(point.y)));
    }
}

void DatingModel::showDemoAge(SessionWindow &window) const
{
    const double ratio = m_record.demoRatio;
    const double exactAge =
        scaledAge(ageFromRatio(ratio, m_record.halfLife), window.selectedIsotope());
    window.setBoxText(Box::ExactAge, signedNumberText(exactAge));
    window.setBoxText(Box::SampleRatio, generalNumberText(ratio));
}

void DatingModel::showPracticeAge(SessionWindow &window)
{
    const double ratio = widened(m_record.sampleRatio);
    m_record.practiceExactAge =
        scaledAge(ageFromRatio(ratio, m_record.halfLife), window.selectedIsotope());
    window.setBoxText(Box::SampleRatio, generalNumberText(m_record.sampleRatio));
}

void DatingModel::drawPracticeSample()
{
    // A sample is dated by reading its age off the graph, so it is drawn again while its
    // age lies beyond what the time cursor reaches. Only Phosphorus 32, of the longest
    // half-life in days, has such samples (ratios below 0.36); every other isotope's
    // samples all lie within reach and come as drawn. A half-life so long that even the
    // youngest sample lay beyond would take any sample rather than draw for ever.
    const bool youngestWithinReach = withinTimeCursorReach(0.9f, m_record.halfLife);
    std::optional<float> sample;
    while (!sample) {
        sample = sampleFromUniform(m_random.next());
        if (sample && youngestWithinReach && !withinTimeCursorReach(*sample, m_record.halfLife))
            sample.reset();
    }
    m_record.sampleRatio = *sample;
}

std::optional<Grade> DatingModel::checkAnswer(SessionWindow &window) const
{
    const std::string typed = window.boxText(Box::TimeReadout);
    // The number reader stops at a comma, and at a digit of another script, and would
    // grade another number than the student meant: no grade, every box as it is, and the
    // student learns how to write it.
    if (hasDigitOfAnotherScript(typed)) {
        window.showAnswerProblem(AnswerProblem::DigitOfAnotherScript);
        return std::nullopt;
    }
    if (hasCommaBetweenDigits(typed)) {
        window.showAnswerProblem(AnswerProblem::CommaInNumber);
        return std::nullopt;
    }
    const double answer = leadingNumber(typed);
    const double difference = m_record.practiceExactAge - answer;
    const double percentError = (difference * 100) / m_record.practiceExactAge;
    window.setBoxText(Box::PercentError, generalNumberText(percentError));
    window.setBoxText(Box::ExactAge, generalNumberText(m_record.practiceExactAge));
    return Grade{answer, m_record.practiceExactAge, percentError};
}

std::string DatingModel::ratioReadoutText(std::int16_t v)
{
    return generalNumberText(ratioReadout(v));
}

std::string DatingModel::timeReadoutText(std::int16_t x, const SessionWindow &window)
{
    return generalNumberText(timeReadout(x, window.selectedIsotope()));
}

double DatingModel::timeReadoutValue(std::int16_t x, const SessionWindow &window)
{
    return widened(timeReadout(x, window.selectedIsotope()));
}

} // namespace radovezu::model
