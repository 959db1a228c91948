#include "ShellFixture.h"
#include "Speak.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/Isotopes.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/KeyTexts.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "sessions/SpokenTexts.h"
#include "shell/AboutBox.h"
#include "shell/GeneralHelpPage.h"
#include "toolkit/Announcements.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/SpokenNumbers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

#include <limits>

#include <map>

using namespace radovezu;

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

bool isInteractive(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QScrollBar *>(widget) ||
           widget->focusPolicy() != Qt::NoFocus;
}

QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

// Everything assistive technology is told of a control and of what it holds, as a screen
// reader speaks it: names, descriptions and texts, a line each. A link's value, its
// address, is no part of it: a screen reader says the link's name.
QStringList spokenTexts(QAccessibleInterface *accessible)
{
    QStringList said;
    if (accessible->state().invisible)
        return said;
    for (const QAccessible::Text type : {QAccessible::Name, QAccessible::Description}) {
        if (const QString text = accessible->text(type); !text.isEmpty())
            said << text;
    }
    if (QAccessibleTextInterface *text = accessible->textInterface())
        said << text->text(0, text->characterCount()).split(u'\n');
    for (int i = 0; i < accessible->childCount(); ++i)
        said << spokenTexts(accessible->child(i));
    return said;
}

// Whether a screen reader at its usual punctuation level (Orca's "most") reads out a
// character of a text: a quotation mark, a bracket, a semicolon, a colon or a dash between
// words. An apostrophe or a hyphen inside a word is read as part of the word.
bool readsPunctuation(const QString &text)
{
    static const QRegularExpression marks(
        QStringLiteral("[\"“”„«»‹›‘()\\[\\];:–—]|(?<!\\p{L})['’]|['’](?!\\p{L})|"
                       "(?<!\\S)-+(?!\\S)|--"));
    return text.contains(marks);
}

// What the design writes that a screen reader reads punctuation of, and the program cannot
// give another spoken form through Qt: the caption of the general help page, which Qt gives
// as the name of the workspace's window around it, whatever name the page has.
const QStringList SpokenAsDesigned{QStringLiteral("Help 1 -- General Information")};

QString fullDescription(QObject *object)
{
    return accessibleOf(object)->text(QAccessible::Description);
}

// What a description says of the control itself: a cursor's ends with what its keys do.
QString description(QObject *object)
{
    QString text = fullDescription(object);
    for (const bool sound : {true, false}) {
        const sessions::keys::Abilities here{.sound = sound};
        for (const QString &keys : {sessions::spoken::ratioCursorKeys(here),
                                    sessions::spoken::timeCursorEveryKey(here)}) {
            const QString told = sessions::spoken::withKeys(QString(), keys);
            if (text.endsWith(told))
                text.chop(told.size());
        }
    }
    return text;
}

double valueOf(QObject *object)
{
    QAccessibleValueInterface *value = accessibleOf(object)->valueInterface();
    return value ? value->currentValue().toDouble() : std::nan("");
}

// What the window's screen-reader notice says now, if it is in view.
QString announcement(const QWidget *window)
{
    for (QObject *child : window->children()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible && accessible->role() == QAccessible::Notification &&
            !accessible->state().invisible)
            return accessible->text(QAccessible::Name);
    }
    return {};
}

// Moves a scroll bar as an arrow click or a key does, which the window handles as a change.
void moveTo(QWidget *window, const char *bar, int value)
{
    control<QScrollBar>(window, bar)->setValue(value);
}

// Empties the window's notice, so that what is said next can be told from what was said.
void hush(QWidget *window)
{
    toolkit::announce(window, QString());
}

