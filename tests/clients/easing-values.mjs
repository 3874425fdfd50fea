// Prints the classic easing equations of an independent package at 101 even
// points as one JSON line: {"ok": true, "values": {"Quadratic.In": [...]}}.
import { Easing } from '@tweenjs/tween.js';

const values = {};
for (const [family, forms] of Object.entries(Easing)) {
    if (typeof forms !== 'object')
        continue;
    for (const form of ['In', 'Out', 'InOut', 'None']) {
        if (typeof forms[form] !== 'function')
            continue;
        const samples = [];
        for (let i = 0; i <= 100; ++i)
            samples.push(forms[form](i / 100));
        values[`${family}.${form}`] = samples;
    }
}
console.log(JSON.stringify({ ok: true, values }));
