#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Runs a test inside a fresh temporary directory, so that the curve file it writes
// never lands in the source or build tree.
class WorkingDirectory {
public:
    WorkingDirectory()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_directory.path());
    }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

    QString path() const { return m_directory.path(); }
    QString filePath(const QString &name) const { return m_directory.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_directory;
};
