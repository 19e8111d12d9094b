// A shown click is kept: the page is reloaded, its tab closed, the browser
// closed, or (Chromium) the tab crashed, 0 to 40 ms after the release of
// Button1, with an empty result.txt and with 2000 blocks stored, once with
// the storage free and once while another tab holds it (so that the click's
// store in IndexedDB cannot have ended); the page is then opened again and
// its download must hold every block the page had written by then, none
// twice and none torn.
// Prints "ok NAME" or "FAIL NAME: WHY" for each case, then "N passed, M failed".
// Usage: node keep_test.mjs --page DIR --blocks DIR [--browser chromium|firefox]
//   [--repeats N] (each case N times; 1 unless given)
//   DIR of --blocks holds the x86-64 Linux blocks default.txt (the window's
//   defaults) and typed.txt (another block).
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { browserFolders, serveFolder } from './harness.mjs';

const options = { browser: 'chromium', repeats: '1' };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const isChromium = options.browser === 'chromium';
const block = fs.readFileSync(path.join(options.blocks, 'default.txt'), 'latin1');
const repeats = Number(options.repeats);
const delays = [0, 5, 10, 20, 40];
const button1 = [512 + 37, 80 + 12];

let passed = 0;
let failed = 0;
async function check(name, body) {
  try {
    const start = Date.now();
    await body();
    passed++;
    console.log(`ok ${name}` + (process.env.TRISECANT_KEEP_TIMES ? ` [${Date.now() - start} ms]` : ''));
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}: ${error.message.split('\n')[0]}`);
  }
}
function expect(condition, why) {
  if (!condition) throw new Error(why);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- The server and the browser ------------------------------------------------

const { server, origin } = await serveFolder(options.page);

// Everything the browsers write: their home, TMPDIR, profiles and the
// download folder (harness.mjs).
const { scratch, environment: browserEnvironment, running } = browserFolders('trisecant-keep-test-');
const downloads = path.join(scratch, 'downloads');
fs.mkdirSync(downloads);

// The browser on a profile of its own, which a relaunch opens again.
async function launch(profile) {
  let browser;
  if (isChromium) {
    const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync',
                  '--enable-unsafe-swiftshader', '--lang=de-DE', `--user-data-dir=${profile}`,
                  '--window-size=1200,900'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile,
                                       env: browserEnvironment,
                                       downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  } else {
    // firefox-esr draws WebGL only in a window (Xvfb, from the caller).
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !process.env.DISPLAY, userDataDir: profile,
      env: browserEnvironment,
      extraPrefsFirefox: { 'intl.accept_languages': 'de-DE', 'browser.download.dir': downloads,
                           'browser.download.folderList': 2, 'browser.download.useDownloadDir': true,
                           'browser.download.always_ask_before_handling_new_types': false,
                           'browser.download.manager.addToRecentDocs': false } });
  }
  running.add(browser);
  browser.once('disconnected', () => running.delete(browser));
  return browser;
}

// Before the page's scripts: the program's file system and the moment it
// has shown the form, from the configuration the page hands the program,
// and what Download hands the browser.
function watchThePage() {
  // The window's defaults are numbers with a decimal comma.
  Object.defineProperty(navigator, 'languages', { get: () => ['de-DE'] });
  Object.defineProperty(navigator, 'language', { get: () => 'de-DE' });
  window.downloads = [];
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = function (blob) {
    window.downloads.push(blob);
    return createObjectURL.call(this, blob);
  };
  let create;
  Object.defineProperty(window, 'createQtAppInstance', {
    configurable: true,
    get: () => create && ((config) => {
      config.preRun.push((runtime) => {
        window.programFiles = runtime.FS;
      });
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

// Waits until the program has shown its form and drawn two frames since.
async function shown(page) {
  await page.waitForFunction(() => window.formShown && document.getElementById('progress').hidden,
                             { timeout: 60000 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function openPage(browser) {
  let page;
  try {
    page = await browser.newPage();
  } catch (error) {
    // Chromium now and then answers a new tab, just after one was closed,
    // with "Session with given id not found": once more.
    page = await browser.newPage();
  }
  await page.setViewport({ width: 1200, height: 900 });
  await page.evaluateOnNewDocument(watchThePage);
  await page.goto(`${origin}/index.html`);
  await shown(page);
  return page;
}

// The size of result.txt in the program's file system: what the page has
// written, and the form shows.
const written = () => {
  const file = '/home/web_user/stored/result.txt';
  return window.programFiles.analyzePath(file).exists ? window.programFiles.stat(file).size : 0;
};

// The blocks in what Download hands the browser; fails unless it is whole
// blocks of the click.
async function downloadedBlocks(page) {
  await page.bringToFront();
  const before = await page.evaluate(() => window.downloads.length);
  await page.click('#download-result');
  await page.waitForFunction((count) => window.downloads.length > count, { timeout: 30000 }, before);
  const [length, whole] = await page.evaluate(async (block) => {
    const text = await window.downloads.at(-1).text();
    return [text.length, text.length % block.length === 0 && text === block.repeat(text.length / block.length)];
  }, block);
  expect(whole, `the download (${length} bytes) is not whole blocks of the click`);
  return length / block.length;
}

// Empties the site's storage for the page, or fills it with count blocks.
function resetTheFile(page, count, text) {
  return page.evaluate((count, text) => new Promise((resolve, reject) => {
    for (const key of Object.keys(localStorage)) localStorage.removeItem(key);
    const request = indexedDB.open('trisecant-files', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => reject(new Error('the storage does not open'));
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      const store = transaction.objectStore('files');
      store.clear();
      const bytes = Uint8Array.from(text, (char) => char.charCodeAt(0));
      for (let i = 1; i <= count; i++) store.put(bytes, ['/result.txt', i, 'seeded']);
      transaction.oncomplete = () => {
        request.result.close();
        resolve();
      };
      transaction.onabort = () => reject(new Error('the blocks were not stored'));
    };
  }), count, text);
}

// Another tab of the site holds a read-write transaction on the files'
// store open, as a long store or read of another tab does: the click's own
// store waits behind it, so the page ends while its block is written and
// not yet in IndexedDB. Resolves to a function that lets it go.
async function holdTheStorage(browser) {
  const holder = await browser.newPage();
  await holder.goto(`${origin}/page.css`);
  await holder.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('trisecant-files', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onerror = () => reject(new Error('the storage does not open'));
    request.onsuccess = () => {
      const database = request.result;
      const transaction = database.transaction('files', 'readwrite');
      const store = transaction.objectStore('files');
      window.holding = true;
      const next = () => {
        if (window.holding) store.get('nothing').onsuccess = next;
      };
      next();
      transaction.oncomplete = () => database.close();
      resolve();
    };
  }));
  return async () => {
    // A crash may have taken the holder's process too; a closed browser
    // took the holder with it.
    await holder.evaluate(() => {
      window.holding = false;
    }).catch(() => {});
    await holder.close().catch(() => {});
  };
}

// --- What ends the page --------------------------------------------------------

// Each ends the page right after reading how much it had written, lets
// the storage go, and opens the page again; resolves to the size read. A
// reload reads it in the very task that starts the reload; the others a
// moment before, so a click that lands between may be there or not, but one
// written before must be.
const endings = {
  async reload(session, release) {
    let size;
    try {
      size = await session.page.evaluate(`(() => { const size = (${written})(); location.reload(); return size; })()`);
    } catch (error) {
      throw new Error(`the reload did not say what was written: ${error.message}`);
    }
    // The storage goes free only once the page that wrote has gone.
    await session.page.waitForFunction(() => window.formShown === undefined, { timeout: 60000 });
    await release();
    await shown(session.page);
    return size;
  },
  async 'closed tab'(session, release) {
    const size = await session.page.evaluate(written);
    await session.page.close({ runBeforeUnload: false });
    await release();
    session.page = await openPage(session.browser);
    return size;
  },
  async 'closed browser'(session, release) {
    const size = await session.page.evaluate(written);
    await session.browser.close();
    await release();
    session.browser = await launch(session.profile);
    session.page = await openPage(session.browser);
    return size;
  },
  async 'crashed tab'(session, release) {
    const size = await session.page.evaluate(written);
    const cdp = await session.page.createCDPSession();
    const crashed = new Promise((resolve) => session.page.once('error', resolve));
    // The command has no answer: the tab's process is gone.
    cdp.send('Page.crash').catch(() => {});
    await crashed;
    await session.page.close().catch(() => {});
    await release();
    session.page = await openPage(session.browser);
    return size;
  },
};
if (!isChromium) delete endings['crashed tab'];

// One case: the click, the ending delay ms after its release (with the
// storage held by another tab, if held), then the file as the page
// downloads it. Returns whether the click had been written.
async function trial(session, ending, delay, held) {
  const release = held ? await holdTheStorage(session.browser) : async () => {};
  // A tab in the background has its timers slowed down.
  await session.page.bringToFront();
  const box = await (await session.page.$('#screen')).boundingBox();
  const startSize = await session.page.evaluate(written);
  expect(startSize % block.length === 0, `the page started with ${startSize} bytes, not whole blocks`);
  const before = startSize / block.length;
  await session.page.mouse.move(box.x + button1[0], box.y + button1[1]);
  await session.page.mouse.down();
  await session.page.mouse.up();
  if (delay) await sleep(delay);
  const size = await endings[ending](session, release);
  expect(size === before * block.length || size === (before + 1) * block.length,
         `the page had written ${size} bytes, not ${before} or ${before + 1} blocks`);
  const wasWritten = size > before * block.length;
  const now = await downloadedBlocks(session.page);
  if (wasWritten) expect(now === before + 1, `the written block is ${now === before ? 'lost' : 'there twice'}` +
                                             ` (${now} blocks, ${before} before the click)`);
  else expect(now === before || now === before + 1, `${now} blocks, ${before} before a click not yet written`);
  return wasWritten;
}

for (const seeded of [0, 2000]) {
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const session = { profile, browser: await launch(profile), page: null };
  try {
    const seed = await session.browser.newPage();
    await seed.goto(`${origin}/page.css`);
    await resetTheFile(seed, seeded, block);
    await seed.close();
    session.page = await openPage(session.browser);
    for (const ending of Object.keys(endings)) {
      for (const delay of delays) {
        await check(`${options.browser}: a ${ending} ${delay} ms after the click, ${seeded} blocks stored: ` +
                    `the click's block is kept once (${repeats} time${repeats > 1 ? 's' : ''}, the storage free ` +
                    'and held by another tab)', async () => {
          let writtenCount = 0;
          for (let i = 0; i < 2 * repeats; i++) {
            if (!seeded) {
              await resetTheFile(session.page, 0, block);
              await session.page.reload();
              await shown(session.page);
            }
            try {
              if (await trial(session, ending, delay, i % 2 === 1)) writtenCount++;
            } catch (error) {
              // The next case starts from a page of its own again.
              if (!session.browser.connected) session.browser = await launch(session.profile);
              if (!session.page || session.page.isClosed()) session.page = await openPage(session.browser);
              throw error;
            }
          }
          // A case where the page never had the block tells nothing.
          expect(writtenCount > 0, 'the click was never written before the page ended');
        });
      }
    }
  } finally {
    await session.browser.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// --- The journal itself ----------------------------------------------------------

const full = 'In result.txt kann nicht geschrieben werden: der Speicher des Browsers für diese Seite ist voll';
const spoken = (page) => page.$eval('#spoken', (element) => element.textContent);

// The stored file's blocks as IndexedDB holds them, and the journal's entries.
function storage(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('trisecant-files', 1);
    request.onsuccess = () => {
      const store = request.result.transaction('files').objectStore('files');
      const keys = store.getAllKeys(IDBKeyRange.bound(['/result.txt'], ['/result.txt', []]));
      keys.onsuccess = () => {
        request.result.close();
        resolve({ blocks: keys.result.length,
                  journal: Object.keys(localStorage).filter((key) => key.startsWith('trisecant-journal')).length });
      };
    };
  }));
}

