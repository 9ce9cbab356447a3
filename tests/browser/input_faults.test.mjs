// What a first-time user meets with the mouse and the keyboard on the page of ortaq-host
// serve, in Debian's Chromium: a click lands under the pointer at any window size, menus stay
// in the window and close on Escape, Return gives the tool's options, Escape answers the
// window on top, each control is drawn once, the panel moves and folds, and the status bar
// speaks French.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { openHostPage } from './host_server.mjs';

const artifacts = 'build/browser';
mkdirSync(artifacts, { recursive: true });

const small = { width: 800, height: 600 };
const large = { width: 1400, height: 1000 };

// Runs BODY with a fresh server and its page at VIEWPORT.
async function withPage(viewport, body) {
  const host = await openHostPage({ viewport });
  try {
    await body(host);
  } finally {
    await host.close();
  }
}

async function recorded(host) {
  const text = await (await fetch(host.url + 'scenario', { headers: { Cookie: host.cookie } })).text();
  return text.split('\n').filter((line) => line && !line.startsWith('#'));
}

function paths(state) {
  const found = [];
  const walk = (art) => art.forEach((a) => (a.type === 'path' ? found.push(a) : walk(a.art)));
  state.document.layers.forEach((layer) => walk(layer.art));
  return found.filter((p) => !p.guide);
}

async function takeTool(host, name) {
  await host.page.click(`.tool[data-tool="${name}"]`);
  await host.settled();
}

// Draws a quadrilateral with the plug-in's tool by four clicks at artboard pixels.
async function drawQuadrilateral(host) {
  await takeTool(host, 'Outil Ortaq');
  const box = await host.page.locator('#artboard').boundingBox();
  for (const [h, v] of [[60, 60], [260, 70], [250, 260], [70, 240]]) {
    await host.page.mouse.click(box.x + h, box.y + v);
  }
  await host.settled();
}

function inside(rect, room) {
  return rect.x >= room.x && rect.y >= room.y &&
         rect.x + rect.width <= room.x + room.width && rect.y + rect.height <= room.y + room.height;
}

test('a click lands where the pointer is, the first one after the page opens, at every window size', async () => {
  for (const viewport of [small, { width: 560, height: 420 }, large]) {
    await withPage(viewport, async (host) => {
      const { page } = host;
      // The artboard as the user sees it before touching it: inside the window, and the
      // host's view exactly its size.
      const box = await page.locator('#artboard').boundingBox();
      const window_ = { x: 0, y: 0, ...viewport };
      assert.ok(inside(box, window_), `${JSON.stringify(box)} in ${JSON.stringify(viewport)}`);
      const { view } = await host.state();
      assert.deepEqual(view.size, [Math.round(box.width), Math.round(box.height)]);
      const artwork = ([h, v]) => [view.origin[0] + h / view.zoom, view.origin[1] - v / view.zoom];

      await page.locator('.tool[data-tool="Outil Ortaq"]').click();
      const pixels = [[40, 50], [box.width - 300, 80], [box.width - 320, box.height - 40], [60, box.height - 60]];
      for (const [h, v] of pixels) await page.mouse.click(box.x + h, box.y + v);
      await host.settled();
      assert.deepEqual(await page.locator('#artboard').boundingBox(), box, 'the artboard stays put');
      const [drawn] = paths(await host.state());
      const vertices = drawn.segments.map((s) => s.p);
      for (const pixel of pixels) {
        const [x, y] = artwork(pixel);
        assert.ok(vertices.some((p) => Math.abs(p[0] - x) <= 0.5 && Math.abs(p[1] - y) <= 0.5),
                  `${JSON.stringify(viewport)}: clicked (${x}, ${y}), vertices ${JSON.stringify(vertices)}`);
      }
    });
  }
});

