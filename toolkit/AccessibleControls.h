#pragma once

#include <QAccessibleWidget>

class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace radovezu::toolkit {

class Label;

// A text box as Qt's own line edit gives it, text and editable text, that also gives its
// whole text as one run of attributes and a long number rounded in its description. Every
// line edit gets it, so it is the same interface whenever Qt first asks for it, even while
// the box is still being made.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(QLineEdit *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QAccessible::State state() const override;

    // Text
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editable text: each change as if the user had typed it.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    bool hasSelection() const;
    void edit(int startOffset, int endOffset, const QString &text);
};

// A scroll bar; the session windows' cursors, which have a reading, are sliders whose
// value is what the cursor stands for. Every scroll bar gets it, for the same reason as
// the text boxes; what it is follows the bar as it is now.
class ScrollBarInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarInterface(QScrollBar *bar);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar *bar() const;
    // A cursor's reading as the language writes it, or as it is said aloud.
    QString cursorReading(bool spoken) const;
};

// An option button, a member of the frame it stands in. The frame's caption is spoken
// once, as the group the focus enters; Qt also makes it every option's label, which a
// screen reader would say again at every arrow, knowing no better: Qt cannot tell it that
// the options are members of one group. So the frame is no option's label here.
class OptionInterface : public QAccessibleWidget {
public:
    explicit OptionInterface(QRadioButton *option);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    QRadioButton *option() const;
};

// A caption of the window, which is a link while its label is one: a link gives its
// text as its value and can be pressed.
class LabelInterface : public QAccessibleWidget {
public:
    explicit LabelInterface(Label *label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    Label *label() const;
};

} // namespace radovezu::toolkit
