// Plays play scripts in the web page, in Debian's headless Chromium driven
// through its DevTools protocol, at a phone's viewport with touch: each script
// on fresh browser storage, as fast as the page can (the page's --headless).
// Prints PASS or FAIL a script (with the failing line), then "N passed, N failed".
// Without arguments it also checks what the page offers beside the scripts
// (page-features.js: the back gesture, the wake lock, a photo's share and download).
//
// A script's header may say, in lines starting "# web:",
//   --scene NAME, --fps N, ...   options of its run (beside --headless --fps 30 --seed 1)
//   after OTHER.play             it plays on the storage OTHER.play left (OTHER runs first)
//   desktop only: WHY            it is not played in the page
// A `pick-file NAME` whose file is not beside the script gets a wide picture
// (3000 x 1000) made here, as the photo tests make theirs.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const {serve} = require('./server.js');
const {CHECKS} = require('./page-features.js');

const ROOT = path.resolve(__dirname, '../..');
const THREADS = process.argv[2] === '--threads';  // the page with threads, served cross-origin isolated
if (THREADS) process.argv.splice(2, 1);
const PAGE = path.join(ROOT, THREADS ? 'build-web-threads' : 'build-web');
const OUT = path.join(ROOT, 'out', 'web-test');
const E2E = path.join(ROOT, 'tests', 'e2e');
const RUN_LIMIT_MS = 10 * 60 * 1000;
// A phone: 390 x 844 CSS pixels at three device pixels each, touch only.
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// What a script's header asks of its run.
function readHeader(file) {
  const header = {options: [], after: null, desktopOnly: null, picks: []};
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  for (const line of lines) {
    const pick = /^pick-file\s+(\S+)/.exec(line);
    if (pick) header.picks.push(pick[1]);
  }
  for (const line of lines) {
    if (!line.startsWith('#')) break;
    const m = /^#\s*web:\s*(.*)$/.exec(line);
    if (!m) continue;
    const words = m[1].trim();
    if (words.startsWith('desktop only')) { header.desktopOnly = words.replace(/^desktop only:?\s*/, ''); continue; }
    const tokens = words.split(/\s+/);
    for (let i = 0; i < tokens.length; ++i) {
      if (tokens[i] === 'after') header.after = tokens[++i];
      else if (tokens[i].startsWith('--')) header.options.push([tokens[i].slice(2), tokens[i + 1] && !tokens[i + 1].startsWith('--') ? tokens[++i] : '']);
    }
  }
  return header;
}

// A PNG of `w` x `h` pixels, a gradient, for a scripted pick.
function widePicture(w, h) {
  const crcTable = Array.from({length: 256}, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = buf => { let c = 0xffffffff; for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, 'ascii');
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, sum]);
  };
  const rows = Buffer.alloc((w * 3 + 1) * h);
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const at = y * (w * 3 + 1) + 1 + x * 3;
      rows[at] = (x * 255 / w) | 0; rows[at + 1] = (y * 255 / h) | 0; rows[at + 2] = 160;
    }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = 2;
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', ihdr),
                        chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

// The files a run finds in the page: the e2e folder (scripts and what they name) and made-up picks.
function filesFor(header) {
  const files = {};
  const add = (dir, prefix) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) add(full, prefix + entry.name + '/');
      else if (!/\.(cpp|h)$/.test(entry.name)) files[prefix + entry.name] = fs.readFileSync(full).toString('base64');
    }
  };
  add(E2E, '/tests/e2e/');
  for (const pick of header.picks) {
    const where = path.posix.join('/tests/e2e', pick);
    if (!files[where]) files[where] = widePicture(3000, 1000).toString('base64');
  }
  return files;
}

