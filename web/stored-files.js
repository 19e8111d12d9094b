// The program's working directory, kept in the browser's storage for this
// page's folder. The stored files are the truth that every open tab of the
// folder shares. A file is stored as its blocks, one IndexedDB record each,
// keyed by the file and the block's place in it, so that a click writes its
// own block and nothing else, however long the file has grown; the file is
// its blocks in the order of their keys.
//
// A click is done once its block is kept: before the program's write
// returns, the block goes into a journal in localStorage (which holds it
// once setItem has returned), keyed as its record will be; after the click
// it is taken into IndexedDB and the journal entry is cleared. A load first
// takes in whatever the journal still holds, from a tab that was reloaded,
// closed or crashed in between; the key makes that a no-op for a block that
// reached IndexedDB already, so a block is never there twice.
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
  // The last block's key when the file was last deleted: a journal entry up
  // to there was stored and deleted since, and is not taken in again.
  const deletedKey = (key) => key + '\u0000deleted';
  // A file's blocks are keyed [file's key, time, tab]: the time in ms, later
  // than any block the tab has seen, and the tab's own random name. A whole
  // file, as the version before kept it, is under the file's key itself.
  const blocksOf = (key) => IDBKeyRange.bound([key], [key, []]);
  const journalPrefix = 'trisecant-journal\u0000';

  const empty = new Uint8Array(0);

  function joined(parts) {
    const bytes = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // localStorage keeps strings: a byte is one character.
  function asText(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
    return text;
  }
  const asBytes = (text) => Uint8Array.from(text, (char) => char.charCodeAt(0));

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

  // The key of a file's last block, or undefined.
  async function lastBlock(store, key) {
    const cursor = await requestDone(store.openKeyCursor(blocksOf(key), 'prev'));
    return cursor ? cursor.key : undefined;
  }

  // A store of the folder's files at `folder` (the working directory in the
  // program's file system), keyed by the page's folder address.
  function open(FS, folder, address) {
    const keyOf = (name) => address + name;
    const tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
    // The time of the latest block key this tab has seen or made.
    let latest = 0;
    // Per file: how many bytes at the start of the tab's copy are stored
    // (as the tab last stored or read them), and the blocks after them that
    // are in the journal and not yet stored, each { key, bytes }. Past
    // those, whatever the program appended since.
    const files = new Map();
    const state = (name) => {
      if (!files.has(name)) files.set(name, { stored: 0, pending: [] });
      return files.get(name);
    };
    const pendingLength = (file) => file.pending.reduce((sum, block) => sum + block.bytes.length, 0);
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
    const size = (name) => (FS.analyzePath(path(name)).exists ? FS.stat(path(name)).size : 0);
    // Bytes from..end of the tab's copy, without reading the rest.
    function tail(name, from) {
      const length = size(name) - from;
      if (length <= 0) return empty;
      const bytes = new Uint8Array(length);
      const stream = FS.open(path(name), 'r');
      try {
        FS.read(stream, bytes, 0, length, from);
      } finally {
        FS.close(stream);
      }
      return bytes;
    }
    // Takes out length bytes at offset `at` of the tab's copy.
    function cutOut(name, at, length) {
      const after = tail(name, at + length);
      FS.truncate(path(name), at);
      if (!after.length) return;
      const stream = FS.open(path(name), 'a');
      try {
        FS.write(stream, after, 0, after.length);
      } finally {
        FS.close(stream);
      }
    }

    function newKey(name) {
      latest = Math.max(Date.now(), latest + 1);
      return [keyOf(name), latest, tab];
    }
    const seen = (key) => {
      if (Array.isArray(key) && typeof key[1] === 'number') latest = Math.max(latest, key[1]);
    };
    const journalKey = (key) => journalPrefix + JSON.stringify(key);
    function forget(blocks) {
      for (const block of blocks) {
        try {
          localStorage.removeItem(journalKey(block.key));
        } catch (error) {
          // Nothing to clear where nothing could be kept.
        }
      }
    }

    // What the program appended to each file goes into the journal, one
    // entry per file. Returns '' or [the error's name, the file's name];
    // on a refusal the bytes of that file are left in the tab's copy for
    // the caller to take out.
    function journal() {
      for (const name of localNames()) {
        const file = state(name);
        const from = file.stored + pendingLength(file);
        const bytes = tail(name, from);
        if (!bytes.length) continue;
        if (!database) return [refusal || 'InvalidStateError', name, from];
        const key = newKey(name);
        try {
          localStorage.setItem(journalKey(key), asText(bytes));
        } catch (error) {
          return [errorName(error), name, from];
        }
        file.pending.push({ key, bytes });
      }
      return '';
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
          if (bytes.length > carried) {
            seen(await lastBlock(store, key));
            store.put(bytes.subarray(carried), newKey(name));
          }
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

    // The version before this one kept each file whole under its key and
    // wrote it whole at each click: such a file becomes a block at the end.
    // A tab of that version still open then finds no file there and stores
    // its new bytes alone, which the next load takes in the same way.
    async function takeInWholeFiles() {
      const reading = database.transaction(storeName, 'readonly').objectStore(storeName);
      const keys = await requestDone(reading.getAllKeys(IDBKeyRange.bound(address, address + '\uffff')));
      for (const key of keys) {
        const name = key.slice(address.length);
        if (name.includes('/') || name.includes('\u0000')) continue;
        const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
        const store = transaction.objectStore(storeName);
        const bytes = await requestDone(store.get(key));
        if (bytes instanceof Uint8Array && bytes.length) {
          seen(await lastBlock(store, key));
          store.put(bytes, newKey(name));
        }
        store.delete(key);
        await transactionDone(transaction);
      }
    }

    // The journal's entries for this folder, from this or any earlier page
    // of it: each is stored unless it is there already or was deleted
    // since, then cleared. An entry the storage refuses stays for the next
    // load.
    async function takeInTheJournal() {
      let entries;
      try {
        entries = Object.keys(localStorage).filter((entry) => entry.startsWith(journalPrefix));
      } catch (error) {
        return;
      }
      for (const entry of entries) {
        let key;
        let bytes;
        try {
          key = JSON.parse(entry.slice(journalPrefix.length));
          bytes = localStorage.getItem(entry);
        } catch (error) {
          continue;
        }
        if (!Array.isArray(key) || key.length !== 3 || typeof key[0] !== 'string' || bytes === null) continue;
        const name = key[0].slice(address.length);
        if (!key[0].startsWith(address) || name.includes('/') || name.includes('\u0000')) continue;
        try {
          const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
          const store = transaction.objectStore(storeName);
          const deleted = await requestDone(store.get(deletedKey(key[0])));
          const there = await requestDone(store.getKey(key));
          if (there === undefined && (deleted === undefined || indexedDB.cmp(key, deleted) > 0))
            store.put(asBytes(bytes), key);
          await transactionDone(transaction);
          localStorage.removeItem(entry);
        } catch (error) {
          console.warn('a block of ' + name + ' in the journal was not stored: ' + errorName(error));
        }
      }
    }

    // Every stored file of this folder, as a map from name to its blocks,
    // each [key, bytes], in order.
    async function readStored() {
      const files = new Map();
      const store = database.transaction(storeName, 'readonly').objectStore(storeName);
      const range = IDBKeyRange.bound([address], [address + '\uffff']);
      const keys = await requestDone(store.getAllKeys(range));
      const values = await requestDone(store.getAll(range));
      keys.forEach((key, i) => {
        const name = key[0].slice(address.length);
        if (!key[0].startsWith(address) || name.includes('/') || name.includes('\u0000')) return;
        if (!(values[i] instanceof Uint8Array)) return;
        seen(key);
        if (!files.has(name)) files.set(name, []);
        files.get(name).push([key, values[i]]);
      });
      return files;
    }

    // The tab's copy of a file becomes the stored blocks, then the tab's own
    // blocks not stored yet (those another tab has taken in from the
    // journal are stored), then what the program appended past them.
    function becomes(name, blocks) {
      const file = state(name);
      const after = tail(name, file.stored + pendingLength(file));
      const storedKeys = new Set(blocks.map(([key]) => JSON.stringify(key)));
      file.pending = file.pending.filter((block) => !storedKeys.has(JSON.stringify(block.key)));
      const stored = joined(blocks.map(([, bytes]) => bytes));
      FS.writeFile(path(name), joined([stored, ...file.pending.map((block) => block.bytes), after]));
      file.stored = stored.length;
    }

    // After another tab stored or deleted: the stored files are read in.
    function readIn() {
      if (!database) return Promise.resolve();
      return serially(async () => {
        const stored = await readStored();
        for (const name of new Set([...stored.keys(), ...files.keys()])) becomes(name, stored.get(name) || []);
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
        try {
          await takeInWholeFiles();
        } catch (error) {
          console.warn('the file of the version before was not taken in: ' + errorName(error));
        }
        await takeInTheJournal();
        for (const [name, blocks] of await readStored()) {
          const bytes = joined(blocks.map(([, block]) => block));
          FS.writeFile(path(name), bytes);
          state(name).stored = bytes.length;
        }
        if (typeof BroadcastChannel === 'function') {
          channel = new BroadcastChannel('trisecant-files:' + address);
          channel.onmessage = () => readIn();
        }
      },

      // Called as the program's write returns: what it appended since goes
      // into the journal, where it is kept whatever happens to the page
      // next. Returns '' or the name of the error that refused it, and then
      // leaves the bytes in the file for the program to take out again.
      journal() {
        try {
          const failure = journal();
          return failure ? failure[0] : '';
        } catch (error) {
          return errorName(error);
        }
      },

      // Takes the journal's blocks into the stored files, each as a record
      // of its own, in one transaction; what the program appended without
      // a journal entry gets one first. Resolves to '' or to [the error's
      // name, the first file's name]; the refused blocks are then taken out
      // of the tab's copy again.
      store() {
        return serially(async () => {
          const refused = journal();
          if (refused) {
            const [error, name, from] = refused;
            FS.truncate(path(name), from);
            return [error, name];
          }
          const taken = [...files].filter(([, file]) => file.pending.length)
            .map(([name, file]) => [name, file, file.pending.slice()]);
          if (!taken.length) return '';
          let transaction = null;
          try {
            transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
            const done = transactionDone(transaction);
            done.catch(() => {});
            const store = transaction.objectStore(storeName);
            for (const [, , blocks] of taken)
              for (const block of blocks) store.put(block.bytes, block.key);
            await done;
          } catch (error) {
            try {
              transaction.abort();
            } catch (ended) {
              // It has ended already.
            }
            // The file as it was: without these blocks, with any the
            // program appended meanwhile (their own store follows).
            for (const [name, file, blocks] of taken) {
              forget(blocks);
              const length = blocks.reduce((sum, block) => sum + block.bytes.length, 0);
              cutOut(name, file.stored, length);
              file.pending.splice(0, blocks.length);
            }
            return [errorName(error), taken[0][0]];
          }
          for (const [, file, blocks] of taken) {
            forget(blocks);
            file.stored += blocks.reduce((sum, block) => sum + block.bytes.length, 0);
            file.pending.splice(0, blocks.length);
          }
          tellOtherTabs();
          for (const listener of listeners) listener();
          return '';
        });
      },

      // Empties the file for every tab. Resolves to '' or the error's name.
      empty(name) {
        return serially(async () => {
          if (database) {
            const key = keyOf(name);
            const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
            const done = transactionDone(transaction);
            done.catch(() => {});
            const store = transaction.objectStore(storeName);
            const last = await lastBlock(store, key);
            if (last !== undefined) store.put(last, deletedKey(key));
            store.delete(blocksOf(key));
            store.delete(key);
            await done;
          }
          FS.writeFile(path(name), empty);
          forget(state(name).pending);
          files.set(name, { stored: 0, pending: [] });
          tellOtherTabs();
          return '';
        }).catch(errorName);
      },

      // The file as it is stored now, the journal's blocks included (this
      // tab's copy without a storage).
      async bytes(name) {
        await readIn();
        return serially(() => (FS.analyzePath(path(name)).exists ? FS.readFile(path(name)) : empty));
      },

      // Called after each store that wrote something.
      onStored(listener) {
        listeners.push(listener);
      },
    };
  }

  return { open };
})();
