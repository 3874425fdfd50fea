#!/usr/bin/env node
// Opens exported HTML5 pages in headless Chromium, one after the other in
// one browser, and prints what happened as JSON.
//
//   node html5-run.mjs --batch pages.json [--timeout MS]
//
// pages.json: {"root": folder served at http://127.0.0.1:PORT/, "pages": [
//   {"page": "path below root", "ready": "expression true once the page runs",
//    "steps": [
//      {"frame": N, "screenshot": "out.png", "canvas": "#canvas1"}  hold the
//          main timeline at frame N (from 0) and take the canvas's picture,
//      {"click": [x, y], "canvas": "#canvas1", "ticks": 2}  click at a point
//          of the canvas, then advance the main timeline that many frames;
//          the point may be an expression giving [x, y],
//      {"press": "css"}  a mouse click on the element,
//      {"type": "text", "into": "css"}  a click on the element, then the
//          text typed key by key,
//      {"eval": "expression"}  the expression's JSON value,
//      {"screenshot": "out.png", "selector": "css"}  a picture of an element
//    ]}]}
// A page with steps has its ticker paused once it is ready: the steps
// drive its timelines. "scale" beside "pages" is the screen's device pixel
// ratio (1 unless given).
// Output: {"ok", "errors", "pages": [{"errors", "results"}]}: a page's
// errors are its uncaught exceptions, console errors and failed requests.
// Nothing outside the local server is reachable from the pages.
import { createServer } from "node:http";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";

const chromiumPath = process.env.PELLWICK_CHROMIUM || "/usr/bin/chromium";
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".png": "image/png",
  ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".gif": "image/gif", ".mp3": "audio/mpeg", ".wav": "audio/wav",
  ".svg": "image/svg+xml", ".mp4": "video/mp4", ".webm": "video/webm",
};

function usage(message) {
  if (message) console.error(message);
  console.error("usage: html5-run.mjs --batch <pages.json> [--timeout MS]");
  process.exit(2);
}

const options = { batch: null, timeout: 60000 };
for (let i = 2; i < process.argv.length; i += 2) {
  const value = process.argv[i + 1];
  if (value === undefined) usage(`missing value after ${process.argv[i]}`);
  if (process.argv[i] === "--batch") options.batch = resolve(value);
  else if (process.argv[i] === "--timeout") options.timeout = Number(value);
  else usage(`unknown option ${process.argv[i]}`);
}
if (!options.batch) usage("no --batch given");

function serve(root) {
  const server = createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const file = normalize(join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "content-type": types[extname(file).toLowerCase()] || "application/octet-stream" });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

async function main() {
  const result = { ok: false, errors: [], pages: [] };
  const batch = JSON.parse(readFileSync(options.batch, "utf8"));
  if (!existsSync(chromiumPath)) {
    result.errors.push(`chromium not found at ${chromiumPath}`);
    console.log(JSON.stringify(result));
    return;
  }
  const root = resolve(batch.root);
  const server = await serve(root);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "pellwick-chromium-"));
  const timer = setTimeout(() => {
    result.errors.push("timed out");
    console.log(JSON.stringify(result));
    process.exit(1);
  }, options.timeout);
  let context;
  try {
    const { chromium } = await import("playwright-core");
    context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath,
      headless: true,
      args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             `--force-device-scale-factor=${batch.scale || 1}`, "--disable-lcd-text", "--font-render-hinting=none"],
      viewport: { width: 1280, height: 900 },
      deviceScaleFactor: batch.scale || 1,
    });
    await context.route("**/*", (route) =>
      route.request().url().startsWith(origin + "/") ? route.continue() : route.abort());
    const tab = context.pages()[0] || (await context.newPage());
    let current = null;
    tab.on("pageerror", (error) => current && current.errors.push(String(error)));
    tab.on("console", (message) => {
      // Failed requests are reported with their address by the response.
      if (current && message.type() === "error" && !/^Failed to load resource/.test(message.text()))
        current.errors.push(message.text());
    });
    tab.on("requestfailed", (request) => current && current.errors.push(`request failed: ${request.url()}`));
    tab.on("response", (response) => {
      if (current && response.status() >= 400) current.errors.push(`${response.status()}: ${response.url()}`);
    });
    for (const entry of batch.pages) {
      current = { page: entry.page, errors: [], results: [] };
      result.pages.push(current);
      try {
        await tab.goto(`${origin}/${entry.page.split("/").map(encodeURIComponent).join("/")}`,
                       { waitUntil: "load" });
        if (entry.ready) await tab.waitForFunction(entry.ready, null, { timeout: 15000 });
        // The steps drive the timelines themselves.
        if (entry.steps && entry.steps.length)
          await tab.evaluate(() => { if (window.createjs) createjs.Ticker.paused = true; });
        for (const step of entry.steps || []) {
          if (step.frame !== undefined) {
            await tab.evaluate((n) => {
              const root = window.MC && MC.root();
              if (!root) throw new Error("no main timeline");
              root.gotoAndStop(n);
              root.stage.update();
            }, step.frame);
            const canvas = await tab.$(step.canvas || "#canvas1");
            await canvas.screenshot({ path: resolve(step.screenshot) });
            current.results.push(step.screenshot);
          } else if (step.click) {
            const canvas = await tab.$(step.canvas || "#canvas1");
            const box = await canvas.boundingBox();
            await tab.evaluate(() => { const r = MC.root(); if (r) r.stage.update(); });
            const at = typeof step.click === "string" ? await tab.evaluate(step.click) : step.click;
            await tab.mouse.move(box.x + at[0], box.y + at[1]);
            await tab.waitForTimeout(50);
            await tab.mouse.down();
            await tab.mouse.up();
            await tab.evaluate((ticks) => { const r = MC.root(); for (let i = 0; i < ticks; i++) r.advance(); },
                               step.ticks || 0);
            current.results.push(await tab.evaluate(() => MC.root().currentFrame));
          } else if (step.press) {
            // A real mouse click in the middle of the element.
            await tab.click(step.press);
            current.results.push(step.press);
          } else if (step.type !== undefined) {
            await tab.click(step.into);
            await tab.keyboard.type(String(step.type));
            current.results.push(step.into);
          } else if (step.eval) {
            current.results.push(await tab.evaluate(step.eval));
          } else if (step.screenshot) {
            const element = await tab.$(step.selector);
            if (!element) throw new Error(`no element ${step.selector}`);
            await element.screenshot({ path: resolve(step.screenshot) });
            current.results.push(step.screenshot);
          }
        }
      } catch (error) {
        current.errors.push(String(error && error.message ? error.message : error));
      }
    }
    current = null;
    result.ok = true;
  } catch (error) {
    result.errors.push(String(error && error.message ? error.message : error));
  } finally {
    clearTimeout(timer);
    if (context) await context.close().catch(() => {});
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(JSON.stringify(result));
}

main();
