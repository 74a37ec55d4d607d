// The web build played in Debian's Chromium through Playwright, on a server on 127.0.0.1:
// a child's tap on the house, the house bot through all eight rooms, progress kept over a
// reload, the aquarium bot's save file read back from IndexedDB by the desktop game's loader,
// the page offline, and cross-promotion from the development server once one is set (none by
// default). No console error anywhere.
//   node --test tools/web/test/browser_test.js
//   (LH_WEB_BUILD, LH_DESKTOP_BINARY, LH_CROSSAD_SERVER, LH_CHROMIUM)
'use strict';

const assert = require('node:assert/strict');
const { spawn, spawnSync, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { test, before, after } = require('node:test');

const root = path.resolve(__dirname, '../../..');
const build = process.env.LH_WEB_BUILD || path.join(root, 'build-web');
const { chromium } = require(path.join(build, 'node/node_modules/playwright-core'));
const kViewport = { width: 1280, height: 720 };

let server;
let address;
let browser;

function findChromium() {
  if (process.env.LH_CHROMIUM) {
    return process.env.LH_CHROMIUM;
  }
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Starts a program that prints the address it serves on, and hands back both; `output` gets
// every line it prints.
async function startServer(program, args, output = []) {
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const served = await new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => {
      output.push(...chunk.toString().split('\n'));
      const found = /http:\/\/127\.0\.0\.1:\d+\/?/.exec(chunk.toString());
      if (found) {
        resolve(found[0]);
      }
    });
    child.on('exit', () => reject(new Error(`${program} stopped`)));
  });
  return { child, served };
}

before(async () => {
  ({ child: server, served: address } =
    await startServer('python3', [path.join(root, 'tools/web/serve.py'), build, '0']));
  browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader'],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// A page in a fresh profile, with its console kept.
async function openPage(context, query) {
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (message) => {
    lines.push(message.text());
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(address + query);
  return { page, lines, errors };
}

async function waitForLine(page, lines, pattern, seconds) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    if (lines.some((line) => pattern.test(line))) {
      return;
    }
    await page.waitForTimeout(100);
  }
  assert.fail(`no console line ${pattern} within ${seconds} s; last lines:\n${lines.slice(-10).join('\n')}`);
}

// The data folder as the page stored it in IndexedDB (not as the running game holds it).
async function storedFile(page, name) {
  return page.evaluate(async (key) => {
    // IDBFS keeps one database per mount point, each file under its full path.
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open('/data');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const entry = await new Promise((resolve, reject) => {
      const request = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    db.close();
    return entry ? Array.from(entry.contents) : null;
  }, '/data/' + name);
}

async function waitForStoredFile(page, name) {
  for (let waited = 0; waited < 50; ++waited) {
    const bytes = await storedFile(page, name);
    if (bytes) {
      return Buffer.from(bytes);
    }
    await page.waitForTimeout(100);
  }
  assert.fail(`${name} never reached IndexedDB`);
}

// The colour the page shows at one point, from a 1x1 screenshot (a PNG of one 8-bit RGB(A) row).
async function colourAt(page, x, y) {
  const png = await page.screenshot({ clip: { x, y, width: 1, height: 1 } });
  const chunks = [];
  let colourType = 2;
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    if (type === 'IHDR') {
      colourType = png[at + 8 + 9];
    } else if (type === 'IDAT') {
      chunks.push(png.subarray(at + 8, at + 8 + length));
    }
    at += 12 + length;
  }
  const row = zlib.inflateSync(Buffer.concat(chunks));
  assert.ok(colourType === 2 || colourType === 6, `PNG colour type ${colourType}`);
  return { r: row[1], g: row[2], b: row[3] };
}

function lastLevelIn(database) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'lh-web-')), 'preferences.db');
  fs.writeFileSync(file, database);
  const script = 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute(' +
    '"select value from preferences where key=\'LastLevel\'").fetchone()[0])';
  return Number(execFileSync('python3', ['-c', script, file], { encoding: 'utf8' }).trim());
}

