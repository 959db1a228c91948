#include "Surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <cmath>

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
    if (size().isEmpty())
        return; // not laid out yet: nothing on screen to draw on
    const qreal ratio = devicePixelRatioF();
    // A circle is placed in floating point first: a far-off or non-finite position would
    // overflow on its way to a pixel index. One that cannot touch the drawing is left out.
    const double centreX = centre.x() * ratio;
    const double centreY = centre.y() * ratio;
    const double reach = std::ceil(radius * ratio) + 2; // half the stamp, as stampFor makes it
    if (!std::isfinite(centreX) || !std::isfinite(centreY) || !std::isfinite(reach) || radius < 0)
        return;
    if (m_drawing.isNull() || m_drawing.devicePixelRatio() != ratio ||
        m_drawing.size() != size() * ratio)
        fitDrawing(ratio);
    const double width = m_drawing.width();
    const double height = m_drawing.height();
    if (reach > std::max(width, height) || centreX < -reach - 1 || centreX > width + reach ||
        centreY < -reach - 1 || centreY > height + reach)
        return;
    const QImage &stamp = stampFor(radius, color.inkIn(palette(), GraphicContrast), ratio);
    const QPoint corner =
        QPointF(centreX, centreY).toPoint() - QPoint(stamp.width(), stamp.height()) / 2;
    const QRect target = QRect(corner, stamp.size()) & m_drawing.rect();
    if (target.isEmpty())
        return;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(stamp.constScanLine(y - corner.y()));
        auto *to = reinterpret_cast<QRgb *>(m_drawing.scanLine(y));
        for (int x = target.left(); x <= target.right(); ++x) {
            // The outline is drawn without anti-aliasing: its pixels are opaque.
            if (const QRgb pixel = from[x - corner.x()]; qAlpha(pixel) != 0)
                to[x] = pixel;
        }
    }
    const QRect drawn =
        QRectF(QPointF(target.topLeft()) / ratio, QSizeF(target.size()) / ratio).toAlignedRect();
    // Small runs keep the repaint close to what was drawn, and few.
    constexpr int RunExtent = 40;
    // One repaint shows all the drawings since the last: a plot draws hundreds in one
    // handler.
    if (m_runs.isEmpty())
        QMetaObject::invokeMethod(this, &Surface::showDrawn, Qt::QueuedConnection);
    const QRect run = m_runs.isEmpty() ? QRect() : m_runs.last().united(drawn);
    if (!m_runs.isEmpty() && run.width() <= RunExtent && run.height() <= RunExtent)
        m_runs.last() = run;
    else
        m_runs.append(drawn);
}

const QImage &Surface::stampFor(qreal radius, const QColor &color, qreal ratio)
{
    if (radius != m_stampRadius || color.rgba() != m_stampColor ||
        m_stamp.devicePixelRatio() != ratio) {
        const int half = qCeil(radius * ratio) + 2;
        m_stamp = QImage(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
        m_stamp.setDevicePixelRatio(ratio);
        m_stamp.fill(Qt::transparent);
        QPainter painter(&m_stamp);
        painter.setPen(QPen(color, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(half, half) / ratio, radius, radius);
        m_stampRadius = radius;
        m_stampColor = color.rgba();
    }
    return m_stamp;
}

void Surface::showDrawn()
{
    QRegion runs;
    for (const QRect &run : std::as_const(m_runs))
        runs += run;
    m_runs.clear();
    update(runs);
}

void Surface::wipe(const QRect &area)
{
    if (!m_drawing.isNull()) {
        QPainter eraser(&m_drawing);
        eraser.setCompositionMode(QPainter::CompositionMode_Clear);
        eraser.fillRect(area, Qt::transparent);
    }
    update(area);
}

void Surface::clear()
{
    m_drawing = QImage();
    m_runs.clear();
    update();
}

void Surface::paintEvent(QPaintEvent *event)
{
    if (m_drawing.isNull())
        return;
    const qreal ratio = m_drawing.devicePixelRatio();
    QPainter painter(this);
    // A plot's repaint is a long chain of small areas along the curve. Drawn whole under
    // that clip, Qt's raster engine would hand the many clipped rows to worker threads and
    // wait for them; drawn area by area, each is a plain copy of a few rows.
    for (const QRect &area : event->region())
        painter.drawImage(area, m_drawing,
                          QRectF(area.topLeft() * ratio, QSizeF(area.size()) * ratio));
}

void Surface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_drawing.isNull())
        fitDrawing(m_drawing.devicePixelRatio());
}

void Surface::fitDrawing(qreal ratio)
{
    if (size().isEmpty()) {
        m_drawing = QImage();
        return;
    }
    QImage fitted(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(Qt::transparent);
    if (!m_drawing.isNull()) {
        // What stays inside the window keeps its drawings; a part cut off is gone, and
        // comes back empty when the window grows again.
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), m_drawing);
    }
    m_drawing = fitted;
}

} // namespace radovezu::toolkit
