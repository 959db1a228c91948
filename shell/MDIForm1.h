#pragma once

#include "toolkit/FrameWindow.h"

namespace radovezu::model {
class Module1;
}

namespace radovezu::shell {

// The program's frame window: the main menu, and every other window inside it.
class MDIForm1 : public toolkit::FrameWindow {
    Q_OBJECT
public:
    explicit MDIForm1(model::Module1 &module, QWidget *parent = nullptr);

    void load() override;

private:
    void registerWindows();

    model::Module1 &m_module;
};

} // namespace radovezu::shell
