// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: Debian's Chromium or Firefox ESR started
// headless with a fresh profile, or WebKitGTK's MiniBrowser on an Xvfb of its
// own, the page opened from its file, real mouse and keyboard input through
// puppeteer-core (the DevTools protocol in Chromium, WebDriver BiDi in
// Firefox) or in WebKit through the X server and WebDriver (webkit.mjs), and
// the field's pixels read back from the canvas or from a screenshot.
//
// SEITE names the page (interferenzfeld.html); BROWSER the browser, chromium
// (the default), firefox or webkit; CHROMIUM and FIREFOX their programs
// (default /usr/bin/chromium, /usr/bin/firefox-esr).
import puppeteer from 'puppeteer-core';
import { webkitStarten, WebKitSprachen } from './webkit.mjs';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath, pathToFileURL } from 'node:url';

const hier = path.dirname(fileURLToPath(import.meta.url));
export const Seite = process.env.SEITE;
if (!Seite || !fs.existsSync(Seite))
  throw new Error(`SEITE must name the built page, not "${Seite}"`);

export const Browser = process.env.BROWSER || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(Browser))
  throw new Error(`BROWSER must be chromium, firefox or webkit, not "${Browser}"`);

// Why the browser makes no touch, or false: WebKitGTK's WebDriver sends its
// touch pointers to the page as a mouse, and the X server has no touch
// screen to send from.
export const OhneFinger =
  Browser === 'webkit' && "WebKitGTK's WebDriver makes no touch (its touch pointer is a mouse)";

export const Rot = 0xff0000,
  Gruen = 0x008000,
  Silber = 0xc0c0c0,
  Weiss = 0xffffff;

// Why the browser asks for German alone, or false.
export const NurDeutsch = Browser === 'webkit' && WebKitSprachen;

// Why the browser cannot have device pixel ratio dpr, or false.
export const ohneVerhaeltnis = (dpr) =>
  Browser === 'webkit' &&
  !Number.isInteger(dpr) &&
  `WebKitGTK scales by whole factors only (GDK_SCALE), not ${dpr}`;

// The browser's screen has the device pixel ratio dpr: a real scale factor,
// not an emulated one, whose canvas sizes in device pixels Chromium does not
// report. Firefox takes it from the pref layout.css.devPixelsPerPx, WebKitGTK
// from GDK_SCALE (whole ratios only). The browser asks for the languages
// sprachen, best first (navigator.languages): German unless a test asks
// for others. Chromium takes them from --lang and --accept-lang, Firefox
// from the pref intl.accept_languages; WebKitGTK only German (NurDeutsch).
// ton: the environment that leads the browser to a sound server
// (tonserver.mjs), which it then plays to. Without it the browser plays
// nowhere, whatever server the machine has: Chromium mutes itself, as
// puppeteer starts it; Firefox and WebKit look for a server where none
// listens.
export async function browserStarten({ dpr = 1, sprachen = ['de'], ton = null } = {}) {
  if (Browser === 'webkit') return webkitStarten({ dpr, sprachen, ton });
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), `ifeld-${Browser}-`));
  const env = {
    ...process.env,
    ...(ton ??
      (Browser === 'firefox' && { PULSE_SERVER: `unix:${path.join(profil, 'kein-tonserver')}` })),
  };
  const browser = await puppeteer.launch(
    Browser === 'firefox'
      ? {
          browser: 'firefox',
          executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
          headless: true,
          userDataDir: profil,
          defaultViewport: null,
          env,
          extraPrefsFirefox: {
            'layout.css.devPixelsPerPx': String(dpr),
            'intl.accept_languages': sprachen.join(','),
          },
        }
      : {
          executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
          headless: true,
          userDataDir: profil,
          defaultViewport: null,
          env,
          ignoreDefaultArgs: ton ? ['--mute-audio'] : [],
          args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            `--force-device-scale-factor=${dpr}`,
            `--lang=${sprachen[0]}`,
            `--accept-lang=${sprachen.join(',')}`,
          ],
        },
  );
  browser.dpr = dpr;
  const schliessen = browser.close.bind(browser);
  browser.close = async () => {
    await schliessen();
    fs.rmSync(profil, { recursive: true, force: true });
  };
  return browser;
}

// For seiteOeffnen's vorbereiten: the bridge then writes every call it
// makes into window.ifeldMitschrift.
export function mitschreiben() {
  window.ifeldMitschrift = [];
}

// For seiteOeffnen's vorbereiten: window.__ticks counts every tick the
// page's frames run, window.__frames the frames, from the bridge's record
// of its calls.
export function ticksZaehlen() {
  window.__ticks = 0;
  window.__frames = 0;
  window.ifeldMitschrift = {
    push: (a) => {
      if (a[0] !== 'bild') return;
      window.__ticks += a[1];
      window.__frames += 1;
    },
  };
}

