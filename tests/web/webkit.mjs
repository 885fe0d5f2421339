// SPDX-License-Identifier: GPL-3.0-or-later
// WebKit for the page's tests: WebKitGTK's MiniBrowser on an Xvfb server of
// its own, driven through WebKitWebDriver (classic WebDriver, JSON over
// HTTP), with the part of puppeteer's Browser and Page the tests use.
//
// The pointer is the X server's own, moved and pressed through XTEST by
// xdotool: WebKitGTK's WebDriver releases every button as the left one.
// Each step waits until the page has seen it (an event at the place with
// the buttons then held), so that what the page does about it is there for
// the next look. Keys and scripts go through WebDriver; screenshots come
// from the X server. Touch it cannot make: WebDriver's touch pointers reach
// the page as a mouse, and the X server has no touch screen.
//
// WEBKITWEBDRIVER names the driver (default /usr/bin/WebKitWebDriver),
// MINIBROWSER the browser it starts (default Debian's).
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const Treiber = process.env.WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver';
const MiniBrowser =
  process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Room for the largest window the tests make, at ratio 3.
const Bildschirm = '3200x2600x24';
const Element = 'element-6066-11e4-a52e-4f735466cecf';

// WebDriver's codes of the keys the tests press (puppeteer's names).
const Tasten = {
  Enter: '\uE007',
  Tab: '\uE004',
  Escape: '\uE00C',
  Backspace: '\uE003',
  Delete: '\uE017',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Insert: '\uE016',
  F1: '\uE031',
  F10: '\uE03A',
};
const Knoepfe = { left: 1, middle: 2, right: 3 }; // X's numbers
const Bits = { left: 1, right: 2, middle: 4 }; // MouseEvent.buttons

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

async function freierPort() {
  const s = net.createServer();
  await new Promise((r) => s.listen(0, '127.0.0.1', r));
  const { port } = s.address();
  await new Promise((r) => s.close(r));
  return port;
}

// Before the page's own scripts: its errors and console errors kept for the
// test, and the pointer's last event as the page saw it.
function beobachten() {
  // The browser's own frames, whatever the test makes of the page's.
  window.__wkBild = window.requestAnimationFrame.bind(window);
  window.__wkFehler = [];
  window.addEventListener('error', (e) => window.__wkFehler.push(e.message));
  window.addEventListener('unhandledrejection', (e) => window.__wkFehler.push(String(e.reason)));
  const fehler = console.error.bind(console);
  console.error = (...a) => {
    window.__wkFehler.push(a.map(String).join(' '));
    fehler(...a);
  };
  window.__wkZeiger = { n: 0 };
  for (const art of [
    'pointermove',
    'pointerdown',
    'pointerup',
    'mousemove',
    'mousedown',
    'mouseup',
  ])
    window.addEventListener(
      art,
      (e) => {
        window.__wkZeiger = {
          n: window.__wkZeiger.n + 1,
          x: e.clientX,
          y: e.clientY,
          sx: e.screenX - e.clientX,
          sy: e.screenY - e.clientY,
          buttons: e.buttons,
        };
      },
      true,
    );
}

