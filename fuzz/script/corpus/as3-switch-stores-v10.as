qimport flash.display.Sprite;
function pick(n:*):String { var s:String = ""; switch (n) { case 1: s += "a"; case "2": s += "b"; break; default: s += "d"; case 3: s += "c"; } return s; }
var o:Object = {k: 1}; var key:String = "k"; var sp:Sprite = null; var list:Array = [o[key], pick(1), pick(9)];
outer: for (var i:int = 0; i < 3; i++) { switch (i) { case 1: continue outer; case 2: break outer; } }
trace(list, sp);
