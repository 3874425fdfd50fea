// Parses one file with acorn again and again and prints the mean wall-clock
// and CPU time of one parse in nanoseconds.
// Usage: node acorn_parse.js <file> <repeats>
"use strict";
const fs = require("fs");
const path = require("path");
const acorn = require(path.join(__dirname, "node_modules", "acorn"));

const [file, repeatsText] = process.argv.slice(2);
const source = fs.readFileSync(file, "latin1");
const repeats = Math.max(1, parseInt(repeatsText, 10) || 1);
const options = { ecmaVersion: 5, sourceType: "script" };

// Warm the JIT up before timing.
for (let i = 0; i < 3; i++) acorn.parse(source, options);
const start = process.hrtime.bigint();
const cpuStart = process.cpuUsage();
let nodes = 0;
for (let i = 0; i < repeats; i++) nodes += acorn.parse(source, options).body.length;
const cpu = process.cpuUsage(cpuStart);
const elapsed = process.hrtime.bigint() - start;
process.stdout.write(JSON.stringify({
    meanNs: Number(elapsed) / repeats,
    cpuMeanNs: ((cpu.user + cpu.system) * 1000) / repeats,
    statements: nodes / repeats,
}) + "\n");
