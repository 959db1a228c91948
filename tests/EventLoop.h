#pragma once

#include <QCoreApplication>

// Lets the events that are waiting run, paints among them.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
