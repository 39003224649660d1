// Makes the site a static host serves: the page, the game, its pictures, sounds and music packed
// for the web, the app manifest, the icons and the service worker.
//   node web/pack.mjs --source ROOT --native BUILD --game BUILD-WEB --out DIST
// ROOT is the checkout, BUILD the desktop build (assets/, glyphs.atlas, icons/, and web-music/, the
// music encoded for the web), BUILD-WEB the browser build (zalmoa.js, zalmoa.wasm). DIST is made anew; BUILD-WEB/packed keeps the encoded
// pictures, so that only a changed picture is encoded again.
//
// A picture (BMP) becomes a lossless WebP, which the page decodes back into the same BMP; a file
// that gzip makes smaller is stored gzipped and unpacked in the page; the rest are stored as they
// are. assets/pack.json tells the page which is which and how large each file is unpacked.
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { promisify } from "node:util";
import { gzipSync } from "node:zlib";

const run = promisify(execFile);
const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const name of ["source", "native", "game", "out"]) {
  if (!options[name]) {
    console.error("usage: node pack.mjs --source ROOT --native BUILD --game BUILD-WEB --out DIST");
    process.exit(2);
  }
}
const fail = (message) => {
  console.error(`pack.mjs: ${message}`);
  process.exit(1);
};

// A 24-bit BMP's pixels as a binary PPM, which cwebp reads; null for any other BMP.
function bmpToPpm(bytes) {
  if (bytes.length < 54 || bytes.toString("ascii", 0, 2) !== "BM" || bytes.readUInt16LE(28) !== 24 || bytes.readUInt32LE(30) !== 0) return null;
  const offset = bytes.readUInt32LE(10), width = bytes.readInt32LE(18), rows = bytes.readInt32LE(22);
  const height = Math.abs(rows), stride = (width * 3 + 3) & ~3;
  if (width <= 0 || height === 0 || offset + stride * height > bytes.length) return null;
  const header = Buffer.from(`P6\n${width} ${height}\n255\n`);
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const line = offset + (rows > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width * 3; x += 3) {
      rgb[y * width * 3 + x] = bytes[line + x + 2];
      rgb[y * width * 3 + x + 1] = bytes[line + x + 1];
      rgb[y * width * 3 + x + 2] = bytes[line + x];
    }
  }
  return Buffer.concat([header, rgb]);
}

// The page rebuilds a BMP with the standard 54-byte header; one it cannot rebuild byte for byte
// (another header, a top-down picture) stays a BMP, gzipped.
function rebuildsExactly(bytes) {
  const width = bytes.readInt32LE(18), height = bytes.readInt32LE(22);
  const size = 54 + ((width * 3 + 3) & ~3) * height;
  return height > 0 && bytes.readUInt32LE(10) === 54 && bytes.readUInt32LE(14) === 40 && bytes.length === size &&
    bytes.readUInt32LE(2) === size && bytes.readUInt32LE(34) === size - 54 && bytes.readUInt32LE(38) === 2835 &&
    bytes.readUInt32LE(42) === 2835 && bytes.readUInt32LE(46) === 0 && bytes.readUInt32LE(50) === 0 && bytes.readUInt32LE(6) === 0 &&
    bytes.readUInt16LE(26) === 1;
}

// The lossless WebP of a picture, encoded once per content and checked by decoding it again.
async function webpOf(name, bytes, cacheDir) {
  const ppm = bmpToPpm(bytes);
  if (!ppm || !rebuildsExactly(bytes)) return null;
  const key = createHash("sha256").update(bytes).digest("hex").slice(0, 24);
  const cached = join(cacheDir, `${key}.webp`);
  used.add(`${key}.webp`);
  if (!existsSync(cached)) {
    const work = join(cacheDir, `${key}.work`);
    mkdirSync(work, { recursive: true });
    try {
      writeFileSync(join(work, "in.ppm"), ppm);
      await run("cwebp", ["-quiet", "-lossless", "-z", "9", "-exact", "-metadata", "none", join(work, "in.ppm"), "-o", join(work, "out.webp")]);
      await run("dwebp", ["-quiet", "-ppm", join(work, "out.webp"), "-o", join(work, "back.ppm")]);
      if (!readFileSync(join(work, "back.ppm")).equals(ppm)) fail(`${name}: the WebP does not give back the same pixels`);
      renameSync(join(work, "out.webp"), cached);
    } catch (e) {
      fail(`${name}: cwebp failed: ${e.message}`);
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  }
  return readFileSync(cached);
}

// Every file under `dir`, as paths relative to it, in a fixed order.
function filesUnder(dir, under = dir) {
  return readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1)).flatMap((entry) =>
    entry.isDirectory() ? filesUnder(join(dir, entry.name), under) : [relative(under, join(dir, entry.name))]);
}

