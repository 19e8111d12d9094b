// Drives the web edition's page in a headless browser as a user would: a
// server on 127.0.0.1 serves the page folder, the browser types and clicks
// on the canvas, and result.txt is read where the page keeps it (IndexedDB)
// and as the browser downloads it. Prints "ok NAME" or "FAIL NAME: WHY" for
// each check, then "N passed, M failed".
// Usage: node page_test.mjs --page DIR --blocks DIR [--browser chromium|firefox]
//                           [--parallel N] [--group NAME]
//   DIR of --blocks holds the x86-64 Linux blocks: default.txt (the
//   window's defaults) and typed.txt (the defaults with 0.6 for x of P1).
//   The checks come in groups (see groups below) that share nothing; each
//   runs in a node process of its own, N at once (unless given, half the
//   CPUs, from 2 to 4). --group runs one.
// The browsers get a home, profiles, download folders and a TMPDIR inside a
// folder of this run's own under the system's temporary folder, which is
// removed at the end: nothing of theirs lands in the user's ~/Downloads,
// ~/.local/share/recently-used.xbel or ~/.config.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { browserFolders, datedAlike, gzipped, secondBuild, serveFolder, serveNginx, servePython } from './harness.mjs';

const options = { browser: 'chromium' };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const isChromium = options.browser === 'chromium';

// --- The runner ----------------------------------------------------------------

// The groups, the slowest first so that a few at once end close together;
// their lines are printed group by group in this order.
const groups = isChromium
  ? ['phone-upright', 'phone-turned', 'german', 'tabs', 'visit', 'servers', 'linked', 'english', 'update', 'chart', 'full',
     'once', 'bare']
  : ['german', 'tabs', 'servers', 'linked', 'update', 'chart', 'once', 'english'];

// Runs every group in a process of its own, a few at once, and prints their
// lines and the sum of their counts. A group that does not run to its end
// (its browser did not start, a page never loaded) is named, and then no
// sum is printed: the run did not run to its end either.
async function runGroups() {
  const halfTheCpus = Math.floor(os.availableParallelism() / 2);
  const parallel = Math.max(1, Number(options.parallel ?? Math.min(4, Math.max(2, halfTheCpus))));
  const script = fileURLToPath(import.meta.url);
  const children = new Set();
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP'])
    process.on(signal, () => {
      for (const child of children) child.kill(signal);
      process.exit(1);
    });
  const runOne = (name) => new Promise((resolve) => {
    const started = Date.now();
    const child = spawn(process.execPath, [script, ...process.argv.slice(2), '--group', name],
                        { stdio: ['ignore', 'pipe', 'pipe'] });
    children.add(child);
    let output = '';
    child.stdout.on('data', (data) => { output += data; });
    child.stderr.on('data', (data) => { output += data; });
    child.on('close', (code) => {
      children.delete(child);
      resolve({ name, code, output, seconds: (Date.now() - started) / 1000 });
    });
  });
  const results = new Array(groups.length);
  const shown = [];
  let next = 0, printed = 0;
  const print = () => {
    for (; printed < groups.length && results[printed]; printed++) {
      const { name, code, output, seconds } = results[printed];
      const lines = output.replace(/\n$/, '').split('\n');
      const last = lines.at(-1).match(/^(\d+) passed, (\d+) failed$/);
      for (const line of last ? lines.slice(0, -1) : lines) console.log(line);
      if (last) {
        shown.push([Number(last[1]), Number(last[2])]);
        console.log(`   group ${name}: ${last[1]} passed, ${last[2]} failed in ${seconds.toFixed(1)} s`);
      } else {
        shown.push(null);
        console.log(`   group ${name} did not run to its end (exit code ${code}, after ${seconds.toFixed(1)} s)`);
      }
    }
  };
  const worker = async () => {
    while (next < groups.length) {
      const index = next++;
      results[index] = await runOne(groups[index]);
      print();
    }
  };
  await Promise.all(Array.from({ length: Math.min(parallel, groups.length) }, worker));
  if (shown.some((counts) => counts === null)) return 1;
  const [passed, failed] = shown.reduce(([p, f], [q, g]) => [p + q, f + g], [0, 0]);
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0 ? 0 : 1;
}

if (options.group === undefined) process.exit(await runGroups());
if (!groups.includes(options.group)) {
  console.error(`no group ${options.group}; the groups: ${groups.join(', ')}`);
  process.exit(2);
}
const runs = (name) => options.group === name;

// --- The group's own folder ------------------------------------------------------

// Everything the browsers write: their home, TMPDIR, profiles, download
// folders (harness.mjs).
const { scratch, environment: browserEnvironment, running } = browserFolders('trisecant-page-test-');
const expected = {
  default: fs.readFileSync(path.join(options.blocks, 'default.txt'), 'latin1'),
  typed: fs.readFileSync(path.join(options.blocks, 'typed.txt'), 'latin1'),
};

// Client positions of the form's controls (the form's client area begins
// at the canvas's upper-left corner); a point inside each.
const at = {
  Edit1: [64 + 40, 0 + 10], Edit2: [256 + 40, 0 + 10], Edit4: [256 + 40, 32 + 10], Edit5: [64 + 40, 64 + 10],
  Button1: [512 + 37, 80 + 12],
  Image1: [40 + 100, 264 + 100],
};

let passed = 0;
let failed = 0;
async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok ${name}`);
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}: ${error.message.split('\n')[0]}`);
  }
}
function expect(condition, why) {
  if (!condition) throw new Error(why);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- The server --------------------------------------------------------------

// The page is served at the root and at two sub-folders, as two copies of
// one site on one host.
const copies = ['/course-a/trisecant/', '/course-b/trisecant/'];
// The folder served; a test of an update serves a changed copy.
let root = path.resolve(options.page);
// Files whose answers wait: name -> a function called at the request, whose
// promise the answer waits for.
const holding = new Map();
const { server, origin } = await serveFolder(() => root, {
  held: (name) => holding.get(name)?.(),
  address: (name) => {
    for (const copy of copies)
      if (name.startsWith(copy)) return name.slice(copy.length - 1);
    return name;
  },
});

// --- The browser -------------------------------------------------------------

// The browsers launched, with what download() needs of each: its download
// folder and its protocol session that hears of downloads.
const launched = new Map();

// A browser with a new profile and a download folder of its own, both in
// the scratch folder; returns { profile, browser, downloads }.
async function launch(language) {
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const downloads = fs.mkdtempSync(path.join(scratch, 'downloads-'));
  let browser;
  if (isChromium) {
    const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--enable-unsafe-swiftshader', `--lang=${language}`, `--user-data-dir=${profile}`,
                  '--window-size=1200,900'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    // The profile's own download folder, for a download that the protocol's
    // setting below does not cover.
    fs.mkdirSync(path.join(profile, 'Default'));
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify({
      download: { default_directory: downloads, prompt_for_download: false, directory_upgrade: true },
      savefile: { default_directory: downloads } }));
    browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile,
                                       env: browserEnvironment,
                                       downloadBehavior: { policy: 'allow', downloadPath: downloads } });
    running.add(browser);
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior',
                       { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    launched.set(browser, { downloads, session });
  } else {
    // Headless, firefox-esr has no WebGL here: it runs in a window, on the
    // display that the caller gives (Xvfb), where Mesa draws WebGL.
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !process.env.DISPLAY, userDataDir: profile,
      env: browserEnvironment,
      extraPrefsFirefox: { 'intl.accept_languages': language, 'browser.download.dir': downloads,
                           'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
                           'browser.download.always_ask_before_handling_new_types': false,
                           'browser.download.manager.addToRecentDocs': false } });
    running.add(browser);
    launched.set(browser, { downloads });
  }
  return { profile, browser, downloads };
}

async function closeBrowser({ profile, browser, downloads }) {
  await browser.close();
  running.delete(browser);
  launched.delete(browser);
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(downloads, { recursive: true, force: true });
}

// A page whose browser prefers the language; it records requests to other
// hosts and the violations of the page's Content-Security-Policy. The
// device, when given, is what puppeteer's page.emulate takes.
// The site is this test's own server unless given (another server's origin).
async function openPage(browser, language, folder = '/', beforeLoad = [], query = '', device = null, site = origin) {
  const page = await browser.newPage();
  if (device) await page.emulate(device);
  else await page.setViewport({ width: 1200, height: 900 });
  if (process.env.TRISECANT_PAGE_LOG) {
    page.on('console', (message) => console.log(`   page: ${message.text()}`));
    page.on('pageerror', (error) => console.log(`   page error: ${error.message}`));
  }
  // What the page's scripts and the program threw and did not catch.
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.foreign = [];
  page.on('request', (request) => {
    if (!request.url().startsWith(origin) && !request.url().startsWith('blob:') &&
        !request.url().startsWith('data:'))
      page.foreign.push(request.url());
  });
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(navigator, 'languages', { get: () => languages });
    Object.defineProperty(navigator, 'language', { get: () => languages[0] });
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => window.cspViolations.push(event.violatedDirective));
  }, [language]);
  for (const script of [].concat(beforeLoad)) await page.evaluateOnNewDocument(script);
  await load(page, () => page.goto(`${site}${folder}index.html${query}`));
  return page;
}

