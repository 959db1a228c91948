#include "FrameWindow.h"

#include "Controls.h"
#include "Form.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

namespace radovezu::toolkit {

namespace {

constexpr Qt::WindowStates shrunkOrGrown = Qt::WindowMinimized | Qt::WindowMaximized;

} // namespace

FrameWindow::FrameWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
{
    m_area->setBackground(Color(SystemColor::AppWorkspace).toQColor(palette()));
    // A child larger than the part of the workspace that shows, maximized or not, can be
    // scrolled into view.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // Each child keeps the state it is in: a dialog-sized window opened over maximized
    // ones stays dialog-sized, and one the user restored stays so when it comes back.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Closing a window gives the activation back to the one that had it before.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(m_area, &QMdiArea::subWindowActivated, this, &FrameWindow::showFront);
    // At a large size the workspace shows part of a window: a control reached with Tab
    // must come into view, or a student without a mouse works blind.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { bringIntoView(now); });
}

FrameWindow::~FrameWindow()
{
    // The children go after this part of the frame: their last activations and state
    // changes find no menu.
    m_area->disconnect(this);
    // The focus moves while the widgets go; the frame no longer scrolls to it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    const auto windows = m_area->findChildren<QMdiSubWindow *>();
    for (QMdiSubWindow *window : windows)
        window->disconnect(this);
}

void FrameWindow::start()
{
    load();
    // Where no window manager maximizes it, the frame still fills the screen.
    if (const QScreen *shown = screen())
        setGeometry(shown->availableGeometry());
    showMaximized();
}

void FrameWindow::showStatusLine(const QString &text)
{
    // A widget of its own, not a message: hovering a menu entry would wipe a message.
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(false);
    auto *line = new QLabel(text, bar);
    line->setObjectName(QStringLiteral("statusLine"));
    bar->addWidget(line, 1);
    bar->show();
}

void FrameWindow::bringIntoView(QWidget *focused)
{
    QWidget *viewport = m_area->viewport();
    if (!focused || !viewport->isAncestorOf(focused))
        return;
    // A little room around it, for the focus frame and what stands beside.
    constexpr int Room = 8;
    const QRect shown = viewport->rect();
    const QRect wanted = QRect(focused->mapTo(viewport, QPoint(0, 0)), focused->size())
                             .marginsAdded(QMargins(Room, Room, Room, Room));
    // How far the contents must move: what lies beyond the far edge first, but never so
    // far that the near edge goes out of sight.
    const auto overshoot = [](int near, int far, int shownNear, int shownFar) {
        int by = 0;
        if (far > shownFar)
            by = far - shownFar;
        if (near - by < shownNear)
            by = near - shownNear;
        return by;
    };
    QScrollBar *horizontal = m_area->horizontalScrollBar();
    QScrollBar *vertical = m_area->verticalScrollBar();
    horizontal->setValue(horizontal->value() +
                         overshoot(wanted.left(), wanted.right(), shown.left(), shown.right()));
    vertical->setValue(vertical->value() +
                       overshoot(wanted.top(), wanted.bottom(), shown.top(), shown.bottom()));
}

void FrameWindow::setProgramTitle(const QString &title)
{
    m_programTitle = title;
    showFront();
}

void FrameWindow::showForm(Form *form)
{
    form->load();

    QMdiSubWindow *window = m_area->addSubWindow(form, flagsFor(form->design()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    adaptSystemMenu(window);
    watch(window);
    // The window leaves the menu bar and the title once it is gone.
    connect(form, &Form::closing, this, &FrameWindow::showFront, Qt::QueuedConnection);
    showInDesignState(window, form);
    m_area->setActiveSubWindow(window);
    if (CommandButton *button = form->defaultButton())
        button->setFocus(Qt::OtherFocusReason);
    showFront();
}

void FrameWindow::showInDesignState(QMdiSubWindow *window, Form *form)
{
    // Not maximized, the window shows its whole design, with the title bar and border on
    // top, and lies inside the workspace where it fits there.
    window->ensurePolished();
    const QSize normal = form->sizeHint().grownBy(window->contentsMargins());
    window->resize(normal);
    placeInside(window);
    if (form->design().border == Border::FixedDialog)
        window->setFixedSize(normal);
    // Maximized, it keeps that size to come back to when the user restores it.
    if (form->design().state == WindowState::Maximized)
        window->showMaximized();
    else
        window->show();
}

void FrameWindow::placeInside(QMdiSubWindow *window) const
{
    // Where the window is larger than the workspace, its top left shows, and the
    // workspace scrolls to the rest.
    const QSize room = m_area->viewport()->size();
    window->move(qBound(0, window->x(), qMax(0, room.width() - window->width())),
                 qBound(0, window->y(), qMax(0, room.height() - window->height())));
}

void FrameWindow::watch(QMdiSubWindow *window)
{
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this, window](Qt::WindowStates before, Qt::WindowStates now) {
                if (!((before ^ now) & shrunkOrGrown))
                    return;
                // Restored in a frame that has become smaller since it opened.
                if (!(now & shrunkOrGrown))
                    placeInside(window);
                showFront();
            });
    connect(window, &QWidget::windowTitleChanged, this, &FrameWindow::showFront);
}

void FrameWindow::addKey(Keys keys, std::function<void()> onPress)
{
    toolkit::addKey(this, keys, Qt::WindowShortcut, std::move(onPress));
}

void FrameWindow::bringToFront(Form *form)
{
    const auto windows = m_area->subWindowList();
    for (QMdiSubWindow *window : windows) {
        if (window->widget() == form) {
            m_area->setActiveSubWindow(window);
            return;
        }
    }
}

void FrameWindow::endProgram()
{
    // Destroyed, not closed: nothing of any window runs on the way out.
    qDeleteAll(m_area->subWindowList());
    hide();
    QCoreApplication::quit();
}

void FrameWindow::setMainMenu(const std::vector<MenuEntry> &entries, const char *context)
{
    qDeleteAll(m_mainMenu);
    m_mainMenu = createMenu(entries, this, context);
    showMenuOf(m_area->currentSubWindow());
}

void FrameWindow::showFront()
{
    // While a message box has the focus no child is active; the current one still is.
    QMdiSubWindow *front = m_area->currentSubWindow();
    showMenuOf(front);
    showCornerControlsOf(front);
    wipeWhatIsCoveredBy(front);
    // A maximized child writes its name into the frame's title itself when it comes to
    // the front, and watches the frame to write it in again whenever the title changes,
    // even from behind another child. The frame names the window in front on its own.
    const auto windows = m_area->subWindowList();
    for (QMdiSubWindow *window : windows)
        removeEventFilter(window);
    // A minimized child stays within reach: its icon lies above the maximized window in
    // front, the welcome page above all, which has nothing to step aside with.
    for (QMdiSubWindow *window : windows) {
        if (window->isMinimized())
            window->raise();
    }
    const QString title = frontTitle();
    if (windowTitle() != title)
        setWindowTitle(title);
    // A screen reader says the title's dash and brackets aloud; it hears the same names
    // joined as words are.
    const QString spoken = spokenFrontTitle();
    if (accessibleName() != spoken)
        setAccessibleName(spoken);
}

void FrameWindow::wipeWhatIsCoveredBy(const QMdiSubWindow *front) const
{
    // A child of the frame that comes in front passes over the others: what they had
    // drawn under it is gone when they show again, as on a window that keeps no drawings.
    // Windows of other programs leave the drawings be: the windowing system keeps the
    // window's image for them.
    if (!front || front->isMinimized())
        return;
    const auto windows = m_area->subWindowList();
    for (const QMdiSubWindow *window : windows) {
        auto *form = qobject_cast<Form *>(window->widget());
        if (window == front || !form || window->isMinimized() || !window->isVisible())
            continue;
        const QRect covered = front->geometry() & window->geometry();
        if (!covered.isEmpty())
            form->repaintArea(
                QRect(form->mapFrom(m_area->viewport(), covered.topLeft()), covered.size()));
    }
}

QString FrameWindow::frontTitle() const
{
    const QMdiSubWindow *front = m_area->currentSubWindow();
    if (!front || front->windowTitle().isEmpty())
        return m_programTitle;
    return QStringLiteral("%1 - [%2]").arg(m_programTitle, front->windowTitle());
}

QString FrameWindow::spokenFrontTitle() const
{
    const QMdiSubWindow *front = m_area->currentSubWindow();
    if (!front || front->windowTitle().isEmpty())
        return m_programTitle;
    // The window's own spoken name where it gives one.
    const QWidget *form = front->widget();
    const QString name =
        form && !form->accessibleName().isEmpty() ? form->accessibleName() : front->windowTitle();
    //: The frame's name for screen readers: the program's title, then the window in front
    return QCoreApplication::translate("FrameWindow", "%1, %2").arg(m_programTitle, name);
}

void FrameWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A maximized child that comes to the front has written its own title: put the
    // frame's back once it is done.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != frontTitle())
        QMetaObject::invokeMethod(this, &FrameWindow::showFront, Qt::QueuedConnection);
}

