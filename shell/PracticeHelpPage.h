#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

// Help for the practice (frmHelp4), with the percent-error rating scale.
class PracticeHelpPage : public HelpPage {
    Q_OBJECT
public:
    // The design's name of the scale's first grade.
    static constexpr char ExpertGrade[] = "Label8";

    explicit PracticeHelpPage(const sessions::keys::Abilities &here = {},
                              QWidget *parent = nullptr);
};

} // namespace radovezu::shell
