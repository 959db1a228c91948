/*
 * Carries out the dating procedures the session windows call, all working on the one record
 * Module1 owns. Isotope selection sets the half-life and sample index that the age procedures read
 * afterwards. The curve is written to a file and read back to be plotted. The practice age is
 * stored apart from the exact age, so a later demonstration cannot change what Check Answer
 * grades.
 */
#include "Module1.h"

#include "CurveFile.h"
#include "Isotopes.h"
#include "NumberText.h"

namespace radovezu::model {

namespace {

OptionTest optionsOf(const SessionWindow &window)
{
    // The lambda holds a reference to the window, so the test must not outlive the call it is
    // passed to.
    return [&window](int option) { return window.optionValue(option); };
}

double widened(const Number &value)
{
    return std::visit([](auto v) { return static_cast<double>(v); }, value);
}

} // namespace

double Module1::DemoRatio(int sampleIndex) const
{
    // Sample indexes start at 1, so index 1 reads element 0; at() throws std::out_of_range outside
    // the stored ratios.
    return m_record.DemoRatios.at(static_cast<std::size_t>(sampleIndex - 1));
}

void Module1::LoadDemoRatios()
{
    m_record.DemoRatios = DemoRatioValues;
}

void Module1::LoadPracticeSample()
{
    m_record.SampleRatio = 0.5;
    m_record.ExactAge = 8.04;
    m_record.PracticeExactAge = m_record.ExactAge;
}

void Module1::ApplyIsotopeSelection(SessionWindow &window)
{
    const Column column = window.isotopeColumn();
    // The loop does not stop at a match: if several options read true, the last isotope in
    // catalogue order wins.
    for (const Isotope &isotope : Isotopes) {
        if (window.optionValue(isotope.option)) {
            m_record.HalfLife = isotope.halfLife(column);
            m_record.SampleIndex = isotope.sampleIndex;
            window.setAxisCaption(isotope.axisCaption(column));
        }
    }
}

std::filesystem::path Module1::CurveFilePath()
{
    std::error_code error;
    std::filesystem::path directory = std::filesystem::current_path(error);
    // When the current directory cannot be read, the bare file name is used instead.
    return error ? std::filesystem::path(CurveFileName) : directory / CurveFileName;
}

bool Module1::WriteCurveFile(SessionWindow &window)
{
    if (const auto error = writeCurveFile(CurveFilePath(), m_record.HalfLife)) {
        window.showMessage(*error);
        return false;
    }
    return true;
}

void Module1::PlotCurveFile(SessionWindow &window)
{
    const CurveRead curve = readCurveFile(CurveFilePath());
    if (!curve.error.empty()) {
        window.showMessage(curve.error);
        return;
    }
    // Each point resets radius 20 and colour 0, then CurveToWindow turns its curve coordinates
    // into plot coordinates.
    for (const CurvePoint &point : curve.points) {
        m_record.CurvePointT = point.t;
        m_record.CurvePointY = point.y;
        m_record.PointRadius = 20;
        m_record.PointColor = 0;
        CurveToWindow();
        window.drawCircle(static_cast<float>(m_record.PlotX), static_cast<float>(m_record.PlotY),
                          m_record.PointRadius, m_record.PointColor);
    }
}

void Module1::CurveToWindow()
{
    m_record.PlotX = PlotXFor(m_record.CurvePointT);
    m_record.PlotY = PlotYFor(m_record.CurvePointY);
}

void Module1::ShowDemoAge(SessionWindow &window)
{
    const double ratio = DemoRatio(m_record.SampleIndex);
    m_record.ExactAge = ScaledAge(AgeFromRatio(ratio, m_record.HalfLife), optionsOf(window));
    window.setBoxText(Box::Text2, SignedNumberText(m_record.ExactAge));
    window.setBoxText(Box::Text1, GeneralNumberText(ratio));
}

void Module1::ShowPracticeAge(SessionWindow &window)
{
    // The box shows the Number itself, so a float sample keeps float precision, while the age uses
    // the widened double.
    const double ratio = widened(m_record.SampleRatio);
    m_record.ExactAge = ScaledAge(AgeFromRatio(ratio, m_record.HalfLife), optionsOf(window));
    m_record.PracticeExactAge = m_record.ExactAge;
    window.setBoxText(Box::Text1, GeneralNumberText(m_record.SampleRatio));
}

void Module1::DrawPracticeSample()
{
    std::optional<float> sample;
    // Draws repeat until SampleFromUniform accepts one.
    while (!sample)
        sample = SampleFromUniform(m_random.next());
    m_record.SampleRatio = *sample;
}

void Module1::CheckAnswer(SessionWindow &window)
{
    const double answer = LeadingNumber(window.boxText(Box::Text6));
    // Example: practice age 8.04 and answer 7.04 give a difference of 1 and a percent error near
    // 12.44.
    m_record.AnswerDifference = m_record.PracticeExactAge - answer;
    m_record.PercentError = (m_record.AnswerDifference * 100) / m_record.PracticeExactAge;
    window.setBoxText(Box::Text3, GeneralNumberText(m_record.PercentError));
    window.setBoxText(Box::Text2, GeneralNumberText(m_record.PracticeExactAge));
}

std::string Module1::RatioReadoutText(std::int16_t v)
{
    return GeneralNumberText(RatioReadout(v));
}

std::string Module1::TimeReadoutText(std::int16_t x, const SessionWindow &window)
{
    return GeneralNumberText(TimeReadout(x, optionsOf(window)));
}

} // namespace radovezu::model
