qvar score:int = 5;
score++;
score += 1;
var d:Number = 0.5;
d -= 1;
var s:String = "a";
s += 1;
function f(k:int):int { var i:int = k; i++; --i; var j:int = i++; return i - 1 + j; }
trace(f(2), super.x, score, d, s);
