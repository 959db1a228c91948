#include "Announcements.h"

namespace radovezu::toolkit {

Notice::Notice(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

NoticeInterface::NoticeInterface(Notice *notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{
}

void announce(QWidget *window, const QString &text, Importance importance)
{
    auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window);
    // Coming into view is what a screen reader speaks a notification for; a notice already
    // in view goes out of it first.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
    if (OwnVoice *voice = OwnVoice::of(window))
        voice->hear(text, importance);
}

} // namespace radovezu::toolkit