{
  const profile = fs.mkdtempSync(path.join(scratch, 'profile-'));
  const browser = await launch(profile);
  try {
    let page = await openPage(browser);
    await resetTheFile(page, 0, block);
    await page.reload();
    await shown(page);

    await check(`${options.browser}: with localStorage full the click says so and leaves the file, and the next ` +
                'click with room stores one block', async () => {
      // localStorage takes a few megabytes a site; what is left over is
      // filled with smaller strings.
      await page.evaluate(() => {
        const filler = 'x'.repeat(1 << 20);
        for (let size = filler.length, i = 0; size >= 1; ) {
          try {
            localStorage.setItem('filler' + i++, filler.slice(0, size));
          } catch (error) {
            size >>= 1;
          }
        }
      });
      const box = await (await page.$('#screen')).boundingBox();
      await page.mouse.click(box.x + button1[0], box.y + button1[1]);
      await page.waitForFunction(() => document.getElementById('spoken').textContent !== '', { timeout: 10000 });
      const message = await spoken(page);
      expect(message === full, `the box says "${message}"`);
      expect((await page.evaluate(written)) === 0, 'the refused block is in the page\'s file');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('spoken').textContent === '', { timeout: 10000 });
      await page.evaluate(() => {
        for (const key of Object.keys(localStorage)) if (key.startsWith('filler')) localStorage.removeItem(key);
      });
      await page.mouse.click(box.x + button1[0], box.y + button1[1]);
      expect((await downloadedBlocks(page)) === 1, 'the click with room did not store one block');
      await page.waitForFunction(() => Object.keys(localStorage).length === 0, { timeout: 10000 });
      const { blocks, journal } = await storage(page);
      expect(blocks === 1 && journal === 0, `${blocks} blocks stored, ${journal} journal entries left`);
    });

    await check(`${options.browser}: a load takes in the journal's blocks once, and none that is stored already or ` +
                'was deleted since', async () => {
      // Tab A's block was stored and then deleted, tab B's stored and its
      // entry left, tab C's only in the journal.
      await page.evaluate((text) => new Promise((resolve) => {
        const request = indexedDB.open('trisecant-files', 1);
        request.onsuccess = () => {
          const transaction = request.result.transaction('files', 'readwrite');
          const store = transaction.objectStore('files');
          store.clear();
          const bytes = Uint8Array.from(text, (char) => char.charCodeAt(0));
          store.put(['/result.txt', 20, 'a'], '/result.txt\u0000deleted');
          store.put(bytes, ['/result.txt', 30, 'b']);
          for (const [time, tab] of [[10, 'a'], [20, 'a'], [30, 'b'], [40, 'c']])
            localStorage.setItem('trisecant-journal\u0000' + JSON.stringify(['/result.txt', time, tab]), text);
          transaction.oncomplete = () => {
            request.result.close();
            resolve();
          };
        };
      }), block);
      for (const time of [1, 2]) {
        await page.reload();
        await shown(page);
        const now = await downloadedBlocks(page);
        expect(now === 2, `after load ${time} the file has ${now} blocks, not B's and C's`);
        const { journal } = await storage(page);
        expect(journal === 0, `after load ${time} the journal holds ${journal} entries`);
      }
    });

    await check(`${options.browser}: the whole file of the version before becomes the first block, once, and a ` +
                'click appends after it', async () => {
      const before = fs.readFileSync(path.join(options.blocks, 'typed.txt'), 'latin1');
      await page.evaluate((text) => new Promise((resolve) => {
        const request = indexedDB.open('trisecant-files', 1);
        request.onsuccess = () => {
          const transaction = request.result.transaction('files', 'readwrite');
          const store = transaction.objectStore('files');
          store.clear();
          store.put(Uint8Array.from(text, (char) => char.charCodeAt(0)), '/result.txt');
          transaction.oncomplete = () => {
            request.result.close();
            resolve();
          };
        };
      }), before + before);
      await page.reload();
      await shown(page);
      const box = await (await page.$('#screen')).boundingBox();
      await page.mouse.click(box.x + button1[0], box.y + button1[1]);
      await page.reload();
      await shown(page);
      await page.bringToFront();
      const count = await page.evaluate(() => window.downloads.length);
      await page.click('#download-result');
      await page.waitForFunction((count) => window.downloads.length > count, { timeout: 30000 }, count);
      const text = await page.evaluate(() => window.downloads.at(-1).text());
      expect(text === before + before + block, `the file is ${text.length} bytes, not the two old blocks and the new`);
      const { blocks } = await storage(page);
      expect(blocks === 2, `${blocks} records, not the old file's and the click's`);
    });
    page = null;
  } finally {
    await browser.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
