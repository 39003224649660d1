// The game in a real browser: the built page served on 127.0.0.1 and played in headless Chromium.
//   node browser_test.mjs --web BUILD-WEB --zalmoa EXE --assets DIR --work DIR [--only NAME]
// Each test starts a Chromium of its own with an empty profile.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { inflateSync } from "node:zlib";

import { serve } from "../../web/serve.mjs";
import { Chromium } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const name of ["web", "zalmoa", "assets", "work"]) {
  if (!options[name]) {
    console.error("usage: node browser_test.mjs --web DIR --zalmoa EXE --assets DIR --work DIR [--only NAME]");
    process.exit(2);
  }
  options[name] = resolve(options[name]);
}
const kSeed = 7;
// What a first visit may cost, everything the page and its service worker fetch together.
const kFirstLoadLimit = 3_000_000;
const kNewGame = "01020304050607080910" + "01:" + "11111111111" + "0".repeat(54);

// --- native side ---

// An 8-bit RGB PNG as our own writer makes it, to 640 × 480 × RGB bytes.
function decodePng(bytes) {
  let at = 8;
  let width = 0, height = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("ascii", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) throw new Error("not an 8-bit RGB PNG");
    } else if (type === "IDAT") data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * 3;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= 3 ? out[y * stride + x - 3] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= 3 && y > 0 ? out[(y - 1) * stride + x - 3] : 0;
      const p = a + b - c;
      const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const predictor = [0, a, b, (a + b) >> 1, paeth][filter];
      out[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return { width, height, rgb: out };
}

// Runs a scenario script in the headless game against a save directory; its shots land in `dir`.
function runNative(script, dir, saveDir, extra = []) {
  mkdirSync(saveDir, { recursive: true });
  execFileSync(options.zalmoa, ["--headless", "--seed", String(kSeed), "--assets", options.assets,
    "--save-dir", saveDir, ...extra, join(here, script)], { cwd: dir, stdio: ["ignore", "inherit", "inherit"] });
}

// --- browser side ---

// Plays the same script in the page's test mode; returns the canvas bytes of every shot.
async function runInPage(browser, script) {
  const shots = {};
  await browser.waitFor("window.zalmoa && zalmoa.test");
  const lines = readFileSync(join(here, script), "utf8").split("\n");
  const run = async (n) => {
    if (!(await browser.evaluate(`zalmoa.test.run(${n})`))) throw new Error(`${script}: the game ended`);
  };
  for (const [index, text] of lines.entries()) {
    const words = text.replace(/#.*/, "").trim().split(/\s+/).filter(Boolean);
    if (words.length === 0) continue;
    const [command, ...args] = words;
    if (command === "run") await run(Number(args[0]));
    else if (command === "mouse") await browser.evaluate(`zalmoa.test.mouse(${Number(args[0])}, ${Number(args[1])})`);
    else if (command === "press" || command === "release") await browser.evaluate(`zalmoa.test.button(${command === "press"})`);
    else if (command === "click") {
      await browser.evaluate(`zalmoa.test.mouse(${Number(args[0])}, ${Number(args[1])})`);
      await run(1);
      await browser.evaluate("zalmoa.test.button(true)");
      await run(1);
      await browser.evaluate("zalmoa.test.button(false)");
      await run(1);
    } else if (command === "shot") shots[args[0]] = Buffer.from(await browser.evaluate("zalmoa.test.pixels()"), "base64");
    else throw new Error(`${script}:${index + 1}: the page cannot play "${command}"`);
  }
  return shots;
}

function compareShot(name, pageRgba, nativePngPath) {
  const native = decodePng(readFileSync(nativePngPath));
  if (native.width !== 640 || native.height !== 480) throw new Error(`${name}: the native shot is ${native.width} × ${native.height}`);
  let differing = 0, first = null;
  for (let i = 0; i < 640 * 480; ++i) {
    const same = pageRgba[i * 4] === native.rgb[i * 3] && pageRgba[i * 4 + 1] === native.rgb[i * 3 + 1] &&
      pageRgba[i * 4 + 2] === native.rgb[i * 3 + 2] && pageRgba[i * 4 + 3] === 255;
    if (!same) {
      differing += 1;
      first ??= `(${i % 640}, ${Math.floor(i / 640)}) page ${[...pageRgba.subarray(i * 4, i * 4 + 4)]} ` +
        `native ${[...native.rgb.subarray(i * 3, i * 3 + 3)]}`;
    }
  }
  if (differing) throw new Error(`${name}: ${differing} pixels differ from the native frame, first at ${first}`);
  let lit = 0;
  for (let i = 0; i < native.rgb.length; ++i) lit += native.rgb[i] ? 1 : 0;
  if (lit < 1000) throw new Error(`${name}: the frame is all but black; nothing was compared`);
}

// A 24-bit BMP as our writer makes it, to its size and top-down RGB rows.
function decodeBmp(bytes) {
  if (bytes.length < 54 || bytes.toString("ascii", 0, 2) !== "BM" || bytes.readUInt16LE(28) !== 24) throw new Error("not a 24-bit BMP");
  const offset = bytes.readUInt32LE(10), width = bytes.readInt32LE(18), rows = bytes.readInt32LE(22);
  const height = Math.abs(rows), stride = (width * 3 + 3) & ~3;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const line = offset + (rows > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 3; ++c) rgb[(y * width + x) * 3 + c] = bytes[line + x * 3 + 2 - c];
    }
  }
  return { width, height, rgb };
}

