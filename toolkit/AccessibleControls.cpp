/*
 * Defines the accessibility interfaces for a text box, a scroll bar, an option button and a label.
 * The text box gives its shown text through the text interface and takes edits through the
 * editable-text interface, all routed through edit, which selects and then types or deletes as the
 * user would. The scroll bar reports its plain position, or, for a ScrollBar that has a reading,
 * acts as a slider whose value is the reading, preferring a held position and its decimals, with
 * numbers written and spoken by the SpokenNumbers functions. The option and the label adjust Qt's
 * names, relations and actions, and a label that is a link can be pressed.
 */
#include "AccessibleControls.h"

#include "Controls.h"
#include "SpokenNumbers.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace radovezu::toolkit {

namespace {

// Example: "Save && &Quit" becomes "Save & Quit"; a single ampersand is dropped, a doubled one
// kept as one.
QString withoutAccessKey(QString text)
{
    // "&&" stands for an ampersand; a single one marks the access key.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The reading of a cursor scroll bar; null for a bar that stands for its own position.
const ScrollBar *cursorOf(const QScrollBar *bar)
{
    const auto *cursor = qobject_cast<const ScrollBar *>(bar);
    // Null for a plain QScrollBar as well as for a ScrollBar without a reading; every cursor
    // branch below tests this first.
    return cursor && cursor->hasReading() ? cursor : nullptr;
}

} // namespace

TextBoxInterface::TextBoxInterface(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    // Objects connected to textChanged or returnPressed are reported as controlled by the box.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *TextBoxInterface::box() const
{
    return static_cast<QLineEdit *>(widget());
}

void *TextBoxInterface::interface_cast(QAccessible::InterfaceType type)
{
    // Both the read and the edit interfaces are this object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxInterface::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->displayText();
    // With no description set, the description is the rounded form of the shown text.
    if (type == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return roundedDescription(box()->displayText());
    return QAccessibleWidget::text(type);
}

void TextBoxInterface::setText(QAccessible::Text type, const QString &text)
{
    // Setting the value replaces the whole text through edit, so read-only and disabled boxes
    // refuse it too.
    if (type == QAccessible::Value)
        edit(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State TextBoxInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    // Any echo mode other than Normal, including NoEcho, counts as a password field.
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString TextBoxInterface::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return box()->displayText().mid(startOffset, endOffset - startOffset);
}

// Offset -2 stands for the caret, as Qt's line edit takes it.
QString TextBoxInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    // Other offsets pass through to the base implementation unchanged.
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString TextBoxInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

QString TextBoxInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int *startOffset, int *endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                  boundaryType, startOffset, endOffset);
}

int TextBoxInterface::characterCount() const
{
    return static_cast<int>(box()->displayText().size());
}

int TextBoxInterface::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxInterface::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

bool TextBoxInterface::hasSelection() const
{
    // A screen reader names the box and its text as the focus comes in; it need not hear
    // the text again as selected, nor as unselected when the focus leaves.
    const auto *textBox = qobject_cast<const TextBox *>(box());
    // A TextBox whose selection isSelectedByEntry reports no selection, though its text is
    // selected.
    return box()->hasSelectedText() && !(textBox && textBox->isSelectedByEntry());
}

void TextBoxInterface::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Index 0 is the only selection; any other, or none, gives 0 to 0.
    if (selectionIndex != 0 || !hasSelection())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(box()->selectedText().size());
}

int TextBoxInterface::selectionCount() const
{
    return hasSelection() ? 1 : 0;
}

void TextBoxInterface::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxInterface::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxInterface::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

QRect TextBoxInterface::characterRect(int offset) const
{
    const QString shown = box()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from where the caret stands, which knows how far the text has scrolled.
    const QFontMetrics metrics = box()->fontMetrics();
    // The caret rectangle the box gives input methods, in the box's own coordinates.
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int left = caret.center().x() -
                     metrics.horizontalAdvance(shown.left(box()->cursorPosition())) +
                     metrics.horizontalAdvance(shown.left(offset));
    // The rectangle is as wide as the one character at the offset and as tall as the caret.
    const QRect local(left, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxInterface::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxInterface::scrollToSubstring(int startIndex, int endIndex)
{
    // End first and then start, so the box scrolls to each and the caret ends at the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// A box's text has one look from end to end: the run covers it all. A run that covered
// nothing would have a screen reader cut the text short.
QString TextBoxInterface::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxInterface::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, {});
}

void TextBoxInterface::insertText(int offset, const QString &text)
{
    edit(offset, offset, text);
}

void TextBoxInterface::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit(startOffset, endOffset, text);
}

void TextBoxInterface::edit(int startOffset, int endOffset, const QString &text)
{
    // A box the user cannot type in takes nothing from assistive technology either.
    QLineEdit *edited = box();
    // Edits on a read-only or disabled box are dropped silently.
    if (edited->isReadOnly() || !edited->isEnabled())
        return;
    // Selected and then typed over, the text changes as the user's typing changes it: the
    // box counts as modified, its validator and length limit hold, and the window hears of
    // the edit as it hears of a key.
    const int length = static_cast<int>(edited->text().size());
    // Offsets are clamped to the text, the end never before the start: with "abc", edit(5, 1, "x")
    // gives start 3 and end 3, a caret at the end and "abcx".
    const int start = std::clamp(startOffset, 0, length);
    const int end = std::clamp(endOffset, start, length);
    // A range is selected so the inserted text replaces it, or del removes it; an empty range only
    // moves the caret.
    if (end > start)
        edited->setSelection(start, end - start);
    else
        edited->setCursorPosition(start);
    if (!text.isEmpty())
        edited->insert(text);
    else if (end > start)
        edited->del();
}

// The role given here is replaced by role(), asked each time.
ScrollBarInterface::ScrollBarInterface(QScrollBar *bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{
}

QScrollBar *ScrollBarInterface::bar() const
{
    return static_cast<QScrollBar *>(widget());
}

void *ScrollBarInterface::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role ScrollBarInterface::role() const
{
    // The role follows whether the bar has a reading now.
    return cursorOf(bar()) ? QAccessible::Slider : QAccessible::ScrollBar;
}

QString ScrollBarInterface::text(QAccessible::Text type) const
{
    if (type == QAccessible::Description && cursorOf(bar())) {
        // Where a screen reader would say the value wrongly, the description says it first.
        const QString described = QAccessibleWidget::text(type);
        // Only when readersMiswrite holds for the value is the spoken reading put ahead of the
        // description.
        if (!readersMiswrite(currentValue().toDouble()))
            return described;
        const QString value = cursorReading(true);
        if (described.isEmpty())
            return value;
        //: A slider's value said before what it describes
        return QCoreApplication::translate("Accessibility", "%1. %2").arg(value, described);
    }
    if (type == QAccessible::Value)
        return cursorOf(bar()) ? cursorReading(false) : QString::number(bar()->value());
    return QAccessibleWidget::text(type);
}

// Only called for a cursor; cursorOf is dereferenced without a check.
QString ScrollBarInterface::cursorReading(bool spoken) const
{
    const ScrollBar *cursor = cursorOf(bar());
    // A held position, with its own count of decimals, is read in place of the bar's value.
    if (const auto &held = cursor->held()) {
        const double value = cursor->reading(held->position);
        return spoken ? spokenNumber(value, held->decimals) : writtenNumber(value, held->decimals);
    }
    const double value = cursor->reading(cursor->value());
    return spoken ? spokenReading(value) : writtenReading(value);
}

QVariant ScrollBarInterface::currentValue() const
{
    if (const ScrollBar *cursor = cursorOf(bar()))
        return cursor->reading(cursor->held() ? cursor->held()->position : cursor->value());
    return bar()->value();
}

void ScrollBarInterface::setCurrentValue(const QVariant &value)
{
    const ScrollBar *cursor = cursorOf(bar());
    if (!cursor) {
        // A plain bar takes the value as its position.
        bar()->setValue(value.toInt());
        return;
    }
    // The position whose reading comes nearest.
    const double wanted = value.toDouble();
    // A linear scan; the strict comparison keeps the lowest of equally near positions.
    int best = cursor->minimum();
    for (int position = cursor->minimum(); position <= cursor->maximum(); ++position) {
        if (std::fabs(cursor->reading(position) - wanted) <
            std::fabs(cursor->reading(best) - wanted))
            best = position;
    }
    bar()->setValue(best);
}

QVariant ScrollBarInterface::maximumValue() const
{
    if (const ScrollBar *cursor = cursorOf(bar()))
        return std::max(cursor->reading(cursor->minimum()), cursor->reading(cursor->maximum()));
    return bar()->maximum();
}

QVariant ScrollBarInterface::minimumValue() const
{
    if (const ScrollBar *cursor = cursorOf(bar()))
        return std::min(cursor->reading(cursor->minimum()), cursor->reading(cursor->maximum()));
    return bar()->minimum();
}

QVariant ScrollBarInterface::minimumStepSize() const
{
    if (const ScrollBar *cursor = cursorOf(bar())) {
        if (const auto &held = cursor->held())
            return std::pow(10.0, -held->decimals);
        return spokenReadingStep(cursor->reading(cursor->value()));
    }
    // A plain bar steps by its single step.
    return bar()->singleStep();
}

OptionInterface::OptionInterface(QRadioButton *option)
    : QAccessibleWidget(option, QAccessible::RadioButton)
{
}

QRadioButton *OptionInterface::option() const
{
    return static_cast<QRadioButton *>(widget());
}

QString OptionInterface::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return withoutAccessKey(option()->text());
    return QAccessibleWidget::text(type);
}

QAccessible::State OptionInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = option()->isChecked();
    state.pressed = option()->isDown();
    return state;
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
OptionInterface::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // A Label relation pointing at the option's parent widget is dropped, so the parent is not
    // given as the option's label.
    related.removeIf([this](const std::pair<QAccessibleInterface *, QAccessible::Relation> &r) {
        return r.second == QAccessible::Label && r.first->object() == widget()->parentWidget();
    });
    return related;
}

