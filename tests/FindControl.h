#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// A window's control by the object name its layout table gives it. A missing control
// stops the test program: every check after it would be meaningless.
template <class T = QWidget> T *control(const QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!found)
        qFatal("no control %s of type %s", name, T::staticMetaObject.className());
    return found;
}

// What a text box, label or button of a window shows.
inline QString textOf(const QWidget *window, const char *name)
{
    const QWidget *widget = control(window, name);
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    qFatal("control %s shows no text", name);
}

inline void click(const QWidget *window, const char *name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}
