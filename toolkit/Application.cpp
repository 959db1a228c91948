#include "Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

namespace radovezu::toolkit {

void initializeApplication()
{
    // The layouts are fixed in twips; one style keeps their metrics the same on every
    // desktop theme.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(ProgramVersion.major)
                                                .arg(ProgramVersion.minor)
                                                .arg(ProgramVersion.revision));
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

void setApplicationTitle(const QString &title)
{
    QCoreApplication::setApplicationName(title);
}

void doEvents()
{
    QCoreApplication::processEvents();
}

void messageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                    parent ? parent->window() : nullptr);
    box.exec();
}

} // namespace radovezu::toolkit
