#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

class Platform;

// General help, with where to find the maker.
class frmHelp1 : public HelpPage {
    Q_OBJECT
public:
    explicit frmHelp1(Platform &platform, QWidget *parent = nullptr);
    void load() override;

    toolkit::Label *lblLink = nullptr;

private:
    Platform &m_platform;
};

} // namespace radovezu::shell
