#pragma once

#include "shell/DesktopServices.h"

#include <QStringList>

// A desktop whose system information tool and programs a test sets up, and which records
// what the program asked of it.
class FakeDesktopServices final : public radovezu::shell::DesktopServices {
public:
    void openLink(const QString &address) override { openedLinks << address; }
    std::optional<QString> systemInformationTool() override { return informationTool; }
    bool startProgram(const QString &path) override
    {
        startAttempts << path;
        return programsStart;
    }

    std::optional<QString> informationTool;
    bool programsStart = true;
    QStringList openedLinks;
    QStringList startAttempts;
};
