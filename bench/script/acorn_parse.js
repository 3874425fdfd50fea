// Parses one file with acorn once per request line read on stdin and
// answers the wall-clock and CPU time of that parse in nanoseconds as
// "<wall> <cpu> <statements>". The first request is the cold parse.
// Usage: node acorn_parse.js <file>
"use strict";
const fs = require("fs");
const path = require("path");
const readline = require("readline");
const acorn = require(path.join(__dirname, "node_modules", "acorn"));

const source = fs.readFileSync(process.argv[2], "latin1");
const options = { ecmaVersion: 5, sourceType: "script" };

readline.createInterface({ input: process.stdin }).on("line", () => {
    const cpuStart = process.cpuUsage();
    const start = process.hrtime.bigint();
    const statements = acorn.parse(source, options).body.length;
    const wall = process.hrtime.bigint() - start;
    const cpu = process.cpuUsage(cpuStart);
    process.stdout.write(`${wall} ${(cpu.user + cpu.system) * 1000} ${statements}\n`);
});
