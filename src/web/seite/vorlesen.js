// SPDX-License-Identifier: GPL-3.0-or-later
// The field for a screen reader: named by the program, described by the
// program's text of it, and a polite live region that receives what changed.
// Both are refreshed after the events of the page (input, commands, the
// scroll bar), once per task, never per tick.

// name is the field's accessible name (beschreibung.texte.feld).
function vorlesenAnlegen({ bruecke, leinwand, name }) {
  const text = document.getElementById('feldtext');
  const region = document.getElementById('ansage');
  leinwand.setAttribute('role', 'application');
  leinwand.setAttribute('aria-label', name);
  leinwand.setAttribute('aria-describedby', text.id);
  let geplant = false;

  function jetzt() {
    geplant = false;
    const t = bruecke.feldText();
    if (text.textContent !== t) text.textContent = t;
    // The same text again is no change to the region: it is told anew
    // with a no-break space added or taken away.
    const a = bruecke.ansage();
    if (a) region.textContent = region.textContent === a ? a + '\u00a0' : a;
  }

  return {
    auffrischen() {
      if (geplant) return;
      geplant = true;
      queueMicrotask(jetzt);
    },
  };
}
