#include "FakeDesktopServices.h"
#include "ShellFixture.h"
#include "Speak.h"
#include "TestMain.h"
#include "TextFit.h"
#include "WindowTexts.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "model/Isotopes.h"
#include "sessions/Keys.h"
#include "sessions/PlotWindow.h"
#include "sessions/PracticeWindow.h"
#include "shell/DemonstrationHelpPage.h"
#include "shell/GeneralHelpPage.h"
#include "shell/KeyboardPage.h"
#include "shell/KeysLine.h"
#include "shell/PracticeHelpPage.h"
#include "shell/Translations.h"
#include "shell/WelcomePage.h"
#include "toolkit/SpokenNumbers.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace radovezu;

namespace {

const QStringList Translated = translatedLanguages();

QStringList clippedTexts(const QWidget *window, const QString &state)
{
    QStringList problems;
    for (const QWidget *control : namedControls(window)) {
        const QString why = control->isHidden() ? QString() : clipping(control);
        if (!why.isEmpty())
            problems << QStringLiteral("%1, %2: \"%3\" %4")
                            .arg(state, control->objectName(), shownText(control), why);
    }
    return problems;
}

// Calls check with the window as it opens and, in a session window, after a plot of each
// isotope, when the time axis names that isotope's unit.
void forEachState(toolkit::Form *window, const std::function<void(const QString &)> &check)
{
    check(QStringLiteral("as it opens"));
    if (!window->findChild<QAbstractButton *>(QLatin1String(sessions::PlotWindow::PlotButton)))
        return;
    for (const model::Isotope &isotope : model::Isotopes) {
        chooseIsotope(window, isotope.id);
        click(window, sessions::PlotWindow::PlotButton);
        check(QStringLiteral("after plotting ") + QString::fromUtf8(isotope.caption.data()));
    }
}

using Layout = QMap<QString, QRect>;

// Where each control of a window stands, in pixels, when it opens in a language.
Layout layoutIn(const QString &language, Window which)
{
    Layout layout;
    if (!speak(language))
        return layout;
    ShellFixture program;
    const toolkit::Form *window = program.frame.open(which);
    for (const QWidget *control : namedControls(window)) {
        if (!control->isHidden())
            layout.insert(control->objectName(), control->geometry());
    }
    return layout;
}

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Two controls may overlap only where the design lays them over each other in English:
// one inside the other, as the isotope buttons lie in their frame, or no further than
// in English.
QStringList overlapsBeyondDesign(const Layout &english, const Layout &translated)
{
    QStringList problems;
    const QStringList names = translated.keys();
    for (qsizetype i = 0; i < names.size(); ++i) {
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            const QRect a = translated.value(names[i]);
            const QRect b = translated.value(names[j]);
            const QRect shared = a.intersected(b);
            if (shared.isEmpty())
                continue;
            const QRect designed = english.value(names[i]).intersected(english.value(names[j]));
            const bool inside = a.contains(b) || b.contains(a);
            if (designed.isEmpty() || (!inside && area(shared) > area(designed)))
                problems << QStringLiteral("%1 and %2 overlap at %3; in English at %4")
                                .arg(names[i], names[j], rectText(shared),
                                     designed.isEmpty() ? QStringLiteral("nowhere")
                                                        : rectText(designed));
        }
    }
    return problems;
}

// Where a label's lines of text stand in its window: the line boxes as the label lays
// them out, whatever letters they hold.
QRect textLines(const QLabel *label)
{
    const QRect room = label->contentsRect().translated(label->pos());
    return label->fontMetrics().boundingRect(room, textFlags(label), label->text());
}

// The room between each text of a window and the nearest one below it that shares some
// of its width, by "upper/lower", and each upper text's line spacing.
struct TextGaps {
    QMap<QString, int> gaps;
    QMap<QString, int> lineSpacings;
};

