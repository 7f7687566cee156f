// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace qubrixel {

// The conversation with the program that keeps the desktop's program groups, spoken in
// its command texts ("[CreateGroup(...)]", "[AddItem(...)]").
class ProgramManager {
public:
    virtual ~ProgramManager() = default;
    // Opens the conversation in place of any earlier one; false when there is no one to
    // talk to.
    virtual bool Connect() = 0;
    // Hands one command text over without waiting for it to be carried out; false when it
    // cannot be handed over (no conversation, or refused at once).
    virtual bool Execute(const std::string& command) = 0;
};

} // namespace qubrixel
