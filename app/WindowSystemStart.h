#pragma once

class QCoreApplication;

namespace radovezu::app {

// Qt ends a program whose window system it cannot reach (no display, a platform plugin
// that does not load) with a fatal message: SIGABRT and a core dump. While one of these
// lives, that ends the program instead with one line naming the display or the plugin,
// and exit status 1; Qt's messages of the attempt are shown only if it succeeds, except a
// warning Qt was asked to end the program at (QT_FATAL_WARNINGS), shown as it comes.
// Make one just before the QApplication, and let it go once the application stands.
class WindowSystemStart {
public:
    WindowSystemStart(int argc, char *argv[]);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart &) = delete;
    WindowSystemStart &operator=(const WindowSystemStart &) = delete;
};

} // namespace radovezu::app
