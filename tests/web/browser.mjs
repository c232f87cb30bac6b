// What the browser test needs around the page: the built site served as scripts/web serves it,
// Debian's Chromium at a phone's size with touch, and the game's scenario expressions and screen
// points, reached through the page.
import { existsSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

export { serve } from "../../scripts/web-serve.mjs";

// Debian's Chromium: $CHROMIUM, else `chromium` on the PATH; null when there is none.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    const found = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
    return found && existsSync(found) ? found : null;
  } catch {
    return null;
  }
}

export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ["--no-sandbox", "--autoplay-policy=user-gesture-required", "--enable-unsafe-swiftshader"],
  });
}

// A fresh phone (its own storage) at 390x844 CSS pixels with touch, and a page on it.
export async function phonePage(browser, pixelRatio = 3) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: pixelRatio,
    isMobile: true,
    hasTouch: true,
  });
  return new GamePage(await context.newPage());
}

// The page with the game: scenario expressions, waits on them, and taps on what objects show.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.log = [];
    page.on("console", (message) => this.log.push(message.text()));
    page.on("pageerror", (error) => this.log.push("page error: " + error.message));
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 60000 });
  }

  evaluate(expression) {
    return this.page.evaluate((e) => Module.ccall("v7_evaluate", "string", ["string"], [e]), expression);
  }

  // Waits until the expression's text is `expected`; fails with what it was, and the page's log.
  async until(expression, expected, timeout = 20000) {
    const started = Date.now();
    let value;
    while (Date.now() - started < timeout) {
      value = await this.evaluate(expression);
      if (value === expected) return;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`${expression}: expected ${expected}, got ${value}\n${this.log.slice(-20).join("\n")}`);
  }

  // Where object REF shows, in the page's CSS pixels.
  async pointOf(ref) {
    const text = await this.page.evaluate((r) => Module.ccall("v7_screen_point", "string", ["string"], [r]), ref);
    if (!text) throw new Error(`${ref} shows nothing`);
    const [x, y] = text.split(",").map(Number);
    const box = await this.page.locator("#canvas").boundingBox();
    return { x: box.x + (x / 720) * box.width, y: box.y + (y / 1280) * box.height };
  }

  async tap(ref) {
    const { x, y } = await this.pointOf(ref);
    await this.page.touchscreen.tap(x, y);
  }

  // A finger drag from one CSS point to another, in small moves.
  async drag(from, to, steps = 12) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const touch = (type, p) =>
      cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x: p.x, y: p.y }] });
    await touch("touchStart", from);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await touch("touchMove", { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
      await this.page.waitForTimeout(16);
    }
    await touch("touchEnd", to);
    await cdp.detach();
  }

  // Waits until the page has written everything the game wrote to IndexedDB by itself.
  async written(timeout = 5000) {
    await this.page.waitForFunction(() => !Module.V7Storage.pending(), null, { timeout, polling: 20 });
  }
}
