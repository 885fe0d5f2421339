// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the page's field, with real input: placing, dragging (also
// beyond the field, the pointer held), deleting, the crosshair, the other
// buttons, no context menu, and the full-table message.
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

const cursor = (s) =>
  s.page.evaluate(() => document.getElementById('feld').style.cursor || 'default');

test('places, drags and deletes entries, with the crosshair over them', async () => {
  const s = await h.seiteOeffnen(browser);
  await h.klick(s, 200, 150, 'links');
  await h.klick(s, 400, 300, 'rechts');
  assert.ok(
    await h.warten(async () => h.zaehlen(await h.feldPixel(s), 200, 150, 5, h.Rot) >= 10),
    'a red source',
  );
  assert.ok(
    await h.warten(async () => h.zaehlen(await h.feldPixel(s), 400, 300, 5, h.Gruen) >= 10),
    'a green target',
  );

  await h.bewegen(s, 202, 151);
  assert.ok(
    await h.warten(async () => (await cursor(s)) === 'crosshair'),
    'the crosshair over an entry',
  );
  await h.bewegen(s, 600, 500);
  assert.ok(await h.warten(async () => (await cursor(s)) === 'default'), 'the arrow elsewhere');

  await h.ziehen(s, 200, 150, 260, 220);
  assert.ok(
    await h.warten(async () => {
      const b = await h.feldPixel(s);
      return h.zaehlen(b, 260, 220, 2, h.Rot) >= 4 && h.zaehlen(b, 200, 150, 2, h.Rot) === 0;
    }),
    'the source moved under the pointer',
  );

  // Released over the menu bar, 3 pixels above the field: the field still
  // gets the moves and the release, and the lower end of the cross (from
  // y - 5 up to, not including, y + 5) shows in rows 0 and 1.
  await h.ziehen(s, 260, 220, 260, -3);
  assert.ok(
    await h.warten(async () => {
      const b = await h.feldPixel(s);
      return h.zaehlen(b, 260, 220, 3, h.Rot) === 0 && [0, 1].every((y) => b.bei(260, y) === h.Rot);
    }),
    'the source left the field upwards',
  );

  // The middle button only erases; the right one deletes.
  await h.klick(s, 400, 300, 'mitte');
  await h.klick(s, 400, 300, 'rechts');
  assert.ok(
    await h.warten(async () => h.zaehlen(await h.feldPixel(s), 400, 300, 6, h.Gruen) === 0),
    'the target is gone',
  );
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('the field has no context menu and the middle button deletes nothing', async () => {
  const s = await h.seiteOeffnen(browser);
  await s.page.evaluate(() => {
    window.__kontext = [];
    window.addEventListener('contextmenu', (e) => window.__kontext.push(e.defaultPrevented));
  });
  await h.klick(s, 300, 300, 'links');
  assert.ok(await h.warten(async () => h.zaehlen(await h.feldPixel(s), 300, 300, 5, h.Rot) >= 10));
  // The rules learn what lies under the pointer from its moves, and Firefox
  // sends none for a move to where the pointer already is: away and back, so
  // that the middle press is over the source.
  await h.bewegen(s, 340, 300);
  await h.bewegen(s, 300, 300);
  assert.ok(
    await h.warten(async () => (await cursor(s)) === 'crosshair'),
    'the pointer over the source',
  );
  await h.klick(s, 300, 300, 'mitte');
  await h.klick(s, 500, 300, 'rechts');
  assert.deepEqual(await s.page.evaluate(() => window.__kontext), [true]);
  await new Promise((r) => setTimeout(r, 100));
  assert.ok(h.zaehlen(await h.feldPixel(s), 300, 300, 5, h.Rot) >= 10, 'the source is still there');
  await s.page.close();
});

test('a pointer that stands still moves nothing on the field: not as it comes in, nor as a menu closes over it', async () => {
  const s = await h.seiteOeffnen(browser, { vorbereiten: [h.mitschreiben] });
  const bewegungen = () =>
    s.page.evaluate(() => window.ifeldMitschrift.filter((a) => a[0] === 'bewegung').length);
  await h.bewegen(s, 300, 200);
  await h.bewegen(s, 310, 200);
  assert.ok(await h.warten(async () => (await bewegungen()) >= 2));
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(await bewegungen(), 2, 'one call for each move into and over the field');
  // The entry lies over the field: the pointer stays where it was as the
  // menu closes.
  await h.menu(s, 'Gitter', 'Aus');
  assert.ok(await h.warten(async () => (await h.feldPixel(s)).bei(25, 60) === h.Weiss));
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(await bewegungen(), 2, 'no call as the menu closed');
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('a second button pressed and released while the left one holds the pointer beyond the field reaches the field', async () => {
  const s = await h.seiteOeffnen(browser);
  const text = () => s.page.evaluate(() => document.getElementById('feldtext').textContent);
  // Left down on the field, then over the menu bar (device pixel row -19 of
  // the field), the right button pressed and released there, the left
  // released: a source where the left went down, a target where the right
  // did.
  await h.bewegen(s, 233, 300);
  await h.druecken(s, 'links');
  await h.bewegen(s, 540, -19);
  await h.druecken(s, 'rechts');
  await h.loslassen(s, 'rechts');
  await h.loslassen(s, 'links');
  assert.ok(await h.warten(async () => /^1 Quelle, 1 Ziel,/.test(await text())), await text());
  await s.page.close();
});

test('a move with two buttons held is a movement, and each press and release is one call', async () => {
  const s = await h.seiteOeffnen(browser, { vorbereiten: [h.mitschreiben] });
  const eingaben = () =>
    s.page.evaluate(() =>
      window.ifeldMitschrift.filter((a) => ['bewegung', 'runter', 'hoch'].includes(a[0])),
    );
  await h.bewegen(s, 300, 200);
  await h.druecken(s, 'mitte');
  await h.druecken(s, 'links');
  await h.bewegen(s, 320, 210);
  await h.loslassen(s, 'links');
  await h.loslassen(s, 'mitte');
  assert.ok(await h.warten(async () => (await eingaben()).length >= 6));
  await new Promise((r) => setTimeout(r, 100));
  assert.deepEqual(await eingaben(), [
    ['bewegung', 300, 200],
    ['runter', 1, 300, 200],
    ['runter', 0, 300, 200],
    ['bewegung', 320, 210],
    ['hoch', 0, 320, 210],
    ['hoch', 1, 320, 210],
  ]);
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});

test('one entry more than 100 shows the message; the animation goes on; Return, Escape and OK close it', async () => {
  const s = await h.seiteOeffnen(browser);
  for (let j = 0; j < 10; ++j)
    for (let i = 0; i < 10; ++i)
      await h.klick(s, 60 + 70 * i, 60 + 50 * j, (i + j) % 2 ? 'rechts' : 'links');
  const offen = () => s.page.evaluate(() => document.getElementById('meldung').open);
  assert.equal(await offen(), false);
  for (const schliessen of ['Enter', 'Escape', 'OK']) {
    await h.klick(s, 820, 560, 'links');
    assert.ok(await h.warten(offen), 'the message opens');
    assert.deepEqual(
      await s.page.evaluate(() => [
        document.getElementById('meldungstext').textContent,
        document.getElementById('meldungstitel').textContent,
        [...document.querySelectorAll('#meldung button')].map((b) => b.textContent),
      ]),
      ['nicht mehr als 100 Zeiger!', 'Interferenzfeld', ['OK']],
    );
    const vorher = h.pixelHash(await h.feldPixel(s));
    assert.ok(
      await h.warten(async () => h.pixelHash(await h.feldPixel(s)) !== vorher),
      'ticks go on meanwhile',
    );
    if (schliessen === 'OK') await (await s.page.$('#meldungok')).click();
    else await s.page.keyboard.press(schliessen);
    assert.ok(await h.warten(async () => !(await offen())), `${schliessen} closes it`);
    assert.ok(
      await h.warten(async () => (await h.fokus(s)) === 'feld'),
      `the field has the focus again after ${schliessen}`,
    );
  }
  // The focus moved on at once, before the dialog's close event came (as
  // F10 typed right after Return can): it stays where it went.
  await h.klick(s, 820, 560, 'links');
  assert.ok(await h.warten(offen), 'the message opens');
  await s.page.evaluate(() => {
    document.getElementById('meldungok').click();
    document.querySelector('#menu button').focus();
  });
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(await h.fokus(s), 'Neu starten', 'the menu bar keeps the focus');
  // A press that opens it and is still held: its button has the focus all
  // the same, and Return closes it.
  await h.bewegen(s, 820, 560);
  await h.druecken(s);
  assert.ok(await h.warten(offen), 'the message opens');
  assert.ok(
    await h.warten(() => s.page.evaluate(() => document.activeElement.id === 'meldungok')),
    'its button has the focus',
  );
  await s.page.keyboard.press('Enter');
  assert.ok(await h.warten(async () => !(await offen())), 'Return closes it');
  await h.loslassen(s);
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(h.zaehlen(await h.feldPixel(s), 820, 560, 6, h.Rot), 0, 'nothing was placed');
  assert.deepEqual(s.fehler, []);
  await s.page.close();
});
