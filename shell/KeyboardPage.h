#pragma once

#include "sessions/Keys.h"
#include "toolkit/Form.h"

namespace radovezu::shell {

// Every key of the program on one page, a row for each row of its table of keys, in the
// manner of the help pages: one key opens it over any window, Esc or its Exit closes it. It
// is black on white under the default colours and, as every window, takes a high-contrast or
// dark scheme's own grounds and texts.
class KeyboardPage : public toolkit::Form {
    Q_OBJECT
public:
    static constexpr char Name[] = "frmKeys";

    // The keys this computer can use, as the program knows it now.
    explicit KeyboardPage(const sessions::keys::Abilities &here = {}, QWidget *parent = nullptr);

    // The labels of a row, named for what its keys do: the keys, and what they do.
    static QByteArray keysLabel(sessions::keys::Action action);
    static QByteArray whatLabel(sessions::keys::Action action);
};

} // namespace radovezu::shell
