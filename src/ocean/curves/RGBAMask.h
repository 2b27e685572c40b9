#pragma once

#include "engine/math/Color.h"

namespace driftline {

/// Which colour channels a drawing of a curve shows.
struct RGBAMask {
    enum Channel { kAlpha = 1, kBlue = 2, kGreen = 4, kRed = 8 };

    int mask = 0;

    void All() { mask = kRed | kGreen | kBlue | kAlpha; }
    void None() { mask = 0; }
    bool Any() const { return mask != 0; }
    bool Has(Channel channel) const { return (mask & channel) != 0; }
    bool HasOnly(Channel channel) const { return mask == channel; }
    void Set(Channel channel, bool shown) { mask = shown ? mask | channel : mask & ~channel; }

    /// Hidden channels become black and opaque; alpha alone is shown as grey.
    Color Filter(Color c) const {
        if (HasOnly(kAlpha)) return {c.a, c.a, c.a, 1};
        return {Has(kRed) ? c.r : 0, Has(kGreen) ? c.g : 0, Has(kBlue) ? c.b : 0, Has(kAlpha) ? c.a : 1};
    }
};

}  // namespace driftline
