#pragma once

#include "toolkit/Form.h"

namespace radovezu::toolkit {
class CommandButton;
class Label;
class PictureBox;
} // namespace radovezu::toolkit

namespace radovezu::shell {

class DesktopServices;

// The About box (frmAbout): the program's title, version and maker, a link to the
// maker's home page, and a way to the system information tool. OK asks to leave it.
class AboutBox : public toolkit::Form {
    Q_OBJECT
public:
    // The design's names of the controls that code or tests reach.
    static constexpr char IconPicture[] = "picIcon";
    static constexpr char TitleLabel[] = "lblTitle";
    static constexpr char VersionLabel[] = "lblVersion";
    static constexpr char DescriptionLabel[] = "lblDescription";
    static constexpr char HomePageLink[] = "lblLink";
    static constexpr char NoticeLabel[] = "lblDisclaimer";
    static constexpr char OkButton[] = "cmdOK";
    static constexpr char SystemInfoButton[] = "cmdSysInfo";

    explicit AboutBox(DesktopServices &desktop, QWidget *parent = nullptr);
    void load() override;

private:
    // Starts the system information tool, or says that it is unavailable.
    void startSystemInformation();

    DesktopServices &m_desktop;
    toolkit::PictureBox *m_icon = nullptr;
    toolkit::Label *m_title = nullptr;
    toolkit::Label *m_version = nullptr;
    toolkit::Label *m_description = nullptr;
    toolkit::Label *m_link = nullptr;
    toolkit::Label *m_notice = nullptr;
};

} // namespace radovezu::shell