// Waits until the program runs, and for its first frames.
async function load(page, navigate) {
  await navigate();
  await page.waitForFunction(() => document.getElementById('progress').hidden, { timeout: 60000 });
  await sleep(700);
}

async function clickAt(page, [x, y]) {
  const box = await (await page.$('#screen')).boundingBox();
  await page.mouse.click(box.x + x, box.y + y);
  await sleep(150);
}

async function typeInto(page, field, text) {
  await clickAt(page, at[field]);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text, { delay: 20 });
  await sleep(100);
}

// result.txt as the site's storage holds it for the page's folder, its
// blocks in the order of their keys; null when it holds none.
function stored(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('trisecant-files');
    request.onerror = () => reject(new Error('the storage does not open'));
    request.onsuccess = () => {
      const database = request.result;
      if (!database.objectStoreNames.contains('files')) {
        resolve(null);
        return;
      }
      const key = new URL('.', location.href).pathname + 'result.txt';
      const get = database.transaction('files').objectStore('files').getAll(IDBKeyRange.bound([key], [key, []]));
      get.onsuccess = () => resolve(get.result.length === 0 ? null : get.result.map((bytes) => Array.from(bytes,
        (byte) => String.fromCharCode(byte)).join('')).join(''));
      get.onerror = () => reject(new Error('result.txt cannot be read'));
    };
  }));
}

// Waits for the stored result.txt to be wanted, up to a few seconds. An
// emptied file has no blocks left: it is stored as none.
async function storedBecomes(page, wanted, why) {
  let now;
  for (let i = 0; i < 60; i++) {
    now = await stored(page);
    if ((now || '') === (wanted || '')) return;
    await sleep(100);
  }
  throw new Error(`${why}: result.txt holds ${now === null ? 'nothing' : now.length + ' bytes'}, ` +
                  `not the expected ${wanted === null ? 'nothing' : wanted.length}`);
}

async function canvasPicture(page) {
  return (await page.$('#screen')).screenshot({ encoding: 'base64' });
}

// Whether a click showed a message box: the canvas changes, and Enter
// (its OK) takes the box away again.
async function clickShowsABox(page) {
  const before = await canvasPicture(page);
  await clickAt(page, at.Button1);
  await sleep(500);
  const during = await canvasPicture(page);
  await page.keyboard.press('Enter');
  await sleep(400);
  const after = await canvasPicture(page);
  return during !== before && after !== during;
}

const spokenText = (page) => page.$eval('#spoken', (element) => element.textContent);

// A click on the form behind the box that is shown (press does it) is
// ignored, as a modal box ignores it on the desktop: the page throws
// nothing, the box stays, and Enter (its OK) still closes it.
async function clickBehindTheBox(page, press) {
  const message = await spokenText(page);
  expect(message.includes('(Edit1)'), `no box named Edit1 is shown (the live region says "${message}")`);
  const errors = page.errors.length;
  await press();
  await sleep(500);
  expect(page.errors.length === errors, `the page threw: ${page.errors.slice(errors).join('; ')}`);
  expect((await spokenText(page)) === message, `the box went: the live region says "${await spokenText(page)}"`);
  await page.keyboard.press('Enter');
  await sleep(400);
  expect((await spokenText(page)) === '', 'Enter did not close the box');
}

