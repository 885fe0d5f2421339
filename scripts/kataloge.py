#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's catalogues as C++ (src/sitzung/Kataloge.h): every
translated message of each .po file given, read with polib, and its plural
rule. Usage: kataloge.py OUT.cpp LANG=FILE.po ...

msgfmt --check has passed each file before (src/sitzung/CMakeLists.txt).
Untranslated and fuzzy messages are left out: the program shows the German
text for them, and the catalogues' test names them."""

import re
import sys

import polib


def literal(text):
    """A C++ string literal of text's UTF-8 bytes; every byte that is not a
    plain printable ASCII character as a three-digit octal escape."""
    out = []
    for b in text.encode('utf-8'):
        c = chr(b)
        if 0x20 <= b < 0x7F and c not in '"\\?':
            out.append(c)
        else:
            out.append('\\%03o' % b)
    return '"' + ''.join(out) + '"'


# The plural rule is a C expression in n (the header's Plural-Forms), taken
# as it stands into C++, where it means the same; only its own characters
# may pass.
MAX_FORMEN = 6  # Kataloge.h's MaxFormen
PLURAL = re.compile(r'^\s*nplurals\s*=\s*([0-9]+)\s*;\s*plural\s*=\s*([-n0-9 ()?:<>=!&|%+*/]+?)\s*;?\s*$')


def katalog(sprache, datei):
    po = polib.pofile(datei)
    name = 'katalog_' + re.sub(r'[^A-Za-z0-9]', '_', sprache)
    forms = po.metadata.get('Plural-Forms', 'nplurals=2; plural=(n != 1);')
    m = PLURAL.match(forms)
    if not m:
        sys.exit('%s: a plural rule I cannot take: %r' % (datei, forms))
    anzahl, regel = int(m.group(1)), m.group(2)
    if not 1 <= anzahl <= MAX_FORMEN:
        sys.exit('%s: %d plural forms; the program takes 1 to %d' % (datei, anzahl, MAX_FORMEN))
    zeilen = []
    for e in po.translated_entries():
        if e.obsolete or e.msgctxt:
            continue
        if e.msgid_plural:
            formen = [e.msgstr_plural[i] for i in sorted(e.msgstr_plural)]
        else:
            formen = [e.msgstr]
        zeilen.append('    {%s, %s, {%s}},' % (literal(e.msgid), literal(e.msgid_plural or ''),
                                              ', '.join(literal(f) for f in formen)))
    teil = [
        'std::size_t %s_form([[maybe_unused]] unsigned long n) {' % name,
        '    return static_cast<std::size_t>(%s);' % regel,
        '}',
        # An array has at least one element: an empty catalogue's is unused.
        'const TKatalogEintrag %s_eintraege[] = {' % name,
        *(zeilen or ['    {"", "", {}},']),
        '};',
    ]
    eintrag = '    {%s, %d, %s_form, std::span<const TKatalogEintrag>(%s_eintraege).first(%d)},' % (
        literal(sprache), anzahl, name, name, len(zeilen))
    return teil, eintrag


def main():
    ausgabe, paare = sys.argv[1], sys.argv[2:]
    teile, eintraege = [], []
    for paar in paare:
        sprache, datei = paar.split('=', 1)
        teil, eintrag = katalog(sprache, datei)
        teile += teil + ['']
        eintraege.append(eintrag)
    text = '\n'.join([
        '// Made by scripts/kataloge.py from po/*.po: edit those.',
        '#include "sitzung/Kataloge.h"',
        '',
        'namespace ifeld {',
        'namespace {',
        '',
        *teile,
        'const TKatalog kataloge[] = {',
        *(eintraege or ['    {"", 0, nullptr, {}},']),
        '};',
        '',
        '} // namespace',
        '',
        'std::span<const TKatalog> Kataloge() {',
        '    return std::span<const TKatalog>(kataloge).first(%d);' % len(eintraege),
        '}',
        '',
        '} // namespace ifeld',
        '',
    ])
    with open(ausgabe, 'w', encoding='utf-8') as f:
        f.write(text)


main()
