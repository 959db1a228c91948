#pragma once

#include "shell/MainWindow.h"

#include <QMetaEnum>
#include <QString>

#include <array>

using Window = radovezu::shell::MainWindow::Window;

// Every window of the program, in the order a student meets them.
inline constexpr std::array AllWindows{
    Window::Welcome,           Window::Demonstration, Window::Practice, Window::GeneralHelp,
    Window::DemonstrationHelp, Window::PracticeHelp,  Window::About,    Window::Keyboard};

// How a test names the window in its messages and rows.
inline QString nameOf(Window window)
{
    return QString::fromLatin1(QMetaEnum::fromType<Window>().valueToKey(static_cast<int>(window)));
}
