// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields the page holds, by handle: the page's script hands in a number,
// never an address, so a stale, made-up or freed handle reaches no memory.
// A field whose program ended (a rule asked to close) takes no more rules,
// and a field takes no rule while one of its rules runs.

#include "web/Antwort.h"
#include "web/TWebFeld.h"

#include <cstdint>
#include <map>
#include <memory>

class TFelder {
public:
    // A new field's handle, > 0 and never given before; 0 when no more can
    // be given.
    std::int32_t Neu();
    // Frees the field of handle h; an unknown handle is ignored.
    void Weg(std::int32_t h);

    // The field of handle h, or nullptr for an unknown handle.
    TWebFeld* Feld(std::int32_t h);

    // Runs a rule on the field of handle h, as rule(field) returning what it
    // asked; that as Kodiert (Antwort.h), or 0 and no call when the handle is
    // unknown, its program ended or a rule of it runs. A rule's answer that
    // closes the program ends it.
    template <typename F> std::int32_t Regel(std::int32_t h, F&& rule);

private:
    struct TEintrag {
        std::unique_ptr<TWebFeld> Feld;
        bool Beendet = false;
        bool Laeuft = false;
    };
    std::map<std::int32_t, TEintrag> felder_;
    std::int32_t naechster_ = 1;
};

template <typename F> std::int32_t TFelder::Regel(std::int32_t h, F&& rule) {
    const auto it = felder_.find(h);
    if (it == felder_.end() || it->second.Beendet || it->second.Laeuft) return 0;
    // The entry stays where it is while the rule runs: a map's nodes do not
    // move, and no rule reaches Weg.
    TEintrag& e = it->second;
    e.Laeuft = true;
    const ifeld::TAuftrag antwort = rule(*e.Feld);
    e.Laeuft = false;
    if (antwort.Schliessen) e.Beendet = true;
    return Kodiert(antwort);
}
