// Figures of the web build against a page that shows one picture, in headless Chromium (served
// by tools/web/serve.py at LH_WEB_ADDRESS): bytes transferred, time to the first frame, CPU
// while idle on the hub, and memory. Run by hand; nothing is asserted.
//   node tools/bench/web_page.js
'use strict';

const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '../..');
const build = process.env.LH_WEB_BUILD || path.join(root, 'build-web');
const { chromium } = require(path.join(build, 'node/node_modules/playwright-core'));
const address = process.env.LH_WEB_ADDRESS || 'http://127.0.0.1:8080/';
const kIdleSeconds = 10;

async function measure(browser, url, ready) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Performance.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  const started = Date.now();
  await page.goto(url);
  await ready(page);
  const firstFrame = Date.now() - started;
  await page.waitForTimeout(2000);
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === name).value;
  const busyBefore = await metric('TaskDuration');
  await page.waitForTimeout(kIdleSeconds * 1000);
  const busy = (await metric('TaskDuration')) - busyBefore;
  const heap = await metric('JSHeapUsedSize');
  const wasm = await page.evaluate(() => (globalThis.HEAP8 ? HEAP8.length : 0));
  await context.close();
  return { bytes, firstFrame, cpu: busy / kIdleSeconds, memory: heap + wasm };
}

(async () => {
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader'],
  });
  const reference = await measure(browser, address + 'reference.html',
    (page) => page.waitForFunction(() => document.querySelector('img').complete));
  const game = await measure(browser, address + '?seed=3&nocache&windowed', async (page) => {
    await new Promise((resolve) => page.on('console', (m) => {
      if (/First frame presented/.test(m.text())) resolve();
    }));
  });
  await browser.close();
  const row = (name, r) => console.log(`${name.padEnd(10)} ${(r.bytes / 1e6).toFixed(2).padStart(7)} MB  ` +
    `${String(r.firstFrame).padStart(6)} ms  ${(100 * r.cpu).toFixed(1).padStart(6)} % CPU  ` +
    `${(r.memory / 1e6).toFixed(1).padStart(7)} MB`);
  console.log('page       transfer   first frame   idle CPU   memory (JS heap + wasm)');
  row('reference', reference);
  row('game', game);
})();
