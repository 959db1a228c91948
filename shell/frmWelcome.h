#pragma once

#include "toolkit/Form.h"

namespace radovezu::shell {

// The home page that stays behind the other windows; the user cannot close it.
class frmWelcome : public toolkit::Form {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget *parent = nullptr);

    toolkit::Label *Label1 = nullptr;
    toolkit::Label *Label3 = nullptr;
    toolkit::Label *Label4 = nullptr;
    toolkit::Label *Label5 = nullptr;
};

} // namespace radovezu::shell