// The page in a new tab: viewport in CSS pixels at the browser's device
// pixel ratio. With uhr 'test' the page's frames come only from schritt() below,
// each at a time the test sets: requestAnimationFrame is the test's.
// vorbereiten: functions run in the page before its own scripts. frage: the
// address's query ('?lang=en'), the page's file without one by default.
export async function seiteOeffnen(
  browser,
  { breite = 900, hoehe = 620, uhr = 'echt', vorbereiten = [], frage = '' } = {},
) {
  const dpr = browser.dpr;
  const page = await browser.newPage();
  const fehler = [];
  page.on('pageerror', (e) => fehler.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') fehler.push(m.text());
  });
  // The viewport's size only; deviceScaleFactor 0 keeps the screen's.
  await page.setViewport({ width: breite, height: hoehe, deviceScaleFactor: 0 });
  if (uhr === 'test') {
    await page.evaluateOnNewDocument(() => {
      window.__bilder = [];
      window.__zeit = 0;
      window.requestAnimationFrame = (f) => window.__bilder.push(f);
    });
  }
  for (const f of vorbereiten) await page.evaluateOnNewDocument(f);
  await page.goto(pathToFileURL(Seite).href + frage);
  // Polled by the clock, not by frames: with the test's clock the page's own
  // frames wait for the test. A loaded machine may take long to lay out. The
  // canvas has its box's size in device pixels once the page learned it
  // (before, it has the default 300 x 150).
  await page.waitForFunction(
    () => {
      const c = document.getElementById('feld');
      const r = c.getBoundingClientRect();
      const d = window.devicePixelRatio;
      return (
        document.querySelector('#menu .oben') &&
        c.width > 0 &&
        c.height > 0 &&
        Math.abs(c.width - r.width * d) < 1 &&
        Math.abs(c.height - r.height * d) < 1
      );
    },
    { polling: 100, timeout: 120000 },
  );
  const s = { page, fehler, dpr };
  s.feld = await feldLage(s);
  return s;
}

// The canvas: its size in device pixels, its origin in CSS pixels.
export async function feldLage({ page }) {
  return page.evaluate(() => {
    const c = document.getElementById('feld');
    const r = c.getBoundingClientRect();
    return {
      breite: c.width,
      hoehe: c.height,
      links: r.left,
      oben: r.top,
      cssBreite: r.width,
      cssHoehe: r.height,
    };
  });
}

// With the test's clock: advances it by ms and runs the frames the page asked
// for at that time.
export async function schritt({ page }, ms) {
  await page.evaluate((ms) => {
    window.__zeit += ms;
    const bilder = window.__bilder;
    window.__bilder = [];
    for (const f of bilder) f(window.__zeit);
  }, ms);
}

// The CSS position of device pixel (x, y) of the field, a quarter pixel in
// from its top left corner: Firefox rounds positions to device pixels half
// up, Chromium keeps the fraction and the page takes the pixel it lies in.
function css(s, x, y) {
  return [s.feld.links + (x + 0.25) / s.dpr, s.feld.oben + (y + 0.25) / s.dpr];
}

// Moves the pointer to CSS position (x, y) of the viewport, unrounded.
// puppeteer's mouse over WebDriver BiDi rounds to whole CSS pixels, so in
// Firefox the move is BiDi's own pointerMove, on the input source of
// puppeteer's presses and releases. BiDi moves only within the viewport.
async function zeigen(s, x, y) {
  if (Browser === 'firefox') {
    await s.page
      .mainFrame()
      .browsingContext.performActions([
        { type: 'pointer', id: '__puppeteer_mouse', actions: [{ type: 'pointerMove', x, y }] },
      ]);
  } else await s.page.mouse.move(x, y);
}

const Knopf = { links: 'left', rechts: 'right', mitte: 'middle' };

export async function bewegen(s, x, y) {
  await zeigen(s, ...css(s, x, y));
}
export async function druecken(s, knopf = 'links') {
  await s.page.mouse.down({ button: Knopf[knopf] });
}
export async function loslassen(s, knopf = 'links') {
  await s.page.mouse.up({ button: Knopf[knopf] });
}
// A move to device pixel (x, y) of the field, press and release there.
export async function klick(s, x, y, knopf = 'links') {
  await bewegen(s, x, y);
  await druecken(s, knopf);
  await loslassen(s, knopf);
}
export async function ziehen(s, x0, y0, x1, y1) {
  await bewegen(s, x0, y0);
  await druecken(s);
  await bewegen(s, x1, y1);
  await loslassen(s);
}

