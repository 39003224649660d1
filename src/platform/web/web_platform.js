// The page's half of the web platform: it shows the frames the game hands over, keeps the pointer,
// the button and Escape for the game to take once a frame, unpacks the files the game asks for,
// plays the sounds and the music with WebAudio and keeps the save and the chosen language in the
// browser's storage. The game reaches it as Module.zalmoa.
"use strict";

const ZALMOA_WIDTH = 640;
const ZALMOA_HEIGHT = 480;
const ZALMOA_SAVE_KEY = "zalmoa/hako.txt";
const ZALMOA_LANGUAGE_KEY = "zalmoa/language";
const ZALMOA_LANGUAGES = ["ja", "en"];
// No file of the game unpacks to more than this (the largest picture has 3.3 MB).
const ZALMOA_ASSET_LIMIT = 32 << 20;
// No save of ours is this large (the game writes 88 bytes).
const ZALMOA_SAVE_LIMIT = 127;
// Why an uploaded file was not taken, beside the game's own reasons (SaveFault 1..7).
const ZALMOA_SAVE_TOO_LARGE = 2;  // SaveFault::TooLarge, a file past the game's read limit
const ZALMOA_UPLOAD_STARTING = "starting";    // the game cannot judge files yet
const ZALMOA_UPLOAD_UNREADABLE = "unreadable";  // the browser could not read the file

// The language to play in: the address's ?lang= when it names one, which is then remembered; else
// the one remembered from an earlier visit; else Japanese. `params` is the address's options; the
// language is written into them, where the game reads it.
function zalmoaLanguage(params) {
  let language = ZALMOA_LANGUAGES.includes(params.get("lang")) ? params.get("lang") : null;
  try {
    if (language) localStorage.setItem(ZALMOA_LANGUAGE_KEY, language);
    else if (ZALMOA_LANGUAGES.includes(localStorage.getItem(ZALMOA_LANGUAGE_KEY))) language = localStorage.getItem(ZALMOA_LANGUAGE_KEY);
  } catch (e) {
    // A browser that keeps nothing: the address alone chooses.
  }
  language ??= ZALMOA_LANGUAGES[0];
  params.set("lang", language);
  return language;
}

// A picture stored as a lossless WebP, decoded back into the 24-bit BMP the game reads, pixel for
// pixel: `size` is the BMP's size, which the picture must fill exactly.
async function zalmoaPictureToBmp(bytes, size) {
  // The size from the WebP's own header before it is decoded: a VP8L picture of 14-bit sides.
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const tag = (at) => String.fromCharCode(...bytes.subarray(at, at + 4));
  if (bytes.length < 25 || tag(0) !== "RIFF" || tag(8) !== "WEBP" || tag(12) !== "VP8L" || bytes[20] !== 0x2f) {
    throw new Error("not a lossless WebP");
  }
  const bits = view.getUint32(21, true);
  const width = (bits & 0x3fff) + 1, height = ((bits >>> 14) & 0x3fff) + 1;
  const stride = (width * 3 + 3) & ~3;
  if (54 + stride * height !== size) throw new Error(`a ${width} × ${height} picture where one of ${size} bytes belongs`);
  const picture = await createImageBitmap(new Blob([bytes], { type: "image/webp" }),
    { colorSpaceConversion: "none", premultiplyAlpha: "none" });
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(picture, 0, 0);
  picture.close();
  const rgba = context.getImageData(0, 0, width, height).data;
  const bmp = new Uint8Array(size);
  const header = new DataView(bmp.buffer);
  bmp.set([0x42, 0x4d]);
  header.setUint32(2, size, true);
  header.setUint32(10, 54, true);
  header.setUint32(14, 40, true);
  header.setInt32(18, width, true);
  header.setInt32(22, height, true);  // bottom-up
  header.setUint16(26, 1, true);
  header.setUint16(28, 24, true);
  header.setUint32(34, size - 54, true);
  header.setUint32(38, 2835, true);  // 72 dots an inch
  header.setUint32(42, 2835, true);
  for (let y = 0; y < height; ++y) {
    let to = 54 + (height - 1 - y) * stride;
    for (let from = y * width * 4, end = from + width * 4; from < end; from += 4, to += 3) {
      bmp[to] = rgba[from + 2];
      bmp[to + 1] = rgba[from + 1];
      bmp[to + 2] = rgba[from];
    }
  }
  return bmp;
}

