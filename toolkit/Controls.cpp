#include "Controls.h"

#include "Application.h"
#include "Form.h"

#include <QAction>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

namespace radovezu::toolkit {

QList<QAction *> createMenu(const std::vector<MenuEntry> &entries, QObject *owner,
                            const char *context)
{
    QList<QAction *> menu;
    for (const MenuEntry &entry : entries) {
        auto *action = new QAction(translatedText(context, entry.caption), owner);
        action->setObjectName(QLatin1String(entry.name));
        if (entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        QObject::connect(action, &QAction::triggered, owner, entry.onClick);
        menu.append(action);
    }
    return menu;
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (autoSize) {
        setWordWrap(false);
        adjustSize();
    }
}

void Label::setTextColor(const Color &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color.toQColor(colors));
    setPalette(colors);
}

void Label::setUnderline(bool underline)
{
    QFont shown = font();
    shown.setUnderline(underline);
    setFont(shown);
    if (m_autoSize)
        adjustSize();
}

Label::Label(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    // Set once the label is one: assistive technology asks about a control at its first
    // change, and one asked about as a plain QLabel would never be a link.
    setText(text);
}

void PictureBox::setPicture(const QString &resource)
{
    const QPixmap picture(resource);
    setPixmap(picture);
    if (m_autoSize && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TextBox::TextBox(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    // A text set by the program is unmodified; what the user types keeps its cursor.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified())
            setCursorPosition(0);
    });
    // The box tells where its caret stands once, the first time the caret is placed. That
    // report must come now: coming with the first focus, it would make a screen reader
    // take the focus for a caret move in a box it already knew, and leave out the name.
    setCursorPosition(0);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!m_entering)
            m_selectedByEntry = false;
    });
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    const bool hadSelection = hasSelectedText();
    m_entering = true;
    QLineEdit::focusInEvent(event);
    m_entering = false;
    m_selectedByEntry = !hadSelection && hasSelectedText();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    m_entering = true;
    QLineEdit::focusOutEvent(event);
    m_entering = false;
    if (!hasSelectedText())
        m_selectedByEntry = false;
}

void Label::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void OptionButton::followSelection()
{
    const QButtonGroup *options = group();
    if (!options)
        return;
    // Qt gives the Tab stop to whichever option had the focus last, and at first to all of
    // them; here it is the selected one's alone.
    const QAbstractButton *selected = options->checkedButton();
    const QList<QAbstractButton *> members = options->buttons();
    for (QAbstractButton *member : members) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        member->setFocusPolicy(member == selected || !selected
                                   ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

void OptionButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    followSelection();
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    const QButtonGroup *options = group();
    const int key = event->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!options || !(back || forward) || event->modifiers() != Qt::NoModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const QList<QAbstractButton *> members = options->buttons();
    const auto count = members.size();
    auto at = members.indexOf(this);
    for (qsizetype step = 0; step < count; ++step) {
        at = (at + (forward ? 1 : count - 1)) % count;
        QAbstractButton *option = members[at];
        if (option->isEnabled() && option->isVisible()) {
            option->click();
            option->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    event->accept();
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyle *shown = style();
    const QRect indicator = shown->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const QRect contents = shown->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect caption = shown->itemTextRect(
        fontMetrics(), contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
        isEnabled(), text());
    QPainter(this).fillRect(indicator | caption, palette().brush(backgroundRole()));
    QRadioButton::paintEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setTracking(false);
    // The cursors move with the arrow keys too: Down and Right toward larger values.
    setFocusPolicy(Qt::StrongFocus);
    setInvertedControls(orientation == Qt::Vertical);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::stepFromHeld);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { m_held.reset(); });
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_coarseStep > 0 && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        // The same direction as the slider's own page keys, a coarse step at a time.
        const bool towardMaximum = (key == Qt::Key_PageUp) != invertedControls();
        setValue(value() + (towardMaximum ? m_coarseStep : -m_coarseStep));
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(thumb).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ScrollBar::holdAt(int position, int decimals)
{
    m_held = Held{position, decimals};
}

bool ScrollBar::event(QEvent *event)
{
    if (m_held && event->type() == QEvent::KeyPress) {
        // Every key that moves the bar moves it from where the held thing stands; a coarse
        // step lands on the coarse steps' grid, beyond it in the key's direction.
        int from = m_held->position;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (m_coarseStep > 0) {
                const bool towardMaximum = (static_cast<QKeyEvent *>(event)->key() ==
                                            Qt::Key_PageUp) != invertedControls();
                const int below = from / m_coarseStep * m_coarseStep;
                from = towardMaximum || below == from ? below : below + m_coarseStep;
            }
            [[fallthrough]];
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: {
            const QSignalBlocker quiet(this);
            setValue(from);
            m_held.reset();
            break;
        }
        default:
            break;
        }
    }
    return QScrollBar::event(event);
}

void ScrollBar::stepFromHeld(int action)
{
    // An arrow or the track, clicked: a step from the held place. A drag goes where the
    // thumb is let go.
    if (!m_held || action == SliderMove || action == SliderNoAction)
        return;
    if (action != SliderToMinimum && action != SliderToMaximum)
        setSliderPosition(m_held->position + sliderPosition() - value());
    m_held.reset();
}

LineShape::LineShape(Form &form, const LineSpec &row)
    : m_form(form)
    , m_spec(row)
{
}

void LineShape::move(int x1, int y1, int x2, int y2)
{
    const QRect before = pixelBounds();
    m_spec.x1 = x1;
    m_spec.y1 = y1;
    m_spec.x2 = x2;
    m_spec.y2 = y2;
    m_form.repaintArea(before);
    m_form.repaintArea(pixelBounds());
}

QRect LineShape::pixelBounds() const
{
    const QPointF from = m_form.toPixels(m_spec.x1, m_spec.y1);
    const QPointF to = m_form.toPixels(m_spec.x2, m_spec.y2);
    const int margin = m_spec.width + 1;
    return QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace radovezu::toolkit
