#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace radovezu::toolkit {

class Form;

// A window that is there to be read (a help page, the welcome page, the About box): its
// labels read as one document, top to bottom, that takes the focus where no control has it.
void makeReadable(Form *form);

// Gives a readable window's text the screen reader's focus while the keyboard's stays where
// it is (on a default button the window shows with the focus): a screen reader starts on the
// text, reads it through, and follows the keyboard again at its next move.
void offerForReading(Form *form);

// A window of the program; one made readable is a read-only document of its labels' texts,
// top to bottom and left to right, one line each, as the labels give them to be said: a
// label's accessible name stands for its text where it has one.
class FormInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FormInterface(Form *form);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    // Text
    QString text(int startOffset, int endOffset) const override;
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

private:
    bool isReadable() const;
    QList<const QLabel *> labels() const;
    QString wholeText() const;
    const QLabel *labelAt(int offset) const;

    int m_caret = 0;
};

} // namespace radovezu::toolkit