// The pixels of a PNG of 8-bit RGB or RGBA rows, as Qt writes them:
// { width, height, pixel(x, y) -> [r, g, b] }.
function readPng(data) {
  const bytes = Buffer.from(data);
  expect(bytes.subarray(0, 8).equals(Buffer.from([137, 80, 78, 71, 13, 10, 26, 10])), 'not a PNG');
  let at = 8, width = 0, height = 0, channels = 0;
  const chunks = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      expect(body[8] === 8 && (body[9] === 2 || body[9] === 6) && body[12] === 0, 'a PNG kind not read here');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      chunks.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rows = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? rows[y * stride + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = i >= channels && y > 0 ? rows[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      rows[y * stride + i] = (x + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
  }
  return { width, height, pixel: (x, y) => [...rows.subarray(y * stride + x * channels, y * stride + x * channels + 3)] };
}

// How many pixels of the plot's PNG differ from the plot on the page (its
// rows that the page shows) or are of a colour the plot has not: white, the
// black points, the red root.
// How many pixels of the PNG are of no colour of the plot or differ from the
// plot on the page, once the page shows the plot again: a menu that has just
// closed, or a frame drawn late on a loaded machine, is waited out (up to 5 s).
async function plotDifferences(page, png) {
  let differing = await plotDifferencesNow(page, png);
  for (let tries = 0; differing !== 0 && tries < 25; tries++) {
    await new Promise((resolve) => setTimeout(resolve, 200));
    differing = await plotDifferencesNow(page, png);
  }
  return differing;
}

async function plotDifferencesNow(page, png) {
  const box = await (await page.$('#screen')).boundingBox();
  const shown = readPng(await page.screenshot({ clip: { x: box.x + 40, y: box.y + 264, width: 1000, height: 560 } }));
  let differing = 0;
  for (let y = 0; y < png.height; y++)
    for (let x = 0; x < png.width; x++) {
      const pixel = png.pixel(x, y).join();
      if (pixel !== '0,0,0' && pixel !== '255,255,255' && pixel !== '255,0,0') differing++;
      if (y < 560 && shown.pixel(x, y).join() !== pixel) differing++;
    }
  return differing;
}

function blackPixels(png) {
  let black = 0;
  for (let y = 0; y < png.height; y++)
    for (let x = 0; x < png.width; x++) if (png.pixel(x, y).join() === '0,0,0') black++;
  return black;
}

// The file of that name that the action makes Chromium download, once
// Chromium says that its download is complete (up to 10 s).
async function download(page, action = () => page.click('#download-result'), name = 'result.txt') {
  const { downloads, session } = launched.get(page.browser());
  for (const old of fs.readdirSync(downloads)) fs.rmSync(path.join(downloads, old));
  let begun = null, stop;
  const ended = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${name} arrived in 10 s (${fs.readdirSync(downloads)})`)),
                             10000);
    const willBegin = (event) => { if (event.suggestedFilename === name) begun = event.guid; };
    const progress = (event) => {
      if (event.guid !== begun) return;
      if (event.state === 'completed') resolve();
      if (event.state === 'canceled') reject(new Error(`the download of ${name} was cancelled`));
    };
    session.on('Browser.downloadWillBegin', willBegin);
    session.on('Browser.downloadProgress', progress);
    stop = () => {
      clearTimeout(timer);
      session.off('Browser.downloadWillBegin', willBegin);
      session.off('Browser.downloadProgress', progress);
    };
  });
  ended.catch(() => {});  // awaited below, once the action is done
  try {
    await action();
    await ended;
  } finally {
    stop();
  }
  const file = path.join(downloads, name);
  expect(fs.existsSync(file), `${name} is not in the download folder (${fs.readdirSync(downloads)})`);
  return fs.readFileSync(file);
}

// --- The checks ----------------------------------------------------------------

// The bar's texts as each frame showed them ('' for a frame without the
// bar), from the page's first frame until window.framesSeen is set.
function recordTheBar() {
  window.barFrames = [];
  const look = () => {
    const bar = document.getElementById('bar');
    if (bar) {
      const seen = getComputedStyle(bar).visibility === 'visible' && !bar.hidden;
      window.barFrames.push(seen ? [...bar.querySelectorAll('button:not([hidden]), #status')]
        .map((element) => element.textContent).join(' | ') : '');
    }
    if (!window.framesSeen) requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

if (runs('german')) {
  const german = await launch('de-DE');
  try {
    await check('de-DE: while the program\'s script is on its way the bar shows German, and no frame shows English', async () => {
      let asked, release;
      const requested = new Promise((resolve) => { asked = resolve; });
      const released = new Promise((resolve) => { release = resolve; });
      holding.set('trisecant.js', () => {
        asked();
        return released;
      });
      const page = await german.browser.newPage();
      try {
        await page.setViewport({ width: 1200, height: 900 });
        await page.evaluateOnNewDocument((languages) => {
          Object.defineProperty(navigator, 'languages', { get: () => languages });
          Object.defineProperty(navigator, 'language', { get: () => languages[0] });
        }, ['de-DE']);
        await page.evaluateOnNewDocument(recordTheBar);
        const going = page.goto(`${origin}${copies[1]}index.html`);
        await requested;
        const shown = await page.waitForFunction(() => window.barFrames?.some((frame) => frame !== ''), { timeout: 10000 })
          .then(() => true, () => false);
        release();
        await load(page, () => going);
        await page.evaluate(() => { window.framesSeen = true; });
        expect(shown, 'the bar showed nothing before the program\'s script came');
        const frames = await page.evaluate(() => window.barFrames);
        const english = frames.find((frame) => /Download result|Delete result|Link to this|Loading the/.test(frame));
        expect(!english, `a frame showed "${english}"`);
        expect(frames.some((frame) => frame.includes('result.txt herunterladen')), 'no frame showed the German bar');
      } finally {
        release();
        holding.delete('trisecant.js');
        await page.close();
      }
    });

    const page = await openPage(german.browser, 'de-DE');
    await check('the page: its title is the caption, one canvas, the bar in German, nothing from elsewhere', async () => {
      expect((await page.title()) === 'Form1', `the title is ${await page.title()}`);
      expect((await page.$$('canvas')).length === 1, 'not exactly one canvas');
      const bar = await page.$$eval('#bar button', (buttons) => buttons.map((button) => button.textContent));
      expect(bar[0] === 'result.txt herunterladen' && bar[1] === 'result.txt löschen', `the bar says ${bar}`);
      expect(page.foreign.length === 0, `requests to ${page.foreign}`);
      const violations = await page.evaluate(() => window.cspViolations);
      expect(violations.length === 0, `the page's policy was violated: ${violations}`);
    });

    await check('de-DE: a click with the default texts stores the Linux block', async () => {
      expect((await stored(page)) === null, 'the storage held a result.txt before the first click');
      await clickAt(page, at.Button1);
      await storedBecomes(page, expected.default, 'after the click');
    });

    let wanted = expected.default;
    await check('Enter on the focused Button1 presses it, and the page\'s live region then says the new point', async () => {
      await clickAt(page, at.Edit5);
      await page.keyboard.press('Tab');  // Edit6
      await page.keyboard.press('Tab');  // Button1
      await page.keyboard.press('Enter');
      wanted += expected.default;
      await storedBecomes(page, wanted, 'after Enter on Button1');
      await page.waitForFunction(() => document.getElementById('spoken').textContent.startsWith('Neuer Punkt: x = '),
                                 { timeout: 5000 }).catch(() => {});
      const said = await page.$eval('#spoken', (element) => element.textContent);
      expect(/^Neuer Punkt: x = .*; y = .*\. Dreiecksfläche \(SqT\): .*\. Längste Seite zum Quadrat \(Sq\): .*\.$/.test(said),
             `the live region says "${said}"`);
    });
    if (isChromium) {
      await check('the keyboard after the page\'s button: a click into a field, Ctrl+A and typing replace its text', async () => {
        expect((await download(page)).toString('latin1') === wanted, 'the download is not the stored file');
        expect(await page.evaluate(() => document.activeElement.id) === 'download-result', 'the button had no focus');
        await typeInto(page, 'Edit1', '0,6');
        await clickAt(page, at.Button1);
        wanted += expected.typed;
        await storedBecomes(page, wanted, 'after typing 0,6 into Edit1 and clicking');
      });
    } else {
      await check('the keyboard after the page\'s button: a click into a field, Ctrl+A and typing replace its text', async () => {
        await page.focus('#download-result');
        await typeInto(page, 'Edit1', '0,6');
        await clickAt(page, at.Button1);
        wanted += expected.typed;
        await storedBecomes(page, wanted, 'after typing 0,6 into Edit1 and clicking');
      });
    }

    await check('a bad input shows its box, leaves the file, and the field then has its text selected', async () => {
      await typeInto(page, 'Edit2', 'abc');
      expect(await clickShowsABox(page), 'no message box came and went');
      await sleep(300);
      expect((await stored(page)) === wanted, 'the file changed');
      // The box's field has the focus, its text selected: typing replaces it.
      await page.keyboard.type('0,3', { delay: 20 });
      await clickAt(page, at.Button1);
      wanted += expected.typed;
      await storedBecomes(page, wanted, 'after typing into the field the box named');
    });

    await check('a click on the form behind its box is ignored: no page error, Enter closes the box, the form then works', async () => {
      await typeInto(page, 'Edit1', 'abc');
      await clickAt(page, at.Button1);
      await sleep(500);
      await clickBehindTheBox(page, () => clickAt(page, at.Button1));
      expect((await stored(page)) === wanted, 'the file changed');
      // The box's field has the focus, its text selected.
      await page.keyboard.type('0,6', { delay: 20 });
      await clickAt(page, at.Button1);
      wanted += expected.typed;
      await storedBecomes(page, wanted, 'after typing into the field the box named');
      expect(page.errors.length === 0, `the page threw: ${page.errors.join('; ')}`);
    });

    if (isChromium) {
      await check('a screen reader meets the canvas by its name, and a box\'s message in the page\'s live region', async () => {
        const session = await page.createCDPSession();
        const tree = async () => (await session.send('Accessibility.getFullAXTree')).nodes;
        const named = (nodes, name) => nodes.some((node) => node.name && node.name.value === name);
        const canvasName = 'trisecant: die Felder des Startdreiecks, Button1, die vier Felder des neuesten Punkts und ' +
                           'seiner Maße und das Diagramm';
        expect(named(await tree(), canvasName), 'no node has the canvas\'s name');
        await typeInto(page, 'Edit2', 'abc');
        await clickAt(page, at.Button1);
        await sleep(500);
        const message = await page.$eval('#spoken', (element) => element.textContent);
        const live = await page.$eval('#spoken', (element) => element.getAttribute('aria-live'));
        expect(message.includes('P1 y (Edit2)') && live === 'polite', `the live region says "${message}" (${live})`);
        expect(named(await tree(), message), 'the message is not in the accessibility tree');
        await page.keyboard.press('Enter');
        await sleep(400);
        expect((await page.$eval('#spoken', (element) => element.textContent)) === '', 'the message stays after the box');
        await page.keyboard.type('0,3', { delay: 20 });
      });
    }

    await check('a reload keeps result.txt, and the next click appends to it', async () => {
      await load(page, () => page.reload());
      expect((await stored(page)) === wanted, 'the reload changed result.txt');
      await clickAt(page, at.Button1);
      wanted += expected.default;
      await storedBecomes(page, wanted, 'after the click that followed the reload');
    });

    if (isChromium) {
      await check('the download is the stored file, byte for byte, with Linux line ends', async () => {
        const bytes = (await download(page)).toString('latin1');
        expect(bytes === wanted, `the download has ${bytes.length} bytes, the file ${wanted.length}`);
        expect(!bytes.includes('\r'), 'a CR in the download');
      });
    }

    if (isChromium) {
      await check('the plot\'s menu: "Save plot as…" downloads the plot as a PNG, pixel for pixel as drawn', async () => {
        const box = await (await page.$('#screen')).boundingBox();
        const png = readPng(await download(page, async () => {
          await page.mouse.click(box.x + at.Image1[0], box.y + at.Image1[1], { button: 'right' });
          await sleep(400);
          await page.keyboard.press('ArrowDown');
          await page.keyboard.press('ArrowDown');
          await page.keyboard.press('Enter');
        }, 'diagramm.png'));
        expect(png.width === 1000 && png.height === 1000, `the PNG is ${png.width} x ${png.height}`);
        expect(blackPixels(png) > 0, 'no black point');
        const differing = await plotDifferences(page, png);
        expect(differing === 0, `${differing} pixels differ from the plot on the page or are of another colour`);
      });
    }

    if (isChromium) {
      await check('the plot\'s menu: "Copy plot" puts the plot on the clipboard as a PNG, pixel for pixel (127.0.0.1 is a secure context)', async () => {
        await german.browser.defaultBrowserContext().overridePermissions(origin,
          ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const box = await (await page.$('#screen')).boundingBox();
        await page.mouse.click(box.x + at.Image1[0], box.y + at.Image1[1], { button: 'right' });
        await sleep(400);
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
        await sleep(800);
        const bytes = await page.evaluate(async () => {
          for (const item of await navigator.clipboard.read())
            if (item.types.includes('image/png'))
              return Array.from(new Uint8Array(await (await item.getType('image/png')).arrayBuffer()));
          return null;
        });
        expect(bytes, 'no PNG on the clipboard');
        const png = readPng(Buffer.from(bytes));
        expect(png.width === 1000 && png.height === 1000, `the PNG is ${png.width} x ${png.height}`);
        expect(blackPixels(png) > 0, 'no black point');
        const differing = await plotDifferences(page, png);
        expect(differing === 0, `${differing} pixels differ from the plot on the page or are of another colour`);
      });
    }

    await check('delete asks first: No keeps result.txt, Yes empties it', async () => {
      let question = '';
      page.once('dialog', (dialog) => { question = dialog.message(); dialog.dismiss(); });
      await page.click('#delete-result');
      await sleep(500);
      expect(question === 'result.txt leeren? Alle Blöcke darin gehen dann verloren.', `the question was "${question}"`);
      expect((await stored(page)) === wanted, 'No changed the file');
      page.once('dialog', (dialog) => dialog.accept());
      await page.click('#delete-result');
      wanted = '';
      await storedBecomes(page, wanted, 'after Yes');
    });

    await check('Tab leaves the form at its last stop for the page\'s buttons, Shift+Tab comes back, and both ways round', async () => {
      const focused = () => page.evaluate(() => document.activeElement.id);
      const press = async (shift) => {
        if (shift) await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        if (shift) await page.keyboard.up('Shift');
        await sleep(60);
        return focused();
      };
      await clickAt(page, at.Edit1);
      let presses = 0;
      while ((await focused()) === 'screen' && presses < 30) {
        await press(false);
        presses++;
      }
      expect((await focused()) === 'download-result', `after ${presses} presses of Tab the focus is on "${await focused()}"`);
      expect(presses >= 11, `Tab left the form after ${presses} presses, before its last stop`);
      const way = [[false, 'delete-result'], [false, 'link-triangle'], [false, 'screen'], [true, 'link-triangle'],
                   [true, 'delete-result'], [true, 'download-result'], [true, 'screen'], [false, 'download-result']];
      for (const [shift, wanted] of way) {
        const now = await press(shift);
        expect(now === wanted, `${shift ? 'Shift+Tab' : 'Tab'} went to "${now}", not "${wanted}"`);
      }
    });

    await page.close();
  } finally {
    await closeBrowser(german);
  }
}

