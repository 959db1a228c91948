#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>

// Calls back once, right after a widget has handled its first paint event.
class FirstPaint : public QObject {
public:
    FirstPaint(QObject *watched, std::function<void()> done)
        : m_done(std::move(done))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_done) {
            // After this paint has been handled, not before.
            QTimer::singleShot(0, m_done);
            m_done = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_done;
};
