// Not a test: what one click of Button1 costs the page's storage as
// result.txt grows, in headless Chromium from a server on 127.0.0.1. With 1,
// 2000 and 20 000 blocks stored, prints as medians over the clicks: the time
// from the button's release until the block is kept (its journal entry
// written, before the click's values are shown), until it is stored in
// IndexedDB (its journal entry cleared), and the bytes the click writes
// there. Each page's first three clicks are not counted.
// Usage: node store_benchmark.mjs --page DIR [--clicks N]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveFolder } from './harness.mjs';

const options = { clicks: '21' };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sizes = [1, 2000, 20000];
const warmUp = 3;

const { server, origin } = await serveFolder(options.page);

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trisecant-benchmark-'));
const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader', '--lang=de-DE',
              `--user-data-dir=${profile}`, '--window-size=1200,900'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile });

// The times of each release of the pointer, of each journal entry written
// and cleared, and the bytes put into IndexedDB.
function instrument() {
  Object.defineProperty(navigator, 'languages', { get: () => ['de-DE'] });
  window.benchmark = { releases: [], kept: [], stored: [], bytes: 0 };
  window.addEventListener('pointerup', () => window.benchmark.releases.push(performance.now()), true);
  const { setItem, removeItem } = Storage.prototype;
  Storage.prototype.setItem = function (key, ...rest) {
    const result = setItem.call(this, key, ...rest);
    if (key.startsWith('trisecant-journal')) window.benchmark.kept.push(performance.now());
    return result;
  };
  Storage.prototype.removeItem = function (key) {
    const result = removeItem.call(this, key);
    if (key.startsWith('trisecant-journal')) window.benchmark.stored.push(performance.now());
    return result;
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, ...rest) {
    if (value instanceof Uint8Array) window.benchmark.bytes += value.length;
    return put.call(this, value, ...rest);
  };
  window.formShown = false;
  let create;
  Object.defineProperty(window, 'createQtAppInstance', {
    configurable: true,
    get: () => create && ((config) => {
      const formSize = config.trisecantFormSize;
      config.trisecantFormSize = function (...size) {
        window.formShown = true;
        return formSize.apply(this, size);
      };
      return create(config);
    }),
    set: (value) => {
      create = value;
    },
  });
}

async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900 });
  await page.evaluateOnNewDocument(instrument);
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => window.formShown && document.getElementById('progress').hidden, { timeout: 120000 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page;
}

// The stored blocks of result.txt are replaced by count copies of bytes.
function seed(page, count, bytes) {
  return page.evaluate((count, bytes) => new Promise((resolve, reject) => {
    const request = indexedDB.open('trisecant-files', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      const store = transaction.objectStore('files');
      store.clear();
      const block = Uint8Array.from(bytes);
      for (let i = 1; i <= count; i++) store.put(block, ['/result.txt', i, 'seeded']);
      transaction.oncomplete = () => {
        request.result.close();
        resolve();
      };
      transaction.onabort = () => reject(new Error('not seeded'));
    };
  }), count, bytes);
}

async function click(page) {
  const box = await (await page.$('#screen')).boundingBox();
  const before = await page.evaluate(() => window.benchmark.stored.length);
  await page.mouse.click(box.x + 549, box.y + 92);
  await page.waitForFunction((count) => window.benchmark.stored.length > count, { timeout: 60000 }, before);
}

// One block, as a click writes it.
let page = await openPage();
await click(page);
const blockBytes = await page.evaluate(() => new Promise((resolve) => {
  const request = indexedDB.open('trisecant-files', 1);
  request.onsuccess = () => {
    const get = request.result.transaction('files').objectStore('files').getAll();
    get.onsuccess = () => resolve(Array.from(get.result.find((value) => value instanceof Uint8Array)));
  };
}));
await page.close();

const results = [];
for (const count of sizes) {
  const seeding = await browser.newPage();
  await seeding.goto(`${origin}/page.css`);
  await seed(seeding, count, blockBytes);
  await seeding.close();
  page = await openPage();
  // The first clicks of a page warm it up, and are not counted.
  for (let i = 0; i < warmUp; i++) await click(page);
  await page.evaluate(() => Object.assign(window.benchmark, { releases: [], kept: [], stored: [], bytes: 0 }));
  for (let i = 0; i < Number(options.clicks); i++) await click(page);
  const { releases, kept, stored, bytes } = await page.evaluate(() => window.benchmark);
  const after = (times) => releases.map((release) => times.find((time) => time >= release) - release)
    .filter((time) => !Number.isNaN(time));
  results.push({ count, kept: median(after(kept)), stored: median(after(stored)), bytes: bytes / releases.length });
  await page.close();
}
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });

const mb = (blockBytes.length / 1e6).toFixed(4);
console.log(`one click against the blocks stored (a block is ${mb} MB), medians over ${options.clicks} clicks:`);
for (const { count, kept, stored, bytes } of results)
  console.log(`  ${String(count).padStart(5)} blocks (${(count * blockBytes.length / 1e6).toFixed(2).padStart(5)} MB): ` +
              `kept ${kept.toFixed(1)} ms, stored ${stored.toFixed(1)} ms after the release, ` +
              `${bytes.toFixed(0)} bytes written`);
const base = results[0];
const last = results.at(-1);
console.log(`  at ${last.count} blocks against ${base.count}: kept ${(last.kept / base.kept).toFixed(2)}x, ` +
            `stored ${(last.stored / base.stored).toFixed(2)}x`);