// favicon.ico holding one PNG, as every browser since 2011 reads it.
function iconFile(png) {
  const header = Buffer.alloc(22);
  header.writeUInt16LE(1, 2);  // an icon
  header.writeUInt16LE(1, 4);  // one picture
  header.writeUInt8(png.readUInt32BE(16) & 0xff, 6);
  header.writeUInt8(png.readUInt32BE(20) & 0xff, 7);
  header.writeUInt16LE(1, 10);  // planes
  header.writeUInt16LE(32, 12);  // bits a pixel
  header.writeUInt32LE(png.length, 14);
  header.writeUInt32LE(22, 18);
  return Buffer.concat([header, png]);
}

const out = options.out;
const staging = `${out}.new`;
rmSync(staging, { recursive: true, force: true });
mkdirSync(join(staging, "assets"), { recursive: true });
mkdirSync(join(staging, "icons"), { recursive: true });
const put = (path, bytes) => writeFileSync(join(staging, path), bytes);
const need = (path) => {
  if (!existsSync(path)) fail(`${path} is missing; build the desktop's assets, glyph_atlas and icons first`);
  return readFileSync(path);
};

for (const [from, to] of [
  [join(options.source, "web/index.html"), "index.html"],
  [join(options.source, "web/manifest.webmanifest"), "manifest.webmanifest"],
  [join(options.source, "src/platform/web/web_platform.js"), "web_platform.js"],
  [join(options.game, "zalmoa.js"), "zalmoa.js"],
  [join(options.game, "zalmoa.wasm"), "zalmoa.wasm"],
]) put(to, need(from));
for (const size of [180, 192, 512]) put(`icons/zalmoa-${size}.png`, need(join(options.native, `icons/zalmoa-${size}.png`)));
put("favicon.ico", iconFile(need(join(options.native, "icons/zalmoa-32.png"))));

const cacheDir = join(options.game, "packed");
const used = new Set();
mkdirSync(cacheDir, { recursive: true });
const assetDir = join(options.native, "assets");
const sources = readdirSync(assetDir).sort()
  .map((name) => [name, join(name.endsWith(".mp3") ? join(options.native, "web-music") : assetDir, name)]);
sources.push(["glyphs.atlas", join(options.native, "glyphs.atlas")]);
const pack = {};
// Two at a time: the encoder is slow, and the machine is shared.
const queue = [...sources];
const packNext = async () => {
  for (let next; (next = queue.shift());) await packOne(...next);
};
const packOne = async (name, path) => {
  const bytes = need(path);
  let file = name, stored = bytes;
  const webp = name.endsWith(".bmp") ? await webpOf(name, bytes, cacheDir) : null;
  const gzipped = gzipSync(bytes, { level: 9 });
  if (webp && webp.length < gzipped.length) [file, stored] = [name.replace(/\.bmp$/, ".webp"), webp];
  else if (gzipped.length < bytes.length * 0.95) [file, stored] = [`${name}.gz`, gzipped];
  put(join("assets", file), stored);
  pack[name] = { file, size: bytes.length };
};
await Promise.all([packNext(), packNext()]);
put("assets/pack.json", JSON.stringify(Object.fromEntries(Object.entries(pack).sort()), null, 1) + "\n");

// The service worker names this version by what every other file holds, so any change makes a
// new version, and keeps all of them.
const files = filesUnder(staging);
const hash = createHash("sha256");
for (const file of files) hash.update(file).update("\0").update(readFileSync(join(staging, file)));
const worker = need(join(options.source, "web/sw.js")).toString("utf8")
  .replace('"@VERSION@"', JSON.stringify(hash.digest("hex").slice(0, 16)))
  .replace('["@FILES@"]', JSON.stringify(files));
put("sw.js", worker);

rmSync(out, { recursive: true, force: true });
mkdirSync(dirname(out), { recursive: true });
renameSync(staging, out);
// Encodings of pictures that are no longer made go.
for (const old of readdirSync(cacheDir)) {
  if (!used.has(old)) rmSync(join(cacheDir, old), { recursive: true, force: true });
}