TextGaps textGapsIn(const QString &language, Window which)
{
    TextGaps result;
    if (!speak(language))
        return result;
    ShellFixture program;
    const toolkit::Form *window = program.frame.open(which);
    QList<const QLabel *> labels;
    for (const QWidget *control : namedControls(window)) {
        const auto *label = qobject_cast<const QLabel *>(control);
        if (label && !label->isHidden() && !label->text().isEmpty())
            labels << label;
    }
    for (const QLabel *upper : labels) {
        const QRect above = textLines(upper);
        const QLabel *nearest = nullptr;
        for (const QLabel *lower : labels) {
            const QRect below = textLines(lower);
            if (below.top() <= above.top() || below.right() < above.left() ||
                below.left() > above.right())
                continue;
            if (!nearest || below.top() < textLines(nearest).top())
                nearest = lower;
        }
        if (!nearest)
            continue;
        const QString pair = upper->objectName() + u'/' + nearest->objectName();
        result.gaps.insert(pair, textLines(nearest).top() - above.bottom() - 1);
        result.lineSpacings.insert(pair, upper->fontMetrics().lineSpacing());
    }
    return result;
}

// A translation may fill blank room the design leaves, but never leaves less between two
// texts, one above the other, than a line of the upper one, unless the design itself
// sets them closer, as it does with an address or the rating scale.
QStringList crowdedTexts(const TextGaps &english, const TextGaps &translated)
{
    QStringList problems;
    for (auto gap = translated.gaps.cbegin(); gap != translated.gaps.cend(); ++gap) {
        const int line = translated.lineSpacings.value(gap.key());
        const int least = std::min(english.gaps.value(gap.key(), line), line);
        if (gap.value() < least)
            problems << QStringLiteral("%1: %2 px apart, at least %3 (in English %4)")
                            .arg(gap.key())
                            .arg(gap.value())
                            .arg(least)
                            .arg(english.gaps.contains(gap.key())
                                     ? QString::number(english.gaps.value(gap.key()))
                                     : QStringLiteral("not one above the other"));
    }
    return problems;
}

// A row for each language the program speaks besides English.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Translated)
        QTest::newRow(qPrintable(language)) << language;
}

void addLanguageWindowRows(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Window>("window");
    for (const QString &language : languages) {
        for (const Window window : AllWindows)
            QTest::addRow("%s, %s", qPrintable(language), qPrintable(nameOf(window)))
                << language << window;
    }
}

// Runs a program in an environment that names languages only as the row gives them; what
// it printed to standard output, a line each, or nothing when it failed.
QStringList runIn(const QStringList &environment, const QString &program,
                  const QStringList &arguments = {})
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        variables.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(variables);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return {};
    }
    // Windows ends each line with CR LF.
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(u'\r')
        .split(u'\n', Qt::SkipEmptyParts);
}

// What a language's catalogue turns English texts into, where it changes them, read from
// the catalogue itself: a window whose texts miss their catalogue stays English, and this
// is what tells it should not have.
QHash<QString, QString> catalogueChanges(const QString &language)
{
    QHash<QString, QString> changes;
    QFile file(QStringLiteral(CATALOGUE_DIR "/radovezu_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return changes;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"source") {
            source = reader.readElementText();
        } else if (reader.name() == u"translation") {
            const QString translation = reader.readElementText();
            if (!translation.isEmpty() && translation != source)
                changes.insert(QString(source).replace(u'\n', QStringLiteral("\\n")), translation);
        }
    }
    return changes;
}

// The program started as a user starts it, through the program's own start-up; what it
// printed, "where: text" a line.
QStringList startTexts(const QStringList &environment)
{
    return runIn(environment, QStringLiteral(START_TEXTS_PROGRAM));
}

// What a student sees of the numbers and leaves on disk after one practice exercise and
// one demonstration played the same way, in a language.
QStringList numbersShown(const QString &language)
{
    if (!speak(language))
        return {};
    const WorkingDirectory directory;
    ShellFixture program;
    QStringList shown;
    for (const Window which : {Window::Practice, Window::Demonstration}) {
        toolkit::Form *window = program.frame.open(which);
        const QString name = window->objectName();
        chooseIsotope(window, model::Isotope::Carbon14); // its readouts have decimals
        if (which == Window::Practice)
            click(window, sessions::PracticeWindow::SampleButton);
        click(window, sessions::PlotWindow::PlotButton);
        control<QScrollBar>(window, graph::names::RatioScrollBar)->setValue(2345);
        control<QScrollBar>(window, graph::names::TimeScrollBar)->setValue(4321);
        if (which == Window::Practice) {
            auto *answer = control<QLineEdit>(window, sessions::PlotWindow::TimeReadoutBox);
            answer->clear();
            QTest::keyClicks(answer, "8700.5");
            click(window, sessions::PracticeWindow::CheckButton);
        }
        for (const char *box :
             {sessions::PlotWindow::SampleRatioBox, sessions::PlotWindow::ExactAgeBox,
              sessions::PracticeWindow::PercentErrorBox, sessions::PlotWindow::RatioReadoutBox,
              sessions::PlotWindow::TimeReadoutBox}) {
            if (const auto *text = window->findChild<QLineEdit *>(QLatin1String(box)))
                shown << name + u'/' + QLatin1String(box) + QStringLiteral(": ") + text->text();
        }
        QFile curve(directory.filePath(QStringLiteral("plot.dat")));
        shown << name + QStringLiteral("/plot.dat: ") +
                     (curve.open(QIODevice::ReadOnly) ? QString::fromLatin1(curve.readAll().toHex())
                                                      : QStringLiteral("missing"));
        window->closeForm();
    }
    return shown;
}