test('the menu bar holds on one line, and the file commands open inside the window, at small sizes', async () => {
  for (const viewport of [small, { width: 560, height: 420 }]) {
    await withPage(viewport, async (host) => {
      const { page } = host;
      const bar = await page.locator('#menubar').boundingBox();
      for (const title of await page.locator('#menubar > .brand, #menubar .menu > .title').all()) {
        const box = await title.boundingBox();
        assert.ok(inside(box, bar), `${JSON.stringify(viewport)}: ${await title.textContent()} ${JSON.stringify(box)}`);
      }
      await page.click('#file-menu .title');
      const room = { x: 0, y: 0, ...viewport };
      for (const entry of await page.locator('#file-menu .entry').all()) {
        assert.ok(inside(await entry.boundingBox(), room), `${JSON.stringify(viewport)}: ${await entry.textContent()}`);
      }
      await page.screenshot({ path: join(artifacts, `file-menu-${viewport.width}.png`) });
    });
  }
});

test('the panel\'s flyout menu opens inside the window, under its button or above it', async () => {
  await withPage(small, async (host) => {
    const { page } = host;
    await takeTool(host, 'Outil Ortaq');
    const panel = page.locator('.dialog.floating');
    const list = panel.locator('.flyout .menu-list');
    const room = { x: 0, y: 0, ...small };
    await panel.locator('.flyout > button').click();
    assert.ok(inside(await list.boundingBox(), room), JSON.stringify(await list.boundingBox()));
    await page.screenshot({ path: join(artifacts, 'flyout-800x600.png') });
    // Its entries are clicked: the first kind of quadrilateral is chosen.
    await panel.locator('.flyout .entry', { hasText: 'Quelconque' }).click();
    await host.settled();
    assert.equal((await recorded(host)).at(-1), 'panel menu 0');

    // The panel dragged to the bottom of the window: its menu opens above the button.
    const title = await panel.boundingBox();
    await page.mouse.move(title.x + 40, title.y + 8);
    await page.mouse.down();
    await page.mouse.move(200, small.height - 20, { steps: 5 });
    await page.mouse.up();
    const button = await panel.locator('.flyout > button').boundingBox();
    await panel.locator('.flyout > button').click();
    const opened = await list.boundingBox();
    assert.ok(inside(opened, room), JSON.stringify(opened));
    assert.ok(opened.y + opened.height <= button.y + 1, `${JSON.stringify(opened)} above ${JSON.stringify(button)}`);
  });
});

test('Return on the artboard gives the current tool\'s options; in a field it is the field\'s', async () => {
  await withPage(large, async (host) => {
    const { page } = host;
    await takeTool(host, 'Outil Ortaq');
    await page.locator('#artboard').focus();
    await page.keyboard.press('Enter');
    // The plug-in's tool answers with its preferences.
    await page.locator('#modal-layer .dialog.modal').waitFor();
    assert.equal((await recorded(host)).at(-1), 'options');
    await page.click('#modal-layer [data-item="2"]');
    await page.locator('#modal-layer').waitFor({ state: 'hidden' });

    await drawQuadrilateral(host);
    const field = page.locator('.dialog.floating input[data-item]:not([disabled])').first();
    await field.fill('40');
    await field.press('Enter');
    await host.settled();
    assert.match((await recorded(host)).at(-1), /^panel type \d+ 40$/);
    assert.equal((await host.state()).dialogs.filter((d) => d.kind === 'modal').length, 0);
  });
});

test('Escape closes an open menu and only that; on a window it answers as the window\'s own button', async () => {
  await withPage(large, async (host) => {
    const { page } = host;
    const before = await recorded(host);
    for (const opener of ['#file-menu .title', '#edit-menu .title', '#menus .menu .title >> text=Aide', '.dialog.floating .flyout > button']) {
      await page.click(opener);
      assert.equal(await page.locator('.open').count(), 1, opener);
      await page.keyboard.press('Escape');
      assert.equal(await page.locator('.open').count(), 0, opener);
    }
    await host.settled();
    assert.deepEqual(await recorded(host), before);

    // The preferences' cancel button; the About box has only its contact line, its default
    // button.
    await takeTool(host, 'Outil Ortaq');
    const windows = [
      ['the preferences', 'dialog click 2', async () => {
        await page.click('.dialog.floating .flyout > button');
        await page.click('.dialog.floating .flyout .entry >> text=Préférences');
      }],
      ['the About box', 'dialog click 1', async () => {
        await page.click('#menus .menu .title >> text=Aide');
        await page.hover('text=À propos des KVT•Outils…');
        await page.click('text=KVT.Ortaq…');
      }],
    ];
    for (const [what, answer, open] of windows) {
      await open();
      await page.locator('#modal-layer .dialog.modal').waitFor();
      await page.keyboard.press('Escape');
      await page.locator('#modal-layer').waitFor({ state: 'hidden' });
      assert.equal((await recorded(host)).at(-1), answer, what);
      assert.equal((await host.state()).dialogs.filter((d) => d.kind === 'modal').length, 0, what);
    }
  });
});

