#pragma once

#include "toolkit/Form.h"

namespace radovezu::shell {

// Every key of the program on one page, in the manner of the help pages: one key opens it
// over any window, Esc or its Exit closes it. Its text and background are pinned black on
// white, so that it reads under any colour scheme, high-contrast and dark ones among them.
class KeyboardPage : public toolkit::Form {
    Q_OBJECT
public:
    // The page's name, and the label that names the key that opens it.
    static constexpr char Name[] = "frmKeys";
    static constexpr char PageKeyLabel[] = "lblPageKey";

    explicit KeyboardPage(QWidget *parent = nullptr);
};

} // namespace radovezu::shell
