#pragma once

#include "Style.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

namespace radovezu::toolkit {

// A drawing surface that keeps no more than the window's image does: a drawing stays
// until its window wipes that area (a line moved across it, the whole window cleared) or
// shrinks past it. Any other repaint (a control redrawing itself, a focus change, another
// window passing over) shows the drawings as they were. It lies under every control of its
// window and lets the mouse through.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent);

    // A circle outline centred at (x, y), radius r, in pixels; one-pixel pen, no fill.
    // A circle that cannot show anywhere on the surface (or is not finite) is left out.
    void drawCircle(QPointF centre, qreal radius, const Color &color);
    // Forgets the drawings in an area, in pixels, and repaints it.
    void wipe(const QRect &area);
    // Forgets every drawing at once.
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showDrawn();
    // The drawing made as large as the surface at a pixel ratio, keeping what it held.
    void fitDrawing(qreal ratio);
    const QImage &stampFor(qreal radius, const QColor &color, qreal ratio);

    // Made on the first drawing: most windows never draw.
    QImage m_drawing;
    // Where drawings were made since they were last shown, as runs of neighbouring drawings
    // (a curve's points come one after another); one repaint shows them all.
    QList<QRect> m_runs;
    // The last circle drawn, rasterised once: a plot draws hundreds of the same circle.
    QImage m_stamp;
    qreal m_stampRadius = -1;
    QRgb m_stampColor = 0;
};

} // namespace radovezu::toolkit
