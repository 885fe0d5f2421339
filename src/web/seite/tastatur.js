// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the field: every key the program names (daten.tasten)
// goes to it by that name, and the program moves the keyboard's place,
// clicks, picks up, drops and deletes there; Escape closes the memo
// wherever the focus is in the field's area. The page marks the keyboard's
// place over the canvas where and while the program's view says.

// tasten is the key names (daten.tasten), feld the field (feld.js);
// ausfuehren carries out what an event asked.
export function tastaturAnlegen({ bruecke, tasten, feld, ausfuehren }) {
  const leinwand = feld.leinwand;
  const marke = document.getElementById('tastaturmarke');
  const druecken = (name, umschalt) =>
    ausfuehren(bruecke.ereignis('taste', tasten.indexOf(name), umschalt ? 1 : 0));

  leinwand.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (!tasten.includes(e.key)) return;
    e.preventDefault();
    druecken(e.key, e.shiftKey);
  });
  document.getElementById('feldbereich').addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && !e.defaultPrevented && e.target !== leinwand) druecken(e.key, false);
  });
  return {
    // The keyboard's place and whether its mark shows, from the program's
    // view.
    zeigen(ansicht) {
      const [x, y] = feld.cssOrt(...ansicht.tastenort);
      marke.style.left = x + 'px';
      marke.style.top = y + 'px';
      leinwand.classList.toggle('tastaturfokus', ansicht.tastatur);
    },
  };
}