namespace keys = sessions::keys;
// What a language names some rows of the table of keys.
using KeyNames = QMap<keys::Action, QString>;

// A page built as the frame builds it, for a computer that can or cannot play sound.
std::unique_ptr<toolkit::Form> pageFor(Window which, const keys::Abilities &here,
                                       shell::DesktopServices &desktop)
{
    switch (which) {
    case Window::Welcome:
        return std::make_unique<shell::WelcomePage>(here);
    case Window::GeneralHelp:
        return std::make_unique<shell::GeneralHelpPage>(desktop, here);
    case Window::DemonstrationHelp:
        return std::make_unique<shell::DemonstrationHelpPage>(here);
    case Window::PracticeHelp:
        return std::make_unique<shell::PracticeHelpPage>(here);
    case Window::Keyboard:
        return std::make_unique<shell::KeyboardPage>(here);
    default:
        return {};
    }
}

// The rows of the table of keys a text names, each by its name as a whole: "F1" is not
// named in "Shift+F1".
QList<keys::Action> keysNamedIn(const QString &text, QString (*name)(const keys::Key &))
{
    const auto isPartOfName = [&text](qsizetype at) {
        return at >= 0 && at < text.size() && (text[at].isLetterOrNumber() || text[at] == u'+');
    };
    QList<keys::Action> named;
    for (const keys::Key &row : keys::Table) {
        const QString key = name(row);
        for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
            if (!isPartOfName(at - 1) && !isPartOfName(at + key.size())) {
                named << row.action;
                break;
            }
        }
    }
    return named;
}

