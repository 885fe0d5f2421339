// SPDX-License-Identifier: GPL-3.0-or-later
// The pointers on the field: every press, move and release of the mouse goes
// to the rules at its device pixel; the rules decide what it does. A finger
// or a pen maps onto the same calls: a tap is a left click, a drag a left
// drag from where it began, a long press a right click where it is held.

// feld is the field (feld.js); ausfuehren carries out what a rule asked.
function zeigerAnlegen({ bruecke, feld, ausfuehren }) {
  const leinwand = feld.leinwand;
  // The buttons bit of a button number.
  const Bit = [1, 4, 2, 8, 16];
  // A hold this long (ms) without moving Schwelle CSS pixels is a long press.
  const LangMs = 500, Schwelle = 10;
  const zeichen = document.getElementById('langdruck');
  zeichen.style.animationDuration = LangMs + 'ms';
  // A press that closed a menu, with its moves and release: not the field's.
  let verschluckt = false;
  // The one finger or pen on the field; others meanwhile are ignored.
  // art: 'wartet' until it moves or is held long, then 'zieht' (a left drag
  // under way) or 'gehalten' (the long press is done, the rest is ignored).
  let kontakt = null;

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

  // A press of a finger or pen where it touched: the finger arrived there,
  // so the rules learn first what lies under it, as from a hovering mouse.
  function druckAm(knopf, punkt) {
    ausfuehren(bruecke.bewegung(...punkt));
    ausfuehren(bruecke.runter(knopf, ...punkt));
  }

  function zeichenZeigen(e) {
    const [l, o] = feld.cssUrsprung();
    zeichen.style.left = e.clientX - l + 'px';
    zeichen.style.top = e.clientY - o + 'px';
    // Its growth starts anew with each showing: a hidden element has none.
    zeichen.hidden = false;
  }

  function zeichenWeg() {
    zeichen.hidden = true;
  }

  function kontaktEnde() {
    clearTimeout(kontakt.uhr);
    if (leinwand.hasPointerCapture(kontakt.id)) leinwand.releasePointerCapture(kontakt.id);
    zeichenWeg();
    kontakt = null;
  }

  function kontaktRunter(e) {
    leinwand.setPointerCapture(e.pointerId);
    const punkt = feld.punkt(e);
    const k = { id: e.pointerId, x: e.clientX, y: e.clientY, punkt, letzter: punkt, art: 'wartet' };
    k.uhr = setTimeout(() => {
      if (kontakt !== k || k.art !== 'wartet') return;
      k.art = 'gehalten';
      zeichenWeg();
      druckAm(2, k.punkt);
      ausfuehren(bruecke.hoch(2, ...k.punkt));
    }, LangMs);
    kontakt = k;
    zeichenZeigen(e);
  }

  function kontaktBewegung(e) {
    const k = kontakt;
    k.letzter = feld.punkt(e);
    if (k.art === 'wartet' && Math.hypot(e.clientX - k.x, e.clientY - k.y) >= Schwelle) {
      k.art = 'zieht';
      clearTimeout(k.uhr);
      zeichenWeg();
      druckAm(0, k.punkt);
    }
    if (k.art === 'zieht') ausfuehren(bruecke.bewegung(...k.letzter));
  }

  function kontaktHoch(e) {
    const k = kontakt;
    const p = feld.punkt(e);
    kontaktEnde();
    if (k.art === 'wartet') {
      druckAm(0, k.punkt);
      ausfuehren(bruecke.hoch(0, ...k.punkt));
    } else if (k.art === 'zieht') ausfuehren(bruecke.hoch(0, ...p));
  }

  const istKontakt = (e) => kontakt !== null && e.pointerId === kontakt.id;
  // A touch that is not the contact under way: a second finger.
  const fremd = (e) => !istKontakt(e) && (kontakt !== null || e.pointerType === 'touch');

  leinwand.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (kontakt !== null) return;
    if (e.pointerType !== 'mouse' && e.button === 0) {
      if (e.isPrimary) kontaktRunter(e);
      return;
    }
    runter(e, e.button);
  });
  leinwand.addEventListener('pointermove', (e) => {
    if (istKontakt(e)) {
      kontaktBewegung(e);
      return;
    }
    if (fremd(e)) return;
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
    if (istKontakt(e)) kontaktHoch(e);
    else if (!fremd(e)) hoch(e, e.button);
  });
  // A contact the browser takes back ends as a release where it last was.
  leinwand.addEventListener('pointercancel', (e) => {
    if (!istKontakt(e)) return;
    const k = kontakt;
    kontaktEnde();
    if (k.art === 'zieht') ausfuehren(bruecke.hoch(0, ...k.letzter));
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
