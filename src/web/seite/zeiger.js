// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the field: every press, move and release goes to the rules
// at its device pixel; the rules decide what it does.

// feld is the field (feld.js); ausfuehren carries out what a rule asked.
function zeigerAnlegen({ bruecke, feld, ausfuehren }) {
  const leinwand = feld.leinwand;
  // The buttons bit of a button number.
  const Bit = [1, 4, 2, 8, 16];
  // A press that closed a menu, with its moves and release: not the field's.
  let verschluckt = false;

  function runter(e, knopf) {
    // The left button holds the pointer: its moves and release come to the
    // field wherever they are, as with the desktop's mouse grab.
    if (knopf === 0) leinwand.setPointerCapture(e.pointerId);
    ausfuehren(bruecke.runter(knopf, ...feld.punkt(e)));
  }

  function hoch(e, knopf) {
    if (knopf === 0 && leinwand.hasPointerCapture(e.pointerId)) leinwand.releasePointerCapture(e.pointerId);
    ausfuehren(bruecke.hoch(knopf, ...feld.punkt(e)));
  }

  leinwand.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    runter(e, e.button);
  });
  leinwand.addEventListener('pointermove', (e) => {
    if (e.button >= 0) {
      // Another button pressed or released while one is held.
      if (verschluckt) return;
      if (e.buttons & Bit[e.button]) runter(e, e.button);
      else hoch(e, e.button);
      return;
    }
    if (verschluckt && e.buttons) return;
    ausfuehren(bruecke.bewegung(...feld.punkt(e)));
  });
  leinwand.addEventListener('pointerup', (e) => {
    if (verschluckt) {
      if (e.buttons === 0) verschluckt = false;
      return;
    }
    hoch(e, e.button);
  });
  window.addEventListener('pointerup', (e) => {
    if (verschluckt && e.buttons === 0 && e.target !== leinwand) verschluckt = false;
  });
  // No context menu, no autoscroll, no navigation by the side buttons.
  for (const art of ['contextmenu', 'mousedown', 'mouseup', 'auxclick'])
    leinwand.addEventListener(art, (e) => e.preventDefault());

  return {
    // The press under way closed a menu (menueleiste.js): it and the rest of
    // it are not the field's.
    verschlucken() {
      verschluckt = true;
    },
  };
}
