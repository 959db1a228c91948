#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

// Help for the demonstration (frmHelp2).
class DemonstrationHelpPage : public HelpPage {
    Q_OBJECT
public:
    // The design's name of the direction the page rewrites when it loads.
    static constexpr char ReadingDirection[] = "Label2";

    explicit DemonstrationHelpPage(const sessions::keys::Abilities &here = {},
                                   QWidget *parent = nullptr);
    void load() override;
};

} // namespace radovezu::shell
