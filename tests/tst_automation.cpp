#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>
#include <utility>
#include <vector>

using namespace radovezu;

namespace {

// Windows screen readers (NVDA, Narrator, JAWS) see the program through UI Automation, and
// Qt's Windows provider answers it from the accessible interfaces these tests ask: the
// control type follows the role, and each pattern an interface or a state. The functions
// here ask what the provider asks, the way Qt 6.4's provider asks it.
namespace uia {

enum class ControlType { Slider, Edit, Button, RadioButton, Text, Group, Image, MenuItem, Other };

ControlType controlType(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Slider:
        return ControlType::Slider;
    case QAccessible::EditableText:
        return ControlType::Edit;
    case QAccessible::Button:
        return ControlType::Button;
    case QAccessible::RadioButton:
        return ControlType::RadioButton;
    case QAccessible::StaticText:
        return ControlType::Text;
    case QAccessible::Grouping:
    case QAccessible::Client:
        return ControlType::Group;
    case QAccessible::Graphic:
        return ControlType::Image;
    case QAccessible::MenuItem:
        return ControlType::MenuItem;
    default:
        return ControlType::Other;
    }
}

QAccessibleInterface *element(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return accessible;
}

// InvokePattern.Invoke, and SelectionItemPattern.Select for an option: the press action.
bool invoke(QAccessibleInterface *accessible)
{
    QAccessibleActionInterface *actions = accessible->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    // Qt presses a button from its interface as an animated click, which lands later.
    auto *button = qobject_cast<QAbstractButton *>(accessible->object());
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    return !button || !clicked.isEmpty() || clicked.wait(2000);
}

// ValuePattern.SetValue: the text first, then the number for a control with a range.
void setValue(QAccessibleInterface *accessible, const QString &text)
{
    accessible->setText(QAccessible::Value, text);
    if (QAccessibleValueInterface *range = accessible->valueInterface()) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (ok && number >= range->minimumValue().toDouble() &&
            number <= range->maximumValue().toDouble())
            range->setCurrentValue(number);
    }
}

QString value(QAccessibleInterface *accessible)
{
    return accessible->text(QAccessible::Value);
}

// RangeValuePattern: value, minimum, maximum; SetValue refuses a value out of range.
struct Range {
    double value;
    double minimum;
    double maximum;
};

Range range(QAccessibleInterface *accessible)
{
    QAccessibleValueInterface *values = accessible->valueInterface();
    if (!values)
        return {std::nan(""), std::nan(""), std::nan("")};
    return {values->currentValue().toDouble(), values->minimumValue().toDouble(),
            values->maximumValue().toDouble()};
}

bool setRangeValue(QAccessibleInterface *accessible, double number)
{
    const Range limits = range(accessible);
    if (!(number >= limits.minimum && number <= limits.maximum))
        return false;
    accessible->valueInterface()->setCurrentValue(number);
    QCoreApplication::processEvents();
    return true;
}

bool isSelected(QAccessibleInterface *accessible)
{
    return accessible->role() == QAccessible::RadioButton && accessible->state().checked;
}

} // namespace uia

// What a control of the practice must answer.
struct Expected {
    uia::ControlType type;
    QString name;
    bool invokable = false; // InvokePattern (the press action)
    bool range = false;     // RangeValuePattern
};

