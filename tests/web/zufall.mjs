// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random user of the page, held against the program run natively
// beside it. The user presses, moves and releases every mouse button (drags
// beyond the field, presses without a movement before them), taps, drags,
// holds and cancels fingers, types the field's keys, chooses commands by
// mouse and keyboard, works the scroll bar and the memo, closes the
// message, ends and restarts the program, resizes the page, hides it behind
// another tab and shows it again, and lets the test's clock run. The device pixel ratio is the browser's, set at its
// start: an emulated change in headless Chromium reaches a page by no event
// (no resize, media query or resize observer), unlike a real one.
//
// The reference: what the page calls into the program is written down by
// the page (window.ifeldMitschrift, see bruecke.js). From it the reference
// takes what the user does not decide (the clock's ticks, sizes, the scroll
// bar's notifications, a restart); what the user decides on the field, each
// input's calls, it takes from the user's own events, as the page should
// turn them into calls. The native replay (ifeld_nachspielen) runs that, and
// at every checkpoint the page's canvas and its text for a screen reader
// must equal the native ones. On a mismatch the events are shrunk to a short
// sequence that still fails, printed with the seed.
//
// Events are plain arrays, so a failing sequence can be printed and played
// again. An event that does not fit the page's state when it comes (a
// release of a button not held, a key while the message shows) is skipped,
// so that every subsequence can be played.
import { spawn } from 'node:child_process';
import readline from 'node:readline';
import * as h from './hilfen.mjs';

const Chromium = h.Browser === 'chromium';

// mulberry32: a small seeded generator, the same sequence in every run.
export function zufallszahlen(saat) {
  let a = saat >>> 0;
  const naechste = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    zahl: naechste,
    ganz: (von, bis) => von + Math.floor(naechste() * (bis - von + 1)),
    wahl: (liste) => liste[Math.floor(naechste() * liste.length)],
  };
}

// The native replay: one process, fed call lines; each checkpoint answers
// the field's hash and its text.
export function nachspielenStarten(programm) {
  const kind = spawn(programm, [], { stdio: ['pipe', 'pipe', 'inherit'] });
  const zeilen = readline.createInterface({ input: kind.stdout });
  const wartende = [];
  zeilen.on('line', (z) => wartende.shift()?.(z));
  kind.on('exit', () => {
    for (const w of wartende.splice(0)) w(null);
  });
  return {
    schreiben(liste) {
      if (liste.length) kind.stdin.write(liste.map((a) => a.join(' ')).join('\n') + '\n');
    },
    async pruefpunkt() {
      const antwort = new Promise((r) => wartende.push(r));
      kind.stdin.write('pruefpunkt\n');
      const z = await antwort;
      if (z === null) throw new Error('the native replay ended');
      const [hash, ...text] = z.split('\t');
      return { hash, text: text.join('\t') };
    },
    beenden() {
      kind.stdin.end();
    },
  };
}

// The calls a user's input on the field decides; the rest the page's
// surroundings decide.
const Eingaben = new Set([
  'bewegung',
  'runter',
  'hoch',
  'taste',
  'befehl',
  'memoRunter',
  'memoHoch',
  'fingerRunter',
  'fingerBewegung',
  'fingerHoch',
  'fingerAbbruch',
  'fingerLang',
]);

const KnopfNummer = { links: 0, mitte: 1, rechts: 2 };
const CdpKnopf = { links: 'left', mitte: 'middle', rechts: 'right' };
const CdpBit = { links: 1, rechts: 2, mitte: 4 };

// The page's state after an event: the calls written since the last look,
// what shows, the controls' rectangles in device pixels of the field, and
// the field's size.
async function zustand(page) {
  return page.evaluate(() => {
    const c = document.getElementById('feld');
    const r = c.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const rechteck = (id) => {
      const e = document.getElementById(id);
      if (e.hidden) return null;
      const q = e.getBoundingClientRect();
      return [
        (q.left - r.left) * dpr,
        (q.top - r.top) * dpr,
        (q.right - r.left) * dpr,
        (q.bottom - r.top) * dpr,
      ];
    };
    return {
      aufrufe: window.ifeldMitschrift.splice(0),
      memo: rechteck('memo'),
      scrbar: rechteck('scrbar'),
      meldung: document.getElementById('meldung').open,
      beendet: !document.getElementById('beendet').hidden,
      fokus: document.activeElement?.id || '',
      breite: c.width,
      hoehe: c.height,
      links: r.left,
      oben: r.top,
      dpr,
      innen: [window.innerWidth, window.innerHeight],
    };
  });
}

