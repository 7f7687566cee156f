// SPDX-License-Identifier: MIT
#pragma once

#include "platform/CommandLine.h"
#include "platform/DriveMap.h"

#include <string>
#include <utility>

namespace qubrixel::testing {

// Supplies a command line and a drive layout as plain strings set by the test, so startup code can
// run without a real process or disk. Both can be changed after construction.
class FakeCommandLine : public CommandLine {
public:
    explicit FakeCommandLine(std::string text = "") : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

// Every path on one drive chosen by the test.
class FakeDriveMap : public DriveMap {
public:
    explicit FakeDriveMap(std::string drive = "D") : drive_(std::move(drive)) {}
    // The path is ignored, so two paths can never appear to be on different drives.
    std::string DriveOf(const std::string& /*path*/) const override { return drive_; }
    std::string FloppyDirectory() const override { return floppy; }
    void SetDrive(std::string drive) { drive_ = std::move(drive); }
    std::string floppy;

private:
    std::string drive_;
};

} // namespace qubrixel::testing