// Each control of the practice a screen reader meets, with what it must answer; the
// practice opens with Iodine 131 selected.
std::vector<std::pair<const char *, Expected>> practiceControls()
{
    using sessions::PlotWindow;
    using sessions::PracticeWindow;
    using uia::ControlType;
    std::vector<std::pair<const char *, Expected>> rows{
        {graph::names::RatioScrollBar, {ControlType::Slider, "Ratio cursor", false, true}},
        {graph::names::TimeScrollBar, {ControlType::Slider, "Time cursor, days", false, true}},
        {PlotWindow::RatioReadoutBox, {ControlType::Edit, "Experimental Ratio"}},
        {PlotWindow::TimeReadoutBox, {ControlType::Edit, "Time, your answer"}},
        {PlotWindow::SampleRatioBox, {ControlType::Edit, "Actual Ratio"}},
        {PlotWindow::ExactAgeBox, {ControlType::Edit, "Time, exact age"}},
        {PracticeWindow::PercentErrorBox, {ControlType::Edit, "% Error"}},
        {PlotWindow::PlotButton, {ControlType::Button, "Plot or replot", true}},
        {PlotWindow::ClearButton, {ControlType::Button, "Clear Plot", true}},
        {PracticeWindow::SampleButton, {ControlType::Button, "Get A Sample", true}},
        {PracticeWindow::CheckButton, {ControlType::Button, "Check Answer", true}},
        {PlotWindow::RatioReadoutCaption, {ControlType::Text, "Experimental Ratio"}},
        {PracticeWindow::PercentErrorCaption, {ControlType::Text, "% Error"}},
        {graph::names::TimeAxisTitle, {ControlType::Text, "Time (days)"}},
        {sessions::IsotopeFrame, {ControlType::Group, "Select Isotope"}},
    };
    // Named as the caption reads, without its brackets.
    const char *options[] = {
        "Iodine 131, half life 8 point 0 4 days",   "Phosphorus 32, half life 14 point 2 8 days",
        "Strontium 90, half life 29 point 1 years", "Carbon 14, half life 5715 years",
        "Cobalt 60, half life 5 point 2 7 years",   "Uranium 234, half life 245000 years"};
    for (const model::Isotope &isotope : model::Isotopes)
        rows.push_back({sessions::isotopeButtonName(isotope.id),
                        {ControlType::RadioButton, options[isotope.id], true}});
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class AutomationTest : public QObject {
    Q_OBJECT

private slots:
    void everyPracticeControlAnswersAsItsType_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Expected>("expected");
        for (const auto &[name, expected] : practiceControls())
            QTest::newRow(name) << QString::fromLatin1(name) << expected;
    }
    void everyPracticeControlAnswersAsItsType()
    {
        QFETCH(QString, control);
        QFETCH(Expected, expected);
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        QAccessibleInterface *element =
            uia::element(::control(practice, control.toLatin1().constData()));
        QCOMPARE(uia::controlType(element->role()), expected.type);
        QCOMPARE(element->text(QAccessible::Name), expected.name);
        QVERIFY(!element->state().invisible);
        QVERIFY(!element->rect().isEmpty());
        // Every box takes typing, as on the screen: ValuePattern.IsReadOnly is false.
        if (expected.type == uia::ControlType::Edit)
            QVERIFY(!element->state().readOnly);
        const QAccessibleActionInterface *actions = element->actionInterface();
        QCOMPARE(actions &&
                     actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 expected.invokable);
        QCOMPARE(element->valueInterface() != nullptr, expected.range);
    }

    // A control a student can reach with Tab that is not in the table would be answered
    // for by no test.
    void everyFocusableControlIsListed()
    {
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        QStringList listed;
        for (const auto &[name, expected] : practiceControls())
            listed << QString::fromLatin1(name);
        for (const QWidget *widget : practice->findChildren<QWidget *>()) {
            if (widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(practice))
                QVERIFY2(listed.contains(widget->objectName()), qPrintable(widget->objectName()));
        }
    }

    // The cursors answer RangeValue in the unit their names give, not in scroll positions,
    // and SetValue puts them where a reading stands.
    void cursorsAreRangesInTheAxisUnit()
    {
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        chooseIsotope(practice, model::Isotope::Carbon14);
        click(practice, sessions::PlotWindow::PlotButton);
        QAccessibleInterface *ratio = uia::element(control(practice, graph::names::RatioScrollBar));
        QAccessibleInterface *time = uia::element(control(practice, graph::names::TimeScrollBar));
        QCOMPARE(time->text(QAccessible::Name), "Time cursor, years");

        const uia::Range ratios = uia::range(ratio);
        QCOMPARE(ratios.minimum, 0.0);
        QCOMPARE(ratios.maximum, 1.0);
        const uia::Range times = uia::range(time);
        QCOMPARE(times.minimum, 0.0);
        // Carbon 14's axis runs to 21 thousand years; the cursor a little past it.
        QVERIFY2(times.maximum > 21000 && times.maximum < 23000,
                 qPrintable(QString::number(times.maximum)));

        QVERIFY(uia::setRangeValue(ratio, 0.5));
        QCOMPARE(textOf(practice, sessions::PlotWindow::RatioReadoutBox), "0.5");
        QVERIFY(std::fabs(uia::range(ratio).value - 0.5) < 1e-3);
        QVERIFY(uia::setRangeValue(time, 5730));
        const double readout = textOf(practice, sessions::PlotWindow::TimeReadoutBox).toDouble();
        QVERIFY2(std::fabs(readout - 5730) < 10, qPrintable(QString::number(readout)));
        QCOMPARE(uia::range(time).value, readout);
        // Out of range, the provider refuses before the control is asked.
        QVERIFY(!uia::setRangeValue(ratio, 1.5));
        QVERIFY(!uia::setRangeValue(time, -1));
    }

    // A whole practice as a UI Automation client does it: Select an isotope, Invoke the
    // buttons, SetValue on the cursors and the answer box, read the boxes' values.
    void aPracticeDoneThroughAutomationIsGraded()
    {
        using sessions::PlotWindow;
        using sessions::PracticeWindow;
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        const auto element = [practice](const char *name) {
            return uia::element(control(practice, name));
        };
        QAccessibleInterface *carbon =
            element(sessions::isotopeButtonName(model::Isotope::Carbon14));
        QAccessibleInterface *iodine =
            element(sessions::isotopeButtonName(model::Isotope::Iodine131));
        QVERIFY(uia::isSelected(iodine));
        QVERIFY(uia::invoke(carbon));
        QVERIFY(uia::isSelected(carbon));
        QVERIFY(!uia::isSelected(iodine));

        QVERIFY(uia::invoke(element(PracticeWindow::SampleButton)));
        const QString sample = uia::value(element(PlotWindow::SampleRatioBox));
        QCOMPARE(sample, "0.588");
        QVERIFY(uia::invoke(element(PlotWindow::PlotButton)));
        QVERIFY(uia::setRangeValue(element(graph::names::RatioScrollBar), sample.toDouble()));
        QCOMPARE(uia::value(element(PlotWindow::RatioReadoutBox)), sample);
        QVERIFY(uia::setRangeValue(element(graph::names::TimeScrollBar), 4378));
        const QString reading = uia::value(element(PlotWindow::TimeReadoutBox));
        QVERIFY2(std::fabs(reading.toDouble() - 4378) < 10, qPrintable(reading));

        // The answer written over the reading, as dictation or a braille display would.
        QAccessibleInterface *answer = element(PlotWindow::TimeReadoutBox);
        uia::setValue(answer, "4400");
        QCOMPARE(uia::value(answer), "4400");
        QVERIFY(uia::invoke(element(PracticeWindow::CheckButton)));
        QCOMPARE(uia::value(element(PracticeWindow::PercentErrorBox)), "-0.494943471204177");
        QVERIFY(!uia::value(element(PlotWindow::ExactAgeBox)).isEmpty());
    }

    // The menu's entries are menu items that Invoke chooses.
    void menuEntriesAreInvokable()
    {
        ShellFixture program;
        program.frame.open(Window::Practice);
        QAccessibleInterface *menu = uia::element(program.frame.menuBar());
        QVERIFY(menu->childCount() > 0);
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface *entry = menu->child(i);
            QCOMPARE(uia::controlType(entry->role()), uia::ControlType::MenuItem);
            QVERIFY(entry->actionInterface());
            QVERIFY(!entry->actionInterface()->actionNames().isEmpty());
        }
    }
};

RADOVEZU_TEST_MAIN(AutomationTest)
#include "tst_automation.moc"
