// Not a test: times the page in headless Chromium from a server on
// 127.0.0.1. Prints, as medians: page open to the first drawn frame of the
// form (each load in a fresh browser context, nothing cached), the same for
// a reload, and one click of Button1 (from the button's release to the
// program's hand-over of result.txt to the storage); and for a first and a
// second visit in one context the first frame and the bytes that came from
// the network, the second visit's files kept by the service worker.
// Usage: node page_benchmark.mjs --page DIR [--loads N] [--clicks N]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveFolder } from './harness.mjs';

const options = { loads: '5', clicks: '21' };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { server, origin } = await serveFolder(options.page, { headers: { 'Cache-Control': 'max-age=3600' } });
const url = `${origin}/index.html`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trisecant-benchmark-'));
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--lang=de-DE',
              `--user-data-dir=${profile}`, '--window-size=1200,900'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile });

// Marks the first WebGL draw call, and the animation frame after it, when
// the browser shows what was drawn; and the times of each release of the pointer and
// of each store of the files that follows one.
async function instrument(page) {
  await page.setViewport({ width: 1200, height: 900 });
  await page.evaluateOnNewDocument(() => {
    // The defaults are numbers with a decimal comma.
    Object.defineProperty(navigator, 'languages', { get: () => ['de-DE'] });
    window.benchmark = { firstFrame: 0, releases: [], stores: [] };
    for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
      if (!type) continue;
      for (const name of ['drawArrays', 'drawElements']) {
        const original = type.prototype[name];
        type.prototype[name] = function (...rest) {
          if (!window.benchmark.firstFrame && !window.benchmark.drawn) {
            window.benchmark.drawn = true;
            requestAnimationFrame(() => { window.benchmark.firstFrame = performance.now(); });
          }
          return original.apply(this, rest);
        };
      }
    }
    window.addEventListener('pointerup', () => window.benchmark.releases.push(performance.now()), true);
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
      if (mode === 'readwrite') window.benchmark.stores.push(performance.now());
      return transaction.call(this, names, mode, ...rest);
    };
  });
}

async function firstFrame(page, navigate) {
  await navigate();
  await page.waitForFunction(() => window.benchmark.firstFrame > 0, { timeout: 60000, polling: 20 });
  return page.evaluate(() => window.benchmark.firstFrame);
}

const fresh = [];
for (let i = 0; i < Number(options.loads); i++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await instrument(page);
  fresh.push(await firstFrame(page, () => page.goto(url)));
  await context.close();
}

// A visit of a new page in the context: its first frame, and the bytes of
// its files that came from the network rather than the service worker.
async function visit(context) {
  const page = await context.newPage();
  await instrument(page);
  const files = { network: 0, bytes: 0, worker: 0 };
  page.on('response', (response) => {
    if (response.fromServiceWorker()) files.worker++;
    else {
      files.network++;
      files.bytes += Number(response.headers()['content-length'] || 0);
    }
  });
  const frame = await firstFrame(page, () => page.goto(url));
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.close();
  return { frame, ...files };
}
const visits = [];
for (let i = 0; i < Number(options.loads); i++) {
  const context = await browser.createBrowserContext();
  visits.push([await visit(context), await visit(context)]);
  await context.close();
}

const context = await browser.createBrowserContext();
const page = await context.newPage();
await instrument(page);
await firstFrame(page, () => page.goto(url));
const reloads = [];
for (let i = 0; i < Number(options.loads); i++) reloads.push(await firstFrame(page, () => page.reload()));

await page.waitForFunction(() => document.getElementById('progress').hidden);
await new Promise((resolve) => setTimeout(resolve, 700));
for (let i = 0; i < Number(options.clicks); i++) {
  // Where the canvas is now: a line in the bar above it may have moved it.
  const box = await (await page.$('#screen')).boundingBox();
  const before = await page.evaluate(() => window.benchmark.stores.length);
  await page.mouse.click(box.x + 549, box.y + 92);
  await page.waitForFunction((count) => window.benchmark.stores.length > count, { timeout: 10000 }, before);
  await new Promise((resolve) => setTimeout(resolve, 50));
}
if (process.env.TRISECANT_BENCHMARK_LOG) console.log(JSON.stringify(await page.evaluate(() => window.benchmark)));
const clicks = await page.evaluate(() => {
  const { releases, stores } = window.benchmark;
  return releases.map((release) => {
    const store = stores.find((time) => time >= release);
    return store === undefined ? NaN : store - release;
  }).filter((time) => !Number.isNaN(time));
});
await context.close();
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });

console.log(`first frame: median ${median(fresh).toFixed(0)} ms (fresh, ${fresh.map((t) => t.toFixed(0)).join(' ')}), ` +
            `${median(reloads).toFixed(0)} ms on a reload`);
console.log(`one click in the page: median ${(median(clicks) * 1000).toFixed(0)} us over ${clicks.length} clicks`);
const [first, second] = [0, 1].map((i) => visits.map((pair) => pair[i]));
const said = (list) => `first frame median ${median(list.map((v) => v.frame)).toFixed(0)} ms, ` +
  `${(median(list.map((v) => v.bytes)) / 1e6).toFixed(2)} MB in ${median(list.map((v) => v.network))} files from the ` +
  `network, ${median(list.map((v) => v.worker))} from the service worker`;
console.log(`first visit: ${said(first)}`);
console.log(`second visit: ${said(second)}`);
