/*
 * Exercises the program's child windows inside its frame through the ShellFixture, by menu
 * choices, simulated keys and mouse clicks, and system-menu actions. Results are checked through
 * frame titles, focus, scroll bars and grabbed pixel images. The helpers find a form's
 * QMdiSubWindow, list what a maximized child leaves in the menu bar, trigger system-menu entries
 * by text and send Ctrl+Tab. Each test builds its own fixture, and ActiveProgram also waits until
 * the frame holds the keyboard, for the tests whose keys must reach the focus widget. Each input
 * is followed by settle() before its outcome is checked.
 */
#include "EventLoop.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "graph/GraphNames.h"
#include "sessions/PracticeWindow.h"
#include "shell/AboutBox.h"
#include "shell/Maker.h"
#include "toolkit/Controls.h"

#include <QApplication>
#include <QMenu>

using namespace radovezu;

namespace {

// Returns the QMdiSubWindow that directly parents a form. Callers use the result at once, so a
// form without one stops the whole run with qFatal instead of failing a single test.
QMdiSubWindow *subWindowOf(const QWidget *form)
{
    auto *window = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (!window)
        qFatal("%s is no child window of the frame", qPrintable(form->objectName()));
    return window;
}

// What shows in the menu bar besides its entries: a maximized child's system-menu icon
// and its minimize, restore and close boxes.
QList<QWidget *> shownCornerControls(const QMenuBar *bar)
{
    QList<QWidget *> shown;
    // Only direct children are taken, since the corner widgets a maximized QMdiSubWindow places in
    // the menu bar are the bar's own children. Hidden ones are left out, so a bar with no
    // maximized front child gives an empty list.
    const auto children = bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isVisible())
            shown << child;
    }
    return shown;
}

// Chooses an entry of a child's system menu, as its icon in the title or menu bar offers it.
void chooseFromSystemMenu(QMdiSubWindow *window, const QString &text)
{
    // Texts are matched exactly, including the mnemonic ampersand, so callers pass "&Restore"
    // rather than "Restore".
    const auto entries = window->systemMenu()->actions();
    for (QAction *entry : entries) {
        if (entry->text() == text) {
            entry->trigger();
            settle();
            return;
        }
    }
    // QFAIL only returns from this helper, so the calling test resumes after the call.
    QFAIL(qPrintable("no system menu entry " + text));
}

// Ctrl+Tab: the next child comes to the front.
void bringNextToFront(const ShellFixture &program)
{
    // Keys go to the widget with the focus, or to the current child when nothing has it, so that
    // the MDI area receives the shortcut.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = program.frame.area()->currentSubWindow();
    QTest::keyPress(target, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(target, Qt::Key_Tab, Qt::ControlModifier);
    // Control is released on its own, as a user lets go of the key, which is what ends the
    // Ctrl+Tab switch between children.
    QTest::keyRelease(target, Qt::Key_Control);
    settle();
}

// The program started in a frame that has the keyboard.
struct ActiveProgram : ShellFixture {
    // Without the active frame, QApplication::focusWidget() would be null and key clicks in the
    // tests would go nowhere. A frame that never becomes active stops the run.
    ActiveProgram()
    {
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            qFatal("the frame never became the active window");
    }
};

} // namespace

