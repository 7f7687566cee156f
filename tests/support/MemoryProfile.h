// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProfileStore.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qubrixel::testing {

// Profile files kept in memory with the semantics of the real ones: section and key names
// compare without letter case, sections and keys stay in the order first written, reads are
// capped at 255 characters, a missing file, section or key reads as the fallback. Writes can
// be made to fail, after a number of successes or for chosen files.
class MemoryProfile : public ProfileStore {
public:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    // One key as it was asked to be written, whether the rewrite succeeded or not.
    struct Write {
        std::string file, section, key, value;
        bool ok;
    };
    // One rewrite of a file, of that many keys.
    struct Rewrite {
        std::string file, section;
        std::size_t keys;
        bool ok;
    };

    std::string ReadString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& fallback) override {
        const std::string* value = Find(file, section, key);
        return Cut(value != nullptr ? *value : fallback);
    }

    std::vector<std::optional<std::string>>
    ReadStrings(const std::string& file, const std::string& section,
                const std::vector<std::string>& keys) override {
        ++sectionReads;
        std::vector<std::optional<std::string>> values;
        for (const auto& key : keys) {
            const std::string* value = Find(file, section, key);
            values.push_back(value != nullptr ? std::optional<std::string>(Cut(*value))
                                              : std::nullopt);
        }
        return values;
    }

    bool WriteString(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value) override {
        return WriteStrings(file, section, {{key, value}});
    }

    // One rewrite of the file: every entry is stored, or none.
    bool WriteStrings(const std::string& file, const std::string& section,
                      const std::vector<ProfileEntry>& entries) override {
        const bool ok = !WriteFails(file);
        rewrites.push_back({file, section, entries.size(), ok});
        for (const auto& [key, value] : entries) {
            writes.push_back({file, section, key, value, ok});
        }
        if (!ok) {
            return false;
        }
        ++successfulWrites_;
        files_[file]; // even with no entries the file now exists
        for (const auto& [key, value] : entries) {
            Store(file, section, key, value);
        }
        return true;
    }

    bool FileExists(const std::string& file) override { return files_.count(file) != 0; }

    // Rewrites after the next n successful ones fail (and change nothing).
    void FailWritesAfter(std::size_t n) { failAfter_ = successfulWrites_ + n; }
    // Every write to file fails, as for a read-only file or directory.
    void FailWritesTo(const std::string& file) { failingFiles_.insert(file); }
    void AllowAllWrites() {
        failAfter_.reset();
        failingFiles_.clear();
    }

    // Direct access for arranging and inspecting files; Put never fails and is not recorded.
    void Put(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) {
        Store(file, section, key, value);
    }
    void RemoveFile(const std::string& file) { files_.erase(file); }
    void RemoveSection(const std::string& file, const std::string& section) {
        auto f = files_.find(file);
        if (f != files_.end()) {
            std::erase_if(f->second, [&](const Section& x) { return SameName(x.name, section); });
        }
    }
    const std::vector<Section>* Sections(const std::string& file) const {
        const auto f = files_.find(file);
        return f == files_.end() ? nullptr : &f->second;
    }
    // The file as the real profile would write it from scratch.
    std::string Text(const std::string& file) const {
        std::string text;
        if (const auto* sections = Sections(file)) {
            for (const auto& s : *sections) {
                text += (text.empty() ? "[" : "\n[") + s.name + "]\n";
                for (const auto& e : s.entries) {
                    text += e.key + "=" + e.value + "\n";
                }
            }
        }
        return text;
    }

    std::vector<Write> writes;
    std::vector<Rewrite> rewrites;
    // Calls of ReadStrings.
    int sectionReads = 0;

private:
    static std::string Cut(std::string text) {
        if (text.size() > 255) {
            text.resize(255);
        }
        return text;
    }
    static bool SameName(const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            const auto lower = [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            };
            return lower(x) == lower(y);
        });
    }
    const std::string* Find(const std::string& file, const std::string& section,
                            const std::string& key) const {
        const auto* sections = Sections(file);
        if (sections == nullptr) {
            return nullptr;
        }
        for (const auto& s : *sections) {
            if (SameName(s.name, section)) {
                for (const auto& e : s.entries) {
                    if (SameName(e.key, key)) {
                        return &e.value;
                    }
                }
                return nullptr;
            }
        }
        return nullptr;
    }
    void Store(const std::string& file, const std::string& section, const std::string& key,
               const std::string& value) {
        auto& sections = files_[file];
        auto s = std::find_if(sections.begin(), sections.end(),
                              [&](const Section& x) { return SameName(x.name, section); });
        if (s == sections.end()) {
            sections.push_back({section, {}});
            s = std::prev(sections.end());
        }
        auto e = std::find_if(s->entries.begin(), s->entries.end(),
                              [&](const Entry& x) { return SameName(x.key, key); });
        if (e == s->entries.end()) {
            s->entries.push_back({key, value});
        } else {
            e->value = value;
        }
    }
    bool WriteFails(const std::string& file) const {
        return failingFiles_.count(file) != 0 ||
               (failAfter_.has_value() && successfulWrites_ >= *failAfter_);
    }

    std::map<std::string, std::vector<Section>> files_;
    std::set<std::string> failingFiles_;
    std::optional<std::size_t> failAfter_;
    std::size_t successfulWrites_ = 0;
};

} // namespace qubrixel::testing
