// A window that binds a control by a name its layout table does not have, or as a control
// of another kind. It must stop at once, naming both, before anything is shown.
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace radovezu::toolkit;

const ControlSpec Controls[] = {
    {.name = "Label1", .kind = ControlKind::Label, .text = "Caption", .rect = {0, 0, 1000, 255}},
};

class MistypedWindow : public Form {
public:
    explicit MistypedWindow(bool wrongKind)
        : Form(FormDesign{.name = "Mistyped"})
    {
        build(Controls);
        if (wrongKind)
            bind<TextBox>("Label1");
        else
            bind<Label>("Lable1");
    }
};

} // namespace

int main(int argc, char *argv[])
{
    // The stop is an abort; the test runner reads what it said, and an exit is enough.
    std::signal(SIGABRT, [](int) { std::_Exit(3); });
    QApplication application(argc, argv);
    const MistypedWindow window(argc > 1 && std::strcmp(argv[1], "kind") == 0);
    std::puts("the window was built");
    return 0;
}