// One user on one page: plays events, keeps the reference's calls and the
// page's own.
export class Nutzer {
  constructor(s, daten, nachspielen) {
    this.s = s;
    this.b = daten;
    this.n = nachspielen;
    this.gedrueckt = new Set(); // mouse buttons held
    this.zeiger = null; // the mouse in device pixels of the field; null: elsewhere
    this.z = null; // the page's state after the last event
    this.referenz = []; // every call line given to the native replay
    this.seite = []; // the page's own calls, as written
  }

  static async anlegen(browser, daten, nachspielen, { fehler } = {}) {
    const vorbereiten = [h.mitschreiben];
    if (fehler) vorbereiten.push(fehler);
    const s = await h.seiteOeffnen(browser, { uhr: 'test', vorbereiten });
    const u = new Nutzer(s, daten, nachspielen);
    if (Chromium) u.cdp = await s.page.createCDPSession();
    await u.nachsehen([]);
    // The user reads the page in the data's language: the page's first
    // session must speak it.
    const neu = u.seite.find((a) => a[0] === 'neu');
    if (neu?.[1] !== daten.sprache.nummer) {
      await u.schliessen();
      throw new Error(
        `the page's first session is ${JSON.stringify(neu)}, not in ${daten.sprache.code} ` +
          `(${daten.sprache.nummer})`,
      );
    }
    return u;
  }

  // The page's calls since the last look go to the reference, the user's
  // input calls (erwartet) where the page made its first input call, or
  // after the rest.
  async nachsehen(erwartet) {
    this.z = await zustand(this.s.page);
    this.s.dpr = this.z.dpr;
    this.s.feld = { ...this.s.feld, links: this.z.links, oben: this.z.oben };
    let gegeben = false;
    for (const a of this.z.aufrufe) {
      this.seite.push(a);
      if (Eingaben.has(a[0])) {
        if (!gegeben) this.geben(erwartet);
        gegeben = true;
      } else this.geben([a]);
    }
    if (!gegeben) this.geben(erwartet);
  }

  geben(liste) {
    this.referenz.push(...liste);
    this.n.schreiben(liste);
  }

  // The CSS position of device pixel (x, y) of the field, a quarter pixel in.
  css(x, y) {
    return [this.z.links + (x + 0.25) / this.z.dpr, this.z.oben + (y + 0.25) / this.z.dpr];
  }

  // Whether device pixel (x, y) lies on the field and on none of its shown
  // controls: where the field itself takes a pointer.
  frei(x, y) {
    if (x < 0 || y < 0 || x >= this.z.breite || y >= this.z.hoehe) return false;
    return ![this.z.memo, this.z.scrbar].some(
      (r) => r && x >= r[0] - 1 && x < r[2] + 1 && y >= r[1] - 1 && y < r[3] + 1,
    );
  }

  // Within the viewport (device pixels of the field).
  imFenster(x, y) {
    const [l, o] = this.css(x, y);
    return l >= 0 && o >= 0 && l < this.z.innen[0] && o < this.z.innen[1];
  }

  // The page takes no input for the field: a modal message, or the end.
  gesperrt() {
    return this.z.meldung || this.z.beendet;
  }

  async maus(art, knopf, x, y) {
    const [cx, cy] = this.css(x, y);
    if (Chromium) {
      let buttons = 0;
      for (const k of this.gedrueckt) buttons |= CdpBit[k];
      // A move names a button held, as a real mouse's does: Chromium ends a
      // pointer capture on a move that names none.
      const gehalten = ['links', 'rechts', 'mitte'].find((k) => this.gedrueckt.has(k));
      await this.cdp.send('Input.dispatchMouseEvent', {
        type: art,
        x: cx,
        y: cy,
        button: CdpKnopf[knopf || gehalten] || 'none',
        buttons,
        clickCount: art === 'mouseMoved' ? 0 : 1,
      });
      return;
    }
    if (h.Browser === 'webkit') {
      const m = this.s.page.mouse;
      await m.move(cx, cy);
      if (art === 'mousePressed') await m.down({ button: CdpKnopf[knopf] });
      if (art === 'mouseReleased') await m.up({ button: CdpKnopf[knopf] });
      return;
    }
    const aktionen = [{ type: 'pointerMove', x: cx, y: cy }];
    if (art === 'mousePressed') aktionen.push({ type: 'pointerDown', button: KnopfNummer[knopf] });
    if (art === 'mouseReleased') aktionen.push({ type: 'pointerUp', button: KnopfNummer[knopf] });
    await this.s.page
      .mainFrame()
      .browsingContext.performActions([
        { type: 'pointer', id: '__puppeteer_mouse', actions: aktionen },
      ]);
  }

