import { parseSwf } from "swf-parser";
import fs from "fs";
const m = parseSwf(fs.readFileSync(process.argv[2]));
let frame = 0;
for (const t of m.tags) {
  if (t.type === "ShowFrame" || t.type === 1) { frame++; continue; }
  if (t.shape && t.bounds) console.log("define", t.id, JSON.stringify(t.bounds));
  if (t.matrix || t.depth !== undefined) {
    const mx = t.matrix;
    const f = v => v && v.epsilons !== undefined ? (v.epsilons / 65536).toFixed(4) : JSON.stringify(v);
    console.log("frame", frame, "depth", t.depth, "char", t.characterId, mx ? `sx ${f(mx.scaleX)} sy ${f(mx.scaleY)} k0 ${f(mx.rotateSkew0)} k1 ${f(mx.rotateSkew1)} tx ${mx.translateX/20} ty ${mx.translateY/20}` : "");
  }
}
