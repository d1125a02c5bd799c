#include "viewer/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace vrk {

namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

FileRead readRegularFile(const QString& path, std::string& bytes, qint64 maxBytes) {
    if (path.isEmpty())
        return FileRead::NotRegular;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO without a writer (or a device) would otherwise wait for ever.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return FileRead::NotRegular;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileRead::NotRegular;
    if (info.st_size > maxBytes)
        return FileRead::TooLarge;

    // The size is only a hint: the file may grow while it is read, so the cap is checked on what arrives.
    std::string data;
    data.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (static_cast<qint64>(filled) > maxBytes)
                return FileRead::TooLarge;
            data.resize(std::min<std::size_t>(data.size() * 2, static_cast<std::size_t>(maxBytes) + 1));
        }
        const ssize_t got = ::read(file.get(), data.data() + filled, data.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileRead::NotRegular;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (static_cast<qint64>(filled) > maxBytes)
            return FileRead::TooLarge;
    }
    data.resize(filled);
    bytes = std::move(data);
    return FileRead::Ok;
}

}  // namespace vrk
