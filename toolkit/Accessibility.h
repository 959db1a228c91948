#pragma once

class QString;
class QWidget;

namespace radovezu::toolkit {

class Form;

// Gives assistive technology the program's own account of its controls: the cursor scroll
// bars as sliders that report what they stand for, text boxes that give their whole text,
// option buttons inside their frame, links that can be pressed, and windows of text that
// read as one document. Call once the application exists, so that these are asked first.
void installAccessibility();

// Drops what assistive technology was told about a control while it was being built, before
// it was the control it is now; the next question gets the control's own account.
void forgetEarlyAccessible(QWidget *control);

// Says a text at once through the screen reader, wherever the focus is; nothing shows on
// the window.
void announce(QWidget *window, const QString &text);

// A window that is there to be read (a help page, the welcome page, the About box): its
// labels read as one document, top to bottom, that takes the focus where no control has it.
void makeReadable(Form *form);

} // namespace radovezu::toolkit