// WebKitGTK gives the page one language, its C library's locale for
// LC_CTYPE, whatever LANGUAGE says: under C.UTF-8, the one locale here
// besides C and POSIX, navigator.languages is ['C'], for which the page
// speaks German. So German is the one language WebKit can ask for.
export const WebKitSprachen = "WebKitGTK asks for its locale's language alone (here C: German)";
// ton: more of the environment, which leads the browser to a sound server;
// without it, it looks for one where none listens.
export async function webkitStarten({ dpr = 1, sprachen = ['de'], ton = null } = {}) {
  if (!Number.isInteger(dpr)) throw new Error(`WebKitGTK scales by whole factors, not ${dpr}`);
  if (sprachen.join(',') !== 'de') throw new Error(`${WebKitSprachen}, not ${sprachen}`);
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'ifeld-webkit-'));
  const xvfb = spawn(
    'Xvfb',
    ['-displayfd', '3', '-noreset', '-nolisten', 'tcp', '-screen', '0', Bildschirm],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] },
  );
  const anzeige = await new Promise((gut, schlecht) => {
    let s = '';
    xvfb.stdio[3].on('data', (d) => {
      s += d;
      if (s.includes('\n')) gut(':' + s.trim());
    });
    xvfb.on('exit', (c) => schlecht(new Error(`Xvfb ended (${c})`)));
  });
  // A fresh home: no settings or caches of earlier runs.
  const umgebung = {
    ...process.env,
    DISPLAY: anzeige,
    GDK_SCALE: String(dpr),
    LANG: 'C.UTF-8',
    LC_ALL: '',
    GDK_BACKEND: 'x11',
    NO_AT_BRIDGE: '1',
    HOME: ordner,
    XDG_CONFIG_HOME: path.join(ordner, 'config'),
    XDG_CACHE_HOME: path.join(ordner, 'cache'),
    XDG_DATA_HOME: path.join(ordner, 'data'),
    ...(ton ?? { PULSE_SERVER: `unix:${path.join(ordner, 'kein-tonserver')}` }),
  };
  delete umgebung.WAYLAND_DISPLAY;
  // The browser's toolbar as small as it goes, so that the window can be as
  // narrow as a phone's viewport: its natural width is some 450 CSS pixels.
  fs.mkdirSync(path.join(ordner, 'config', 'gtk-3.0'), { recursive: true });
  fs.writeFileSync(
    path.join(ordner, 'config', 'gtk-3.0', 'gtk.css'),
    '* { font-size: 1px; padding: 0; margin: 0; min-width: 0; min-height: 0; border-width: 0; }\n',
  );
  const port = await freierPort();
  const treiber = spawn(Treiber, [`--port=${port}`], { env: umgebung, stdio: 'ignore' });
  // One xdotool for all the pointer's steps, each a line of its script.
  const xdotool = spawn('xdotool', ['-'], { env: umgebung, stdio: ['pipe', 'ignore', 'inherit'] });
  // Should the test end without closing the browser, its processes end too.
  const aufraeumen = () => [xdotool, treiber, xvfb].forEach((p) => p.kill());
  process.once('exit', aufraeumen);
  const b = new WebKitBrowser({ ordner, xvfb, treiber, xdotool, aufraeumen, anzeige, dpr, port });
  try {
    await b.verbinden();
  } catch (e) {
    await b.close();
    throw e;
  }
  return b;
}

class WebKitBrowser {
  constructor(teile) {
    Object.assign(this, teile);
    this.url = `http://127.0.0.1:${this.port}`;
    this.aktuell = null; // the window WebDriver's commands go to
    this.seiten = new Set();
    this.nummer = 0;
  }

  async verbinden() {
    const ende = Date.now() + 30000;
    for (;;) {
      try {
        const r = await fetch(`${this.url}/status`);
        if (r.ok) break;
      } catch {
        // not listening yet
      }
      if (Date.now() > ende) throw new Error('WebKitWebDriver did not start');
      await warte(50);
    }
    const { sessionId } = await this.befehl('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MiniBrowser, args: ['--automation'] },
        },
      },
    });
    this.sitzung = `/session/${sessionId}`;
    await this.befehl('POST', `${this.sitzung}/timeouts`, { script: 600000 });
    // The first window stays, empty, below the pages: the session lives as
    // long as it does.
    this.heim = await this.befehl('GET', `${this.sitzung}/window`);
    this.aktuell = this.heim;
  }

  async befehl(methode, pfad, inhalt) {
    const r = await fetch(this.url + pfad, {
      method: methode,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: inhalt === undefined ? undefined : JSON.stringify(inhalt),
    });
    const antwort = await r.json();
    if (!r.ok) {
      const v = antwort.value || {};
      throw new Error(`WebDriver ${methode} ${pfad}: ${v.error}: ${v.message}`);
    }
    return antwort.value;
  }

  async zu(fenster) {
    if (this.aktuell === fenster) return;
    await this.befehl('POST', `${this.sitzung}/window`, { handle: fenster });
    this.aktuell = fenster;
  }

  // A step of the pointer, sent to the X server; the page tells when it
  // arrived.
  zeigerSchritt(...argumente) {
    if (argumente[0] === 'mousemove') this.zeigerBei = argumente.slice(1);
    this.xdotool.stdin.write(argumente.join(' ') + '\n');
  }

  async newPage() {
    const { handle } = await this.befehl('POST', `${this.sitzung}/window/new`, { type: 'window' });
    await this.zu(handle);
    const seite = new WebKitSeite(this, handle);
    this.seiten.add(seite);
    await seite.vermessen();
    return seite;
  }

  async close() {
    for (const s of this.seiten) await s.close().catch(() => {});
    // The browser and its helper processes, which end with the session: the
    // folder goes once none of them writes there any more.
    const browser = nachkommen(this.treiber.pid);
    if (this.sitzung) await this.befehl('DELETE', this.sitzung).catch(() => {});
    for (const ende = Date.now() + 10000; browser.some(lebt) && Date.now() < ende;) await warte(50);
    for (const pid of browser.filter(lebt)) process.kill(pid, 'SIGKILL');
    process.off('exit', this.aufraeumen);
    this.xdotool.stdin.end();
    for (const p of [this.xdotool, this.treiber, this.xvfb]) {
      if (p.exitCode === null) {
        const ende = new Promise((r) => p.once('exit', r));
        p.kill();
        await ende;
      }
    }
    fs.rmSync(this.ordner, { recursive: true, force: true });
  }
}

