// What the page offers beside the game's own play, driven in the browser as a
// player's phone would: the back gesture, the screen kept awake, a saved
// photo handed to the share sheet, else downloaded, and a picture picked
// through the browser's file input. Each check gets a fresh
// browser context and returns null when it holds, else what went wrong.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const PHONE = {width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true};

async function openPage(context, url, before, ...args) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.on('pageerror', e => lines.push('page error: ' + e.message));
  if (before) await page.evaluateOnNewDocument(before, ...args);
  await page.goto(url, {waitUntil: 'load'});
  return {page, lines};
}

const seen = (lines, text, ms) => new Promise(done => {
  const until = Date.now() + ms;
  const look = () => lines.some(l => l.includes(text)) ? done(true) : Date.now() > until ? done(false) : setTimeout(look, 100);
  look();
});

// The phone's back gesture is the browser's history back: the game takes it as
// its back key (on the dress-up, the home button), and again after that; the
// screen is kept awake by a wake lock while the game plays.
async function backGestureAndWakeLock(browser, base) {
  const context = await browser.createBrowserContext();
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.grantPermissions', {origin: new URL(base).origin, browserContextId: context.id,
                                                permissions: ['wakeLockScreen']});
    const {page, lines} = await openPage(context, base + '?scene=06_Dressup&seed=1',
                                         () => { window.makeoverTest = {env: {MAKEOVER_TIMING: '1'}}; });
    await page.waitForFunction(() => window.makeoverFirstFrame, {timeout: 60000});
    const locked = await page.waitForFunction(() => Module.wakeLock && Module.wakeLock.sentinel && !Module.wakeLock.sentinel.released,
                                              {timeout: 10000}).then(() => true, () => false);
    if (!locked) return 'no wake lock was taken for the screen';
    await new Promise(r => setTimeout(r, 4000));  // the dress-up's entrance
    await page.evaluate(() => history.back());
    if (!await seen(lines, 'timing: switch to 02_MainMenu', 20000)) return 'history back did not take the dress-up home';
    const entries = await page.evaluate(() => history.length);
    await page.evaluate(() => history.back());
    await new Promise(r => setTimeout(r, 1000));
    if (await page.evaluate(() => history.length) !== entries || !page.url().startsWith(base))
      return 'a second back left the game';
    return null;
  } finally {
    await context.close();
  }
}

// A photo saved in a played session goes to the share sheet with its PNG;
// when the sheet refuses (as it does once the tap is too old), it is downloaded.
async function savedPhotoShareThenDownload(browser, base, filesFor) {
  const context = await browser.createBrowserContext();
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-downloads-'));
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', browserContextId: context.id, downloadPath: downloads,
                                                   eventsEnabled: true});
    const done = new Promise(resolve => cdp.on('Browser.downloadProgress', e => { if (e.state !== 'inProgress') resolve(e.state); }));
    const named = new Promise(resolve => cdp.on('Browser.downloadWillBegin', e => resolve(e.suggestedFilename)));
    const {page, lines} = await openPage(context, base + '?fps=30&seed=1&scene=06_Dressup&script=/tests/e2e/photo.play',
      files => {
        window.makeoverTest = {files, cwd: '/tests/e2e'};
        window.shared = [];
        navigator.canShare = data => !!(data && data.files && data.files.length);
        navigator.share = async data => {
          const f = data.files[0];
          window.shared.push({name: f.name, type: f.type, size: f.size});
          throw new DOMException('the tap that asked for it is too old', 'NotAllowedError');
        };
      }, filesFor('photo.play'));
    const ended = await page.waitForFunction(() => window.makeoverEnded, {timeout: 180000, polling: 200}).then(() => true, () => false);
    const status = ended ? await page.evaluate(() => window.makeoverEnded.status) : null;
    if (status !== 0) return 'photo.play ' + (ended ? 'ended with status ' + status : 'did not end') + '; last lines: ' + lines.slice(-4).join(' | ');
    const shared = await page.evaluate(() => window.shared);
    if (shared.length !== 1 || !/^Makeover_.*\.png$/.test(shared[0].name) || shared[0].type !== 'image/png' || shared[0].size < 1000)
      return 'the share sheet was offered ' + JSON.stringify(shared);
    const state = await Promise.race([done, new Promise(r => setTimeout(() => r('none in 20 s'), 20000))]);
    if (state !== 'completed') return 'the download after the refused share: ' + state;
    const name = await named;
    if (name !== shared[0].name) return 'downloaded ' + name + ', shared ' + shared[0].name;
    const bytes = fs.readFileSync(path.join(downloads, name));
    if (bytes.length !== shared[0].size || bytes.readUInt32BE(0) !== 0x89504e47) return 'the downloaded file is not the PNG shared';
    return null;
  } finally {
    await context.close();
    fs.rmSync(downloads, {recursive: true, force: true});
  }
}

// The file input the game opens for a picture (the page's own function, as the
// gallery's button calls it), answered by the browser's file chooser: the
// picked file lands in the page's files under a tame name, a cancel answers
// nothing, and a file over the size bound is refused with the reason.
async function pickThroughTheFileInput(browser, base) {
  const context = await browser.createBrowserContext();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'makeover-pick-'));
  try {
    const {page} = await openPage(context, base + '?seed=1');
    await page.waitForFunction(() => window.makeoverFirstFrame, {timeout: 60000});
    const picture = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), Buffer.alloc(3000, 7)]);
    const file = path.join(dir, 'my photo (1).png');
    fs.writeFileSync(file, picture);
    // Opens the input for pick `id`; the page's answer is kept in window.picked.
    const open = (id, largest) => page.evaluate((id, largest) => {
      window.picked = null;
      _makeover_pick_ended = (i, path, note) => { window.picked = {id: i, path: path ? UTF8ToString(path) : null, note: UTF8ToString(note)}; };
      js_pick_file(id, allocateUTF8('image/*'), largest);
    }, id, largest);
    const answer = () => page.waitForFunction(() => window.picked, {timeout: 10000}).then(() => page.evaluate(() => window.picked));
    const cases = [
      {id: 9001, largest: 1 << 20, choose: c => c.accept([file]),
       want: a => a.path === '/tmp/picked/9001-my_photo__1_.png' && a.note === ''},
      {id: 9002, largest: 1 << 20, choose: c => c.cancel(), want: a => a.path === null && a.note === ''},
      {id: 9003, largest: 100, choose: c => c.accept([file]), want: a => a.path === null && /over 100 bytes/.test(a.note)},
    ];
    for (const c of cases) {
      const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 10000}), open(c.id, c.largest)]);
      const accept = await page.evaluate(() => document.querySelector('input[type=file]').accept);
      if (accept !== 'image/*') return 'the file input takes ' + accept;
      await c.choose(chooser);
      const got = await answer();
      if (got.id !== c.id || !c.want(got)) return 'pick ' + c.id + ' answered ' + JSON.stringify(got);
    }
    const kept = await page.evaluate(() => Array.from(FS.readFile('/tmp/picked/9001-my_photo__1_.png')));
    if (!Buffer.from(kept).equals(picture)) return 'the picked file is not the one chosen';
    return null;
  } finally {
    await context.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

module.exports = {CHECKS: [['the back gesture and the wake lock', backGestureAndWakeLock],
                           ['a saved photo: share sheet, then download', savedPhotoShareThenDownload],
                           ['a picture picked through the file input', pickThroughTheFileInput]]};