  // Plays one event; false when it did not fit and was skipped.
  async spielen(e) {
    const z = this.z;
    const links = this.gedrueckt.has('links');
    switch (e[0]) {
      case 'bewegung': {
        const [, x, y] = e;
        // Held by the left button, the field takes moves anywhere; else only
        // over itself.
        if (this.gesperrt() || !this.imFenster(x, y) || !(links || this.frei(x, y))) return false;
        // A mouse that stays where it is reports no movement (Chromium's
        // protocol would send one, which the page takes for none).
        if (this.zeiger?.[0] === x && this.zeiger?.[1] === y) return false;
        await this.maus('mouseMoved', null, x, y);
        this.zeiger = [x, y];
        await this.nachsehen([['bewegung', x, y]]);
        return true;
      }
      case 'runter':
      case 'sprung': {
        // sprung: a press at (x, y) with no movement there before it.
        const knopf = e[1];
        const [x, y] = e[0] === 'sprung' ? [e[2], e[3]] : this.zeiger || [];
        if (this.gesperrt() || x === undefined || this.gedrueckt.has(knopf)) return false;
        if (!(links || this.frei(x, y)) || !this.imFenster(x, y)) return false;
        if (e[0] === 'sprung' && this.gedrueckt.size) return false;
        this.gedrueckt.add(knopf);
        if (e[0] === 'sprung' && !Chromium) await this.maus('mouseMoved', null, x, y);
        await this.maus('mousePressed', knopf, x, y);
        this.zeiger = [x, y];
        await this.nachsehen([['runter', KnopfNummer[knopf], x, y]]);
        return true;
      }
      case 'hoch': {
        const knopf = e[1];
        if (!this.gedrueckt.has(knopf) || !this.zeiger) return false;
        const [x, y] = this.zeiger;
        // A release away from the field reaches it only under the left
        // button's hold.
        const erreicht = links || this.frei(x, y);
        if (!erreicht) return false;
        await this.maus('mouseReleased', knopf, x, y);
        this.gedrueckt.delete(knopf);
        await this.nachsehen(this.gesperrt() ? [] : [['hoch', KnopfNummer[knopf], x, y]]);
        return true;
      }
      case 'tippen':
      case 'wischen':
      case 'halten':
        return this.finger(e);
      case 'taste': {
        const [, name, umschalt] = e;
        if (this.gesperrt() || this.gedrueckt.size) return false;
        // puppeteer's keyboard over WebDriver BiDi has no context-menu key.
        if (name === 'ContextMenu' && !Chromium) return false;
        if (z.fokus !== 'feld') await this.s.page.focus('#feld');
        const k = this.s.page.keyboard;
        if (umschalt) await k.down('Shift');
        await k.press(name);
        if (umschalt) await k.up('Shift');
        // Every key the program names goes to it by that name.
        const nummer = this.b.tasten.indexOf(name);
        await this.nachsehen(nummer >= 0 ? [['taste', nummer, umschalt ? 1 : 0]] : []);
        return true;
      }
      case 'befehl': {
        const [, name, weg] = e;
        if (this.gesperrt() || this.gedrueckt.size) return false;
        const pfad = menuPfad(this.b, this.b.befehle[name]);
        if (weg === 'maus') {
          await h.menu(this.s, ...pfad);
          this.zeiger = null;
        } else await h.menuTasten(this.s, ...pfad);
        await this.nachsehen([['befehl', this.b.befehle[name]]]);
        return true;
      }
      case 'memo': {
        // Closed by a click on it.
        if (this.gesperrt() || this.gedrueckt.size || !z.memo) return false;
        const [l, t, r, b] = z.memo;
        const x = Math.floor((l + r) / 2),
          y = Math.floor((t + b) / 2);
        await this.maus('mouseMoved', null, x, y);
        this.gedrueckt.add('links');
        await this.maus('mousePressed', 'links', x, y);
        this.gedrueckt.delete('links');
        await this.maus('mouseReleased', 'links', x, y);
        this.zeiger = null;
        await this.nachsehen([
          ['memoRunter', 0],
          ['memoHoch', 0, 1],
        ]);
        return true;
      }
      case 'rollen': {
        // The scroll bar by its keys; its notifications are the page's.
        if (this.gesperrt() || this.gedrueckt.size || !z.scrbar) return false;
        await this.s.page.focus('#scrbar');
        await this.s.page.keyboard.press(e[1]);
        await this.nachsehen([]);
        return true;
      }
      case 'meldung': {
        // Answered by Return, Escape or a click on its button.
        if (!z.meldung) return false;
        if (e[1] === 'klick') {
          await this.s.page.click('#meldungok');
          this.zeiger = null;
        } else await this.s.page.keyboard.press(e[1] || 'Enter');
        await this.nachsehen([]);
        return true;
      }
      case 'neustart': {
        if (!z.beendet) return false;
        await this.s.page.click('#wiederstarten');
        this.zeiger = null;
        await this.warten(() => !this.z.beendet && this.z.breite > 0);
        return true;
      }
      case 'zeit': {
        await h.schritt(this.s, e[1]);
        await this.nachsehen([]);
        return true;
      }
      case 'verstecken': {
        // Another tab in front hides the page; back in front, it shows again.
        if (this.gedrueckt.size) return false;
        if (!this.andere) this.andere = await this.s.page.browser().newPage();
        await this.andere.bringToFront();
        await this.warten(() => true);
        await this.s.page.bringToFront();
        await this.nachsehen([]);
        return true;
      }
      case 'groesse': {
        if (this.gedrueckt.size) return false;
        await this.s.page.setViewport({ width: e[1], height: e[2], deviceScaleFactor: 0 });
        // The page learns its new size in a frame of the browser's own.
        const ab = this.seite.length;
        await this.warten(() => this.seite.slice(ab).some((a) => a[0] === 'groesse'), 3000);
        this.zeiger = null;
        return true;
      }
      default:
        throw new Error(`unknown event ${JSON.stringify(e)}`);
    }
  }