// Every file of the built site, as paths relative to it.
function siteFiles(dir, under = dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? siteFiles(join(dir, entry.name), under) : [relative(under, join(dir, entry.name))]);
}

// The pointer's place on the page for a pixel of the game, read from where the canvas is.
async function canvasPoint(browser) {
  const box = await browser.evaluate(
    "(() => { const r = document.getElementById('screen').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
  const scale = box[2] / 640;
  return { box, scale, at: (x, y) => [box[0] + (x + 0.5) * scale, box[1] + (y + 0.5) * scale] };
}

async function withBrowser(url, body) {
  const server = await serve(options.web, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await Chromium.launch();
  try {
    await browser.open(base + url);
    await body(browser, base);
  } finally {
    await browser.close();
    server.close();
  }
}

// --- the tests ---

const tests = {
  // A player's road through the real page: the stage select comes up behind the game's own loading
  // bar, a click on stage 1 (real pointer events on the scaled canvas) opens its intro and battle,
  // and a scripted opening is played with clicks at real-time speed.
  async "plays-through-the-page"(work) {
    await withBrowser("index.html", async (browser) => {
      await browser.waitFor("window.zalmoa && zalmoa.scene === 2 && zalmoa.frames > 30");
      // Start-up showed its seven loading-bar steps before the first frame of play.
      const shown = await browser.evaluate("zalmoa.presented - zalmoa.frames");
      if (shown !== 7) throw new Error(`start-up showed ${shown} pictures, not the loading bar's 7 steps`);
      const box = await browser.evaluate(
        "(() => { const r = document.getElementById('screen').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()");
      const scale = box[2] / 640;
      if (!Number.isInteger(scale) || box[3] !== 480 * scale) throw new Error(`the canvas is not scaled by a whole number: ${box}`);
      const at = (x, y) => [box[0] + (x + 0.5) * scale, box[1] + (y + 0.5) * scale];
      // A player's click: the pointer comes to rest on a thing, then presses.
      const click = async (x, y) => {
        await browser.mouse("mouseMoved", ...at(x, y));
        const frame = await browser.evaluate("zalmoa.frames");
        await browser.waitFor(`zalmoa.frames > ${frame + 2}`);
        await browser.mouse("mousePressed", ...at(x, y));
        await browser.mouse("mouseReleased", ...at(x, y));
      };
      writeFileSync(join(work, "page-stage-select.png"), await browser.screenshot());
      // The music is decoded once play has begun; the stage select's track starts when it is ready.
      await browser.waitFor("zalmoa.audio.tracks.filter(Boolean).length === 2 && zalmoa.audio.playing !== null", 10000);
      const audio = await browser.evaluate(`(() => {
        const a = zalmoa.audio;
        const started = [];
        for (let i = 0; i < 4; ++i) {
          a.playSound(5);
          const newest = a.voices[5][a.voices[5].length - 1];
          const stop = newest.stop.bind(newest);
          newest.stop = () => { newest.wasStopped = true; stop(); };
          started.push(newest);
        }
        return {
          decoded: a.sounds.filter(Boolean).length + a.tracks.filter(Boolean).length,
          voices: a.voices[5].length,
          oldestRestarted: started[0].wasStopped === true && !a.voices[5].includes(started[0]),
          othersPlay: started.slice(1).every((s) => !s.wasStopped && a.voices[5].includes(s)),
          music: a.playing ? [a.playing.index, a.playing.source.loop] : null,
        };
      })()`);
      // Every sound and both tracks decode; three plays of a sound overlap and a fourth restarts the
      // oldest; the stage select's track loops.
      const wanted = { decoded: 8, voices: 3, oldestRestarted: true, othersPlay: true, music: [0, true] };
      if (JSON.stringify(audio) !== JSON.stringify(wanted)) throw new Error(`audio: ${JSON.stringify(audio)}`);
      // A tap, as on a touch screen: the pointer arrives with the press.
      await browser.mouse("mousePressed", ...at(100, 150));
      await browser.mouse("mouseReleased", ...at(100, 150));
      await browser.waitFor("zalmoa.scene === 8", 5000);
      await browser.waitFor("zalmoa.scene === 1", 10000);
      writeFileSync(join(work, "page-battle.png"), await browser.screenshot());
      // The opening: on the player's first command, the fire bullet's row, then the opponent as its
      // target; the attack must start.
      await browser.waitFor("zalmoa.scene === 1 && zalmoa.battlePhase === 0", 30000);
      await click(80, 300);
      const picked = await browser.evaluate("zalmoa.frames");
      await browser.waitFor(`zalmoa.frames > ${picked + 20}`);
      await click(545, 215);
      await browser.waitFor("zalmoa.battlePhase !== 0", 5000);
      const frames = await browser.evaluate("zalmoa.frames");
      await browser.waitFor(`zalmoa.frames > ${frames + 40}`);
      writeFileSync(join(work, "page-opening.png"), await browser.screenshot());
      const scene = await browser.evaluate("zalmoa.scene");
      if (scene !== 1) throw new Error(`the battle should still run after its opening; scene is ${scene}`);
      // Escape ends the game, as on the desktop; the page offers to play again.
      for (const type of ["keyDown", "keyUp"]) {
        await browser.page("Input.dispatchKeyEvent", { type, key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
      }
      await browser.waitFor("zalmoa.ended && getComputedStyle(document.getElementById('ended')).display === 'flex'", 5000);
      const errors = browser.consoleLines.filter((line) => /zalmoa:|exception|Aborted/.test(line));
      if (errors.length) throw new Error(`the page reported:\n${errors.join("\n")}`);
    });
  },

  // The same seeded scenario gives the same canvas bytes natively headless and in the page, in both
  // languages (the page's text comes from the glyph atlas, the desktop's from its faces).
  async "pixel-identity"(work) {
    for (const [language, extra, query] of [["ja", [], ""], ["en", ["--lang", "en"], "&lang=en"]]) {
      const dir = join(work, language);
      mkdirSync(dir, { recursive: true });
      runNative("opening.txt", dir, join(dir, "native-save"), extra);
      await withBrowser(`index.html?test&seed=${kSeed}${query}`, async (browser) => {
        const shots = await runInPage(browser, "opening.txt");
        if (Object.keys(shots).length === 0) throw new Error("opening.txt takes no shots");
        for (const [name, rgba] of Object.entries(shots)) compareShot(`${language}/${name}`, rgba, join(dir, name));
      });
    }
  },

  // A save made in the page is the desktop's hako.txt byte for byte, and the game reads it back
  // after a reload: the box then shows what the native game shows from the same file.
  async "save-survives-reload"(work) {
    runNative("leave_box.txt", work, join(work, "native-save"));
    const nativeSave = readFileSync(join(work, "native-save", "hako.txt"), "latin1");
    if (nativeSave === kNewGame) throw new Error("leave_box.txt changes nothing; the reload would prove nothing");
    runNative("open_box.txt", work, join(work, "native-save"));
    await withBrowser(`index.html?test&seed=${kSeed}`, async (browser) => {
      await runInPage(browser, "leave_box.txt");
      const stored = await browser.evaluate("localStorage.getItem('zalmoa/hako.txt')");
      if (stored !== nativeSave) throw new Error(`the page kept ${JSON.stringify(stored)}, the desktop wrote ${JSON.stringify(nativeSave)}`);
      await browser.page("Page.reload", {});
      await browser.waitFor("window.zalmoa && zalmoa.frames === 0 && zalmoa.presented > 0");
      const shots = await runInPage(browser, "open_box.txt");
      compareShot("box-after-reload.png", shots["box-after-reload.png"], join(work, "box-after-reload.png"));
    });
  },

  // A hako.txt from the desktop, uploaded through the page's file button, is what the game plays on
  // after the page restarts, and downloads again unchanged. A file that is no save is refused with
  // its reason on a line by the buttons, in the page's language, having been read no further than a
  // save can be, and the kept save stays. Replacing a kept save asks first, naming both saves, and
  // downloads the kept one before it goes.
  async "desktop-save-uploads"(work) {
    runNative("leave_box.txt", work, join(work, "native-save"));
    const nativeSave = join(work, "native-save", "hako.txt");
    const nativeText = readFileSync(nativeSave, "latin1");
    // The upload ends on the English edition.
    runNative("open_box.txt", work, join(work, "native-save"), ["--lang", "en"]);
    const kept = kNewGame.slice(0, 20) + "05" + kNewGame.slice(22);  // stages 1 to 5 open
    if (kept === nativeText) throw new Error("the kept save is the uploaded one; replacing it would prove nothing");
    const note = "Stage 9 beat me twice: try the ice column.\n";
    const refusals = [
      // file, contents, the reason in Japanese, in English
      ["empty.txt", "", /ファイルが空です/, /the file is empty/],
      ["note.txt", note, new RegExp(`${note.length} 文字しかありません`), new RegExp(`it has ${note.length} characters`)],
      ["damaged.txt", nativeText.slice(0, 40) + "x" + nativeText.slice(41), /41 文字目が "x" です/,
        /character 41 is "x" where a save has a count/],
      ["big.txt", nativeText + "x".repeat(3000), /3088 バイトあります/, /it has 3088 bytes/],
    ];
    for (const [name, contents] of refusals) writeFileSync(join(work, name), contents, "latin1");
    const downloads = join(work, "downloads");
    mkdirSync(downloads);
    const kReadLimit = 100;  // the game's save reader reads no further

    await withBrowser("about:blank", async (browser, base) => {
      // Every read of a file's bytes, by its size.
      await browser.page("Page.addScriptToEvaluateOnNewDocument", { source: `
        window.fileReads = [];
        for (const name of ["arrayBuffer", "text", "stream"]) {
          const read = Blob.prototype[name];
          Blob.prototype[name] = function (...args) { fileReads.push(this.size); return read.apply(this, args); };
        }
        for (const name of ["readAsArrayBuffer", "readAsText", "readAsBinaryString", "readAsDataURL"]) {
          const read = FileReader.prototype[name];
          FileReader.prototype[name] = function (blob, ...args) { fileReads.push(blob.size); return read.call(this, blob, ...args); };
        }` });
      await browser.allowDownloads(downloads);
      const start = async (query) => {
        await browser.open(`${base}index.html?test&seed=${kSeed}${query}`);
        await browser.waitFor("window.zalmoa && zalmoa.test && zalmoa.presented > 0");
      };
      const upload = async (file) => {
        await browser.evaluate("document.getElementById('upload-status').textContent = ''");
        const { root } = await browser.page("DOM.getDocument", {});
        const { nodeId } = await browser.page("DOM.querySelector", { nodeId: root.nodeId, selector: "#upload" });
        await browser.page("DOM.setFileInputFiles", { nodeId, files: [file] });
      };
      const stored = () => browser.evaluate("localStorage.getItem('zalmoa/hako.txt')");
      // The line by the buttons: its text once it has some, and whether it is seen above the game.
      const status = async () => {
        await browser.waitFor("document.getElementById('upload-status').textContent !== ''", 10000);
        return browser.evaluate(`(() => {
          const line = document.getElementById("upload-status").getBoundingClientRect();
          const stage = document.getElementById("stage").getBoundingClientRect();
          return { text: document.getElementById("upload-status").textContent,
                   seen: line.height > 0 && line.top >= 0 && line.bottom <= stage.top };
        })()`);
      };

      await start("");
      await browser.evaluate(`localStorage.setItem('zalmoa/hako.txt', ${JSON.stringify(kept)})`);
      for (const [language, query, unchanged] of [["ja", "", /そのまま/], ["en", "&lang=en", /unchanged/]]) {
        await start(query);
        for (const [name, , ja, en] of refusals) {
          const what = `${language} ${name}`;
          await upload(join(work, name));
          const { text, seen } = await status();
          const reason = language === "ja" ? ja : en;
          if (!text.includes(name) || !reason.test(text) || !unchanged.test(text)) throw new Error(`${what}: the page said ${JSON.stringify(text)}`);
          if (!seen) throw new Error(`${what}: the refusal is not shown by the buttons`);
          if ((await stored()) !== kept) throw new Error(`${what}: the kept save became ${JSON.stringify(await stored())}`);
          const reads = await browser.evaluate("fileReads");
          if (reads.some((size) => size > kReadLimit)) throw new Error(`${what}: the page read ${Math.max(...reads)} bytes of the file`);
        }
      }
      if (browser.dialogs.length) throw new Error(`a refused file asked: ${browser.dialogs}`);

      // Declining the question keeps everything as it was.
      await upload(nativeSave);
      const declined = await status();
      const [question] = browser.dialogs;
      if (!question || !/stages 1 to 5 open/.test(question) || !/hako\.txt \(stages 1 to 1 open\)/.test(question) ||
        !question.includes("hako-previous.txt")) throw new Error(`the page asked ${JSON.stringify(question)}`);
      if (!/was not taken/.test(declined.text) || (await stored()) !== kept) throw new Error(`declining: ${JSON.stringify(declined.text)}`);

      browser.acceptDialogs = true;
      await browser.evaluate("window.beforeUpload = true");
      await upload(nativeSave);
      await browser.waitFor("!window.beforeUpload && window.zalmoa && zalmoa.test && zalmoa.presented > 0");
      if (browser.dialogs.length !== 2) throw new Error(`the page asked ${browser.dialogs.length} times`);
      const backup = join(downloads, "hako-previous.txt");
      for (const until = Date.now() + 10000; !existsSync(backup) && Date.now() < until;) await new Promise((done) => setTimeout(done, 100));
      if (!existsSync(backup) || readFileSync(backup, "latin1") !== kept) throw new Error("the replaced save was not downloaded");
      const shots = await runInPage(browser, "open_box.txt");
      compareShot("box-after-reload.png", shots["box-after-reload.png"], join(work, "box-after-reload.png"));
      const downloaded = await browser.evaluate("zalmoa.saveFile().text()");
      if (downloaded !== nativeText) throw new Error(`the page gives back ${JSON.stringify(downloaded)}`);
    });
  },

  // A first visit to the plain address: what the page and its service worker fetch stays within
  // the limit, nothing is missing, the browser could install the game, and what the page unpacks
  // for the game is the desktop's files (pictures pixel for pixel). Then, with the network off and
  // the server gone, a reload starts the game from the service worker's cache and a stage is played.
  async "first-load-and-offline"(work) {
    const server = await serve(options.web, 0);
    const sockets = new Set();
    server.on("connection", (socket) => sockets.add(socket));
    const base = `http://127.0.0.1:${server.address().port}/`;
    const browser = await Chromium.launch();
    try {
      await browser.watchNetwork();
      await browser.open(`${base}index.html`);
      await browser.waitFor("window.zalmoa && zalmoa.scene === 2 && zalmoa.frames > 30");
      // The service worker keeps every file of the site but itself.
      const site = siteFiles(options.web).filter((file) => file !== "sw.js");
      let missing = site;
      for (const until = Date.now() + 30000; missing.length && Date.now() < until;) {
        await new Promise((done) => setTimeout(done, 200));
        missing = await browser.evaluate(`(async () => {
          const files = ${JSON.stringify(site)};
          if (!navigator.serviceWorker?.controller) return files;
          const kept = await Promise.all(files.map((file) => caches.match(new URL(file, location.href).href)));
          return files.filter((file, i) => !kept[i]);
        })()`);
      }
      await browser.networkIdle();
      const requests = [...browser.requests.values()];
      // A request the worker answered from its cache cost nothing; one it passed on is its own.
      const devtools = requests.reduce((sum, r) => sum + (r.fromServiceWorker ? 0 : r.bytes ?? 0), 0);
      const sent = [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
      const shown = (bytes) => `${(bytes / 1e6).toFixed(3)} MB`;
      console.log(`     first load: ${shown(devtools)} in ${requests.length} requests as DevTools counts, ${shown(sent)} sent by the server`);
      const bad = requests.filter((r) => r.failed || r.status >= 400).map((r) => `${r.url}: ${r.failed ?? r.status}`);
      if (bad.length) throw new Error(`the first load failed to fetch:\n${bad.join("\n")}`);
      if (Math.max(devtools, sent) > kFirstLoadLimit) {
        const largest = requests.filter((r) => !r.fromServiceWorker).sort((a, b) => (b.bytes ?? 0) - (a.bytes ?? 0)).slice(0, 8);
        throw new Error(`the first load is ${shown(Math.max(devtools, sent))}, over ${shown(kFirstLoadLimit)}; the largest:\n` +
          largest.map((r) => `${r.bytes} ${r.url}`).join("\n"));
      }
      if (missing.length) throw new Error(`the service worker did not keep ${missing.join(", ")}`);
      // The browser finds the manifest, its icons and the worker it needs to install the game.
      const { installabilityErrors } = await browser.page("Page.getInstallabilityErrors", {});
      if (installabilityErrors.length) throw new Error(`the game cannot be installed: ${JSON.stringify(installabilityErrors)}`);

      for (const name of readdirSync(options.assets).concat("glyphs.atlas")) {
        if (name.endsWith(".mp3")) continue;  // music is decoded by the browser, as the test of sounds shows
        const native = readFileSync(name === "glyphs.atlas" ? join(options.assets, "..", name) : join(options.assets, name));
        const text = await browser.evaluate(`zalmoa.unpackAsset(${JSON.stringify(name)}).then((bytes) => {
          let text = "";
          for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
          return btoa(text);
        })`);
        const page = Buffer.from(text, "base64");
        if (!name.endsWith(".bmp")) {
          if (!page.equals(native)) throw new Error(`${name}: the page unpacks ${page.length} bytes unlike the desktop's ${native.length}`);
          continue;
        }
        const [a, b] = [decodeBmp(page), decodeBmp(native)];
        if (a.width !== b.width || a.height !== b.height || !a.rgb.equals(b.rgb)) throw new Error(`${name}: the page's picture differs from the desktop's`);
      }

      await browser.offline();
      server.closeAllConnections();
      server.close();
      browser.requests.clear();
      await browser.page("Page.reload", {});
      await browser.waitFor("window.zalmoa && zalmoa.scene === 2 && zalmoa.frames > 30");
      const { at } = await canvasPoint(browser);
      await browser.mouse("mousePressed", ...at(100, 150));
      await browser.mouse("mouseReleased", ...at(100, 150));
      await browser.waitFor("zalmoa.scene === 1 && zalmoa.frames > 0", 20000);
      const offline = await browser.evaluate("fetch('not-kept.txt').then(() => 'fetched', () => 'failed')");
      if (offline !== "failed") throw new Error("the page still reached the network");
      writeFileSync(join(work, "offline-battle.png"), await browser.screenshot());
      const lost = [...browser.requests.values()].filter((r) => (r.failed || r.status >= 400) && !r.url.endsWith("not-kept.txt"));
      if (lost.length) throw new Error(`offline, the page missed ${lost.map((r) => r.url).join(", ")}`);
      const errors = browser.consoleLines.filter((line) => /zalmoa:|exception|Aborted/.test(line));
      if (errors.length) throw new Error(`the page reported:\n${errors.join("\n")}`);
    } finally {
      await browser.close();
      server.close();
    }
  },

  // The language chosen in the page stays for the plain address, is shown as chosen, and the page
  // switches it. What the game draws tells which language it plays in: the skill box's words.
  async "language-is-remembered"(work) {
    await withBrowser("about:blank", async (browser, base) => {
      const box = async (query) => {
        await browser.open(`${base}index.html?test&seed=${kSeed}${query}`);
        const shots = await runInPage(browser, "open_box.txt");
        return shots["box-after-reload.png"];
      };
      const shown = () => browser.evaluate(`(() => ({
        page: document.documentElement.lang,
        active: [...document.querySelectorAll("[data-language][aria-current='true']")].map((e) => e.dataset.language),
      }))()`);
      const english = await box("&lang=en");
      const plain = await box("");
      if (!plain.equals(english)) throw new Error("after choosing English, the plain address plays in Japanese");
      const seen = await shown();
      if (JSON.stringify(seen) !== JSON.stringify({ page: "en", active: ["en"] })) throw new Error(`English chosen, the page shows ${JSON.stringify(seen)}`);
      // The switch is a real click on the page's 日本語.
      const place = await browser.evaluate(`(() => {
        const r = document.querySelector("[data-language='ja']").getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      })()`);
      await browser.evaluate("window.beforeSwitch = true");
      await browser.mouse("mousePressed", ...place);
      await browser.mouse("mouseReleased", ...place);
      await browser.waitFor("!window.beforeSwitch && window.zalmoa && zalmoa.test && zalmoa.presented > 0");
      if (!(await browser.evaluate("location.search")).includes(`seed=${kSeed}`)) throw new Error("the switch dropped the address's other options");
      const japanese = await runInPage(browser, "open_box.txt");
      if (japanese["box-after-reload.png"].equals(english)) throw new Error("the switch to Japanese left the game in English");
      const again = await box("");
      if (!again.equals(japanese["box-after-reload.png"])) throw new Error("after switching to Japanese, the plain address plays in English");
      const now = await shown();
      if (JSON.stringify(now) !== JSON.stringify({ page: "ja", active: ["ja"] })) throw new Error(`Japanese chosen, the page shows ${JSON.stringify(now)}`);
    });
  },

  // The page at a laptop's, a small window's and a phone's size, with the skill box open: the whole
  // canvas in view at a whole-number scale (or, where even 1× does not fit, as large as fits), the
  // header's controls all in view, none over another or over the game, nothing scrolling sideways,
  // and the help in the first screen where there is room. The screenshots are kept to look at.
  async "page-layout"(work) {
    const sizes = [
      // width, height, pixel ratio, phone, the canvas's CSS scale, help in the first screen
      [1280, 720, 1, false, 1, true],
      [800, 600, 1, false, 1, false],
      [390, 844, 3, true, "width", true],
    ];
    await withBrowser("about:blank", async (browser, base) => {
      for (const [width, height, ratio, mobile, scale, help] of sizes) {
        const what = `${width}×${height}`;
        await browser.viewport(width, height, ratio, mobile);
        await browser.open(`${base}index.html?test&seed=${kSeed}`);
        await runInPage(browser, "open_box.txt");
        await browser.evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))");
        writeFileSync(join(work, `layout-${width}x${height}.png`), await browser.screenshot());
        const page = await browser.evaluate(`(() => {
          const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
          const on = (x, y, e) => { const hit = document.elementFromPoint(x, y); return hit !== null && (hit === e || e.contains(hit)); };
          const canvas = document.getElementById("screen");
          const c = box(canvas);
          const controls = [...document.querySelectorAll("header a, header button, header label.button")]
            .filter((e) => e.getClientRects().length > 0)
            .map((e) => { const r = box(e); return { name: e.textContent.trim(), ...r, seen: on((r.left + r.right) / 2, (r.top + r.bottom) / 2, e) }; });
          return {
            width: document.documentElement.clientWidth, height: innerHeight, scroll: document.documentElement.scrollWidth,
            canvas: c, canvasSeen: [[c.left + 1, c.top + 1], [c.right - 1, c.top + 1], [c.left + 1, c.bottom - 1], [c.right - 1, c.bottom - 1]]
              .every(([x, y]) => on(x, y, canvas)),
            controls, help: box(document.querySelector("main h2")),
          };
        })()`);
        const c = page.canvas;
        const inView = (r) => r.left >= 0 && r.top >= 0 && r.right <= page.width + 0.01 && r.bottom <= page.height + 0.01;
        const overlap = (a, b) => a.left < b.right - 0.01 && b.left < a.right - 0.01 && a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;
        if (!inView(c) || !page.canvasSeen) throw new Error(`${what}: the canvas is not wholly in view: ${JSON.stringify(c)}`);
        const cssScale = (c.right - c.left) / 640;
        if (Math.abs((c.bottom - c.top) - 480 * cssScale) > 0.01) throw new Error(`${what}: the canvas is not 4:3: ${JSON.stringify(c)}`);
        if (scale === "width") {
          if (cssScale >= 1 || c.left > 16 || page.width - c.right > 16) throw new Error(`${what}: the canvas should fill the width: ${JSON.stringify(c)}`);
        } else if (cssScale !== scale) throw new Error(`${what}: the canvas is at ${cssScale}×, not ${scale}×`);
        if (page.scroll > page.width) throw new Error(`${what}: the page scrolls sideways (${page.scroll} px wide)`);
        for (const [i, control] of page.controls.entries()) {
          if (!inView(control) || !control.seen) throw new Error(`${what}: "${control.name}" is cut or covered: ${JSON.stringify(control)}`);
          if (overlap(control, c)) throw new Error(`${what}: "${control.name}" lies over the game`);
          for (const other of page.controls.slice(i + 1)) {
            if (overlap(control, other)) throw new Error(`${what}: "${control.name}" and "${other.name}" overlap`);
          }
        }
        if (page.controls.length < 5) throw new Error(`${what}: the header shows only ${page.controls.map((e) => e.name)}`);
        if (help && page.help.bottom > page.height) throw new Error(`${what}: the help starts below the first screen, at ${page.help.top}`);
      }
    });
  },
};

const work = options.work;
rmSync(work, { recursive: true, force: true });
let failed = 0;
for (const [name, test] of Object.entries(tests)) {
  if (options.only && options.only !== name) continue;
  const dir = join(work, name);
  mkdirSync(dir, { recursive: true });
  const started = Date.now();
  try {
    await test(dir);
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed += 1;
    console.log(`FAIL ${name}: ${e.stack ?? e}`);
  }
}
process.exit(failed ? 1 : 0);
