// Serves the built browser version on this machine: node scripts/web-serve.mjs SITE [PORT]
// (port 0 or none: any free one). A file that has a precompressed FILE.gz beside it (scripts/web
// build makes them) goes out as that, with Content-Encoding gzip, to a browser that accepts gzip.
// Only files under SITE are served, and only on 127.0.0.1. The browser test serves the site with it too.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".otf": "font/otf",
  ".ttf": "font/ttf",
  ".png": "image/png",
};

// Whether an Accept-Encoding header lets gzip through: named (or "*") with a weight above 0.
export function acceptsGzip(header = "") {
  const weights = new Map();
  for (const part of header.toLowerCase().split(",")) {
    const [name, ...parameters] = part.split(";").map((s) => s.trim());
    if (!name) continue;
    const q = parameters.find((p) => p.startsWith("q="));
    weights.set(name, q ? Number(q.slice(2)) : 1);
  }
  const weight = weights.get("gzip") ?? weights.get("x-gzip") ?? weights.get("*") ?? 0;
  return weight > 0;
}

async function readIfThere(file) {
  try {
    return await readFile(file);
  } catch {
    return null;
  }
}

// The file a request names under `root`; null when it names none there.
function fileOf(root, url) {
  let path;
  try {
    path = normalize(decodeURIComponent(new URL(url, "http://localhost").pathname));
  } catch {
    return null;
  }
  const file = join(root, path.endsWith("/") ? path + "index.html" : path);
  return file.startsWith(root + "/") ? file : null;
}

async function answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") return response.writeHead(405, { Allow: "GET, HEAD" }).end();
  const file = fileOf(root, request.url);
  const plain = file && (await readIfThere(file));
  if (!plain) return response.writeHead(404).end();
  const packed = await readIfThere(file + ".gz");
  const gzipped = packed && acceptsGzip(request.headers["accept-encoding"]);
  const body = gzipped ? packed : plain;
  const headers = { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream", "Content-Length": body.length };
  if (packed) headers.Vary = "Accept-Encoding";
  if (gzipped) headers["Content-Encoding"] = "gzip";
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : body);
}

// Serves `site` on 127.0.0.1 at `port` (0: a free one); resolves to { url, close }.
export async function serve(site, port = 0) {
  const root = resolve(site);
  const server = createServer((request, response) =>
    answer(root, request, response).catch(() => response.writeHead(500).end()),
  );
  await new Promise((done, fail) => server.once("error", fail).listen(port, "127.0.0.1", done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error("usage: node scripts/web-serve.mjs SITE [PORT]");
    process.exit(2);
  }
  const { url } = await serve(site, Number(port ?? 0));
  console.log(`web: serving ${site} at ${url} (Ctrl+C stops)`);
}