// --- Several tabs, two copies of the site, the earlier version's file --------

// Before a page loads: what it hands the browser to download, the
// durability its stores ask for, and a browser that will not promise to keep
// the storage.
function watchStorage() {
  window.downloads = [];
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = function (blob) {
    window.downloads.push(blob);
    return createObjectURL.call(this, blob);
  };
  window.storeDurability = [];
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, options) {
    if (mode === 'readwrite') window.storeDurability.push(options ? options.durability : 'default');
    return transaction.apply(this, arguments);
  };
  window.persistAsked = 0;
  if (navigator.storage) {
    navigator.storage.persisted = () => Promise.resolve(false);
    navigator.storage.persist = () => {
      window.persistAsked++;
      return Promise.resolve(false);
    };
  }
}

// What the page's Download hands the browser. A tab in the background
// draws no frames, and a click there would wait for one.
async function downloaded(page) {
  await page.bringToFront();
  const before = await page.evaluate(() => window.downloads.length);
  await page.click('#download-result');
  await page.waitForFunction((count) => window.downloads.length > count, { timeout: 10000 }, before);
  return page.evaluate(async () => Array.from(new Uint8Array(await window.downloads.at(-1).arrayBuffer()),
    (byte) => String.fromCharCode(byte)).join(''));
}

async function clickIn(page) {
  await page.bringToFront();
  await clickAt(page, at.Button1);
}

const notKept = 'Dieser Browser kann result.txt mit den Daten der Website löschen, wenn er Platz braucht: ' +
                'Laden Sie herunter, was Sie behalten wollen.';

if (runs('tabs')) {
  const tabs = await launch('de-DE');
  try {
    // Tab C never hears from the others, as when their word comes late: what
    // it does must still act on the stored file.
    const deaf = [watchStorage, () => delete window.BroadcastChannel];
    const [a, b, c] = [await openPage(tabs.browser, 'de-DE', '/', watchStorage),
                       await openPage(tabs.browser, 'de-DE', '/', watchStorage),
                       await openPage(tabs.browser, 'de-DE', '/', deaf)];
    let wanted = '';
    await check('three tabs clicking in turn keep every block, and each tab downloads the stored file', async () => {
      for (const [tab, name] of [[a, 'A'], [b, 'B'], [a, 'A'], [c, 'C']]) {
        await clickIn(tab);
        wanted += expected.default;
        await storedBecomes(tab, wanted, `after tab ${name}'s click`);
      }
      for (const [tab, name] of [[a, 'A'], [b, 'B'], [c, 'C']]) {
        const bytes = await downloaded(tab);
        expect(bytes === wanted, `tab ${name} downloads ${bytes.length} bytes, not the stored ${wanted.length}`);
      }
      const durability = await a.evaluate(() => window.storeDurability);
      expect(durability.length > 0 && durability.every((kind) => kind === 'strict'),
             `tab A's stores asked for ${durability}`);
    });

    await check('the first stored block asks the browser to keep the storage, and the bar says once that it may not', async () => {
      expect((await a.evaluate(() => window.persistAsked)) === 1, 'tab A did not ask exactly once');
      const bar = await a.$eval('#status', (element) => element.textContent);
      expect(bar === notKept, `tab A's bar says "${bar}"`);
    });

    await check('a Delete in one tab empties the file for all, and an older tab\'s click brings no block back', async () => {
      await a.bringToFront();
      a.once('dialog', (dialog) => dialog.accept());
      await a.click('#delete-result');
      wanted = '';
      await storedBecomes(a, wanted, 'after the Delete in tab A');
      await clickIn(c);
      wanted = expected.default;
      await storedBecomes(c, wanted, 'after tab C\'s click');
      expect((await downloaded(b)) === wanted, 'tab B does not download the stored file');
      const fresh = await openPage(tabs.browser, 'de-DE', '/', watchStorage);
      expect((await downloaded(fresh)) === wanted, 'a new tab does not download the stored file');
      await clickIn(fresh);
      wanted += expected.default;
      await storedBecomes(fresh, wanted, 'after the new tab\'s click');
      expect((await downloaded(a)) === wanted, 'tab A does not download the stored file');
      await fresh.close();
    });
    for (const tab of [a, b, c]) await tab.close();

    await check('two copies of the site on one host keep a result.txt each', async () => {
      const first = await openPage(tabs.browser, 'de-DE', copies[0]);
      const second = await openPage(tabs.browser, 'de-DE', copies[1]);
      expect((await stored(first)) === null && (await stored(second)) === null, 'a copy starts with a file');
      await clickIn(first);
      await storedBecomes(first, expected.default, 'after the first copy\'s click');
      await clickIn(second);
      await clickIn(second);
      await storedBecomes(second, expected.default + expected.default, 'after the second copy\'s two clicks');
      expect((await stored(first)) === expected.default, 'the second copy\'s clicks changed the first\'s file');
      await first.close();
      await second.close();
    });
  } finally {
    await closeBrowser(tabs);
  }
}

// The earlier version kept result.txt for the whole origin under its bare
// name, in a database of its own.
function storeAsTheEarlierVersion(page, text) {
  return page.evaluate((text) => new Promise((resolve, reject) => {
    const request = indexedDB.open('trisecant', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => reject(new Error('the earlier storage does not open'));
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      transaction.objectStore('files').put(Uint8Array.from(text, (char) => char.charCodeAt(0)), 'result.txt');
      transaction.oncomplete = () => {
        request.result.close();
        resolve();
      };
      transaction.onabort = () => reject(new Error('the earlier file was not stored'));
    };
  }), text);
}

function earlierFileIsGone(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('trisecant', 1);
    request.onsuccess = () => {
      const get = request.result.transaction('files').objectStore('files').get('result.txt');
      get.onsuccess = () => {
        request.result.close();
        resolve(get.result === undefined);
      };
    };
  }));
}

