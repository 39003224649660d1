// The game in a real browser: the built page served on 127.0.0.1 and played in headless Chromium.
//   node browser_test.mjs --web BUILD-WEB --zalmoa EXE --assets DIR --work DIR [--only NAME]
// Each test starts a Chromium of its own with an empty profile.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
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