// Each slot below with a _data twin runs once per row that twin adds.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Return and keypad Enter, which Qt reports with KeypadModifier, must both press the focused
    // OK button.
    void aboutBoxOpensWithTheFocusOnOk_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void aboutBoxOpensWithTheFocusOnOk()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ActiveProgram program;
        program.choose("About");
        auto *about = program.window<shell::AboutBox>(Window::About);
        QCOMPARE(QApplication::focusWidget(), control(about, shell::AboutBox::OkButton));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        settle();
        // After the press, the box is closed, no link was opened and Welcome is in front again, as
        // the frame title shows.
        QVERIFY(program.desktop.openedLinks.isEmpty());
        QVERIFY(!program.frame.openWindow(Window::About));
        QVERIFY(program.isActive(Window::Welcome));
        QCOMPARE(program.frame.windowTitle(), "Radovezu - [Welcome]");
    }

    void linkIsReachedByTabAndShowsItsFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void linkIsReachedByTabAndShowsItsFocus()
    {
        QFETCH(int, key);
        ActiveProgram program;
        program.choose("About");
        auto *about = program.window<shell::AboutBox>(Window::About);
        auto *link = control<toolkit::Label>(about, shell::AboutBox::HomePageLink);
        // The label's text colour stands for the focus dots. dotsOnTop counts how many pixels of
        // the top row have exactly that colour.
        const QColor linkColor = link->palette().color(QPalette::WindowText);
        // The link's colour along its top edge: none until it has the focus, then dots.
        const auto dotsOnTop = [link, &linkColor] {
            const QImage shown = link->grab().toImage();
            int dots = 0;
            for (int x = 0; x < shown.width(); ++x)
                dots += shown.pixelColor(x, 0) == linkColor;
            return dots;
        };
        QCOMPARE(dotsOnTop(), 0);

        // At most five Tabs are sent, and the loop stops as soon as the link has the focus.
        for (int step = 0; step < 5 && QApplication::focusWidget() != link; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        // A dotted edge colours about every other pixel, so for a 200-pixel-wide link, between 51
        // and 149 dots pass and a solid line or no line fails.
        QVERIFY(dotsOnTop() > link->width() / 4);
        QVERIFY(dotsOnTop() < link->width() * 3 / 4);

        QTest::keyClick(link, Qt::Key(key));
        settle();
        // Space or Enter opens the home page exactly once, and the About box stays open as the
        // same window.
        QCOMPARE(program.desktop.openedLinks, QStringList({shell::maker::HomePage}));
        QCOMPARE(program.window<shell::AboutBox>(Window::About), about);
    }

    void menuBarCarriesOnlyTheFrontWindowsControls_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("front");
        // Three ways for the maximized demonstration to leave the front: Ctrl+Tab to Welcome, then
        // the About box opened over it, or its own close box.
        QTest::newRow("Ctrl+Tab") << "Ctrl+Tab"
                                  << "Welcome";
        QTest::newRow("About box") << "About"
                                   << "About Radovezu";
        QTest::newRow("closed") << "close"
                                << "Welcome";
    }
    void menuBarCarriesOnlyTheFrontWindowsControls()
    {
        QFETCH(QString, step);
        QFETCH(QString, front);
        ActiveProgram program;
        QCOMPARE(program.frame.windowTitle(), "Radovezu - [Welcome]");
        // Welcome starts in front with no corner controls shown in the menu bar.
        QVERIFY(shownCornerControls(program.frame.menuBar()).isEmpty());

        program.choose("Demonstration");
        QCOMPARE(program.frame.windowTitle(), "Radovezu - [Radovezu Demonstration]");
        const QList<QWidget *> demoControls = shownCornerControls(program.frame.menuBar());
        QCOMPARE(demoControls.size(), 2); // the system-menu icon and the three boxes
        QPointer<toolkit::Form> demo = program.frame.openWindow(Window::Demonstration);
        QWidget *boxes = subWindowOf(demo)->maximizedButtonsWidget();
        QVERIFY(demoControls.contains(boxes));
        // The close box is the last of the three.
        const QPoint closeBox = boxes->geometry().topRight() + QPoint(-4, boxes->height() / 2);

        if (step == "close") {
            QTest::mouseClick(boxes, Qt::LeftButton, {}, boxes->mapFromParent(closeBox));
        } else {
            bringNextToFront(program);
            if (step == "About")
                program.choose("About");
        }
        settle();

        QCOMPARE(program.frame.windowTitle(), "Radovezu - [" + front + "]");
        QVERIFY(shownCornerControls(program.frame.menuBar()).isEmpty());
        QCOMPARE(program.menuTexts(),
                 QStringList({"Help", "Demonstration", "Practice Samples", "About", "Exit"}));
        // Where the demonstration's close box was, nothing answers a click.
        QTest::mouseClick(program.frame.menuBar(), Qt::LeftButton, {}, closeBox);
        settle();
        // Only the close step removes the demonstration. In the other rows, the click at the old
        // spot must have left it open.
        QCOMPARE(!program.frame.openWindow(Window::Demonstration), step == "close");

        // Back in front, the maximized demonstration brings its controls along.
        if (step != "close") {
            // Reactivating the sub-window itself, not reopening the form, must restore the same
            // two widgets in the same order.
            program.frame.area()->setActiveSubWindow(subWindowOf(demo));
            settle();
            QCOMPARE(program.frame.windowTitle(), "Radovezu - [Radovezu Demonstration]");
            QCOMPARE(shownCornerControls(program.frame.menuBar()), demoControls);
        }
    }

    void systemMenuOffersWhatTheTitleBarDoes()
    {
        ShellFixture program;
        program.choose("Demonstration");
        QStringList entries;
        const auto actions =
            subWindowOf(program.frame.openWindow(Window::Demonstration))->systemMenu()->actions();
        for (const QAction *action : actions) {
            if (!action->isSeparator())
                entries << action->text();
        }
        QCOMPARE(entries,
                 QStringList({"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "&Close"}));
    }

    void restoredWindowShowsItsWholeDesign_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Window>("which");
        QTest::addColumn<QStringList>("lines");
        // The demonstration and practice windows must each draw these five graph lines, while help
        // draws none and is checked only for its controls.
        const QStringList graph{graph::names::RatioAxis, graph::names::TimeAxis,
                                graph::names::TimeTick21, graph::names::RatioCursor,
                                graph::names::TimeCursor};
        QTest::newRow("demonstration") << "Demonstration" << Window::Demonstration << graph;
        QTest::newRow("practice") << "Practice Samples" << Window::Practice << graph;
        QTest::newRow("help") << "Help" << Window::GeneralHelp << QStringList();
    }
    void restoredWindowShowsItsWholeDesign()
    {
        QFETCH(QString, entry);
        QFETCH(Window, which);
        QFETCH(QStringList, lines);
        ShellFixture program;
        program.choose(entry);
        toolkit::Form *form = program.frame.openWindow(which);
        QMdiSubWindow *window = subWindowOf(form);
        // Windows open maximized, so Restore is what reveals their design size.
        QVERIFY(window->isMaximized());

        chooseFromSystemMenu(window, "&Restore");
        QVERIFY(!window->isMaximized() && !window->isMinimized());
        // The restored geometry is kept to check, after a Maximize and Restore round trip, that
        // the window returns to the same place.
        const QRect restored = window->geometry();
        // Every control and line of the design shows, and the window lies in the workspace.
        const auto controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Only named direct children are checked. Unnamed helper widgets may lie anywhere.
        for (const QWidget *control : controls) {
            if (!control->objectName().isEmpty())
                QVERIFY2(form->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
        }
        for (const QString &lineName : lines) {
            const toolkit::LineShape *line = form->bindLine(qPrintable(lineName));
            QVERIFY2(line, qPrintable(lineName));
            // A line may start left of or above the window, as the design draws it.
            for (const QPointF end :
                 {form->toPixels(line->x1(), line->y1()), form->toPixels(line->x2(), line->y2())})
                QVERIFY2(
                    QRectF(form->rect()).contains(QPointF(qMax(0.0, end.x()), qMax(0.0, end.y()))),
                    qPrintable(lineName));
        }
        // As much of it shows as the workspace holds; the rest is scrolled to.
        const QRect room = program.frame.area()->viewport()->rect();
        // The visible part must be as large as room allows. For example, a 700x500 window in a
        // 640x400 viewport must cover all 640x400, and a 300x200 one must show whole.
        QCOMPARE(restored.intersected(room).size(), restored.size().boundedTo(room.size()));
        QCOMPARE(program.frame.windowTitle(), "Radovezu - [" + form->windowTitle() + "]");

        // Maximize brings it back to the whole workspace, Restore to the same place.
        chooseFromSystemMenu(window, "Ma&ximize");
        QVERIFY(window->isMaximized());
        // A maximized child covers at least the whole viewport.
        QVERIFY(window->geometry().contains(program.frame.area()->viewport()->rect()));
        chooseFromSystemMenu(window, "&Restore");
        QCOMPARE(window->geometry(), restored);
    }

    void workspaceScrollsToWhatDoesNotShow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Window>("which");
        QTest::newRow("welcome page") << "" << Window::Welcome;
        QTest::newRow("demonstration") << "Demonstration" << Window::Demonstration;
        QTest::newRow("help") << "Help" << Window::GeneralHelp;
        QTest::newRow("About box") << "About" << Window::About;
    }
    void workspaceScrollsToWhatDoesNotShow()
    {
        QFETCH(QString, entry);
        QFETCH(Window, which);
        ShellFixture program;
        // At 320x240 in the normal state, every listed window outgrows the workspace, so both
        // scroll bars must appear. An empty entry means the Welcome page that opens at start.
        program.frame.showNormal();
        program.frame.resize(320, 240);
        settle();
        if (!entry.isEmpty())
            program.choose(entry);
        settle();
        const toolkit::Form *form = program.frame.openWindow(which);
        QVERIFY(form);
        QAbstractScrollArea *area = program.frame.area();
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // The window keeps its whole design, and scrolling reaches each of its corners.
        QVERIFY(form->width() >= form->sizeHint().width());
        QVERIFY(form->height() >= form->sizeHint().height());
        // Maps a point of the form into viewport coordinates and asks whether it lies in view.
        const auto shows = [area, form](QPoint corner) {
            return area->viewport()->rect().contains(form->mapTo(area->viewport(), corner));
        };
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        settle();
        QVERIFY(shows({0, 0}));
        // With both bars at zero, the top left corner shows and the bottom right does not. At both
        // maxima, the bottom right must show.
        QVERIFY(!shows(form->rect().bottomRight()));
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        settle();
        QVERIFY(shows(form->rect().bottomRight()));
    }

    // At any size, a control reached from the keyboard is scrolled into view: whole where
    // it fits, else from its top left corner.
    void focusedControlComesIntoView_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Window>("which");
        QTest::newRow("demonstration") << "Demonstration" << Window::Demonstration;
        QTest::newRow("practice") << "Practice Samples" << Window::Practice;
        QTest::newRow("help") << "Help" << Window::GeneralHelp;
    }
    void focusedControlComesIntoView()
    {
        QFETCH(QString, entry);
        QFETCH(Window, which);
        ShellFixture program;
        program.frame.showNormal();
        program.frame.resize(320, 240);
        program.choose(entry);
        settle();
        toolkit::Form *form = program.frame.openWindow(which);
        QVERIFY(form);
        QWidget *viewport = program.frame.area()->viewport();
        QSet<QWidget *> reached;
        // Forty Tab presses, each with its focused widget checked before the next. A widget of
        // 100x30 in a 300x200 viewport must show whole, and a wider one only from its top left.
        for (int press = 0; press < 40; ++press) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            reached << focused;
            const QRect rect(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
            const bool fits =
                rect.width() <= viewport->width() && rect.height() <= viewport->height();
            QVERIFY2(fits ? viewport->rect().contains(rect)
                          : viewport->rect().contains(rect.topLeft()),
                     qPrintable(focused->objectName() + QStringLiteral(" out of view")));
            QTest::keyClick(focused, Qt::Key_Tab);
            settle();
        }
        // More than one widget must have been reached, so that Tab really moves the focus.
        QVERIFY(reached.size() > 1);
    }

    // A control the keys reach shows that it has the focus, plain to see: at least as many
    // pixels change as a quarter of its outline (the style's own cue changes none here), and
    // all come back when the focus leaves.
    void focusShowsPlainly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ratio cursor") << QString::fromLatin1(graph::names::RatioScrollBar);
        QTest::newRow("time cursor") << QString::fromLatin1(graph::names::TimeScrollBar);
        QTest::newRow("Plot/Re-Plot") << QString::fromLatin1(sessions::PlotWindow::PlotButton);
        QTest::newRow("Check Answer") << QString::fromLatin1(sessions::PracticeWindow::CheckButton);
    }
    void focusShowsPlainly()
    {
        QFETCH(QString, name);
        ShellFixture program;
        program.choose("Practice Samples");
        settle();
        toolkit::Form *practice = program.frame.openWindow(Window::Practice);
        // The row's name is turned back to Latin-1 bytes for control(), which takes a char
        // pointer.
        QWidget *shown = control(practice, name.toLatin1().constData());
        QWidget *elsewhere = control(practice, sessions::PlotWindow::RatioReadoutBox);
        // The readout box takes the focus first, so the before image shows the control unfocused,
        // and it takes the focus back afterwards to prove every pixel returns.
        elsewhere->setFocus();
        settle();
        const QImage before = shown->grab().toImage();
        shown->setFocus();
        settle();
        const QImage focused = shown->grab().toImage();
        elsewhere->setFocus();
        settle();
        QCOMPARE(shown->grab().toImage(), before);
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                changed += before.pixel(x, y) != focused.pixel(x, y);
        // Half of width plus height is a quarter of the outline 2(w+h). An 80x24 button must
        // therefore change at least 52 pixels.
        QVERIFY2(changed >= (before.width() + before.height()) / 2,
                 qPrintable(QString::number(changed)));
    }

    void minimizedWindowStaysWithinReach()
    {
        ActiveProgram program;
        program.choose("Demonstration");
        QMdiSubWindow *demo = subWindowOf(program.frame.openWindow(Window::Demonstration));
        // The demonstration is minimized through its own system menu before Welcome is brought
        // forward.
        chooseFromSystemMenu(demo, "Mi&nimize");
        QVERIFY(demo->isMinimized());
        // The welcome page, maximized, comes to the front; the icon still shows on it.
        bringNextToFront(program);
        QVERIFY(program.isActive(Window::Welcome));
        QWidget *viewport = program.frame.area()->viewport();
        // The icon must lie wholly inside the viewport, and the widget at its centre must be the
        // icon or part of it. Otherwise the maximized Welcome page would cover it.
        QVERIFY(viewport->rect().contains(demo->geometry()));
        QWidget *underIcon = viewport->childAt(demo->geometry().center());
        QVERIFY(underIcon == demo || demo->isAncestorOf(underIcon));
    }

    void aboutSeparatorIsAnEtchedGroove()
    {
        ShellFixture program;
        program.choose("About");
        const QImage shown = program.window<shell::AboutBox>(Window::About)->grab().toImage();
        // Line1 lies at 2760 twips, pixel row 184; across its middle, dark over light.
        const int x = shown.width() / 2;
        // The rows just above and below the groove share the colour (192, 192, 192), so only the
        // two middle rows make the groove.
        QCOMPARE(shown.pixelColor(x, 183), QColor(192, 192, 192));
        QCOMPARE(shown.pixelColor(x, 184), QColor(128, 128, 128));
        QCOMPARE(shown.pixelColor(x, 185), QColor(255, 255, 255));
        QCOMPARE(shown.pixelColor(x, 186), QColor(192, 192, 192));
    }

    void altMarksTheMenuEntryItSelects()
    {
        ActiveProgram program;
        QMenuBar *bar = program.frame.menuBar();
        // An entry counts as marked when the pixel in its middle, two rows from its top, has the
        // bar's Highlight colour.
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        const auto marked = [bar, &highlight](int entry) {
            const QRect place = bar->actionGeometry(bar->actions().at(entry));
            const QImage shown = bar->grab(place).toImage();
            return shown.pixelColor(shown.width() / 2, 2) == highlight;
        };
        QVERIFY(!marked(0));
        // A lone Alt press makes the first entry active and marked without opening its menu.
        QTest::keyClick(&program.frame, Qt::Key_Alt);
        QCOMPARE(bar->activeAction(), bar->actions().at(0));
        QVERIFY(marked(0));
        // Right moves the active entry to the second, and the mark leaves the first.
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), bar->actions().at(1));
        QVERIFY(marked(1));
        QVERIFY(!marked(0));
    }
};

RADOVEZU_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
