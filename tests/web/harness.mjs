// What the page's tests and benchmarks share: a server of the page folder
// on 127.0.0.1, and a folder of their own for all that the browsers write.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// serveFolder(root, { address, headers }): serves the files of the folder
// root (or of the folder that root() names at each request) on a new port of
// 127.0.0.1; address maps a request's path to the file's path first, and
// headers go with every file. A path outside the folder, or not a file,
// answers 404. Returns { server, origin }.
export async function serveFolder(root, { address = (name) => name, headers = {} } = {}) {
  const server = http.createServer((request, response) => {
    const folder = path.resolve(typeof root === 'function' ? root() : root);
    const name = address(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '') ||
      'index.html';
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const bytes = fs.readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Content-Length': bytes.length, ...headers });
    response.end(bytes);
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
