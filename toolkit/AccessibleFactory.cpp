#include "AccessibleFactory.h"

#include "AccessibleControls.h"
#include "AccessibleWindows.h"
#include "Announcements.h"
#include "Controls.h"
#include "Form.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace radovezu::toolkit {

namespace {

// Qt asks once for each object, with the name of each of its classes from the most derived
// up, and keeps the answer for the object's life. The answer goes by that class alone: a
// control may be asked about while it is still being made, as its Qt class, so the text
// boxes, option buttons and scroll bars are answered as Qt's classes are, and each interface
// follows what its control is and shows when it is asked.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QLineEdit")) {
        // A spin box's editor is the spin box's own part, as Qt has it.
        if (widget->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return new TextBoxInterface(static_cast<QLineEdit *>(widget));
    }
    // The workspace only holds the windows: a screen reader need not name it at every
    // change of window, as it names a layered pane.
    if (className == QLatin1String("QMdiArea"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (className == QLatin1String("QRadioButton"))
        return new OptionInterface(static_cast<QRadioButton *>(widget));
    if (className == QLatin1String("QScrollBar"))
        return new ScrollBarInterface(static_cast<QScrollBar *>(widget));
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelInterface(static_cast<Label *>(widget));
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new FormInterface(static_cast<Form *>(widget));
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new NoticeInterface(static_cast<Notice *>(widget));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace radovezu::toolkit
