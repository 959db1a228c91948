#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

// Help for the practice, with the percent-error rating scale.
class frmHelp4 : public HelpPage {
    Q_OBJECT
public:
    explicit frmHelp4(QWidget *parent = nullptr);
};

} // namespace radovezu::shell