void FrameWindow::showMenuOf(QMdiSubWindow *window)
{
    const auto *form = window ? qobject_cast<Form *>(window->widget()) : nullptr;
    const QList<QAction *> &wanted =
        form && !form->menuActions().isEmpty() ? form->menuActions() : m_mainMenu;
    if (menuBar()->actions() == wanted)
        return;
    menuBar()->clear();
    menuBar()->addActions(wanted);
}

void FrameWindow::showCornerControlsOf(QMdiSubWindow *window)
{
    // A maximized child puts its system-menu icon and its minimize, restore and close
    // boxes into the menu bar when it comes to the front, and leaves them there when a
    // window that is not maximized comes in front of it, or when it hands them back to
    // a maximized one behind. Only the window in front keeps its own there.
    QMenuBar *bar = menuBar();
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        QWidget *shown = bar->cornerWidget(corner);
        if (!shown)
            continue;
        if (window && (shown == window->maximizedSystemMenuIconWidget() ||
                       shown == window->maximizedButtonsWidget()))
            continue;
        shown->hide();
        bar->setCornerWidget(nullptr, corner);
    }
}

void FrameWindow::adaptSystemMenu(QMdiSubWindow *window) const
{
    QMenu *menu = window->systemMenu();
    if (!menu)
        return;
    // Qt gives the entry that closes the window the system's close keys, which differ from
    // one desktop to another; the program's are the same everywhere.
    const QList<QKeySequence> systemCloseKeys = QKeySequence::keyBindings(QKeySequence::Close);
    const auto entries = menu->actions();
    for (QAction *entry : entries) {
        // Keeping one child above the others, the only entry that can be checked, is no
        // part of the windows' design.
        if (entry->isCheckable()) {
            menu->removeAction(entry);
            window->removeAction(entry);
        } else if (!m_closeKeys.isEmpty() && !systemCloseKeys.isEmpty() &&
                   entry->shortcuts() == systemCloseKeys) {
            entry->setShortcuts(m_closeKeys);
        }
    }
}

void FrameWindow::setCloseKeys(Keys keys)
{
    m_closeKeys = keySequences(keys);
}

Qt::WindowFlags FrameWindow::flagsFor(const FormDesign &design)
{
    if (design.controlBox && design.border == Border::Sizable) {
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (design.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (design.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        return flags;
    }
    // No control box: a title and nothing to close, shrink or grow the window with.
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace radovezu::toolkit
