#include "Surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace radovezu::toolkit {

Surface::Surface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Surface::drawCircle(QPointF centre, qreal radius, const Color &color)
{
    if (m_drawing.isNull())
        return; // not laid out yet: nothing on screen to draw on
    QPainter painter(&m_drawing);
    painter.setPen(QPen(color.toQColor(palette()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    const QRect area =
        QRectF(centre.x() - radius - 1, centre.y() - radius - 1, 2 * radius + 2, 2 * radius + 2)
            .toAlignedRect();
    m_fresh += area;
    update(area);
}

void Surface::clear()
{
    m_drawing.fill(Qt::transparent);
    m_fresh = QRegion();
    update();
}

void Surface::paintEvent(QPaintEvent *event)
{
    // Whatever is repainted here and was not just drawn is painted over, as on a window
    // that does not keep its drawings.
    const QRegion wiped = event->region() - m_fresh;
    m_fresh = QRegion();
    if (!wiped.isEmpty()) {
        QPainter eraser(&m_drawing);
        eraser.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const QRect &rect : wiped)
            eraser.fillRect(rect, Qt::transparent);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawing);
}

void Surface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const qreal ratio = devicePixelRatioF();
    m_drawing = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_drawing.setDevicePixelRatio(ratio);
    m_drawing.fill(Qt::transparent);
    m_fresh = QRegion();
}

} // namespace radovezu::toolkit
