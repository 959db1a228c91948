#pragma once

#include "Style.h"

#include <QImage>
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
    void drawCircle(QPointF centre, qreal radius, const Color &color);
    // Forgets every drawing at once.
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_drawing;
    // Drawn since the last paint; a paint of anything else wipes what it covers.
    QRegion m_fresh;
};

} // namespace radovezu::toolkit
