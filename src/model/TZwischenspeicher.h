// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cache held by a value, on the heap beside it: the value stays small, a
// copy starts with a fresh cache of its own (a pure cache answers alike from
// any contents), and caches never take part in comparing values.

#include <memory>

namespace ifeld {

// The cache is made as T(Args...), anew for every copy.
template <class T, auto... Args> class TZwischenspeicher {
public:
    TZwischenspeicher() : wert_(std::make_unique<T>(Args...)) {}
    TZwischenspeicher(const TZwischenspeicher&) : TZwischenspeicher() {}
    // Assigning keeps this cache: it serves the new value as well as the old.
    TZwischenspeicher& operator=(const TZwischenspeicher&) { return *this; }
    ~TZwischenspeicher() = default;

    T& operator*() { return *wert_; }
    T* operator->() { return wert_.get(); }

    friend bool operator==(const TZwischenspeicher&, const TZwischenspeicher&) { return true; }

private:
    std::unique_ptr<T> wert_;
};

} // namespace ifeld
