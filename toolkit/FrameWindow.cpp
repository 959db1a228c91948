#include "FrameWindow.h"

#include "Controls.h"
#include "Form.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace radovezu::toolkit {

FrameWindow::FrameWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
{
    m_area->setBackground(Color(SystemColor::AppWorkspace).toQColor(palette()));
    setCentralWidget(m_area);
    // Each child keeps its own design state: a dialog-sized window opened over maximized
    // ones stays dialog-sized, and a maximized window is maximized again when it returns.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Closing a window gives the activation back to the one that had it before.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // While a message box has the focus no child is active; the current one still is.
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
        if (window)
            restoreDesignState(window);
        showMenuOf(window ? window : m_area->currentSubWindow());
    });
}

FrameWindow::~FrameWindow()
{
    // The children go after this part of the frame: their last activations find no menu.
    m_area->disconnect(this);
}

void FrameWindow::start()
{
    load();
    // Where no window manager maximizes it, the frame still fills the screen.
    if (const QScreen *shown = screen())
        setGeometry(shown->availableGeometry());
    showMaximized();
}

void FrameWindow::registerForm(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

Form *FrameWindow::open(const QString &name)
{
    if (Form *existing = find(name))
        return existing;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;

    Form *form = (*factory)();
    form->setFrame(this);
    m_open.insert(name, form);
    form->load();

    const FormDesign &design = form->design();
    QMdiSubWindow *window = m_area->addSubWindow(form, flagsFor(design));
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (design.state == WindowState::Maximized) {
        window->showMaximized();
    } else {
        window->show();
        if (window->layout())
            window->layout()->activate();
        // The design size is the client area; the title bar and border come on top.
        window->resize(form->designSize() + window->size() - form->size());
        if (design.border == Border::FixedDialog)
            window->setFixedSize(window->size());
    }
    m_area->setActiveSubWindow(window);
    showMenuOf(window);
    return form;
}

Form *FrameWindow::find(const QString &name) const
{
    return m_open.value(name);
}

void FrameWindow::close(const QString &name)
{
    if (Form *form = find(name))
        closeForm(form);
}

void FrameWindow::closeForm(Form *form)
{
    // Forgotten at once, so that the same name opens afresh even before the old window
    // is gone; the window itself is destroyed once the handler that closes it returns.
    forgetForm(form);
    if (auto *window = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        window->close();
    else
        form->deleteLater();
}

void FrameWindow::forgetForm(Form *form)
{
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it.value() == form || it.value().isNull())
            it = m_open.erase(it);
        else
            ++it;
    }
}

void FrameWindow::endProgram()
{
    // Destroyed, not closed: nothing of any window runs on the way out.
    m_open.clear();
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

void FrameWindow::restoreDesignState(QMdiSubWindow *window)
{
    const auto *form = qobject_cast<Form *>(window->widget());
    if (form && form->design().state == WindowState::Maximized && !window->isMaximized() &&
        !window->isMinimized())
        window->showMaximized();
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
