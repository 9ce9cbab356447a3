// What a pointer move costs the user of ortaq-host serve in Chromium, over a drawing of one
// quadrilateral and over one of 10,000: the time from the event to the next frame after its
// answer is shown, and the size of the answers. The pointer goes on and off a vertex of the
// quadrilateral the plug-in drew, so that each move changes the plug-in's cursor.
// Printed, never asserted (the server's own share is bench/serve_bench.cpp's).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { hostProgram, openHostPage } from './host_server.mjs';
import { percentile } from './percentile.mjs';

const artifacts = 'build/browser';
const work = mkdtempSync(join(tmpdir(), 'ortaq-pointer-'));
const moves = 200;

before(() => mkdirSync(artifacts, { recursive: true }));

// The quadrilateral the plug-in draws, and where the pointer goes on and off it.
const corners = [[100, 680], [300, 690], [290, 800], [110, 790]];
const pointerAt = [corners[0], [450, 740]];

// A drawing file of COUNT figures, made by play: the plug-in's quadrilateral at the bottom
// of the paint order, then squares of 3 points a side in rows of 100 below it.
function drawing(count) {
  const lines = ['start', 'select-tool', ...corners.map(([x, y]) => `click ${x} ${y}`)];
  for (let k = 0; k < count - 1; ++k) {
    const [x, y] = [40 + (k % 100) * 5, 20 + Math.floor(k / 100) * 6];
    lines.push(`add-path ${x} ${y} ${x + 3} ${y} ${x + 3} ${y + 3} ${x} ${y + 3}`);
  }
  const file = join(work, `${count}.svg`);
  lines.push(`save "${file}"`);
  const scenario = join(work, `${count}.scn`);
  writeFileSync(scenario, lines.join('\n') + '\n');
  execFileSync(hostProgram, ['play', scenario]);
  return file;
}

// Where the artwork point (X, Y) of the view VIEW is on the page, whose artboard is at BOX.
function onPage([x, y], view, box) {
  return [box.x + (x - view.origin[0]) * view.zoom, box.y + (view.origin[1] - y) * view.zoom];
}

// Until the page has framed N pointer moves since its stats were forgotten.
function framed(page, n) {
  return page.waitForFunction((count) => window.ortaqStats.framed.length >= count, n);
}

function forgetStats(page) {
  return page.evaluate(() => { window.ortaqStats.framed = []; window.ortaqStats.bytes = []; window.ortaqStats.answered = []; window.ortaqStats.shown = []; });
}

// The page's stats over MOVES pointer moves, the plug-in's tool in hand, each waited for
// until its frame, in a session opened on FILE; SCREENSHOT keeps the page at the end.
async function pointerStats(file, screenshot) {
  const host = await openHostPage({ serverOptions: ['--open', file] });
  const { page } = host;
  try {
    await page.click('.tool[data-tool="Outil Ortaq"]');
    await host.settled();
    const { view } = await host.state();
    const box = await page.locator('#artboard').boundingBox();
    const [vertex, off] = pointerAt.map((point) => onPage(point, view, box));
    // The measure is of a hover: the vertex is under the pointer there.
    await forgetStats(page);
    await page.mouse.move(...vertex);
    await framed(page, 1);
    const cursor = await page.locator('#artboard .surface').evaluate((e) => e.style.cursor);
    assert.match(cursor, /\/cursor\/20003\b/);
    await forgetStats(page);
    for (let k = 0; k < moves; ++k) {
      await page.mouse.move(...(k % 2 === 0 ? off : vertex));
      await framed(page, k + 1);
    }
    await page.screenshot({ path: join(artifacts, screenshot) });
    return await page.evaluate(() => window.ortaqStats);
  } finally {
    await host.close();
    await host.server.exited;
  }
}

for (const count of [1, 10000]) {
  test(`pointer moves over ${count} figure(s): time to the screen, size of the answers`,
    async (t) => {
      const stats = await pointerStats(drawing(count), `pointer_speed_${count}.png`);
      assert.equal(stats.framed.length, moves);
      // Where the time goes: to the answer, to the screen updated, to the next frame.
      const spread = (times) => `median ${percentile(times, 0.5).toFixed(1)} ms, 95th ` +
        `percentile ${percentile(times, 0.95).toFixed(1)} ms`;
      const report =
        `${count} figure(s), ${moves} pointer moves: event to next frame ` +
        `${spread(stats.framed)}; to the answer ${spread(stats.answered)}; to the screen ` +
        `updated ${spread(stats.shown)}; answer median ${percentile(stats.bytes, 0.5)} bytes`;
      t.diagnostic(report);
      console.log(report);
      writeFileSync(join(artifacts, `pointer_speed_${count}.txt`), report + '\n');
    });
}
