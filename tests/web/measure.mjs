// Figures of the browser build, for the record (not a test): download sizes (raw and gzip) and the
// time from navigation to the first frame and to the title over several fresh loads, at the
// phone viewport. Usage: node tests/web/measure.mjs [LOADS [PIXEL-RATIO [SITE]]]
// (SITE: a built site, by default build-web/site, which scripts/web build makes)
import { readFileSync, readdirSync, statSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launchChromium, phonePage, serve } from "./browser.mjs";

const loads = Number(process.argv[2] ?? 5);
const pixelRatio = Number(process.argv[3] ?? 3);
const site = resolve(process.argv[4] ?? join(dirname(fileURLToPath(import.meta.url)), "../../build-web/site"));

function size(files) {
  const bytes = files.map((f) => readFileSync(join(site, f)));
  const kib = (n) => (n / 1024).toFixed(0) + " KiB";
  const raw = bytes.reduce((sum, b) => sum + b.length, 0);
  const gzip = bytes.reduce((sum, b) => sum + gzipSync(b, { level: 9 }).length, 0);
  return `${kib(raw)} (gzip ${kib(gzip)})`;
}

function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const ms = (v) => v.toFixed(0) + " ms";
  return `min ${ms(sorted[0])}, median ${ms(sorted[Math.floor(sorted.length / 2)])}, max ${ms(sorted.at(-1))}`;
}

const fonts = readdirSync(join(site, "fonts")).filter((f) => statSync(join(site, "fonts", f)).isFile() && !f.startsWith(".") && !f.endsWith(".gz"));
console.log(`wasm  ${size(["vesprin7.wasm"])}`);
console.log(`js    ${size(["vesprin7.js", "page.js", "index.html", "page.css"])}`);
console.log(`data  ${size(["vesprin7.data"])}`);
console.log(`fonts ${size(fonts.map((f) => join("fonts", f)))} in ${fonts.length} files`);

const server = await serve(site);
const browser = await launchChromium();
const firstFrame = [], title = [];
for (let i = 0; i < loads; ++i) {
  const game = await phonePage(browser, pixelRatio);
  await game.open(server.url);
  await game.until("shown GM.StartBtnOBJ", "true", 30000);
  title.push(await game.page.evaluate(() => performance.now()));
  firstFrame.push(await game.page.evaluate(() => performance.getEntriesByName("v7-first-frame")[0].startTime));
  await game.page.context().close();
}
console.log(`at device pixel ratio ${pixelRatio}`);
console.log(`navigation to first frame (${loads} loads): ${spread(firstFrame)}`);
console.log(`navigation to title       (${loads} loads): ${spread(title)}`);
await browser.close();
server.close();
