qvar fact:Function = function f(n:int):int { return n <= 1 ? 1 : n * f(n - 1); };
var count:Function = function(...r):int { return r.length; };
function opt(a:int = 0x10, b:String = "s", ...rest):String { return a + b + rest.length; }
var words:Vector.<String> = Vector.<String>(["a", "b"]);
var x:XML = <x><b y="1"/></x>; x.b[0].@y = "2";
switch (fact(3)) { case 1 + 5: trace(x.b[0].@y, 0xFF8800, 017); break; case count(1) ? 2 : 3: break; }
