#pragma once

#include "HelpPage.h"

namespace radovezu::shell {

class DesktopServices;

// General help (frmHelp1), with where to find the maker.
class GeneralHelpPage : public HelpPage {
    Q_OBJECT
public:
    // The design's names of the labels that code or tests reach.
    static constexpr char DesignerLabel[] = "Label4";
    static constexpr char CatalogueLink[] = "lblLink";

    GeneralHelpPage(DesktopServices &desktop, const sessions::keys::Abilities &here = {},
                    QWidget *parent = nullptr);
    void load() override;

private:
    DesktopServices &m_desktop;
};

} // namespace radovezu::shell
