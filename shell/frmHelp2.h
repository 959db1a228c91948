#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

// Help for the demonstration.
class frmHelp2 : public HelpPage {
    Q_OBJECT
public:
    explicit frmHelp2(QWidget *parent = nullptr);
    void load() override;
};

} // namespace radovezu::shell
