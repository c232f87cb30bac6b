// The site's server: precompressed files go out gzipped only to a browser that accepts gzip, with
// the type of the file they stand for, and nothing outside the site is reachable.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gunzipSync, gzipSync } from "node:zlib";
import { acceptsGzip, serve } from "../../scripts/web-serve.mjs";

const page = "<!doctype html><title>page</title>";
let scratch, server;

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "v7-serve-"));
  const site = join(scratch, "site");
  mkdirSync(site);
  writeFileSync(join(site, "index.html"), page);
  writeFileSync(join(site, "index.html.gz"), gzipSync(page));
  writeFileSync(join(site, "plain.wasm"), "wasm");
  writeFileSync(join(scratch, "secret.txt"), "secret");
  mkdirSync(join(scratch, "site2"));
  writeFileSync(join(scratch, "site2", "other.txt"), "other");
  server = await serve(site);
});

after(() => {
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A raw request (no decompression on the way), as { status, headers, body }.
function get(path, headers = {}, method = "GET") {
  return new Promise((done, fail) => {
    const url = new URL(server.url);
    const req = request({ host: url.hostname, port: url.port, path, method, headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    req.on("error", fail);
    req.end();
  });
}

test("Accept-Encoding headers that do and do not let gzip through", () => {
  const cases = [
    ["gzip, deflate, br", true],
    ["GZIP", true],
    ["br;q=1.0, gzip;q=0.8", true],
    ["*", true],
    ["br, *;q=0.1", true],
    ["", false],
    ["identity", false],
    ["br", false],
    ["gzip;q=0", false],
    ["gzip;q=0, *", false],
  ];
  for (const [header, expected] of cases) assert.equal(acceptsGzip(header), expected, header);
});

test("a precompressed file goes out gzipped only when the browser accepts gzip", async () => {
  const packed = await get("/", { "Accept-Encoding": "gzip, deflate, br" });
  assert.equal(packed.status, 200);
  assert.equal(packed.headers["content-encoding"], "gzip");
  assert.equal(packed.headers["content-type"], "text/html; charset=utf-8");
  assert.equal(packed.headers.vary, "Accept-Encoding");
  assert.equal(Number(packed.headers["content-length"]), packed.body.length);
  assert.equal(gunzipSync(packed.body).toString(), page);

  const plain = await get("/index.html", { "Accept-Encoding": "br" });
  assert.equal(plain.headers["content-encoding"], undefined);
  assert.equal(plain.headers.vary, "Accept-Encoding");
  assert.equal(plain.body.toString(), page);

  const unpacked = await get("/plain.wasm", { "Accept-Encoding": "gzip" });
  assert.equal(unpacked.headers["content-encoding"], undefined);
  assert.equal(unpacked.headers["content-type"], "application/wasm");
  assert.equal(unpacked.body.toString(), "wasm");

  const head = await get("/", { "Accept-Encoding": "gzip" }, "HEAD");
  assert.equal(head.status, 200);
  assert.equal(head.body.length, 0);
});

test("nothing outside the site is served, and only GET and HEAD are answered", async () => {
  for (const path of ["/..%2fsecret.txt", "/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsite2/other.txt", "/%E0", "/missing.js"])
    assert.equal((await get(path)).status, 404, path);
  assert.equal((await get("/", {}, "POST")).status, 405);
});
