// Drives headless Chromium through the DevTools protocol (no other dependency: Node's own
// WebSocket) to play the browser build, for scripts/test-web.
//   node --experimental-websocket browser.mjs SITE WORK   (WORK: a folder for profiles and pictures)
// Prints one line per check and the figures; exits 1 when a check fails.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {serve} from './serve.mjs';

const [site, work] = process.argv.slice(2);
const expected = JSON.parse(fs.readFileSync(path.join(work, 'expected.json'), 'utf8'));
const failures = [];
const figures = {};

function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures.push(what);
  return ok;
}

process.on('unhandledRejection', (error) => {
  console.log(`FAIL the driver: ${error?.stack ?? error}`);
  process.exit(1);
});
process.on('exit', (code) => {
  if (code !== 0 && failures.length === 0) console.log(`FAIL the driver ended with code ${code}`);
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One DevTools connection (to a page), with the console lines it printed.
class DevTools {
  constructor(url) {
    this.socket = new WebSocket(url);
    this.next = 1;
    this.waiting = new Map();
    this.console = [];
    this.socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (data.id && this.waiting.has(data.id)) {
        const {resolve, reject} = this.waiting.get(data.id);
        this.waiting.delete(data.id);
        data.error ? reject(new Error(data.error.message)) : resolve(data.result);
      } else if (data.method === 'Runtime.consoleAPICalled') {
        const text = data.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
        this.console.push({type: data.params.type, text});
      } else if (data.method === 'Runtime.exceptionThrown') {
        this.console.push({type: 'exception', text: data.params.exceptionDetails.exception?.description ?? data.params.exceptionDetails.text});
      }
    };
    // A connection that goes away answers every question still open.
    this.socket.onclose = () => {
      for (const {reject} of this.waiting.values()) reject(new Error('the browser went away'));
      this.waiting.clear();
    };
    this.opened = new Promise((resolve, reject) => {
      this.socket.onopen = resolve;
      this.socket.onerror = reject;
    });
  }
  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({id, method, params}));
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
  }
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate',
                                   {expression, awaitPromise: true, returnByValue: true});
    if (result.exceptionDetails) throw new Error(result.exceptionDetails.text);
    return result.result.value;
  }
  close() { this.socket.close(); }
}

// Debian's Chromium with a profile folder of its own; the page is 1920 x 1080, as the
// desktop's headless screen, and takes touches.
async function launch(profile) {
  const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 `--user-data-dir=${profile}`, '--remote-debugging-port=0',
                 '--window-size=1920,1080', 'about:blank'];
  if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
  const browser = spawn('chromium', flags, {stdio: ['ignore', 'ignore', 'pipe']});
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    browser.stderr.on('data', (chunk) => {
      text += chunk;
      const found = /DevTools listening on ws:\/\/([^/]+)\//.exec(text);
      if (found) resolve(found[1]);
    });
    browser.on('exit', () => reject(new Error('chromium ended: ' + text.slice(-500))));
  });
  const targets = await (await fetch(`http://${endpoint}/json/list`)).json();
  const page = new DevTools(targets.find((target) => target.type === 'page').webSocketDebuggerUrl);
  await page.opened;
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride',
                  {width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false});
  await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  // The browser may close before it answers: wait for the process, not for the answer.
  const stop = async () => {
    const exited = new Promise((resolve) => browser.exitCode !== null ? resolve() : browser.on('exit', resolve));
    page.send('Browser.close').catch(() => {});
    const late = setTimeout(() => browser.kill('SIGKILL'), 10000);
    await exited;
    clearTimeout(late);
    page.close();
  };
  return {page, stop};
}

async function open(page, address) {
  page.console.length = 0;
  await page.send('Page.navigate', {url: address});
}

// Waits for the program to end (the page's relicyardEnd), at most seconds.
async function ended(page, seconds) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    const end = await page.evaluate('window.relicyardEnd ?? null').catch(() => null);
    if (end) return end;
    await sleep(100);
  }
  return null;
}

async function frameCount(page) {
  const report = await page.evaluate(
      'Module._relicyard_frame_report ? UTF8ToString(Module._relicyard_frame_report()) : "{}"');
  return JSON.parse(report).frames ?? 0;
}

