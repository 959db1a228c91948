#pragma once

#include "toolkit/FrameWindow.h"

namespace radovezu::model {
class Module1;
}

namespace radovezu::shell {

class Platform;

// The program's frame window: the main menu, and every other window inside it.
class MDIForm1 : public toolkit::FrameWindow {
    Q_OBJECT
public:
    MDIForm1(model::Module1 &module, Platform &platform, QWidget *parent = nullptr);

    void load() override;

private:
    void registerWindows();

    model::Module1 &m_module;
    Platform &m_platform;
};

} // namespace radovezu::shell
