#pragma once

#include "toolkit/FrameWindow.h"

namespace radovezu::model {
class DatingModel;
}

namespace radovezu::shell {

class Platform;

// The program's frame window (MDIForm1): the main menu, and every other window inside
// it. It alone knows which window leads to which.
class MainWindow : public toolkit::FrameWindow {
    Q_OBJECT
public:
    MainWindow(model::DatingModel &model, Platform &platform, QWidget *parent = nullptr);

    void load() override;

private:
    void registerWindows();
    // Closes a window that asked to leave and shows the welcome page in its place.
    void returnToWelcome(toolkit::Form *leaving);

    model::DatingModel &m_model;
    Platform &m_platform;
};

} // namespace radovezu::shell