// The field's pixels as 0xRRGGBB, row by row, read back from the canvas.
// WebKit's WebDriver carries a long string slowly (about a second for the
// field's RGBA): from WebKit they come as a PNG.
export async function feldPixel({ page }) {
  if (Browser === 'webkit') {
    const url = await page.evaluate(() => document.getElementById('feld').toDataURL('image/png'));
    const bild = pngLesen(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
    return pixelAusRgba(bild.breite, bild.hoehe, bild.daten);
  }
  const daten = await page.evaluate(() => {
    const c = document.getElementById('feld');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    let s = '';
    for (let i = 0; i < d.data.length; i += 0x8000)
      s += String.fromCharCode.apply(null, d.data.subarray(i, i + 0x8000));
    return { breite: c.width, hoehe: c.height, rgba: btoa(s) };
  });
  return pixelAusRgba(daten.breite, daten.hoehe, Buffer.from(daten.rgba, 'base64'));
}

function pixelAusRgba(breite, hoehe, rgba) {
  const p = new Uint32Array(breite * hoehe);
  for (let i = 0; i < p.length; ++i)
    p[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
  return { breite, hoehe, p, bei: (x, y) => p[y * breite + x] };
}

// FNV-1a (64 bits) over the pixels as 0xFFRRGGBB, little-endian: the hash of
// the scene script (tests/support/TSzene.h). The sum is kept as two 32-bit
// halves: times the prime 2^40 + 0x1b3 is times 0x1b3 plus the low half
// shifted into the high one.
export function pixelHash({ p }) {
  let hoch = 0xcbf29ce4,
    tief = 0x84222325;
  for (const v of p) {
    const w = (v | 0xff000000) >>> 0;
    for (let i = 0; i < 4; ++i) {
      tief = (tief ^ ((w >>> (8 * i)) & 0xff)) >>> 0;
      const t = tief * 0x1b3; // below 2^41: exact
      const neuTief = t % 0x100000000;
      hoch = (Math.imul(hoch, 0x1b3) + (t - neuTief) / 0x100000000 + (tief << 8)) >>> 0;
      tief = neuTief;
    }
  }
  return hoch.toString(16).padStart(8, '0') + tief.toString(16).padStart(8, '0');
}

// The field as the screen shows it: a screenshot in device pixels.
export async function bildschirmFeld(s) {
  const lage = await feldLage(s);
  const png = await s.page.screenshot({ type: 'png', captureBeyondViewport: false });
  const bild = pngLesen(png);
  const x0 = Math.round(lage.links * s.dpr),
    y0 = Math.round(lage.oben * s.dpr);
  const rgba = Buffer.alloc(lage.breite * lage.hoehe * 4);
  for (let y = 0; y < lage.hoehe; ++y)
    bild.daten.copy(
      rgba,
      y * lage.breite * 4,
      ((y0 + y) * bild.breite + x0) * 4,
      ((y0 + y) * bild.breite + x0 + lage.breite) * 4,
    );
  return {
    ...pixelAusRgba(lage.breite, lage.hoehe, rgba),
    bildBreite: bild.breite,
    bildHoehe: bild.hoehe,
  };
}

// A PNG of 8-bit RGB or RGBA, not interlaced, as RGBA bytes.
export function pngLesen(png) {
  let i = 8;
  let breite = 0,
    hoehe = 0,
    farbart = 0;
  const idat = [];
  while (i < png.length) {
    const laenge = png.readUInt32BE(i);
    const art = png.toString('ascii', i + 4, i + 8);
    const inhalt = png.subarray(i + 8, i + 8 + laenge);
    if (art === 'IHDR') {
      breite = inhalt.readUInt32BE(0);
      hoehe = inhalt.readUInt32BE(4);
      if (inhalt[8] !== 8 || inhalt[12] !== 0) throw new Error('PNG: only 8 bits, not interlaced');
      farbart = inhalt[9];
    } else if (art === 'IDAT') idat.push(inhalt);
    i += 12 + laenge;
  }
  const kanaele = farbart === 6 ? 4 : farbart === 2 ? 3 : 0;
  if (!kanaele) throw new Error(`PNG: colour type ${farbart}`);
  const roh = zlib.inflateSync(Buffer.concat(idat));
  const zeile = breite * kanaele;
  const aus = Buffer.alloc(breite * hoehe * 4);
  let vorher = Buffer.alloc(zeile);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (zeile + 1)];
    const z = Buffer.from(roh.subarray(y * (zeile + 1) + 1, (y + 1) * (zeile + 1)));
    for (let x = 0; x < zeile; ++x) {
      const a = x >= kanaele ? z[x - kanaele] : 0,
        b = vorher[x],
        c = x >= kanaele ? vorher[x - kanaele] : 0;
      let f = 0;
      if (filter === 1) f = a;
      else if (filter === 2) f = b;
      else if (filter === 3) f = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c,
          pa = Math.abs(p - a),
          pb = Math.abs(p - b),
          pc = Math.abs(p - c);
        f = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      z[x] = (z[x] + f) & 0xff;
    }
    for (let x = 0; x < breite; ++x) {
      aus[(y * breite + x) * 4] = z[x * kanaele];
      aus[(y * breite + x) * 4 + 1] = z[x * kanaele + 1];
      aus[(y * breite + x) * 4 + 2] = z[x * kanaele + 2];
      aus[(y * breite + x) * 4 + 3] = kanaele === 4 ? z[x * kanaele + 3] : 255;
    }
    vorher = z;
  }
  return { breite, hoehe, daten: aus };
}