if (runs('update')) {
  const update = await launch('de-DE');
  try {
    await check('the earlier version\'s result.txt is carried over whole, once, and what it adds later too', async () => {
      const seed = await update.browser.newPage();
      await seed.goto(`${origin}/page.css`);
      await storeAsTheEarlierVersion(seed, expected.default);
      await seed.close();
      const page = await openPage(update.browser, 'de-DE');
      let wanted = expected.default;
      expect((await stored(page)) === wanted, 'the earlier file is not this folder\'s');
      expect(await earlierFileIsGone(page), 'the earlier file was left behind');
      await clickAt(page, at.Button1);
      wanted += expected.default;
      await storedBecomes(page, wanted, 'after a click');
      // A tab of the earlier version, still open, stores its whole copy again.
      await storeAsTheEarlierVersion(page, expected.default + expected.typed);
      await load(page, () => page.reload());
      wanted += expected.typed;
      expect((await stored(page)) === wanted, 'the earlier tab\'s new block was not carried over, or more than it');
      await load(page, () => page.reload());
      expect((await stored(page)) === wanted, 'a second load carried something over again');
      await page.close();
    });
  } finally {
    await closeBrowser(update);
  }
}

// --- A link to a triangle ----------------------------------------------------

if (runs('linked')) {
  const linked = await launch('de-DE');
  try {
    const triangle = '?P1=0.6,0.3&P2=1,1.1&P3=0.9,1';
    let wanted = '';
    await check('de-DE: a link opens the form with its triangle, in the German notation', async () => {
      const page = await openPage(linked.browser, 'de-DE', '/', [], triangle);
      await clickAt(page, at.Button1);
      wanted += expected.typed;
      await storedBecomes(page, wanted, 'after a click on the linked triangle');
      await page.close();
    });

    await check('a link with a vertex that is no number keeps that vertex\'s fields and names it in the bar', async () => {
      const page = await openPage(linked.browser, 'de-DE', '/', [], '?P1=abc,0.3&P3=0.9,1');
      const bar = await page.$eval('#status', (element) => element.textContent);
      expect(bar === 'Nicht aus dem Link gelesen: P1=abc,0.3. Ein Eckpunkt sind zwei Zahlen x,y mit Dezimalpunkt, ' +
                     'wie in P1=0.5,0.3.', `the bar says "${bar}"`);
      await clickAt(page, at.Button1);
      wanted += expected.default;
      await storedBecomes(page, wanted, 'after a click with the form\'s own P1');
      await page.close();
    });

    await check('a vertex that is no number is named in the bar as it was given, $& and $\' too', async () => {
      const page = await openPage(linked.browser, 'de-DE', copies[1], [], "?P1=$%26,0.3$'&P3=0.9,1");
      const bar = await page.$eval('#status', (element) => element.textContent);
      expect(bar === "Nicht aus dem Link gelesen: P1=$&,0.3$'. Ein Eckpunkt sind zwei Zahlen x,y mit Dezimalpunkt, " +
                     'wie in P1=0.5,0.3.', `the bar says "${bar}"`);
      await page.close();
    });

    await check('en-US: a link opens the form with its triangle, with points', async () => {
      const page = await openPage(linked.browser, 'en-US', copies[0], [], '?P1=0.5,0.3&P2=1,1.1&P3=0.9,1');
      await clickAt(page, at.Button1);
      await storedBecomes(page, expected.default, 'after a click on the linked triangle');
      await page.close();
    });

    if (isChromium) {
      await check('"Link to this triangle" copies the link of the six texts, and a text that is no number shows its box', async () => {
        await linked.browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write',
                                                                               'clipboard-sanitized-write']);
        const page = await openPage(linked.browser, 'de-DE');
        const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
        await typeInto(page, 'Edit1', '0,6');
        await page.click('#link-triangle');
        await sleep(300);
        const link = await clipboard();
        expect(link === `${origin}/index.html${triangle}`, `the clipboard holds "${link}"`);
        const bar = await page.$eval('#status', (element) => element.textContent);
        expect(bar === 'Der Link zu diesem Dreieck ist in der Zwischenablage.', `the bar says "${bar}"`);
        await typeInto(page, 'Edit4', 'abc');
        const before = await canvasPicture(page);
        await page.click('#link-triangle');
        await sleep(500);
        const during = await canvasPicture(page);
        await page.keyboard.press('Enter');
        await sleep(400);
        expect(during !== before, 'no message box came');
        expect((await canvasPicture(page)) !== during, 'Enter did not take the box away');
        expect((await clipboard()) === link, 'the clipboard changed');
        const after = await page.$eval('#status', (element) => element.textContent);
        expect(after === '', `after the refused text the bar says "${after}"`);
        await page.close();
      });
    }
  } finally {
    await closeBrowser(linked);
  }
}

// --- A visit without the network, an update, installing ----------------------

// A changed build of the page in a folder of its own: a new version of the
// service worker, and in each of our files a mark that tells the two apart.
const buildEdits = {
  'index.html': (text) => text.replace('<title>', '<meta name="build" content="second">\n<title>'),
  'page.js': (text) => text + "\nwindow.pageBuild = 'second';\n",
  'trisecant.js': (text) => text + "\nself.programBuild = 'second';\n",
};
function changedBuild() {
  const folder = fs.mkdtempSync(path.join(scratch, 'second-build-'));
  fs.rmSync(folder, { recursive: true });
  secondBuild(root, folder, buildEdits);
  return folder;
}

function buildMarks(page) {
  return page.evaluate(() => [document.querySelector('meta[name="build"]') ? 'second' : 'first',
                              window.pageBuild || 'first', self.programBuild || 'first'].join(' '));
}

if (isChromium && runs('visit')) {
  const visit = await launch('de-DE');
  const first = root;
  let second = null;
  try {
    const page = await openPage(visit.browser, 'de-DE');
    // The service worker has kept the page's files.
    const kept = await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
                                                         new Promise((resolve) => setTimeout(resolve, 20000, false))]));
    await check('installable: Chromium finds nothing that keeps the page from being installed as an app', async () => {
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      expect(installabilityErrors.length === 0,
             `it says: ${installabilityErrors.map((error) => error.errorId).join(', ')}`);
    });

    await check('after one visit the page loads and clicks with no network', async () => {
      expect(kept, 'no service worker took the page');
      await page.setOfflineMode(true);
      try {
        await load(page, () => page.reload());
        await clickAt(page, at.Button1);
        await storedBecomes(page, expected.default, 'after a click offline');
      } finally {
        await page.setOfflineMode(false);
      }
    });

    await check('an update is taken whole: every file of the old version until the bar\'s button, then every file of the new', async () => {
      second = changedBuild();
      root = second;
      await load(page, () => page.reload());
      await page.waitForFunction(() => !document.getElementById('take-update').hidden, { timeout: 30000 });
      expect((await buildMarks(page)) === 'first first first', `the page before the update is ${await buildMarks(page)}`);
      const bar = await page.$eval('#status', (element) => element.textContent);
      expect(bar === 'Eine neue Version dieser Seite ist bereit.', `the bar says "${bar}"`);
      await load(page, () => Promise.all([page.waitForNavigation(), page.click('#take-update')]));
      expect((await buildMarks(page)) === 'second second second', `the page after the update is ${await buildMarks(page)}`);
      expect((await stored(page)) === expected.default, 'the update changed result.txt');
      await page.setOfflineMode(true);
      try {
        await load(page, () => page.reload());
        expect((await buildMarks(page)) === 'second second second', `offline the page is ${await buildMarks(page)}`);
      } finally {
        await page.setOfflineMode(false);
      }
    });
    await page.close();
  } finally {
    root = first;
    await closeBrowser(visit);
    if (second) fs.rmSync(second, { recursive: true, force: true });
  }
}

// --- An update on the servers a school has --------------------------------------

// Both builds carry the release date as every file's time, as the package
// gives them, and the second's service worker has the first's size: python's
// http.server answers a browser's If-Modified-Since by the time alone, and
// nginx makes its ETag of the time and the size, so both answer "not
// modified" when the browser asks whether the service worker changed.
const releaseDate = new Date('2027-01-01T00:00:00Z');
const siteFolder = '/course/trisecant/';

// The answer's status to a request that carries the validators the first
// answer to the address gave, after change() has run.
async function statusOfARevalidation(url, change) {
  const first = await fetch(url);
  await first.arrayBuffer();
  const validators = {};
  if (first.headers.get('etag')) validators['If-None-Match'] = first.headers.get('etag');
  if (first.headers.get('last-modified')) validators['If-Modified-Since'] = first.headers.get('last-modified');
  change();
  const again = await fetch(url, { headers: validators });
  await again.arrayBuffer();
  return again.status;
}

// Once the page's check for a new version is done (page.js) and the
// registration installs no version.
function versionChecked(page) {
  return page.waitForFunction(async () => {
    if (!window.trisecantVersionChecked) return false;
    await window.trisecantVersionChecked;
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(navigator.serviceWorker.controller && registration && !registration.installing);
  }, { timeout: 30000, polling: 100 });
}

