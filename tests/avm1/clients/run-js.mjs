#!/usr/bin/env node
// Runs script texts as plain JavaScript, each in a fresh context with a
// trace function, and prints their output lines as a JSON array of arrays.
//
//   node run-js.mjs scripts.json
import { readFileSync } from "node:fs";
import vm from "node:vm";

const scripts = JSON.parse(readFileSync(process.argv[2], "utf8"));
const results = scripts.map((source) => {
  const lines = [];
  const context = vm.createContext({ trace: (value) => lines.push(String(value)) });
  try {
    vm.runInContext(source, context, { timeout: 5000 });
  } catch (error) {
    lines.push("uncaught: " + String(error));
  }
  return lines;
});
console.log(JSON.stringify(results));