// A gzipped file unpacked, refused once it grows past `size`. A server that already undid the gzip
// (one that sends .gz files with a Content-Encoding) hands over the file itself.
async function zalmoaGunzip(bytes, size) {
  if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
  const reader = new Response(bytes).body.pipeThrough(new DecompressionStream("gzip")).getReader();
  const out = new Uint8Array(size);
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (length + value.length > size) {
      reader.cancel();
      throw new Error(`it unpacks to more than ${size} bytes`);
    }
    out.set(value, length);
    length += value.length;
  }
  return out.subarray(0, length);
}

// Volume 0..255 is an attenuation of 10·log10(v/255) dB, as in the desktop game.
function zalmoaGain(volume) {
  if (volume <= 0) return 0;
  return volume >= 255 ? 1 : Math.sqrt(volume / 255);
}

class ZalmoaAudio {
  constructor(muted) {
    this.muted = muted;
    this.context = null;
    this.sounds = [];   // AudioBuffer by sound
    this.soundVolumes = [];
    this.voices = [];   // the playing sources of each sound, oldest first
    this.tracks = [];   // AudioBuffer by music
    this.trackVolumes = [];
    this.playing = null;  // {index, source, gain}
    this.wanted = null;   // a track asked for before it was decoded
  }

  ensureContext() {
    if (this.muted) return null;
    if (!this.context) {
      try {
        this.context = new AudioContext();
      } catch (e) {
        this.muted = true;  // no audio in this browser: play silently
        return null;
      }
    }
    return this.context;
  }

  // Browsers start audio only after the player has touched the page.
  wake() {
    if (this.context && this.context.state === "suspended") this.context.resume();
  }

  async decode(kind, index, bytes) {
    const context = this.ensureContext();
    if (!context) return;
    try {
      const buffer = await context.decodeAudioData(bytes);
      if (kind === 1) this.sounds[index] = buffer;
      else this.tracks[index] = buffer;
    } catch (e) {
      // A file the browser cannot decode stays silent, as a broken file does on the desktop.
    }
    if (kind === 2 && this.wanted && this.wanted.index === index) {
      const { looped } = this.wanted;
      this.wanted = null;
      this.playMusic(index, looped, this.trackVolumes[index] ?? 0);
    }
  }

  source(buffer, volume) {
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    const gain = this.context.createGain();
    gain.gain.value = zalmoaGain(volume);
    source.connect(gain).connect(this.context.destination);
    return { source, gain };
  }

  setSoundVolume(index, volume) { this.soundVolumes[index] = volume; }

  // Three plays of a sound overlap; a fourth restarts the oldest.
  playSound(index) {
    const buffer = this.sounds[index];
    if (!buffer || !this.context) return;
    const voices = (this.voices[index] ??= []);
    if (voices.length >= 3) {
      const oldest = voices.shift();
      oldest.onended = null;
      oldest.stop();
    }
    const { source } = this.source(buffer, this.soundVolumes[index] ?? 0);
    source.onended = () => {
      const at = voices.indexOf(source);
      if (at >= 0) voices.splice(at, 1);
    };
    voices.push(source);
    source.start();
  }

  // One music stream: a new track replaces the one playing.
  playMusic(index, looped, volume) {
    this.trackVolumes[index] = volume;
    this.stopPlaying();
    const buffer = this.tracks[index];
    if (!this.context) return;
    if (!buffer) {
      this.wanted = { index, looped };
      return;
    }
    const played = this.source(buffer, volume);
    played.source.loop = looped;
    played.source.start();
    this.playing = { index, ...played };
  }

  stopMusic(index) {
    if (this.wanted && this.wanted.index === index) this.wanted = null;
    if (this.playing && this.playing.index === index) this.stopPlaying();
  }

