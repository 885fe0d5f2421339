// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FNV-1a over the little-endian bytes of 32-bit values: the same sum in every
// build, native or WebAssembly, for the golden figures the tests hold.

#include <cstdint>
#include <cstdio>
#include <string>

namespace ifeld::test {

class TPruefsumme {
public:
    TPruefsumme& operator<<(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wert_ ^= (v >> (8 * i)) & 0xFFu;
            wert_ *= 1099511628211u;
        }
        return *this;
    }
    TPruefsumme& operator<<(std::int32_t v) { return *this << static_cast<std::uint32_t>(v); }
    std::string Hex() const {
        char s[17];
        std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(wert_));
        return s;
    }

private:
    std::uint64_t wert_ = 14695981039346656037u;
};

} // namespace ifeld::test
