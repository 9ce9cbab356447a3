// Starts `ortaq-host serve` on a free port for a browser test, and waits for its end; opens
// its page in Debian's Chromium.
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

export const hostProgram = process.env.ORTAQ_HOST || 'build/default/bin/ortaq-host';

// The server with OPTIONS; ADDRESS resolves to the address it prints to open, which carries
// the session's token.
export function startServer(options = []) {
  const child = spawn(hostProgram, ['serve', '--port', '0', ...options], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  child.stderr.on('data', (data) => { errors += data; });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  const address = new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (data) => {
      out += data;
      const found = /http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]{32}/.exec(out);
      if (found) resolve(found[0]);
    });
    exited.then((code) => reject(new Error(`ortaq-host serve ended (${code}): ${errors}`)));
  });
  return { child, address, exited, errors: () => errors };
}

// What a client other than the browser needs to be the page: the server's root, and the
// cookie the browser gets by opening ADDRESS.
export function asThePage(address) {
  const opened = new URL(address);
  return {
    root: new URL('/', opened).href,
    cookie: `ortaq_token_${opened.port}=${opened.searchParams.get('token')}`,
  };
}

// A server started with SERVEROPTIONS and its page opened in Debian's Chromium at VIEWPORT,
// once the plug-in's tool and panel are on it. STATE reads the host's whole state; SETTLED
// waits until every action the page queued has been answered; CLOSE ends both.
export async function openHostPage({ serverOptions = [], viewport = { width: 1400, height: 1000 } } = {}) {
  const server = startServer(serverOptions);
  const address = await server.address;
  const { root: url, cookie } = asThePage(address);
  const browser = await chromium.launch({
    executablePath: process.env.ORTAQ_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'],
  });
  const page = await browser.newPage({ viewport });
  page.on('pageerror', (error) => { throw error; });
  await page.goto(address);
  await page.locator('.tool img').waitFor();
  await page.locator('.dialog.floating').waitFor();
  return {
    server, browser, page, address, url, cookie,
    state: async () => (await fetch(url + 'state', { headers: { Cookie: cookie } })).json(),
    settled: () => page.waitForFunction(() => window.ortaqIdle()),
    close: async () => {
      await browser.close();
      if (server.child.exitCode === null) server.child.kill('SIGINT');
    },
  };
}
