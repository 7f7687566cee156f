// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Controls.h"

namespace qubrixel::testing {

// Controls as plain fields, so tests can read and arrange every property.
template <class Base> struct FakeControlOf : Base {
    void SetEnabled(bool on) override { enabled = on; }
    bool Enabled() const override { return enabled; }
    void SetVisible(bool on) override { visible = on; }
    bool Visible() const override { return visible; }
    bool enabled = true;
    bool visible = true;
};
using FakeControl = FakeControlOf<Control>;

} // namespace qubrixel::testing
