#pragma once

#include "Keys.h"
#include "Layout.h"

#include <QMainWindow>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace radovezu::toolkit {

class Form;

// The frame that holds every other window of the program as a child. The menu bar shows
// the active child's own menu, or the frame's when the child has none. The window in
// front alone has its controls in the menu bar and its name in the title. Which windows
// there are, and which leads to which, is for the program's own frame to know.
class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FrameWindow(QWidget *parent = nullptr);
    ~FrameWindow() override;

    // The frame's load handler, run by start() before the frame is shown.
    virtual void load() {}
    // Runs the load handler and shows the frame maximized.
    void start();

    // The frame's own caption; the title adds the name of the window in front.
    void setProgramTitle(const QString &title);

    // Takes a newly created window as a child, runs its load handler and shows it in its
    // design state, in front. Form::closeForm() closes it again.
    void showForm(Form *form);

    // Destroys every window at once, running no handler, and stops the program.
    void endProgram();

    // The frame's own menu; its captions are translated in the catalogue context given.
    void setMainMenu(const std::vector<MenuEntry> &entries, const char *context = nullptr);
    const QList<QAction *> &mainMenu() const { return m_mainMenu; }

    // Keys of the whole frame, whichever window is in front.
    void addKey(Keys keys, std::function<void()> onPress);
    // The keys that close the window in front, where its title bar has a close box; the
    // system's own until set.
    void setCloseKeys(Keys keys);
    // Makes an open window the one in front, its focus where it was.
    void bringToFront(Form *form);
    // A line at the foot of the frame, under every window, that stays until the program
    // ends; the frame has none until one is shown.
    void showStatusLine(const QString &text);

    QMdiArea *area() const { return m_area; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Scrolls the workspace until the control that took the keyboard focus shows whole.
    void bringIntoView(QWidget *focused);
    void showInDesignState(QMdiSubWindow *window, Form *form);
    void placeInside(QMdiSubWindow *window) const;
    void watch(QMdiSubWindow *window);
    // Menu, corner controls and title for the window now in front.
    void showFront();
    QString frontTitle() const;
    // The title as the frame gives it to assistive technology: its names without the
    // title's punctuation.
    QString spokenFrontTitle() const;
    void showMenuOf(QMdiSubWindow *window);
    void showCornerControlsOf(QMdiSubWindow *window);
    void wipeWhatIsCoveredBy(const QMdiSubWindow *front) const;
    // The system menu offers what the title bar does, closing with the frame's keys.
    void adaptSystemMenu(QMdiSubWindow *window) const;
    static Qt::WindowFlags flagsFor(const FormDesign &design);

    QMdiArea *m_area;
    QList<QAction *> m_mainMenu;
    QString m_programTitle;
    QList<QKeySequence> m_closeKeys;
};

} // namespace radovezu::toolkit
