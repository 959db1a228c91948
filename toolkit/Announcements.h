#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace radovezu::toolkit {

// Says a text at once through the screen reader, wherever the focus is; nothing shows on
// the window.
void announce(QWidget *window, const QString &text);

// What a window says through the screen reader: a notification, spoken when it comes into
// view, that never shows anything.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget *window);
};

class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(Notice *notice);
};

} // namespace radovezu::toolkit