class WebKitSeite {
  constructor(browser, fenster) {
    this.b = browser;
    this.fenster = fenster;
    this.vorbereiten = [beobachten];
    this.hoerer = { pageerror: [], console: [] };
    this.knoepfe = 0; // the buttons held, as MouseEvent.buttons
    this.gesehen = 0; // the number of the page's last pointer event seen
    this.ort = null; // the pointer's last place in CSS pixels
    this.keyboard = {
      down: (k) => this.tasten([{ type: 'keyDown', value: taste(k) }]),
      up: (k) => this.tasten([{ type: 'keyUp', value: taste(k) }]),
      press: (k) =>
        this.tasten([
          { type: 'keyDown', value: taste(k) },
          { type: 'keyUp', value: taste(k) },
        ]),
    };
    this.mouse = {
      move: (x, y, { steps = 1 } = {}) => this.bewegen(x, y, steps),
      down: ({ button = 'left' } = {}) => this.knopf(button, true),
      up: ({ button = 'left' } = {}) => this.knopf(button, false),
      click: async (x, y, { button = 'left' } = {}) => {
        await this.bewegen(x, y, 1);
        await this.knopf(button, true);
        await this.knopf(button, false);
      },
    };
  }

  befehl(methode, pfad, inhalt) {
    return this.b
      .zu(this.fenster)
      .then(() => this.b.befehl(methode, this.b.sitzung + pfad, inhalt));
  }

  browser() {
    return this.b;
  }

  on(art, f) {
    this.hoerer[art]?.push(f);
  }

  evaluateOnNewDocument(f) {
    this.vorbereiten.push(f);
  }

  // The window's frame around the viewport, and where the viewport lies on
  // the X screen: read from a blank page's event of the real pointer, moved
  // into the window and away again, so that no page sees it.
  // The blank page's title names the window for the X server too (in the
  // MiniBrowser's own title).
  async vermessen() {
    const name = `ifeld-webkit-${++this.b.nummer}-fenster`;
    const leer = path.join(this.b.ordner, `${name}.html`);
    fs.writeFileSync(
      leer,
      `<!doctype html><html style="height:100%"><title>${name}</title>` +
        `<body style="height:100%;margin:0"><script>(${beobachten})()</script></body></html>`,
    );
    await this.befehl('POST', '/url', { url: 'file://' + leer });
    await this.rahmenMessen();
    const dpr = this.b.dpr;
    // Where the pointer was, for another page.
    const vorher = this.b.zeigerBei;
    for (let versuch = 0; ; ++versuch) {
      const [x, y] = [this.fensterLage.x + 20 + versuch, this.fensterLage.y + this.rand[1] + 20];
      this.b.zeigerSchritt('mousemove', x * dpr, y * dpr);
      const z = await this.zeiger(1000, (z) => z.n > 0);
      if (z.n > 0) {
        this.ansicht = [z.sx - this.fensterLage.x, z.sy - this.fensterLage.y];
        break;
      }
      if (versuch > 5) throw new Error('the pointer does not reach the browser');
    }
    if (vorher) this.b.zeigerSchritt('mousemove', ...vorher);
    else await this.weg();
    this.ort = null;
    const { stdout } = await promisify(execFile)('xdotool', ['search', '--sync', '--name', name], {
      env: { ...process.env, DISPLAY: this.b.anzeige },
      timeout: 10000,
    });
    this.xFenster = stdout.split('\n')[0];
    fs.rmSync(leer);
  }

  async rahmenMessen() {
    this.fensterLage = await this.befehl('GET', '/window/rect');
    const [aw, ah, iw, ih] = await this.auswerten(
      () => [outerWidth, outerHeight, innerWidth, innerHeight],
      [],
    );
    this.rand = [aw - iw, ah - ih];
  }

  // The pointer off every window, at the screen's far corner.
  async weg() {
    const [b, h] = Bildschirm.split(/x/).map(Number);
    this.b.zeigerSchritt('mousemove', b - 1, h - 1);
    this.ort = null;
  }