if (runs('servers')) {
  for (const kind of ['python', 'nginx']) {
    const work = fs.mkdtempSync(path.join(scratch, `${kind}-`));
    const site = path.join(work, 'site');
    const served = path.join(site, siteFolder);
    const second = path.join(work, 'second');
    fs.cpSync(root, served, { recursive: true });
    secondBuild(root, second, buildEdits);
    for (const folder of [served, second]) {
      gzipped(folder);
      datedAlike(folder, releaseDate);
    }
    const server = kind === 'python' ? await servePython(site) : await serveNginx(site, path.join(work, 'nginx'));
    const browser = await launch('de-DE');
    try {
      await check(`${kind}: a second build of the same date is offered in words on every load until taken, then used whole`, async () => {
        const page = await openPage(browser.browser, 'de-DE', siteFolder, [], '', null, server.origin);
        await versionChecked(page);
        const worker = (folder) => fs.statSync(path.join(folder, 'service-worker.js'));
        expect(worker(served).size === worker(second).size, 'the two service workers differ in size');
        const status = await statusOfARevalidation(`${server.origin}${siteFolder}service-worker.js`,
          () => fs.cpSync(second, served, { recursive: true, preserveTimestamps: true }));
        expect(status === 304, `${kind} answers ${status} to the first service worker's validators, not 304`);
        for (let visit = 1; visit <= 3; visit++) {
          await load(page, () => page.reload());
          await page.waitForFunction(() => !document.getElementById('take-update').hidden, { timeout: 30000 });
          await versionChecked(page);
          const marks = await buildMarks(page);
          expect(marks === 'first first first', `on load ${visit} the page is ${marks}`);
          const bar = await page.$eval('#status', (element) => element.textContent);
          expect(bar === 'Eine neue Version dieser Seite ist bereit.', `on load ${visit} the bar says "${bar}"`);
        }
        await load(page, () => Promise.all([page.waitForNavigation(), page.click('#take-update')]));
        expect((await buildMarks(page)) === 'second second second', `the page after the update is ${await buildMarks(page)}`);
        await load(page, () => page.reload());
        await versionChecked(page);
        const offered = await page.$eval('#take-update', (button) => !button.hidden);
        expect(!offered, 'the taken version is offered again');
        expect((await buildMarks(page)) === 'second second second', `reloaded, the page is ${await buildMarks(page)}`);
        await page.close();
      });
    } finally {
      await closeBrowser(browser);
      await server.stop();
      fs.rmSync(work, { recursive: true, force: true });
    }
  }
}

// A first visit: until the service worker keeps the page, the server sends
// each file once, the service worker's fetches counted with the page's, and
// the page kept is every file of the version, byte for byte. In the
// profile's own context, and in a new one, whose HTTP cache (in memory in
// Chromium) kept no copy of trisecant.wasm.
if (runs('once')) {
  let sent = {};
  const counting = await serveFolder(root, { counted: (name, bytes) => { (sent[name] ??= []).push(bytes); } });
  const once = await launch('de-DE');
  const contexts = [['the profile\'s context', () => once.browser.defaultBrowserContext()],
                    ['a new context', () => once.browser.createBrowserContext()]];
  try {
    for (const [where, context] of contexts) {
      await check(`${where}: a first visit fetches every file once, and the service worker keeps them all`, async () => {
        sent = {};
        const page = await openPage(await context(), 'de-DE', '/', [], '', null, counting.origin);
        await versionChecked(page);
        const twice = Object.entries(sent).filter(([, answers]) => answers.length > 1)
          .map(([name, answers]) => `${name} ${answers.length} times`);
        expect(twice.length === 0, `the server sent ${twice.join(', ')}`);
        const worker = fs.readFileSync(path.join(root, 'service-worker.js'), 'utf8');
        const files = [...worker.matchAll(/^ {2}'([^']+)': '([0-9a-f]{64})',$/gm)].map((found) => found[1]);
        expect(files.length > 10, `the service worker keeps only ${files.length} files`);
        const kept = await page.evaluate(async (names) => {
          const keys = (await caches.keys()).filter((key) => key.startsWith('trisecant / '));
          if (keys.length !== 1) return `caches: ${keys.join(', ')}`;
          const cache = await caches.open(keys[0]);
          const sizes = {};
          for (const name of names) sizes[name] = (await (await cache.match(name))?.arrayBuffer())?.byteLength;
          return sizes;
        }, files);
        expect(typeof kept === 'object', `the page keeps ${kept}`);
        for (const name of files) {
          const size = fs.statSync(path.join(root, name)).size;
          expect(kept[name] === size, `${name} is kept with ${kept[name]} bytes, not ${size}`);
          expect(sent[name]?.[0] === size, `${name} was sent as ${sent[name]} bytes, not ${size}`);
        }
        await page.close();
      });
    }
  } finally {
    await closeBrowser(once);
    counting.server.close();
  }
}

// A browser without WebAssembly, or without WebGL, is told so in words, in
// its language, at the top of the page in place of the form and the bar.
if (isChromium && runs('bare')) {
  const bare = await launch('en-US');
  try {
    const webGLRemoved = () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    };
    const cases = [
      { missing: 'WebAssembly', language: 'en-US', remove: () => { delete window.WebAssembly; },
        words: 'This browser cannot run the program: it has no WebAssembly.' },
      { missing: 'WebGL', language: 'en-US', remove: webGLRemoved,
        words: 'This browser cannot show the program: WebGL is switched off or missing.' },
      { missing: 'WebAssembly', language: 'de-DE', remove: () => { delete window.WebAssembly; },
        words: 'Dieser Browser kann das Programm nicht ausführen: Er hat kein WebAssembly.' },
      { missing: 'WebGL', language: 'de-DE', remove: webGLRemoved,
        words: 'Dieser Browser kann das Programm nicht zeigen: WebGL ist ausgeschaltet oder fehlt.' },
    ];
    for (const c of cases) {
      await check(`${c.language} without ${c.missing}: the page says so in words, at the top, without the bar`, async () => {
        const page = await bare.browser.newPage();
        await page.evaluateOnNewDocument((languages) => {
          Object.defineProperty(navigator, 'languages', { get: () => languages });
        }, [c.language]);
        await page.evaluateOnNewDocument(c.remove);
        await page.goto(`${origin}/index.html`);
        await page.waitForFunction(() => document.querySelector('p.message'), { timeout: 20000 });
        const [words, first, bar, canvas] = await page.evaluate(() => [
          document.querySelector('p.message').textContent, document.body.firstElementChild.className,
          getComputedStyle(document.getElementById('bar')).display, getComputedStyle(document.getElementById('screen')).display]);
        expect(words === c.words, `the page says "${words}"`);
        expect(first === 'message', 'the message is not at the top of the page');
        expect(bar === 'none' && canvas === 'none', `the bar shows as ${bar}, the canvas as ${canvas}`);
        await page.close();
      });
    }
  } finally {
    await closeBrowser(bare);
  }
}

// A storage that is full from the start: the database must grow for the
// first block, and cannot.
if (isChromium && runs('full')) {
  const full = await launch('de-DE');
  try {
    const page = await openPage(full.browser, 'de-DE');
    await check('a full storage ends the click with the error box and leaves the file as it was', async () => {
      const session = await page.createCDPSession();
      await session.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
      try {
        const shown = await clickShowsABox(page);
        const now = await stored(page);
        expect(now === null || now === '', `the block was stored (${now === null ? 0 : now.length} bytes)`);
        expect(shown, 'no message box came and went');
      } finally {
        await session.send('Storage.overrideQuotaForOrigin', { origin });
      }
      await clickAt(page, at.Button1);
      await storedBecomes(page, expected.default, 'the next click once there was room (the failed block must be gone)');
    });
    await page.close();
  } finally {
    await closeBrowser(full);
  }
}

