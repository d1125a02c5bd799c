#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

namespace vrk::test {

// Makes a FIFO at path.
inline bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Guards a test against a FIFO that the code under test waits on: after `patience` it plays the writer
// that the reader waits for and closes at once, so that a blocking open ends (late, which the test then
// sees) instead of hanging the whole suite.
class FifoRescue {
  public:
    explicit FifoRescue(QString path, std::chrono::milliseconds patience = std::chrono::milliseconds(1500))
        : path_(QFile::encodeName(path)), thread_([this, patience] { run(patience); }) {}
    ~FifoRescue() {
        done_ = true;
        thread_.join();
    }
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;

    bool rescued() const { return rescued_; }

  private:
    void run(std::chrono::milliseconds patience) {
        const auto start = std::chrono::steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() - start < patience)
                continue;
            // Without a reader this fails at once (ENXIO) and is tried again.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                rescued_ = true;
                return;
            }
        }
    }

    QByteArray path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

}  // namespace vrk::test
