pvar o:Object = {k: 2};
var n:Number = 0;
switch (o["k"]) { default: n = 1; break; case 2: n = o.k; }
var d:Date = null; trace(n, d);
