#pragma once

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <ctime>

// What a start-up probe tells the runner when it is done: the wall clock at that moment
// (the runner knows when it started the process) and the process's peak resident size.
inline void reportAndQuit(const char *what)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    long peakKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                peakKb = line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    std::printf("%s done_ns=%lld peak_kb=%ld\n", what,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakKb);
    std::fflush(stdout);
    std::_Exit(0); // the moment is taken; tearing down is not part of the figure
}
