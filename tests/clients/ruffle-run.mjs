#!/usr/bin/env node
// Plays a SWF file with the Ruffle web player in headless Chromium and prints
// what happened as JSON: the trace lines, the errors and warnings logged, and
// the path of a PNG screenshot of the stage.
//
//   node ruffle-run.mjs --swf movie.swf [--frames N | --ms N]
//                       [--traces N] [--screenshot stage.png] [--timeout MS]
//   node ruffle-run.mjs --batch movies.json [--timeout MS]
//   node ruffle-run.mjs --page page.html [--frames N | --ms N] [--screenshot stage.png] [--shots N]
//     [--renderer NAME]
// A page is served from its own folder as it stands, with the player's
// script and settings put in front of its closing head tag, so the player
// takes the place of the movie elements the page (or its scripts) makes; the
// report then names the element under "player" with its size, place and the
// movie's own metadata, and lists the page's pictures under "images". The
// player may be in a frame of the page (an iframe of a page of the folder).
// --shots N takes N more pictures of the page's player, 300 ms apart, named
// after the screenshot with "-1", "-2"... (reported under "shots"): a loaded
// machine may show the first one before the player has drawn the stage.
// A batch plays many movies one after the other in one browser (each entry
// may name a "screenshot" PNG of its stage): the file is
// a JSON list of {"swf", "frames" or "ms", "traces"}, and the output has a
// "movies" list with one report (traces, errors, warnings, log) per movie.
// --traces N keeps waiting past the given frames or milliseconds, up to the
// time-out, until N trace lines have arrived: a loaded machine runs frames late.
// A batch entry may list "clicks", stage points [x, y] clicked one after the
// other after the wait, and "typed", [click index, text] pairs: the text
// typed key by key after that click; "drags", [x1, y1, x2, y2] each, press
// at the first point, move to the second with the button held and release
// there (after the clicks). It may set "navigation" to let the
// movie open addresses: each request is reported under "navigations" as
// "<url> <window>" and goes nowhere; with "sameWindow" too, the movie may
// also open addresses in its own page, each reported with the window
// "_self" and stopped there. "renderer" names the player's
// renderer for that movie (the canvas one draws no bitmap filters;
// "wgpu-webgl" does). "shots" lists more
// pictures of the same run, {"ms", "screenshot"}, each taken that many
// milliseconds after the movie loaded: one load for several moments.
// "settle": N takes up to N more pictures of the screenshot, 250 ms apart,
// until two in a row are the same, and reports "settled": whether they were.
//
// The movie is served from 127.0.0.1 with the player; nothing else is
// reachable from the page and the player's own networking is off.
import { createServer } from "node:http";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const rufflePath = join(here, "node_modules", "@ruffle-rs", "ruffle");
const chromiumPath = process.env.PELLWICK_CHROMIUM || "/usr/bin/chromium";

function usage(message) {
  if (message) console.error(message);
  console.error("usage: ruffle-run.mjs --swf <file> [--frames N | --ms N] [--traces N] [--screenshot <png>] [--timeout MS]");
  process.exit(2);
}

// Prints the report and exits once it is written: a report larger than a
// pipe's buffer is otherwise cut short by the exit.
let exiting = false;
function exitWith(result, code) {
  if (exiting) return;
  exiting = true;
  process.stdout.write(JSON.stringify(result) + "\n", () => process.exit(code));
}

function parseArgs(argv) {
  const options = { frames: null, ms: null, traces: null, screenshot: null, timeout: 60000, batch: null, shots: 0,
                    renderer: "canvas" };
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i];
    const value = argv[i + 1];
    if (value === undefined) usage(`missing value after ${name}`);
    i++;
    if (name === "--swf") options.swf = resolve(value);
    else if (name === "--frames") options.frames = Number(value);
    else if (name === "--ms") options.ms = Number(value);
    else if (name === "--traces") options.traces = Number(value);
    else if (name === "--screenshot") options.screenshot = resolve(value);
    else if (name === "--timeout") options.timeout = Number(value);
    else if (name === "--batch") options.batch = resolve(value);
    else if (name === "--page") options.page = resolve(value);
    else if (name === "--shots") options.shots = Number(value);
    else if (name === "--renderer") options.renderer = value;
    else usage(`unknown option ${name}`);
  }
  if (!options.swf && !options.batch && !options.page) usage("no --swf, --batch or --page given");
  for (const key of ["frames", "ms", "traces", "timeout", "shots"]) {
    if (options[key] !== null && !(Number.isFinite(options[key]) && options[key] >= 0)) usage(`bad --${key}`);
  }
  if (options.frames === null && options.ms === null) options.frames = 1;
  return options;
}