QStringList childNames(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { shell::installTranslations(*qApp, {}); }

    void everyControlHasAName()
    {
        ShellFixture program;
        for (const Window window : AllWindows) {
            toolkit::Form *form = program.frame.open(window);
            QVERIFY2(form, qPrintable(nameOf(window)));
            QVERIFY(!accessibleName(form->window()).isEmpty());
            for (QWidget *widget : form->findChildren<QWidget *>()) {
                if (!isInteractive(widget))
                    continue;
                QVERIFY2(!accessibleName(widget).isEmpty(),
                         qPrintable(nameOf(window) + '.' + widget->objectName()));
            }
        }
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(program.frame.menuBar());
        QVERIFY(menu && menu->childCount() > 0);
        for (int i = 0; i < menu->childCount(); ++i)
            QVERIFY(!menu->child(i)->text(QAccessible::Name).isEmpty());
    }

    void sessionControlsSayWhatTheyAre()
    {
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        QCOMPARE(accessibleName(control<QLineEdit>(demo, sessions::PlotWindow::ExactAgeBox)),
                 "Actual Values, time, age");
        QCOMPARE(accessibleName(control<QScrollBar>(demo, graph::names::RatioScrollBar)),
                 "Ratio cursor");
        QCOMPARE(accessibleName(control<QScrollBar>(demo, graph::names::TimeScrollBar)),
                 "Time cursor, days");
        bool graphNamed = false;
        for (QWidget *widget : demo->findChildren<QWidget *>())
            graphNamed = graphNamed || accessibleName(widget) == "Decay curve graph";
        QVERIFY(graphNamed);
    }

    void tabReachesEveryControlOfASessionWindow_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("demonstration") << Window::Demonstration;
        QTest::newRow("practice") << Window::Practice;
    }
    void tabReachesEveryControlOfASessionWindow()
    {
        QFETCH(Window, window);
        ShellFixture program;
        toolkit::Form *form = program.frame.open(window);
        QSet<QWidget *> focusable;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (widget->focusPolicy() & Qt::TabFocus && widget->isVisibleTo(form))
                focusable << widget;
        }
        QSet<QWidget *> reached;
        QWidget *walker = form;
        for (int step = 0; step < 200 && reached.size() < focusable.size(); ++step) {
            walker = walker->nextInFocusChain();
            if (focusable.contains(walker))
                reached << walker;
        }
        QCOMPARE(reached.size(), focusable.size());
    }

    void cursorsMoveWithTheArrowKeys()
    {
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        control<QScrollBar>(demo, graph::names::RatioScrollBar)->setFocus();
        QTest::keyClick(control<QScrollBar>(demo, graph::names::RatioScrollBar), Qt::Key_Down);
        QTest::keyClick(control<QScrollBar>(demo, graph::names::RatioScrollBar), Qt::Key_Down);
        // Down from where the cursor opens, a little below the bar's top.
        QCOMPARE(demo->bindLine(graph::names::RatioCursor)->y1(), 102);
        QCOMPARE(textOf(demo, sessions::PlotWindow::RatioReadoutBox), "0.985428571428571");
        control<QScrollBar>(demo, graph::names::TimeScrollBar)->setFocus();
        QTest::keyClick(control<QScrollBar>(demo, graph::names::TimeScrollBar), Qt::Key_Right);
        QCOMPARE(demo->bindLine(graph::names::TimeCursor)->x1(), 1441);
        QCOMPARE(textOf(demo, sessions::PlotWindow::TimeReadoutBox), "0.1025");
    }

    void keyboardReachesTheMenusAndTheLinks()
    {
        WorkingDirectory directory;
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        QTest::keyClick(&program.frame, Qt::Key_F1);
        QCoreApplication::processEvents();
        QVERIFY(program.frame.openWindow(Window::GeneralHelp));
        auto *link = control<toolkit::Label>(program.frame.openWindow(Window::GeneralHelp),
                                             shell::GeneralHelpPage::CatalogueLink);
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(program.desktop.openedLinks.size(), 1);
        QVERIFY(QApplication::style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation));
    }
    // Tab and Shift+Tab go round the window's own tab stops and come back to where they
    // started, never to the frame or another window.
    void tabWrapsInsideTheWindow_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<int>("stops");
        // The option buttons make one stop: the arrows move among them.
        QTest::newRow("demonstration") << Window::Demonstration << 9;
        QTest::newRow("practice") << Window::Practice << 12;
        QTest::newRow("general help: page and link") << Window::GeneralHelp << 2;
        QTest::newRow("practice help: the page alone") << Window::PracticeHelp << 1;
    }
    void tabWrapsInsideTheWindow()
    {
        QFETCH(Window, window);
        QFETCH(int, stops);
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        toolkit::Form *form = program.frame.open(window);
        QWidget *start = QApplication::focusWidget();
        QVERIFY(start && (start == form || form->isAncestorOf(start)));
        for (const Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
            QSet<QWidget *> visited;
            for (int press = 0; press < stops; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
                QWidget *now = QApplication::focusWidget();
                QVERIFY2(now == form || form->isAncestorOf(now),
                         qPrintable(now ? now->metaObject()->className() : QString("nothing")));
                visited << now;
            }
            QCOMPARE(QApplication::focusWidget(), start);
            QCOMPARE(visited.size(), stops);
        }
    }

    void cursorsAreSlidersOfWhatTheyStandFor()
    {
        WorkingDirectory directory;
        ShellFixture program;
        auto *practice =
            qobject_cast<sessions::PracticeWindow *>(program.frame.open(Window::Practice));
        auto *ratio = control<QScrollBar>(practice, graph::names::RatioScrollBar);
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        QCOMPARE(accessibleOf(ratio)->role(), QAccessible::Slider);
        QCOMPARE(accessibleOf(time)->role(), QAccessible::Slider);
        QCOMPARE(accessibleName(time), "Time cursor, days");
        QCOMPARE(description(ratio), "no curve is plotted");
        QCOMPARE(description(time), "no curve is plotted");

        chooseIsotope(practice, model::Isotope::Carbon14);
        click(practice, sessions::PlotWindow::PlotButton);
        moveTo(practice, graph::names::RatioScrollBar, 2884);
        QCOMPARE(valueOf(ratio), 0.588);
        QCOMPARE(textOf(practice, sessions::PlotWindow::RatioReadoutBox), "0.588");
        QCOMPARE(description(ratio), "meets the curve at about 4 point 4 thousand years");
        moveTo(practice, graph::names::TimeScrollBar, 3151);
        QCOMPARE(accessibleName(time), "Time cursor, years");
        QCOMPARE(valueOf(time), 4377.5);
        QCOMPARE(textOf(practice, sessions::PlotWindow::TimeReadoutBox), "4377.5");
        QCOMPARE(description(time), "curve at ratio 0 point 5 8 8, the cursors meet on the curve");
        QCOMPARE(announcement(practice), "4377 point 5, the cursors meet on the curve");

        QAccessibleValueInterface *range = accessibleOf(time)->valueInterface();
        QCOMPARE(range->minimumValue().toDouble(), 0.0);
        QCOMPARE(range->maximumValue().toDouble(), 21100.0);
        QCOMPARE(accessibleOf(ratio)->valueInterface()->maximumValue().toDouble(), 1.0);
        // Spoken as the readout writes it.
        QCOMPARE(accessibleOf(time)->text(QAccessible::Value), "4377.5");

        click(practice, sessions::PlotWindow::ClearButton);
        QCOMPARE(description(ratio), "no curve is plotted");
        QCOMPARE(description(time), "no curve is plotted");
    }

    // The ratio cursor opens a little below its bar's top, where its box reads 0.99: it is
    // heard as the box reads it, and the first step of a key or an arrow goes on from the
    // line, never back up to the bar's top; a place chosen outright is kept as chosen.
    void ratioCursorStepsFromWhereItOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("to");
        QTest::newRow("Down") << "Down" << 101;
        QTest::newRow("Up") << "Up" << 99;
        QTest::newRow("Page Down, to the next hundredth") << "PageDown" << 140;
        QTest::newRow("Page Up, to the hundredth above") << "PageUp" << 70;
        QTest::newRow("Home") << "Home" << 0;
        QTest::newRow("End") << "End" << 7000;
        QTest::newRow("lower arrow clicked") << "arrow" << 101;
        QTest::newRow("track clicked") << "track" << 101;
        QTest::newRow("set outright") << "set" << 2884;
    }
    void ratioCursorStepsFromWhereItOpens()
    {
        QFETCH(QString, how);
        QFETCH(int, to);
        ShellFixture program;
        for (const Window window : {Window::Demonstration, Window::Practice}) {
            toolkit::Form *form = program.frame.open(window);
            auto *bar = control<QScrollBar>(form, graph::names::RatioScrollBar);
            QAccessibleInterface *slider = accessibleOf(bar);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(form->bindLine(graph::names::RatioCursor)->y1(), 100);
            QCOMPARE(textOf(form, sessions::PlotWindow::RatioReadoutBox), "0.99");
            QCOMPARE(slider->text(QAccessible::Value), "0.99");
            QCOMPARE(slider->valueInterface()->currentValue().toDouble(), 1 - 100 / 7000.0);
            QCOMPARE(slider->valueInterface()->minimumStepSize().toDouble(), 0.01);

            const std::map<QString, Qt::Key> keys{
                {"Down", Qt::Key_Down},     {"Up", Qt::Key_Up},     {"PageDown", Qt::Key_PageDown},
                {"PageUp", Qt::Key_PageUp}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
            if (keys.contains(how))
                QTest::keyClick(bar, keys.at(how));
            else if (how == "arrow")
                bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            else if (how == "track")
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            else
                bar->setValue(to);
            QCOMPARE(bar->value(), to);
            QCOMPARE(form->bindLine(graph::names::RatioCursor)->y1(), to);
            QCOMPARE(valueOf(bar), 1 - to / 7000.0);
            QCOMPARE(slider->text(QAccessible::Value), toolkit::writtenReading(1 - to / 7000.0));
            // From then on every step goes from the bar's own value.
            QTest::keyClick(bar, to == 7000 ? Qt::Key_Up : Qt::Key_Down);
            QCOMPARE(form->bindLine(graph::names::RatioCursor)->y1(), to == 7000 ? 6999 : to + 1);
            form->closeForm();
        }
    }

    // The meeting is told with the place that made it, in the moved cursor's own words and
    // at once with the value that made it, never alone for the next key to silence. It holds where
    // the time cursor stands nearest to the crossing at the step it last took: the finest
    // at the crossing itself, a coarser one as soon as the crossing lies within that step.
    void theMeetingIsToldWithThePlaceThatMadeIt()
    {
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        chooseIsotope(practice, model::Isotope::Carbon14);
        click(practice, sessions::PlotWindow::PlotButton);
        QCOMPARE(announcement(practice), "Carbon 14 curve plotted, time in thousands of years");
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        hush(practice);
        // The crossing of ratio 0.588 lies at 3151.3 twips.
        moveTo(practice, graph::names::RatioScrollBar, 2884);
        const QString meet = QStringLiteral(", the cursors meet on the curve");
        struct Move {
            int key; // 0: the bar set outright, as the mouse does
            Qt::KeyboardModifiers modifiers;
            int to;
            bool meets;
        };
        bool met = false;
        const Move moves[] = {
            {0, {}, 3151, true},                              // the nearest twip
            {0, {}, 3152, false},                             // one twip past
            {0, {}, 3100, false},                             // far
            {Qt::Key_PageUp, {}, 3120, false},                // a tenth: 31 twips short
            {Qt::Key_PageUp, {}, 3160, true},                 // within the tenth's 20
            {Qt::Key_Left, Qt::ControlModifier, 3156, false}, // a hundredth: 4.7 twips off
            {Qt::Key_Left, Qt::ControlModifier, 3152, true},  // within its 2
            {Qt::Key_Left, {}, 3151, true},                   // a twip, still at the crossing
        };
        for (const Move &move : moves) {
            if (move.key)
                QTest::keyClick(time, Qt::Key(move.key), move.modifiers);
            else
                moveTo(practice, graph::names::TimeScrollBar, move.to);
            QCOMPARE(time->value(), move.to);
            QVERIFY2(description(time).endsWith(meet) == move.meets, qPrintable(description(time)));
            QVERIFY2(description(control<QScrollBar>(practice, graph::names::RatioScrollBar))
                             .endsWith(meet) == move.meets,
                     qPrintable(QString::number(move.to)));
            // Told at once where they come to meet, with the value the move came to.
            QCOMPARE(announcement(practice),
                     move.meets && !met
                         ? accessibleOf(time)->text(QAccessible::Value).replace('.', " point ") +
                               meet
                         : QString());
            met = move.meets;
            hush(practice);
        }
    }

    // Every isotope's unit as its time axis gives it, 10.3 axis units each.
    void spokenUnitsFollowEachTimeAxis_data()
    {
        QTest::addColumn<model::Isotope::Id>("id");
        QTest::addColumn<double>("time");
        QTest::addColumn<QString>("plotted");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QString>("meets");
        QTest::addColumn<QString>("checked");
        using model::Isotope;
        QTest::newRow("Iodine 131")
            << Isotope::Iodine131 << 10.3 << "Iodine 131 curve plotted, time in days"
            << "Time cursor, days"
            << "meets the curve at about 10 point 3 days"
            << "exact age 10 point 3 days, your answer 10 point 3, error 0 percent, Expert";
        QTest::newRow("Phosphorus 32")
            << Isotope::Phosphorus32 << 10.3 << "Phosphorus 32 curve plotted, time in days"
            << "Time cursor, days"
            << "meets the curve at about 10 point 3 days"
            << "exact age 10 point 3 days, your answer 10 point 3, error 0 percent, Expert";
        QTest::newRow("Strontium 90")
            << Isotope::Strontium90 << 10.3 << "Strontium 90 curve plotted, time in tens of years"
            << "Time cursor, years"
            << "meets the curve at about 103 years"
            << "exact age 103 years, your answer 103, error 0 percent, Expert";
        QTest::newRow("Carbon 14")
            << Isotope::Carbon14 << 10.3 << "Carbon 14 curve plotted, time in thousands of years"
            << "Time cursor, years"
            << "meets the curve at about 10 point 3 thousand years"
            << "exact age 10300 years, your answer 10300, error 0 percent, Expert";
        QTest::newRow("Cobalt 60")
            << Isotope::Cobalt60 << 10.3 << "Cobalt 60 curve plotted, time in years"
            << "Time cursor, years"
            << "meets the curve at about 10 point 3 years"
            << "exact age 10 point 3 years, your answer 10 point 3, error 0 percent, Expert";
        QTest::newRow("Uranium 234")
            << Isotope::Uranium234 << 10.3
            << "Uranium 234 curve plotted, time in hundreds of thousands of years"
            << "Time cursor, years"
            << "meets the curve at about 1 point 0 3 million years"
            << "exact age 1030000 years, your answer 1030000, error 0 percent, Expert";
        QTest::newRow("Uranium 234, under a million years")
            << Isotope::Uranium234 << 2.4
            << "Uranium 234 curve plotted, time in hundreds of thousands of years"
            << "Time cursor, years"
            << "meets the curve at about 240 thousand years"
            << "exact age 240000 years, your answer 240000, error 0 percent, Expert";
    }
    void spokenUnitsFollowEachTimeAxis()
    {
        QFETCH(model::Isotope::Id, id);
        QFETCH(double, time);
        const model::Isotope &isotope = model::isotope(id);
        QTEST(sessions::spoken::curvePlotted(isotope), "plotted");
        QTEST(sessions::spoken::timeCursorName(&isotope), "cursor");
        QTEST(sessions::spoken::meetsCurveAt(isotope, time), "meets");
        const double age = time * isotope.timeFactor;
        QTEST(sessions::spoken::answerChecked(isotope, age, age, 0), "checked");
    }

    // The ages are said as finely as it takes for the error said to follow from them.
    void spokenErrorFollowsFromTheSpokenAges_data()
    {
        QTest::addColumn<double>("exactAge");
        QTest::addColumn<double>("answer");
        QTest::addColumn<QString>("said");
        QTest::newRow("a tenth is enough")
            << 4378.3012 << 4377.5
            << "exact age 4378 point 3 years, your answer 4377 point 5, error 0 point 0 2";
        QTest::newRow("a hundredth is needed")
            << 4378.3297 << 4400.0
            << "exact age 4378 point 3 3 years, your answer 4400, error minus 0 point 4 9";
        QTest::newRow("a small age")
            << 6.19194 << 6.2
            << "exact age 6 point 1 9 2 years, your answer 6 point 2, error minus 0 point 1 3";
        QTest::newRow("three digits at least, as the box shows them")
            << 8.04 << 0.0 << "exact age 8 point 0 4 years, your answer 0, error 100";
    }
    void spokenErrorFollowsFromTheSpokenAges()
    {
        QFETCH(double, exactAge);
        QFETCH(double, answer);
        QFETCH(QString, said);
        const double error = (exactAge - answer) * 100 / exactAge;
        const QString sentence = sessions::spoken::answerChecked(
            model::isotope(model::Isotope::Cobalt60), exactAge, answer, error);
        QVERIFY2(sentence.startsWith(said + " percent"), qPrintable(sentence));
    }

    // Whatever the student typed, the answer is said: a number longer than any box, or one
    // too large for a double.
    void everyAnswerIsSaid_data()
    {
        QTest::addColumn<double>("answer");
        QTest::newRow("as large as a double holds") << 1e300;
        QTest::newRow("too large for a double") << std::numeric_limits<double>::infinity();
        QTest::newRow("too small for a double") << -std::numeric_limits<double>::infinity();
    }
    void everyAnswerIsSaid()
    {
        QFETCH(double, answer);
        const double exactAge = 4378.3297;
        const QString sentence =
            sessions::spoken::answerChecked(model::isotope(model::Isotope::Carbon14), exactAge,
                                            answer, (exactAge - answer) * 100 / exactAge);
        QVERIFY2(sentence.startsWith("exact age 4378 point 3"), qPrintable(sentence));
        QVERIFY2(sentence.contains("your answer "), qPrintable(sentence));
    }

    // What is only spoken is written as the language writes numbers, says the sign as a
    // word and spells nothing out: the boxes keep the point.
    void spokenNumbersInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("numbers"); // 0.588, -0.49, 4378.33, 4.4, 4.451
        // Where a screen reader's speech server would cut the decimal sign from its digits,
        // it is a word: English and German say the decimals one by one, French as a number.
        QTest::newRow("English") << "en"
                                 << QStringList{"0 point 5 8 8", "minus 0 point 4 9",
                                                "4378 point 3 3", "4 point 4", "4 point 4 5 1"};
        QTest::newRow("German") << "de"
                                << QStringList{"0 Komma 5 8 8", "minus 0 Komma 4 9",
                                               "4378 Komma 3 3", "4 Komma 4", "4 Komma 4 5 1"};
        QTest::newRow("French") << "fr"
                                << QStringList{"0 virgule 588", "moins 0 virgule 49",
                                               "4378 virgule 33", "4 virgule 4", "4 virgule 451"};
        QTest::newRow("Spanish") << "es"
                                 << QStringList{"0,588", "menos 0,49", "4378,33", "4,4", "4,451"};
    }
    void spokenNumbersInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, numbers);
        QVERIFY(speak(language));
        const model::Isotope &carbon = model::isotope(model::Isotope::Carbon14);
        using namespace sessions;
        const QStringList said{
            spoken::newSample("0.588"),
            spoken::answerChecked(carbon, 4378.3297, 4400, -0.4949),
            spoken::curveAtRatio(0.588),
            spoken::meetsCurveAt(carbon, 4.4),
            toolkit::roundedDescription(" 4.45114678819508"),
            // Spoken by the message box it shows in.
            QCoreApplication::translate(
                "PracticeWindow",
                "Write the number with a point, without commas, for example 8726.7"),
            QCoreApplication::translate(
                "PracticeWindow", "Write the number with the digits 0 to 9, for example 8726.7"),
        };
        QVERIFY2(said[0].endsWith(' ' + numbers[0]), qPrintable(said[0]));
        QVERIFY2(said[1].contains(numbers[2]) && said[1].contains(numbers[1]) &&
                     !said[1].contains('-'),
                 qPrintable(said[1]));
        QVERIFY2(said[2].contains(numbers[0]), qPrintable(said[2]));
        QVERIFY2(said[3].contains(numbers[3]), qPrintable(said[3]));
        QVERIFY2(said[4].contains(numbers[4]), qPrintable(said[4]));
        // Nothing a screen reader names aloud at its usual punctuation level.
        const QRegularExpression named(QStringLiteral("[;:()\\[\\]\"“”„«»]"));
        for (const QString &sentence : said.mid(0, 5))
            QVERIFY2(!named.match(sentence).hasMatch(), qPrintable(sentence));
        const QRegularExpression abbreviation(
            QStringLiteral("\\b(e\\.\\s*g|z\\.\\s*B|par\\s+ex|p\\.\\s*ej)\\."));
        for (const QString &sentence : said)
            QVERIFY2(!abbreviation.match(sentence).hasMatch(), qPrintable(sentence));

        // A cursor's value as an interface gives it, which braille shows too, is written as
        // the language writes it, and the box as designed.
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        moveTo(practice, graph::names::RatioScrollBar, 2884);
        QCOMPARE(accessibleOf(control<QScrollBar>(practice, graph::names::RatioScrollBar))
                     ->text(QAccessible::Value),
                 QLocale(language).toString(0.588, 'f', 3));
        QCOMPARE(textOf(practice, sessions::PlotWindow::RatioReadoutBox), "0.588");
        // A screen reader writes a slider's value with a point: where the language writes
        // it otherwise, the description says it first.
        const QString described =
            description(control<QScrollBar>(practice, graph::names::RatioScrollBar));
        QCOMPARE(described.startsWith(numbers[0] + '.'), language != "en");
        // A whole number is written alike everywhere: said once is enough.
        moveTo(practice, graph::names::TimeScrollBar, 1800);
        QCOMPARE(accessibleOf(control<QScrollBar>(practice, graph::names::TimeScrollBar))
                     ->text(QAccessible::Value),
                 "1");
        QVERIFY(!description(control<QScrollBar>(practice, graph::names::TimeScrollBar))
                     .startsWith("1"));
    }

    // Each cursor tells its keys after what it shows, whatever that is, and names the key
    // that lists them all: on its first arrival in the window, until it moves or is left.
    void cursorsTellTheirKeys()
    {
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        auto *ratio = control<QScrollBar>(practice, graph::names::RatioScrollBar);
        auto *time = control<QScrollBar>(practice, graph::names::TimeScrollBar);
        const auto check = [&] {
            QCOMPARE(fullDescription(ratio),
                     description(ratio) + ". " + sessions::spoken::ratioCursorKeys({}));
            QCOMPARE(fullDescription(time),
                     description(time) + ". " + sessions::spoken::timeCursorEveryKey({}));
        };
        check();
        QVERIFY(fullDescription(ratio).contains("by a thousandth"));
        QVERIFY(fullDescription(time).contains("by a hundredth of the axis's unit"));
        QVERIFY(fullDescription(time).contains(
            "F7 plays the whole curve as sound, F8 switches the sound on or off."));
        QVERIFY(fullDescription(time).contains("Shift+F1 lists every key."));
        click(practice, sessions::PlotWindow::PlotButton);
        moveTo(practice, graph::names::RatioScrollBar, 2884);
        QVERIFY(description(ratio).startsWith("meets the curve"));
        check();

        // Arrived at, and left: told.
        practice->activateWindow();
        ratio->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        time->setFocus(Qt::TabFocusReason);
        QCOMPARE(fullDescription(ratio), description(ratio));
        QVERIFY(description(ratio).startsWith("meets the curve"));
        // Arrived at, and moved: told, and only what the curve shows changes.
        QCoreApplication::processEvents();
        QVERIFY(fullDescription(time).contains("Shift+F1 lists every key."));
        QTest::keyClick(time, Qt::Key_Right);
        QCOMPARE(fullDescription(time), description(time));
        ratio->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(fullDescription(ratio), description(ratio));
    }

    void outcomesAreAnnouncedAndNothingShows()
    {
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        QVERIFY(announcement(practice).isEmpty());
        chooseIsotope(practice, model::Isotope::Carbon14);
        click(practice, sessions::PracticeWindow::SampleButton);
        QCOMPARE(announcement(practice), "new sample, ratio 0 point 5 8 8");
        click(practice, sessions::PlotWindow::PlotButton);
        // The cursors stand where the curve starts, but neither has moved to meet it.
        QCOMPARE(announcement(practice), "Carbon 14 curve plotted, time in thousands of years");
        moveTo(practice, graph::names::TimeScrollBar, 3151);
        click(practice, sessions::PracticeWindow::CheckButton);
        QCOMPARE(announcement(practice), "exact age 4378 point 3 years, your answer 4377 point 5, "
                                         "error 0 point 0 2 percent, Expert");

        // An announcement changes nothing on the window.
        QCoreApplication::processEvents();
        const QImage before = practice->grab().toImage();
        toolkit::announce(practice, "the cursors meet on the curve");
        QCoreApplication::processEvents();
        QCOMPARE(practice->grab().toImage(), before);
    }

    void textBoxesGiveTheirWholeText()
    {
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *demo = program.frame.open(Window::Demonstration);
        click(demo, sessions::PlotWindow::PlotButton);
        QAccessibleInterface *age =
            accessibleOf(control<QLineEdit>(demo, sessions::PlotWindow::ExactAgeBox));
        QAccessibleTextInterface *text = age->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 17);
        QCOMPARE(text->text(0, text->characterCount()), " 4.45114678819508");
        for (const int offset : {0, 8, 16}) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 17);
        }
        QCOMPARE(age->text(QAccessible::Description), "about 4 point 4 5 1");
        QCOMPARE(description(control<QLineEdit>(demo, sessions::PlotWindow::SampleRatioBox)),
                 QString()); // "0.68" is short
    }

    // An empty box tells where its caret stands when it is made, not when it first takes
    // the focus: there the report would make a screen reader leave out its name.
    void anEmptyBoxReportsNoCaretMoveOnItsFirstFocus()
    {
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        toolkit::Form *practice = program.frame.open(Window::Practice);
        auto *answer = control<QLineEdit>(practice, sessions::PlotWindow::TimeReadoutBox);
        QVERIFY(answer->text().isEmpty());
        QSignalSpy caretMoves(answer, &QLineEdit::cursorPositionChanged);
        answer->setFocus(Qt::TabFocusReason);
        QVERIFY(answer->hasFocus());
        QCOMPARE(caretMoves.size(), 0);
    }

    // Coming into a box from the keyboard selects its text, so that typing replaces it. A
    // screen reader names the box with its text as the focus comes; it hears of no
    // selection coming with the focus, nor going with it, only of one the student makes.
    void enteringABoxTellsNoSelection()
    {
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        toolkit::Form *practice = program.frame.open(Window::Practice);
        auto *ratio = control<QLineEdit>(practice, sessions::PlotWindow::RatioReadoutBox);
        QAccessibleTextInterface *text = accessibleOf(ratio)->textInterface();
        ratio->setFocus(Qt::TabFocusReason);
        QCOMPARE(ratio->selectedText(), "0.99");
        QCOMPARE(text->selectionCount(), 0);
        QTest::keyClick(ratio, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
        ratio->setFocus(Qt::TabFocusReason); // again, as after leaving and coming back
        control<QLineEdit>(practice, sessions::PlotWindow::TimeReadoutBox)
            ->setFocus(Qt::TabFocusReason);
        ratio->setFocus(Qt::BacktabFocusReason);
        QCOMPARE(text->selectionCount(), 0);
        QTest::keyClicks(ratio, "5");
        QCOMPARE(ratio->text(), "5");
    }

    void optionButtonsBelongToTheirFrame()
    {
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        QAccessibleInterface *frame =
            accessibleOf(control<QWidget>(practice, sessions::IsotopeFrame));
        QCOMPARE(frame->role(), QAccessible::Grouping);
        QCOMPARE(frame->text(QAccessible::Name), "Select Isotope");
        QCOMPARE(frame->childCount(), 6);
        QAccessibleInterface *carbon = accessibleOf(
            control<QWidget>(practice, sessions::isotopeButtonName(model::Isotope::Carbon14)));
        QCOMPARE(carbon->parent(), frame);
        QCOMPARE(frame->child(frame->indexOfChild(carbon)), carbon);
        QCOMPARE(carbon->role(), QAccessible::RadioButton);
        QVERIFY(carbon->state().checkable && !carbon->state().checked);
        QVERIFY(accessibleOf(control<QWidget>(
                                 practice, sessions::isotopeButtonName(model::Isotope::Iodine131)))
                    ->state()
                    .checked);
        // The window lists the frame, not the buttons again.
        const QStringList windowChildren = childNames(accessibleOf(practice));
        QVERIFY(windowChildren.contains("Select Isotope"));
        QVERIFY(!windowChildren.contains("Carbon 14 (5715 yrs)"));
        carbon->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(carbon->state().checked);
    }

    // A voice-control or switch program fills in the answer through the box's interface,
    // as Qt's own line edit lets it; Check Answer then grades what it wrote.
    void answerWrittenThroughTheInterfaceIsGraded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("value set") << "value";
        QTest::newRow("typed into the empty box") << "insert";
        QTest::newRow("typed over the time readout") << "replace";
    }
    void answerWrittenThroughTheInterfaceIsGraded()
    {
        QFETCH(QString, how);
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        chooseIsotope(practice, model::Isotope::Carbon14);
        click(practice, sessions::PracticeWindow::SampleButton);
        QCOMPARE(announcement(practice), "new sample, ratio 0 point 5 8 8");
        auto *answer = control<QLineEdit>(practice, sessions::PlotWindow::TimeReadoutBox);
        if (how == "replace") {
            click(practice, sessions::PlotWindow::PlotButton);
            moveTo(practice, graph::names::TimeScrollBar, 3151);
            QCOMPARE(answer->text(), "4377.5");
        } else {
            QVERIFY(answer->text().isEmpty());
        }
        QAccessibleInterface *box = accessibleOf(answer);
        QVERIFY(box->state().editable);
        QAccessibleEditableTextInterface *editable = box->editableTextInterface();
        QVERIFY(editable);
        if (how == "value")
            box->setText(QAccessible::Value, "4400");
        else if (how == "insert")
            editable->insertText(0, "4400");
        else
            editable->replaceText(0, box->textInterface()->characterCount(), "4400");
        QCOMPARE(answer->text(), "4400");
        QCOMPARE(box->text(QAccessible::Value), "4400");
        // Typed, not put there by the program: the caret stays after the answer.
        QVERIFY(answer->isModified());
        QCOMPARE(answer->cursorPosition(), 4);
        click(practice, sessions::PracticeWindow::CheckButton);
        QCOMPARE(textOf(practice, sessions::PracticeWindow::PercentErrorBox), "-0.494943471204177");
        // 4378.3 would make the error -0.50: the age is said as finely as the error needs.
        QCOMPARE(announcement(practice), "exact age 4378 point 3 3 years, your answer 4400, error "
                                         "minus 0 point 4 9 percent, Expert");
    }

    void linksArePressableAndTheIconIsNamed()
    {
        WorkingDirectory directory;
        ShellFixture program;
        const std::pair<Window, const char *> links[] = {
            {Window::GeneralHelp, shell::GeneralHelpPage::CatalogueLink},
            {Window::About, shell::AboutBox::HomePageLink}};
        for (const auto &[window, name] : links) {
            QAccessibleInterface *link =
                accessibleOf(control<QWidget>(program.frame.open(window), name));
            QCOMPARE(link->role(), QAccessible::Link);
            // Named where it leads, without the scheme's colon and slashes; its value is
            // the whole address.
            QVERIFY(link->text(QAccessible::Value).startsWith("https://"));
            QCOMPARE("https://" + link->text(QAccessible::Name),
                     link->text(QAccessible::Value)
                         .chopped(link->text(QAccessible::Value).endsWith('/') ? 1 : 0));
            link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(program.desktop.openedLinks.size(), 2);
        QCOMPARE(accessibleName(control<QWidget>(program.frame.openWindow(Window::About),
                                                 shell::AboutBox::IconPicture)),
                 "Program icon");
    }

    // A page of text is one document, read top to bottom, that has the focus when it opens.
    void pagesReadAsOneDocument_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The line of keys comes last, where it stands.
        QTest::newRow("practice help") << Window::PracticeHelp << "Directions"
                                       << "Shift+F1 lists every key.";
        QTest::newRow("welcome") << Window::Welcome << "Radovezu"
                                 << "Shift+F1 lists every key.";
        QTest::newRow("about") << Window::About << "Radovezu"
                               << "";
        QTest::newRow("keys") << Window::Keyboard << "The keys of Radovezu"
                              << "Close this page, or the About box.";
    }
    void pagesReadAsOneDocument()
    {
        QFETCH(Window, window);
        QFETCH(QString, first);
        QFETCH(QString, last);
        ShellFixture program;
        program.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.frame));
        toolkit::Form *page = program.frame.open(window);
        QAccessibleInterface *document = accessibleOf(page);
        QCOMPARE(document->role(), QAccessible::Document);
        QAccessibleTextInterface *text = document->textInterface();
        QVERIFY(text);
        const QStringList lines = text->text(0, text->characterCount()).split('\n');
        QCOMPARE(lines.first(), first);
        if (!last.isEmpty())
            QVERIFY2(lines.last().startsWith(last), qPrintable(lines.last()));
        // Every line of every label, each once.
        qsizetype labelLines = 0;
        for (const QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                labelLines += label->text().count('\n') + 1;
        }
        QCOMPARE(lines.size(), labelLines);
        // A key is read just before what it does.
        if (window == Window::Keyboard) {
            const qsizetype key = lines.indexOf("Shift+F1");
            QVERIFY(key > 0);
            QCOMPARE(lines.value(key + 1), "Open this page from any window.");
        }
        if (window != Window::About) {
            QCOMPARE(QApplication::focusWidget(), page);
            return;
        }
        // The About box gives OK the keyboard, as designed, and the screen reader its text,
        // until the keyboard moves on.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), control(page, shell::AboutBox::OkButton));
        QVERIFY(document->state().focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!document->state().focused);
    }

    // The pages, the About box and the frame's name say nothing a screen reader reads
    // punctuation of, in any language: where the design's own English text ends with a
    // colon, its label gives the line without it to be said.
    void spokenTextsReadNoPunctuation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Window>("window");
        for (const QString &language : QStringList{"en"} + translatedLanguages()) {
            for (const Window window :
                 {Window::Welcome, Window::GeneralHelp, Window::DemonstrationHelp,
                  Window::PracticeHelp, Window::About, Window::Keyboard})
                QTest::addRow("%s, %s", qPrintable(language), qPrintable(nameOf(window)))
                    << language << window;
        }
    }
    void spokenTextsReadNoPunctuation()
    {
        QFETCH(QString, language);
        QFETCH(Window, window);
        QVERIFY(readsPunctuation(QStringLiteral("Radovezu - [Practice Samples]")));
        QVERIFY(readsPunctuation(QString::fromUtf8("case « Temps »")));
        QVERIFY(!readsPunctuation(
            QString::fromUtf8("l’âge de l'échantillon, time axis's unit, Re-Plot, -0.49")));
        QVERIFY(readsPunctuation(QString::fromUtf8("Hilfe – Demonstration")));
        QVERIFY(speak(language));
        ShellFixture program;
        toolkit::Form *form = program.frame.open(window);
        QCoreApplication::processEvents();
        QStringList said = spokenTexts(accessibleOf(form));
        said << accessibleName(form->parentWidget()) << accessibleName(&program.frame);
        QVERIFY(said.size() > 2);
        QStringList read;
        for (const QString &text : std::as_const(said)) {
            if (readsPunctuation(text) && !SpokenAsDesigned.contains(text))
                read << text;
        }
        QVERIFY2(read.isEmpty(), qPrintable(read.join(u'\n')));
    }

    // The frame's title names the window in front as the workspace writes it, with a
    // dash and brackets; screen readers hear the two names joined as words are, as the
    // windows come and go.
    void frameNamesTheWindowInFrontInWords()
    {
        ShellFixture program;
        QCOMPARE(accessibleName(&program.frame), "Radovezu, Welcome");
        program.frame.open(Window::Practice);
        QCoreApplication::processEvents();
        QCOMPARE(program.frame.windowTitle(), "Radovezu - [Radovezu Practice]");
        QCOMPARE(accessibleName(&program.frame), "Radovezu, Radovezu Practice");
        program.frame.open(Window::PracticeHelp);
        QCoreApplication::processEvents();
        QCOMPARE(accessibleName(&program.frame), "Radovezu, Help Exercises");
        program.frame.close(Window::PracticeHelp);
        // A page that says its caption in words is named by them.
        program.frame.open(Window::GeneralHelp);
        QCoreApplication::processEvents();
        QCOMPARE(accessibleName(&program.frame), "Radovezu, Help 1, General Information");
        program.frame.close(Window::GeneralHelp);
        program.frame.close(Window::Practice);
        QCoreApplication::processEvents();
        QCOMPARE(accessibleName(&program.frame), "Radovezu, Welcome");
    }

    // The arrows keep the design's single step, which raises the reading with Up and
    // Right; Ctrl with an arrow takes a fine step, Page Up and Page Down a coarse one, Ctrl
    // with them a tick of the axis, each to its next mark; Home and End go to the ends.
    void keyStepsFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("withControl");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const QString ratio = graph::names::RatioScrollBar;
        const QString time = graph::names::TimeScrollBar;
        const struct {
            const char *row;
            const QString &bar;
            Qt::Key key;
            bool control;
            int from;
            int to;
        } rows[] = {
            {"ratio arrow down", ratio, Qt::Key_Down, false, 0, 1},
            {"ratio arrow up", ratio, Qt::Key_Up, false, 10, 9},
            {"ratio arrow left lowers", ratio, Qt::Key_Left, false, 10, 11},
            {"ratio arrow right raises", ratio, Qt::Key_Right, false, 10, 9},
            {"ratio a thousandth down", ratio, Qt::Key_Down, true, 0, 7},
            {"ratio a thousandth up, to its mark", ratio, Qt::Key_Up, true, 10, 7},
            {"ratio a hundredth down", ratio, Qt::Key_PageDown, false, 0, 70},
            {"ratio a hundredth down, to its mark", ratio, Qt::Key_PageDown, false, 75, 140},
            {"ratio a hundredth up", ratio, Qt::Key_PageUp, false, 140, 70},
            {"ratio up at the top", ratio, Qt::Key_PageUp, false, 30, 0},
            {"ratio a tick down", ratio, Qt::Key_PageDown, true, 0, 700},
            {"ratio a tick down, to the next", ratio, Qt::Key_PageDown, true, 750, 1400},
            {"ratio a tick up, to the one above", ratio, Qt::Key_PageUp, true, 750, 700},
            {"ratio a tick down at the bottom", ratio, Qt::Key_PageDown, true, 6990, 7000},
            {"ratio to its end", ratio, Qt::Key_End, false, 100, 7000},
            {"time arrow right", time, Qt::Key_Right, false, 1440, 1441},
            {"time arrow up raises", time, Qt::Key_Up, false, 1440, 1441},
            {"time arrow left", time, Qt::Key_Left, false, 1440, 1439},
            {"time arrow down lowers", time, Qt::Key_Down, false, 1440, 1439},
            {"time a hundredth later", time, Qt::Key_Right, true, 1441, 1444},
            {"time a hundredth earlier", time, Qt::Key_Left, true, 1441, 1440},
            {"time a tenth later", time, Qt::Key_PageUp, false, 1440, 1480},
            {"time a tenth later, to its mark", time, Qt::Key_PageUp, false, 1441, 1480},
            {"time a tenth earlier", time, Qt::Key_PageDown, false, 1440, 1400},
            {"time at its start", time, Qt::Key_PageDown, false, 1420, 1400},
            {"time a tick later", time, Qt::Key_PageUp, true, 1440, 1800},
            {"time a tick earlier", time, Qt::Key_PageDown, true, 5000, 4600},
            {"time a tick later at the end", time, Qt::Key_PageUp, true, 9800, 9840},
            {"time to its start", time, Qt::Key_Home, false, 5000, 1400},
            {"time to its end", time, Qt::Key_End, false, 1440, 9840},
        };
        for (const auto &row : rows)
            QTest::newRow(row.row) << row.bar << int(row.key) << row.control << row.from << row.to;
    }
    void keyStepsFromTheKeyboard()
    {
        QFETCH(QString, bar);
        QFETCH(int, key);
        QFETCH(bool, withControl);
        QFETCH(int, from);
        QFETCH(int, to);
        ShellFixture program;
        toolkit::Form *demo = program.frame.open(Window::Demonstration);
        auto *scrollBar = control<QScrollBar>(demo, qPrintable(bar));
        // A place chosen outright, even the bar's own value: the ratio cursor opens held
        // below it.
        scrollBar->setValue(scrollBar->maximum());
        scrollBar->setValue(from);
        QTest::keyClick(scrollBar, static_cast<Qt::Key>(key),
                        withControl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(scrollBar->value(), to);
        QCOMPARE(scrollBar->pageStep(), 1);
        const bool vertical = bar == graph::names::RatioScrollBar;
        QCOMPARE(vertical ? demo->bindLine(graph::names::RatioCursor)->y1()
                          : demo->bindLine(graph::names::TimeCursor)->x1(),
                 to);
    }
};

RADOVEZU_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
