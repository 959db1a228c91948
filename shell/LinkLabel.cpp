#include "LinkLabel.h"

#include "DesktopServices.h"
#include "toolkit/Controls.h"

namespace radovezu::shell {

void makeLinkLabel(toolkit::Label *label, const char *address, DesktopServices &desktop)
{
    label->setText(QString::fromUtf8(address));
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
