#include "DatingModel.h"

#include "CurveFile.h"
#include "Isotopes.h"
#include "NumberText.h"

namespace radovezu::model {

namespace {

// The last selected isotope in table order: the buttons are exclusive, so there is one.
const Isotope *selectedIsotope(const SessionWindow &window)
{
    const Isotope *selected = nullptr;
    for (const Isotope &isotope : Isotopes) {
        if (window.isSelected(isotope.id))
            selected = &isotope;
    }
    return selected;
}

double widened(const Number &value)
{
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

} // namespace

double DatingModel::demoRatio(int sampleIndex) const
{
    return m_record.demoRatios.at(static_cast<std::size_t>(sampleIndex - 1));
}

void DatingModel::loadDemoRatios()
{
    m_record.demoRatios = DemoRatioValues;
}

void DatingModel::loadPracticeSample()
{
    m_record.sampleRatio = 0.5;
    m_record.exactAge = 8.04;
    m_record.practiceExactAge = m_record.exactAge;
}

void DatingModel::applyIsotopeSelection(SessionWindow &window)
{
    if (const Isotope *selected = selectedIsotope(window)) {
        const Column column = window.isotopeColumn();
        m_record.halfLife = selected->halfLife(column);
        m_record.sampleIndex = selected->sampleIndex;
        window.setTimeAxisCaption(selected->axisCaption(column));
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
        m_record.curvePointT = point.t;
        m_record.curvePointY = point.y;
        m_record.pointRadius = 20;
        m_record.pointColor = 0;
        curveToWindow();
        window.drawCircle(static_cast<float>(m_record.plotX), static_cast<float>(m_record.plotY),
                          m_record.pointRadius, m_record.pointColor);
    }
}

void DatingModel::curveToWindow()
{
    m_record.plotX = plotXFor(m_record.curvePointT);
    m_record.plotY = plotYFor(m_record.curvePointY);
}

void DatingModel::showDemoAge(SessionWindow &window)
{
    const double ratio = demoRatio(m_record.sampleIndex);
    m_record.exactAge = scaledAge(ageFromRatio(ratio, m_record.halfLife), selectedIsotope(window));
    window.setBoxText(Box::ExactAge, signedNumberText(m_record.exactAge));
    window.setBoxText(Box::SampleRatio, generalNumberText(ratio));
}

void DatingModel::showPracticeAge(SessionWindow &window)
{
    const double ratio = widened(m_record.sampleRatio);
    m_record.exactAge = scaledAge(ageFromRatio(ratio, m_record.halfLife), selectedIsotope(window));
    m_record.practiceExactAge = m_record.exactAge;
    window.setBoxText(Box::SampleRatio, generalNumberText(m_record.sampleRatio));
}

void DatingModel::drawPracticeSample()
{
    std::optional<float> sample;
    while (!sample)
        sample = sampleFromUniform(m_random.next());
    m_record.sampleRatio = *sample;
}

void DatingModel::checkAnswer(SessionWindow &window)
{
    const double answer = leadingNumber(window.boxText(Box::TimeReadout));
    m_record.answerDifference = m_record.practiceExactAge - answer;
    m_record.percentError = (m_record.answerDifference * 100) / m_record.practiceExactAge;
    window.setBoxText(Box::PercentError, generalNumberText(m_record.percentError));
    window.setBoxText(Box::ExactAge, generalNumberText(m_record.practiceExactAge));
}

std::string DatingModel::ratioReadoutText(std::int16_t v)
{
    return generalNumberText(ratioReadout(v));
}

std::string DatingModel::timeReadoutText(std::int16_t x, const SessionWindow &window)
{
    return generalNumberText(timeReadout(x, selectedIsotope(window)));
}

} // namespace radovezu::model
