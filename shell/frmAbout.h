#pragma once

#include "toolkit/Form.h"

namespace radovezu::shell {

class Platform;

// The program's title, version and maker, a link to the maker's home page, and a way
// to the system information tool.
class frmAbout : public toolkit::Form {
    Q_OBJECT
public:
    explicit frmAbout(Platform &platform, QWidget *parent = nullptr);
    void load() override;

    // Starts the system information tool, or says that it is unavailable.
    void StartSysInfo();

    toolkit::PictureBox *picIcon = nullptr;
    toolkit::Label *lblTitle = nullptr;
    toolkit::Label *lblVersion = nullptr;
    toolkit::Label *lblDescription = nullptr;
    toolkit::Label *lblLink = nullptr;
    toolkit::Label *lblDisclaimer = nullptr;
    toolkit::CommandButton *cmdOK = nullptr;
    toolkit::CommandButton *cmdSysInfo = nullptr;

private:
    void cmdOK_Click();

    Platform &m_platform;
};

} // namespace radovezu::shell