// The convergence chart: a second Qt window in the page, beside the form
// as far as the canvas lets it, that changes nothing of the form's.
if (runs('chart')) {
  const chart = await launch('de-DE');
  try {
    const page = await openPage(chart.browser, 'de-DE');
    await check('Ctrl+K in a field opens the convergence chart in a second window; the fields and the file stay', async () => {
      await clickAt(page, at.Button1);
      await storedBecomes(page, expected.default, 'after the click');
      const box = await (await page.$('#screen')).boundingBox();
      // Where the chart goes on a canvas that the form fills: its right end.
      const clip = { x: box.x + box.width - 640, y: box.y, width: 640, height: Math.min(480, box.height) };
      const colours = async () => {
        const png = readPng(await page.screenshot({ clip }));
        const count = { sqt: 0, sq: 0 };
        for (let y = 0; y < png.height; y++)
          for (let x = 0; x < png.width; x++) {
            const pixel = png.pixel(x, y).join();
            if (pixel === '0,130,0') count.sqt++;
            if (pixel === '0,80,220') count.sq++;
          }
        return count;
      };
      const before = await colours();
      expect(before.sqt === 0 && before.sq === 0, 'the chart\'s colours before it was opened');
      await clickAt(page, at.Edit5);
      await page.keyboard.press('Home');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyK');
      await page.keyboard.up('Control');
      await sleep(800);
      const after = await colours();
      expect(after.sqt > 20 && after.sq > 20, `the chart's SqT and Sq in ${after.sqt} and ${after.sq} pixels`);
      expect((await stored(page)) === expected.default, 'opening the chart changed result.txt');
      // Edit5 keeps its text: a second click appends the same block.
      await clickAt(page, at.Button1);
      await storedBecomes(page, expected.default + expected.default, 'after a second click');
    });
    await page.close();
  } finally {
    await closeBrowser(chart);
  }
}

// --- A phone and a tablet ------------------------------------------------------

// A phone's browser as Chromium emulates it: touch, a screen of three device
// pixels to the CSS pixel, and Android's Chrome, whose touch keyboard Qt
// types through a field of its own. Chromium's own gesture commands
// (Input.synthesizeScrollGesture, Input.synthesizePinchGesture) move nothing
// here; touches one by one do, as a finger's.
const phoneAgent = 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
                   'Chrome/120.0.0.0 Mobile Safari/537.36';
function phone(width, height) {
  return { viewport: { width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, userAgent: phoneAgent };
}

// A point of the form's client area (the canvas's) as the screen shows it
// now, in CSS pixels of the visual viewport, and whether it is on it.
async function onScreen(page, [x, y]) {
  return page.evaluate(([x, y]) => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const view = window.visualViewport;
    const point = [(box.left + window.scrollX + x - view.pageLeft) * view.scale,
                   (box.top + window.scrollY + y - view.pageTop) * view.scale];
    return { point, shown: point[0] >= 0 && point[1] >= 0 && point[0] < view.width * view.scale &&
                           point[1] < view.height * view.scale };
  }, [x, y]);
}

function viewport(page) {
  return page.evaluate(() => ({ scale: visualViewport.scale, left: visualViewport.pageLeft, top: visualViewport.pageTop }));
}

// Fingers moved from their first points to their last in ten steps.
async function touchDrag(page, fingers) {
  const session = await page.createCDPSession();
  const at = (step) => fingers.map(([from, to], id) => ({ id, x: from[0] + (to[0] - from[0]) * step / 10,
                                                          y: from[1] + (to[1] - from[1]) * step / 10 }));
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let step = 1; step <= 10; step++) {
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(step) });
    await sleep(16);
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
  await keptStill(page);
}

// Waits until the page's scroll position and zoom have kept still for five
// frames in a row (what a swipe set moving has stopped), up to 2 s.
function keptStill(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const started = performance.now();
    let last = '', still = 0;
    const frame = () => {
      const now = [scrollX, scrollY, visualViewport.pageLeft, visualViewport.pageTop, visualViewport.scale].join();
      still = now === last ? still + 1 : 0;
      last = now;
      if (still >= 5 || performance.now() - started > 2000) resolve();
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }));
}

// Swipes, as a user does, across or down (a swipe that is more one than
// the other keeps to that axis), until the point of the form is on the
// screen; false if eight swipes do not bring it there.
async function swipeTo(page, point, [width, height]) {
  const middle = [width / 2, height / 2];
  const by = (at, size) => Math.max(-size / 2, Math.min(size / 2, size / 2 - at));
  for (let swipes = 0; swipes < 8; swipes++) {
    const { point: [x, y], shown } = await onScreen(page, point);
    if (shown) return true;
    const across = x < 0 || x >= width;
    await touchDrag(page, [[middle, [middle[0] + (across ? by(x, width) : 0), middle[1] + (across ? 0 : by(y, height))]]]);
  }
  return (await onScreen(page, point)).shown;
}

// The message box's place on the canvas, as the program reported it to the
// page (a box inside it, its place in the form's client area), and that
// rectangle on the screen now, in CSS pixels of the visual viewport, with
// whether the whole of it is on the screen; null while no box is shown.
async function boxOnScreen(page) {
  return page.evaluate(() => {
    const place = document.getElementById('box-place');
    if (!place || place.hidden) return null;
    const box = place.getBoundingClientRect();
    const form = document.getElementById('screen').getBoundingClientRect();
    const view = window.visualViewport;
    const left = (box.left + window.scrollX - view.pageLeft) * view.scale;
    const top = (box.top + window.scrollY - view.pageTop) * view.scale;
    const right = left + box.width * view.scale;
    const bottom = top + box.height * view.scale;
    return { inForm: [box.left - form.left, box.top - form.top, box.width, box.height],
             onScreen: [left, top, right, bottom],
             shown: left >= 0 && top >= 0 && right <= view.width * view.scale && bottom <= view.height * view.scale };
  });
}

// The upper-left corner of the chart's window, where the page was told it
// stands (page.js), is on the screen, to a pixel: the browser scrolls by
// its device pixels.
async function expectTheChartInView(page) {
  const corner = await page.evaluate(() => {
    const box = document.getElementById('window-place').getBoundingClientRect();
    const view = window.visualViewport;
    return { x: box.left + window.scrollX - view.pageLeft, y: box.top + window.scrollY - view.pageTop,
             width: view.width, height: view.height };
  });
  expect(corner.x >= -1 && corner.y >= -1 && corner.x < corner.width && corner.y < corner.height,
         `the chart's corner is at ${corner.x}, ${corner.y} of a view of ${corner.width} × ${corner.height}`);
}

// A finger held on the point of the form until the form shows something new
// (a menu), up to 3 s, then lifted: { x, y } on the screen, and whether it
// was drawn.
async function longPress(page, point) {
  const { point: [x, y] } = await onScreen(page, point);
  const before = await canvasPicture(page);
  const session = await page.createCDPSession();
  let drawn = false;
  try {
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    for (const started = Date.now(); !drawn && Date.now() - started < 3000;)
      drawn = (await canvasPicture(page)) !== before;
  } finally {
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await session.detach();
  }
  return { x, y, drawn };
}

async function tapAt(page, point) {
  const { point: [x, y], shown } = await onScreen(page, point);
  expect(shown, `the point ${point} of the form is not on the screen`);
  await page.touchscreen.tap(x, y);
  await sleep(300);
}