  setMusicVolume(index, volume) {
    this.trackVolumes[index] = volume;
    if (this.playing && this.playing.index === index) this.playing.gain.gain.value = zalmoaGain(volume);
  }

  stopPlaying() {
    if (this.playing) this.playing.source.stop();
    this.playing = null;
  }

  stopAll() {
    this.wanted = null;
    this.stopPlaying();
    for (const voices of this.voices) {
      for (const source of voices ?? []) {
        source.onended = null;
        source.stop();
      }
      if (voices) voices.length = 0;
    }
  }
}

class ZalmoaWeb {
  // canvas: the 640 × 480 <canvas>; stage: the element it is scaled in, which takes the canvas's
  // size (and fills the screen in full screen); room(): the { width, height } in CSS pixels the
  // page gives the game outside full screen.
  constructor(canvas, stage, report, room) {
    this.canvas = canvas;
    this.stage = stage;
    this.report = report;
    this.room = room;
    this.params = new URLSearchParams(location.search);
    this.language = zalmoaLanguage(this.params);
    this.testMode = this.option("test") > 0;
    this.audio = new ZalmoaAudio(this.option("mute") > 0);
    this.context2d = canvas.getContext("2d");
    this.image = this.context2d.createImageData(ZALMOA_WIDTH, ZALMOA_HEIGHT);
    this.frames = 0;
    this.scene = 0;
    this.battlePhase = 0;
    this.presented = 0;
    this.ended = false;
    this.onEnded = null;
    this.started = false;
    this.onStarted = null;  // called once start-up has loaded everything and play begins
    this.pack = null;       // assets/pack.json: how each file is stored
    this.saveRefused = false;
    this.live = { x: 0, y: 0, down: false, pressSeen: false, escapeHeld: false, escapeSeen: false,
                  keysHeld: new Set(), keysSeen: new Set(), padSeen: 0 };
    this.taken = { x: 0, y: 0 };  // the pointer as the last frame took it
    this.test = new ZalmoaTestDriver(this);
    this.listen();
    this.fit();
  }

  // A page address option: absent -1, given without a value 1, else its number.
  option(name) {
    if (!this.params.has(name)) return -1;
    const value = this.params.get(name);
    if (value === "") return 1;
    const n = Number.parseInt(value, 10);
    return Number.isFinite(n) ? n : -1;
  }