async function untilFrame(page, frame, seconds = 60) {
  for (let waited = 0; waited < seconds * 20; ++waited) {
    if (await frameCount(page).catch(() => 0) >= frame) return true;
    await sleep(50);
  }
  return false;
}

const logLines = (page) => page.console.filter((line) => line.type === 'log').map((line) => line.text);

async function screenshot(page, file) {
  const shot = await page.send('Page.captureScreenshot', {format: 'png'});
  fs.writeFileSync(file, Buffer.from(shot.data, 'base64'));
}

// Touches in CSS pixels of the page (the origin top-left), through the browser's own input.
async function touch(page, type, points) {
  await page.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({x, y, id, radiusX: 5, radiusY: 5, force: 1})),
  });
}

const extra = {'/tour.txt': path.resolve(expected.tourScript)};
let {server, address} = await serve(site, {extra});
const profile = path.join(work, 'profile');

// 1. The self-playing child restores every relic, as on the desktop.
let browser = await launch(profile);
// The self-playing child plays on a fresh folder unless given one: this one lies in the browser's
// storage, beside the child's own save.
const autoplay = `${address}index.html?autoplay&seed=5&speed=8&data-dir=/libsdl/autoplay`;
await open(browser.page, autoplay);
let end = await ended(browser.page, 1800);
check(end && end.code === 0, 'autoplay with seed 5 ends with exit code 0', JSON.stringify(end?.code));
check(logLines(browser.page).includes(expected.firstRun),
      'it prints the desktop\'s summary', JSON.stringify(logLines(browser.page).slice(-3)));
figures.firstFrameMs = await browser.page.evaluate('window.relicyardFirstFrameMs');
figures.wholeGame = end?.frames;
// The offline copy is made in the background: wait until every file is kept.
const keptFiles = await browser.page.evaluate(`(async () => {
  await navigator.serviceWorker.ready;
  for (let i = 0; i < 600; ++i) {
    const names = await caches.keys();
    if (names.length) {
      const kept = await (await caches.open(names[0])).keys();
      if (kept.length >= 9) return kept.length;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return 0;
})()`);
check(keptFiles >= 9, 'the service worker keeps the site and its icons', `${keptFiles} files`);
await browser.stop();

// 2. A second visit with the same profile finds every relic restored.
browser = await launch(profile);
await open(browser.page, autoplay);
end = await ended(browser.page, 120);
check(end && end.code === 0 && logLines(browser.page).includes(expected.secondRun),
      'a second visit finds every relic restored', JSON.stringify(logLines(browser.page).slice(-2)));

// 5. With the server gone, the page still starts and plays from the kept copy.
await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
const cut = await fetch(address).then(() => false, () => true);
check(cut, 'the network is cut');
await open(browser.page, autoplay);
end = await ended(browser.page, 120);
check(end && end.code === 0 && logLines(browser.page).includes(expected.secondRun),
      'offline, the page plays from the kept copy', JSON.stringify(logLines(browser.page).slice(-2)));
figures.offlineFirstFrameMs = await browser.page.evaluate('window.relicyardFirstFrameMs');
await browser.stop();
({server, address} = await serve(site, {extra}));

// 3. The road map after the title's tour: drawn by SDL's software renderer as the desktop's
// headless run draws it, and through WebGL, as a tablet shows it.
for (const [renderer, picture] of [['&renderer=software', 'tour-browser.png'],
                                   ['', 'tour-browser-webgl.png']]) {
  browser = await launch(path.join(work, 'profile-tour' + renderer.replace(/\W/g, '-')));
  await open(browser.page, `${address}index.html?seed=5&frames=300&input=/tour.txt${renderer}`);
  end = await ended(browser.page, 120);
  check(end && end.code === 0, `the tour plays 300 frames${renderer}`, JSON.stringify(end));
  await sleep(300);
  await screenshot(browser.page, path.join(work, picture));
  await browser.stop();
}

// 4. Real touches: a tap on the start button, a two-finger touch on the map and the history's
// back, recorded by the program as it received them.
browser = await launch(path.join(work, 'profile-touch'));
await open(browser.page,
           `${address}index.html?seed=5&frames=420&record=/touches.txt&renderer=software`);
