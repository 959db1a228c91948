#include "PlotWindow.h"

#include "model/Module1.h"
#include "model/NumberText.h"
#include "shell/WindowNames.h"
#include "toolkit/Application.h"
#include "toolkit/FrameWindow.h"

#include <QPointer>

namespace radovezu::sessions {

namespace {

const char *boxName(model::Box box)
{
    switch (box) {
    case model::Box::Text1:
        return "Text1";
    case model::Box::Text2:
        return "Text2";
    case model::Box::Text3:
        return "Text3";
    case model::Box::Text5:
        return "Text5";
    case model::Box::Text6:
        break;
    }
    return "Text6";
}

QString fromModel(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PlotWindow::PlotWindow(const toolkit::FormDesign &design, graph::Variant variant,
                       std::span<const toolkit::ControlSpec> ownControls, model::Module1 &module)
    : Form(design)
    , m_module(module)
    , m_variant(variant)
{
    build(graph::graphControls(variant), graph::graphLines(variant));
    build(ownControls);

    using namespace toolkit;
    Label12 = control<Label>("Label12");
    Line18 = line("Line18");
    Line19 = line("Line19");
    VScroll1 = control<ScrollBar>("VScroll1");
    HScroll1 = control<ScrollBar>("HScroll1");
    Text1 = control<TextBox>("Text1");
    Text2 = control<TextBox>("Text2");
    Text5 = control<TextBox>("Text5");
    Text6 = control<TextBox>("Text6");
    Command2 = control<CommandButton>("Command2");
    cmdClear = control<CommandButton>("cmdClear");
    for (int option = 1; option <= 6; ++option)
        Option[option] = control<OptionButton>(qPrintable(QStringLiteral("Option%1").arg(option)));

    describeDrawing(QStringLiteral("Decay curve graph"),
                    QStringLiteral("The ratio of the isotope left, 1 at the top and 0 at the "
                                   "bottom, against time in the unit the time axis names; the "
                                   "red dotted lines are the ratio and time cursors."));

    connect(VScroll1, &ScrollBar::change, this, &PlotWindow::VScroll1_Change);
    connect(HScroll1, &ScrollBar::change, this, &PlotWindow::HScroll1_Change);
    connect(cmdClear, &CommandButton::clicked, this, &PlotWindow::cmdClear_Click);
}

model::Column PlotWindow::isotopeColumn() const
{
    return m_variant == graph::Variant::Demonstration ? model::Column::Demonstration
                                                      : model::Column::Practice;
}

bool PlotWindow::optionValue(int option) const
{
    return option >= 1 && option <= 6 && Option[option]->value();
}

void PlotWindow::setAxisCaption(std::string_view caption)
{
    Label12->setCaption(fromModel(caption));
}

std::string PlotWindow::boxText(model::Box box) const
{
    const auto *textBox = control<toolkit::TextBox>(boxName(box));
    return textBox ? textBox->text().toStdString() : std::string();
}

void PlotWindow::setBoxText(model::Box box, std::string_view text)
{
    if (auto *textBox = control<toolkit::TextBox>(boxName(box)))
        textBox->setText(fromModel(text));
}

void PlotWindow::drawCircle(float x, float y, std::int16_t radius, std::int32_t color)
{
    Form::drawCircle(x, y, radius, toolkit::Color::fromPacked(color));
}

void PlotWindow::showMessage(std::string_view text)
{
    toolkit::messageBox(this, fromModel(text));
}

void PlotWindow::placeOpeningCursor()
{
    Line18->setY1(graph::OpeningRatioCursor);
    Line18->setY2(graph::OpeningRatioCursor);
    Text5->setText(QString::fromStdString(model::GeneralNumberText(0.99)));
}

bool PlotWindow::applySelectionAndLetEventsRun()
{
    m_module.ApplyIsotopeSelection(*this);
    const QPointer<PlotWindow> alive(this);
    toolkit::doEvents();
    return !alive.isNull() && (!frame() || frame()->find(name()) == this);
}

void PlotWindow::plotCurve()
{
    if (m_module.WriteCurveFile(*this))
        m_module.PlotCurveFile(*this);
}

void PlotWindow::exitToWelcome()
{
    toolkit::FrameWindow *frameWindow = frame();
    closeForm();
    if (frameWindow)
        frameWindow->open(shell::names::Welcome);
}

void PlotWindow::VScroll1_Change(int value)
{
    Line18->setY1(value);
    Line18->setY2(value);
    Text5->setText(
        QString::fromStdString(model::Module1::RatioReadoutText(static_cast<std::int16_t>(value))));
}

void PlotWindow::HScroll1_Change(int value)
{
    Line19->setX1(value);
    Line19->setX2(value);
    Text6->setText(QString::fromStdString(
        model::Module1::TimeReadoutText(static_cast<std::int16_t>(Line19->x1()), *this)));
}

void PlotWindow::cmdClear_Click()
{
    refresh();
}

} // namespace radovezu::sessions