  // The scale: the largest whole number of device pixels per game pixel that fits the room, when
  // that is at least one CSS pixel per game pixel; else, the room being smaller than the game, the
  // largest scale that fits. Outside full screen the stage takes the canvas's size; in full screen
  // the canvas is centred on it. Either way the canvas starts on a whole device pixel.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const full = document.fullscreenElement === this.stage;
    const room = full || !this.room ? this.stage.getBoundingClientRect() : this.room();
    const fits = Math.max(0.1, Math.min(room.width / ZALMOA_WIDTH, room.height / ZALMOA_HEIGHT));
    const whole = Math.floor(fits * ratio + 1e-6);
    const scale = whole >= ratio ? whole / ratio : fits;
    const width = ZALMOA_WIDTH * scale, height = ZALMOA_HEIGHT * scale;
    const style = this.canvas.style;
    style.width = `${width}px`;
    style.height = `${height}px`;
    if (!full) {
      this.stage.style.width = style.width;
      this.stage.style.height = style.height;
    }
    const at = this.stage.getBoundingClientRect();
    const left = full ? Math.max(0, at.width - width) / 2 : 0;
    const top = full ? Math.max(0, at.height - height) / 2 : 0;
    style.left = `${Math.round((at.left + left) * ratio) / ratio - at.left}px`;
    style.top = `${Math.round((at.top + top) * ratio) / ratio - at.top}px`;
  }

  // Page coordinates back to the game's 640 × 480, whatever the scale and the letterbox.
  toGame(event) {
    const box = this.canvas.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - box.left) * ZALMOA_WIDTH) / box.width),
      y: Math.floor(((event.clientY - box.top) * ZALMOA_HEIGHT) / box.height),
    };
  }

  listen() {
    const live = this.live;
    const pointer = (event) => {
      const at = this.toGame(event);
      live.x = at.x;
      live.y = at.y;
      live.down = (event.buttons & 1) !== 0;
    };
    this.stage.addEventListener("pointermove", pointer);
    this.stage.addEventListener("pointerdown", (event) => {
      this.audio.wake();
      pointer(event);
      // A click shorter than a frame still counts as a press in the next frame.
      if (event.button === 0) live.pressSeen = true;
      event.preventDefault();
    });
    window.addEventListener("pointerup", pointer);
    this.stage.addEventListener("contextmenu", (event) => event.preventDefault());
    // The game's keys, while no button or field of the page has the keyboard: a key the page
    // would use (the arrows and Space scroll, Tab moves between buttons) goes to the game instead.
    const forGame = (event) => {
      const active = document.activeElement;
      const pageHasIt = active && active !== document.body && !this.stage.contains(active);
      const key = ZALMOA_KEY_CODES.indexOf(event.code);
      return pageHasIt || event.altKey || event.ctrlKey || event.metaKey ? -1 : key;
    };
    window.addEventListener("keydown", (event) => {
      this.audio.wake();
      const key = forGame(event);
      if (key >= 0) {
        event.preventDefault();
        if (!event.repeat) live.keysSeen.add(key);
        live.keysHeld.add(key);
      }
      if (event.key !== "Escape" || event.repeat) return;
      live.escapeHeld = true;
      live.escapeSeen = true;
    });
    window.addEventListener("keyup", (event) => {
      live.keysHeld.delete(ZALMOA_KEY_CODES.indexOf(event.code));
      if (event.key === "Escape") live.escapeHeld = false;
    });
    // A key let go while the page was in the background would otherwise stay held.
    window.addEventListener("blur", () => live.keysHeld.clear());
    window.addEventListener("resize", () => this.fit());
    document.addEventListener("fullscreenchange", () => this.fit());
  }

  // --- what the game calls ---

  takeInput() {
    if (!this.started) {
      // The first frame of play: start-up has fetched every file.
      this.started = true;
      if (this.onStarted) this.onStarted();
    }
    if (this.testMode) return this.test.takeInput();
    const live = this.live;
    // The game learns where the pointer is at the end of a frame and reads a press at the start of
    // the next, so a tap that brings the pointer to a new place (a touch screen, a jump between
    // frames) shows the place for one frame before its press counts.
    const moved = live.x !== this.taken.x || live.y !== this.taken.y;
    const holdPress = live.pressSeen && moved;
    const keys = new Set([...live.keysHeld, ...live.keysSeen]);
    const input = {
      x: live.x, y: live.y,
      down: holdPress ? false : live.down || live.pressSeen,
      escape: live.escapeHeld || live.escapeSeen,
      keysLow: 0, keysHigh: 0,
      ...zalmoaPadInput(),
    };
    for (const key of keys) {
      if (key < 32) input.keysLow |= 1 << key;
      else input.keysHigh |= 1 << (key - 32);
    }
    live.pressSeen = holdPress;
    live.escapeSeen = false;
    live.keysSeen.clear();
    this.taken = { x: live.x, y: live.y };
    return input;
  }

  present(rgba) {
    this.image.data.set(rgba);
    this.context2d.putImageData(this.image, 0, 0);
    this.presented += 1;
  }

  nextPaint() {
    return new Promise((resolve) => requestAnimationFrame(resolve));
  }

  nextTestStep() { return this.test.nextStep(); }

  // A file of the game's assets as the game knows it (a.bmp, hit06.wav, glyphs.atlas), from the way
  // assets/pack.json says it is stored; a file the pack does not name is fetched as it is.
  async unpackAsset(name) {
    this.pack ??= fetch("assets/pack.json").then((r) => (r.ok ? r.json() : {})).catch(() => ({}));
    const entry = (await this.pack)?.[name];
    const packed = entry !== undefined;
    if (packed && (typeof entry?.file !== "string" || !Number.isInteger(entry.size) || entry.size < 0 ||
      entry.size > ZALMOA_ASSET_LIMIT)) {
      throw new Error("assets/pack.json describes it wrongly");
    }
    const response = await fetch(`assets/${encodeURIComponent(packed ? entry.file : name)}`);
    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (!packed) return bytes;
    const file = entry.file;
    let unpacked;
    if (file.endsWith(".webp")) unpacked = await zalmoaPictureToBmp(bytes, entry.size);
    else if (file.endsWith(".gz")) unpacked = await zalmoaGunzip(bytes, entry.size);
    else unpacked = bytes;
    if (unpacked.length !== entry.size) throw new Error(`${unpacked.length} bytes where ${entry.size} belong`);
    return unpacked;
  }

  async fetchAsset(name, kind, index) {
    try {
      const bytes = await this.unpackAsset(name);
      // Decoding takes the buffer over, so the browser gets a copy.
      if (kind !== 0) await this.audio.decode(kind, index, bytes.slice().buffer);
      return bytes;
    } catch (e) {
      this.report(`cannot load assets/${name}: ${e.message}`);
      return null;
    }
  }

  storedSave() {
    let text = null;
    try {
      text = localStorage.getItem(ZALMOA_SAVE_KEY);
    } catch (e) {
      return null;
    }
    if (text === null || text.length > ZALMOA_SAVE_LIMIT) return null;
    return Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
  }

  storeSave(bytes) {
    if (this.saveRefused) return;
    try {
      localStorage.setItem(ZALMOA_SAVE_KEY, String.fromCharCode(...bytes));
    } catch (e) {
      this.saveRefused = true;
      this.report(`the browser keeps no save here (${e.message}); progress lasts until the page closes`);
    }
  }

  // Where the game is, for the page and its tests: frames run, the scene and the battle's phase.
  frameDone(frames, scene, battlePhase) {
    this.frames = frames;
    this.scene = scene;
    this.battlePhase = battlePhase;
  }

  gameEnded(started) {
    this.ended = true;
    this.audio.stopAll();
    this.test.ended();
    if (this.onEnded) this.onEnded(started);
  }

  // --- what the page offers the player ---

  // hako.txt as the desktop game keeps it, or null before the first save.
  saveFile() {
    const bytes = this.storedSave();
    return bytes ? new Blob([bytes], { type: "text/plain" }) : null;
  }

  // What the game's save reader makes of the bytes: { fault, at, progress }, fault 0 for a save
  // (else a SaveFault); null while the game is still starting.
  checkSave(bytes) {
    const game = globalThis.Module;
    if (!game || !game.calledRun || typeof game._zalmoa_check_save !== "function") return null;
    this.saveToCheck = bytes;
    this.saveChecked = null;
    try {
      game._zalmoa_check_save();
    } catch (e) {
      return null;
    } finally {
      this.saveToCheck = null;
    }
    return this.saveChecked;
  }

  // Reads a file the player chose, never more of it than a save can be, and has the game judge it:
  // { fault, at, progress, bytes }, fault 0 for a save; else a SaveFault or ZALMOA_UPLOAD_*.
  async readSaveFile(file) {
    const game = globalThis.Module;
    if (!game || !game.calledRun || typeof game._zalmoa_save_read_limit !== "function") {
      return { fault: ZALMOA_UPLOAD_STARTING };
    }
    const limit = game._zalmoa_save_read_limit();
    // The size alone refuses a large file: nothing of it is read.
    if (file.size > limit) return { fault: ZALMOA_SAVE_TOO_LARGE, at: limit };
    let bytes;
    try {
      bytes = new Uint8Array(await file.slice(0, limit).arrayBuffer());
    } catch (e) {
      return { fault: ZALMOA_UPLOAD_UNREADABLE, error: e.message };
    }
    const answer = this.checkSave(bytes);
    return answer ? { ...answer, bytes } : { fault: ZALMOA_UPLOAD_STARTING };
  }

  // Replaces the kept save with a save from the desktop; the page then starts again on it.
  // Returns an error message, or null when the save was taken.
  takeSaveFile(bytes) {
    const answer = this.checkSave(bytes);
    if (!answer || answer.fault !== 0) return "that is not a save";
    this.storeSave(bytes);
    if (this.saveRefused) return "the browser keeps no save here";
    this.saveRefused = true;  // the game still running must not write over it before the reload
    return null;
  }
}

