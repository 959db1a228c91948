#pragma once

#include <QString>

// The names the frame knows its child windows by.
namespace radovezu::shell::names {
inline const QString Welcome = QStringLiteral("frmWelcome");
inline const QString Demonstration = QStringLiteral("frmPlot1");
inline const QString Practice = QStringLiteral("frmPlot1a");
inline const QString GeneralHelp = QStringLiteral("frmHelp1");
inline const QString DemonstrationHelp = QStringLiteral("frmHelp2");
inline const QString PracticeHelp = QStringLiteral("frmHelp4");
inline const QString About = QStringLiteral("frmAbout");
} // namespace radovezu::shell::names