  // Looks until bedingung holds of the page's state (at most zeit ms),
  // giving the page's calls meanwhile to the reference.
  async warten(bedingung, zeit = 10000) {
    const ende = Date.now() + zeit;
    for (;;) {
      await this.nachsehen([]);
      if (bedingung() || Date.now() > ende) return;
      await new Promise((r) => setTimeout(r, 20));
    }
  }

  // A finger: a tap, a drag (its first move beyond the page's threshold
  // for a drag, optionally a second finger meanwhile, optionally cancelled)
  // or a long press.
  async finger(e) {
    if (h.OhneFinger || this.gesperrt() || this.gedrueckt.size) return false;
    const [art, x, y] = e;
    const wege = art === 'wischen' ? e[3] : [];
    // Every finger touches within the viewport, a swipe's second one too.
    const punkte = [[x, y], ...wege, ...(art === 'wischen' && e[4] ? [e[4]] : [])];
    if (!this.frei(x, y) || !punkte.every(([a, b]) => this.imFenster(a, b))) return false;
    if (!this.f) this.f = await h.finger(this.s);
    const f = this.f;
    // The page hands the program the browser's pointer id; the reference's
    // finger is 1 (only its calls' order matters).
    const erwartet = [['fingerRunter', 1, x, y, 0]];
    await f.runter(0, x, y);
    if (art === 'tippen') {
      await f.hoch(0);
      erwartet.push(['fingerHoch', 1, x, y]);
    } else if (art === 'halten') {
      // Held until the page took it as a long press.
      const ab = this.seite.length;
      await this.warten(() => this.seite.slice(ab).some((a) => a[0] === 'fingerLang'), 3000);
      erwartet.push(['fingerLang', 1]);
      await f.hoch(0);
      erwartet.push(['fingerHoch', 1, x, y]);
    } else {
      const [, , , , zweiter, abbrechen] = e;
      for (const [i, [a, b]] of wege.entries()) {
        await f.bewegen(0, a, b);
        erwartet.push(['fingerBewegung', 1, a, b]);
        if (i === 0 && zweiter) {
          await f.runter(1, ...zweiter);
          await f.hoch(1);
        }
      }
      const [ex, ey] = wege.at(-1);
      if (abbrechen && Chromium) {
        await f.abbrechen();
        erwartet.push(['fingerAbbruch', 1]);
      } else {
        await f.hoch(0);
        erwartet.push(['fingerHoch', 1, ex, ey]);
      }
    }
    // A long press's own calls came while it was held and went by; the
    // user's stand for them here.
    await this.nachsehen(erwartet);
    this.zeiger = null;
    return true;
  }

