// SPDX-License-Identifier: GPL-3.0-or-later
// The page's front end: the browser's events in, the program's rules called
// through the exports of Schnittstelle.cpp, what they ask for carried out.
// The rules decide everything; this script only lays out, forwards and
// presents. Positions handed to the rules are device pixels of the field.
(function () {
  'use strict';

  // The bits of TAuftragsBit (TWebFeld.h).
  const Auftrag = {
    praesentieren: 1 << 0, meldung: 1 << 1, cursor: 1 << 2, fadenkreuz: 1 << 3,
    timer: 1 << 4, timerAn: 1 << 5, scrBar: 1 << 6, scrBarSichtbar: 1 << 7,
    memo: 1 << 8, memoSichtbar: 1 << 9, schliessen: 1 << 10,
  };
  // The commands in the numbering of Schnittstelle.cpp.
  const Befehl = { neu: 0, anhalten: 1, weiter: 2, gitEin: 3, gitAus: 4, info: 5, aufhoeren: 6, memoKlick: 7 };
  // Text numbers of ifeld_text.
  const Text = {
    titel: 0, neu: 1, pause: 2, anhalten: 3, weiter: 4, gitter: 5, gitEin: 6, gitAus: 7,
    info: 8, ende: 9, aufhoeren: 10, meldung: 11, hilfe: 12,
  };

  // The controls over the field as designed, in CSS pixels of the field:
  // left, top, width, height.
  const ScrBarRechteck = [30, 10, 513, 20];
  const MemoRechteck = [69, 69, 385, 346];
  const ScrMin = 100, ScrMax = 1000, ScrZeile = 1, ScrSeite = 100;
  const MenueHoehe = 28; // CSS pixels, rounded to whole device pixels
  const TickMs = 10;
  // At most this many ticks catch up in one frame (a quarter second); a
  // longer gap, a hidden tab or a stalled machine, is not made up.
  const MaxTicksJeBild = 25;

  const $ = (id) => document.getElementById(id);
  const menue = $('menu');
  const feldbereich = $('feldbereich');
  const leinwand = $('feld');
  const scrbar = $('scrbar');
  const bahn = scrbar.querySelector('.bahn');
  const schieber = scrbar.querySelector('.schieber');
  const memo = $('memo');
  const meldung = $('meldung');
  const beendetHinweis = $('beendet');
  const kontext = leinwand.getContext('2d', { alpha: false });

  let feld = 0; // the TWebFeld
  let aktiviert = false;
  let beendet = false;
  let timerAn = false;
  let uhrBezug = null; // the frame time of tick 0 since the timer (re)started
  let ticksSeitBezug = 0;
  let bildAngefordert = false;
  let dpr = window.devicePixelRatio || 1;
  let breite = 0, hoehe = 0; // the field in device pixels
  let feldLinks = 0, feldOben = 0; // its origin in CSS pixels of the viewport
  let bild = null, bildPuffer = null, bildZeiger = 0;
  let beobachtet = null; // the field's last size in device pixels, [breite, hoehe]
  let scrPos = ScrMin;
  let verschluckt = false; // a press that closed a menu: its release is not the field's

  const text = (i) => UTF8ToString(Module._ifeld_text(feld, i));

  // What a rule asked for, carried out.
  function ausfuehren(a) {
    if (a & Auftrag.timer) timerSchalten((a & Auftrag.timerAn) !== 0);
    if (a & Auftrag.scrBar) scrBarZeigen((a & Auftrag.scrBarSichtbar) !== 0);
    if (a & Auftrag.memo) memoZeigen((a & Auftrag.memoSichtbar) !== 0);
    if (a & Auftrag.cursor) leinwand.style.cursor = a & Auftrag.fadenkreuz ? 'crosshair' : 'default';
    if (a & Auftrag.praesentieren) anfordern();
    if (a & Auftrag.meldung) {
      darstellen();
      meldungZeigen();
    }
    if (a & Auftrag.schliessen) beenden();
  }

  // ---- Time: 100 ticks a second by the clock, presented once per frame.

  function timerSchalten(an) {
    timerAn = an;
    if (an) {
      uhrBezug = null; // the first tick comes one period after the next frame
      anfordern();
    }
  }

  function anfordern() {
    if (bildAngefordert) return;
    bildAngefordert = true;
    requestAnimationFrame(bildLauf);
  }

  function bildLauf(zeit) {
    bildAngefordert = false;
    if (beendet) return;
    if (timerAn) {
      if (uhrBezug === null) {
        uhrBezug = zeit;
        ticksSeitBezug = 0;
      }
      let faellig = Math.floor((zeit - uhrBezug) / TickMs) - ticksSeitBezug;
      if (faellig > MaxTicksJeBild) {
        uhrBezug = zeit - (ticksSeitBezug + MaxTicksJeBild) * TickMs;
        faellig = MaxTicksJeBild;
      }
      // Every tick runs its pass: the picture is the desktop's at that Alfa.
      for (; faellig > 0 && timerAn && !beendet; --faellig) {
        ++ticksSeitBezug;
        ausfuehren(Module._ifeld_tick(feld));
      }
    }
    darstellen();
    if (timerAn && !beendet) anfordern();
  }

  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) uhrBezug = null;
  });

  // The canvas's changed rectangles, straight from the program's memory.
  function darstellen() {
    const n = Module._ifeld_darstellen(feld);
    if (n === 0 || breite === 0 || hoehe === 0) return;
    const zeiger = Module._ifeld_rgba(feld);
    // The memory's buffer is replaced when it grows.
    if (!bild || bildPuffer !== HEAPU8.buffer || bildZeiger !== zeiger ||
        bild.width !== breite || bild.height !== hoehe) {
      bild = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, zeiger, breite * hoehe * 4), breite, hoehe);
      bildPuffer = HEAPU8.buffer;
      bildZeiger = zeiger;
    }
    const r = new Int32Array(HEAPU8.buffer, Module._ifeld_rechtecke(feld), n * 4);
    for (let i = 0; i < 4 * n; i += 4)
      kontext.putImageData(bild, 0, 0, r[i], r[i + 1], r[i + 2] - r[i], r[i + 3] - r[i + 1]);
  }

  // ---- Layout: the field in device pixels, one canvas pixel per device pixel.

  function stilSetzen(element, [links, oben, b, h]) {
    Object.assign(element.style, { left: links + 'px', top: oben + 'px', width: b + 'px', height: h + 'px' });
  }

  function menueHoeheSetzen() {
    dpr = window.devicePixelRatio || 1;
    // Whole device pixels, so that the canvas starts on one.
    document.documentElement.style.setProperty('--menuehoehe', Math.round(MenueHoehe * dpr) / dpr + 'px');
    dprBeobachten();
  }

  let dprAbfrage = null;
  function dprBeobachten() {
    if (dprAbfrage) dprAbfrage.removeEventListener('change', menueHoeheSetzen);
    dprAbfrage = window.matchMedia(`(resolution: ${dpr}dppx)`);
    dprAbfrage.addEventListener('change', menueHoeheSetzen);
  }

  // The window's outer size is the viewport's, in device pixels.
  function groesseMelden(neuBreite, neuHoehe) {
    dpr = window.devicePixelRatio || 1;
    const r = leinwand.getBoundingClientRect();
    feldLinks = r.left;
    feldOben = r.top;
    if (neuBreite !== breite || neuHoehe !== hoehe) {
      breite = neuBreite;
      hoehe = neuHoehe;
      leinwand.width = breite;
      leinwand.height = hoehe;
    }
    bild = null;
    Module._ifeld_groesse(feld, breite, hoehe, Math.round(window.innerWidth * dpr),
      Math.round(window.innerHeight * dpr));
    steuerelementeMelden();
    anfordern();
  }

  // Where the controls lie on the canvas, rounded as the browser places
  // their edges on device pixels.
  function steuerelementeMelden() {
    const k = (v) => Math.round(v * dpr);
    const kanten = ([l, t, b, h]) => [k(l), k(t), k(l + b), k(t + h)];
    Module._ifeld_steuerelemente(feld, ...kanten(ScrBarRechteck), ...kanten(MemoRechteck));
  }

  new ResizeObserver((eintraege) => {
    const e = eintraege[eintraege.length - 1];
    let b, h;
    if (e.devicePixelContentBoxSize) {
      b = e.devicePixelContentBoxSize[0].inlineSize;
      h = e.devicePixelContentBoxSize[0].blockSize;
    } else {
      b = Math.round(e.contentRect.width * (window.devicePixelRatio || 1));
      h = Math.round(e.contentRect.height * (window.devicePixelRatio || 1));
    }
    beobachtet = [b, h];
    if (!feld || beendet) return;
    groesseMelden(b, h);
    aktivieren();
  }).observe(leinwand);

  // The page's window is active once it shows with its size.
  function aktivieren() {
    if (aktiviert || breite === 0 || hoehe === 0) return;
    aktiviert = true;
    ausfuehren(Module._ifeld_aktivierung(feld));
  }
  window.addEventListener('resize', () => {
    if (feld && !beendet && breite > 0) groesseMelden(breite, hoehe);
  });

  // ---- The mouse on the field.

  // Device pixel of a pointer position; positions of a real mouse lie on
  // device pixels, the small bias keeps them there through the CSS scale.
  function punkt(e) {
    return [Math.floor((e.clientX - feldLinks) * dpr + 1 / 256), Math.floor((e.clientY - feldOben) * dpr + 1 / 256)];
  }
  // The buttons bit of a button number.
  const Bit = [1, 4, 2, 8, 16];

  function runter(e, knopf) {
    // The left button holds the pointer: its moves and release come to the
    // field wherever they are, as with the desktop's mouse grab.
    if (knopf === 0) leinwand.setPointerCapture(e.pointerId);
    const [x, y] = punkt(e);
    ausfuehren(Module._ifeld_runter(feld, knopf, x, y));
  }

  function hoch(e, knopf) {
    if (knopf === 0 && leinwand.hasPointerCapture(e.pointerId)) leinwand.releasePointerCapture(e.pointerId);
    const [x, y] = punkt(e);
    ausfuehren(Module._ifeld_hoch(feld, knopf, x, y));
  }

  leinwand.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (!feld || beendet || !aktiviert) return;
    runter(e, e.button);
  });
  leinwand.addEventListener('pointermove', (e) => {
    if (!feld || beendet || !aktiviert) return;
    if (e.button >= 0) {
      // Another button pressed or released while one is held.
      if (verschluckt) return;
      if (e.buttons & Bit[e.button]) runter(e, e.button);
      else hoch(e, e.button);
      return;
    }
    if (verschluckt && e.buttons) return;
    const [x, y] = punkt(e);
    ausfuehren(Module._ifeld_bewegung(feld, x, y));
  });
  leinwand.addEventListener('pointerup', (e) => {
    if (verschluckt) {
      if (e.buttons === 0) verschluckt = false;
      return;
    }
    if (!feld || beendet || !aktiviert) return;
    hoch(e, e.button);
  });
  // No context menu, no autoscroll, no navigation by the side buttons.
  for (const art of ['contextmenu', 'mousedown', 'mouseup', 'auxclick'])
    leinwand.addEventListener(art, (e) => e.preventDefault());

  // ---- The wavelength scroll bar: range 100..1000, line 1, page 100. Every
  // notification goes to the rules with the position after it: each step, each
  // page, each move of the thumb and its release, and the end of each action.

  function scrMelden(pos) {
    scrPos = Math.min(ScrMax, Math.max(ScrMin, pos));
    scrZeichnen();
    ausfuehren(Module._ifeld_scroll(feld, scrPos));
  }

  function scrZeichnen() {
    const bahnBreite = bahn.clientWidth;
    const schieberBreite = Math.max(8, Math.round(bahnBreite * ScrSeite / (ScrMax - ScrMin + ScrSeite)));
    const frei = bahnBreite - schieberBreite;
    schieber.style.width = schieberBreite + 'px';
    schieber.style.left = Math.round(frei * (scrPos - ScrMin) / (ScrMax - ScrMin)) + 'px';
    scrbar.setAttribute('aria-valuenow', String(scrPos));
  }

  function scrBarZeigen(sichtbar) {
    scrbar.hidden = !sichtbar;
    if (sichtbar) scrZeichnen();
    else if (document.activeElement === scrbar) leinwand.focus({ preventScroll: true });
  }

  let wiederholung = null;
  function wiederholen(schritt) {
    schritt();
    wiederholung = setTimeout(function weiter() {
      schritt();
      wiederholung = setTimeout(weiter, 50);
    }, 300);
  }
  function aktionEnde() {
    clearTimeout(wiederholung);
    wiederholung = null;
  }

  let scrAktion = null; // 'pfeil', 'seite' or 'ziehen' while a button holds the bar
  let ziehVersatz = 0;
  let seitenZiel = 0;

  scrbar.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    e.stopPropagation();
    scrbar.focus({ preventScroll: true });
    if (e.button !== 0 || scrAktion) return;
    scrbar.setPointerCapture(e.pointerId);
    const ziel = e.target;
    if (ziel.classList.contains('pfeil')) {
      scrAktion = 'pfeil';
      const vor = ziel.classList.contains('vor');
      wiederholen(() => scrMelden(scrPos + (vor ? ScrZeile : -ScrZeile)));
    } else if (ziel === schieber) {
      scrAktion = 'ziehen';
      ziehVersatz = e.clientX - schieber.getBoundingClientRect().left;
    } else {
      scrAktion = 'seite';
      seitenZiel = e.clientX;
      const seite = () => {
        const s = schieber.getBoundingClientRect();
        // Paging stops once the thumb has reached the pointer.
        if (seitenZiel < s.left) scrMelden(scrPos - ScrSeite);
        else if (seitenZiel >= s.right) scrMelden(scrPos + ScrSeite);
      };
      wiederholen(seite);
    }
  });
  scrbar.addEventListener('pointermove', (e) => {
    if (scrAktion === 'seite') seitenZiel = e.clientX;
    if (scrAktion !== 'ziehen') return;
    const b = bahn.getBoundingClientRect();
    const frei = b.width - schieber.offsetWidth;
    const anteil = frei > 0 ? (e.clientX - ziehVersatz - b.left) / frei : 0;
    const pos = Math.min(ScrMax, Math.max(ScrMin, ScrMin + Math.round(anteil * (ScrMax - ScrMin))));
    if (pos !== scrPos) scrMelden(pos);
  });
  const scrLoslassen = (e) => {
    if (e.button !== 0 || !scrAktion) return;
    const war = scrAktion;
    scrAktion = null;
    aktionEnde();
    if (war === 'ziehen') scrMelden(scrPos);
    scrMelden(scrPos);
  };
  scrbar.addEventListener('pointerup', scrLoslassen);
  scrbar.addEventListener('pointercancel', scrLoslassen);
  scrbar.addEventListener('keydown', (e) => {
    const ziel = {
      ArrowLeft: scrPos - ScrZeile, ArrowUp: scrPos - ScrZeile, ArrowRight: scrPos + ScrZeile,
      ArrowDown: scrPos + ScrZeile, PageUp: scrPos - ScrSeite, PageDown: scrPos + ScrSeite,
      Home: ScrMin, End: ScrMax,
    }[e.key];
    if (ziel === undefined) return;
    e.preventDefault();
    scrMelden(ziel);
  });
  scrbar.addEventListener('keyup', (e) => {
    if (['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'].includes(e.key))
      scrMelden(scrPos);
  });
  scrbar.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- The help memo: a click (left press and release on it) hides it;
  // with the keyboard, Return, Space or Escape on it.

  let memoGedrueckt = false;
  function memoZeigen(sichtbar) {
    memo.hidden = !sichtbar;
    memoGedrueckt = false;
    if (sichtbar) memoEinpassen();
    if (!sichtbar && document.activeElement === memo) leinwand.focus({ preventScroll: true });
  }
  // The whole text shows: the font shrinks from the design's 14 pixels (text
  // height 16) until the wrapped lines fit.
  function memoEinpassen() {
    for (let groesse = 14; groesse >= 8; groesse -= 0.5) {
      memo.style.fontSize = groesse + 'px';
      memo.style.lineHeight = (groesse * 16) / 14 + 'px';
      if (memo.scrollHeight <= memo.clientHeight) break;
    }
  }
  memo.addEventListener('pointerdown', (e) => {
    memoGedrueckt = e.button === 0;
    if (memoGedrueckt) memo.setPointerCapture(e.pointerId);
  });
  memo.addEventListener('pointerup', (e) => {
    if (e.button !== 0) return;
    const r = memo.getBoundingClientRect();
    const darauf = e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
    const klick = memoGedrueckt && darauf;
    memoGedrueckt = false;
    if (klick) ausfuehren(Module._ifeld_befehl(feld, Befehl.memoKlick));
  });
  memo.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' && e.key !== ' ' && e.key !== 'Escape') return;
    e.preventDefault();
    ausfuehren(Module._ifeld_befehl(feld, Befehl.memoKlick));
  });

  // ---- The full-table message: modal, one button; Return and Escape close
  // it. The clock goes on meanwhile.

  function meldungZeigen() {
    if (meldung.open) return;
    $('meldungstext').textContent = text(Text.meldung);
    meldung.showModal();
    $('meldungok').focus();
  }
  $('meldungok').addEventListener('click', () => meldung.close());
  meldung.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      meldung.close();
    }
  });
  meldung.addEventListener('close', () => leinwand.focus({ preventScroll: true }));

  // ---- The menu bar: a click opens a menu, the arrow keys move, Return and
  // Space choose, Escape closes; F10 or Alt reach it from the keyboard.

  const menueBaum = [
    { text: Text.neu, befehl: Befehl.neu },
    { text: Text.pause, eintraege: [{ text: Text.anhalten, befehl: Befehl.anhalten }, { text: Text.weiter, befehl: Befehl.weiter }] },
    { text: Text.gitter, eintraege: [{ text: Text.gitEin, befehl: Befehl.gitEin }, { text: Text.gitAus, befehl: Befehl.gitAus }] },
    { text: Text.info, befehl: Befehl.info },
    { text: Text.ende, eintraege: [{ text: Text.aufhoeren, befehl: Befehl.aufhoeren }] },
  ];
  const oben = []; // per menu-bar entry: { knopf, liste, eintraege }
  let offen = -1; // the entry whose menu is open

  function menueBauen() {
    menue.textContent = '';
    oben.length = 0;
    menueBaum.forEach((m, i) => {
      const gruppe = document.createElement('div');
      gruppe.className = 'gruppe';
      gruppe.setAttribute('role', 'none');
      const knopf = document.createElement('button');
      knopf.type = 'button';
      knopf.className = 'oben';
      knopf.setAttribute('role', 'menuitem');
      knopf.tabIndex = i === 0 ? 0 : -1;
      knopf.textContent = text(m.text);
      gruppe.append(knopf);
      const eintrag = { knopf, liste: null, eintraege: [], befehl: m.befehl };
      if (m.eintraege) {
        knopf.setAttribute('aria-haspopup', 'menu');
        knopf.setAttribute('aria-expanded', 'false');
        const liste = document.createElement('div');
        liste.className = 'untermenue';
        liste.setAttribute('role', 'menu');
        liste.hidden = true;
        for (const u of m.eintraege) {
          const k = document.createElement('button');
          k.type = 'button';
          k.className = 'eintrag';
          k.setAttribute('role', 'menuitem');
          k.tabIndex = -1;
          k.textContent = text(u.text);
          k.addEventListener('click', () => befehlGeben(u.befehl));
          k.addEventListener('pointerenter', () => k.focus({ preventScroll: true }));
          liste.append(k);
          eintrag.eintraege.push(k);
        }
        gruppe.append(liste);
        eintrag.liste = liste;
      }
      knopf.addEventListener('pointerdown', (e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        if (eintrag.liste) {
          if (offen === i) menueSchliessen(i);
          else menueOeffnen(i, null);
        } else {
          menueSchliessen(-1);
          knopf.focus({ preventScroll: true });
        }
      });
      knopf.addEventListener('click', () => {
        if (!eintrag.liste) befehlGeben(eintrag.befehl);
      });
      knopf.addEventListener('pointerenter', () => {
        // With a menu open, the pointer moves the choice along the bar.
        if (offen < 0 || offen === i) return;
        if (eintrag.liste) menueOeffnen(i, null);
        else {
          menueSchliessen(-1);
          knopf.focus({ preventScroll: true });
        }
      });
      oben.push(eintrag);
      menue.append(gruppe);
    });
  }

  // Opens menu i; focuses its entry number welches (0, -1 for the last) or,
  // for null, its menu-bar entry.
  function menueOeffnen(i, welches) {
    if (offen >= 0 && offen !== i) listeZu(offen);
    const m = oben[i];
    offen = i;
    m.liste.hidden = false;
    m.knopf.setAttribute('aria-expanded', 'true');
    if (welches === null) m.knopf.focus({ preventScroll: true });
    else m.eintraege.at(welches).focus({ preventScroll: true });
  }

  function listeZu(i) {
    const m = oben[i];
    if (!m.liste) return;
    m.liste.hidden = true;
    m.knopf.setAttribute('aria-expanded', 'false');
  }

  // Closes the open menu and focuses menu-bar entry fokus (-1: none).
  function menueSchliessen(fokus) {
    if (offen >= 0) listeZu(offen);
    offen = -1;
    if (fokus >= 0) oben[fokus].knopf.focus({ preventScroll: true });
  }

  function menueVerlassen() {
    menueSchliessen(-1);
    leinwand.focus({ preventScroll: true });
  }

  function befehlGeben(b) {
    menueVerlassen();
    if (!feld || beendet) return;
    ausfuehren(Module._ifeld_befehl(feld, b));
  }

  function nachbar(i, schritt) {
    return (i + schritt + oben.length) % oben.length;
  }

  // Moves along the bar; an open menu moves along with the choice.
  function seitwaerts(i, schritt) {
    const n = nachbar(i, schritt);
    const warOffen = offen >= 0;
    menueSchliessen(-1);
    if (warOffen && oben[n].liste) menueOeffnen(n, 0);
    else oben[n].knopf.focus({ preventScroll: true });
  }

  menue.addEventListener('keydown', (e) => {
    const ziel = e.target;
    const i = oben.findIndex((m) => m.knopf === ziel || (m.liste && m.liste.contains(ziel)));
    if (i < 0) return;
    const m = oben[i];
    const imMenue = m.liste && m.liste.contains(ziel);
    let erledigt = true;
    if (imMenue) {
      const k = m.eintraege.indexOf(ziel);
      const n = m.eintraege.length;
      switch (e.key) {
        case 'ArrowDown': m.eintraege[(k + 1) % n].focus(); break;
        case 'ArrowUp': m.eintraege[(k - 1 + n) % n].focus(); break;
        case 'Home': m.eintraege[0].focus(); break;
        case 'End': m.eintraege[n - 1].focus(); break;
        case 'ArrowRight': seitwaerts(i, 1); break;
        case 'ArrowLeft': seitwaerts(i, -1); break;
        case 'Escape': menueSchliessen(i); break;
        case 'Tab': menueSchliessen(-1); erledigt = false; break;
        default: erledigt = false;
      }
    } else {
      switch (e.key) {
        case 'ArrowRight': seitwaerts(i, 1); break;
        case 'ArrowLeft': seitwaerts(i, -1); break;
        case 'Home': seitwaerts(0, 0); break;
        case 'End': seitwaerts(oben.length - 1, 0); break;
        // Return and Space on a command are the button's own click.
        case 'ArrowDown': case 'Enter': case ' ':
          if (m.liste) menueOeffnen(i, 0);
          else erledigt = false;
          break;
        case 'ArrowUp': if (m.liste) menueOeffnen(i, -1); break;
        case 'Escape':
          if (offen >= 0) menueSchliessen(i);
          else menueVerlassen();
          break;
        case 'Tab': menueSchliessen(-1); erledigt = false; break;
        default: erledigt = false;
      }
    }
    if (erledigt) e.preventDefault();
  });
  // Focus leaving the bar closes its menu.
  menue.addEventListener('focusout', (e) => {
    if (!menue.contains(e.relatedTarget)) menueSchliessen(-1);
  });
  // A press elsewhere while a menu is open only closes it, as on the desktop.
  window.addEventListener('pointerdown', (e) => {
    if (offen < 0 || menue.contains(e.target)) return;
    e.preventDefault();
    e.stopPropagation();
    menueSchliessen(-1);
    verschluckt = true;
  }, true);
  window.addEventListener('pointerup', (e) => {
    if (verschluckt && e.buttons === 0 && e.target !== leinwand) verschluckt = false;
  });

  // F10, or Alt pressed and released alone, goes to the menu bar and back.
  let nurAlt = false;
  window.addEventListener('keydown', (e) => {
    nurAlt = e.key === 'Alt' && !e.repeat;
    if (e.key !== 'F10' || e.altKey || e.ctrlKey || e.shiftKey || e.metaKey) return;
    e.preventDefault();
    menueUmschalten();
  });
  window.addEventListener('keyup', (e) => {
    if (e.key === 'Alt' && nurAlt) {
      e.preventDefault();
      menueUmschalten();
    }
    nurAlt = false;
  });
  window.addEventListener('pointerdown', () => { nurAlt = false; });
  function menueUmschalten() {
    if (beendet || meldung.open || !oben.length) return;
    if (menue.contains(document.activeElement)) menueVerlassen();
    else oben[0].knopf.focus({ preventScroll: true });
  }

  // ---- "Aufhören": the program ends; the page says so and can start it anew.

  function beenden() {
    beendet = true;
    timerAn = false;
    menueSchliessen(-1);
    if (meldung.open) meldung.close();
    menue.inert = true;
    feldbereich.inert = true;
    beendetHinweis.hidden = false;
    $('wiederstarten').focus();
  }

  function starten() {
    if (feld) Module._ifeld_weg(feld);
    feld = Module._ifeld_neu();
    beendet = false;
    aktiviert = false;
    timerAn = false;
    scrPos = ScrMin;
    scrbar.hidden = true;
    memo.hidden = true;
    leinwand.style.cursor = 'default';
    bild = null;
    menue.inert = false;
    feldbereich.inert = false;
    beendetHinweis.hidden = true;
    document.title = text(Text.titel);
    $('meldungstitel').textContent = text(Text.titel);
    const zeilen = [];
    for (let i = Text.hilfe, z; (z = Module._ifeld_text(feld, i)) !== 0; ++i) zeilen.push(UTF8ToString(z));
    memo.textContent = zeilen.join('\n');
    menueBauen();
    // Without a size yet, the observer's first report activates.
    if (beobachtet) {
      groesseMelden(...beobachtet);
      aktivieren();
    }
  }
  $('wiederstarten').addEventListener('click', () => {
    starten();
    leinwand.focus({ preventScroll: true });
  });

  stilSetzen(scrbar, ScrBarRechteck);
  stilSetzen(memo, MemoRechteck);
  menueHoeheSetzen();

  function bereit() {
    starten();
  }
  if (runtimeInitialized) bereit();
  else Module.onRuntimeInitialized = bereit;
})();
