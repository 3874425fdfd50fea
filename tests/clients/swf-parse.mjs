#!/usr/bin/env node
// Reads a SWF file with the independent parsers swf-parser and avm1-parser
// and prints what they see as JSON: the header, every tag by its type name,
// and the decoded actions of every action block.
//
//   node swf-parse.mjs movie.swf
import { readFileSync } from "node:fs";
import { parseSwf, swf } from "swf-parser";
import { Avm1Parser } from "avm1-parser";

const ActionType = (await import("avm1-types/action-type")).ActionType;

function decodeActions(bytes) {
  const parser = new Avm1Parser(bytes);
  const actions = [];
  for (;;) {
    const at = parser.getBytePos();
    if (at >= bytes.length) break;
    const action = parser.readNext();
    if (action === undefined) break;
    const name = ActionType[action.action] ?? String(action.action);
    actions.push({ offset: at, ...action, action: name });
    if (name === "Error") break;
    if (action.action === ActionType.End) break;
  }
  return actions;
}

function plain(value) {
  if (typeof value === "bigint") return value.toString();
  if (value instanceof Uint8Array) return Buffer.from(value).toString("hex");
  if (Array.isArray(value)) return value.map(plain);
  if (value && typeof value === "object") {
    const out = {};
    for (const [k, v] of Object.entries(value)) out[k] = plain(v);
    return out;
  }
  return value;
}

const path = process.argv[2];
if (!path) {
  console.error("usage: swf-parse.mjs <file.swf>");
  process.exit(2);
}
try {
  const movie = parseSwf(new Uint8Array(readFileSync(path)));
  // A sprite's own tags are named and decoded the same way.
  const named = (tag) => {
    const out = { ...plain(tag), type: swf.TagType[tag.type] ?? String(tag.type) };
    if (tag.actions instanceof Uint8Array) out.decoded = plain(decodeActions(tag.actions));
    if (Array.isArray(tag.tags)) out.tags = tag.tags.map(named);
    return out;
  };
  const tags = movie.tags.map(named);
  const header = plain(movie.header);
  console.log(JSON.stringify({ ok: true, header, tags }));
} catch (error) {
  console.log(JSON.stringify({ ok: false, error: String(error && error.stack || error) }));
  process.exit(1);
}
