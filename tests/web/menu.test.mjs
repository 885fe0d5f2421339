// SPDX-License-Identifier: GPL-3.0-or-later
// The page's menu bar with the mouse and with the keyboard, the scroll bar
// while paused, the help memo, and "Aufhören" with the start again.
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

const P = 'andere Wellenlänge',
  Anhalten = 'Anhalten zum Ändern ';
const sichtbar = (s, id) => s.page.evaluate((id) => !document.getElementById(id).hidden, id);
const fokus = (s) => s.page.evaluate(() => document.activeElement.textContent);
const pixel = async (s, x, y) => (await h.feldPixel(s)).bei(x, y);
const ruhig = async (s) => {
  const a = h.pixelHash(await h.feldPixel(s));
  await new Promise((r) => setTimeout(r, 200));
  return a === h.pixelHash(await h.feldPixel(s));
};

test("the menu bar has the program's captions", async () => {
  const s = await h.seiteOeffnen(browser);
  assert.deepEqual(
    await s.page.evaluate(() =>
      [...document.querySelectorAll('#menu .oben')].map((b) => b.textContent),
    ),
    ['Neu starten', P, 'Gitter', 'Info', 'Beenden'],
  );
  assert.deepEqual(
    await s.page.evaluate(() =>
      [...document.querySelectorAll('#menu .eintrag')].map((b) => b.textContent),
    ),
    [Anhalten, 'Weiter', 'EIn', 'Aus', 'Aufhören'],
  );
  assert.equal(await s.page.title(), 'Interferenzfeld');
  await s.page.close();
});

