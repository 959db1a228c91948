#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

// Whether the texts of a window show whole in their controls, measured on their pixels.

inline QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Empty when text of that size fits the room; else how much it lacks.
inline QString lack(const QSize &needed, const QRect &room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(room.size()));
}

inline QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3").arg(rect.x()).arg(rect.y()).arg(sizeText(rect.size()));
}

// How a label lays its text out.
inline int textFlags(const QLabel *label)
{
    const int flags = static_cast<int>(label->alignment());
    return label->wordWrap() ? flags | Qt::TextWordWrap : flags;
}

// Where a label's letters draw, in the label's coordinates, were they not cut at the
// label's edges: laid out as the label lays them out, in its font and at its resolution.
inline QRect drawnArea(const QLabel *label)
{
    constexpr int Margin = 200;
    // On the device's pixels: at twice the size the letters are drawn at twice the size.
    const qreal ratio = label->devicePixelRatioF();
    QImage canvas((QSizeF(label->size() + QSize(2 * Margin, 2 * Margin)) * ratio).toSize(),
                  QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.setDotsPerMeterX(qRound(label->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(label->logicalDpiY() / 0.0254));
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(label->contentsRect().translated(Margin, Margin),
                     textFlags(label) | Qt::TextDontClip, label->text());
    painter.end();
    QRect drawn;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                drawn |= QRect(qFloor(x / ratio) - Margin, qFloor(y / ratio) - Margin, 1, 1);
        }
    }
    return drawn;
}

// Empty when all of a control's text shows; else why not. Each text is measured in the
// control's own font against the room the control gives it: a label's as the label lays
// it out (wrapped where the label wraps); a button's, an option's and a frame's title by
// the font's advances on one line, in the room the style leaves inside.
inline QString clipping(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    const QStyle *style = control->style();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect();
        const int flags = textFlags(label);
        // Across, the letters' advances; italic letters may lean past them, as in print.
        const QRect laidOut =
            metrics.boundingRect(room.x(), room.y(), room.width(), 10000, flags, label->text());
        // Down, the letters themselves: the font's line boxes run below them, and an
        // accent above a capital may reach above its line into the room a label leaves
        // above its text, but no further than the label's edges, where it is cut.
        const QRect drawn = drawnArea(label);
        const QRect shown = label->rect();
        if (laidOut.width() <= room.width() && drawn.top() >= shown.top() &&
            drawn.bottom() <= shown.bottom())
            return {};
        return QStringLiteral("is %1 wide and draws rows %2 to %3, has %4 in %5")
            .arg(laidOut.width())
            .arg(drawn.top())
            .arg(drawn.bottom())
            .arg(rectText(room), rectText(shown));
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool isOption = qobject_cast<const QRadioButton *>(button);
        const QRect room = style->subElementRect(isOption ? QStyle::SE_RadioButtonContents
                                                          : QStyle::SE_PushButtonContents,
                                                 &option, button);
        return lack(metrics.size(Qt::TextShowMnemonic, button->text()), room);
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        if (frame->rect().contains(title))
            return {};
        return QStringLiteral("title draws at %1, the frame is %2")
            .arg(rectText(title), sizeText(frame->size()));
    }
    return {};
}
