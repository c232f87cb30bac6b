// The browser build in Chromium at a 390x844 touch viewport: the title comes up, a touch starts
// the game, stage 1 is played by touch and cleared, the progress survives a reload, and the back
// key comes from Escape, the on-page control and the browser's back button. Screenshots of the
// title, the main menu and a stage go to $V7_WEB_SCREENSHOTS (default build-web/screenshots).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromiumPath, launchChromium, phonePage, serve } from "./browser.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const site = join(root, "build-web/site");
const shots = process.env.V7_WEB_SCREENSHOTS ?? join(root, "build-web/screenshots");
const skip = chromiumPath() ? false : "Chromium is not installed";

let server, browser;

before(async () => {
  if (skip) return;
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function screenshot(game, name) {
  await game.page.waitForTimeout(400);  // let pop-ins settle
  await game.page.screenshot({ path: join(shots, `${name}.png`) });
}

// From a fresh page to the title, recording when the first frame and the title came.
async function openToTitle(game) {
  await game.open(server.url);
  await game.until("shown GM.StartBtnOBJ", "true", 30000);
  const titleAt = await game.page.evaluate(() => performance.now());
  const firstFrameAt = await game.page.evaluate(() => performance.getEntriesByName("v7-first-frame")[0]?.startTime);
  return { firstFrameAt, titleAt };
}

// The local game service asks the player to sign in on a first visit; the player agrees.
async function signIn(game) {
  await game.until("shown LocalServicePanels.SignInPanelOBJ", "true");
  await game.tap("LocalServicePanels.SignInBtn");
  await game.until("shown LocalServicePanels.SignInPanelOBJ", "false");
}

// A fresh visit from the title to the main menu.
async function openToMainMenu(game) {
  await openToTitle(game);
  await signIn(game);
  await game.tap("GM.StartBtnOBJ");
  await game.until("GM.GS", "Main");
}

test("a stage is played and cleared by touch, and the progress outlasts a reload", { skip }, async () => {
  const game = await phonePage(browser);
  const timing = await openToTitle(game);
  console.log(`first frame ${timing.firstFrameAt.toFixed(0)} ms, title ${timing.titleAt.toFixed(0)} ms`);
  // The logo's 3 s and the 2 s before the title's start button pass in real time, however slow the frames.
  assert.ok(timing.titleAt - timing.firstFrameAt > 4900, "the logo and the title keep their time");
  await screenshot(game, "sign_in");
  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById("canvas"), box = c.getBoundingClientRect();
    return { width: c.width, height: c.height, css: box.width, ratio: devicePixelRatio };
  });
  assert.equal(canvas.width, Math.floor(Math.min(canvas.css * canvas.ratio, 1080)),
               "the canvas has the device's pixels, at most 1080 across");
  assert.ok(Math.abs(canvas.width / canvas.height - 9 / 16) < 0.01, "the canvas is 9:16");
  const wasm = await game.page.evaluate(() => {
    const entry = performance.getEntriesByType("resource").find((e) => e.name.endsWith("/vesprin7.wasm"));
    return entry && { encoded: entry.encodedBodySize, decoded: entry.decodedBodySize };
  });
  assert.ok(wasm && wasm.encoded < wasm.decoded / 2, `the program comes compressed (${JSON.stringify(wasm)})`);
  assert.equal(await game.page.evaluate(() => Module.SDL2?.audioContext), undefined, "no sound before a touch");
  await signIn(game);
  await screenshot(game, "title");

  await game.tap("GM.StartBtnOBJ");
  await game.until("GM.GS", "Main");
  assert.equal(await game.page.evaluate(() => Module.SDL2?.audioContext?.state), "running", "sound starts with the first touch");
  await screenshot(game, "main_menu");

  await game.tap("stagebtn 1");
  await game.until("GM.GS", "Play");
  await screenshot(game, "stage");
  await game.tap("GM.HintHexaObj[0]");
  await game.until("GM.GS", "End");
  await game.until("GM.GS", "GameClear", 15000);
  await screenshot(game, "stage_cleared");
  assert.equal(await game.evaluate("pref 1"), "3");

  await game.written();
  await game.page.reload();
  await game.page.waitForFunction(() => window.Module && Module.calledRun);
  await game.until("shown GM.StartBtnOBJ", "true", 30000);
  assert.equal(await game.evaluate("pref 1"), "3", "the stars of stage 1 are kept");
  await game.page.context().close();
});

test("Escape, the on-page control and the browser's back button are the back key", { skip }, async () => {
  const game = await phonePage(browser);
  await openToMainMenu(game);
  const exitShown = "shown SelectMenu.Exit_OBJ";
  await game.until(exitShown, "false");

  await game.page.keyboard.press("Escape");
  await game.until(exitShown, "true");
  await game.page.locator("#back").tap();
  await game.until(exitShown, "false");
  await game.page.goBack();
  await game.until(exitShown, "true");
  await game.page.keyboard.press("Escape");
  await game.until(exitShown, "false");
  await game.page.context().close();
});

test("a drag scrolls the stage list and a hidden page pauses the game", { skip }, async () => {
  const game = await phonePage(browser);
  await openToMainMenu(game);

  const before = await game.pointOf("stagebtn 1");
  await game.drag({ x: before.x, y: before.y + 120 }, { x: before.x, y: before.y - 180 });
  await game.page.waitForTimeout(600);
  const after = await game.pointOf("stagebtn 1");
  assert.ok(after.y < before.y - 60, `the list moved up with the finger (from ${before.y} to ${after.y})`);
  assert.equal(await game.evaluate("GM.GS"), "Main", "a drag is no tap");
  await game.drag({ x: before.x, y: before.y - 40 }, { x: before.x, y: before.y + 400 });
  await game.page.waitForTimeout(600);
  const back = await game.pointOf("stagebtn 1");
  assert.ok(Math.abs(back.y - before.y) < 4, `the list went back to its top (${before.y}, now ${back.y})`);

  await game.tap("stagebtn 1");
  await game.until("GM.GS", "Play");
  const setHidden = (hidden) =>
    game.page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await setHidden(true);
  await game.until("SelectMenu.bPaused", "true");
  await setHidden(false);
  await game.until("SelectMenu.bPaused", "false");
  assert.equal(await game.evaluate("GM.GS"), "Play");
  await game.page.context().close();
});

test("the daily board is made on the page's one thread and played", { skip }, async () => {
  const game = await phonePage(browser);
  await openToMainMenu(game);
  await game.tap("DailyPuzzle.DailyBtnOBJ");
  await game.until("GM.GS", "Play", 15000);
  await screenshot(game, "daily");
  await game.tap("GM.HintHexaObj[0]");
  await game.until("GM.TurnCount", "1");  // the board took the tap
  await game.until("GM.GS", "Play");  // and plays on once its tiles have turned
  await game.page.context().close();
});