test('every command with the mouse', async () => {
  const s = await h.seiteOeffnen(browser);
  // The grid at Lambda 100: lines at 25, 125, ...
  assert.ok(await h.warten(async () => (await pixel(s, 25, 60)) === h.Silber));
  await h.menu(s, 'Gitter', 'Aus');
  assert.ok(await h.warten(async () => (await pixel(s, 25, 60)) === h.Weiss), 'Aus: the grid goes');
  await h.menu(s, 'Gitter', 'EIn');
  assert.ok(
    await h.warten(async () => (await pixel(s, 25, 60)) === h.Silber),
    'EIn: the grid comes back',
  );

  await h.klick(s, 700, 400);
  assert.ok(await h.warten(async () => h.zaehlen(await h.feldPixel(s), 700, 400, 5, h.Rot) >= 10));
  await h.menu(s, P, Anhalten);
  assert.ok(await sichtbar(s, 'scrbar'), 'Anhalten shows the scroll bar');
  assert.ok(await h.warten(() => ruhig(s)), 'and stops the animation');
  await h.menu(s, P, 'Weiter');
  assert.equal(await sichtbar(s, 'scrbar'), false, 'Weiter hides it');
  assert.equal(await ruhig(s), false, 'and the animation goes on');

  await h.menu(s, 'Neu starten');
  assert.ok(
    await h.warten(async () => h.zaehlen(await h.feldPixel(s), 700, 400, 30, h.Rot) === 0),
    'Neu starten clears',
  );

  await h.menu(s, 'Info');
  assert.ok(await sichtbar(s, 'memo'));
  const text = await s.page.evaluate(() => document.getElementById('memo').textContent.split('\n'));
  assert.equal(text.length, 21);
  assert.equal(text[0], 'Das Programm wird allein mit den Maustasten bedient:');
  assert.equal(text[20], 'Dieses Memo-Feld löschen? Anklicken!');
  // A press on the memo released elsewhere is no click.
  const m = await s.page.evaluate(() => {
    const r = document.getElementById('memo').getBoundingClientRect();
    return [r.left, r.top];
  });
  await s.page.mouse.move(m[0] + 50, m[1] + 50);
  await s.page.mouse.down();
  await s.page.mouse.move(m[0] - 30, m[1] - 30);
  await s.page.mouse.up();
  assert.ok(await sichtbar(s, 'memo'));
  await s.page.mouse.click(m[0] + 50, m[1] + 50);
  assert.equal(await sichtbar(s, 'memo'), false, 'a click on the memo hides it');
  // What it covered is drawn again by the next passes.
  assert.ok(await h.warten(async () => (await pixel(s, 125, 150)) === h.Silber));

  await h.menu(s, 'Beenden', 'Aufhören');
  assert.ok(await sichtbar(s, 'beendet'));
  assert.equal(
    await s.page.evaluate(() => document.getElementById('beendettext').textContent),
    'Programm beendet',
  );
  assert.ok(await ruhig(s), 'the program stands still');
  await (await s.page.$('#wiederstarten')).click();
  assert.equal(await sichtbar(s, 'beendet'), false);
  await h.klick(s, 300, 300);
  assert.ok(
    await h.warten(async () => h.zaehlen(await h.feldPixel(s), 300, 300, 5, h.Rot) >= 10),
    'started anew',
  );
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('the scroll bar while paused: arrows, page, thumb and keys set the wavelength', async () => {
  const s = await h.seiteOeffnen(browser);
  await h.menu(s, P, Anhalten);
  const wert = () =>
    s.page.evaluate(() => Number(document.getElementById('scrbar').getAttribute('aria-valuenow')));
  const lage = (sel) =>
    s.page.evaluate((sel) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, l: r.left, r: r.right };
    }, sel);
  const vor = await lage('#scrbar .vor'),
    zurueck = await lage('#scrbar .zurueck');
  await s.page.mouse.click(vor.x, vor.y);
  await s.page.mouse.click(vor.x, vor.y);
  assert.equal(await wert(), 102);
  await s.page.mouse.click(zurueck.x, zurueck.y);
  assert.equal(await wert(), 101);
  const schieber = await lage('#scrbar .schieber');
  await s.page.mouse.click(schieber.r + 40, schieber.y); // the track right of the thumb
  assert.equal(await wert(), 201);
  await s.page.keyboard.press('End');
  assert.equal(await wert(), 1000);
  await s.page.keyboard.press('Home');
  assert.equal(await wert(), 100);
  await s.page.keyboard.press('PageDown');
  await s.page.keyboard.press('ArrowRight');
  assert.equal(await wert(), 201);
  // The thumb dragged to the far right, past the bar's end to the viewport's
  // edge (WebDriver BiDi moves no further), then three pages back.
  const t = await lage('#scrbar .schieber');
  const rand = await s.page.evaluate(() => window.innerWidth - 1);
  await s.page.mouse.move(t.x, t.y);
  await s.page.mouse.down();
  await s.page.mouse.move(rand, t.y, { steps: 5 });
  await s.page.mouse.up();
  assert.equal(await wert(), 1000);
  for (let i = 0; i < 6; ++i) await s.page.keyboard.press('PageUp');
  assert.equal(await wert(), 400);
  // The rules have Lambda 400: after Weiter the grid has lines at 100, 500.
  await h.menu(s, P, 'Weiter');
  assert.ok(
    await h.warten(async () => {
      const b = await h.feldPixel(s);
      return (
        b.bei(100, 300) === h.Silber && b.bei(500, 300) === h.Silber && b.bei(25, 300) === h.Weiss
      );
    }),
    'the grid at Lambda 400',
  );
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('the menu bar with the keyboard: F10, arrows, Return, Escape; and a click then arrows', async () => {
  const s = await h.seiteOeffnen(browser);
  const k = s.page.keyboard;
  await k.press('F10');
  assert.equal(await fokus(s), 'Neu starten');
  await k.press('ArrowRight');
  await k.press('ArrowRight');
  assert.equal(await fokus(s), 'Gitter');
  await k.press('ArrowDown');
  assert.equal(await fokus(s), 'EIn');
  await k.press('ArrowDown');
  assert.equal(await fokus(s), 'Aus');
  await k.press('Enter');
  assert.ok(
    await h.warten(async () => (await pixel(s, 25, 60)) === h.Weiss),
    'Aus by the keyboard',
  );
  assert.equal(
    await s.page.evaluate(() => document.querySelectorAll('#menu .untermenu:not([hidden])').length),
    0,
  );

  // Escape closes the menu, then leaves the bar.
  await k.press('F10');
  await k.press('ArrowLeft');
  assert.equal(await fokus(s), 'Beenden');
  await k.press('ArrowDown');
  assert.equal(await fokus(s), 'Aufhören');
  await k.press('Escape');
  assert.equal(await fokus(s), 'Beenden');
  await k.press('Escape');
  assert.equal(
    await s.page.evaluate(() => document.getElementById('menu').contains(document.activeElement)),
    false,
  );

  // Opened with a click, worked with the keys; Right moves to the next menu.
  await h.menu(s, P);
  await k.press('ArrowDown');
  assert.equal(await fokus(s), Anhalten);
  await k.press('ArrowRight');
  assert.equal(await fokus(s), 'EIn');
  await k.press('ArrowLeft');
  assert.equal(await fokus(s), Anhalten);
  await k.press('Enter');
  assert.ok(await sichtbar(s, 'scrbar'), 'Anhalten by the keyboard');

  // Info and the memo, Neu starten, then Aufhören: all without the mouse.
  await k.press('F10');
  for (let i = 0; i < 3; ++i) await k.press('ArrowRight');
  assert.equal(await fokus(s), 'Info');
  await k.press('Enter');
  assert.ok(await sichtbar(s, 'memo'));
  assert.equal(await h.fokus(s), 'memo', 'the memo takes the focus as it shows');
  // An editable text, as on the desktop: Return is a new line in it.
  await k.press('Enter');
  assert.ok(await sichtbar(s, 'memo'));
  assert.equal(await h.fokus(s), 'memo');
  await k.press('Escape');
  assert.equal(await sichtbar(s, 'memo'), false);
  assert.equal(await h.fokus(s), 'feld', 'the field has the focus back');
  await k.press('F10');
  await k.press('ArrowLeft');
  await k.press('Enter');
  assert.equal(await fokus(s), 'Aufhören');
  await k.press('Enter');
  assert.ok(await sichtbar(s, 'beendet'));
  assert.equal(await fokus(s), 'Wieder starten');
  await k.press('Enter');
  assert.equal(await sichtbar(s, 'beendet'), false);
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test("access keys: Alt with a bar entry's underlined letter, then an item's letter alone", async () => {
  const s = await h.seiteOeffnen(browser);
  const k = s.page.keyboard;
  const alt = async (taste) => {
    await k.down('Alt');
    await k.press(taste);
    await k.up('Alt');
  };
  // In the order of the bar, each entry followed by its menu's items.
  assert.equal(
    await s.page.evaluate(() =>
      [...document.querySelectorAll('#menu u')].map((u) => u.textContent).join(''),
    ),
    'NaAWGEAIBA',
  );
  await alt('g');
  assert.equal(await h.fokus(s), 'EIn', 'Alt+G opens "Gitter" at its first item');
  await k.press('a');
  const aus = () =>
    s.page.evaluate(() =>
      [...document.querySelectorAll('#menu [role=menuitemradio]')]
        .find((e) => e.textContent === 'Aus')
        .getAttribute('aria-checked'),
    );
  assert.equal(await aus(), 'true', 'A chose "Aus"');
  assert.equal(await h.fokus(s), 'feld');
  await alt('i');
  assert.ok(await sichtbar(s, 'memo'), 'Alt+I runs "Info"');
  assert.equal(await h.fokus(s), 'memo');
  await k.press('Escape');
  await alt('a');
  await k.press('a');
  assert.ok(await sichtbar(s, 'scrbar'), 'Alt+A, A: "Anhalten zum Ändern "');
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});
