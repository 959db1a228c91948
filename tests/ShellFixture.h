#pragma once

#include "AllWindows.h"
#include "FakeDesktopServices.h"
#include "FindControl.h"
#include "model/DatingModel.h"
#include "model/Isotopes.h"
#include "sessions/IsotopeOptions.h"
#include "shell/MainWindow.h"
#include "toolkit/Form.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

// Picks an isotope in a session window the way a student does, by its button.
inline void chooseIsotope(const QWidget *window, radovezu::model::Isotope::Id isotope)
{
    click(window, radovezu::sessions::isotopeButtonName(isotope));
}

// The whole program as it starts: a fresh working record and the frame, shown.
struct ShellFixture {
    ShellFixture()
        : frame(model, desktop)
    {
        frame.start();
        (void)QTest::qWaitForWindowExposed(&frame);
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        for (const QAction *action : frame.menuBar()->actions())
            texts << action->text();
        return texts;
    }

    // Chooses an entry of whatever menu the menu bar shows now.
    void choose(const QString &caption) { chooseFrom(frame.menuBar()->actions(), caption); }
    // Chooses an entry of the main menu, whichever menu shows.
    void chooseMain(const QString &caption) { chooseFrom(frame.mainMenu(), caption); }

    static void chooseFrom(const QList<QAction *> &actions, const QString &caption)
    {
        for (QAction *action : actions) {
            if (action->text() == caption) {
                action->trigger();
                QCoreApplication::processEvents();
                return;
            }
        }
        QFAIL(qPrintable("no menu entry " + caption));
    }

    template <class W> W *window(Window which) const
    {
        return qobject_cast<W *>(frame.openWindow(which));
    }

    bool isActive(Window which) const
    {
        const QMdiSubWindow *active = frame.area()->currentSubWindow();
        return active && active->widget() == frame.openWindow(which);
    }

    radovezu::model::DatingModel model;
    FakeDesktopServices desktop;
    radovezu::shell::MainWindow frame;
};
