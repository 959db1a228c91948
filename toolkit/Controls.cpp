#include "Controls.h"

#include "Application.h"
#include "Keys.h"

#include <QAction>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

#include <algorithm>

namespace radovezu::toolkit {

namespace {

// Draws a button's or an option's focus mark: a dotted one along a rectangle as QPainter
// draws its outline, a bold one as that many lines inside the outline.
void drawFocusMark(QPainter &painter, const QRect &along, const FocusMark &mark)
{
    if (mark.dotted) {
        painter.setPen(QPen(mark.color, 1, Qt::DotLine));
        painter.drawRect(along);
        return;
    }
    // Filled, not stroked: solid and sharp at any scale.
    const QRect outline = along.adjusted(0, 0, 1, 1);
    const int width = mark.lines;
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), width), mark.color);
    painter.fillRect(QRect(outline.left(), outline.bottom() - width + 1, outline.width(), width),
                     mark.color);
    painter.fillRect(QRect(outline.left(), outline.top(), width, outline.height()), mark.color);
    painter.fillRect(QRect(outline.right() - width + 1, outline.top(), width, outline.height()),
                     mark.color);
}

} // namespace

QList<QAction *> createMenu(const std::vector<MenuEntry> &entries, QObject *owner,
                            const char *context)
{
    QList<QAction *> menu;
    for (const MenuEntry &entry : entries) {
        auto *action = new QAction(translatedText(context, entry.caption), owner);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(keySequences(entry.shortcuts));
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
    m_textColor = color;
    applyTextColor();
}

void Label::setLink(bool link)
{
    m_link = link;
    applyTextColor();
}

void Label::applyTextColor()
{
    if (!m_textColor)
        return;
    const QScopedValueRollback applying(m_applyingColor, true);
    QPalette colors = palette();
    // Weighed against the text colour the label would have without its own: where the
    // scheme asks for contrast, the scheme's.
    if (parentWidget())
        colors.setColor(QPalette::WindowText,
                        parentWidget()->palette().color(QPalette::WindowText));
    QColor ink = m_textColor->inkIn(colors, TextContrast);
    const QColor link = colors.color(QPalette::Link);
    if (m_link && asksForContrast(colors) &&
        contrastRatio(link, colors.color(QPalette::Window)) >= TextContrast)
        ink = link;
    colors.setColor(QPalette::WindowText, ink);
    setPalette(colors);
}

void Label::makeRoomForAccents()
{
    m_roomForAccents = true;
    applyRoomForAccents();
}

void Label::applyRoomForAccents()
{
    if (!m_roomForAccents)
        return;
    // The capitals with a mark above that the program's languages write; the tight box
    // is the glyphs' own outline, measured from the baseline up.
    const QFontMetrics metrics = fontMetrics();
    const QRect capitals = metrics.tightBoundingRect(QStringLiteral("ÀÂÄÁÉÈÊËÍÎÏÓÔÖÚÙÛÜÑ"));
    // A pixel more for the faint edge smoothing draws beside a glyph's outline.
    const int above = std::max(0, -capitals.top() - metrics.ascent() + 1);
    const QMargins margins = contentsMargins();
    setContentsMargins(margins.left(), above, margins.right(), margins.bottom());
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRoomForAccents();
    if ((event->type() == QEvent::PaletteChange ||
         event->type() == QEvent::ApplicationPaletteChange) &&
        !m_applyingColor)
        applyTextColor();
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
    if (!hasFocus())
        return;
    QPainter painter(this);
    const FocusMark mark =
        focusMark(palette(), palette().color(foregroundRole()), palette().color(backgroundRole()));
    // A bold mark stands a pixel further out, clear of the caption's letters.
    const QRect around =
        mark.dotted ? caption.adjusted(-2, -1, 1, 0) : caption.adjusted(-3, -2, 2, 1);
    drawFocusMark(painter, around & rect().adjusted(0, 0, -1, -1), mark);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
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
    const FocusMark mark = focusMark(palette(), palette().color(QPalette::ButtonText),
                                     palette().color(QPalette::Button));
    // A bold mark lies over the button's edge, as a text box's frame does, where it crosses
    // no letter of a caption that fills the button.
    drawFocusMark(
        painter, mark.dotted ? rect().adjusted(4, 4, -5, -5) : rect().adjusted(0, 0, -1, -1), mark);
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

std::span<const QKeyCombination> ScrollBar::movingKeys()
{
    static constexpr QKeyCombination Keys[] = {
        Qt::Key_Up,
        Qt::Key_Down,
        Qt::Key_Left,
        Qt::Key_Right,
        Qt::ControlModifier | Qt::Key_Up,
        Qt::ControlModifier | Qt::Key_Down,
        Qt::ControlModifier | Qt::Key_Left,
        Qt::ControlModifier | Qt::Key_Right,
        Qt::Key_PageUp,
        Qt::Key_PageDown,
        Qt::ControlModifier | Qt::Key_PageUp,
        Qt::ControlModifier | Qt::Key_PageDown,
        Qt::Key_Home,
        Qt::Key_End,
    };
    return Keys;
}

std::optional<ScrollBar::Step> ScrollBar::stepOf(QKeyCombination key)
{
    // The keypad's keys move as the others do.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !control)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
        if (control)
            return std::nullopt;
        return Step::End;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return control ? Step::Fine : Step::Single;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return control ? Step::Tick : Step::Coarse;
    default:
        return std::nullopt;
    }
}

std::optional<int> ScrollBar::positionAfter(int position, QKeyCombination key) const
{
    const std::optional<Step> kind = stepOf(key);
    if (!kind)
        return std::nullopt;
    if (*kind == Step::End)
        return key.key() == Qt::Key_Home ? minimum() : maximum();
    // As Qt's sliders have it: a vertical bar grows downward, and Up raises what it reads.
    const bool mirrored = isRightToLeft();
    const int raise = key.key() == Qt::Key_Up || key.key() == Qt::Key_PageUp ||
                              key.key() == (mirrored ? Qt::Key_Left : Qt::Key_Right)
                          ? 1
                          : -1;
    const int step = stepSize(*kind);
    if (step <= 0)
        return std::nullopt;
    const bool upward = (raise > 0) != invertedControls();
    // The next mark of the step beyond the position, in the direction of the key.
    const int offset = position - m_steps.origin;
    int marks = offset / step;
    if (upward && offset < 0 && offset % step != 0)
        --marks; // rounds toward minus infinity
    if (!upward && offset > 0 && offset % step != 0)
        ++marks; // rounds toward plus infinity
    const int mark = m_steps.origin + (upward ? marks + 1 : marks - 1) * step;
    return std::clamp(mark, minimum(), maximum());
}

int ScrollBar::stepSize(Step kind) const
{
    switch (kind) {
    case Step::Single:
        return singleStep();
    case Step::Fine:
        return m_steps.fine;
    case Step::Coarse:
        return m_steps.coarse;
    case Step::Tick:
        return m_steps.tick;
    case Step::End:
        break;
    }
    return 0;
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const int from = m_held ? m_held->position : value();
    if (const std::optional<int> to = positionAfter(from, event->keyCombination())) {
        if (m_held) {
            // The bar takes the held place unheard, so that the move from there is heard
            // even where it ends at the bar's own value.
            const QSignalBlocker quiet(this);
            setValue(from);
            m_held.reset();
        }
        m_keyStep = stepSize(*stepOf(event->keyCombination()));
        setValue(*to);
        m_keyStep = 0;
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::sliderChange(SliderChange change)
{
    // Known before the bar tells of its new value, so that those who hear of it know it.
    if (change == SliderValueChange)
        m_lastStep = m_keyStep > 0 ? m_keyStep : std::max(1, singleStep());
    QScrollBar::sliderChange(change);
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

LineShape::LineShape(LineHost &host, const LineSpec &row)
    : m_host(host)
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
    m_host.repaintArea(before);
    m_host.repaintArea(pixelBounds());
}

QRect LineShape::pixelBounds() const
{
    const QPointF from = m_host.toPixels(m_spec.x1, m_spec.y1);
    const QPointF to = m_host.toPixels(m_spec.x2, m_spec.y2);
    const int margin = m_spec.width + 1;
    return QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

} // namespace radovezu::toolkit
