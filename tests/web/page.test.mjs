// The web build in headless Chromium, served from 127.0.0.1: the first frame, a tap on the gift
// box through real pointer events, the save across a reload, a finger dragging food onto the pet
// on a phone-sized page, and the page's answers to a foreign save, a second tab, a lost graphics
// context and a page opened from a file. Screenshots land in build/web/shots.
//
//   WUMPLE_WEB_DIR   the build folder with wumple.html (default: build/web)
//   CHROMIUM         the browser (default: chromium on PATH)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(process.env.WUMPLE_WEB_DIR || path.join(here, '../../build/web'));
const shots = path.join(root, 'shots');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

let server, browser, address;

function serve() {
  return new Promise((resolve) => {
    server = http.createServer((req, res) => {
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      // A page of the same site without the game, for putting things in its storage first.
      if (name === '/blank.html') return res.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>blank</title>');
      const file = path.join(root, path.normalize(name));
      if (!file.startsWith(root + path.sep)) return res.writeHead(403).end();
      fs.readFile(file, (err, body) => {
        if (err) return res.writeHead(404).end();
        res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Content-Length': body.length });
        res.end(body);
      });
    });
    server.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}/wumple.html`));
  });
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

before(async () => {
  assert.ok(fs.existsSync(path.join(root, 'wumple.html')), `no web build in ${root} (cmake --build --preset web)`);
  fs.mkdirSync(shots, { recursive: true });
  address = await serve();
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  // Playwright makes a new empty profile for every launch.
  browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page with the game running; the time from the start of the navigation to the first frame.
async function open(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(address);
  await waitFirstFrame(page);
  return page;
}

async function waitFirstFrame(page) {
  await page.waitForFunction(() => window.wumpleFirstFrameMs > 0, null, { timeout: 30000 });
  return page.evaluate(() => window.wumpleFirstFrameMs);
}

const run = (page, line) => page.evaluate((l) => window.wumple.console(l), line);
const get = async (page, field) => {
  const out = await run(page, `get ${field}`);
  const m = /= (.*)\n?$/.exec(out);
  assert.ok(m, `get ${field}: ${out}`);
  return m[1];
};
async function where(page, objectPath) {
  const at = await page.evaluate((p) => window.wumple.where(p), objectPath);
  assert.ok(at, `${objectPath} is not on the screen`);
  const [x, y] = at.split(' ').map(Number);
  return { x, y };
}
// Waits for n more frames drawn by the game.
async function frames(page, n) {
  const start = await page.evaluate(() => window.wumple.frames());
  await page.waitForFunction((s) => window.wumple.frames() >= s, start + n, { timeout: 30000 });
}
async function until(page, check, what, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    if (await check()) return;
    assert.ok(Date.now() < end, `timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

// The canvas as the game drew it, read right after a game frame and shrunk to 160 px wide.
function grab(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
    const c = document.getElementById('canvas');
    const w = 160, h = Math.round(160 * c.height / c.width);
    const o = document.createElement('canvas');
    o.width = w;
    o.height = h;
    const g = o.getContext('2d');
    g.drawImage(c, 0, 0, w, h);
    resolve({ w, h, data: Array.from(g.getImageData(0, 0, w, h).data) });
  })));
}
function changedShare(a, b) {
  let changed = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]);
    if (d > 30) changed++;
  }
  return changed / (a.w * a.h);
}
function notBlank(img) {
  const first = img.data.slice(0, 3).join();
  let other = 0;
  for (let i = 0; i < img.data.length; i += 4) if (img.data.slice(i, i + 3).join() !== first) other++;
  return other / (img.w * img.h) > 0.5;
}

