// The program's working directory, kept in the browser's storage for this
// page's folder. The stored files are the truth that every open tab of the
// folder shares: a click's new bytes are appended to what is stored at that
// moment, in one read-write transaction of IndexedDB (transactions on one
// store do not interleave), never written over it; the tab's own copy then
// becomes the stored file, and the other tabs hear of it and read it in.
'use strict';

// eslint-disable-next-line no-unused-vars
const StoredFiles = (function () {
  const databaseName = 'trisecant-files';
  const storeName = 'files';
  // Where the files were kept until each folder had a file of its own: one
  // store for the whole origin, keyed by the bare name, which the pages of
  // that version cleared and wrote whole.
  const earlierDatabaseName = 'trisecant';
  // How many bytes of the earlier store's file were carried over already.
  const carriedKey = (key) => key + '\u0000carried';

  const empty = new Uint8Array(0);

  function joined(first, second) {
    if (!second.length) return first;
    const bytes = new Uint8Array(first.length + second.length);
    bytes.set(first, 0);
    bytes.set(second, first.length);
    return bytes;
  }

  function requestDone(request) {
    return new Promise((resolve, reject) => {
      // A failed request aborts its transaction, whose other writes then
      // go too.
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function transactionDone(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new DOMException('', 'AbortError'));
    });
  }

  function errorName(error) {
    return (error && error.name) || 'UnknownError';
  }

  // A store of the folder's files at `folder` (the working directory in the
  // program's file system), keyed by the page's folder address.
  function open(FS, folder, address) {
    const keyOf = (name) => address + name;
    // Per file, its bytes as the store held them when this tab last wrote or
    // read it: the tab's copy holds these, then what the program appended
    // since, which is this tab's alone to store.
    const known = new Map();
    const listeners = [];
    let database = null;
    let refusal = '';
    let channel = null;
    // One operation at a time, in the order asked: a click's store, a read
    // after another tab stored, a Delete.
    let queue = Promise.resolve();
    function serially(task) {
      const run = queue.then(task);
      queue = run.catch(() => {});
      return run;
    }

    const path = (name) => folder + '/' + name;
    const localNames = () => FS.readdir(folder).filter((name) => FS.isFile(FS.stat(path(name)).mode));
    const local = (name) => (FS.analyzePath(path(name)).exists ? FS.readFile(path(name)) : empty);

    // The tab's copy of a file becomes `stored`, followed by whatever the
    // program appended past `from` meanwhile.
    function becomes(name, stored, from) {
      const now = local(name);
      FS.writeFile(path(name), joined(stored, now.length > from ? now.subarray(from) : empty));
      known.set(name, stored);
    }

    function openDatabase(name) {
      let request;
      try {
        request = indexedDB.open(name, 1);
      } catch (error) {
        return Promise.reject(error);
      }
      request.onupgradeneeded = () => {
        if (name === databaseName) request.result.createObjectStore(storeName);
      };
      return requestDone(request);
    }

    // What the earlier store holds for this name beyond what was carried
    // over before goes to the end of the file here, and is then taken out of
    // the earlier store. The first copy of the site to load this version
    // takes it; a page of the earlier version still open may store there
    // again, and what it adds is carried over at the next load.
    async function carryOver() {
      if (typeof indexedDB.databases === 'function') {
        const databases = await indexedDB.databases().catch(() => []);
        if (!databases.some((found) => found.name === earlierDatabaseName)) return;
      }
      let earlier;
      try {
        earlier = await openDatabase(earlierDatabaseName);
      } catch (error) {
        return;
      }
      try {
        if (!earlier.objectStoreNames.contains(storeName)) return;
        const reading = earlier.transaction(storeName, 'readonly').objectStore(storeName);
        const names = await requestDone(reading.getAllKeys());
        const values = await requestDone(reading.getAll());
        const found = names.map((name, i) => [name, values[i]])
          .filter(([name, bytes]) => typeof name === 'string' && bytes instanceof Uint8Array);
        for (const [name, bytes] of found) {
          const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
          const store = transaction.objectStore(storeName);
          const key = keyOf(name);
          const carried = (await requestDone(store.get(carriedKey(key)))) || 0;
          const here = (await requestDone(store.get(key))) || empty;
          const added = bytes.length > carried ? bytes.subarray(carried) : empty;
          store.put(joined(here, added), key);
          store.put(bytes.length, carriedKey(key));
          await transactionDone(transaction);
          const removing = earlier.transaction(storeName, 'readwrite', { durability: 'strict' });
          removing.objectStore(storeName).delete(name);
          await transactionDone(removing);
        }
      } catch (error) {
        console.warn('the earlier result.txt was not carried over: ' + errorName(error));
      } finally {
        earlier.close();
      }
    }

    // Every stored file of this folder, as a map from name to bytes.
    async function readStored() {
      const files = new Map();
      const store = database.transaction(storeName, 'readonly').objectStore(storeName);
      const range = IDBKeyRange.bound(address, address + '\uffff');
      const keys = await requestDone(store.getAllKeys(range));
      const values = await requestDone(store.getAll(range));
      keys.forEach((key, i) => {
        const name = key.slice(address.length);
        if (!name.includes('/') && !name.includes('\u0000')) files.set(name, values[i]);
      });
      return files;
    }

    // After another tab stored or deleted: the stored files are read in.
    function readIn() {
      if (!database) return Promise.resolve();
      return serially(async () => {
        const stored = await readStored();
        for (const name of new Set([...stored.keys(), ...known.keys()]))
          becomes(name, stored.get(name) || empty, (known.get(name) || empty).length);
      }).catch((error) => console.warn('result.txt was not read in: ' + errorName(error)));
    }

    function tellOtherTabs() {
      if (channel) channel.postMessage('stored');
    }

    return {
      // Before the program starts: the stored files into the working
      // directory. Without a storage (a private window may refuse one) the
      // files live as long as the page.
      async load() {
        try {
          database = await openDatabase(databaseName);
        } catch (error) {
          refusal = errorName(error);
          return;
        }
        await carryOver();
        for (const [name, bytes] of await readStored()) {
          FS.writeFile(path(name), bytes);
          known.set(name, bytes);
        }
        if (typeof BroadcastChannel === 'function') {
          channel = new BroadcastChannel('trisecant-files:' + address);
          channel.onmessage = () => readIn();
        }
      },

      // Appends what the program wrote since the last store to the stored
      // files. Resolves to '' or to [the error's name, the first file's name].
      store() {
        if (!database) {
          const grown = localNames().filter((name) => local(name).length > (known.get(name) || empty).length);
          for (const name of grown) becomes(name, known.get(name) || empty, local(name).length);
          return Promise.resolve(grown.length ? [refusal || 'InvalidStateError', grown[0]] : '');
        }
        return serially(async () => {
          const added = [];
          for (const name of localNames()) {
            const before = known.get(name) || empty;
            const now = local(name);
            if (now.length > before.length) added.push([name, before, now.subarray(before.length)]);
          }
          if (!added.length) return '';
          const written = new Map();
          let transaction = null;
          try {
            transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
            const done = transactionDone(transaction);
            done.catch(() => {});
            const store = transaction.objectStore(storeName);
            for (const [name, , bytes] of added) {
              const stored = (await requestDone(store.get(keyOf(name)))) || empty;
              written.set(name, joined(stored, bytes));
              store.put(written.get(name), keyOf(name));
            }
            await done;
          } catch (error) {
            try {
              transaction.abort();
            } catch (ended) {
              // It has ended already.
            }
            // The file as it was: without this click's bytes, with any the
            // program appended meanwhile (their own store follows).
            for (const [name, before, bytes] of added) becomes(name, before, before.length + bytes.length);
            return [errorName(error), added[0][0]];
          }
          for (const [name, before, bytes] of added) becomes(name, written.get(name), before.length + bytes.length);
          tellOtherTabs();
          for (const listener of listeners) listener();
          return '';
        });
      },

      // Empties the file for every tab. Resolves to '' or the error's name.
      empty(name) {
        return serially(async () => {
          if (database) {
            const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
            transaction.objectStore(storeName).put(empty, keyOf(name));
            await transactionDone(transaction);
          }
          FS.writeFile(path(name), empty);
          known.set(name, empty);
          tellOtherTabs();
          return '';
        }).catch(errorName);
      },

      // The file as it is stored now (this tab's copy without a storage).
      async bytes(name) {
        await readIn();
        return serially(() => local(name));
      },

      // Called after each store that wrote something.
      onStored(listener) {
        listeners.push(listener);
      },
    };
  }

  return { open };
})();
