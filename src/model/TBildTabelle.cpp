#include "model/TBildTabelle.h"

#include <algorithm>

namespace ifeld {

TBildTabelle Bilder;

namespace {

std::unique_ptr<TZeigerBild> NeuerFreier() {
    auto bild = std::make_unique<TZeigerBild>();
    Init(*bild, Ursprung, zaFrei);
    return bild;
}

} // namespace

void TBildTabelle::Anlegen() {
    for (auto& slot : slots_)
        slot = NeuerFreier();
}

std::int32_t TBildTabelle::FreierPlatz() const {
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        if ((*this)[k].Art == zaFrei) return k;
    return -1;
}

std::int32_t TBildTabelle::PlatzBei(std::int32_t X, std::int32_t Y) const {
    for (std::int32_t k = 1; k <= MaxZeiger; ++k)
        if (Trifft((*this)[k], X, Y)) return k;
    return 0;
}

bool TBildTabelle::PlatzLoeschen(std::int32_t K) {
    if (K < 1 || K > MaxZeiger || !Angelegt()) return false;
    const auto k = static_cast<std::size_t>(K - 1);
    slots_[k].reset();
    std::move(slots_.begin() + static_cast<std::ptrdiff_t>(k) + 1, slots_.end(),
              slots_.begin() + static_cast<std::ptrdiff_t>(k));
    slots_.back() = NeuerFreier();
    return true;
}

void TabelleAnlegen() {
    Bilder.Anlegen();
}
std::int32_t FreierPlatz() {
    return Bilder.FreierPlatz();
}
std::int32_t PlatzBei(std::int32_t X, std::int32_t Y) {
    return Bilder.PlatzBei(X, Y);
}
bool PlatzLoeschen(std::int32_t K) {
    return Bilder.PlatzLoeschen(K);
}

} // namespace ifeld
