// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The little JSON the page reads: strings, numbers, truths, lists and
// objects built by appending.

#include <cstdint>
#include <string>
#include <string_view>

namespace json {

// JSON's string syntax: quotes, backslashes and control characters escaped;
// UTF-8 passes as it is.
std::string Zeichenkette(std::string_view s);

inline std::string Zahl(std::int64_t v) {
    return std::to_string(v);
}

// A number with a fraction, to nine significant digits; one that is not
// finite, which JSON cannot say, as 0.
std::string Bruch(double v);

inline std::string Wahr(bool b) {
    return b ? "true" : "false";
}

// Appends an element to a comma-separated list. Lists are built by
// appending, not as "literal" + temporary string: on that GCC 12 warns of an
// overlapping copy that cannot happen (-Wrestrict).
inline void Anhaengen(std::string& liste, std::string_view element) {
    if (!liste.empty()) liste += ',';
    liste += element;
}

// "[elemente]".
inline std::string Liste(std::string_view elemente) {
    std::string a(1, '[');
    a += elemente;
    a += ']';
    return a;
}

// "name": value pairs, joined.
class TObjekt {
public:
    TObjekt& operator()(std::string_view name, const std::string& wert) {
        Anhaengen(text_, Zeichenkette(name));
        text_ += ':';
        text_ += wert;
        return *this;
    }
    std::string Text() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

} // namespace json