// The game's keys in its own order (the native game's list of key names), as the page's key codes.
const ZALMOA_KEY_CODES = [
  "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
  "KeyW", "KeyA", "KeyS", "KeyD",
  "Enter", "Space", "Backspace", "Tab",
  "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Digit0",
  "F1", "F2", "F3", "F4",
  "KeyF", "KeyL", "KeyH",
  "PageUp", "PageDown", "Home", "End",
];

// The pads of the browser's standard layout as the game's buttons (A, B, X, Y, Back, Guide, Start,
// the sticks, the shoulders, the four directions), every pad together, the sticks past a quarter of
// their travel.
const ZALMOA_PAD_BUTTONS = [0, 1, 2, 3, 8, 16, 9, 10, 11, 4, 5, 12, 13, 14, 15];
function zalmoaPadInput() {
  const input = { padButtons: 0, padAxes: [0, 0, 0, 0, 0, 0] };
  const pads = navigator.getGamepads ? navigator.getGamepads() : [];
  for (const pad of pads) {
    if (!pad || pad.mapping !== "standard") continue;
    ZALMOA_PAD_BUTTONS.forEach((index, bit) => {
      if (pad.buttons[index] && pad.buttons[index].pressed) input.padButtons |= 1 << bit;
    });
    const values = [pad.axes[0], pad.axes[1], pad.axes[2], pad.axes[3],
                    pad.buttons[6] ? pad.buttons[6].value : 0, pad.buttons[7] ? pad.buttons[7].value : 0];
    values.forEach((value, axis) => {
      const scaled = Math.max(-32768, Math.min(32767, Math.round((value || 0) * 32767)));
      if (Math.abs(value || 0) > 0.25 && Math.abs(scaled) > Math.abs(input.padAxes[axis])) input.padAxes[axis] = scaled;
    });
  }
  return input;
}

