#pragma once

#include "OwnVoice.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace radovezu::toolkit {

// Says a text at once through the screen reader, wherever the focus is, and through the
// program's own voice where it is on; nothing shows on the window. One that must finish is
// not cut short by what the own voice says next.
void announce(QWidget *window, const QString &text, Importance importance = Importance::Ordinary);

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
