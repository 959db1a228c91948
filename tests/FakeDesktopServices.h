#pragma once

#include "shell/DesktopServices.h"

#include <QSet>
#include <QStringList>

#include <map>
#include <utility>

// A desktop whose registry, files and programs a test sets up, and which records what
// the program asked of it.
class FakeDesktopServices final : public radovezu::shell::DesktopServices {
public:
    void openLink(const QString &address) override { openedLinks << address; }
    std::optional<std::string> machineRegistryValue(const std::string &keyName,
                                                    const std::string &valueName) override
    {
        const auto found = registry.find({keyName, valueName});
        if (found == registry.end())
            return std::nullopt;
        return found->second;
    }
    bool fileExists(const QString &path) override { return files.contains(path); }
    bool startProgram(const QString &path) override
    {
        startAttempts << path;
        return programsStart;
    }

    std::map<std::pair<std::string, std::string>, std::string> registry;
    QSet<QString> files;
    bool programsStart = true;
    QStringList openedLinks;
    QStringList startAttempts;
};
