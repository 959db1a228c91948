#pragma once

#include "toolkit/Form.h"

namespace radovezu::shell {

// Every key of the program on one page, in the manner of the help pages: one key opens it
// over any window, Esc or its Exit closes it. Its text and background are pinned black on
// white, so that it reads under any colour scheme, high-contrast and dark ones among them.
class KeyboardPage : public toolkit::Form {
    Q_OBJECT
public:
    // The page's name, and the labels that name keys other windows define: the one that
    // opens the page, and the curve's sound keys.
    static constexpr char Name[] = "frmKeys";
    static constexpr char PageKeyLabel[] = "lblPageKey";
    static constexpr char PlayCurveKeyLabel[] = "lblPlayCurveKey";
    static constexpr char SoundKeyLabel[] = "lblSoundKey";

    explicit KeyboardPage(QWidget *parent = nullptr);
};

} // namespace radovezu::shell
