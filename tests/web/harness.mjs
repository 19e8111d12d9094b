// What the page's tests and benchmarks share: a server of the page folder
// on 127.0.0.1, python's and nginx's servers of a folder, a second build of
// the page, and a folder of their own for all that the browsers write.
import { spawn } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// serveFolder(root, { address, headers, precompressed, counted }): serves the
// files of the folder root (or of the folder that root() names at each
// request) on a new port of 127.0.0.1; address maps a request's path to the
// file's path first, and headers go with every file. With precompressed, the
// file's .br or .gz beside it goes out in its place where the browser takes
// that encoding, as a server with brotli_static and gzip_static sends it.
// counted(name, bytes) hears of every answer, with the bytes of its body as
// they went out; an answer waits for held(name) when that gives a promise.
// A path outside the folder, or not a file, answers 404. Returns
// { server, origin }.
export async function serveFolder(root, { address = (name) => name, headers = {}, precompressed = false,
                                          counted = () => {}, held = () => undefined } = {}) {
  const server = http.createServer(async (request, response) => {
    const folder = path.resolve(typeof root === 'function' ? root() : root);
    const name = address(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '') ||
      'index.html';
    await held(name);
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      counted(name, 0);
      return;
    }
    const accepted = (request.headers['accept-encoding'] || '').split(',').map((part) => part.trim().split(';')[0]);
    const encoding = precompressed ? [['br', '.br'], ['gzip', '.gz']]
      .find(([coding, ending]) => accepted.includes(coding) && fs.existsSync(file + ending)) : undefined;
    const bytes = fs.readFileSync(encoding ? file + encoding[1] : file);
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Content-Length': bytes.length, ...(encoding ? { 'Content-Encoding': encoding[0] } : {}),
                              ...(precompressed ? { Vary: 'Accept-Encoding' } : {}), ...headers });
    response.end(bytes);
    counted(name, bytes.length);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// browserFolders(PREFIX): a folder in the TMPDIR for everything the browsers
// write: their home (with its XDG folders, where GTK keeps
// recently-used.xbel) and their TMPDIR, which environment hands them; profiles
// and download folders go into scratch. The browsers put into running are
// ended when the process ends, whatever ends it, and the folder is removed.
export function browserFolders(prefix) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  const home = path.join(scratch, 'home');
  const temp = path.join(scratch, 'tmp');
  for (const folder of [home, temp]) fs.mkdirSync(folder);
  const environment = {
    ...process.env, HOME: home, TMPDIR: temp, XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_CACHE_HOME: path.join(home, '.cache'), XDG_DATA_HOME: path.join(home, '.local', 'share'),
    XDG_STATE_HOME: path.join(home, '.local', 'state'),
  };
  const running = new Set();
  process.on('exit', () => {
    for (const browser of running) browser.process()?.kill('SIGKILL');
    fs.rmSync(scratch, { recursive: true, force: true });
  });
  return { scratch, environment, running };
}

// --- The page on the servers a school has ------------------------------------

// Waits until something listens on the port of 127.0.0.1 (a server that
// says nothing when it is ready), up to 10 s.
async function listening(port, server) {
  const started = Date.now();
  for (;;) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    if (server.exitCode !== null) throw new Error(`the server ended (exit code ${server.exitCode})`);
    if (Date.now() - started > 10000) throw new Error(`nothing listens on port ${port} after 10 s`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function freePort() {
  const probe = net.createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// servePython(folder): python's own server of the folder (python3 -m
// http.server), which answers If-Modified-Since by the files' times and
// sends no Cache-Control. Returns { origin, stop }.
export async function servePython(folder) {
  const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
  const port = await new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (data) => {
      said += data;
      const found = said.match(/port (\d+)/);
      if (found) resolve(Number(found[1]));
    });
    server.stderr.resume();
    server.on('exit', (code) => reject(new Error(`python's http.server ended (exit code ${code}): ${said}`)));
  });
  return { origin: `http://127.0.0.1:${port}`, stop: () => stopped(server) };
}

// serveNginx(folder, work): Debian's nginx serving the folder as a school's
// site would, with its own configuration and logs in the folder work: the
// .gz beside a file goes out in its place (gzip_static), and ETag and
// Last-Modified are made from the files' times and sizes. Returns
// { origin, stop }.
export async function serveNginx(folder, work) {
  const port = await freePort();
  fs.mkdirSync(work, { recursive: true });
  const configuration = path.join(work, 'nginx.conf');
  const temp = (name) => `${name}_temp_path ${path.join(work, name)};`;
  fs.writeFileSync(configuration, `daemon off;
master_process off;
pid ${path.join(work, 'nginx.pid')};
error_log ${path.join(work, 'error.log')};
events { worker_connections 64; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log ${path.join(work, 'access.log')};
  ${['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map(temp).join('\n  ')}
  gzip_static on;
  server {
    listen 127.0.0.1:${port};
    root ${folder};
  }
}
`);
  const server = spawn('/usr/sbin/nginx', ['-e', path.join(work, 'error.log'), '-p', work, '-c', configuration],
                       { stdio: 'ignore' });
  await listening(port, server);
  return { origin: `http://127.0.0.1:${port}`, stop: () => stopped(server) };
}

function stopped(server) {
  if (server.exitCode !== null || server.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    server.on('exit', resolve);
    server.kill('SIGTERM');
  });
}

// --- A second build ---------------------------------------------------------

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// secondBuild(first, folder, edits): a copy of the page folder first in
// folder, each file named in edits changed by its function (text to text),
// as a new build would be: the sums and the version in service-worker.js
// and version.json made anew as web/write_service_worker.cmake makes them.
// The version keeps its length, so the service worker keeps its size.
export function secondBuild(first, folder, edits) {
  fs.cpSync(first, folder, { recursive: true });
  for (const [name, change] of Object.entries(edits)) {
    const file = path.join(folder, name);
    fs.writeFileSync(file, change(fs.readFileSync(file, 'utf8')));
  }
  const workerFile = path.join(folder, 'service-worker.js');
  let worker = fs.readFileSync(workerFile, 'utf8');
  let digest = '';
  worker = worker.replace(/^ {2}'([^']+)': '([0-9a-f]{64})',$/gm, (line, name) => {
    const sum = sha256(fs.readFileSync(path.join(folder, name)));
    digest += `${name} ${sum}\n`;
    return `  '${name}': '${sum}',`;
  });
  const old = worker.match(/const version = '(.*)-([0-9a-f]{16})';/);
  const version = `${old[1]}-${sha256(digest).slice(0, 16)}`;
  worker = worker.replace(old[0], `const version = '${version}';`);
  fs.writeFileSync(workerFile, worker);
  fs.writeFileSync(path.join(folder, 'version.json'), `{ "version": "${version}" }\n`);
  return version;
}

// datedAlike(folder, date): every file of the folder gets the one time, as
// the package gives every file the release date.
export function datedAlike(folder, date) {
  for (const entry of fs.readdirSync(folder, { recursive: true, withFileTypes: true }))
    if (entry.isFile()) fs.utimesSync(path.join(entry.parentPath ?? entry.path, entry.name), date, date);
}

// gzipped(folder): a .gz beside trisecant.wasm and trisecant.js, as the
// package has them (gzip -9).
export function gzipped(folder) {
  for (const name of ['trisecant.wasm', 'trisecant.js']) {
    const file = path.join(folder, name);
    fs.writeFileSync(file + '.gz', zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  }
}
