// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Json.h"

#include <cmath>
#include <cstdio>

namespace json {

// 0.1 becomes "0.1" and 1e-10 becomes "1e-10", both valid JSON; the longest result fits t easily.
std::string Bruch(double v) {
    if (!std::isfinite(v)) return "0";
    char t[32];
    std::snprintf(t, sizeof t, "%.9g", v);
    return t;
}

std::string Zeichenkette(std::string_view s) {
    std::string a = "\"";
    // The unsigned cast below keeps UTF-8 bytes, negative where char is signed, from being escaped
    // as control characters.
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            a += '\\';
            a += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
            a += u;
        } else {
            a += c;
        }
    }
    return a + '"';
}

} // namespace json
