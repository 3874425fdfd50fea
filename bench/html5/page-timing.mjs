#!/usr/bin/env node
// Loads exported pages in headless Chromium and reports, for each, the time
// from navigation until its main timeline stands, and the frames per second
// it plays over a few seconds against the rate the page asks for.
//
//   node page-timing.mjs FOLDER PAGE... [--seconds S]
//
// FOLDER is served at http://127.0.0.1:PORT/; each PAGE is a path below it.
// Uses playwright-core from tests/clients/node_modules.
import { createServer } from "node:http";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const args = process.argv.slice(2);
let seconds = 4;
const at = args.indexOf("--seconds");
if (at >= 0) { seconds = Number(args[at + 1]) || 4; args.splice(at, 2); }
if (args.length < 2) {
  console.error("usage: page-timing.mjs FOLDER PAGE... [--seconds S]");
  process.exit(2);
}
const root = resolve(args[0]);
const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "../../tests/clients/package.json"));
const { chromium } = require("playwright-core");
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".gif": "image/gif", ".png": "image/png" };
const server = createServer((request, response) => {
  const file = normalize(join(root, decodeURIComponent(new URL(request.url, "http://x").pathname)));
  if (!file.startsWith(root + sep) || !existsSync(file) || !statSync(file).isFile()) {
    response.writeHead(404);
    response.end();
    return;
  }
  response.writeHead(200, { "content-type": types[extname(file)] || "application/octet-stream" });
  response.end(readFileSync(file));
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), "pellwick-timing-"));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.PELLWICK_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run"],
});
const tab = context.pages()[0] || (await context.newPage());
const rows = [];
for (const page of args.slice(1)) {
  const start = Date.now();
  await tab.goto(`${origin}/${page}`, { waitUntil: "load" });
  // Either runtime's main timeline.
  const root = "(window.Core && Core.root()) || (window.MC && MC.root() && MC.root().stage && MC.root())";
  await tab.waitForFunction(root, null, { timeout: 60000 });
  const ready = Date.now() - start;
  const rate = await tab.evaluate(`(${root}).canvas ? +(${root}).canvas.getAttribute("fps")
                                   : createjs.Ticker.framerate`);
  const played = await tab.evaluate(async ([expr, ms]) => {
    const r = eval(expr);
    let frames = 0, last = r.currentFrame;
    const t0 = performance.now();
    while (performance.now() - t0 < ms) {
      await new Promise((done) => requestAnimationFrame(done));
      const now = eval(expr).currentFrame;
      if (now !== last) { frames += (now - last + r.totalFrames) % r.totalFrames; last = now; }
    }
    return frames / ((performance.now() - t0) / 1000);
  }, [root, seconds * 1000]);
  const heap = await tab.evaluate(() => (performance.memory ? performance.memory.usedJSHeapSize : 0));
  rows.push({ page, readyMs: ready, fps: Number(played.toFixed(2)), asked: rate, heapMB: Number((heap / 1e6).toFixed(1)) });
}
await context.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(JSON.stringify(rows, null, 1));