QStringList OptionInterface::actionNames() const
{
    QStringList names;
    // Toggle and press are offered only while the button is enabled, ahead of the base actions.
    if (widget()->isEnabled())
        names << toggleAction() << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void OptionInterface::doAction(const QString &action)
{
    // As a click chooses it: the option is chosen, and says so.
    if (action == toggleAction() || action == pressAction())
        option()->click();
    else
        QAccessibleWidget::doAction(action);
}

LabelInterface::LabelInterface(Label *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

Label *LabelInterface::label() const
{
    return static_cast<Label *>(widget());
}

QAccessible::Role LabelInterface::role() const
{
    // The role follows whether the label is a link now.
    return label()->isLink() ? QAccessible::Link : QAccessible::StaticText;
}

QString LabelInterface::text(QAccessible::Text type) const
{
    // Only a link has its text as its value.
    if (type == QAccessible::Value && label()->isLink())
        return label()->text();
    if (type != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(type);
    // As Qt's own label gives its name.
    QString name = label()->text();
    // Rich text, set as such or guessed by Qt::mightBeRichText, is turned into plain text:
    // "<b>Name</b>" gives "Name".
    if (label()->textFormat() == Qt::RichText ||
        (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(name))) {
        QTextDocument document;
        document.setHtml(name);
        name = document.toPlainText();
    }
    // The access key marker is stripped only when the label has a buddy.
    if (label()->buddy())
        name = withoutAccessKey(name);
    return name;
}

QAccessible::State LabelInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = label()->isLink();
    return state;
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
LabelInterface::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // The buddy, if any, is added as the control this label labels.
    if (match & QAccessible::Labelled) {
        if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            related.append({buddy, QAccessible::Labelled});
    }
    return related;
}

QStringList LabelInterface::actionNames() const
{
    QStringList names;
    // Press is offered only for an enabled link.
    if (label()->isLink() && widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void LabelInterface::doAction(const QString &action)
{
    // Press clicks only a link; other actions go to the base.
    if (action == pressAction() && label()->isLink())
        label()->click();
    else
        QAccessibleWidget::doAction(action);
}

} // namespace radovezu::toolkit
