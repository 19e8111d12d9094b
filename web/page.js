// Starts the program on the page's canvas, keeps its working directory in
// the browser's storage for this folder of the site (stored-files.js), and
// runs the bar above the canvas.
'use strict';

(function () {
  // The program's working directory; its files are kept in IndexedDB
  // (stored-files.js).
  const folder = '/home/web_user/stored';
  const resultName = 'result.txt';

  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const progress = document.getElementById('progress');
  const downloadButton = document.getElementById('download-result');
  const deleteButton = document.getElementById('delete-result');
  const updateButton = document.getElementById('take-update');
  let deleteQuestion = 'Empty result.txt? Every block in it is then lost.';
  let updateReady = 'A new version of this page is ready.';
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

  // Each folder of a site keeps its own files: the key is the page's folder
  // address, the web's form of a working directory.
  const address = new URL('.', location.href).pathname;
  let files = null;
  let persistenceAsked = false;
  let notKeptWarning = '';

  // Once a block is stored, the browser is asked to keep the storage under
  // pressure; where it will not, the bar says so once.
  function askToKeepTheFiles() {
    if (persistenceAsked || !navigator.storage || typeof navigator.storage.persist !== 'function') return;
    persistenceAsked = true;
    navigator.storage.persisted()
      .then((kept) => kept || navigator.storage.persist())
      .then((kept) => {
        if (!kept) say(notKeptWarning);
      })
      .catch(() => {});
  }

  // --- A visit without the network -----------------------------------------

  // The service worker keeps this version's files (service-worker.js).
  // Browsers run one only in a secure context (https, or this computer);
  // elsewhere the page loads from the network as any page does.
  function keepThePageForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
      // A new version is offered once all of its files are kept; this tab
      // takes it on a reload, by every file at once. Another tab that has
      // the page open keeps running the version it loaded.
      const offer = (worker) => {
        if (!worker || !navigator.serviceWorker.controller) return;
        updateButton.hidden = false;
        updateButton.onclick = () => {
          taking = true;
          updateButton.disabled = true;
          if (worker.state === 'activated') location.reload();
          else worker.postMessage('take-the-new-version');
        };
        say(updateReady);
      };
      offer(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') offer(worker);
        });
      });
    }).catch((error) => console.warn('the page is not kept for a visit offline: ' + error.message));
    let taking = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (taking) location.reload();
    });
  }

  // --- The bar ---------------------------------------------------------------

  // The file as stored now, with what other tabs appended.
  async function download() {
    const url = URL.createObjectURL(new Blob([await files.bytes(resultName)], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = resultName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }
  downloadButton.addEventListener('click', download);

  deleteButton.addEventListener('click', () => {
    if (!window.confirm(deleteQuestion)) return;
    files.empty(resultName).then((failure) => {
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
      files = StoredFiles.open(runtime.FS, folder, address);
      files.onStored(askToKeepTheFiles);
      files.load().then(() => runtime.removeRunDependency('stored-files'));
    }],
    onRuntimeInitialized() {
      say('');
      progress.hidden = true;
      downloadButton.disabled = false;
      deleteButton.disabled = false;
      canvas.focus();
    },
    // Called by the program after a click (screen_wasm.cpp); answers with
    // the error's name and the file's, or two empty names.
    trisecantStoreFiles() {
      files.store().then((failure) => {
        if (failure) console.warn(failure[1] + ' was not stored: ' + failure[0]);
        module.trisecantFilesStored(failure ? failure[0] : '', failure ? failure[1] : '');
      });
    },
    // Called by the program once its texts are in the user's language.
    trisecantTranslatePage(texts) {
      downloadButton.textContent = texts.download;
      deleteButton.textContent = texts.remove;
      deleteQuestion = texts.question;
      notKeptWarning = texts.notKept;
      updateReady = texts.updateReady;
      updateButton.textContent = texts.takeUpdate;
      if (!updateButton.hidden) say(updateReady);
      document.documentElement.lang = navigator.language || 'en';
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  module = config;
  keepThePageForOffline();
  say('Loading the program…');
  createQtAppInstance(config).then((instance) => {
    module = instance;
  });
})();
