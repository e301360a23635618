// The page around the game's module: its options from the address, its
// storage in IndexedDB, the loading bar, the back gesture, the service worker.
'use strict';

// ?headless&script=run.play&seed=3 is the command line --headless --script run.play --seed 3.
function gameArguments(search) {
  const args = [];
  for (const [key, value] of new URLSearchParams(search)) {
    if (!/^[a-z][a-z-]*$/.test(key)) continue;  // not an option name: left out
    args.push('--' + key);
    if (value !== '') args.push(value);
  }
  return args;
}

// The folder the game keeps across visits: the home of the page's files, with
// the data folder (settings, analytics) and the pictures folder (the album).
const KEPT = ['/home/web_user'];

// Every change under a kept folder is written through to IndexedDB right
// after the frame that made it; a change made while a write is under way
// gets a write of its own after it.
const storage = {
  writing: null,
  again: false,
  persist() {
    if (this.writing) { this.again = true; return this.writing; }
    this.writing = new Promise(done => FS.syncfs(false, error => {
      if (error) console.error('storage: cannot write to IndexedDB: ' + error);
      done();
    })).then(() => {
      this.writing = null;
      if (this.again) { this.again = false; return this.persist(); }
    });
    return this.writing;
  },
  soon() {
    if (!this.queued) { this.queued = true; setTimeout(() => { this.queued = false; this.persist(); }, 0); }
  },
  watch() {
    const kept = path => typeof path === 'string' && KEPT.some(k => path === k || path.startsWith(k + '/'));
    const after = (name, test) => {
      const original = FS[name];
      FS[name] = function (...args) {
        const result = original.apply(this, args);
        if (test(...args)) storage.soon();
        return result;
      };
    };
    after('close', stream => stream && (stream.flags & 3) !== 0 && kept(stream.path));  // opened for writing
    after('rename', (from, to) => kept(from) || kept(to));
    after('unlink', path => kept(path));
    after('rmdir', path => kept(path));
    after('mkdir', path => kept(path));
  },
};

const loading = {
  bar: document.getElementById('progress'),
  status: document.getElementById('status'),
  show(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) this.bar.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
    this.status.textContent = m ? 'Loading' : (text || 'Starting');
  },
  done() { document.getElementById('loading').classList.add('done'); },
};

// The phone's back gesture (and the browser's back button) is the game's
// back key, Escape: the page keeps one history entry of its own to take it.
// SDL reads a key by its keyCode, which a made-up event has to be given.
function catchBack() {
  history.pushState({game: true}, '');
  addEventListener('popstate', () => {
    for (const type of ['keydown', 'keyup']) {
      const key = new KeyboardEvent(type, {key: 'Escape', code: 'Escape', bubbles: true, cancelable: true});
      Object.defineProperty(key, 'keyCode', {get: () => 27});
      Object.defineProperty(key, 'which', {get: () => 27});
      window.dispatchEvent(key);
    }
    history.pushState({game: true}, '');
  });
}

const test = window.makeoverTest;  // set by scripts/web-test before the page runs
const args = gameArguments(location.search);
const headless = args.includes('--headless');
const canvas = document.getElementById('canvas');
canvas.addEventListener('contextmenu', e => e.preventDefault());
canvas.addEventListener('webglcontextlost', e => { e.preventDefault(); loading.show('The screen was lost: reload the page'); });

var Module = {
  canvas,
  noInitialRun: true,
  makeoverHeadless: headless,
  print: text => console.log(text),
  printErr: text => console.error(text),
  setStatus: text => loading.show(text),
  preRun: [() => {
    Module.ENV.MAKEOVER_CONTENT = '/content';  // the content package's place, wherever the run starts
    Object.assign(Module.ENV, (test && test.env) || {});
    for (const dir of KEPT) {
      FS.mkdirTree(dir);
      FS.mount(IDBFS, {}, dir);
    }
    Module.addRunDependency('storage');
    FS.syncfs(true, error => {
      if (error) console.error('storage: cannot read IndexedDB: ' + error);
      Module.removeRunDependency('storage');
    });
  }],
  onRuntimeInitialized() {
    storage.watch();
    for (const [path, bytes] of Object.entries((test && test.files) || {})) {
      FS.mkdirTree(path.replace(/\/[^/]*$/, '') || '/');
      FS.writeFile(path, typeof bytes === 'string' ? Uint8Array.from(atob(bytes), c => c.charCodeAt(0)) : bytes);
    }
    if (test && test.cwd) FS.chdir(test.cwd);
    loading.done();
    catchBack();
    const ready = performance.now();
    Module.callMain(args);
    const mainMs = performance.now() - ready;
    requestAnimationFrame(() => { window.makeoverFirstFrame = {at: performance.now(), ready, mainMs}; });
  },
  // A scripted run (or one that could not start) ended: its storage is written, then told.
  makeoverEnded(status) {
    storage.persist().then(() => {
      window.makeoverEnded = {status};
      if (test && test.ended) test.ended(status);
    });
  },
};

addEventListener('pagehide', () => storage.persist());
document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') storage.persist(); });

if ('serviceWorker' in navigator && !headless) {
  addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(e => console.warn('offline copy: ' + e)));
}