  async schliessen() {
    await this.andere?.close();
    await this.s.page.close();
  }

  // The page's canvas and text against the native replay's.
  async pruefen() {
    await h.schritt(this.s, 0);
    await this.nachsehen([]);
    const [seite, nativ] = await Promise.all([
      (async () => {
        const bild = await h.feldPixel(this.s);
        const text = await this.s.page.evaluate(
          () => document.getElementById('feldtext').textContent,
        );
        return { hash: h.pixelHash(bild), text };
      })(),
      this.n.pruefpunkt(),
    ]);
    return { gleich: seite.hash === nativ.hash && seite.text === nativ.text, seite, nativ };
  }
}

// The captions from the menu bar to a command.
export function menuPfad(b, nummer) {
  for (const e of b.menu) {
    if (e.befehl === nummer) return [e.text];
    const u = e.unter?.find((p) => p.befehl === nummer);
    if (u) return [e.text, u.text];
  }
  throw new Error(`no menu entry for command ${nummer}`);
}

// The next event, drawn for the page's state: mostly the mouse on the
// field, with a memory of places pressed before so that entries are hit
// again.
export function ereignisZiehen(r, u, orte) {
  const z = u.z;
  if (orte.length > 40) orte.shift();
  if (z.beendet) return r.zahl() < 0.5 ? ['neustart'] : ['zeit', r.ganz(0, 100)];
  if (z.meldung)
    return r.zahl() < 0.5
      ? ['meldung', r.wahl(['Enter', 'Escape', 'klick'])]
      : ['zeit', r.ganz(0, 100)];
  const B = Math.max(z.breite, 1),
    H = Math.max(z.hoehe, 1);
  const ort = () => {
    if (orte.length && r.zahl() < 0.5) {
      const [x, y] = r.wahl(orte);
      return [x + r.ganz(-3, 3), y + r.ganz(-3, 3)];
    }
    return [r.ganz(0, B - 1), r.ganz(0, H - 1)];
  };
  const weit = () => [
    r.ganz(-Math.floor(B / 4), B + Math.floor(B / 4)),
    r.ganz(-20, H + Math.floor(H / 4)),
  ];
  const knopf = () => r.wahl(['links', 'links', 'links', 'rechts', 'rechts', 'mitte']);
  const frei = () => {
    for (let i = 0; i < 20; ++i) {
      const p = ort();
      if (u.frei(...p)) return p;
    }
    return ort();
  };
  const gehalten = u.gedrueckt.size > 0;
  const bewegung = () => [
    'bewegung',
    ...(u.gedrueckt.has('links') && r.zahl() < 0.3 ? weit() : frei()),
  ];
  const w = r.zahl() * 100;
  if (w < 28) return bewegung();
  if (w < 40) {
    const k = knopf();
    if (u.gedrueckt.has(k)) return ['hoch', k];
    return u.zeiger && (u.gedrueckt.has('links') || u.frei(...u.zeiger))
      ? ['runter', k]
      : bewegung();
  }
  if (w < 52) return gehalten ? ['hoch', r.wahl([...u.gedrueckt])] : bewegung();
  if (gehalten) return r.zahl() < 0.5 ? bewegung() : ['zeit', r.wahl([0, 10, 20, 50])];
  if (w < 55) {
    const p = frei();
    orte.push(p);
    return ['sprung', knopf(), ...p];
  }
  if (w < 60) {
    const p = frei();
    orte.push(p);
    return ['tippen', ...p];
  }
  if (w < 64) {
    const p = frei();
    const wege = [];
    let [x, y] = p;
    const d = Math.ceil(14 * z.dpr);
    x += r.wahl([-d, d]);
    y += r.wahl([-d, d]);
    wege.push([x, y]);
    for (let i = r.ganz(0, 4); i > 0; --i) {
      x += r.ganz(-40, 40);
      y += r.ganz(-40, 40);
      wege.push([x, y]);
    }
    orte.push([x, y]);
    return ['wischen', ...p, wege, r.zahl() < 0.15 ? frei() : null, r.zahl() < 0.15];
  }
  if (w < 64.6) return ['halten', ...frei()];
  if (w < 74) {
    // The field's keys; Tab moves the focus away, Escape comes below.
    const name = r.wahl(u.b.tasten.filter((t) => t !== 'Tab' && t !== 'Escape'));
    return ['taste', name, r.zahl() < 0.25];
  }
  if (w < 75) return ['taste', 'Escape', false];
  if (w < 79) {
    const namen = Object.keys(u.b.befehle).filter(
      (n) => n !== 'MemoKlick' && (n !== 'Aufhoeren' || r.zahl() < 0.1),
    );
    return ['befehl', r.wahl(namen), r.wahl(['maus', 'tasten'])];
  }
  if (w < 81) return z.memo ? ['memo'] : ['taste', 'Escape', false];
  if (w < 85)
    return !z.scrbar
      ? ['befehl', 'Anhalten', 'maus']
      : ['rollen', r.wahl(['ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End'])];
  if (w < 99.7) return ['zeit', r.wahl([0, 10, 10, 20, 30, 50, 100, 250])];
  if (w < 99.85) return ['groesse', r.ganz(420, 1000), r.ganz(330, 720)];
  return ['verstecken'];
}

