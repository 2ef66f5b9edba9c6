#pragma once
// A lock between processes on one file (the program and the course tool importing at once).
// The system releases it when its holder ends, however it ends, so a crash never leaves a lock
// behind; the file itself stays, empty.

#include <QString>

namespace lumeport {

class FileLock {
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock, waiting up to `timeoutMs` for another holder; false when it could not.
    bool tryLock(int timeoutMs);

private:
    QString path_;
    int fd_ = -1;
};

} // namespace lumeport
