#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

// Help for the demonstration (frmHelp2).
class DemonstrationHelpPage : public HelpPage {
    Q_OBJECT
public:
    explicit DemonstrationHelpPage(QWidget *parent = nullptr);
    void load() override;
};

} // namespace radovezu::shell
