// SPDX-License-Identifier: MIT
#include "qt/LinuxDriveMap.h"

#include <QDir>

#include <filesystem>
#include <optional>

#include <sys/stat.h>

namespace qubrixel {
namespace {

std::optional<dev_t> DeviceOf(std::filesystem::path path) {
    std::error_code error;
    path = std::filesystem::absolute(path, error);
    while (!path.empty()) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            return info.st_dev;
        }
        if (path == path.parent_path()) {
            break;
        }
        path = path.parent_path();
    }
    return std::nullopt;
}

} // namespace

std::string LinuxDriveMap::DriveOf(const std::string& path) const {
    const auto device = DeviceOf(path);
    const auto home = DeviceOf(QDir::homePath().toStdString());
    return device && home && *device == *home ? "C" : "D";
}

std::string LinuxDriveMap::FloppyDirectory() const {
    return {};
}

} // namespace qubrixel