// Whether what shows over CONTROL's box is drawn once: by the control alone or by the
// dialog's picture alone, never the one through the other.
async function drawnOnce(page, control) {
  const clip = await control.boundingBox();
  const picture = control.locator('xpath=../*[local-name()="svg"]');
  const shot = () => page.screenshot({ clip });
  const both = await shot();
  await picture.evaluate((svg) => { svg.style.visibility = 'hidden'; });
  const controlAlone = await shot();
  await picture.evaluate((svg) => { svg.style.visibility = ''; });
  await control.evaluate((element) => { element.style.visibility = 'hidden'; });
  const pictureAlone = await shot();
  await control.evaluate((element) => { element.style.visibility = ''; });
  return both.equals(controlAlone) || both.equals(pictureAlone);
}

test('each field shows one number and each slider one thumb, enabled or not', async () => {
  await withPage(large, async (host) => {
    const { page } = host;
    await drawQuadrilateral(host);
    const drawnTwice = [];
    for (const tool of ['Outil Ortaq', 'Adobe Selection Tool']) {
      await takeTool(host, tool);
      await page.mouse.move(5, large.height - 5);
      await page.evaluate(() => document.activeElement.blur());
      for (const control of await page.locator('.dialog.floating :is(input, select).control').all()) {
        if (!(await drawnOnce(page, control))) {
          drawnTwice.push(await control.evaluate((e) => `${e.type} ${e.dataset.item}${e.disabled ? ' (disabled)' : ''}`));
        }
      }
    }
    await page.locator('.dialog.floating').screenshot({ path: join(artifacts, 'panel-disabled.png') });
    // Both kinds were met, and some disabled.
    assert.ok(await page.locator('.dialog.floating input[type=range]').count() > 0);
    assert.ok(await page.locator('.dialog.floating input.control[disabled]:not([type=range])').count() > 0);
    assert.deepEqual(drawnTwice, []);
  });
});

