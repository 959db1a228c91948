#include "LinkLabel.h"

#include "DesktopServices.h"
#include "toolkit/Controls.h"

#include <QUrl>

namespace radovezu::shell {

void makeLinkLabel(toolkit::Label *label, const char *address, DesktopServices &desktop)
{
    label->setText(QString::fromUtf8(address));
    // A screen reader would read out the scheme's colon and slashes; it says where the
    // link leads, and tells by its role that it is a link.
    const QUrl url(label->text());
    QString spoken = url.host() + url.path();
    if (spoken.endsWith(u'/'))
        spoken.chop(1);
    label->setAccessibleName(spoken);
    label->setTextColor(toolkit::Blue);
    label->setUnderline(true);
    // Room for the dotted rectangle that shows the link has the focus.
    label->setContentsMargins(2, 1, 2, 1);
    label->setAutoSize(true);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setLink(true);
    QObject::connect(label, &toolkit::Label::clicked, label,
                     [label, &desktop] { desktop.openLink(label->text()); });
}

} // namespace radovezu::shell
