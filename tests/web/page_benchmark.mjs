// Not a test: times the page in headless Chromium from a server on
// 127.0.0.1. Prints, as medians: page open to the first drawn frame of the
// form (each load in a fresh browser context, nothing cached), the same for
// a reload, and one click of Button1 (from the button's release to the
// program's hand-over of result.txt to the storage); and for a first and a
// second visit in one context the first frame and the bytes that the server
// sent, the service worker's fetches included, the second visit's files kept
// by the service worker. The visits are made from the page folder as it is,
// and, given --site, from a folder that also holds the .br and .gz of the
// program's files, sent in their place as a server with brotli_static does.
// Usage: node page_benchmark.mjs --page DIR [--site DIR] [--loads N] [--clicks N]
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

// The servers of the visits, each counting what it sent: the folder as it
// is, and the folder with the compressed files. The server of a visit in
// progress counts into sent.
let sent = null;
const count = (name, bytes) => {
  if (!sent) return;
  sent.bytes += bytes;
  sent.answers++;
  sent.names[name] = (sent.names[name] || 0) + 1;
};
const sites = [['from the folder as it is', await serveFolder(options.page, { counted: count })]];
if (options.site) sites.push(['with brotli', await serveFolder(options.site, { precompressed: true, counted: count })]);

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

// A visit of a new page in the context: its first frame, the files that
// came from the service worker, and what the server sent until the service
// worker keeps the page: its answers, their bytes, and the files that it
// sent more than once.
async function visit(context, site) {
  const page = await context.newPage();
  await instrument(page);
  let worker = 0;
  page.on('response', (response) => {
    if (response.fromServiceWorker()) worker++;
  });
  sent = { bytes: 0, answers: 0, names: {} };
  const frame = await firstFrame(page, () => page.goto(`${site.origin}/index.html`));
  await page.evaluate(() => window.trisecantVersionChecked);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  const { bytes, answers, names } = sent;
  sent = null;
  await page.close();
  const twice = Object.entries(names).filter(([, times]) => times > 1).map(([name, times]) => `${name} ${times}x`);
  return { frame, bytes, answers, worker, twice };
}
const visits = sites.map(([name, site]) => [name, []]);
for (let i = 0; i < Number(options.loads); i++)
  for (const [index, [, site]] of sites.entries()) {
    const context = await browser.createBrowserContext();
    visits[index][1].push([await visit(context, site), await visit(context, site)]);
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
for (const [, site] of sites) site.server.close();
fs.rmSync(profile, { recursive: true, force: true });

console.log(`first frame: median ${median(fresh).toFixed(0)} ms (fresh, ${fresh.map((t) => t.toFixed(0)).join(' ')}), ` +
            `${median(reloads).toFixed(0)} ms on a reload`);
console.log(`one click in the page: median ${(median(clicks) * 1000).toFixed(0)} us over ${clicks.length} clicks`);
const plural = (count, noun) => `${count} ${noun}${count === 1 ? '' : 's'}`;
const said = (list) => `first frame median ${median(list.map((v) => v.frame)).toFixed(0)} ms, ` +
  `${(median(list.map((v) => v.bytes)) / 1e6).toFixed(2)} MB in ` +
  `${plural(median(list.map((v) => v.answers)), 'answer')} of the ` +
  `server (the service worker's fetches included), ${median(list.map((v) => v.worker))} files from the service worker; ` +
  `sent more than once: ${[...new Set(list.flatMap((v) => v.twice))].join(', ') || 'nothing'}`;
for (const [name, pairs] of visits) {
  console.log(`first visit ${name}: ${said(pairs.map((pair) => pair[0]))}`);
  console.log(`second visit ${name}: ${said(pairs.map((pair) => pair[1]))}`);
}
