#include "Application.h"

#include "Style.h"
#include "toolkit/Version.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>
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

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion draws the edge of a box, a button and an option's circle a shade darker
        // than the window: on the dark ground of a scheme that asks for contrast they are
        // lost. There they are drawn again in the scheme's text colour; a focused box keeps
        // the highlight Fusion marks its focus with.
        if (!asksForContrast(option->palette))
            return;
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        switch (element) {
        case PE_IndicatorRadioButton:
            painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
            painter->drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case PE_PanelLineEdit:
            if (!(option->state & State_HasFocus)) {
                painter->setPen(QPen(option->palette.color(QPalette::Text), 1));
                painter->drawRoundedRect(box, 2, 2);
            }
            break;
        case PE_PanelButtonCommand:
            painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1));
            painter->drawRoundedRect(box.adjusted(0, 1, -1, 0), 2, 2);
            break;
        default:
            break;
        }
        painter->restore();
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control == CC_ScrollBar && asksForContrast(option->palette)) {
            // A thumb drawn in the scheme's button colour on a groove of nearly the same
            // shade hides where the bar stands; its edge is drawn in the scheme's text
            // colour.
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
            if (!thumb.isEmpty()) {
                painter->save();
                painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(thumb.adjusted(0, 0, -1, -1));
                painter->restore();
            }
            return;
        }
        const auto *bar = qstyleoption_cast<const QStyleOptionTitleBar *>(option);
        if (control != CC_TitleBar || !bar || !asksForContrast(option->palette)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Fusion writes an active window's title in white on the highlight colour, which a
        // high-contrast scheme may make light. The title takes the scheme's colour for text
        // on that ground where it reads there, else black or white, whichever reads better.
        QStyleOptionTitleBar untitled = *bar;
        untitled.text.clear();
        QProxyStyle::drawComplexControl(control, &untitled, painter, widget);
        const bool active = bar->titleBarState & State_Active;
        const QRect label = subControlRect(control, option, SC_TitleBarLabel, widget);
        const QColor ground =
            option->palette.color(active ? QPalette::Highlight : QPalette::Window);
        QColor ink =
            option->palette.color(active ? QPalette::HighlightedText : QPalette::WindowText);
        if (contrastRatio(ink, ground) < TextContrast)
            ink = contrastRatio(Qt::black, ground) > contrastRatio(Qt::white, ground) ? Qt::black
                                                                                      : Qt::white;
        painter->save();
        painter->setPen(ink);
        const QString title =
            painter->fontMetrics().elidedText(bar->text, Qt::ElideRight, label.width() - 14);
        painter->drawText(label, Qt::AlignCenter, title);
        painter->restore();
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