// Test mode: input comes from the test, not from the pointer, and frames run when the test asks.
class ZalmoaTestDriver {
  constructor(web) {
    this.web = web;
    this.input = { x: 0, y: 0, down: false, escape: false, keysLow: 0, keysHigh: 0, padButtons: 0,
                   padAxes: [0, 0, 0, 0, 0, 0] };
    this.stepWanted = null;  // resolves the game's wait for frames
    this.stepDone = null;    // resolves the test's wait for them
    this.readyResolve = null;
    this.ready = new Promise((resolve) => { this.readyResolve = resolve; });
  }

  takeInput() {
    const input = { ...this.input, padAxes: [...this.input.padAxes] };
    this.input.escape = false;  // Escape is down for one frame
    return input;
  }

  nextStep() {
    if (this.stepDone) {
      const done = this.stepDone;
      this.stepDone = null;
      done(true);
    }
    this.readyResolve();
    return new Promise((resolve) => { this.stepWanted = resolve; });
  }

  ended() {
    this.readyResolve();
    if (this.stepDone) this.stepDone(false);
    this.stepDone = null;
  }

  // The test's side.
  mouse(x, y) { this.input.x = x; this.input.y = y; }
  button(down) { this.input.down = down; }
  escape() { this.input.escape = true; }
  // A key by its place in ZALMOA_KEY_CODES, held until let go.
  key(index, down) {
    const field = index < 32 ? "keysLow" : "keysHigh";
    const bit = 1 << (index % 32);
    this.input[field] = down ? this.input[field] | bit : this.input[field] & ~bit;
  }
  // Resolves with false once the game has ended.
  async run(frames) {
    await this.ready;
    if (this.web.ended) return false;
    return new Promise((resolve) => {
      this.stepDone = resolve;
      const wanted = this.stepWanted;
      this.stepWanted = null;
      wanted(frames);
    });
  }
  // The frame as the game drew it, read back from the canvas itself: 640 × 480 × RGBA, in base64.
  pixels() {
    const data = this.web.context2d.getImageData(0, 0, ZALMOA_WIDTH, ZALMOA_HEIGHT).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  }
}
