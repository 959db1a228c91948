#pragma once

#include "Layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAction;

namespace radovezu::toolkit {

// A window's menu: one entry of the menu bar each, owned by the window, its captions
// translated in the window's catalogue context.
QList<QAction *> createMenu(const std::vector<MenuEntry> &entries, QObject *owner,
                            const char *context);

// A caption on the window; it may be clicked, and may size itself to its text.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString &text, QWidget *parent = nullptr);

    void setAutoSize(bool autoSize);
    void setTextColor(const Color &color);
    void setUnderline(bool underline);
    // Sets the text as low in the label as an accented capital of its font needs to draw
    // whole inside it: such a capital reaches above the font's ascent, and a text set at
    // the top of its label would lose its accent in the label above.
    void makeRoomForAccents();

    // A label that opens its text when clicked: assistive technology calls it a link, and
    // can press it. Under a scheme that asks for contrast it shows in the scheme's link
    // colour where that reads.
    void setLink(bool link);
    bool isLink() const { return m_link; }
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A scheme changed while the label shows weighs its text colour anew.
    void changeEvent(QEvent *event) override;
    // A label that takes the focus, as a link does, is clicked with Space or Enter.
    void keyPressEvent(QKeyEvent *event) override;
    // ...and shows that it has the focus with a dotted rectangle around its text.
    void paintEvent(QPaintEvent *event) override;

private:
    void applyTextColor();
    void applyRoomForAccents();

    bool m_autoSize = false;
    bool m_roomForAccents = false;
    bool m_link = false;
    std::optional<Color> m_textColor;
    bool m_applyingColor = false;
};

// A text box that shows the start of a text the program puts in: a number too long for
// the box shows its leading digits, not its last ones.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(const QString &text, QWidget *parent = nullptr);

    // Whether the text is selected only because the keyboard came into the box, which
    // selects it all so that typing replaces it: the box itself is what is new, not the
    // selection, and it goes again with the focus.
    bool isSelectedByEntry() const { return m_selectedByEntry && hasSelectedText(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // With the focus, a second frame in the highlight colour inside the border: a caret
    // alone is easily missed.
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selectedByEntry = false;
    bool m_entering = false;
};

// A button that Enter presses when it is the default, and Esc when it is the cancel one.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    bool isCancel() const { return m_cancel; }
    void setCancel(bool cancel) { m_cancel = cancel; }

protected:
    // With the focus, a dotted rectangle inside the border, plain to see from a distance;
    // under a scheme that asks for contrast a frame over the border as bold as a text box's.
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_cancel = false;
};

// One of the window's exclusive options. Its indicator and caption stand on its background
// colour; the rest of its box shows what lies under it, the border of its frame among them.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

    // The group is one stop of the keyboard, as on Windows: Tab and Shift+Tab enter it on
    // the selected option from either side, and leave it in one step.
    void followSelection();

protected:
    // With the focus, a dotted rectangle around the caption, as a link label shows it; under
    // a scheme that asks for contrast a frame as bold as a text box's.
    void paintEvent(QPaintEvent *event) override;
    void checkStateSet() override;
    // The arrows choose the option before or after, round from the last to the first.
    void keyPressEvent(QKeyEvent *event) override;
};

