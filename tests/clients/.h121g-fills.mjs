import { parseSwf } from "swf-parser";
import fs from "fs";
const m = parseSwf(fs.readFileSync(process.argv[2]));
for (const t of m.tags) {
  if (t.shape && t.shape.initialStyles) {
    for (const f of t.shape.initialStyles.fill) console.log("shape", t.id, JSON.stringify(f.gradient ? f.gradient.colors : f.color || f));
  }
  if (t.colorTransform) console.log("place", t.depth, JSON.stringify(t.colorTransform));
}