test('the panel moves by its title bar, stays in the window, and folds so as not to hide a small window', async () => {
  await withPage(small, async (host) => {
    const { page } = host;
    const panel = page.locator('.dialog.floating');
    const room = await page.locator('#canvas').boundingBox();
    // At this size it opens folded to its title bar, at the right edge.
    let box = await panel.boundingBox();
    assert.ok(box.width * box.height < 0.05 * room.width * room.height, JSON.stringify(box));
    assert.ok(box.x + box.width > room.x + room.width - 20, JSON.stringify(box));
    await panel.locator('.fold').click();
    box = await panel.boundingBox();
    assert.ok(box.height > 200, JSON.stringify(box));

    // Dragged by its title bar, it follows the pointer, and the host hears nothing of it.
    const before = await recorded(host);
    await page.mouse.move(box.x + 30, box.y + 6);
    await page.mouse.down();
    await page.mouse.move(box.x - 270, box.y + 136, { steps: 6 });
    await page.mouse.up();
    const moved = await panel.boundingBox();
    assert.ok(Math.abs(moved.x - (box.x - 300)) <= 1 && Math.abs(moved.y - (box.y + 130)) <= 1,
              `${JSON.stringify(box)} to ${JSON.stringify(moved)}`);
    await host.settled();
    assert.deepEqual(await recorded(host), before);
    await page.screenshot({ path: join(artifacts, 'panel-moved.png') });

    // Dragged beyond the window, it stays inside, and stays there when the window shrinks.
    await page.mouse.move(moved.x + 30, moved.y + 6);
    await page.mouse.down();
    await page.mouse.move(small.width + 400, small.height + 300, { steps: 6 });
    await page.mouse.up();
    assert.ok(inside(await panel.boundingBox(), room), JSON.stringify(await panel.boundingBox()));
    await page.setViewportSize({ width: 640, height: 480 });
    const shrunk = await page.locator('#canvas').boundingBox();
    assert.ok(inside(await panel.boundingBox(), shrunk), JSON.stringify(await panel.boundingBox()));

    // A double click on its title bar folds it again; its place is kept.
    const unfolded = await panel.boundingBox();
    await page.mouse.dblclick(unfolded.x + 30, unfolded.y + 6);
    const folded = await panel.boundingBox();
    assert.deepEqual([folded.x, folded.y], [unfolded.x, unfolded.y]);
    assert.ok(folded.height < 30, JSON.stringify(folded));

    // The page reloaded finds it where the user left it, folded as it was; what the browser
    // kept spoiled, it opens at its first place again.
    await page.reload();
    await panel.waitFor();
    assert.deepEqual(await panel.boundingBox(), folded);
    const name = await panel.getAttribute('data-dialog');
    for (const spoiled of ['[["' + name + '", {', JSON.stringify([[name, { collapsed: false, left: 'x', top: 4 }]])]) {
      await page.evaluate((kept) => localStorage.setItem('ortaq.panelPlaces', kept), spoiled);
      await page.reload();
      await panel.waitFor();
      const first = await panel.boundingBox();
      assert.ok(first.x + first.width > shrunk.x + shrunk.width - 20, `${spoiled}: ${JSON.stringify(first)}`);
    }
  });
  // A large window has room for it: it opens whole.
  await withPage(large, async (host) => {
    assert.ok((await host.page.locator('.dialog.floating').boundingBox()).height > 200);
  });
});

test('the status bar tells the user in French what the host said, its own words in the tooltip', async () => {
  await withPage(large, async (host) => {
    const { page } = host;
    const message = page.locator('#message');
    const board = await page.locator('#artboard').boundingBox();
    const cases = [
      ['Ctrl+Z with nothing done', /^Rien à annuler\.$/, /there is nothing to undo/,
        () => page.keyboard.press('Control+z')],
      ['a click with the Pen tool', /^L’outil en main n’agit pas sur le dessin/, /is not the plug-in's/,
        async () => {
          await takeTool(host, 'Adobe Pen Tool');
          await page.mouse.click(board.x + 300, board.y + 300);
        }],
      ['Escape with nothing selected', /^Rien n’est sélectionné : la touche Échap ne fait rien\.$/, /nothing is selected/,
        async () => {
          await takeTool(host, 'Adobe Selection Tool');
          await page.locator('#artboard').focus();
          await page.keyboard.press('Escape');
        }],
      ['a field given words', /^« deux » n’est pas un nombre : le champ garde sa valeur\.$/, /is not a number/,
        async () => {
          await drawQuadrilateral(host);
          const field = page.locator('.dialog.floating input[data-item]:not([disabled])').first();
          await field.fill('deux');
          await field.press('Enter');
        }],
      ['a file that is not a drawing', /^Ce fichier n’est pas un dessin/, /not a drawing file/,
        () => page.setInputFiles('#drawing-file', {
          name: 'autre.svg', mimeType: 'image/svg+xml', buffer: Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"/>'),
        })],
      ['any other message', /^L’hôte n’a pas effectué cette action\.$/, /a message the page has never seen$/,
        () => page.evaluate(() => say(['page:3: a message the page has never seen']))],
    ];
    for (const [what, french, english, doIt] of cases) {
      await doIt();
      await host.settled();
      assert.match(await message.textContent(), french, what);
      assert.match(await message.getAttribute('title'), english, what);
    }
  });
});