// Plays anzahl events on a fresh page beside a fresh native replay, each
// given by ereignis(u, i) for the user u then, with a checkpoint every
// pruefAlle events and after the last; stops at the first mismatch. Tells
// the events, the mismatch (with the event's number) or null, how many
// were played and skipped by kind, and the page's calls.
export async function lauf(
  browser,
  daten,
  programm,
  { anzahl, ereignis, pruefAlle = 250, fehler } = {},
) {
  const n = nachspielenStarten(programm);
  let u;
  try {
    u = await Nutzer.anlegen(browser, daten, n, { fehler });
  } catch (e) {
    n.beenden();
    throw e;
  }
  const ereignisse = [],
    uebersprungen = {};
  let gespielt = 0,
    mismatch = null;
  try {
    for (let i = 0; i < anzahl && !mismatch; ++i) {
      const e = ereignis(u, i);
      ereignisse.push(e);
      let passte;
      try {
        passte = await u.spielen(e);
      } catch (fehlerBeimSpielen) {
        fehlerBeimSpielen.message +=
          ` (at event ${i + 1} of ${anzahl}: ${JSON.stringify(e)}; ` +
          `the ten before: ${JSON.stringify(ereignisse.slice(-11, -1))})`;
        throw fehlerBeimSpielen;
      }
      if (passte) ++gespielt;
      else uebersprungen[e[0]] = (uebersprungen[e[0]] || 0) + 1;
      if ((i + 1) % pruefAlle === 0 || i + 1 === anzahl) {
        const p = await u.pruefen();
        if (!p.gleich) mismatch = { nach: i + 1, ...p };
      }
    }
  } finally {
    n.beenden();
    await u.schliessen();
  }
  return { ereignisse, fehler: mismatch, gespielt, uebersprungen, seite: u.seite };
}

// The events of a seeded user, each drawn for the page's state when it
// comes (for lauf).
export function gezogen(saat) {
  const r = zufallszahlen(saat);
  const orte = [];
  return (u) => ereignisZiehen(r, u, orte);
}

// Delta debugging: the shortest subsequence found that still fails, within
// at most versuche plays.
export async function schrumpfen(ereignisse, scheitert, { versuche = 200 } = {}) {
  let teile = 2;
  while (ereignisse.length >= 2 && versuche > 0) {
    const laenge = Math.ceil(ereignisse.length / teile);
    let kleiner = false;
    for (let i = 0; i < ereignisse.length && versuche > 0; i += laenge) {
      const rest = [...ereignisse.slice(0, i), ...ereignisse.slice(i + laenge)];
      --versuche;
      if (await scheitert(rest)) {
        ereignisse = rest;
        teile = Math.max(teile - 1, 2);
        kleiner = true;
        break;
      }
    }
    if (!kleiner) {
      if (teile >= ereignisse.length) break;
      teile = Math.min(ereignisse.length, teile * 2);
    }
  }
  return ereignisse;
}
