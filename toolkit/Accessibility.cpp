/*
 * Builds Qt accessibility interfaces for the toolkit's controls through one factory, ownInterface,
 * which installAccessibility registers with Qt and which picks an interface by the widget's type,
 * in a fixed order. Option buttons are moved under the group box whose geometry holds their
 * centre: FormInterface drops them from the window's children, FrameInterface adds them to the
 * frame's, and OptionInterface reports the frame as its parent, so the tree agrees walked either
 * way. A window marked readable through a dynamic property reads as a read-only document of its
 * labels' texts, one per line. announce speaks through one hidden Notice per window, and
 * forgetEarlyAccessible drops an interface Qt made before the factory could answer for a control.
 */
#include "Accessibility.h"

#include "Controls.h"
#include "Form.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace radovezu::toolkit {

namespace {

// Marks a window that reads as one document.
constexpr const char *ReadableProperty = "radovezuReadable";

// Significant digits a number is spoken with; longer numbers are offered rounded.
constexpr int SpokenDigits = 6;
constexpr int RoundedDigits = 4;

// The interfaces of this file, told apart from the ones Qt makes.
class OwnInterface {
public:
    // The virtual destructor makes the type polymorphic, so a QAccessibleInterface pointer can be
    // cross-cast to it with dynamic_cast, and an interface can be deleted through an OwnInterface
    // pointer.
    virtual ~OwnInterface() = default;
};

// Example: "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
QString withoutAccessKey(QString text)
{
    // "&&" stands for an ampersand; a single one marks the access key.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The number a text holds, if it holds one and nothing else (blanks aside).
std::optional<double> numberIn(const QString &text)
{
    bool ok = false;
    // The C locale reads "." as the point whatever the user's language, so "1,5" is no number; the
    // text is trimmed first, so blanks around it are allowed.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Infinities and NaN are refused as well, so later log10 and rounding work only on finite
    // values.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Counts digits of the mantissa without leading zeros: "-0012.50" keeps "001250", drops the zeros
// to "1250" and gives 4; "1.2e5" drops the exponent and gives 2; trailing zeros count.
int significantDigits(const QString &text)
{
    QString digits = text.trimmed();
    digits.remove(QRegularExpression(QStringLiteral("[eE].*$")));
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    digits.remove(QRegularExpression(QStringLiteral("^0+")));
    return static_cast<int>(digits.size());
}

int integerDigits(double value)
{
    const double magnitude = std::fabs(value);
    // Numbers below 1 have no integer digits; 4377.5 gives floor(3.64) + 1 = 4.
    return magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

// A number at a given count of decimals, trailing zeros dropped, with "." in every language.
QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::max(0, decimals));
    // Zeros are chopped only after a point, so "100" at 0 decimals keeps its zeros; "2.500"
    // becomes "2.5" and "3.000" becomes "3".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A small negative rounded away, such as -0.0001 at 2 decimals, comes out "-0.00", then "-0",
    // and is given as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The decimals a number has when written to a count of significant digits, its trailing
// zeros dropped: 0.588 has 3, 4377.5 has 1, 10249.999910593 to six digits has none.
int decimalsFor(double value, int digits)
{
    // Zero would make log10 minus infinity, so it and non-finite values have no decimals.
    if (value == 0 || !std::isfinite(value))
        return 0;
    // leading is the count of digits before the point, zero or negative below 1: 0.00123 gives
    // floor(-2.91) + 1 = -2, so 6 - (-2) = 8 decimals, "0.00123000" trimmed to "0.00123", which
    // has 5.
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    const QString shown = fixedText(value, std::max(0, digits - leading));
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
}

// The direct child widgets in children() order, leaving out separate windows, focus frames and
// menus, which are not controls of this window.
QList<QWidget *> childWidgetsOf(const QWidget *widget)
{
    QList<QWidget *> children;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !qobject_cast<QFocusFrame *>(child) &&
            !qobject_cast<QMenu *>(child))
            children.append(child);
    }
    return children;
}

// The frame an option button stands in: the option buttons of a frame are drawn over it
// as its siblings, and belong to it.
QGroupBox *frameOf(const QWidget *option)
{
    // The option's geometry is in its parent's coordinates, which are also those of the parent's
    // direct-child group boxes; the first of them, in children() order, whose rectangle holds the
    // centre wins, and a parentless option has no frame.
    const QWidget *window = option->parentWidget();
    if (!window)
        return nullptr;
    const QPoint centre = option->geometry().center();
    const auto frames = window->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
    for (QGroupBox *frame : frames) {
        if (frame->geometry().contains(centre))
            return frame;
    }
    return nullptr;
}

QAccessibleInterface *interfaceOf(QWidget *widget)
{
    // A null widget gives a null interface, so child() of an index past the list, where
    // QList::value gives nullptr, also gives null.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

int indexIn(const QList<QWidget *> &children, const QAccessibleInterface *child)
{
    // -1 for a null interface, one without an object, or a widget not in the list.
    if (!child || !child->object())
        return -1;
    return static_cast<int>(children.indexOf(qobject_cast<QWidget *>(child->object())));
}

// A widget whose accessible children are a list of widgets of its choosing.
class ChildListInterface : public QAccessibleWidget, public OwnInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // The list is built again on every call, so count, child and index follow the widgets as they
    // stand.
    int childCount() const override { return static_cast<int>(accessibleChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        return interfaceOf(accessibleChildren().value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return indexIn(accessibleChildren(), child);
    }

protected:
    virtual QList<QWidget *> accessibleChildren() const = 0;
};

// A window: its controls, less the option buttons, which are their frame's. A window to be
// read is a read-only document of its labels' texts, top to bottom and left to right.
class FormInterface : public ChildListInterface, public QAccessibleTextInterface {
public:
    // The role is taken once, from the readable property as it stands when the interface is made;
    // makeReadable drops an earlier interface for this reason.
    explicit FormInterface(Form *form)
        : ChildListInterface(form, isReadable(form) ? QAccessible::Document : QAccessible::Client)
    {
    }

    static bool isReadable(const QWidget *form)
    {
        return form->property(ReadableProperty).toBool();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text interface is offered only while the window is readable; otherwise this is a
        // plain client area.
        if (type == QAccessible::TextInterface && isReadable(widget()))
            return static_cast<QAccessibleTextInterface *>(this);
        return ChildListInterface::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // A readable window with no accessible name set is named by its title.
        if (type == QAccessible::Name && isReadable(widget()) &&
            widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return ChildListInterface::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ChildListInterface::state();
        if (isReadable(widget())) {
            // A readable window is a multi-line document that cannot be edited.
            state.readOnly = true;
            state.multiLine = true;
        }
        return state;
    }

    // Text: the labels' texts, one line each.
    QString text(int startOffset, int endOffset) const override
    {
        // Offsets index the labels' texts joined by newlines; QString::mid keeps out-of-range
        // offsets from failing.
        return wholeText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(wholeText().size()); }
    // The caret is stored as given and clamped only when read, because the labels' text may have
    // shrunk since.
    int cursorPosition() const override { return std::clamp(m_caret, 0, characterCount()); }
    void setCursorPosition(int position) override { m_caret = position; }
    // The document has no selection: every selection call reports none and ignores changes.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override
    {
        // Any offset in a label, or on the newline after it, gives that label's whole rectangle in
        // screen coordinates; an offset past the end gives an empty rectangle.
        const QLabel *label = labelAt(offset);
        return label ? QRect(label->mapToGlobal(QPoint(0, 0)), label->size()) : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        int offset = 0;
        // Walks the labels in reading order, adding each text's length plus one for its newline,
        // the same steps wholeText joins with, and gives the offset of the first character of the
        // label under the point, or -1 outside every label.
        for (const QLabel *label : labels()) {
            if (QRect(label->mapToGlobal(QPoint(0, 0)), label->size()).contains(point))
                return offset;
            offset += static_cast<int>(label->text().size()) + 1;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, for the same reason as a text box's attributes below.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    QList<QWidget *> accessibleChildren() const override
    {
        QList<QWidget *> children = childWidgetsOf(widget());
        // Option buttons with a frame are left to the frame; those outside every frame stay
        // children of the window.
        children.removeIf([](const QWidget *child) {
            return qobject_cast<const OptionButton *>(child) && frameOf(child);
        });
        return children;
    }

private:
    QList<const QLabel *> labels() const
    {
        QList<const QLabel *> shown;
        for (const QWidget *child : childWidgetsOf(widget())) {
            const auto *label = qobject_cast<const QLabel *>(child);
            // Picture boxes, empty labels and labels hidden relative to the window are left out;
            // isVisibleTo lets the text be read while the window itself is not yet shown.
            if (label && !qobject_cast<const PictureBox *>(label) && !label->text().isEmpty() &&
                label->isVisibleTo(widget()))
                shown.append(label);
        }
        // Top to bottom, then left to right; the stable sort keeps children() order for labels at
        // the same position.
        std::stable_sort(shown.begin(), shown.end(), [](const QLabel *a, const QLabel *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return shown;
    }
    QString wholeText() const
    {
        QStringList lines;
        for (const QLabel *label : labels())
            lines.append(label->text());
        return lines.join(QLatin1Char('\n'));
    }
    // Labels "Hi" and "There": offsets 0 to 2 (2 is the newline) fall in the first, as 2 - 3 is
    // negative; offset 3 gives 0, then 0 - 6 falls in the second; an offset past the end gives
    // null.
    const QLabel *labelAt(int offset) const
    {
        for (const QLabel *label : labels()) {
            offset -= static_cast<int>(label->text().size()) + 1;
            if (offset < 0)
                return label;
        }
        return nullptr;
    }

    // Set by assistive technology, nothing else moves it.
    int m_caret = 0;
};

// The frame of a group of option buttons, with the buttons as its children, so that a
// screen reader names the group when the focus enters it.
class FrameInterface : public ChildListInterface {
public:
    explicit FrameInterface(QGroupBox *frame)
        : ChildListInterface(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        // An unnamed frame is named by its title, without the access key marker.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutAccessKey(static_cast<const QGroupBox *>(widget())->title());
        return ChildListInterface::text(type);
    }

protected:
    QList<QWidget *> accessibleChildren() const override
    {
        // The frame's own child widgets come first, then the window's option buttons that frameOf
        // places in this frame, the same test FormInterface uses to leave them out.
        QList<QWidget *> children = childWidgetsOf(widget());
        if (const QWidget *window = widget()->parentWidget()) {
            for (QWidget *sibling : childWidgetsOf(window)) {
                if (qobject_cast<OptionButton *>(sibling) && frameOf(sibling) == widget())
                    children.append(sibling);
            }
        }
        return children;
    }
};

class OptionInterface : public QAccessibleWidget, public OwnInterface {
public:
    explicit OptionInterface(OptionButton *option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    // Reporting the frame as parent matches FrameInterface listing the option as its child.
    QAccessibleInterface *parent() const override
    {
        if (QGroupBox *frame = frameOf(widget()))
            return interfaceOf(frame);
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutAccessKey(option()->text());
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // An option is always checkable; checked and pressed follow the button as it is now.
        state.checkable = true;
        state.checked = option()->isChecked();
        state.pressed = option()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // Toggle and press are offered only while the button is enabled, ahead of the base
        // actions.
        if (widget()->isEnabled())
            names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both actions click the button, as the mouse would.
        if (action == toggleAction() || action == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton *option() const { return static_cast<OptionButton *>(widget()); }
};

class LinkInterface : public QAccessibleWidget, public OwnInterface {
public:
    explicit LinkInterface(Label *link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        // A link's text is both its name, unless an accessible name was set, and its value.
        if ((type == QAccessible::Name && widget()->accessibleName().isEmpty()) ||
            type == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Marked as linked, so it is read as a link.
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Press runs the label's click; other actions go to the base.
        if (action == pressAction())
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

// A cursor scroll bar as a slider whose value is what the cursor stands for.
class CursorInterface : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public OwnInterface {
public:
    explicit CursorInterface(ScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::Slider)
    {
    }

    // The value interface makes the reading available as a number.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // The value is said to six significant digits, trailing zeros dropped: a reading of
        // 10249.999910593 is given as "10250".
        if (type == QAccessible::Value)
            return fixedText(reading(), decimalsFor(reading(), SpokenDigits));
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return reading(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The position whose reading comes nearest.
        const double wanted = value.toDouble();
        int best = bar()->minimum();
        for (int position = bar()->minimum(); position <= bar()->maximum(); ++position) {
            if (std::fabs(bar()->reading(position) - wanted) <
                std::fabs(bar()->reading(best) - wanted))
                best = position;
        }
        bar()->setValue(best);
    }
    QVariant maximumValue() const override
    {
        // Taken from the two end positions only, ordered by value, so a bar whose readings fall as
        // its position rises still gives a maximum above its minimum.
        return std::max(readingAt(bar()->minimum()), readingAt(bar()->maximum()));
    }
    QVariant minimumValue() const override
    {
        return std::min(readingAt(bar()->minimum()), readingAt(bar()->maximum()));
    }
    // The finest step worth saying of the value now: screen readers speak as many decimals
    // as it has, so the value is heard as the readout writes it, to a few digits.
    QVariant minimumStepSize() const override
    {
        // A reading of 4377.5 has one decimal to six digits, giving 0.1; 0.588 gives 0.001.
        return std::pow(10.0, -decimalsFor(reading(), SpokenDigits));
    }

private:
    ScrollBar *bar() const { return static_cast<ScrollBar *>(widget()); }
    double readingAt(int position) const { return bar()->reading(position); }
    double reading() const { return readingAt(bar()->value()); }
};

// A text box that gives its whole text, as one run of attributes, and a long number also
// rounded in its description.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public OwnInterface {
public:
    explicit TextBoxInterface(TextBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
        // Objects connected to textChanged are reported as controlled by the box.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        // The value is the text as shown, not as typed.
        if (type == QAccessible::Value)
            return box()->displayText();
        // With no description set, a long number gets its rounded form.
        if (type == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return roundedDescription();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range gives empty text.
        if (startOffset > endOffset)
            return {};
        return box()->displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->displayText().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is at most one selection, index 0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        // Measured from where the caret stands, which knows how far the text has scrolled.
        const QFontMetrics metrics = box()->fontMetrics();
        const QRect caret = box()->caretRect();
        // Left edge = caret centre, less the width of the text before the caret, plus the width
        // before the offset: caret at x 50 with 30 px of text before it and 10 px before offset 1
        // gives 50 - 30 + 10 = 30.
        const int left = caret.center().x() -
                         metrics.horizontalAdvance(shown.left(box()->cursorPosition())) +
                         metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, caret.y(), metrics.horizontalAdvance(shown.at(offset)),
                          caret.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The caret goes to the end and then the start, so the box scrolls to each in turn and the
        // caret ends at the start of the range.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    // A box's text has one look from end to end: the run covers it all. A run that covered
    // nothing would have a screen reader cut the text short.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TextBox *box() const { return static_cast<TextBox *>(widget()); }

    QString roundedDescription() const
    {
        const QString shown = box()->displayText();
        const std::optional<double> number = numberIn(shown);
        // No description for a text that is not just a number, or that has six significant digits
        // or fewer, such as "12345.6".
        if (!number || significantDigits(shown) <= SpokenDigits)
            return {};
        // "3.14159265" has nine digits and one integer digit, so 3 decimals: "about 3.142".
        const int decimals = std::max(0, RoundedDigits - integerDigits(*number));
        //: A number a box shows in full, rounded; %1 is the rounded number
        return QCoreApplication::translate("Accessibility", "about %1")
            .arg(fixedText(*number, decimals));
    }
};

// Speaks its name when it comes into view; it never shows anything.
class Notice : public QWidget {
public:
    explicit Notice(QWidget *window)
        : QWidget(window)
    {
        // The notice takes no clicks and no focus and sits in a 1 by 1 corner, so it cannot get in
        // the way once announce shows it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        // Hidden until announce shows it; showing it is what gets it spoken.
        hide();
    }
};

class NoticeInterface : public QAccessibleWidget, public OwnInterface {
public:
    // The notification role; what is spoken is the accessible name announce sets.
    explicit NoticeInterface(Notice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
};

QAccessibleInterface *ownInterface(const QString &, QObject *object)
{
    // The class name Qt passes is ignored; only widgets are served, and a null result leaves the
    // widget to Qt's own interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    // A scroll bar without a reading, and a label that is not a link, get no interface here and
    // stay Qt's.
    if (auto *bar = qobject_cast<ScrollBar *>(object); bar && bar->hasReading())
        return new CursorInterface(bar);
    if (auto *box = qobject_cast<TextBox *>(object))
        return new TextBoxInterface(box);
    if (auto *link = qobject_cast<Label *>(object); link && link->isLink())
        return new LinkInterface(link);
    if (auto *option = qobject_cast<OptionButton *>(object))
        return new OptionInterface(option);
    // A group box gets the frame interface only when it stands directly on a window.
    if (auto *frame = qobject_cast<QGroupBox *>(object);
        frame && qobject_cast<Form *>(frame->parentWidget()))
        return new FrameInterface(frame);
    if (auto *form = qobject_cast<Form *>(object))
        return new FormInterface(form);
    // Notice has no meta-object of its own, so dynamic_cast, not qobject_cast, tells it apart.
    if (auto *notice = dynamic_cast<Notice *>(object))
        return new NoticeInterface(notice);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Every interface Qt asks for afterwards goes through ownInterface.
    QAccessible::installFactory(ownInterface);
}

void forgetEarlyAccessible(QWidget *control)
{
    // Qt makes and keeps an interface at a control's first accessibility event, whether or
    // not assistive technology listens.
    QAccessibleInterface *kept = QAccessible::queryAccessibleInterface(control);
    // Nothing is dropped when Qt has no interface for the control, when the kept one is already
    // ours, or when the factory would not make one for it.
    if (!kept || dynamic_cast<OwnInterface *>(kept))
        return;
    QAccessibleInterface *own =
        ownInterface(QString::fromLatin1(control->metaObject()->className()), control);
    if (!own)
        return;
    delete dynamic_cast<OwnInterface *>(own); // every interface made here is one
    // Removing the kept interface from Qt's cache makes the next query go through the factory
    // again.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(kept));
}

void announce(QWidget *window, const QString &text)
{
    Notice *notice = nullptr;
    // One notice per window, found among the window's direct children and made the first time.
    for (QObject *child : window->children()) {
        if ((notice = dynamic_cast<Notice *>(child)))
            break;
    }
    if (!notice)
        notice = new Notice(window);
    // Coming into view is what a screen reader speaks a notification for; a notice already
    // in view goes out of it first.
    notice->hide();
    // The name is set while the notice is hidden, so when it comes into view it carries the new
    // text.
    notice->setAccessibleName(text);
    notice->show();
}

void makeReadable(Form *form)
{
    form->setProperty(ReadableProperty, true);
    // Strong focus lets the window itself take the focus where no control has it.
    form->setFocusPolicy(Qt::StrongFocus);
    // The interface made before the property was set has the plain client role, and is dropped so
    // the next one is made as a document.
    forgetEarlyAccessible(form);
}

} // namespace radovezu::toolkit
