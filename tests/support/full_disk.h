/*
 * Makes writes fail partway by lowering the process's file size limit, then restores it.
 */
#pragma once

#ifndef _WIN32
#include <csignal>

#include <sys/resource.h>

namespace support {

/// While it lives, no file grows beyond `size` bytes.
class FullDisk {
public:
    // By default SIGXFSZ ends the process; when it is ignored, the write that crosses the limit
    // returns an error instead.
    explicit FullDisk(rlim_t size) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{size, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

}  // namespace support
#endif