// What goes in front of a served page's closing head tag: the player with
// its settings, replacing the page's object and embed elements. The canvas
// renderer runs no shaders: a page whose movie has shader filters names another.
let pageRenderer = "canvas";
const pagePlayer = () => `<script>
window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = { publicPath: "/ruffle/", polyfills: true, autoplay: "on", unmuteOverlay: "hidden",
  splashScreen: false, preferredRenderer: ${JSON.stringify(pageRenderer)}, logLevel: "info", allowNetworking: "none",
  letterbox: "off", contextMenu: "off", warnOnUnsupportedContent: false, openUrlMode: "deny", showSwfDownload: false };
</script><script src="/ruffle/ruffle.js"></script>`;

const page = `<!doctype html>
<html><head><meta charset="utf-8"><style>html,body{margin:0;background:#000}</style>
<script>
// Addresses the movie opens are reported, never opened. A request with
// its method (ActionScript 3's navigateToURL) goes out as a form: its
// address is the form's, with the fields of a GET in its query.
window.open = (url, target) => { console.log("NAVIGATE " + url + " " + (target || "")); return null; };
// The page itself never goes: what the movie opens in its own window is
// reported and stopped.
if (window.navigation) {
  navigation.addEventListener("navigate", (event) => {
    if (!window.sameWindowOpens || !event.cancelable) return;
    console.log("NAVIGATE " + event.destination.url + " _self");
    event.preventDefault();
  });
}
HTMLFormElement.prototype.submit = function () {
  let url = this.action;
  if ((this.method || "get").toLowerCase() === "get") {
    const query = new URLSearchParams(new FormData(this)).toString();
    if (query) url += (url.includes("?") ? "&" : "?") + query;
  }
  console.log("NAVIGATE " + url + " " + (this.target || ""));
};
window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = {
  publicPath: "/ruffle/",
  polyfills: false,
  autoplay: "on",
  unmuteOverlay: "hidden",
  splashScreen: false,
  preferredRenderer: "canvas",
  logLevel: "info",
  allowNetworking: "none",
  letterbox: "off",
  contextMenu: "off",
  warnOnUnsupportedContent: false,
  openUrlMode: "deny",
  showSwfDownload: false,
};
</script>
<script src="/ruffle/ruffle.js"></script></head>
<body><div id="stage"></div></body></html>`;

const types = { ".js": "text/javascript", ".wasm": "application/wasm", ".html": "text/html", ".swf": "application/x-shockwave-flash", ".map": "application/json" };

function serve(swfPath, batch, siteFolder) {
  const server = createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    let file = null;
    if (siteFolder && url.pathname.startsWith("/site/")) {
      const parts = decodeURIComponent(url.pathname.slice("/site/".length)).split("/");
      // Files of the page's folder and below, nothing outside it.
      if (parts.every((part) => part !== "" && part !== "." && part !== ".." && !part.includes("\\"))) {
        const found = join(siteFolder, ...parts);
        if (existsSync(found) && statSync(found).isFile()) {
          let body = readFileSync(found);
          if (extname(found) === ".html") {
            const text = body.toString("latin1");
            const at = text.search(/<\/head>/i);
            body = Buffer.from(at >= 0 ? text.slice(0, at) + pagePlayer() + text.slice(at) : pagePlayer() + text, "latin1");
          }
          response.writeHead(200, { "content-type": types[extname(found)] || "application/octet-stream" });
          response.end(body);
          return;
        }
      }
      response.writeHead(404);
      response.end();
      return;
    }
    if (url.pathname === "/" || url.pathname === "/index.html") {
      response.writeHead(200, { "content-type": "text/html" });
      response.end(page);
      return;
    }
    if (url.pathname === "/movie.swf") file = swfPath;
    const numbered = /^\/movie\/(\d+)\.swf$/.exec(url.pathname);
    if (numbered && batch && Number(numbered[1]) < batch.length) file = batch[Number(numbered[1])].swf;
    else if (url.pathname.startsWith("/ruffle/")) {
      const name = url.pathname.slice("/ruffle/".length);
      // Only the player's own flat files.
      if (/^[A-Za-z0-9._-]+$/.test(name)) file = join(rufflePath, name);
    }
    if (!file || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "content-type": types[extname(file)] || "application/octet-stream" });
    response.end(readFileSync(file));
  });
  return new Promise((resolveServer) => server.listen(0, "127.0.0.1", () => resolveServer(server)));
}