test('the gift box opens to real taps, and a reload keeps the egg', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await open(context);
  const shown = await grab(page);
  assert.ok(notBlank(shown), 'the first frame is empty');
  await page.screenshot({ path: path.join(shots, 'desktop-1280x720.png') });
  assert.equal(await get(page, 'AgePlayer.age'), '0');

  const box = await where(page, 'Stage0');
  await page.mouse.click(box.x, box.y);
  await until(page, async () => (await get(page, 'Gift.pickCount')) === '1', 'the tap to reach the gift');

  // Each tap is waited for until the game has taken it: on a slow machine a frame can pass
  // between the click and the game seeing it, and the box ignores taps while it shakes.
  for (let tap = 2; tap <= 3; tap++) {
    await until(page, async () => (await get(page, 'Gift.a')) === '0', 'the box to settle');
    await page.mouse.click(box.x, box.y);
    await until(page, async () => Number(await get(page, 'Gift.pickCount')) >= tap, `tap ${tap} to reach the gift`);
  }
  await until(page, async () => (await get(page, 'AgePlayer.age')) === '1', 'the box to open into the egg');
  // The box gave way to the egg: the picture changed, not just a number.
  let share = 0;
  await until(page, async () => (share = changedShare(shown, await grab(page))) > 0.01,
    'the opened box to change the picture', 10000).catch((e) => assert.fail(`${e.message} (${share})`));
  await page.screenshot({ path: path.join(shots, 'desktop-egg.png') });

  // A reload is the player closing the page and coming back: the egg is still there.
  await page.reload();
  await waitFirstFrame(page);
  assert.equal(await get(page, 'AgePlayer.age'), '1');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('on a phone a finger drags food onto the pet, and the pet eats it', async () => {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await open(context);
  // A hatched pet, its tutorial done, hungry, in the kitchen: the script a player's save would hold.
  for (const line of ['set AgePlayer.age 3', 'set TutorialWumple.FINISH_tutoial 1', 'set Wumple.hunger 50', 'restart',
    'call ChangeRoom.ChangeRoomObj 0', 'wait 3.5', 'set Wumple.hunger 50', 'frames 2']) {
    const out = await run(page, line);
    assert.ok(!out.startsWith('error'), `${line}: ${out}`);
  }
  await frames(page, 2);
  await page.screenshot({ path: path.join(shots, 'phone-390x844-kitchen.png') });

  const food = await where(page, 'Canvas/FoodMenu/Foods/Content/apple');
  const pet = await where(page, 'Canvas/PlayerColliderFood');
  assert.ok(food.x >= 0 && food.x <= 390 && food.y >= 0 && food.y <= 844, `the apple is off the screen at ${food.x},${food.y}`);
  const cdp = await context.newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', food);
  await page.waitForTimeout(400);  // a held press picks the food up
  for (let i = 1; i <= 12; i++) {
    await touch('touchMove', { x: food.x + (pet.x - food.x) * i / 12, y: food.y + (pet.y - food.y) * i / 12 });
    await frames(page, 1);
  }
  await touch('touchEnd');
  await until(page, async () => Math.abs(Number(await get(page, 'Wumple.hunger')) - 60) < 1, 'the apple to be eaten');
  await page.screenshot({ path: path.join(shots, 'phone-390x844-eating.png') });

  // Turned to landscape the canvas follows and the food row stays on the screen.
  await page.setViewportSize({ width: 844, height: 390 });
  await frames(page, 3);
  const turned = await where(page, 'Canvas/FoodMenu/Foods/Content/apple');
  assert.ok(turned.y > 0 && turned.y < 390, `the food row is off the turned screen (${turned.y})`);
  await page.screenshot({ path: path.join(shots, 'phone-844x390-landscape.png') });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a save that is not ours is set aside with a message, and a second tab waits', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  page.errors = [];
  await page.goto(address.replace('wumple.html', 'blank.html'));
  await page.evaluate(() => localStorage.setItem('wumple.save', '{"highscore": 12}'));
  await page.goto(address);
  await waitFirstFrame(page);
  assert.equal(await get(page, 'AgePlayer.age'), '0');
  const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('wumple.save.damaged-')));
  assert.equal(aside.length, 1);
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), aside[0]), '{"highscore": 12}');
  await frames(page, 2);
  await page.screenshot({ path: path.join(shots, 'desktop-damaged-save.png') });

  const second = await context.newPage();
  await second.goto(address);
  await second.waitForFunction(() => /already open in another tab/.test(document.getElementById('message').innerText));
  await second.screenshot({ path: path.join(shots, 'desktop-second-tab.png') });
  // The first tab goes away; the second takes the save over, with what the first one wrote.
  await run(page, 'set AgePlayer.age 1');
  await page.close({ runBeforeUnload: true });
  await waitFirstFrame(second);
  assert.equal(await get(second, 'AgePlayer.age'), '1');
  await context.close();
});

test('a lost graphics context comes back, and a page opened from a file says what to do', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await open(context);
  await page.evaluate(() => {
    window.lose = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.lose.loseContext();
  });
  await page.waitForFunction(() => /graphics were lost/.test(document.getElementById('message').innerText));
  await page.evaluate(() => window.lose.restoreContext());
  await page.waitForFunction(() => document.getElementById('message').style.display === 'none');
  await frames(page, 5);
  assert.ok(notBlank(await grab(page)), 'nothing drawn after the context came back');
  assert.equal(await get(page, 'AgePlayer.age'), '0');
  assert.deepEqual(page.errors, []);

  const local = await context.newPage();
  await local.goto(`file://${path.join(root, 'wumple.html')}`);
  await local.waitForFunction(() => /needs a web server/.test(document.getElementById('message').innerText));
  await context.close();
});
