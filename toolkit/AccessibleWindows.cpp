/*
 * Two helpers mark a Form with dynamic properties, and FormInterface reads those properties afresh
 * on every query, so a window's accessible form follows whatever the properties say at that
 * moment. A readable window reports the Document role and a text interface; otherwise it reports a
 * plain client. Its text is rebuilt at each call from its shown direct child labels, ordered by
 * row, then column, and joined with newlines. Offsets count each label's spoken line plus one
 * character for the newline after it. The caret is only stored, and selections are always empty.
 */
#include "AccessibleWindows.h"

#include "Controls.h"
#include "Form.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace radovezu::toolkit {

namespace {

// Marks a window that reads as one document.
constexpr const char *ReadableProperty = "radovezuReadable";
// Marks a readable window that holds the screen reader's focus, not the keyboard's.
constexpr const char *OfferedProperty = "radovezuOfferedForReading";

// A label's line of the document as a screen reader says it: the name the label gives
// assistive technology where it has one of its own (a key's name in full words, a line
// without the punctuation a screen reader would read out), else its text.
QString spokenLine(const QLabel *label)
{
    return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
}

} // namespace

void makeReadable(Form *form)
{
    form->setProperty(ReadableProperty, true);
    // Strong focus lets the window itself take keyboard focus by Tab or click.
    form->setFocusPolicy(Qt::StrongFocus);
}

void offerForReading(Form *form)
{
    form->setProperty(OfferedProperty, true);
    // The keyboard's next move takes the screen reader with it.
    auto *withdraw = new QObject(form);
    // The helper object is the connection's context: deleting it on the first focus change breaks
    // the connection, so the lambda runs once, and as the form's child it goes with the form.
    QObject::connect(qApp, &QApplication::focusChanged, withdraw, [form, withdraw] {
        form->setProperty(OfferedProperty, false);
        withdraw->deleteLater();
    });
    // The Focus event moves the screen reader to the window, and state() reports it focused while
    // the property holds.
    QAccessibleEvent focus(form, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

FormInterface::FormInterface(Form *form)
    : QAccessibleWidget(form, QAccessible::Client)
{
}

bool FormInterface::isReadable() const
{
    return widget()->property(ReadableProperty).toBool();
}

void *FormInterface::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface exists only while the window is readable; otherwise Qt's widget default
    // answers.
    if (type == QAccessible::TextInterface && isReadable())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role FormInterface::role() const
{
    return isReadable() ? QAccessible::Document : QAccessible::Client;
}

QString FormInterface::text(QAccessible::Text type) const
{
    // An explicit accessible name still wins over the window title.
    if (type == QAccessible::Name && isReadable() && widget()->accessibleName().isEmpty())
        return widget()->windowTitle();
    return QAccessibleWidget::text(type);
}

QAccessible::State FormInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (isReadable()) {
        state.readOnly = true;
        state.multiLine = true;
        state.focusable = true;
        state.focused = state.focused || widget()->property(OfferedProperty).toBool();
    }
    return state;
}

QString FormInterface::text(int startOffset, int endOffset) const
{
    return wholeText().mid(startOffset, endOffset - startOffset);
}

int FormInterface::characterCount() const
{
    return static_cast<int>(wholeText().size());
}

int FormInterface::cursorPosition() const
{
    // The caret is stored as given and clamped on reading, since the labels may change: a caret of
    // 50 over 30 characters reads as 30.
    return std::clamp(m_caret, 0, characterCount());
}

void FormInterface::setCursorPosition(int position)
{
    m_caret = position;
}

// Nothing is ever selected.
void FormInterface::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int FormInterface::selectionCount() const
{
    return 0;
}

void FormInterface::addSelection(int, int) {}

void FormInterface::removeSelection(int) {}

void FormInterface::setSelection(int, int, int) {}

QRect FormInterface::characterRect(int offset) const
{
    const QLabel *label = labelAt(offset);
    return label ? QRect(label->mapToGlobal(QPoint(0, 0)), label->size()) : QRect();
}

int FormInterface::offsetAtPoint(const QPoint &point) const
{
    int offset = 0;
    for (const QLabel *label : labels()) {
        if (QRect(label->mapToGlobal(QPoint(0, 0)), label->size()).contains(point))
            return offset;
        // With labels "Help" then "Close", "Help" spans 0–3, its newline is 4, and a point on
        // "Close" returns 5; -1 means no label is there.
        offset += static_cast<int>(spokenLine(label).size()) + 1;
    }
    return -1;
}

void FormInterface::scrollToSubstring(int, int) {}

QString FormInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QList<const QLabel *> FormInterface::labels() const
{
    QList<const QLabel *> shown;
    const auto children = widget()->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : children) {
        // Pictures, empty labels, separate windows and hidden labels add no line.
        if (!qobject_cast<const PictureBox *>(label) && !label->text().isEmpty() &&
            !label->isWindow() && label->isVisibleTo(widget()))
            shown.append(label);
    }
    // The stable sort keeps child order for labels at the same position.
    std::stable_sort(shown.begin(), shown.end(), [](const QLabel *a, const QLabel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return shown;
}

QString FormInterface::wholeText() const
{
    QStringList lines;
    for (const QLabel *label : labels())
        lines.append(spokenLine(label));
    return lines.join(QLatin1Char('\n'));
}

const QLabel *FormInterface::labelAt(int offset) const
{
    for (const QLabel *label : labels()) {
        // Offset 4 (the newline) gives 4−5 = −1, so "Help"; offset 5 gives 0, then −6, so "Close";
        // past the end gives null.
        offset -= static_cast<int>(spokenLine(label).size()) + 1;
        if (offset < 0)
            return label;
    }
    return nullptr;
}

} // namespace radovezu::toolkit