// Reports a change when an arrow or the track is clicked and when the thumb is released,
// never while the thumb is dragged.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using Reading = std::function<double(int position)>;

    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // What a position stands for, in the unit the bar's accessible name gives: assistive
    // technology hears this number, not the position.
    void setReading(Reading reading) { m_reading = std::move(reading); }
    bool hasReading() const { return static_cast<bool>(m_reading); }
    double reading(int position) const { return m_reading ? m_reading(position) : position; }

    // How far the keys move the bar beyond the arrows' single position, each a count of
    // positions; a step of 0 leaves its keys to the bar's own single and large change.
    // Each step lands on its own marks, counted from the origin: a cursor moved by the
    // coarser keys stands on the round values of its readout and on the ticks of its
    // axis, whatever finer steps it took before. The track's click keeps the design's
    // large change.
    struct KeySteps {
        int origin = 0;
        int fine = 0;   // Ctrl with an arrow
        int coarse = 0; // Page Up, Page Down
        int tick = 0;   // Ctrl with Page Up or Page Down
    };
    void setKeySteps(const KeySteps &steps) { m_steps = steps; }
    const KeySteps &keySteps() const { return m_steps; }

    // Which step a key takes, Ctrl with an arrow the fine one and so on; nothing for a key
    // the bar leaves to Qt.
    enum class Step { Single, Fine, Coarse, Tick, End };
    static std::optional<Step> stepOf(QKeyCombination key);
    // Every key, with its modifiers, that moves the bar.
    static std::span<const QKeyCombination> movingKeys();
    // Where a key takes the bar from a position, as a press of it does; nothing for a key
    // the bar leaves to Qt. Up and Right raise the reading, Down and Left lower it, Home
    // and End go to the top or left end and to the bottom or right end.
    std::optional<int> positionAfter(int position, QKeyCombination key) const;

    // Until the bar first moves, what it moves may stand elsewhere than its value (the
    // design opens the ratio cursor a little below its bar's top): the keys and the arrows
    // step from there, and assistive technology hears that place's reading to the
    // decimals its box shows.
    void holdAt(int position, int decimals);
    // How far, in positions, the bar's last move stepped: a key's step, or the single
    // position of the arrows for a key that went to an end, the mouse, or assistive
    // technology. Where a move stops is only as close as its step.
    int lastStep() const { return m_lastStep; }
    struct Held {
        int position;
        int decimals;
    };
    const std::optional<Held> &held() const { return m_held; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void sliderChange(SliderChange change) override;
    // With the focus, the thumb carries a frame in the highlight colour, and the bar a
    // dotted rectangle: a cursor the keys move must be told from one they do not.
    void paintEvent(QPaintEvent *event) override;

private:
    void stepFromHeld(int action);
    // The positions a step of this kind moves; 0 for the ends, which are no step.
    int stepSize(Step kind) const;

    Reading m_reading;
    KeySteps m_steps;
    std::optional<Held> m_held;
    int m_keyStep = 0; // while a key moves the bar
    int m_lastStep = 1;
};

class PictureBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Shows an image of the program's resources; an auto-sized box takes its size.
    void setPicture(const QString &resource);
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

private:
    bool m_autoSize = false;
};

// What a line shape needs of the window that draws it: where a point in twips falls in
// pixels, and a repaint of the pixels it leaves or covers.
class LineHost {
public:
    virtual QPointF toPixels(double x, double y) const = 0;
    virtual void repaintArea(const QRect &area) = 0;

protected:
    ~LineHost() = default;
};

// A line the window draws itself, under its controls. Moving an end repaints what the
// line leaves and what it now covers.
class LineShape {
public:
    LineShape(LineHost &host, const LineSpec &row);

    int x1() const { return m_spec.x1; }
    int y1() const { return m_spec.y1; }
    int x2() const { return m_spec.x2; }
    int y2() const { return m_spec.y2; }
    void setX1(int x) { move(x, m_spec.y1, m_spec.x2, m_spec.y2); }
    void setY1(int y) { move(m_spec.x1, y, m_spec.x2, m_spec.y2); }
    void setX2(int x) { move(m_spec.x1, m_spec.y1, x, m_spec.y2); }
    void setY2(int y) { move(m_spec.x1, m_spec.y1, m_spec.x2, y); }
    void move(int x1, int y1, int x2, int y2);

    const LineSpec &row() const { return m_spec; }
    // The pixels the line may touch, in the window's pixel coordinates.
    QRect pixelBounds() const;

private:
    LineHost &m_host;
    LineSpec m_spec;
};

} // namespace radovezu::toolkit
