// Screenshots of the web build in headless Chromium at a TV's 16:9, a tablet's 4:3 and a phone's
// 19.5:9, reached by touch as a child would: the hub, a house room, the garden map, the baby
// selection and the aquarium.
//   node tools/web/test/screenshots.js OUTPUT_FOLDER   (the page served at LH_WEB_ADDRESS)
'use strict';

const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '../../..');
const build = process.env.LH_WEB_BUILD || path.join(root, 'build-web');
const { chromium } = require(path.join(build, 'node/node_modules/playwright-core'));
const address = process.env.LH_WEB_ADDRESS || 'http://127.0.0.1:8080/';
const output = process.argv[2];

const kScreens = [
  { name: '16x9', width: 1280, height: 720 },
  { name: '4x3', width: 1024, height: 768 },
  { name: '19.5x9', width: 1560, height: 720 },
];
// Taps in design pixels (1920 x 1080), waits in seconds.
const kJourneys = {
  hub: [],
  room: [[270, 578, 2], [330, 488, 4]],
  garden: [[690, 578, 3], [960, 900, 3]],
  baby: [[1110, 578, 8]],
  aquarium: [[1530, 578, 3], [960, 900, 3]],
};

function toPage(screen, x, y) {
  const scale = Math.min(screen.width / 1920, screen.height / 1080);
  return [(screen.width - 1920 * scale) / 2 + x * scale, (screen.height - 1080 * scale) / 2 + y * scale];
}

(async () => {
  const browser = await chromium.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader'],
  });
  for (const screen of kScreens) {
    for (const [journey, taps] of Object.entries(kJourneys)) {
      const context = await browser.newContext({ viewport: screen, hasTouch: true });
      const page = await context.newPage();
      await page.goto(address + '?seed=3&nocache&windowed');
      await page.waitForTimeout(3000);
      for (const [x, y, wait] of taps) {
        await page.touchscreen.tap(...toPage(screen, x, y));
        await page.waitForTimeout(wait * 1000);
      }
      await page.screenshot({ path: path.join(output, `${journey}-${screen.name}.png`) });
      await context.close();
    }
  }
  await browser.close();
})();