// The phone upright and turned, each a group of its own.
const phoneScreens = { 'phone-upright': [390, 844], 'phone-turned': [844, 390] };
if (isChromium && Object.keys(phoneScreens).some(runs)) {
  const phones = await launch('de-DE');
  try {
    for (const [width, height] of Object.keys(phoneScreens).filter(runs).map((group) => phoneScreens[group])) {
      const size = [width, height];
      const name = `${width} × ${height} with touch`;
      // The browser will not promise to keep the storage: the bar says so,
      // in the longest of its texts.
      const page = await openPage(phones.browser, 'de-DE', '/', watchStorage, '', phone(width, height));
      let wanted = (await stored(page)) || '';
      await check(`${name}: swipes bring Button1 and the plot's far corner into view`, async () => {
        const plotCorner = [at.Image1[0] - 100 + 999, at.Image1[1] - 100 + 999];
        expect(!(await onScreen(page, plotCorner)).shown, 'the plot\'s far corner is on the screen from the start');
        expect(await swipeTo(page, at.Button1, size), 'swipes do not bring Button1 into view');
        expect(await swipeTo(page, plotCorner, size), 'swipes do not bring the plot\'s far corner into view');
        expect(await swipeTo(page, [at.Image1[0] - 100, at.Image1[1] - 100], size),
               'swipes do not bring the plot\'s near corner into view');
        expect(await swipeTo(page, at.Edit1, size), 'swipes do not bring Edit1 back into view');
        const { scale } = await viewport(page);
        expect(scale === 1, `the swipes zoomed to ${scale}`);
      });

      await check(`${name}: a tap on Button1 clicks it, and the bar's long text does not move the form`, async () => {
        expect(await swipeTo(page, at.Button1, size), 'swipes do not bring Button1 into view');
        const canvasTop = () => page.evaluate(() => document.getElementById('screen').getBoundingClientRect().top +
                                                    window.scrollY);
        const before = await canvasTop();
        await tapAt(page, at.Button1);
        wanted += expected.default;
        await storedBecomes(page, wanted, 'after the tap on Button1');
        const bar = await page.$eval('#status', (element) => element.textContent);
        expect(bar === notKept, `the bar says "${bar}"`);
        const after = await canvasTop();
        expect(after === before, `the form moved from ${before} to ${after} px down the page`);
      });

      await check(`${name}: a second tap on Button1 at the same point clicks it again`, async () => {
        expect(await swipeTo(page, at.Button1, size), 'swipes do not bring Button1 into view');
        await tapAt(page, at.Button1);
        wanted += expected.default;
        await storedBecomes(page, wanted, 'after the first tap');
        await tapAt(page, at.Button1);
        wanted += expected.default;
        await storedBecomes(page, wanted, 'after the second tap at the same point');
      });

      await check(`${name}: a long press on the plot opens its menu, whose "Save plot as…" downloads the plot`, async () => {
        expect(await swipeTo(page, at.Image1, size), 'swipes do not bring the plot into view');
        const { x, y, drawn } = await longPress(page, at.Image1);
        expect(drawn, 'the form showed nothing new while the finger was held on the plot');
        // The menu opens where the finger was; its second item is "Save
        // plot as…", a tap on it takes it.
        const png = readPng(await download(page, () => page.touchscreen.tap(x + 40, y + 37), 'diagramm.png'));
        expect(png.width === 1000 && png.height === 1000, `the PNG is ${png.width} x ${png.height}`);
        expect((await stored(page)) === wanted, 'the file changed');
      });

      await check(`${name}: a tap into a field, select-all, typing and Backspace replace its text; the page stays`, async () => {
        expect(await swipeTo(page, at.Edit1, size), 'swipes do not bring Edit1 into view');
        const before = await viewport(page);
        await tapAt(page, at.Edit1);
        const after = await viewport(page);
        expect(after.left === before.left && after.top === before.top,
               `the tap moved the page from ${before.left}, ${before.top} to ${after.left}, ${after.top}`);
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Control');
        await page.keyboard.type('0,7', { delay: 20 });
        await page.keyboard.press('Backspace');
        await page.keyboard.type('6', { delay: 20 });
        expect(await swipeTo(page, at.Button1, size), 'swipes do not bring Button1 into view');
        await tapAt(page, at.Button1);
        wanted += expected.typed;
        await storedBecomes(page, wanted, 'after typing "0,7", Backspace and "6" into Edit1 and a tap on Button1');
      });

      await check(`${name}: a tap on the form behind its box is ignored, Enter closes the box, the form then works`, async () => {
        const typeAfterTap = async (field, text) => {
          expect(await swipeTo(page, at[field], size), `swipes do not bring ${field} into view`);
          await tapAt(page, at[field]);
          await page.keyboard.down('Control');
          await page.keyboard.press('KeyA');
          await page.keyboard.up('Control');
          await page.keyboard.type(text, { delay: 20 });
        };
        const tapButton1 = async () => {
          expect(await swipeTo(page, at.Button1, size), 'swipes do not bring Button1 into view');
          await tapAt(page, at.Button1);
        };
        await typeAfterTap('Edit1', 'abc');
        await tapButton1();
        await sleep(500);
        await clickBehindTheBox(page, tapButton1);
        expect((await stored(page)) === wanted, 'the file changed');
        await typeAfterTap('Edit1', '0,6');
        await tapButton1();
        wanted += expected.typed;
        await storedBecomes(page, wanted, 'after typing "0,6" into Edit1 and a tap on Button1');
        expect(page.errors.length === 0, `the page threw: ${page.errors.join('; ')}`);
      });

      await check(`${name}: a box after a tap on Button1 comes into view, and a tap on its OK closes it`, async () => {
        expect(await swipeTo(page, at.Edit1, size), 'swipes do not bring Edit1 into view');
        await tapAt(page, at.Edit1);
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Control');
        await page.keyboard.type('abc', { delay: 20 });
        expect(await swipeTo(page, at.Button1, size), 'swipes do not bring Button1 into view');
        expect((await boxOnScreen(page)) === null, 'a box is reported before the tap');
        await tapAt(page, at.Button1);
        await sleep(800);
        const message = await spokenText(page);
        expect(message.includes('(Edit1)'), `no box named Edit1 is shown (the live region says "${message}")`);
        const box = await boxOnScreen(page);
        expect(box !== null, 'no place of the box was reported');
        expect(box.shown, `the box, at ${box.onScreen.map(Math.round)} on the screen, is not wholly in view`);
        // The box's only button, OK (80 × 26 pixels), stands at its lower
        // right corner, 15 and 14 pixels in from its edges.
        const [left, top, boxWidth, boxHeight] = box.inForm;
        await tapAt(page, [left + boxWidth - 15 - 40, top + boxHeight - 14 - 13]);
        await sleep(400);
        expect((await spokenText(page)) === '', 'the tap on OK did not close the box');
        expect((await boxOnScreen(page)) === null, 'the box is still reported after it closed');
        expect((await stored(page)) === wanted, 'the file changed');
        expect(page.errors.length === 0, `the page threw: ${page.errors.join('; ')}`);
      });

      await check(`${name}: spreading two fingers zooms in, and pinching them zooms out again`, async () => {
        const middle = [width / 2, height / 2];
        await touchDrag(page, [[[middle[0] - 20, middle[1]], [middle[0] - 120, middle[1]]],
                               [[middle[0] + 20, middle[1]], [middle[0] + 120, middle[1]]]]);
        const zoomed = await viewport(page);
        expect(zoomed.scale > 1, `spreading left the scale at ${zoomed.scale}`);
        for (let pinches = 0; pinches < 3; pinches++)
          await touchDrag(page, [[[middle[0] - 150, middle[1]], [middle[0] - 10, middle[1]]],
                                 [[middle[0] + 150, middle[1]], [middle[0] + 10, middle[1]]]]);
        const { scale } = await viewport(page);
        expect(scale < 1, `pinching left the scale at ${scale}`);
      });

      // In a page of its own at the page's own zoom; the chart's window
      // stays open over the form.
      await check(`${name}: the plot's menu opens the convergence chart in view`, async () => {
        const chartPage = await openPage(phones.browser, 'de-DE', '/', watchStorage, '', phone(width, height));
        try {
          expect(await swipeTo(chartPage, at.Image1, size), 'swipes do not bring the plot into view');
          const opened = await longPress(chartPage, at.Image1);
          expect(opened.drawn, 'the form showed nothing new while the finger was held on the plot');
          // The menu's third item, "Convergence…".
          await chartPage.touchscreen.tap(opened.x + 40, opened.y + 60);
          await chartPage.waitForSelector('#window-place', { timeout: 5000 });
          await keptStill(chartPage);
          await expectTheChartInView(chartPage);
        } finally {
          await chartPage.close();
        }
      });
      await page.close();
    }
  } finally {
    await closeBrowser(phones);
  }
}

if (runs('english')) {
  const english = await launch('en-US');
  try {
    const page = await openPage(english.browser, 'en-US');
    await check('en-US: the bar in English, "0,5" is refused and the point is the separator', async () => {
      const bar = await page.$$eval('#bar button', (buttons) => buttons.map((button) => button.textContent));
      expect(bar[0] === 'Download result.txt' && bar[1] === 'Delete result.txt', `the bar says ${bar}`);
      expect(await clickShowsABox(page), 'the default "0,5" brought no message box');
      expect((await stored(page)) === null, 'the refused click stored a file');
      await page.keyboard.type('0.5', { delay: 20 });  // Edit1 has the focus, its text selected
      await typeInto(page, 'Edit2', '0.3');
      await typeInto(page, 'Edit4', '1.1');
      await typeInto(page, 'Edit5', '0.9');
      await clickAt(page, at.Button1);
      await storedBecomes(page, expected.default, 'after typing the defaults with points');
    });
    await page.close();

    await check('a browser with no navigator.storage to ask (plain http) says after a click that it may clear the file', async () => {
      const plain = await openPage(english.browser, 'en-US', copies[0], () => {
        Object.defineProperty(Navigator.prototype, 'storage', { get: () => undefined, configurable: true });
      });
      await typeInto(plain, 'Edit1', '0.5');
      await typeInto(plain, 'Edit2', '0.3');
      await typeInto(plain, 'Edit4', '1.1');
      await typeInto(plain, 'Edit5', '0.9');
      await clickAt(plain, at.Button1);
      await storedBecomes(plain, expected.default, 'after the click');
      const bar = await plain.$eval('#status', (element) => element.textContent);
      expect(bar === 'This browser may clear result.txt with the site\'s data when it needs room: download what you ' +
                     'want to keep.', `the bar says "${bar}"`);
      await plain.close();
    });
  } finally {
    await closeBrowser(english);
  }
}

server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