// Ruffle logs "%cLEVEL%c source:line%c message" with the colours as further
// arguments; the player's trace output comes through its log adapter at
// level info.
function classify(format) {
  const match = /^%c(ERROR|WARN|INFO|DEBUG|TRACE)%c (\S+)%c ([\s\S]*)$/.exec(format);
  if (!match) return { level: null, source: null, message: format };
  return { level: match[1], source: match[2], message: match[3] };
}

async function firstArgument(message) {
  const args = message.args();
  if (args.length > 0) {
    try {
      const value = await args[0].jsonValue();
      if (typeof value === "string") return value;
    } catch {
      // fall back to the rendered text
    }
  }
  return message.text();
}

// Starts headless Chromium on a fresh profile with every request outside
// the local server refused; returns the context and its tab.
async function launch(profile, origin) {
  const { chromium } = await import("playwright-core");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ],
    viewport: { width: 1024, height: 768 },
  });
  const tab = context.pages()[0] || (await context.newPage());
  await context.route("**/*", (route) =>
    route.request().url().startsWith(origin + "/") ? route.continue() : route.abort());
  return { context, tab };
}

// Files one console message under the report `target()` names (none: dropped).
function fileConsoleMessages(tab, pending, target) {
  tab.on("console", (message) => {
    const report = target();
    if (!report) return;
    pending.push(firstArgument(message).then((format) => {
      const entry = classify(format);
      const line = entry.level ? `${entry.level} ${entry.source} ${entry.message}` : entry.message;
      report.log.push(line);
      if (!entry.level && entry.message.startsWith("NAVIGATE ")) (report.navigations ||= []).push(entry.message.slice(9));
      else if (entry.level === "INFO" && /log_adapter\.rs/.test(entry.source)) report.traces.push(entry.message);
      else if (message.type() === "error" || entry.level === "ERROR") report.errors.push(line);
      else if (message.type() === "warning" || entry.level === "WARN") report.warnings.push(line);
    }));
  });
}

