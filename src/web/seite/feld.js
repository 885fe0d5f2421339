// SPDX-License-Identifier: GPL-3.0-or-later
// The field: the canvas under the menu bar, one canvas pixel per device
// pixel, which holds the program's image: the field pixels as blocks of
// k × k. It reports its size, its ratio and the controls' places to the
// program, puts the program's changed pixels on the canvas, shows the
// pointer's shape, and turns pointer positions into device pixels of the
// field.

// steuerelemente: the scroll bar's and the memo's elements, each with its
// design rectangle [left, top, width, height] in CSS pixels of the field
// (the browser's own scale stands for the design's density); ausfuehren
// carries out what an event asked.
export function feldAnlegen({ bruecke, steuerelemente, ausfuehren }) {
  const MenuHoehe = 28; // CSS pixels, rounded to whole device pixels

  const feldbereich = document.getElementById('feldbereich');
  const leinwand = document.getElementById('feld');
  // Desynchronized: Chromium's frames that change the canvas cost it less
  // (docs/performance.md, the page's floor); the picture is the same.
  const kontext = leinwand.getContext('2d', { alpha: false, desynchronized: true });
  let dpr = window.devicePixelRatio || 1;
  // The field in device pixels; its origin in CSS pixels of the viewport.
  let breite = 0;
  let hoehe = 0;
  let links = 0;
  let oben = 0;
  let beobachtet = null; // the field's last size in device pixels, [breite, hoehe]
  let beendet = false; // the program has ended: it learns no size

  const menu = document.getElementById('menu');
  // Whole device pixels, so that the canvas starts on one.
  const geraetegenau = (v) => Math.round(v * dpr) / dpr + 'px';
  function menuHoeheSetzen() {
    dpr = window.devicePixelRatio || 1;
    document.documentElement.style.setProperty('--menuhoehe', geraetegenau(MenuHoehe));
    feldObenSetzen();
    dprBeobachten();
  }
  // The field starts below the menu bar, one row high or more.
  function feldObenSetzen() {
    document.documentElement.style.setProperty(
      '--feldoben',
      geraetegenau(menu.getBoundingClientRect().height),
    );
  }
  new ResizeObserver(feldObenSetzen).observe(menu);

  let dprAbfrage = null;
  function dprBeobachten() {
    if (dprAbfrage) dprAbfrage.removeEventListener('change', menuHoeheSetzen);
    dprAbfrage = window.matchMedia(`(resolution: ${dpr}dppx)`);
    dprAbfrage.addEventListener('change', menuHoeheSetzen);
  }

  // Where they stand; on a screen too small for them (a phone), no further
  // than the field's edges.
  steuerelemente.forEach(([element, [l, t, b, h]]) =>
    Object.assign(element.style, {
      left: l + 'px',
      top: t + 'px',
      width: b + 'px',
      height: h + 'px',
      maxWidth: `calc(100% - ${l}px)`,
      maxHeight: `calc(100% - ${t}px)`,
    }),
  );

  // The canvas takes the size of a new image (which clears it).
  const bildBit = 1 << bruecke.daten.antwort.indexOf('bild');
  function leinwandGroesse({ breite: b, hoehe: h }) {
    if (leinwand.width === b && leinwand.height === h) return;
    leinwand.width = b;
    leinwand.height = h;
  }

  // The window's outer size is the viewport's, in device pixels.
  function groesseMelden(neuBreite, neuHoehe) {
    dpr = window.devicePixelRatio || 1;
    const r = leinwand.getBoundingClientRect();
    links = r.left;
    oben = r.top;
    breite = neuBreite;
    hoehe = neuHoehe;
    const satz = bruecke.ereignis(
      'groesse',
      breite,
      hoehe,
      Math.round(window.innerWidth * dpr),
      Math.round(window.innerHeight * dpr),
      Math.round(dpr * bruecke.daten.verhaeltnisTeile),
    );
    // A new image: the canvas takes its size at once, as the field took its
    // own (the next frame puts the whole image).
    if (satz.antwort & bildBit) leinwandGroesse(satz);
    ausfuehren(satz);
    // The controls' edges, rounded as the browser places them on device
    // pixels.
    const k = (v) => Math.round(v * dpr);
    const kanten = ([, [l, t, b, h]]) => [k(l), k(t), k(l + b), k(t + h)];
    ausfuehren(bruecke.ereignis('steuerelemente', ...steuerelemente.flatMap(kanten)));
  }

  // The page's window shows with its size, or became active: the program
  // is set up at the first such activation and hears the others as
  // nothing.
  function aktivieren() {
    if (!beendet && breite > 0 && hoehe > 0) ausfuehren(bruecke.ereignis('aktivierung'));
  }

  function melden() {
    groesseMelden(...beobachtet);
    aktivieren();
  }

  new ResizeObserver((eintraege) => {
    const e = eintraege[eintraege.length - 1];
    if (e.devicePixelContentBoxSize) {
      beobachtet = [
        e.devicePixelContentBoxSize[0].inlineSize,
        e.devicePixelContentBoxSize[0].blockSize,
      ];
    } else {
      const d = window.devicePixelRatio || 1;
      beobachtet = [Math.round(e.contentRect.width * d), Math.round(e.contentRect.height * d)];
    }
    if (!beendet) melden();
  }).observe(leinwand);
  window.addEventListener('resize', () => {
    if (!beendet && breite > 0) groesseMelden(breite, hoehe);
  });
  window.addEventListener('focus', aktivieren);

  // A frame: the ticks due, then the image's changed rectangles, straight
  // from the program's memory. Its record. A new image comes whole.
  function praesentieren(ticks) {
    const d = bruecke.bild(ticks);
    if (d.bild) leinwandGroesse(d);
    const r = d.rechtecke;
    for (let i = 0; r && i < r.length; i += 4)
      kontext.putImageData(d.bild, 0, 0, r[i], r[i + 1], r[i + 2] - r[i], r[i + 3] - r[i + 1]);
    return d;
  }

  // A real mouse's positions lie on device pixels; the bias keeps them
  // there through the CSS scale (a binary fraction, exact at every scale).
  const Vorhalt = 2 ** -8;

  menuHoeheSetzen();

  return {
    leinwand,
    praesentieren,
    // The field's origin in CSS pixels of the viewport; the overlays over
    // the canvas are placed from it.
    cssUrsprung: () => [links, oben],
    // The centre of device pixel (x, y) of the field in CSS pixels of the
    // field.
    cssOrt: (x, y) => [(x + 0.5) / dpr, (y + 0.5) / dpr],
    // The device pixel of the field under a pointer event.
    punkt: (e) => [
      Math.floor((e.clientX - links) * dpr + Vorhalt),
      Math.floor((e.clientY - oben) * dpr + Vorhalt),
    ],
    fadenkreuz(an) {
      leinwand.style.cursor = an ? 'crosshair' : 'default';
    },
    fokussieren() {
      leinwand.focus({ preventScroll: true });
    },
    // The program has ended: the field takes no input and keeps its picture.
    beenden() {
      beendet = true;
      feldbereich.inert = true;
    },
    // The program started afresh: it learns the field's size and is set up.
    neu() {
      beendet = false;
      feldbereich.inert = false;
      leinwand.style.cursor = 'default';
      if (beobachtet) melden();
    },
  };
}
