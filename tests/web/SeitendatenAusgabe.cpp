// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the page's data as the page receives them (one line of
// JSON), for the tests that hold the page's sources against it: in
// German, or in the language its argument names.

#include "web/Seitendaten.h"

#include <iostream>

int main(int argc, char** argv) {
    const ifeld::TSprache sprache(argc > 1 ? argv[1] : "de");
    std::cout << SeitendatenJson(sprache) << '\n';
    return std::cout.good() ? 0 : 1;
}
