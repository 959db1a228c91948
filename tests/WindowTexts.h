#pragma once

#include "AllWindows.h"
#include "toolkit/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <algorithm>

// The controls a layout table made on a window, in name order.
inline QList<QWidget *> namedControls(const QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().isEmpty())
            controls << child;
    }
    std::sort(controls.begin(), controls.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return controls;
}

// What a control says: its text, a frame's title, and its name for assistive technology.
inline QString shownText(const QWidget *control)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    else if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        text = frame->title();
    if (!control->accessibleName().isEmpty())
        text += QStringLiteral(" [") + control->accessibleName() + u']';
    return text.replace(u'\n', QStringLiteral("\\n")); // one line each
}

inline QString menuLine(const QList<QAction *> &actions)
{
    QStringList captions;
    for (const QAction *action : actions)
        captions << action->text();
    return captions.join(u'|');
}

// Every text the program shows in its menus and windows, "where: text" a line, with each
// window opened in turn.
inline QStringList windowTexts(radovezu::shell::MainWindow &frame)
{
    QStringList lines{QStringLiteral("menu: ") + menuLine(frame.mainMenu())};
    for (const Window which : AllWindows) {
        const QString name = nameOf(which);
        const radovezu::toolkit::Form *window = frame.open(which);
        if (!window) {
            lines << name + QStringLiteral(": does not open");
            continue;
        }
        lines << name + QStringLiteral(": ") + window->windowTitle();
        if (!window->menuActions().isEmpty())
            lines << name + QStringLiteral("/menu: ") + menuLine(window->menuActions());
        for (const QWidget *control : namedControls(window))
            lines << name + u'/' + control->objectName() + QStringLiteral(": ") +
                         shownText(control);
    }
    return lines;
}
