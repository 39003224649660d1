// A static file server for the built site, on 127.0.0.1 only.
//   node web/serve.mjs DIR [PORT]   (PORT 0 picks a free one; the address is printed)
// It does what a static host does: the page, the scripts and the game gzipped for a browser that
// takes gzip, and an ETag with every file, so that a browser asking again whether a file changed
// gets a short "not modified".
import { createReadStream } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { gzip } from "node:zlib";
import { promisify } from "node:util";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".bmp": "image/bmp",
  ".webp": "image/webp",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".wav": "audio/wav",
  ".mp3": "audio/mpeg",
  ".gz": "application/gzip",
  ".txt": "text/plain; charset=utf-8",
};
// What gains from gzip; pictures, music and .gz files are compressed already.
const kCompressed = new Set([".html", ".js", ".json", ".webmanifest", ".wasm", ".txt"]);
const gzipped = promisify(gzip);

export function serve(dir, port = 0) {
  const root = resolve(dir);
  const zipped = new Map();  // path → { tag, bytes } of the gzipped file
  const server = createServer(async (request, response) => {
    const fail = (code) => {
      response.writeHead(code, { "content-type": "text/plain" });
      response.end(`${code}\n`);
    };
    if (request.method !== "GET" && request.method !== "HEAD") return fail(405);
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      return fail(400);
    }
    if (path.endsWith("/")) path += "index.html";
    const file = resolve(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) return fail(403);
    let info;
    try {
      info = await stat(file);
    } catch {
      return fail(404);
    }
    if (!info.isFile()) return fail(404);
    const type = extname(file);
    const zip = kCompressed.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
    const tag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}${zip ? "-gz" : ""}"`;
    const headers = {
      "content-type": kTypes[type] ?? "application/octet-stream",
      "cache-control": "no-cache",
      etag: tag,
      vary: "accept-encoding",
    };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers);
      return response.end();
    }
    try {
      if (!zip) {
        response.writeHead(200, { ...headers, "content-length": info.size });
        if (request.method === "HEAD") return response.end();
        return createReadStream(file).pipe(response);
      }
      let kept = zipped.get(file);
      if (!kept || kept.tag !== tag) {
        kept = { tag, bytes: await gzipped(await readFile(file), { level: 9 }) };
        zipped.set(file, kept);
      }
      response.writeHead(200, { ...headers, "content-encoding": "gzip", "content-length": kept.bytes.length });
      response.end(request.method === "HEAD" ? undefined : kept.bytes);
    } catch {
      if (!response.headersSent) fail(404);
      else response.destroy();
    }
  });
  return new Promise((done, failed) => {
    server.once("error", failed);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error("usage: node serve.mjs DIR [PORT]");
    process.exit(2);
  }
  const server = await serve(dir, Number(port ?? 8080));
  console.log(`Serving ${dir} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