test('a tap on the house card opens the house', async () => {
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true, isMobile: false });
  const { page, lines, errors } = await openPage(context, '?seed=3&nocache&windowed');
  await waitForLine(page, lines, /First frame presented/, 30);
  await page.waitForTimeout(1500);
  assert.ok(lines.includes('CrossAd: no advert server set, no adverts'));
  // Above the hub's cards is sky; the house's map has its red roof there.
  const roof = { x: 577, y: 158 };
  const sky = await colourAt(page, roof.x, roof.y);
  assert.ok(sky.b > 200 && sky.r < 200, `the hub shows ${JSON.stringify(sky)} above the cards`);
  // The house card is the hub's first picture, left of the middle.
  await page.touchscreen.tap(180, 385);
  let shown = sky;
  for (let waited = 0; waited < 100 && !(shown.r > 180 && shown.b < 120); ++waited) {
    await page.waitForTimeout(100);
    shown = await colourAt(page, roof.x, roof.y);
  }
  assert.ok(shown.r > 180 && shown.b < 120, `no roof after the tap: ${JSON.stringify(shown)}`);
  // A long press opens no menu, and a finger scrolls or zooms nothing.
  const behaviour = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const press = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    canvas.dispatchEvent(press);
    return { menu: !press.defaultPrevented, touchAction: getComputedStyle(canvas).touchAction };
  });
  assert.deepEqual(behaviour, { menu: false, touchAction: 'none' });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the first tap fills the screen', async () => {
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true });
  const { page, lines, errors } = await openPage(context, '?seed=3&nocache');
  await waitForLine(page, lines, /First frame presented/, 30);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  // The grass between the hub's corner buttons.
  await page.touchscreen.tap(640, 650);
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('the house bot cleans every room, and the progress stays over a reload', async () => {
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true });
  const { page, lines, errors } = await openPage(context, '?seed=3&nocache&windowed&autoplay=house&speed=32');
  await waitForLine(page, lines, /Autoplay finished/, 240);
  for (let room = 1; room <= 8; ++room) {
    assert.ok(lines.includes(`House bot: room ${room} clean`), `room ${room} was not cleaned`);
  }
  assert.equal(lastLevelIn(await waitForStoredFile(page, 'preferences.db')), 8);
  lines.length = 0;
  await page.goto(address + '?seed=3&nocache&windowed');
  await waitForLine(page, lines, /First frame presented/, 30);
  const seen = await page.evaluate(() => Array.from(FS.readFile('/data/preferences.db')));
  assert.equal(lastLevelIn(Buffer.from(seen)), 8);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the aquarium bot saves a file that the desktop game reads back', async (t) => {
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true });
  const { page, lines, errors } = await openPage(context, '?seed=3&nocache&windowed&autoplay=aquarium&speed=32');
  await waitForLine(page, lines, /Autoplay finished/, 240);
  const saved = await waitForStoredFile(page, 'SavkeFile.dat');
  assert.deepEqual(errors, []);
  await context.close();
  const desktop = process.env.LH_DESKTOP_BINARY;
  if (!desktop) {
    t.skip('LH_DESKTOP_BINARY not set');
    return;
  }
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'lh-web-save-'));
  fs.writeFileSync(path.join(data, 'SavkeFile.dat'), saved);
  // A short aquarium run: the bot does not finish, but the game has loaded the file.
  const log = spawnSync(desktop, ['--headless', '--seed', '3', '--data-dir', data,
    '--autoplay', 'aquarium', '--seconds', '10'], { encoding: 'utf8' }).stdout;
  assert.doesNotMatch(log, /is not readable/);
  const coins = /coins (\d+)/.exec(log);
  assert.ok(coins && Number(coins[1]) >= 10, `the loader read ${data}: ${log.slice(0, 400)}`);
});

test('once opened, the page plays with the network off', async () => {
  const context = await browser.newContext({ viewport: kViewport, hasTouch: true });
  const { page, lines, errors } = await openPage(context, '?seed=3&windowed');
  await waitForLine(page, lines, /First frame presented/, 30);
  // The worker has the whole build in its cache before it takes over.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let tries = 0; tries < 100 && !navigator.serviceWorker.controller; ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  });
  await context.setOffline(true);
  lines.length = 0;
  await page.reload();
  await waitForLine(page, lines, /First frame presented/, 30);
  assert.deepEqual(errors, []);
  await context.close();
});

test('once a development server is set, its adverts reach the hub through fetch', async (t) => {
  const program = process.env.LH_CROSSAD_SERVER;
  if (!program) {
    t.skip('LH_CROSSAD_SERVER not set');
    return;
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lh-web-crossad-'));
  const adverts = await startServer(program, ['--folder', folder, '--sample', '8', '--port', '0']);
  // The page reaches the server from its own origin, through a proxy of the page's server.
  const proxied = [];
  const pageServer = await startServer('python3', [path.join(root, 'tools/web/serve.py'), build, '0',
    '--proxy', adverts.served], proxied);
  try {
    const context = await browser.newContext({ viewport: kViewport, hasTouch: true });
    const page = await context.newPage();
    const lines = [];
    const errors = [];
    page.on('console', (message) => {
      lines.push(message.text());
      if (message.type() === 'error') {
        errors.push(message.text());
      }
    });
    page.on('pageerror', (error) => errors.push(error.message));
    const serverUrl = new URL('proxy', pageServer.served).href;
    await page.goto(`${pageServer.served}?seed=3&nocache&windowed&set=crossad.server_url=${serverUrl}`);
    for (let waited = 0; waited < 100 && !proxied.some((l) => /\.png 200$/.test(l)); ++waited) {
      await page.waitForTimeout(100);
    }
    assert.ok(proxied.some((line) => /^proxied \/proxy\/ads_v2\/.* 200$/.test(line)),
      `no advert list: ${proxied.join('; ')}`);
    assert.ok(proxied.some((line) => /\.png 200$/.test(line)), 'no advert picture');
    await page.waitForTimeout(1000);
    assert.ok(!lines.some((line) => /CrossAd: (advert list failed|picture)/.test(line)),
      lines.filter((line) => line.startsWith('CrossAd')).join('\n'));
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    pageServer.child.kill();
    adverts.child.kill();
  }
});