async function playBatch(options) {
  const list = JSON.parse(readFileSync(options.batch, "utf8"));
  if (!Array.isArray(list)) usage("the batch file must hold a JSON list");
  for (const entry of list) entry.swf = resolve(dirname(options.batch), String(entry.swf));
  const result = { ok: false, movies: list.map((entry) => ({ swf: entry.swf, ok: false, traces: [], errors: [], warnings: [], log: [] })), errors: [] };
  if (!existsSync(chromiumPath)) {
    result.errors.push(`chromium not found at ${chromiumPath}`);
    return exitWith(result, 3);
  }
  const server = await serve(null, list);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "pellwick-chromium-"));
  let context = null;
  const started = Date.now();
  const timer = setTimeout(() => {
    result.errors.push(`timed out after ${options.timeout} ms`);
    exitWith(result, 4);
  }, options.timeout);
  let current = null;
  try {
    const launched = await launch(profile, origin);
    context = launched.context;
    const tab = launched.tab;
    const pending = [];
    fileConsoleMessages(tab, pending, () => current);
    tab.on("pageerror", (error) => (current ? current.errors : result.errors).push(String(error)));
    await tab.goto(origin + "/");
    for (let i = 0; i < list.length; i++) {
      const entry = list[i];
      if (i > 0) {
        // The movie before may still be playing: its last traces belong to
        // it, so it stops before the next one takes the console.
        await tab.evaluate(() => { const old = document.getElementById("player"); if (old) old.remove(); });
        await Promise.all(pending);
      }
      current = result.movies[i];
      try {
        const frameRate = await tab.evaluate(async ({ url, navigation, sameWindow, renderer }) => {
          const old = document.getElementById("player");
          if (old) old.remove();
          const ruffle = window.RufflePlayer.newest();
          const player = ruffle.createPlayer();
          player.id = "player";
          document.getElementById("stage").appendChild(player);
          const loaded = new Promise((ok, fail) => {
            player.addEventListener("loadedmetadata", () => ok(player.metadata));
            player.addEventListener("loadeddata", () => ok(player.metadata));
            player.addEventListener("loaderror", (e) => fail(new Error("load error: " + (e.detail && e.detail.error))));
          });
          const settings = navigation ? { url, allowNetworking: "all", openUrlMode: "allow" } : { url };
          window.sameWindowOpens = navigation && sameWindow;
          if (window.sameWindowOpens) settings.allowScriptAccess = true;
          if (renderer) settings.preferredRenderer = renderer;
          await player.ruffle().load(settings);
          const metadata = await loaded;
          player.style.width = (metadata && metadata.width ? metadata.width : 550) + "px";
          player.style.height = (metadata && metadata.height ? metadata.height : 400) + "px";
          return metadata && metadata.frameRate ? metadata.frameRate : 12;
        }, { url: `/movie/${i}.swf`, navigation: Boolean(entry.navigation), sameWindow: Boolean(entry.sameWindow),
             renderer: entry.renderer || null });
        const loadedAt = Date.now();
        const frames = entry.frames ?? 1;
        const wait = entry.ms != null ? entry.ms : Math.ceil((frames * 1000) / frameRate) + 250;
        await tab.waitForTimeout(wait);
        await Promise.all(pending);
        // A movie that failed or stalls gives up its wait: the others still
        // need the time.
        const deadline = Math.min(started + options.timeout - 2000, Date.now() + 30000);
        while (entry.traces != null && current.traces.length < entry.traces && current.errors.length === 0 &&
               Date.now() < deadline) {
          await tab.waitForTimeout(100);
          await Promise.all(pending);
        }
        if (Array.isArray(entry.clicks) && entry.clicks.length) {
          const box = await tab.locator("#player").boundingBox();
          const typed = Array.isArray(entry.typed) ? entry.typed : [];
          for (const [i, [x, y]] of entry.clicks.entries()) {
            await tab.mouse.move(box.x + Number(x), box.y + Number(y));
            await tab.waitForTimeout(Math.ceil(2000 / frameRate));
            await tab.mouse.down();
            await tab.waitForTimeout(Math.ceil(2000 / frameRate));
            await tab.mouse.up();
            await tab.waitForTimeout(Math.ceil(3000 / frameRate) + 100);
            for (const [after, text] of typed)
              if (Number(after) === i) {
                await tab.keyboard.type(String(text), { delay: Math.ceil(1000 / frameRate) });
                await tab.waitForTimeout(Math.ceil(3000 / frameRate) + 100);
              }
          }
          await Promise.all(pending);
        }
        if (Array.isArray(entry.drags) && entry.drags.length) {
          const box = await tab.locator("#player").boundingBox();
          const step = Math.ceil(2000 / frameRate);
          for (const [x1, y1, x2, y2] of entry.drags) {
            await tab.mouse.move(box.x + Number(x1), box.y + Number(y1));
            await tab.waitForTimeout(step);
            await tab.mouse.down();
            await tab.waitForTimeout(step);
            await tab.mouse.move(box.x + Number(x2), box.y + Number(y2), { steps: 5 });
            await tab.waitForTimeout(step);
            await tab.mouse.up();
            await tab.waitForTimeout(Math.ceil(3000 / frameRate) + 100);
          }
          await Promise.all(pending);
        }
        if (entry.screenshot) {
          const path = resolve(dirname(options.batch), String(entry.screenshot));
          await playerDrew(tab);
          let shot = await tab.locator("#player").screenshot({ path });
          // Settling: more pictures a moment apart until two in a row are the
          // same, so that a movie that comes to rest is taken at rest however
          // late a loaded machine played it.
          if (entry.settle) {
            current.settled = false;
            for (let n = 0; n < Number(entry.settle) && !current.settled; n++) {
              await tab.waitForTimeout(250);
              await playerDrew(tab);
              const next = await tab.locator("#player").screenshot({ path });
              current.settled = next.equals(shot);
              shot = next;
            }
          }
          current.screenshot = path;
        }
        // The later shots count from the load, or from the first trace that
        // starts with shotsAfterTrace: a moment of the movie, not of the clock.
        let shotsFrom = loadedAt;
        if (entry.shotsAfterTrace != null && Array.isArray(entry.shots) && entry.shots.length) {
          const prefix = String(entry.shotsAfterTrace);
          const traced = () => current.traces.some((line) => line.startsWith(prefix));
          while (!traced() && current.errors.length === 0 && Date.now() < deadline) {
            await tab.waitForTimeout(50);
            await Promise.all(pending);
          }
          if (!traced()) current.errors.push(`no trace starting with "${prefix}" came`);
          shotsFrom = Date.now();
        }
        for (const shot of Array.isArray(entry.shots) ? entry.shots : []) {
          await tab.waitForTimeout(Math.max(0, shotsFrom + Number(shot.ms) - Date.now()));
          await Promise.all(pending);
          await playerDrew(tab);
          await tab.locator("#player").screenshot({ path: resolve(dirname(options.batch), String(shot.screenshot)) });
        }
      } catch (error) {
        current.errors.push(String(error && error.message || error));
      }
      current.ok = current.errors.length === 0;
    }
    await tab.evaluate(() => { const old = document.getElementById("player"); if (old) old.remove(); });
    await Promise.all(pending);
    current = null;
    result.ok = result.errors.length === 0 && result.movies.every((movie) => movie.ok);
  } catch (error) {
    result.errors.push(String(error && error.message || error));
  } finally {
    await closeRun(timer, context, server, profile);
  }
  report(result);
}

