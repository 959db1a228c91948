#pragma once

#include "sessions/Keys.h"
#include "toolkit/Form.h"

namespace radovezu::toolkit {
class Label;
}

namespace radovezu::shell {

// The welcome page (frmWelcome) that stays behind the other windows; the user cannot
// close it.
class WelcomePage : public toolkit::Form {
    Q_OBJECT
public:
    // The design's names of the labels that code or tests reach.
    static constexpr char TitleLabel[] = "Label3";
    static constexpr char VersionLabel[] = "Label5";

    // Its last line names the keys this computer can use (KeysLineLabel).
    explicit WelcomePage(const sessions::keys::Abilities &here = {}, QWidget *parent = nullptr);

    // Replaces the designed "Version 2.0" by the full version line.
    void showVersion(const QString &versionLine);

private:
    toolkit::Label *m_version = nullptr;
};

} // namespace radovezu::shell