// One script's run in `context`: its status, its console lines and its screenshots.
async function play(context, base, name, header) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.on('pageerror', e => lines.push('page error: ' + e.message));
  await page.evaluateOnNewDocument((files, cwd) => { window.makeoverTest = {files, cwd}; }, filesFor(header), '/tests/e2e');
  const options = [['headless', ''], ['fps', '30'], ['seed', '1'], ['screenshot-dir', '/shots']];
  for (const [k, v] of header.options) {
    const same = options.findIndex(([key]) => key === k);
    if (same >= 0) options.splice(same, 1);
    options.push([k, v]);
  }
  options.push(['script', '/tests/e2e/' + name]);
  const query = options.map(([k, v]) => (v === '' ? encodeURIComponent(k) : encodeURIComponent(k) + '=' + encodeURIComponent(v))).join('&');
  const started = Date.now();
  let status = null;
  try {
    await page.goto(base + '?' + query, {waitUntil: 'load'});
    await page.waitForFunction(() => window.makeoverEnded, {timeout: RUN_LIMIT_MS, polling: 200});
    status = await page.evaluate(() => window.makeoverEnded.status);
  } catch (e) {
    lines.push('web-test: ' + e.message);
  }
  const seconds = (Date.now() - started) / 1000;
  let shots = {};
  try {
    shots = await page.evaluate(() => {
      const out = {};
      let names = [];
      try { names = FS.readdir('/shots').filter(n => n !== '.' && n !== '..'); } catch (e) {}
      for (const n of names) {
        const bytes = FS.readFile('/shots/' + n);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[n] = btoa(text);
      }
      return out;
    });
  } catch (e) {}
  await page.close();
  return {status, lines, shots, seconds};
}

function chromiumArgs() {
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return args;
}

async function main() {
  const pageOnly = process.argv[2] === '--page';  // only the page's own checks
  let names = pageOnly ? [] : process.argv.slice(2).map(a => path.basename(a));
  const all = names.length === 0;
  if (all && !pageOnly) names = fs.readdirSync(E2E).filter(n => n.endsWith('.play')).sort();
  for (const n of names)
    if (!fs.existsSync(path.join(E2E, n))) { console.error('web-test: no tests/e2e/' + n); process.exit(2); }
  if (!fs.existsSync(path.join(PAGE, 'index.html'))) { console.error('web-test: no ' + path.basename(PAGE) + '/: run scripts/web'); process.exit(2); }

  const server = await new Promise(ready => { const s = serve(PAGE, 0, port => ready({s, port}), {isolated: THREADS}); });
  const base = 'http://127.0.0.1:' + server.port + '/';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-chromium-'));
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', userDataDir: profile,
                                          args: chromiumArgs(), protocolTimeout: RUN_LIMIT_MS + 60000});
  let passed = 0, failed = 0;
  try {
    for (const name of names) {
      const header = readHeader(path.join(E2E, name));
      if (header.desktopOnly !== null) {
        console.log('SKIP ' + name + ' (desktop only: ' + header.desktopOnly + ')');
        continue;
      }
      // The scripts it plays after, first, on the same storage.
      const chain = [name];
      for (let h = header; h.after; h = readHeader(path.join(E2E, h.after))) chain.unshift(h.after);
      const context = await browser.createBrowserContext();  // storage of its own
      let result = null, failedAt = null;
      for (const step of chain) {
        result = await play(context, base, step, readHeader(path.join(E2E, step)));
        if (result.status !== 0) { failedAt = step; break; }
      }
      await context.close();
      const dir = path.join(OUT, name.replace(/\.play$/, ''));
      fs.rmSync(dir, {recursive: true, force: true});
      fs.mkdirSync(dir, {recursive: true});
      fs.writeFileSync(path.join(dir, 'console.log'), result.lines.join('\n') + '\n');
      for (const [shot, data] of Object.entries(result.shots)) fs.writeFileSync(path.join(dir, shot), Buffer.from(data, 'base64'));
      if (failedAt === null) {
        ++passed;
        console.log('PASS ' + name + ' (' + result.seconds.toFixed(1) + ' s)');
      } else {
        ++failed;
        const why = result.lines.filter(l => /error|\.play:\d+:|^ {2}|web-test:/.test(l)).slice(0, 6);
        console.log('FAIL ' + name + (failedAt !== name ? ' (in ' + failedAt + ', which it plays after)' : '') +
                    (result.status === null ? ': did not end' : ': status ' + result.status));
        for (const l of why) console.log('  ' + l);
        console.log('  the page\'s console: ' + path.relative(ROOT, path.join(dir, 'console.log')));
      }
    }
    for (const [what, check] of all ? CHECKS : []) {
      const started = Date.now();
      let why;
      try { why = await check(browser, base, name => filesFor(readHeader(path.join(E2E, name)))); } catch (e) { why = String(e.message || e); }
      const seconds = ((Date.now() - started) / 1000).toFixed(1);
      if (why === null) { ++passed; console.log('PASS page: ' + what + ' (' + seconds + ' s)'); }
      else { ++failed; console.log('FAIL page: ' + what + ': ' + why); }
    }
  } finally {
    await browser.close();
    server.s.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed ? 1 : 0);
}

main().catch(e => { console.error('web-test: ' + (e.stack || e)); process.exit(2); });
