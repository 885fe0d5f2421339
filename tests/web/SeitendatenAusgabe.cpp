// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the page's data as the page receives them (one line of
// JSON), for the tests that hold the page's sources against it.

#include "web/Seitendaten.h"

#include <iostream>

int main() {
    std::cout << SeitendatenJson() << '\n';
    return std::cout.good() ? 0 : 1;
}