// How many pixels of colour farbe lie in the square of radius r around (x, y).
export function zaehlen(bild, x, y, r, farbe) {
  let n = 0;
  for (let j = Math.max(0, y - r); j <= Math.min(bild.hoehe - 1, y + r); ++j)
    for (let i = Math.max(0, x - r); i <= Math.min(bild.breite - 1, x + r); ++i)
      if (bild.bei(i, j) === farbe) ++n;
  return n;
}

// Polls until bedingung() holds (at most zeit ms); its last value.
export async function warten(bedingung, zeit = 5000) {
  const ende = Date.now() + zeit;
  for (;;) {
    const w = await bedingung();
    if (w || Date.now() > ende) return w;
    await new Promise((r) => setTimeout(r, 30));
  }
}

// The scene script (tests/regeln/Szene.txt): its lines as word lists.
export function szeneLesen() {
  const text = fs.readFileSync(path.join(hier, '..', 'regeln', 'Szene.txt'), 'utf8');
  return text
    .split('\n')
    .map((z) => z.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean))
    .filter((w) => w.length);
}

// Chooses a menu command with the mouse: a click on the menu bar's entry,
// then on the entry of its menu.
export async function menu(s, ...pfad) {
  for (const text of pfad) {
    const knopf = await s.page.evaluateHandle(
      (t) =>
        [...document.querySelectorAll('#menu button')].find(
          (b) => b.textContent === t && b.offsetParent !== null,
        ),
      text,
    );
    const k = knopf.asElement();
    if (!k) throw new Error(`no visible menu entry "${text}"`);
    await k.click();
  }
}

// Fingers on the touch screen, each by a number, at device pixels of the
// field. Chromium: the DevTools protocol's touch events with touch emulation
// on; Firefox: WebDriver BiDi's touch pointers. Only Chromium can cancel a
// touch (abbrechen).
export async function finger(s) {
  if (OhneFinger) throw new Error(OhneFinger);
  if (Browser === 'firefox') {
    const aktion = (id, ...actions) =>
      s.page
        .mainFrame()
        .browsingContext.performActions([
          { type: 'pointer', id: `__finger${id}`, parameters: { pointerType: 'touch' }, actions },
        ]);
    return {
      runter: (id, x, y) =>
        aktion(
          id,
          { type: 'pointerMove', x: css(s, x, y)[0], y: css(s, x, y)[1] },
          { type: 'pointerDown', button: 0 },
        ),
      bewegen: (id, x, y) =>
        aktion(id, { type: 'pointerMove', x: css(s, x, y)[0], y: css(s, x, y)[1] }),
      hoch: (id) => aktion(id, { type: 'pointerUp', button: 0 }),
    };
  }
  const cdp = await s.page.createCDPSession();
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const punkte = new Map();
  // The protocol sends all points down; a point missing from a move is lifted.
  const senden = (type) =>
    cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: [...punkte].map(([id, [x, y]]) => ({ id, x, y })),
    });
  return {
    runter(id, x, y) {
      punkte.set(id, css(s, x, y));
      return senden('touchStart');
    },
    bewegen(id, x, y) {
      punkte.set(id, css(s, x, y));
      return senden('touchMove');
    },
    hoch(id) {
      punkte.delete(id);
      return senden(punkte.size ? 'touchMove' : 'touchEnd');
    },
    abbrechen() {
      punkte.clear();
      return senden('touchCancel');
    },
  };
}

// The text of the element with the focus, or its id when it has one.
export async function fokus({ page }) {
  return page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
}

// Chooses a menu command with the keyboard: F10, Right along the bar to the
// entry, then Down in its menu to the command, and Return.
export async function menuTasten(s, ...pfad) {
  const k = s.page.keyboard;
  const vorher = await fokus(s);
  await k.press('F10');
  for (const [i, text] of pfad.entries()) {
    const gesehen = [await fokus(s)];
    while (gesehen.at(-1) !== text) {
      if (gesehen.length > 11) {
        throw new Error(
          `no menu entry "${text}" by the keyboard (focus before F10: ${JSON.stringify(vorher)}, ` +
            `then ${JSON.stringify(gesehen)})`,
        );
      }
      await k.press(i === 0 ? 'ArrowRight' : 'ArrowDown');
      gesehen.push(await fokus(s));
    }
  }
  await k.press('Enter');
}