// The player draws in the page's animation frames: two of them after a wait,
// the frames that wait ran are on the stage, however late a loaded machine
// ran them, before a screenshot is taken.
async function playerDrew(tab) {
  await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// Stops the watchdog, the browser, the file server and the scratch profile.
async function closeRun(timer, context, server, profile) {
  clearTimeout(timer);
  if (context) await context.close().catch(() => {});
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

function report(result) {
  exitWith(result, result.ok ? 0 : 1);
}

// Opens a page as a browser would and reports the player element that took
// the place of its movie.
async function playPage(options) {
  const result = { ok: false, traces: [], errors: [], warnings: [], log: [], player: null, screenshot: null };
  if (!existsSync(options.page)) {
    result.errors.push(`no such file: ${options.page}`);
    report(result);
  }
  if (!existsSync(chromiumPath)) {
    result.errors.push(`chromium not found at ${chromiumPath}`);
    return exitWith(result, 3);
  }
  pageRenderer = options.renderer;
  const server = await serve(null, null, dirname(options.page));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "pellwick-chromium-"));
  let context = null;
  const timer = setTimeout(() => {
    result.errors.push(`timed out after ${options.timeout} ms`);
    exitWith(result, 4);
  }, options.timeout);
  try {
    const launched = await launch(profile, origin);
    context = launched.context;
    const tab = launched.tab;
    const pending = [];
    fileConsoleMessages(tab, pending, () => result);
    tab.on("pageerror", (error) => result.errors.push(String(error)));
    await tab.goto(origin + "/site/" + encodeURIComponent(options.page.split("/").pop()));
    // The player may be in the page itself or in a frame the page holds.
    let element = null;
    while (!element) {
      for (const frame of tab.frames()) {
        const found = frame.locator("ruffle-object, ruffle-embed").first();
        if (await found.count()) { element = found; break; }
      }
      if (!element) await tab.waitForTimeout(100);
    }
    const metadata = await element.evaluate((player) => new Promise((ok) => {
      const done = () => ok(player.metadata || null);
      if (player.metadata) return done();
      player.addEventListener("loadedmetadata", done);
      player.addEventListener("loadeddata", done);
      player.addEventListener("loaderror", () => ok(null));
    }));
    const frameRate = metadata && metadata.frameRate ? metadata.frameRate : 12;
    const wait = options.ms !== null ? options.ms : Math.ceil((options.frames * 1000) / frameRate) + 250;
    await tab.waitForTimeout(wait);
    await Promise.all(pending);
    const box = await element.boundingBox();
    result.player = {
      tag: await element.evaluate((player) => player.tagName.toLowerCase()),
      width: box ? Math.round(box.width) : 0,
      height: box ? Math.round(box.height) : 0,
      x: box ? Math.round(box.x) : 0,
      y: box ? Math.round(box.y) : 0,
      metadata,
    };
    // Where the page's own pictures are, beside the player.
    result.images = await tab.evaluate(() => Array.from(document.images, (image) => {
      const r = image.getBoundingClientRect();
      return { src: image.getAttribute("src"), x: Math.round(r.x), y: Math.round(r.y), loaded: image.naturalWidth > 0 };
    }));
    if (!metadata) result.errors.push("the player loaded no movie");
    if (options.screenshot) {
      await playerDrew(tab);
      await element.screenshot({ path: options.screenshot });
      result.screenshot = options.screenshot;
      result.shots = [];
      for (let n = 1; n <= options.shots; n++) {
        await tab.waitForTimeout(300);
        const path = options.screenshot.replace(/(\.png)?$/i, `-${n}.png`);
        await playerDrew(tab);
        await element.screenshot({ path });
        result.shots.push(path);
      }
    }
    result.ok = result.errors.length === 0;
  } catch (error) {
    result.errors.push(String(error && error.message || error));
  } finally {
    await closeRun(timer, context, server, profile);
  }
  report(result);
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  if (options.batch) return playBatch(options);
  if (options.page) return playPage(options);
  const result = { ok: false, traces: [], errors: [], warnings: [], log: [], screenshot: null, frameRate: null };
  if (!existsSync(options.swf)) {
    result.errors.push(`no such file: ${options.swf}`);
    return exitWith(result, 1);
  }
  if (!existsSync(chromiumPath)) {
    result.errors.push(`chromium not found at ${chromiumPath}`);
    return exitWith(result, 3);
  }
  const server = await serve(options.swf);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const profile = mkdtempSync(join(tmpdir(), "pellwick-chromium-"));
  let context = null;
  const started = Date.now();
  const timer = setTimeout(() => {
    result.errors.push(`timed out after ${options.timeout} ms`);
    exitWith(result, 4);
  }, options.timeout);
  try {
    const launched = await launch(profile, origin);
    context = launched.context;
    const tab = launched.tab;
    const pending = [];
    fileConsoleMessages(tab, pending, () => result);
    tab.on("pageerror", (error) => result.errors.push(String(error)));
    await tab.goto(origin + "/");
    const frameRate = await tab.evaluate(async () => {
      const ruffle = window.RufflePlayer.newest();
      const player = ruffle.createPlayer();
      player.id = "player";
      document.getElementById("stage").appendChild(player);
      const loaded = new Promise((ok, fail) => {
        player.addEventListener("loadedmetadata", () => ok(player.metadata));
        player.addEventListener("loadeddata", () => ok(player.metadata));
        player.addEventListener("loaderror", (e) => fail(new Error("load error: " + (e.detail && e.detail.error))));
      });
      await player.ruffle().load({ url: "/movie.swf" });
      const metadata = await loaded;
      const width = metadata && metadata.width ? metadata.width : 550;
      const height = metadata && metadata.height ? metadata.height : 400;
      player.style.width = width + "px";
      player.style.height = height + "px";
      return metadata && metadata.frameRate ? metadata.frameRate : 12;
    });
    result.frameRate = frameRate;
    const wait = options.ms !== null ? options.ms : Math.ceil((options.frames * 1000) / frameRate) + 250;
    await tab.waitForTimeout(wait);
    await Promise.all(pending);
    const deadline = started + options.timeout - 2000;
    while (options.traces !== null && result.traces.length < options.traces && Date.now() < deadline) {
      await tab.waitForTimeout(100);
      await Promise.all(pending);
    }
    if (options.screenshot) {
      await playerDrew(tab);
      await tab.locator("#player").screenshot({ path: options.screenshot });
      result.screenshot = options.screenshot;
    }
    result.ok = result.errors.length === 0;
  } catch (error) {
    result.errors.push(String(error && error.message || error));
  } finally {
    await closeRun(timer, context, server, profile);
  }
  report(result);
}

main();
