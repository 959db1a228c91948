#pragma once

#include "Style.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace radovezu::toolkit {

// A drawing surface that keeps nothing: what is drawn on it shows until that part of
// the window is repainted for any reason, and is gone after. It lies over the window's
// labels and under its other controls, and lets the mouse through.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent);

    // A circle outline centred at (x, y), radius r, in pixels; one-pixel pen, no fill.
    // A circle that cannot show anywhere on the surface (or is not finite) is left out.
    void drawCircle(QPointF centre, qreal radius, const Color &color);
    // Forgets every drawing at once.
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showDrawn();
    // The runs drawn since the last paint, now counted as drawn.
    QRegion takeRuns();
    const QImage &stampFor(qreal radius, const QColor &color, qreal ratio);

    // Made on the first drawing: most windows never draw.
    QImage m_drawing;
    // Where drawings were made since the last paint, as runs of neighbouring drawings
    // (a curve's points come one after another). Their repaint only shows them; any other
    // repaint wipes what it covers.
    QList<QRect> m_runs;
    QRegion m_drawn;
    // The last circle drawn, rasterised once: a plot draws hundreds of the same circle.
    QImage m_stamp;
    qreal m_stampRadius = -1;
    QRgb m_stampColor = 0;
};

} // namespace radovezu::toolkit
