#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

class Platform;

// General help (frmHelp1), with where to find the maker.
class GeneralHelpPage : public HelpPage {
    Q_OBJECT
public:
    explicit GeneralHelpPage(Platform &platform, QWidget *parent = nullptr);
    void load() override;

private:
    Platform &m_platform;
};

} // namespace radovezu::shell
