// SPDX-License-Identifier: GPL-3.0-or-later
// The field for a screen reader: named by the program, described by the
// program's text of it, and a polite live region that receives each new
// announcement. Both come from the program's view after the events of the
// page, never per tick.

// name is the field's accessible name (daten.texte.feld).
export function vorlesenAnlegen({ leinwand, name }) {
  const text = document.getElementById('feldtext');
  const region = document.getElementById('ansage');
  leinwand.setAttribute('role', 'application');
  leinwand.setAttribute('aria-label', name);
  leinwand.setAttribute('aria-describedby', text.id);
  let gesagt = 0; // the number of the last announcement given to the region

  return {
    zeigen(ansicht) {
      if (text.textContent !== ansicht.beschreibung) text.textContent = ansicht.beschreibung;
      if (ansicht.ansageNummer === gesagt) return;
      gesagt = ansicht.ansageNummer;
      // The same text again is read again only as a change.
      const a = ansicht.ansage;
      region.textContent = region.textContent === a ? a + '\u00a0' : a;
    },
    // The program started afresh: its announcements count from the start.
    neu() {
      gesagt = 0;
    },
  };
}