  // The viewport's size in CSS pixels: the window with its frame around it.
  async setViewport({ width, height }) {
    for (let i = 0; i < 3; ++i) {
      await this.befehl('POST', '/window/rect', {
        width: width + this.rand[0],
        height: height + this.rand[1],
      });
      const [iw, ih] = await this.auswerten(() => [innerWidth, innerHeight], []);
      if (iw === width && ih === height) break;
      await this.rahmenMessen();
    }
    this.fensterLage = await this.befehl('GET', '/window/rect');
  }

  async goto(url) {
    // The page's copy with the scripts to run first at the start of its
    // head; beside it, so that it finds what the page finds. The address's
    // query goes with the copy.
    const datei = fileURLToPath(url);
    const html = fs.readFileSync(datei, 'utf8');
    const vorn = this.vorbereiten.map((f) => `<script>(${f})();</script>`).join('');
    const i = html.search(/<head[^>]*>/i);
    const j = i < 0 ? 0 : html.indexOf('>', i) + 1;
    this.kopie = path.join(this.b.ordner, `seite-${++this.b.nummer}.html`);
    fs.writeFileSync(this.kopie, html.slice(0, j) + vorn + html.slice(j));
    await this.befehl('POST', '/url', { url: 'file://' + this.kopie + new URL(url).search });
    this.gesehen = 0;
  }

  // A function of the test run in the page with the arguments (as JSON);
  // its value, awaited. Errors the page had meanwhile go to the listeners.
  async auswerten(f, argumente) {
    // Each argument on its own: WebKit makes elements of element
    // references at the top level only.
    const skript = `const argumente = [...arguments];
      const fertig = argumente.pop();
      const f = (${f});
      const fehler = () => (window.__wkFehler ? window.__wkFehler.splice(0) : []);
      Promise.resolve()
        .then(() => f(...argumente))
        .then((wert) => fertig({ wert, fehler: fehler() }),
              (e) => fertig({ ausnahme: String(e) + ' ' + (e && e.stack), fehler: fehler() }));`;
    const a = await this.befehl('POST', '/execute/async', { script: skript, args: argumente });
    for (const m of a.fehler) {
      for (const h of this.hoerer.pageerror) h(new Error(m));
    }
    if (a.ausnahme !== undefined) throw new Error(`in the page: ${a.ausnahme}`);
    return a.wert === undefined ? undefined : a.wert;
  }

  evaluate(f, ...argumente) {
    return this.auswerten(f, argumente);
  }

  async waitForFunction(f, { polling = 100, timeout = 30000 } = {}, ...argumente) {
    const ende = Date.now() + timeout;
    for (;;) {
      const w = await this.auswerten(f, argumente);
      if (w) return w;
      if (Date.now() > ende) throw new Error(`waitForFunction: timed out after ${timeout} ms`);
      await warte(polling);
    }
  }

  async evaluateHandle(f, ...argumente) {
    const w = await this.auswerten(f, argumente);
    const element = w && typeof w === 'object' && w[Element] ? new WebKitElement(this, w) : null;
    return { asElement: () => element };
  }

  async $(wahl) {
    return (await this.evaluateHandle((w) => document.querySelector(w), wahl)).asElement();
  }

  async click(wahl) {
    const e = await this.$(wahl);
    if (!e) throw new Error(`no element ${wahl}`);
    await e.click();
  }

  focus(wahl) {
    return this.auswerten((w) => document.querySelector(w).focus(), [wahl]);
  }

  title() {
    return this.befehl('GET', '/title');
  }

  // The viewport as the X server shows it, a PNG in device pixels.
  // WebDriver's screenshot draws the page anew, and at ratio 2 not in the
  // canvas's exact colours.
  async screenshot() {
    // Once two frames of the browser's own went by the screen shows the
    // page's last drawing.
    const [b, h] = await this.auswerten(async () => {
      for (let i = 0; i < 2; ++i) await new Promise((r) => window.__wkBild(r));
      return [innerWidth, innerHeight];
    }, []);
    const [x, y] = this.schirm(0, 0);
    const d = this.b.dpr;
    const { stdout } = await promisify(execFile)(
      'import',
      [
        ...['-display', this.b.anzeige, '-window', 'root'],
        ...['-crop', `${b * d}x${h * d}+${x}+${y}`, '+repage', 'png24:-'],
      ],
      { encoding: 'buffer', maxBuffer: 1 << 28 },
    );
    return stdout;
  }

