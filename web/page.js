// Starts the program on the page's canvas, keeps its working directory in
// the browser's storage for this site, and runs the bar above the canvas.
'use strict';

(function () {
  // The program's working directory; its files are kept in IndexedDB.
  const folder = '/home/web_user/stored';
  const resultName = 'result.txt';
  const databaseName = 'trisecant';
  const storeName = 'files';

  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const progress = document.getElementById('progress');
  const downloadButton = document.getElementById('download-result');
  const deleteButton = document.getElementById('delete-result');
  let deleteQuestion = 'Empty result.txt? Every block in it is then lost.';
  let module = null;

  function say(text) {
    status.textContent = text;
  }

  function fail(text) {
    say('');
    progress.hidden = true;
    canvas.hidden = true;
    const message = document.createElement('p');
    message.className = 'message';
    message.textContent = text;
    document.body.appendChild(message);
  }

  function hasWebGL() {
    const probe = document.createElement('canvas');
    return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
  }

  // --- The site's storage ------------------------------------------------

  // Resolves to the database, or to null where the browser refuses it (a
  // private window may); the files then live only as long as the page.
  let database = null;
  let databaseRefusal = '';
  function openDatabase() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(databaseName, 1);
      } catch (error) {
        databaseRefusal = error.name || 'SecurityError';
        resolve(null);
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore(storeName);
      request.onsuccess = () => resolve(request.result);
      request.onerror = (event) => {
        databaseRefusal = request.error ? request.error.name : 'UnknownError';
        event.preventDefault();
        resolve(null);
      };
    });
  }

  // Puts the stored files into the working directory, before main() runs.
  function loadFiles(FS) {
    return openDatabase().then((opened) => {
      database = opened;
      if (!database) return;
      return new Promise((resolve) => {
        const transaction = database.transaction(storeName, 'readonly');
        const store = transaction.objectStore(storeName);
        const request = store.openCursor();
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) return;
          FS.writeFile(folder + '/' + cursor.key, cursor.value);
          cursor.continue();
        };
        transaction.oncomplete = () => resolve();
        transaction.onabort = () => resolve();
      });
    });
  }

  // Stores every file of the working directory in one transaction, which
  // stores all of them or none. Resolves to '' or to the error's name
  // ("QuotaExceededError").
  function storeFiles() {
    const FS = module.FS;
    if (!database) return Promise.resolve(databaseRefusal || 'InvalidStateError');
    return new Promise((resolve) => {
      try {
        const transaction = database.transaction(storeName, 'readwrite');
        const store = transaction.objectStore(storeName);
        const names = FS.readdir(folder).filter((name) => FS.isFile(FS.stat(folder + '/' + name).mode));
        store.clear();
        for (const name of names) store.put(FS.readFile(folder + '/' + name), name);
        transaction.oncomplete = () => resolve('');
        transaction.onabort = () => resolve(transaction.error ? transaction.error.name : 'AbortError');
        transaction.onerror = (event) => event.preventDefault();
      } catch (error) {
        resolve(error.name || 'UnknownError');
      }
    });
  }

  // --- The bar ---------------------------------------------------------------

  function resultBytes() {
    const path = folder + '/' + resultName;
    return module.FS.analyzePath(path).exists ? module.FS.readFile(path) : new Uint8Array(0);
  }

  downloadButton.addEventListener('click', () => {
    const url = URL.createObjectURL(new Blob([resultBytes()], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = resultName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  });

  deleteButton.addEventListener('click', () => {
    if (!window.confirm(deleteQuestion)) return;
    module.FS.writeFile(folder + '/' + resultName, new Uint8Array(0));
    storeFiles().then((failure) => {
      if (failure) say(failure);
    });
  });

  // Qt's canvas hears the keyboard only while it has the focus, and a click
  // on it does not take the focus by itself (after a button of the page had
  // it, typing went nowhere): a press on the canvas takes it.
  canvas.addEventListener('pointerdown', () => canvas.focus());

  // --- Start -----------------------------------------------------------------

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('This browser cannot run the program: it has no WebAssembly.');
    return;
  }
  if (!hasWebGL()) {
    fail('This browser cannot show the program: WebGL is switched off or missing.');
    return;
  }

  // The .wasm is fetched here rather than by the runtime, so that the page
  // can show how much of it has arrived.
  function fetchWithProgress(url) {
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      const total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !total) return response.arrayBuffer();
      const reader = response.body.getReader();
      const chunks = [];
      let received = 0;
      const pump = () => reader.read().then(({ done, value }) => {
        if (done) {
          const bytes = new Uint8Array(received);
          let at = 0;
          for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
          }
          return bytes.buffer;
        }
        chunks.push(value);
        received += value.length;
        progress.value = received / total;
        return pump();
      });
      return pump();
    });
  }

  const config = {
    qtContainerElements: [canvas],
    instantiateWasm(imports, done) {
      fetchWithProgress('trisecant.wasm')
        .then((bytes) => {
          say('Starting the program…');
          return WebAssembly.instantiate(bytes, imports);
        })
        .then((result) => done(result.instance, result.module))
        .catch((error) => fail('The program could not be loaded: ' + error.message));
      return {};
    },
    preRun: [(runtime) => {
      runtime.FS.mkdirTree(folder);
      runtime.FS.chdir(folder);
      runtime.addRunDependency('stored-files');
      loadFiles(runtime.FS).then(() => runtime.removeRunDependency('stored-files'));
    }],
    onRuntimeInitialized() {
      say('');
      progress.hidden = true;
      downloadButton.disabled = false;
      deleteButton.disabled = false;
      canvas.focus();
    },
    // Called by the program after a click (screen_wasm.cpp).
    trisecantStoreFiles() {
      storeFiles().then((failure) => {
        if (failure) console.warn('result.txt was not stored: ' + failure);
        module.trisecantFilesStored(failure);
      });
    },
    // Called by the program once its texts are in the user's language.
    trisecantTranslatePage(download, remove, question) {
      downloadButton.textContent = download;
      deleteButton.textContent = remove;
      deleteQuestion = question;
      document.documentElement.lang = navigator.language || 'en';
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  module = config;
  say('Loading the program…');
  createQtAppInstance(config).then((instance) => {
    module = instance;
  });
})();
