// SPDX-License-Identifier: GPL-3.0-or-later
// The field without a mouse: fingers (tap, long press, drag, a second finger,
// a cancelled touch), the keyboard (the field's keys, every command, the
// scroll bar, the memo), and what a screen reader is given (Chromium's
// accessibility tree, the live region).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './hilfen.mjs';

let browser;
before(async () => {
  browser = await h.browserStarten();
});
after(async () => {
  await browser?.close();
});

const Chromium = h.Browser === 'chromium';
const rot = async (s, x, y, r = 5) => h.zaehlen(await h.feldPixel(s), x, y, r, h.Rot);
const gruen = async (s, x, y, r = 5) => h.zaehlen(await h.feldPixel(s), x, y, r, h.Gruen);
const da = (s, x, y) => h.warten(async () => (await rot(s, x, y)) >= 10);
const ziel = (s, x, y) => h.warten(async () => (await gruen(s, x, y)) >= 10);
const weg = (s, x, y, r = 6) =>
  h.warten(async () => (await rot(s, x, y, r)) + (await gruen(s, x, y, r)) === 0);
const sichtbar = (s, id) => s.page.evaluate((id) => !document.getElementById(id).hidden, id);
// A moment for the page to handle input that should change nothing.
const nachlauf = () => new Promise((r) => setTimeout(r, 150));

