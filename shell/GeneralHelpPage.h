#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

class DesktopServices;

// General help (frmHelp1), with where to find the maker.
class GeneralHelpPage : public HelpPage {
    Q_OBJECT
public:
    explicit GeneralHelpPage(DesktopServices &desktop, QWidget *parent = nullptr);
    void load() override;

private:
    DesktopServices &m_desktop;
};

} // namespace radovezu::shell
