#include "CurvePlaces.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "Speak.h"
#include "TestMain.h"
#include "TextFit.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "sessions/DemonstrationWindow.h"
#include "sessions/PlotWindow.h"
#include "shell/KeysLine.h"
#include "toolkit/Application.h"

#include <QApplication>

#include <cmath>

// Runs with QT_SCALE_FACTOR=2: every logical pixel is two device pixels wide.
using namespace radovezu;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { shell::installTranslations(*qApp, {}); }

    void layoutScalesAndStaysAligned()
    {
        WorkingDirectory directory;
        ShellFixture program;
        program.choose("Demonstration");
        auto *demo = program.window<sessions::DemonstrationWindow>(Window::Demonstration);
        QCoreApplication::processEvents();
        click(demo, sessions::PlotWindow::PlotButton);
        // Rendered at once, while the points just drawn are still on the surface.
        const QImage shown = demo->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);

        // The tick for 5 time units (x = 3405 twips) stands under its label "5", and is
        // drawn sharp: a dark column two device pixels wide, light on both sides.
        const auto *label = control<toolkit::Label>(demo, graph::names::TimeScale5);
        const int tick = 2 * 3405 / 15;
        QVERIFY(label->geometry().left() * 2 <= tick && tick < label->geometry().right() * 2);
        const int y = 2 * 6600 / 15;
        QList<int> dark;
        for (int column = tick - 4; column <= tick + 4; ++column) {
            const int gray = qGray(shown.pixel(column, y));
            QVERIFY2(gray < 100 || gray > 150, "a blurred edge");
            if (gray < 100)
                dark << column;
        }
        QCOMPARE(dark.size(), 2);
        QCOMPARE(dark.last() - dark.first(), 1);
        QVERIFY(qAbs(dark.first() - tick) <= 1);

        // The label's glyph lies over the tick's column.
        int darkest = 255;
        for (int row = 2 * label->y(); row < 2 * (label->y() + label->height()); ++row) {
            for (int column = tick - 8; column <= tick + 8; ++column)
                darkest = qMin(darkest, qGray(shown.pixel(column, row)));
        }
        QVERIFY(darkest < 100);

        // Points land where the curve is, at twice the pixels.
        QVERIFY(blackAround(shown, curvePixel(8, 8, 2), 3));
    }

    // Drawn at twice the size, every text of the keys page and the line of keys on the
    // welcome page and the help pages show whole in their labels, in every language: an
    // accented capital ("Échap") too.
    void keysTextsFitAtTwiceTheSize_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : QStringList{"en"} + translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void keysTextsFitAtTwiceTheSize()
    {
        QFETCH(QString, language);
        QVERIFY(speak(language));
        ShellFixture program;
        QStringList problems;
        for (const Window which : {Window::Welcome, Window::GeneralHelp, Window::DemonstrationHelp,
                                   Window::PracticeHelp, Window::Keyboard}) {
            const toolkit::Form *page = program.frame.open(which);
            QCOMPARE(page->devicePixelRatioF(), 2.0);
            const auto labels = page->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly);
            for (const QLabel *label : labels) {
                const bool checked = which == Window::Keyboard ||
                                     label->objectName() == QLatin1String(shell::KeysLineLabel);
                if (const QString why = checked ? clipping(label) : QString(); !why.isEmpty())
                    problems << nameOf(which) + u'/' + label->objectName() + QStringLiteral(": ") +
                                    label->text() + u' ' + why;
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

RADOVEZU_TEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