const startButton = [960, 1080 - 346];
check(await untilFrame(browser.page, 200), 'the start screen is shown');
await touch(browser.page, 'touchStart', [startButton]);
await sleep(50);
await touch(browser.page, 'touchEnd', []);
await untilFrame(browser.page, 320);
await touch(browser.page, 'touchStart', [[700, 500], [1200, 520]]);
await sleep(50);
await touch(browser.page, 'touchMove', [[720, 500], [1180, 520]]);
await sleep(50);
await touch(browser.page, 'touchEnd', []);
await untilFrame(browser.page, 360);
await browser.page.evaluate('history.back()');
end = await ended(browser.page, 60);
check(end && end.code === 0, 'the touched run ends', JSON.stringify(end));
await sleep(300);
await screenshot(browser.page, path.join(work, 'touch-browser.png'));
const recorded = await browser.page.evaluate(
    'new TextDecoder().decode(FS.readFile("/touches.txt"))').catch((error) => String(error));
fs.writeFileSync(path.join(work, 'touches.txt'), recorded);
const lines = recorded.split('\n').filter((line) => /^\d/.test(line)).map((line) => line.split(/\s+/));
const tap = lines.filter((line) => line[2] === '0').slice(0, 2);
check(tap.length === 2 && tap[0][1] === 'down' && tap[1][1] === 'up' &&
      Math.abs(+tap[0][3] - 960) < 2 && Math.abs(+tap[0][4] - 346) < 2,
      'the tap reaches the game on the start button', JSON.stringify(tap));
let most = 0, down = new Set();
for (const line of lines) {
  if (line[1] === 'down') down.add(line[2]);
  if (line[1] === 'up') down.delete(line[2]);
  most = Math.max(most, down.size);
}
check(most === 2, 'both fingers are down together', `${most} at most`);
check(lines.some((line) => line[1] === 'back'), 'the history\'s back is the back key');
await browser.stop();

// Storage the browser refuses (here: no IndexedDB at all) is one warning, and play goes on.
browser = await launch(path.join(work, 'profile-refused'));
await browser.page.send('Page.addScriptToEvaluateOnNewDocument',
                        {source: 'Object.defineProperty(window, "indexedDB", {value: undefined});'});
await open(browser.page, `${address}index.html?autoplay&seed=5&speed=8&frames=2400`);
end = await ended(browser.page, 300);
const warnings = browser.page.console.filter((line) => /does not keep the game/.test(line.text));
// Stopped by the frame count before the end, the self-playing child answers 1.
check(end && end.frames?.frames === 2400 && warnings.length === 1,
      'refused storage gives one warning and the game plays on',
      `${warnings.length} warning(s), ${JSON.stringify(end?.frames?.frames)} frames`);
await browser.stop();

// A flag the program refuses stops it before its first frame: the page shows the program's line
// in place of the loading bar, which would otherwise never end.
browser = await launch(path.join(work, 'profile-bad-flag'));
await open(browser.page, `${address}index.html?frames=abc`);
end = await ended(browser.page, 60);
const shown = await browser.page.evaluate(`(() => {
  const visible = (id) => getComputedStyle(document.getElementById(id)).display !== 'none';
  return {text: document.getElementById('problem').textContent, problem: visible('problem'),
          bar: visible('bar')};
})()`).catch(() => null);
check(end && end.code === 2 && shown && shown.problem && !shown.bar &&
          shown.text === expected.badFlagLine,
      'a refused flag shows the program\'s line instead of the loading bar',
      JSON.stringify({end, shown, expected: expected.badFlagLine}));
await screenshot(browser.page, path.join(work, 'bad-flag.png'));
await browser.stop();

// 6. Frame times while the self-playing child plays the first screens (the title, the map, the
// first dig), one game frame per repaint in a 1280 x 720 page: the desktop window's size.
browser = await launch(path.join(work, 'profile-frames'));
await browser.page.send('Emulation.setDeviceMetricsOverride',
                        {width: 1280, height: 720, deviceScaleFactor: 1, mobile: false});
await open(browser.page, `${address}index.html?autoplay&seed=5&frames=${expected.timedFrames}&speed=1`);
end = await ended(browser.page, 600);
check(end && end.frames?.frames === expected.timedFrames, 'the timed run plays every frame',
      JSON.stringify(end?.frames));
figures.timedRun = end?.frames;
await browser.stop();
server.close();

fs.writeFileSync(path.join(work, 'figures.json'), JSON.stringify(figures, null, 2));
console.log('figures: ' + JSON.stringify(figures));
process.exit(failures.length ? 1 : 0);
