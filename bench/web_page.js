// Times the web page (built by scripts/web; run: node bench/web_page.js, after
// scripts/web-test has installed its driver) in Debian's headless Chromium at a phone's viewport,
// served compressed from this machine:
// - the first visit: bytes transferred (compressed, as they came over the
//   wire) and the time to the first frame from an empty cache;
// - the second visit, from the service worker's copy: the time to the first frame;
// - each screen played in the page's own frames: the milliseconds each
//   animation frame's work takes (the game's step and drawing, as the page's
//   main thread runs them) and the time between frames, medians and 95th
//   percentiles over FRAMES frames once the screen has settled.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const ROOT = path.resolve(__dirname, '..');
const puppeteer = require(path.join(ROOT, 'scripts/node_modules/puppeteer-core'));
const {serve} = require(path.join(ROOT, 'scripts/web-build/server.js'));

// WEB_BENCH_PAGE=build-web-threads times the page with threads, served cross-origin isolated.
const PAGE = process.env.WEB_BENCH_PAGE || 'build-web';
// WEB_BENCH_DPR sets the device pixels per CSS pixel (SwiftShader's cost grows with them).
const PHONE = {width: 390, height: 844, deviceScaleFactor: Number(process.env.WEB_BENCH_DPR || 3), isMobile: true, hasTouch: true};
const SCREENS = ['01_Splash', '02_MainMenu', '03_CountrySelection', '04_CharacterSelection', '05_Spa', '06_Dressup'];
const FRAMES = 240;
const RUNS = Number(process.env.WEB_BENCH_RUNS || 3);

function args() {
  const a = ['--headless=new', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--disable-quic', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) a.push('--no-sandbox');
  return a;
}

const median = xs => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : NaN; };
const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.min(s.length - 1, Math.floor(s.length * p))] : NaN; };

// Every animation frame's callbacks timed, from before the page's own scripts run.
function timeFrames() {
  const work = [], starts = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = cb => raf(t => {
    const begin = performance.now();
    try { cb(t); } finally {
      if (window.benchRecording) { work.push(performance.now() - begin); starts.push(begin); }
    }
  });
  window.benchFrames = {work, starts};
}

async function firstFrame(page, url) {
  const transferred = new Map();
  const cdp = await page.target().createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', e => transferred.set(e.requestId, e.encodedDataLength));
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.makeoverFirstFrame, {timeout: 60000, polling: 20});
  const {at, ready, mainMs} = await page.evaluate(() => window.makeoverFirstFrame);
  await new Promise(r => setTimeout(r, 500));
  const bytes = [...transferred.values()].reduce((a, b) => a + b, 0);
  return {ms: at, readyMs: ready, mainMs, wallMs: Date.now() - started, bytes};
}

async function visits(browser, base) {
  const cold = [], warm = [], bytes = [], parts = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    const first = await firstFrame(page, base);
    cold.push(first.ms);
    bytes.push(first.bytes);
    // The service worker is in once its cache is filled.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, {timeout: 60000});
    await page.close();
    const again = await context.newPage();
    await again.setViewport(PHONE);
    const second = await firstFrame(again, base);
    warm.push(second.ms);
    parts.push(`module and content ready at ${first.readyMs.toFixed(0)} / ${second.readyMs.toFixed(0)} ms, ` +
               `start-up in main ${first.mainMs.toFixed(0)} / ${second.mainMs.toFixed(0)} ms`);
    await context.close();
  }
  return {cold, warm, bytes, parts};
}

async function screen(browser, base, scene) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(base + '?scene=' + scene + '&seed=1');
  await page.waitForFunction(() => window.makeoverFirstFrame, {timeout: 60000});
  await new Promise(r => setTimeout(r, 3000));  // its rasters made, its entrance played
  await page.evaluate(() => { window.benchRecording = true; });
  await page.waitForFunction(n => window.benchFrames.work.length >= n, {timeout: 120000, polling: 100}, FRAMES);
  const {work, starts} = await page.evaluate(() => window.benchFrames);
  await context.close();
  const gaps = starts.slice(1).map((s, i) => s - starts[i]);
  return {work, gaps};
}

async function main() {
  const server = await new Promise(ready => { const s = serve(path.join(ROOT, PAGE), 0, port => ready({s, port}),
                                                                     {isolated: PAGE.endsWith('threads')}); });
  const base = 'http://127.0.0.1:' + server.port + '/';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-chromium-'));
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', userDataDir: profile, args: args()});
  try {
    console.log(`${PAGE}/ at ${PHONE.deviceScaleFactor} device pixels a CSS pixel`);
    const v = await visits(browser, base);
    console.log(`first visit: ${(median(v.bytes) / 1e6).toFixed(2)} MB transferred, first frame ${median(v.cold).toFixed(0)} ms ` +
                `(median of ${RUNS}: ${v.cold.map(x => x.toFixed(0)).join(', ')})`);
    console.log(`second visit: first frame ${median(v.warm).toFixed(0)} ms (${v.warm.map(x => x.toFixed(0)).join(', ')})`);
    for (const p of v.parts) console.log('  first / second visit: ' + p);
    for (const scene of SCREENS) {
      const s = await screen(browser, base, scene);
      console.log(`${scene.padEnd(22)} frame work median ${median(s.work).toFixed(2)} ms, p95 ${pct(s.work, 0.95).toFixed(2)} ms; ` +
                  `between frames median ${median(s.gaps).toFixed(1)} ms, p95 ${pct(s.gaps, 0.95).toFixed(1)} ms`);
    }
  } finally {
    await browser.close();
    server.s.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch(e => { console.error('web-bench: ' + (e.stack || e)); process.exit(2); });
