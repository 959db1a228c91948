#include "Application.h"

#include "Style.h"
#include "toolkit/Version.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace radovezu::toolkit {

namespace {

// Long enough for the first window to have painted, short enough to go unseen.
constexpr int StartedDelay = 500; // milliseconds

// The one look the layouts are designed for, with the menu bar reachable by Alt.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Fusion marks a menu-bar entry only while its menu is open. The entry that Alt
        // and the arrow keys select, or the mouse points at, is marked the same way.
        const auto *entry = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && entry && (entry->state & State_Selected)) {
            QStyleOptionMenuItem selected = *entry;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        // Fusion makes a new title-bar icon at every call, and a window's title bar asks
        // at every paint; Qt caches each new icon's pixmaps under a key of their own, so a
        // day of opening windows filled the pixmap cache's key table with icons nobody
        // would ask for again. These icons never change while the program runs.
        if (icon < SP_TitleBarMenuButton || icon > SP_TitleBarContextHelpButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        auto kept = m_titleBarIcons.constFind(icon);
        if (kept == m_titleBarIcons.cend())
            kept = m_titleBarIcons.insert(icon, QProxyStyle::standardIcon(icon, option, widget));
        return *kept;
    }

private:
    mutable QHash<StandardPixmap, QIcon> m_titleBarIcons;
};

} // namespace

void initializeApplication()
{
    // The layouts are fixed in twips; one style keeps their metrics the same on every
    // desktop theme.
    QApplication::setStyle(new ProgramStyle(QStringLiteral("Fusion")));
    // Menus and message boxes in the controls' face: one family less to load.
    QApplication::setFont(toQFont(RegularFont));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VersionText));
}

void setApplicationIdentity(const QString &desktopId, const QString &iconResource)
{
    QGuiApplication::setDesktopFileName(desktopId);
    QApplication::setWindowIcon(QIcon(iconResource));
    // The desktop's icon theme may carry the program's icon in more sizes, or the look a
    // distribution gives it. Finding it means reading the theme's folders: that waits
    // until the program has shown itself.
    QTimer::singleShot(StartedDelay, qApp, [desktopId, iconResource] {
        QApplication::setWindowIcon(QIcon::fromTheme(desktopId, QIcon(iconResource)));
    });
}

QString translatedText(const char *context, const char *source)
{
    if (!context || !source || !*source)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source);
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

void setApplicationTitle(const QString &title)
{
    QCoreApplication::setApplicationName(title);
}

bool assistiveTechnologyActive()
{
    return QAccessible::isActive();
}

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

void showMessageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                    parent ? parent->window() : nullptr);
    // A message may carry outside text, such as a folder's name: shown as it is, never
    // taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace radovezu::toolkit