test('a tap places a source; a long press places a target, or deletes an entry, under a growing sign', async (t) => {
  if (h.OhneFinger) return t.skip(h.OhneFinger);
  const s = await h.seiteOeffnen(browser);
  // Every showing of the long-press sign, with whether it grows then.
  await s.page.evaluate(() => {
    window.__zeichen = [];
    const z = document.getElementById('langdruck');
    new MutationObserver(() => {
      if (!z.hidden) window.__zeichen.push(getComputedStyle(z).animationName);
    }).observe(z, { attributes: true, attributeFilter: ['hidden'] });
  });
  const f = await h.finger(s);
  await f.runter(0, 200, 150);
  await f.hoch(0);
  assert.ok(await da(s, 200, 150), 'the tap placed a source');

  // Held until the program acted: nothing is timed by the test.
  await f.runter(0, 400, 300);
  assert.ok(await ziel(s, 400, 300), 'the long press placed a target');
  assert.equal(await sichtbar(s, 'langdruck'), false, 'the sign goes once the press is due');
  await f.hoch(0);
  await nachlauf();
  assert.equal(await rot(s, 400, 300), 0, 'the release after a long press is no tap');

  await f.runter(0, 200, 150);
  assert.ok(await weg(s, 200, 150), 'a long press on the source deleted it');
  await f.hoch(0);
  assert.deepEqual(
    await s.page.evaluate(() => window.__zeichen),
    ['wachsen', 'wachsen', 'wachsen'],
    'each touch showed the growing sign',
  );
  assert.ok((await gruen(s, 400, 300)) >= 10, 'the target is still there');
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('a touch drag moves an entry; a second finger meanwhile is ignored', async (t) => {
  if (h.OhneFinger) return t.skip(h.OhneFinger);
  const s = await h.seiteOeffnen(browser);
  const f = await h.finger(s);
  await f.runter(0, 200, 150);
  await f.hoch(0);
  assert.ok(await da(s, 200, 150));
  await f.runter(0, 200, 150);
  await f.bewegen(0, 230, 170);
  await f.runter(1, 500, 400);
  await f.bewegen(1, 520, 380);
  await f.hoch(1);
  await f.bewegen(0, 260, 220);
  await f.hoch(0);
  assert.ok(await da(s, 260, 220), 'the source followed the finger');
  assert.equal(await rot(s, 200, 150), 0, 'and left its place');
  await nachlauf();
  const b = await h.feldPixel(s);
  assert.equal(
    h.zaehlen(b, 510, 390, 30, h.Rot) + h.zaehlen(b, 510, 390, 30, h.Gruen),
    0,
    'the second finger did nothing',
  );
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test(
  'a cancelled touch ends the drag where it was',
  { skip: !Chromium && (h.OhneFinger || 'WebDriver BiDi cancels no touch') },
  async () => {
    const s = await h.seiteOeffnen(browser);
    const f = await h.finger(s);
    await f.runter(0, 200, 150);
    await f.hoch(0);
    assert.ok(await da(s, 200, 150));
    await f.runter(0, 200, 150);
    await f.bewegen(0, 300, 260);
    await f.abbrechen();
    assert.ok(await da(s, 300, 260), 'the source stays where the finger was');
    // Were the drag still under way, the next touch would carry the source.
    await f.runter(0, 500, 100);
    await f.bewegen(0, 560, 140);
    await f.hoch(0);
    await nachlauf();
    assert.ok((await rot(s, 300, 260)) >= 10, 'the source did not move again');
    assert.deepEqual(s.fehler, []);
    await s.page.close();
  },
);

// The keyboard pointer's mark: whether it shows, and the device pixel it
// marks.
const marke = (s) =>
  s.page.evaluate(() => {
    const m = document.getElementById('tastaturmarke');
    const r = m.getBoundingClientRect(),
      f = document.getElementById('feld').getBoundingClientRect();
    const d = window.devicePixelRatio;
    return {
      an: getComputedStyle(m).display !== 'none',
      x: Math.floor((r.left + r.width / 2 - f.left) * d),
      y: Math.floor((r.top + r.height / 2 - f.top) * d),
    };
  });

test('the field by the keyboard: Tab reaches it after the menu bar; keys place, carry and delete', async () => {
  const s = await h.seiteOeffnen(browser);
  const k = s.page.keyboard;
  assert.equal(await h.fokus(s), 'feld', 'the field has the focus at start');
  assert.equal((await marke(s)).an, false, 'no mark before the keyboard works the field');
  await k.down('Shift');
  await k.press('Tab');
  await k.up('Shift');
  assert.equal(await h.fokus(s), 'Neu starten');
  await k.press('Tab');
  assert.equal(await h.fokus(s), 'feld');
  const m0 = await marke(s);
  assert.ok(m0.an, 'the mark shows with the focus from the keyboard');
  await k.press('Enter');
  assert.ok(await da(s, m0.x, m0.y), 'Return placed a source at the mark');

  // Picked up, carried 100 right and 2 down (Shift: single pixels), dropped.
  await k.press('Enter');
  for (let i = 0; i < 10; ++i) await k.press('ArrowRight');
  await k.down('Shift');
  await k.press('ArrowDown');
  await k.press('ArrowDown');
  await k.up('Shift');
  const m1 = await marke(s);
  assert.deepEqual([m1.x - m0.x, m1.y - m0.y], [100, 2]);
  await k.press('Enter');
  assert.ok(await da(s, m1.x, m1.y), 'the source was carried to the mark');
  assert.equal(await rot(s, m0.x, m0.y, 2), 0, 'and left its place');

  // A target by Shift+Return 100 pixels up, a source by Space 100 left.
  for (let i = 0; i < 10; ++i) await k.press('ArrowUp');
  await k.down('Shift');
  await k.press('Enter');
  await k.up('Shift');
  const m2 = await marke(s);
  assert.ok(await ziel(s, m2.x, m2.y), 'Shift+Return placed a target');
  for (let i = 0; i < 10; ++i) await k.press('ArrowLeft');
  await k.press(' ');
  const m3 = await marke(s);
  assert.ok(await da(s, m3.x, m3.y), 'Space placed a source');

  // Page Down goes from entry to entry; Delete, the context menu key and
  // Shift+Return delete what is there (WebDriver BiDi has no context menu
  // key).
  const orte = [
    [m1.x, m1.y],
    [m2.x, m2.y],
    [m3.x, m3.y],
  ];
  for (const taste of Chromium
    ? ['Delete', 'ContextMenu', 'Shift+Enter']
    : ['Delete', 'Shift+Enter', 'Delete']) {
    await k.press('PageDown');
    const m = await marke(s);
    const i = orte.findIndex(([x, y]) => Math.abs(x - m.x) <= 1 && Math.abs(y - m.y) <= 1);
    assert.ok(i >= 0, `Page Down reached an entry: ${JSON.stringify(m)}`);
    const umschalt = taste.startsWith('Shift+');
    if (umschalt) await k.down('Shift');
    await k.press(taste.replace('Shift+', ''));
    if (umschalt) await k.up('Shift');
    assert.ok(await weg(s, ...orte[i]), `${taste} deleted it`);
    orte.splice(i, 1);
  }
  // A mouse click takes the mark away; a key brings it back.
  await h.klick(s, 100, 100);
  assert.equal((await marke(s)).an, false);
  await s.page.focus('#feld');
  await k.press('ArrowDown');
  assert.equal((await marke(s)).an, true);
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('every command by the keyboard, the states of pause and grid on the menu, the scroll bar by keys, the memo closed by Escape', async () => {
  const s = await h.seiteOeffnen(browser);
  const k = s.page.keyboard;
  const P = 'andere Wellenlänge',
    Anhalten = 'Anhalten zum Ändern ';
  const pixel = async (x, y) => (await h.feldPixel(s)).bei(x, y);
  const angekreuzt = () =>
    s.page.evaluate(() =>
      Object.fromEntries(
        [...document.querySelectorAll('#menu [role=menuitemradio]')].map((e) => [
          e.textContent,
          e.getAttribute('aria-checked'),
        ]),
      ),
    );
  // The program's state from the start: running, the grid on.
  assert.deepEqual(await angekreuzt(), {
    [Anhalten]: 'false',
    Weiter: 'true',
    EIn: 'true',
    Aus: 'false',
  });

  await h.menuTasten(s, 'Gitter', 'Aus');
  assert.deepEqual(await angekreuzt(), {
    [Anhalten]: 'false',
    Weiter: 'true',
    EIn: 'false',
    Aus: 'true',
  });
  assert.ok(await h.warten(async () => (await pixel(25, 60)) === h.Weiss), 'Aus');
  assert.equal(await h.fokus(s), 'feld', 'a command gives the focus back to the field');
  await h.menuTasten(s, 'Gitter', 'EIn');
  assert.ok(await h.warten(async () => (await pixel(25, 60)) === h.Silber), 'EIn');
  assert.deepEqual(await angekreuzt(), {
    [Anhalten]: 'false',
    Weiter: 'true',
    EIn: 'true',
    Aus: 'false',
  });

  await k.press('Enter');
  const m = await marke(s);
  assert.ok(await da(s, m.x, m.y));
  await h.menuTasten(s, P, Anhalten);
  assert.ok(await sichtbar(s, 'scrbar'));
  assert.deepEqual(await angekreuzt(), {
    [Anhalten]: 'true',
    Weiter: 'false',
    EIn: 'true',
    Aus: 'false',
  });
  // The scroll bar takes the focus as it shows; Tab from the field goes on
  // to it too.
  assert.equal(await h.fokus(s), 'scrbar');
  await s.page.focus('#feld');
  await k.press('Tab');
  assert.equal(await h.fokus(s), 'scrbar');
  const wert = () =>
    s.page.evaluate(() => {
      const b = document.getElementById('scrbar');
      return ['aria-valuenow', 'aria-valuetext', 'aria-valuemin', 'aria-valuemax'].map((n) =>
        b.getAttribute(n),
      );
    });
  await k.press('End');
  assert.deepEqual(await wert(), ['1000', 'lambda 1000', '100', '1000']);
  await k.press('Home');
  await k.press('PageDown');
  await k.press('ArrowRight');
  assert.deepEqual(await wert(), ['201', 'lambda 201', '100', '1000']);
  await k.press('ArrowLeft');
  await h.menuTasten(s, P, 'Weiter');
  assert.equal(await sichtbar(s, 'scrbar'), false);
  assert.deepEqual(await angekreuzt(), {
    [Anhalten]: 'false',
    Weiter: 'true',
    EIn: 'true',
    Aus: 'false',
  });
  assert.ok(
    await h.warten(
      async () => (await pixel(50, 300)) === h.Silber && (await pixel(250, 300)) === h.Silber,
    ),
    'the grid at Lambda 200',
  );

  await h.menuTasten(s, 'Neu starten');
  assert.ok(await weg(s, m.x, m.y, 30), 'Neu starten cleared the field');

  // The memo takes the focus as it shows. Escape on the field closes it,
  // and so does Escape on the memo, each time with the focus back on the
  // field; Tab leaves it.
  for (const woher of ['feld', 'memo']) {
    await h.menuTasten(s, 'Info');
    assert.ok(await sichtbar(s, 'memo'));
    assert.equal(await h.fokus(s), 'memo');
    if (woher === 'feld') await s.page.focus('#feld');
    await k.press('Escape');
    assert.equal(await sichtbar(s, 'memo'), false, `Escape on the ${woher}`);
    assert.equal(await h.fokus(s), 'feld');
  }

  await h.menuTasten(s, 'Beenden', 'Aufhören');
  assert.ok(await sichtbar(s, 'beendet'));
  await k.press('Enter');
  assert.equal(await sichtbar(s, 'beendet'), false);

  // Last: out of the page's last element Firefox's focus goes to its own
  // frame, which keeps the keys from then on.
  await h.menuTasten(s, 'Info');
  assert.equal(await h.fokus(s), 'memo');
  await k.press('Tab');
  assert.notEqual(await h.fokus(s), 'memo', 'Tab leaves the memo');
  assert.ok(await sichtbar(s, 'memo'));
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test("the field's name, its description and the announcements for a screen reader", async () => {
  const s = await h.seiteOeffnen(browser);
  const texte = await s.page.evaluate(
    () => JSON.parse(UTF8ToString(Module._ifeld_seitendaten())).texte,
  );
  const name = texte.feld;
  assert.ok(name);
  const ansage = () => s.page.evaluate(() => document.getElementById('ansage').textContent);
  // The field as the accessibility tree has it (Chromium), else as its
  // markup names and describes it.
  const feld = async () => {
    if (!Chromium) {
      return s.page.evaluate(() => {
        const c = document.getElementById('feld');
        return {
          rolle: c.getAttribute('role'),
          name: c.getAttribute('aria-label'),
          beschreibung: document.getElementById(c.getAttribute('aria-describedby')).textContent,
        };
      });
    }
    const cdp = await s.page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const n = nodes.filter((n) => n.role?.value === 'application');
    assert.equal(n.length, 1);
    return {
      rolle: n[0].role.value,
      name: n[0].name?.value,
      beschreibung: n[0].description?.value,
    };
  };
  // The memo, an editable text of many lines, by its name.
  if (Chromium) {
    await h.menu(s, 'Info');
    const cdp = await s.page.createCDPSession();
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const memo = nodes.filter(
      (n) => n.role?.value === 'textbox' && n.name?.value === texte.memoInfo,
    );
    assert.equal(memo.length, 1, `one text box named "${texte.memoInfo}"`);
    await s.page.keyboard.press('Escape');
  }
  const vorher = await feld();
  assert.equal(vorher.rolle, 'application');
  assert.equal(vorher.name, name);
  assert.doesNotMatch(vorher.beschreibung ?? '', /\b1 Quelle\b/);

  await h.klick(s, 300, 200);
  assert.ok(await da(s, 300, 200));
  assert.match((await feld()).beschreibung, /\b1 Quelle\b/);
  assert.match(await ansage(), /\b1 Quelle\b/, 'the placement was announced');
  await h.klick(s, 500, 200, 'rechts');
  assert.ok(await ziel(s, 500, 200));
  assert.match((await feld()).beschreibung, /\b1 Ziel\b/);
  assert.match(await ansage(), /\b1 Ziel\b/);
  // The same announcement twice in a row is a new text of the region both
  // times, so that it is read both times: a screen reader may pass over a
  // text that stays the same.
  await s.page.evaluate(() => {
    window.__ansagen = [];
    new MutationObserver(() =>
      window.__ansagen.push(document.getElementById('ansage').textContent),
    ).observe(document.getElementById('ansage'), {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  await h.ziehen(s, 300, 200, 300, 260);
  await h.warten(() => s.page.evaluate(() => window.__ansagen.length >= 1));
  await h.ziehen(s, 300, 260, 300, 320);
  await h.warten(() => s.page.evaluate(() => window.__ansagen.length >= 2));
  const ansagen = await s.page.evaluate(() => window.__ansagen);
  assert.equal(ansagen.length, 2, JSON.stringify(ansagen));
  assert.equal(ansagen[0].trim(), ansagen[1].trim());
  assert.notEqual(ansagen[0], ansagen[1]);
  assert.match(ansagen[0], /abgelegt/);
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});
