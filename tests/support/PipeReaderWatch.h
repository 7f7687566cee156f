// SPDX-License-Identifier: MIT
#pragma once

// Watches a named pipe for a reader. Opening a pipe for reading waits for a writer, so a
// program that opens one hangs; the watch stands in for the writer, counts each reader it
// meets, and lets it go after holdFor, so a test sees the fault instead of hanging.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qubrixel {

class PipeReaderWatch {
public:
    PipeReaderWatch(std::string path, std::chrono::milliseconds holdFor)
        : path_(std::move(path)), holdFor_(holdFor), thread_([this] { Run(); }) {}
    ~PipeReaderWatch() {
        stop_ = true;
        thread_.join();
    }
    PipeReaderWatch(const PipeReaderWatch&) = delete;
    PipeReaderWatch& operator=(const PipeReaderWatch&) = delete;

    int Readers() const { return readers_; }

private:
    void Run() {
        while (!stop_) {
            // Without a reader this fails at once (ENXIO); with one it opens.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++readers_;
                std::this_thread::sleep_for(holdFor_);
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::string path_;
    std::chrono::milliseconds holdFor_;
    std::atomic<bool> stop_{false};
    std::atomic<int> readers_{0};
    std::thread thread_;
};

} // namespace qubrixel