QString lineStartingWith(const QStringList &lines, const QString &start)
{
    for (const QString &line : lines) {
        if (line.startsWith(start))
            return line.mid(start.size());
    }
    return {};
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { shell::installTranslations(*qApp, {}); }

    void everyTextFitsItsControl_data() { addLanguageWindowRows(QStringList{"en"} + Translated); }
    void everyTextFitsItsControl()
    {
        QFETCH(QString, language);
        QFETCH(Window, window);
        const WorkingDirectory directory; // for the plots' curve file
        QVERIFY(speak(language));
        ShellFixture program;
        toolkit::Form *form = program.frame.open(window);
        QVERIFY(form);
        QStringList problems;
        forEachState(form, [&](const QString &state) { problems << clippedTexts(form, state); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The welcome page and the help pages name the key that lists every key, where the
    // computer plays sound the curve's keys, and where it has a voice for the program the
    // key of its own voice: as the keys page names them, shown and spoken, and whole in
    // their line with any of these.
    void keysLineNamesTheOfferedKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Window>("window");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("voice");
        for (const QString &language : QStringList{"en"} + Translated) {
            for (const Window window : {Window::Welcome, Window::GeneralHelp,
                                        Window::DemonstrationHelp, Window::PracticeHelp}) {
                for (const bool sound : {true, false}) {
                    for (const bool voice : {true, false})
                        QTest::addRow("%s, %s, %s, %s", qPrintable(language),
                                      qPrintable(nameOf(window)), sound ? "sound" : "no sound",
                                      voice ? "voice" : "no voice")
                            << language << window << sound << voice;
                }
            }
        }
    }
    void keysLineNamesTheOfferedKeys()
    {
        QFETCH(QString, language);
        QFETCH(Window, window);
        QFETCH(bool, sound);
        QFETCH(bool, voice);
        QVERIFY(speak(language));
        FakeDesktopServices desktop;
        const auto page = pageFor(window, {.sound = sound, .voice = voice}, desktop);
        page->show();
        const auto *line = control<QLabel>(page.get(), shell::KeysLineLabel);
        QList<keys::Action> offered;
        if (sound)
            offered << keys::Action::PlayCurve << keys::Action::SwitchSound;
        if (voice)
            offered << keys::Action::SwitchVoice;
        offered << keys::Action::ListKeys;
        QCOMPARE(keysNamedIn(line->text(), keys::name), offered);
        const QString spoken =
            line->accessibleName().isEmpty() ? line->text() : line->accessibleName();
        QCOMPARE(keysNamedIn(spoken, keys::spokenName), offered);
        QVERIFY2(clipping(line).isEmpty(), qPrintable(clipping(line)));
    }

    // The keys page shows the names a keyboard carries ("Re Pág"), and gives screen
    // readers each in full words: none is said with an abbreviation, which a speech
    // synthesizer spells out or misreads.
    void keysAreSaidInFullWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<KeyNames>("shown");
        QTest::addColumn<KeyNames>("said");
        using A = keys::Action;
        QTest::newRow("de") << QStringLiteral("de")
                            << KeyNames{{A::Ends, "Pos1, Ende"},
                                        {A::TickStep, "Strg+Bild auf, Strg+Bild ab"},
                                        {A::LeavePage, "Esc"}}
                            << KeyNames{{A::Ends, "Position 1, Ende"},
                                        {A::TickStep, "Steuerung+Bild auf, Steuerung+Bild ab"},
                                        {A::FineStep, "Steuerung+Pfeiltasten"},
                                        {A::LeavePage, "Escape"}};
        QTest::newRow("fr") << QStringLiteral("fr")
                            << KeyNames{{A::ListKeys, "Maj+F1"}, {A::LeavePage, "Échap"}}
                            << KeyNames{{A::ListKeys, "Majuscule+F1"},
                                        {A::CloseWindow, "Contrôle+W, Contrôle+F4"},
                                        {A::LeavePage, "Échap"}};
        QTest::newRow("es") << QStringLiteral("es")
                            << KeyNames{{A::CoarseStep, "Re Pág, Av Pág"}, {A::LeavePage, "Esc"}}
                            << KeyNames{{A::CoarseStep, "Retroceder página, Avanzar página"},
                                        {A::TickStep, "Control+Retroceder página, "
                                                      "Control+Avanzar página"},
                                        {A::CheckAnswer, "Intro en la casilla Tiempo"},
                                        {A::LeavePage, "Escape"}};
    }
    void keysAreSaidInFullWords()
    {
        QFETCH(QString, language);
        QFETCH(KeyNames, shown);
        QFETCH(KeyNames, said);
        // What the program's languages abbreviate on their keyboards.
        static const QStringList abbreviations{"Ctrl", "Strg", "Pos1", "Esc",
                                               "Maj",  "Re",   "Av",   "Pág"};
        QVERIFY(speak(language));
        const shell::KeyboardPage page({.sound = true});
        for (const keys::Key &row : keys::Table) {
            const auto *label =
                control<QLabel>(&page, shell::KeyboardPage::keysLabel(row.action).constData());
            const QString spoken =
                label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
            if (shown.contains(row.action))
                QCOMPARE(label->text(), shown[row.action]);
            if (said.contains(row.action))
                QCOMPARE(spoken, said[row.action]);
            QVERIFY2(!spoken.contains(u'.'), qPrintable(spoken));
            const QStringList words =
                spoken.split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")));
            for (const QString &word : words)
                QVERIFY2(!abbreviations.contains(word), qPrintable(spoken));
        }
    }

    void controlsOverlapOnlyAsDesigned_data() { addLanguageWindowRows(Translated); }
    void controlsOverlapOnlyAsDesigned()
    {
        QFETCH(QString, language);
        QFETCH(Window, window);
        const Layout english = layoutIn(QStringLiteral("en"), window);
        const Layout translated = layoutIn(language, window);
        QVERIFY(!english.isEmpty());
        QCOMPARE(translated.keys(), english.keys());
        const QStringList problems = overlapsBeyondDesign(english, translated);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void textsKeepTheirSpacing_data() { addLanguageWindowRows(Translated); }
    void textsKeepTheirSpacing()
    {
        QFETCH(QString, language);
        QFETCH(Window, window);
        const TextGaps english = textGapsIn(QStringLiteral("en"), window);
        const TextGaps translated = textGapsIn(language, window);
        QVERIFY(!translated.gaps.isEmpty() || english.gaps.isEmpty());
        const QStringList problems = crowdedTexts(english, translated);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void numbersAreTheSameInEveryLanguage_data() { addLanguageRows(); }
    void numbersAreTheSameInEveryLanguage()
    {
        QFETCH(QString, language);
        const QStringList english = numbersShown(QStringLiteral("en"));
        QVERIFY(!english.isEmpty());
        // The readouts, the sample, the age, the percent error, the typed answer that was
        // graded, and the curve file byte for byte.
        QCOMPARE(numbersShown(language), english);
        QVERIFY2(english.join(u'\n').contains(u'.'), qPrintable(english.join(u'\n')));
    }

    // What is only spoken is written as the language of the program's catalogue writes
    // it, the language the catalogue names itself: a catalogue that names none, or
    // another, would leave a listener hearing a point, or another language's numbers.
    void spokenNumbersLearnEachCataloguesLanguage_data() { addLanguageRows(); }
    void spokenNumbersLearnEachCataloguesLanguage()
    {
        QFETCH(QString, language);
        shell::installTranslations(*qApp, {language});
        const QLocale catalogues(language);
        QCOMPARE(toolkit::spokenLanguage().language(), catalogues.language());
        QCOMPARE(toolkit::writtenReading(0.588),
                 u'0' + catalogues.decimalPoint() + QStringLiteral("588"));
        // Without a catalogue, English again.
        QVERIFY(speak(QStringLiteral("en")));
        QCOMPARE(toolkit::spokenLanguage().language(), QLocale::English);
        QCOMPARE(toolkit::writtenReading(0.588), QStringLiteral("0.588"));
    }

    // The environments a user's desktop may start the program in, and the language each
    // asks for: the first of the user's languages the program speaks, English where the
    // user names English or the C locale before any of them, or none the program speaks.
    void startFollowsTheSystemLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language"); // empty: every text exactly as written
        const auto row = [](const char *name, const QStringList &environment,
                            const char *language) {
            QTest::newRow(name) << environment << QString::fromLatin1(language);
        };
        row("LANGUAGE=de", {"LANGUAGE=de"}, "de");
        row("LANGUAGE=de over LC_ALL=C.UTF-8", {"LANGUAGE=de", "LC_ALL=C.UTF-8"}, "de");
        row("LC_ALL=fr_FR.UTF-8 over LANG", {"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr");
        row("LC_MESSAGES=es_ES.UTF-8 over LANG", {"LC_MESSAGES=es_ES.UTF-8", "LANG=fr_FR.UTF-8"},
            "es");
        row("LANG=de_AT.UTF-8, a region", {"LANG=de_AT.UTF-8"}, "de");
        row("LANGUAGE=de_DE@euro, a modifier", {"LANGUAGE=de_DE@euro"}, "de");
        row("LANGUAGE=pt_BR:es, first spoken one", {"LANGUAGE=pt_BR:es"}, "es");
        row("LANGUAGE=pt_BR:de over LC_ALL=C", {"LANGUAGE=pt_BR:de", "LC_ALL=C"}, "de");
        row("LANGUAGE=nds:de, a language Qt knows", {"LANGUAGE=nds:de"}, "de");
        row("LANGUAGE=oc:fr", {"LANGUAGE=oc:fr"}, "fr");
        // Languages Qt does not know come before one the program speaks.
        row("LANGUAGE=bar:de", {"LANGUAGE=bar:de"}, "de");
        row("LANGUAGE=frp:fr", {"LANGUAGE=frp:fr"}, "fr");
        row("LANGUAGE=lad:es", {"LANGUAGE=lad:es"}, "es");
        row("LANGUAGE=xx:yy:es", {"LANGUAGE=xx:yy:es", "LANG=de_DE.UTF-8"}, "es");
        row("LANGUAGE=bar, then the locale's", {"LANGUAGE=bar", "LANG=fr_FR.UTF-8"}, "fr");
        row("LANGUAGE empty", {"LANGUAGE=", "LANG=es_ES.UTF-8"}, "es");
        // English, or the C locale, named first.
        row("LC_ALL=C", {"LC_ALL=C"}, "");
        row("LANG=C.UTF-8", {"LANG=C.UTF-8"}, "");
        row("nothing set", {}, "");
        row("LANG=en_GB.UTF-8", {"LANG=en_GB.UTF-8"}, "");
        row("LANGUAGE=en_US:de, English first", {"LANGUAGE=en_US:de", "LANG=de_DE.UTF-8"}, "");
        row("LANGUAGE=C:de, the C locale first", {"LANGUAGE=C:de"}, "");
        // A modifier changes the quotation marks or the currency, not the language.
        row("LANGUAGE=en@quot:de, English with other quotes", {"LANGUAGE=en@quot:de"}, "");
        row("LANGUAGE=en@boldquot:fr", {"LANGUAGE=en@boldquot:fr"}, "");
        row("LANGUAGE=bar:C:de, the C locale the user set", {"LANGUAGE=bar:C:de"}, "");
        row("LC_ALL=C over LANG", {"LC_ALL=C", "LANG=de_DE.UTF-8"}, "");
        row("LANGUAGE=bar, no locale", {"LANGUAGE=bar"}, "");
        row("LANGUAGE=bar, the C locale", {"LANGUAGE=bar", "LANG=C.UTF-8"}, "");
        row("LANG=bar_DE.UTF-8, none spoken", {"LANG=bar_DE.UTF-8"}, "");
    }
    void startFollowsTheSystemLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
#ifdef Q_OS_WIN
        // Windows follows the user's display language, which Wine takes from LANG; the
        // other variables, and their order, are a POSIX desktop's.
        if (environment.size() > 1 ||
            (environment.size() == 1 && !environment.first().startsWith(u"LANG=")))
            QSKIP("LANGUAGE, LC_ALL and LC_MESSAGES are a POSIX desktop's");
#endif
        const QMap<QString, QStringList> menus{
            {"de", {"Hilfe|Demonstration|Übungsaufgaben|Über|Beenden", "Abbrechen"}},
            {"fr", {"Aide|Démonstration|Exercices|À propos|Quitter", "Annuler"}},
            {"es", {"Ayuda|Demostración|Ejercicios|Acerca de|Salir", "Cancelar"}},
            {"", {"Help|Demonstration|Practice Samples|About|Exit", "Cancel"}}};
        const QMap<QString, QString> usages{
            {"de", "Radioaktive Altersbestimmung mit Zerfallskurven lernen."},
            {"fr", "Apprendre la datation radiométrique avec des courbes de décroissance."},
            {"es", "Aprender la datación radiométrica con curvas de desintegración."},
            {"", "Learn radioactive dating with decay curves."}};

        const QStringList started = startTexts(environment);
        QVERIFY(!started.isEmpty());
        QCOMPARE(lineStartingWith(started, "menu: "), menus[language][0]);
        // Qt's own texts, from Debian's catalogue of them.
        QCOMPARE(lineStartingWith(started, "Qt: "), menus[language][1]);
        QVERIFY(speak("en"));
        ShellFixture program;
        const QStringList english = windowTexts(program.frame);
        if (language.isEmpty()) {
            // The texts as written, every one of them, with no catalogue in between.
            QCOMPARE(started.mid(0, started.size() - 1), english);
        } else {
            // Every text the catalogue changes is shown changed, in every window.
            const QHash<QString, QString> changes = catalogueChanges(language);
            QVERIFY(!changes.isEmpty());
            QCOMPARE(started.size() - 1, english.size()); // the last line is Qt's own
            for (qsizetype i = 0; i < english.size(); ++i) {
                const QString written = english[i].section(QStringLiteral(": "), 1);
                if (changes.contains(written))
                    QVERIFY2(started[i] != english[i], qPrintable(started[i]));
            }
            // Every window speaks the language, not the menu alone: each shows at least
            // one text that is not the English one.
            for (const Window window : AllWindows) {
                const QString prefix = nameOf(window);
                const auto ofWindow = [&prefix](const QStringList &lines) {
                    QStringList own;
                    for (const QString &line : lines) {
                        if (line.startsWith(prefix + u':') || line.startsWith(prefix + u'/'))
                            own << line;
                    }
                    return own;
                };
                QVERIFY2(ofWindow(started) != ofWindow(english), qPrintable(prefix));
            }
        }
        // The installed program answers its command line in the same language.
        const QStringList usage = runIn(environment, QStringLiteral(RADOVEZU_PROGRAM), {"--help"});
        QVERIFY2(usage.contains(usages[language]), qPrintable(usage.join(u'\n')));
    }
};

RADOVEZU_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
