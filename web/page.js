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
  const linkButton = document.getElementById('link-triangle');
  let module = null;

  // The page's words, in the program's language (page-words.js, which has
  // put them into the bar).
  const words = PageWords;
  const spoken = document.getElementById('spoken');

  function say(text) {
    status.textContent = text;
  }

  // What stops the program from running, at the top in place of the form
  // and of the bar's buttons, which would do nothing.
  function fail(text) {
    document.getElementById('bar').hidden = true;
    canvas.hidden = true;
    const message = document.createElement('p');
    message.className = 'message';
    message.setAttribute('role', 'alert');
    message.textContent = text;
    document.body.prepend(message);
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

  // Once a block is stored, the browser is asked to keep the storage under
  // pressure; where it will not, the bar says so once. A page from plain
  // http on another host has no navigator.storage to ask, and there the
  // storage is the least protected: the bar says so too.
  function askToKeepTheFiles() {
    if (persistenceAsked) return;
    persistenceAsked = true;
    if (!navigator.storage || typeof navigator.storage.persist !== 'function') {
      say(words.notKept);
      return;
    }
    navigator.storage.persisted()
      .then((kept) => kept || navigator.storage.persist())
      .then((kept) => {
        if (!kept) say(words.notKept);
      })
      .catch(() => {});
  }

  // --- A visit without the network -----------------------------------------

  // The service worker keeps this version's files (service-worker.js).
  // Browsers run one only in a secure context (https, or this computer);
  // elsewhere the page loads from the network as any page does.
  //
  // The page asks the server for the version it holds now (version.json,
  // past every cache) and registers the service worker under a name that
  // carries that version. A browser checks a service worker it knows by
  // asking the server whether the script changed, and a server that judges
  // by the file's time and size (If-Modified-Since, an ETag made of both)
  // answers "unchanged" for a new version packed with the same date and of
  // the same size: under a new name the script is a new one. It is
  // registered once the program's files are here, so that the service
  // worker keeps what the page fetched instead of fetching it again.
  async function versionOnTheServer() {
    try {
      const response = await fetch('version.json', { cache: 'no-store' });
      return response.ok ? (await response.json()).version : null;
    } catch {
      return null;  // offline: the version in use goes on
    }
  }

  // What the page fetched itself, handed to the service worker that is to
  // keep it: in a cache of this folder's that it looks into first
  // (service-worker.js), so that a first visit fetches the program once.
  // The browser's HTTP cache often held a copy too, but not of every size
  // (Chromium's kept no 10.6 MB file of a fresh profile) nor from every
  // server. Once the service worker has the page it serves the file itself,
  // and nothing is handed.
  const handedName = 'trisecant ' + address + ' fetched by the page';
  let handedOver = Promise.resolve();
  async function handOver(name, bytes, type) {
    if (!window.caches || !('serviceWorker' in navigator) || navigator.serviceWorker.controller) return;
    try {
      const cache = await caches.open(handedName);
      await cache.put(name, new Response(bytes, { headers: { 'Content-Type': type } }));
    } catch {
      // Only a second download of the file is lost.
    }
  }

  async function keepThePageForOffline() {
    if (!('serviceWorker' in navigator)) return;
    await handedOver;
    let taking = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (taking) location.reload();
    });
    const version = await versionOnTheServer();
    const registration = version
      ? await navigator.serviceWorker.register('service-worker.js?version=' + encodeURIComponent(version),
                                               { updateViaCache: 'none' })
      : await navigator.serviceWorker.getRegistration();
    // A service worker that installs takes what was handed over, and then
    // removes it; when none does, the page removes it.
    if (!registration?.installing) await window.caches?.delete(handedName).catch(() => false);
    if (!registration) return;
    // A new version is offered once all of its files are kept, on every
    // load until it is taken; this tab takes it on a reload, by every file
    // at once. Another tab that has the page open keeps running the version
    // it loaded.
    // A registration's first worker is no new version (and the page may be
    // under the service worker of a folder above, whose versions are not
    // this folder's).
    const offer = (worker) => {
      if (!worker || !registration.active || worker === registration.active) return;
      updateButton.hidden = false;
      updateButton.onclick = () => {
        taking = true;
        updateButton.disabled = true;
        if (worker.state === 'activated') location.reload();
        else worker.postMessage('take-the-new-version');
      };
      say(words.updateReady);
    };
    const watch = (worker) => worker?.addEventListener('statechange', () => {
      if (worker.state === 'installed') offer(worker);
    });
    offer(registration.waiting);
    watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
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
    if (!window.confirm(words.question)) return;
    files.empty(resultName).then((failure) => {
      if (failure) say(failure);
    });
  });

  // --- A link to a triangle --------------------------------------------------

  // index.html?P1=0.5,0.3&P2=1,1.1&P3=0.9,1 starts the form with that
  // triangle (app/triangle_link.h); what is not read is named in the bar.
  const vertexNames = ['P1', 'P2', 'P3'];
  // What the bar last said of a link made here.
  let linkSaid = null;
  function openTheLinkedTriangle() {
    const query = new URLSearchParams(location.search);
    const parts = vertexNames.map((name) => query.get(name) || '');
    if (parts.every((part) => !part)) return;
    const notRead = module.trisecantOpenTriangleLink(...parts);
    if (notRead)
      say(words.linkNotRead(notRead.split(' ').map((name) => name + '=' + query.get(name)).join(', ')));
  }

  // The link for the six texts as they stand, on the clipboard where the
  // browser allows it, else shown in the bar; a text that is no number
  // shows its box instead, as a click does.
  linkButton.addEventListener('click', () => {
    const parts = module.trisecantTriangleLink();
    if (parts.length !== vertexNames.length) {
      // The box is the canvas's: the keyboard goes there. What the bar said
      // of an earlier link is no longer so.
      if (linkSaid && status.textContent === linkSaid) say('');
      canvas.focus();
      return;
    }
    const query = parts.map((part, i) => vertexNames[i] + '=' + part.split(',').map(encodeURIComponent).join(','));
    const link = location.origin + location.pathname + '?' + query.join('&');
    const sayOfTheLink = (text) => {
      linkSaid = text;
      say(text);
    };
    const shown = () => sayOfTheLink(words.linkShown(link));
    if (!navigator.clipboard || !window.isSecureContext) {
      shown();
      return;
    }
    navigator.clipboard.writeText(link).then(() => sayOfTheLink(words.linkCopied), shown);
  });

  // The form's Tab order goes on to the page's buttons and comes back
  // (screen_wasm.cpp sends the focus out at the form's last and first Tab
  // stops): Tab from the last button enters the form at its first stop,
  // Shift+Tab from the first button at its last.
  function barButtons() {
    return Array.from(document.querySelectorAll('#bar button')).filter((button) => !button.hidden && !button.disabled);
  }
  document.getElementById('bar').addEventListener('keydown', (event) => {
    const buttons = barButtons();
    const edge = event.shiftKey ? buttons[0] : buttons[buttons.length - 1];
    if (event.key !== 'Tab' || event.target !== edge || !module.trisecantFocusEnters) return;
    event.preventDefault();
    canvas.focus();
    module.trisecantFocusEnters(event.shiftKey ? 'last' : 'first');
  });

  // Qt's canvas hears the keyboard only while it has the focus, and a click
  // on it does not take the focus by itself (after a button of the page had
  // it, typing went nowhere): a press on the canvas takes it.
  canvas.addEventListener('pointerdown', () => canvas.focus({ preventScroll: true }));

  // --- A touchscreen ---------------------------------------------------------

  // Where the pointer is a finger (a phone, a tablet), the canvas is the
  // form's own size and the page scrolls and zooms it as any page: the
  // browser's swipes and pinches serve, where Qt's scroll bars were all that
  // moved the form. Qt's touch handlers on the canvas cancel every gesture
  // of the browser (they call preventDefault), so touches do not reach them;
  // a tap, which the browser tells from a swipe, comes to the form as a
  // click of the mouse.
  const touchScreen = window.matchMedia('(pointer: coarse)').matches;
  if (touchScreen) {
    document.documentElement.classList.add('touch');
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel'])
      window.addEventListener(type, (event) => {
        if (event.target === canvas) event.stopPropagation();
      }, true);
    // A tap's pointer is gone by its click: Qt's capture of it would throw.
    let tapping = false;
    for (const name of ['setPointerCapture', 'releasePointerCapture']) {
      const own = canvas[name];
      canvas[name] = function (id) {
        if (!tapping) own.call(this, id);
      };
    }
    // A long press is the right button, as a finger's long press is
    // elsewhere: on the plot it opens the plot's menu. One finger, still for
    // half a second; a finger that moves (a swipe) or a second one (a pinch)
    // makes none. The click that the browser may make of its end is no tap.
    const longPress = { timer: 0, x: 0, y: 0, done: false };
    const dispatchPress = (where, button, pointerId = 1) => {
      const common = { clientX: where.x, clientY: where.y, pointerId, pointerType: 'mouse', isPrimary: true,
                       button, bubbles: true, cancelable: true };
      tapping = true;
      try {
        canvas.dispatchEvent(new PointerEvent('pointerdown', { ...common, buttons: button === 2 ? 2 : 1 }));
        canvas.dispatchEvent(new PointerEvent('pointerup', { ...common, buttons: 0 }));
      } finally {
        tapping = false;
      }
    };
    window.addEventListener('touchstart', (event) => {
      clearTimeout(longPress.timer);
      longPress.done = false;
      if (event.target !== canvas || event.touches.length !== 1) return;
      longPress.x = event.touches[0].clientX;
      longPress.y = event.touches[0].clientY;
      longPress.timer = setTimeout(() => {
        longPress.done = true;
        dispatchPress(longPress, 2);
      }, 500);
    }, true);
    window.addEventListener('touchmove', (event) => {
      const touch = event.touches[0];
      if (event.touches.length !== 1 || Math.hypot(touch.clientX - longPress.x, touch.clientY - longPress.y) > 10)
        clearTimeout(longPress.timer);
    }, true);
    for (const type of ['touchend', 'touchcancel'])
      window.addEventListener(type, () => clearTimeout(longPress.timer), true);
    // The browser's own menu of a long press (Android's Chrome) is not shown
    // over the form's.
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    // Where a click is no PointerEvent (older Safari), its press says what
    // made it.
    let pressedBy = '';
    canvas.addEventListener('pointerdown', (event) => {
      if (event.isTrusted) pressedBy = event.pointerType;
    });
    canvas.addEventListener('click', (event) => {
      const by = event.pointerType || pressedBy;
      if (by !== 'touch' && by !== 'pen') return;
      if (longPress.done) {
        longPress.done = false;
        return;
      }
      // A tap on a field gives the focus to a field of Qt's own for the
      // touch keyboard, which Qt keeps far up and left of the page: the
      // browser scrolled there, away from the form. It is put under the tap
      // first, unseen, where the browser keeps it in view above its keyboard;
      // and let through the taps that follow, which it would take from the
      // canvas there (a second tap on a button).
      for (const field of document.querySelectorAll('body > input'))
        Object.assign(field.style, { position: 'absolute', left: event.pageX + 'px', top: event.pageY + 'px',
                                     width: '1px', height: '1px', padding: '0', border: '0', opacity: '0',
                                     pointerEvents: 'none' });
      dispatchPress({ x: event.clientX, y: event.clientY }, 0, event.pointerId);
    });
    // The touch keyboard types into that field of Qt's, from where Qt
    // hands on a key's text alone (Ctrl+A typed an "a"): a key with Ctrl,
    // or the Command key, goes to the form with its Ctrl.
    window.addEventListener('keydown', (event) => {
      if (!(event.target instanceof HTMLInputElement) || !(event.ctrlKey || event.metaKey) || event.altKey ||
          event.key.length !== 1 || !module.trisecantTouchShortcut)
        return;
      event.stopImmediatePropagation();
      event.preventDefault();
      module.trisecantTouchShortcut(event.key, event.shiftKey);
    }, true);
  }

  // --- Start -----------------------------------------------------------------

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(words.noWebAssembly);
    return;
  }
  if (!hasWebGL()) {
    fail(words.noWebGL);
    return;
  }

  // The .wasm is fetched here rather than by the runtime, so that the page
  // can show how much of it has arrived: of its size as built, since a
  // server that sends it compressed gives the compressed length, while the
  // bytes that arrive are the whole ones.
  function fetchWithProgress(url) {
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      const total = PageBuild.sizes[url] || Number(response.headers.get('Content-Length')) || 0;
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
          say(words.starting);
          handedOver = handOver('trisecant.wasm', bytes, 'application/wasm');
          return WebAssembly.instantiate(bytes, imports);
        })
        .then((result) => done(result.instance, result.module))
        .catch((error) => fail(words.notLoaded(error.message)));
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
      // Only the words of the start go; what the bar says by now stays.
      if (status.textContent === words.loading || status.textContent === words.starting) say('');
      progress.hidden = true;
      downloadButton.disabled = false;
      deleteButton.disabled = false;
      linkButton.disabled = false;
      canvas.focus({ preventScroll: true });
      // The check's end, which the page's tests wait for.
      window.trisecantVersionChecked = keepThePageForOffline()
        .catch((error) => console.warn('the page is not kept for a visit offline: ' + error.message));
    },
    // Called by the program as each write of a file returns
    // (output/append_file_system_wasm.cpp): what it appended goes into the
    // journal before the click is done. Returns '' or the refusal's name.
    trisecantJournalFiles() {
      return files ? files.journal() : 'InvalidStateError';
    },
    // Called by the program after a click (output/stored_files_wasm.cpp); answers with
    // the error's name and the file's, or two empty names.
    trisecantStoreFiles() {
      files.store().then((failure) => {
        if (failure) console.warn(failure[1] + ' was not stored: ' + failure[0]);
        module.trisecantFilesStored(failure ? failure[0] : '', failure ? failure[1] : '');
      });
    },
    // Called by the program with what a screen reader should say now (a
    // box's message while it is shown), or '' once that no longer holds.
    trisecantSpeak(text) {
      spoken.textContent = text;
    },
    // Called by the program with the form's client size once it is shown.
    trisecantFormSize(width, height) {
      if (!touchScreen) return;
      document.documentElement.style.setProperty('--form-width', width + 'px');
      document.documentElement.style.setProperty('--form-height', height + 'px');
      // Qt's screen keeps the canvas's size from before (its resize
      // observer missed this change): it is told again once the program's
      // call has returned.
      setTimeout(() => module.qtResizeAllScreens(null), 0);
    },
    // Called by the program with a box's place on the canvas when it shows
    // the box, and with an empty one once the box is gone. On a touchscreen
    // the screen shows a part of the form only, and Qt puts a box in the
    // form's middle, often out of view: a tap on Button1 seemed to do
    // nothing. An unseen element of the page on the box's place is scrolled
    // to the middle of the screen, as far as the page goes, which the
    // browser does for its visual viewport too, at any zoom.
    trisecantBoxPlace(left, top, width, height) {
      if (!touchScreen) return;
      let place = document.getElementById('box-place');
      if (!place) {
        place = document.createElement('div');
        place.id = 'box-place';
        place.setAttribute('aria-hidden', 'true');
        document.body.appendChild(place);
      }
      place.hidden = width <= 0 || height <= 0;
      if (place.hidden) return;
      const form = canvas.getBoundingClientRect();
      Object.assign(place.style, { left: form.left + window.scrollX + left + 'px',
                                   top: form.top + window.scrollY + top + 'px', width: width + 'px',
                                   height: height + 'px' });
      // After the tap that brought the box, whose click is still running.
      setTimeout(() => place.scrollIntoView({ block: 'center', inline: 'center' }), 0);
    },
    // Called by the program with the place on the canvas of a window it has
    // just shown beside the form (the convergence chart): on a touchscreen
    // it was off the screen, at the canvas's far end. Its upper-left corner
    // is scrolled to the screen's, as far as the page goes.
    trisecantWindowPlace(left, top, width, height) {
      if (!touchScreen || width <= 0 || height <= 0) return;
      let place = document.getElementById('window-place');
      if (!place) {
        place = document.createElement('div');
        place.id = 'window-place';
        place.setAttribute('aria-hidden', 'true');
        document.body.appendChild(place);
      }
      const form = canvas.getBoundingClientRect();
      Object.assign(place.style, { left: form.left + window.scrollX + left + 'px',
                                   top: form.top + window.scrollY + top + 'px', width: width + 'px',
                                   height: height + 'px' });
      setTimeout(() => place.scrollIntoView({ block: 'start', inline: 'start' }), 0);
    },
    // Called by the program when it shows a box: the width in CSS pixels of
    // what the screen shows of the form now (zoom considered), where the
    // box should fit; 0 where the canvas is all in view.
    trisecantViewWidth() {
      return touchScreen ? Math.floor(window.visualViewport.width) : 0;
    },
    // Called by the program when Tab leaves the form's first or last stop.
    trisecantFocusLeaves(direction) {
      const buttons = barButtons();
      const next = direction === 'forward' ? buttons[0] : buttons[buttons.length - 1];
      if (next) next.focus();
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  module = config;
  say(words.loading);
  createQtAppInstance(config).then((instance) => {
    module = instance;
    openTheLinkedTriangle();
  });
})();
