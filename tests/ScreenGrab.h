#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <cmath>

// What the screen shows of a widget now, read from the window's backing store: unlike
// QWidget::grab() it repaints nothing, so drawings that a repaint would wipe stay visible.
inline QImage screenImage(const QWidget *widget)
{
    const QWidget *top = widget->window();
    const QImage whole = top->screen()->grabWindow(top->winId()).toImage();
    const QPoint offset = widget->mapTo(top, QPoint(0, 0));
    const qreal ratio = whole.devicePixelRatio();
    return whole.copy(QRect(offset * ratio, widget->size() * ratio));
}

// The darkest pixel around a point, so a test does not depend on how a one-pixel
// outline is rasterised.
inline int darkestAround(const QImage &image, QPoint centre, int radius = 2)
{
    int darkest = 255;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (image.rect().contains(x, y))
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

// Whether a plotted point (black) shows near a pixel: red cursor dots and grey
// anti-aliasing do not count.
inline bool blackAround(const QImage &image, QPoint centre, int radius = 2)
{
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() < 80 && pixel.green() < 80 && pixel.blue() < 80)
                return true;
        }
    }
    return false;
}

// The pixel of a point in window twips, at 96 dpi.
inline QPoint pixelOf(double x, double y)
{
    return QPointF(x / 15, y / 15).toPoint();
}
