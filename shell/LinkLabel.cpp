#include "LinkLabel.h"

#include "Platform.h"
#include "toolkit/Controls.h"

namespace radovezu::shell {

void makeLinkLabel(toolkit::Label *label, const char *address, Platform &platform)
{
    label->setAutoSize(true);
    label->setCaption(QString::fromUtf8(address));
    label->setForeColor(toolkit::Blue);
    label->setUnderline(true);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(label, &toolkit::Label::click, label,
                     [label, &platform] { platform.openLink(label->caption()); });
}

} // namespace radovezu::shell