  // The window above the others, where the X server's pointer reaches it:
  // WebDriver's switch to a window does not raise it.
  async bringToFront() {
    await this.b.zu(this.fenster);
    this.b.zeigerSchritt('windowraise', this.xFenster);
  }

  async tasten(aktionen) {
    await this.befehl('POST', '/actions', {
      actions: [{ type: 'key', id: 'tastatur', actions: aktionen }],
    });
  }

  // The page's record of the pointer, once pruefen holds of it (at most ms).
  async zeiger(ms, pruefen) {
    const ende = Date.now() + ms;
    for (;;) {
      const z = await this.auswerten(() => window.__wkZeiger || { n: 0 }, []);
      if (pruefen(z) || Date.now() > ende) return z;
      await warte(2);
    }
  }

  // The X screen's pixel of CSS position (x, y) of the viewport.
  schirm(x, y) {
    const d = this.b.dpr;
    return [
      Math.floor((this.fensterLage.x + this.ansicht[0] + x) * d),
      Math.floor((this.fensterLage.y + this.ansicht[1] + y) * d),
    ];
  }

  // Moves in steps to (x, y): each step waits for the page's event there;
  // a step to where the pointer is makes none.
  async bewegen(x, y, schritte) {
    const [x0, y0] = this.ort || [x, y];
    for (let i = 1; i <= schritte; ++i) {
      const ziel = [x0 + ((x - x0) * i) / schritte, y0 + ((y - y0) * i) / schritte];
      const [sx, sy] = this.schirm(...ziel);
      const vorher = this.ort && this.schirm(...this.ort);
      if (vorher && vorher[0] === sx && vorher[1] === sy) continue;
      this.b.zeigerSchritt('mousemove', sx, sy);
      this.ort = ziel;
      await this.bestaetigt(ziel, `a move to ${ziel}`);
    }
  }

  async knopf(name, runter) {
    if (!this.ort) throw new Error('a press before the pointer is on the page');
    const bit = Bits[name];
    if (Boolean(this.knoepfe & bit) === runter) return;
    this.b.zeigerSchritt(runter ? 'mousedown' : 'mouseup', Knoepfe[name]);
    this.knoepfe ^= bit;
    await this.bestaetigt(this.ort, `the ${name} button ${runter ? 'down' : 'up'}`);
  }

  // Waits until the page saw an event after the last one seen, at CSS place
  // ort (within a CSS pixel) with the buttons held now.
  async bestaetigt([x, y], was) {
    const n = this.gesehen;
    const z = await this.zeiger(
      5000,
      (z) =>
        z.n > n && Math.abs(z.x - x) <= 1 && Math.abs(z.y - y) <= 1 && z.buttons === this.knoepfe,
    );
    if (!(z.n > n && z.buttons === this.knoepfe))
      throw new Error(`the page saw no event for ${was}: ${JSON.stringify(z)}`);
    this.gesehen = z.n;
  }

  async close() {
    if (!this.b.seiten.delete(this)) return;
    for (const [name, knopf] of Object.entries(Bits))
      if (this.knoepfe & knopf) this.b.zeigerSchritt('mouseup', Knoepfe[name]);
    this.knoepfe = 0;
    await this.weg();
    await this.auswerten(() => 0, []).catch(() => {});
    await this.befehl('DELETE', '/window');
    this.b.aktuell = null;
    await this.b.zu(this.b.heim);
    if (this.kopie) fs.rmSync(this.kopie, { force: true });
  }
}

class WebKitElement {
  constructor(seite, referenz) {
    this.seite = seite;
    this.referenz = referenz;
  }

  // A left click in the middle of the element, by the real pointer.
  async click() {
    const [x, y] = await this.seite.auswerten(
      (e) => {
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      },
      [this.referenz],
    );
    await this.seite.mouse.click(x, y);
  }
}

// The processes below pid, by their ids.
function nachkommen(pid) {
  const eltern = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const vater = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      eltern.set(Number(d), vater);
    } catch {
      // ended meanwhile
    }
  }
  const aus = [];
  for (let neu = [pid]; neu.length;) {
    neu = [...eltern].filter(([, v]) => neu.includes(v)).map(([k]) => k);
    aus.push(...neu);
  }
  return aus;
}

// Whether the process runs still (a zombie has ended).
function lebt(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2)[0] !== 'Z';
  } catch {
    return false;
  }
}

function taste(name) {
  if (Tasten[name]) return Tasten[name];
  if ([...name].length === 1) return name;
  throw new Error(`no WebDriver code for the key ${name}`);
}
