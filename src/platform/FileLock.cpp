/*
 * Holds an exclusive flock on a descriptor that the first tryLock opens, creating the file. The
 * descriptor stays open until destruction, so a tryLock that timed out can be retried on it.
 */
#include "FileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumeport {

FileLock::FileLock(QString path)
    : path_(std::move(path)) {}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_); // closing the file releases the lock
}

bool FileLock::tryLock(int timeoutMs) {
    if (fd_ < 0)
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    const QDeadlineTimer deadline(timeoutMs);
    // Polls the non-blocking lock every 20 ms until the deadline; a timeout of 0 tries once.
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(20);
    }
}

} // namespace lumeport
