// One host, two pages in Chromium: what one does shows in the other without it acting; a
// page reloaded in the middle of a drag lets the host's button go, so that drawing goes on
// with no action refused and the saved scenario replays to the same state.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { hostProgram, openHostPage } from './host_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'ortaq-tabs-'));

let host;  // the server, the first page and their helpers
let first;
let second;
const refused = [];  // every action a page sent that the host refused

function listenForRefusals(page) {
  page.on('response', (response) => {
    if (response.url().endsWith('/action') && response.status() === 409) refused.push(response);
  });
}

before(async () => {
  host = await openHostPage({
    serverOptions: ['--prefs', join(work, 'prefs.json')],
    viewport: { width: 1200, height: 900 },
  });
  first = host.page;
  listenForRefusals(first);
  // A second page, opened at the address the server printed, as the first was.
  second = await host.browser.newPage({ viewport: { width: 1200, height: 900 } });
  second.on('pageerror', (error) => { throw error; });
  listenForRefusals(second);
  await second.goto(host.address);
  await second.locator('.dialog.floating').waitFor();
});

after(async () => {
  await host?.close();
});

async function settled(page) {
  await page.waitForFunction(() => window.ortaqIdle());
}

function drawnPaths(state) {
  const found = [];
  const walk = (art) => art.forEach((a) => (a.type === 'path' ? found.push(a) : walk(a.art)));
  state.document.layers.forEach((layer) => walk(layer.art));
  return found.filter((p) => !p.guide);
}

// The paths a page shows, as it draws them.
function shownPaths(page) {
  return page.locator('#artboard svg path[stroke="#000000"]').count();
}

async function clickCorners(page, corners) {
  const box = await page.locator('#artboard').boundingBox();
  for (const [h, v] of corners) await page.mouse.click(box.x + h, box.y + v);
  await settled(page);
}

test('a figure drawn in one page shows in the other, which did nothing', async () => {
  await first.click('.tool[data-tool="Outil Ortaq"]');
  await settled(first);
  const before = await shownPaths(second);
  await clickCorners(first, [[150, 250], [420, 270], [440, 560], [120, 520]]);
  assert.equal(drawnPaths(await host.state()).length, 1);
  // Pushed to the second page: it shows the figure and the tool in hand without a request
  // of its own.
  await second.waitForFunction((n) => document.querySelectorAll(
    '#artboard svg path[stroke="#000000"]').length === n + 1, before, { timeout: 2000 });
  assert.equal(await second.locator('.tool.current').getAttribute('data-tool'), 'Outil Ortaq');
  // Their panels agree, field by field.
  const fields = (page) => page.locator('.dialog.floating input').evaluateAll(
    (inputs) => inputs.map((i) => i.value));
  assert.deepEqual(await fields(second), await fields(first));
});

test('a page reloaded in the middle of a drag lets the button go; drawing goes on', async () => {
  const box = await first.locator('#artboard').boundingBox();
  // Press on the figure's third vertex and drag it, then reload with the button still down.
  await first.mouse.move(box.x + 440, box.y + 560);
  await first.mouse.down();
  await first.mouse.move(box.x + 470, box.y + 590, { steps: 5 });
  await settled(first);
  await first.reload();
  await first.locator('.dialog.floating').waitFor();
  await first.mouse.up();
  // A second figure, clicked on the reloaded page.
  await clickCorners(first, [[600, 250], [800, 250], [800, 400], [600, 400]]);
  assert.deepEqual(refused.map((r) => r.url()), []);
  const state = await host.state();
  assert.equal(drawnPaths(state).length, 2);
  // The drag ended where it was when the page went: the vertex stays where it was dragged.
  const scenario = await (await fetch(host.url + 'scenario', { headers: { Cookie: host.cookie } })).text();
  assert.match(scenario, /^up [-\d.e+]+ [-\d.e+]+$/m);
  const saved = join(work, 'tabs.scn');
  writeFileSync(saved, scenario);
  const replayed = join(work, 'replayed.json');
  execFileSync(hostProgram, ['play', saved, '--json', replayed], { stdio: 'pipe' });
  assert.deepEqual(JSON.parse(readFileSync(replayed, 'utf8')).document, state.document);
  // And the other page shows both figures.
  await second.waitForFunction(() => document.querySelectorAll(
    '#artboard svg path[stroke="#000000"]').length === 2, null, { timeout: 2000 });
});
